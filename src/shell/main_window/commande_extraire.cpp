/*
 * Connects the extraction driver to the main window: Poste_OCR answers the driver's calls by
 * drawing in the window's pictures and text boxes, and runs the later stages on the state and
 * settings passed to it. installer_extraction creates that object, ties it to the window's
 * lifetime and binds the menu command to it. Several members only add the window's side to a free
 * function of the same name, so the leading :: in those calls is essential: without it the member
 * would be found first.
 */
#include "shell/main_window/commande_extraire.h"

#include <memory>

#include "common/buffered_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "correction/dictionary/poste_dico_fenetres.h"
#include "correction/mise_en_texte.h"
#include "page/apercu.h"
#include "page/etat_extraction.h"
#include "page/filtre1.h"
#include "page/filtre2.h"
#include "page/reglages_extraction.h"
#include "page/tri_boites.h"
#include "platform/dialogs.h"
#include "recognition/binarisation.h"
#include "recognition/extraction.h"
#include "recognition/extraction_etapes.h"
#include "recognition/separation.h"
#include "recognition/sortie_caracteres.h"
#include "shell/main_window/OCR.h"
#include "shell/panel/panneau_ocr.h"
#include "shell/panel/police_ocr.h"

namespace shell {

namespace {
// Size of the options window's emptied preview pictures, pixels.
constexpr int kApercuVide = 10;
}  // namespace

void Poste_OCR::liberer_apercu() {
  // peek() may give null, and the options window is then left alone; there is no preview to empty.
  if (filtre1* f1 = forms::emplacement_filtre1().peek()) {
    // The cast gives both addresses one pointer type, which the braced list needs.
    for (platform::PictureBox* p : {static_cast<platform::PictureBox*>(&f1->Dessin1), &f1->Image4}) {
      p->set_Picture(platform::Picture());
      p->Move(p->Left(), p->Top(), kApercuVide, kApercuVide);
    }
  }
  f_.Refresh();
}

void Poste_OCR::vider_texte_pas() { f_.Texte2.set_Text(""); }

void Poste_OCR::vider_resultats() {
  f_.Image2.Cls();
  f_.Texte1.set_Text("");
}

void Poste_OCR::montrer_page(const platform::Picture& image) {
  f_.Dessin1.set_Picture(image);
  f_.Dessin1.Refresh();
}

// Hands out the address of the picture held by Dessin1 itself, so it follows whatever montrer_page
// puts there.
platform::Picture* Poste_OCR::page_montree() { return &f_.Dessin1.picture(); }

// The position of Dessin1 goes along with the zones because they were drawn over that control.
Zones_page Poste_OCR::zones() {
  filtre1& f1 = forms::filtre1();
  return zones_page(f1.zones, f1.Dessin1.Left(), f1.Dessin1.Top());
}

int Poste_OCR::hauteur_vue_caractere() { return f_.Image2.ScaleHeight(); }

void Poste_OCR::sablier(bool actif) { platform::set_hourglass(actif); }

void Poste_OCR::signaler(const std::string& message, const std::string& titre) {
  platform::msgbox(message, platform::vbExclamation, titre);
}

void Poste_OCR::attendre_options_reconnaissance() {
  // Its "&OK" puts the pipeline's rows in reading order, each with its record;
  // the main window waits while it shows.
  ::filtre2& f2 = forms::filtre2();
  f2.fenetre_principale = &f_;
  f2.table_car = &table_car();
  ::attendre_options_reconnaissance(f2);
}

void Poste_OCR::separation_caracteres(Etat_extraction& e, const Reglages_extraction& r) {
  const Resultat_separation s = ::separation_caracteres(e, r, *this);
  // Re-recognition writes each record's codes beside the box separation gave it.
  boites_separation().noter(table_car(), s.caracteres);
  // At most one message shows: the stage's own warning comes first, and a write error on the work
  // file is reported only if the run was not stopped.
  if (!s.avertissement.empty())
    platform::msgbox(s.avertissement, platform::vbExclamation, cp1252::from_utf8("Séparation des caractères"));
  else if (!s.arretee && ecriture2().erreur() != 0)
    platform::msgbox(message_fichiers_travail("OCR1.tmp", ecriture2().erreur()), platform::vbExclamation,
                     cp1252::from_utf8("Séparation des caractères"));
}

void Poste_OCR::mise_en_texte(const Reglages_extraction& r) {
  Reglages_assemblage reglages;
  reglages.sans_espaces = r.valeur(valeur::kSansEspaces) != 0;
  reglages.niveau_orthographe = r.valeur(valeur::kOrthographe);
  // Column zones in pixels of the work picture: page pixels scaled by the
  // image size, as the extraction zones are.
  const Apercu& apercu = apercu_page();
  // Dividing by 100.0 keeps the fraction. At a size of 50, a zone with x1 = 200 and x2 = 600 gets
  // gauche = 100 and largeur = 200.
  const double echelle = r.valeur(valeur::kTailleImage) / 100.0;
  reglages.colonnes.nombre = apercu.zones.compteur(Genre_zone::Colonne);
  // Zones are numbered from 1 but stored from index 0. Every slot is filled, whatever nombre says.
  for (int k = 1; k <= Colonnes::kZones; ++k) {
    const Rectangle_page z = apercu.zone_en_pixels_page(Genre_zone::Colonne, k);
    Zone_colonne& c = reglages.colonnes.zones[k - 1];
    c.gauche = z.x1 * echelle;
    c.haut = z.y1 * echelle;
    c.largeur = (z.x2 - z.x1) * echelle;
    c.hauteur = (z.y2 - z.y1) * echelle;
  }
  Texte_resultat resultat;
  resultat.montrer = [this](const std::string& t) { f_.Texte1.set_Text(t); };
  resultat.proteger = [this](bool lecture_seule) { f_.Texte1.set_Locked(lecture_seule); };
  // Declared before etapes, so it is destroyed after the steps built from it.
  Poste_dico_fenetres dialogue;
  Etapes_assemblage etapes;
  etapes.correction = etapes_correction_programme(dialogue);
  ::mise_en_texte(table_car(), nombre_boites_ocr1(), reglages, resultat, etapes);
}

void Poste_OCR::sortie_caracteres(Etat_extraction& e, const Reglages_extraction& r) {
  ::sortie_caracteres(e, r, poste_sortie(f_, e, r));
}

void Poste_OCR::apprentissage_police(Etat_extraction& e, Reglages_extraction& r) {
  apprentissage_police_ocr(f_, e, r, *this);
}

void installer_extraction(OCR& f) {
  auto poste = std::make_shared<Poste_OCR>(f);
  Poste_OCR* p = poste.get();
  // The command holds a bare pointer, so the window must keep poste, handed over on the next line.
  // State and settings are fetched when the command runs, not here.
  f.commande(f.menu_extraire, [p] { commande_extraire(etat_extraction(), reglages_extraction(), *p); });
  f.a_la_destruction(poste);

  // The caption follows the run flag while the window lives.
  auto vivante = std::make_shared<bool>(true);
  // The listener shares ownership of vivante, so it can still read the flag after the window has
  // gone and then leaves the menu item untouched.
  OCR* fenetre = &f;
  f.menu_extraire.set_Caption(drapeau_extraction().caption());
  drapeau_extraction().on_change([fenetre, vivante](const std::string& c) {
    if (*vivante) fenetre->menu_extraire.set_Caption(c);
  });
  // Clears the flag when the window releases it. Copying is forbidden because the end of a
  // temporary copy would silence the caption early.
  struct Gardien {
    explicit Gardien(std::shared_ptr<bool> v) : vivante(std::move(v)) {}
    Gardien(const Gardien&) = delete;
    Gardien& operator=(const Gardien&) = delete;
    ~Gardien() { *vivante = false; }
    std::shared_ptr<bool> vivante;
  };
  f.a_la_destruction(std::make_shared<Gardien>(vivante));
}

}  // namespace shell
