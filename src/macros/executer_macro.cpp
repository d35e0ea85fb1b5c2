#include "macros/executer_macro.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "autoconfig/fenetre_auto.h"
#include "common/cp1252.h"
#include "common/nombres.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "correction/dictionary/tri_dico_fenetre.h"
#include "help/aide1.h"
#include "macros/charger.h"
#include "macros/commandes_macro.h"
#include "macros/etapes_dico.h"
#include "macros/etapes_reglages.h"
#include "macros/fichiers_programme.h"
#include "macros/supp_si_forme.h"
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/editer_fichier.h"
#include "page/apercu.h"
#include "page/chargement.h"
#include "page/etat_extraction.h"
#include "page/feuil_ole.h"
#include "page/filtre1.h"
#include "page/reglages_extraction.h"
#include "platform/clipboard.h"
#include "platform/deferred_text.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/process.h"
#include "recognition/extraction.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/chargement_ocr.h"
#include "shell/main_window/commande_extraire.h"
#include "shell/main_window/commandes.h"
#include "shell/main_window/commandes_fenetres.h"
#include "writing_aid/fenetres_aide.h"

namespace macros {

namespace {

// The filter of the dialog that "Exécuter prog" opens without a parameter.
const char* const kFiltreExecutables = "Fichiers *.exe|*.exe|Tous fichiers *.*|*.*";
const char* const kTitreInfo = "Information";

// The original's fixed counts of yields (101, 51, 6, 501) let the windows
// repaint and settle; one real pass of the event loop does that.
void laisser_les_fenetres_se_poser() { platform::do_events_now(); }

void relacher_extraction() { drapeau_extraction().arreter(); }

commandes::Liens_outils& outils() { return commandes::liens_outils(); }

// The help viewer as it is, without creating it.
platform::Form* aide_existante() { return forms::aide1_existant(); }

// Shows a tool window, repaints it and waits until the user has hidden it.
void montrer_et_attendre(platform::Form& w) {
  w.Show();
  w.Refresh();
  while (w.Visible()) w.wait_while_visible();
}

void fermer(platform::Form* w) {
  if (w != nullptr && w->loaded()) w->Unload();
}

class Interprete {
 public:
  Interprete(Charger& fenetre, OCR& principale) : fenetre_(fenetre), f_(principale) {}

  Fin_execution executer(const Etapes_macro& etapes) {
    for (const Etape_macro& e : etapes) {
      if (e.commande == kMacroAucun) continue;
      if (!etape(e.commande, e.parametre)) return Fin_execution::programme_quitte;
    }
    return Fin_execution::terminee;
  }

 private:
  // False once the step has ended the program.
  bool etape(int commande, const std::string& p) {
    if (appliquer_etape_reglage(commande, p, reglages_extraction())) {
      if (commande == kMacroCouleur) couleur(p);
      return true;
    }
    switch (commande) {
      case kMacroAide: aide(); break;
      case kMacroAideAuTexte: aide_au_texte(); break;
      case kMacroAuto: lancer_auto(p); break;
      case kMacroChargerFichier: charger_fichier(p); break;
      case kMacroChargerPapier: charger_papier(); break;
      case kMacroChargerOle: montrer_et_attendre(shell::preparer_ole(f_)); break;
      case kMacroEditeur: editeur(outils().editer()); break;
      case kMacroEditeurQuitter: fermer(forms::editer_existant()); break;
      case kMacroEnregistrerTexte: enregistrer_texte(p); break;
      case kMacroEnvoyerDico: macro_envoyer_dico(f_.Texte1.Text()); break;
      case kMacroExecuterCompDico: ecrire_dico_macro(outils().tri_dico(), false); break;
      case kMacroExecuterProg: executer_programme(p); break;
      case kMacroExtraire: extraire(); break;
      case kMacroFiltreOk: fermer_options(); break;
      case kMacroFiltreParDefaut: filtre_defaut(); break;
      case kMacroForme: editeur(outils().forme()); break;
      case kMacroInfo: platform::msgbox(commandes::texte_info(), platform::vbOKOnly, kTitreInfo); break;
      case kMacroPolice: police(p); break;
      // Only the help viewer closes; no keystroke goes to any window.
      case kMacroQuitterAide: fermer(aide_existante()); break;
      case kMacroQuitterAideTexte: quitter_aide_texte(); break;
      case kMacroQuitterScrivok: f_.Menu_quitter_Click(); return false;
      case kMacroQuitterAuto: quitter_auto(); break;
      case kMacroQuitterOle:
        fermer(forms::emplacement_feuil_ole().peek());
        f_.set_Enabled(false);
        break;
      case kMacroQuitterRangeDico:
        fermer(forms::tri_dico_existant());
        f_.set_Enabled(false);
        break;
      case kMacroRangeDico: ranger_dico(); break;
      case kMacroRotation: rotation(p); break;
      case kMacroSuppDuDico: supprimer_du_dico(f_.Texte1.Text()); break;
      case kMacroSuppIncDico: ecrire_dico_macro(outils().tri_dico(), true); break;
      case kMacroSuppSiForme: supprimer_si_forme(); break;
      default: break;
    }
    return true;
  }

  // --- settings -----------------------------------------------------------------
  void couleur(const std::string& p) {
    const auto c = couleur_etape(p);
    if (!c) return;
    f_.Dialogue1.Color = *c;
    f_.Image3.set_BackColor(*c);
  }

  void fermer_options() {
    if (filtre1* o = forms::emplacement_filtre1().peek()) o->Hide();
  }

  // The size limits read the main window's page as it stands.
  void filtre_defaut() {
    Reglages_extraction& r = reglages_extraction();
    r.definir_page(f_.Image4.picture().width(), f_.Image4.picture().height());
    filtre_par_defaut(r);
  }

  // --- tool windows -----------------------------------------------------------------
  void aide() {
    relacher_extraction();
    outils().aide1().Show();
  }

  void aide_au_texte() {
    relacher_extraction();
    outils().ortho().Show();
  }

  void quitter_aide_texte() {
    // Not through its "&Quitter": the main window stays as it is and the
    // picture file stays.
    fermer(forms::ortho_existant());
    laisser_les_fenetres_se_poser();
    fenetre_.Show();
  }

  void quitter_auto() {
    if (drapeau_extraction().caption() != Drapeau_extraction::kRepos && fenetre_.Visible()) relacher_extraction();
  }

  void editeur(platform::Form& w) {
    montrer_et_attendre(w);
    fermer(&w);
  }

  void ranger_dico() {
    platform::Form& w = outils().tri_dico();
    w.Show();
    w.Refresh();
  }

  // --- the text and other programs ------------------------------------------------------
  // A step's parameter is engine text (macro.ini); the dialog gives the system's name.
  void enregistrer_texte(const std::string& p) {
    std::string nom = systeme::nom_du_texte(p);
    if (nom.empty()) {
      platform::CommonDialog& d = f_.Dialogue1;
      d.FileName.clear();
      d.Filter = kFiltreTexteMacro;
      d.FilterIndex = 1;
      d.DefaultExt = "TXT";
      d.ShowSave();
      nom = d.FileName;
    }
    if (nom.empty()) return;
    if (fichier_du_programme(nom)) {
      platform::msgbox(message_fichier_du_programme(nom), platform::vbExclamation, "Enregistrer texte");
      return;
    }
    commandes::enregistrer_texte_dans(nom, f_.Texte1.Text());
  }

  void executer_programme(const std::string& p) {
    if (!p.empty()) {
      platform::programs().start(p);
      return;
    }
    // A program picked in a dialog is started as named, spaces and all.
    platform::CommonDialog& d = f_.Dialogue1;
    d.FileName.clear();
    d.Filter = kFiltreExecutables;
    d.FilterIndex = 1;
    if (!d.ShowOpen() || d.FileName.empty()) return;
    platform::programs().start_in({d.FileName, {}}, "");
  }

  // --- extraction and font ------------------------------------------------------------------
  void extraire() {
    fermer_options();
    fenetre_.Hide();
    laisser_les_fenetres_se_poser();
    f_.set_Enabled(true);
    f_.Refresh();
    laisser_les_fenetres_se_poser();
    shell::Poste_OCR poste(f_);
    Options_commande_extraire o;
    o.arret_garde_statut = true;
    o.avant_extraction = laisser_les_fenetres_se_poser;
    commande_extraire(etat_extraction(), reglages_extraction(), poste, o);
    fenetre_.Show();
    f_.set_Enabled(false);
  }

  void police(const std::string& p) {
    const platform::FontSpec etiquette = shell::police_apprentissage(f_);
    platform::CommonDialog& d = f_.Dialogue1;
    const auto preparer = [&](const std::string& nom) {
      platform::FontSpec police = etiquette;
      police.name = nom;
      d.set_font(police);
    };
    // A stored name is learnt as it stands, with the label's size and styles;
    // a name the screen does not have asks, as an empty one does.
    std::optional<std::string> stockee;
    if (!p.empty())
      for (const std::string& famille : platform::font_families())
        if (cp1252::lower(famille) == cp1252::lower(p)) stockee = famille;
    if (stockee) {
      preparer(*stockee);
    } else {
      preparer(etiquette.name);
      d.ShowFont();
    }
    // The size plays no part in the test.
    if (d.same_face(etiquette)) return;
    shell::appliquer_police_dialogue(f_);
  }

  // --- the page ---------------------------------------------------------------------------------
  void charger_fichier(const std::string& p) {
    std::string nom = systeme::nom_du_texte(p);
    if (nom.empty()) {
      // The dialog keeps the name chosen last while the macro window is open.
      platform::CommonDialog& d = fenetre_.dialogue1;
      d.Filter = kFiltreImagesMacro;
      d.FilterIndex = 1;
      d.ShowOpen();
      nom = d.FileName;
    }
    if (nom.empty()) return;
    platform::Picture page;
    if (!page.load(nom)) {
      signaler_image_illisible(nom, page.load_error());
      return;
    }
    shell::poser_page(f_, page);
  }

  void charger_papier() { shell::poser_page(f_, platform::clipboard().picture()); }

  // The options window shown for a transform; its activation lays the page
  // out in the preview, here when the window system gives no activation.
  filtre1& options_pour_transformer() {
    filtre1& o = forms::filtre1();
    const bool active = platform::Form::active_form() == &o;
    o.Show();
    o.jauge10.set_Value(0);
    o.Refresh();
    laisser_les_fenetres_se_poser();
    if (!active && platform::Form::active_form() != &o) o.preparer_apercu();
    // The transform reads the main window's page: a page loaded since the
    // preview took its last one is laid out first.
    const platform::Picture& page = f_.Image4.picture();
    if (o.apercu().largeur_image() != page.width() || o.apercu().hauteur_image() != page.height()) o.preparer_apercu();
    o.montrer_page(page);
    o.reglages().afficher_panneau(Panneau::Rotation);
    o.Refresh();
    return o;
  }

  void rotation(const std::string& p) {
    filtre1& o = options_pour_transformer();
    const auto t = lire_rotation(p);
    if (!t) return;
    o.transformer(*t);
    // Unlike the panel's buttons, every geometric transform fits the page into
    // the image pane; and the turned page is the one the next extraction reads.
    if (*t == Transformation::InversionCouleurs) etat_extraction().page_chargee = f_.Image4.picture();
    else shell::ajuster_page(f_);
  }

  void lancer_auto(const std::string& p) {
    fermer(forms::emplacement_auto().peek());
    filtre1& o = forms::filtre1();
    o.montrer_page(f_.Image4.picture());
    const Echantillon_auto e = lire_echantillon_auto(p, f_.Image4.picture().width(), f_.Image4.picture().height());
    autoconfig::auto_configuration_macro(e.gauche, e.haut, e.largeur, e.hauteur,
                                         [this] { fenetre_.set_Enabled(false); });
    fermer(forms::emplacement_auto().peek());
    fenetre_.set_Enabled(true);
  }

  // --- the character file ---------------------------------------------------------------------
  void supprimer_si_forme() { parcourir_supp_si_forme(static_cast<::editer&>(outils().editer())); }

  Charger& fenetre_;
  OCR& f_;
};

}  // namespace

void parcourir_supp_si_forme(::editer& w) {
  const Etat_extraction& e = etat_extraction();
  const Reglages_extraction& r = reglages_extraction();
  const ::editer* avant = forms::editer_existant();
  const double note =
      avant != nullptr && avant->loaded() && avant->Visible() ? nombre_en_tete(avant->Texte1.Text()).value_or(0) : 0;
  const auto texte_numero = [](double n) { return std::to_string(static_cast<long long>(n)); };
  w.Show();
  w.Refresh();
  laisser_les_fenetres_se_poser();
  double n = note < 2 ? 1 : note;
  ecrire_boite(w.Texte1, texte_numero(n));
  // A pass per record would cost more than the record's analysis: the editor
  // is repainted, and a hide by the user noticed, at passes no closer than the
  // throttled yield's, which still come often enough for the eye and the hand.
  // Only a pass lets anything change the file's length (a blanking keeps it),
  // so the length is read again after each pass rather than at every record.
  using Horloge = std::chrono::steady_clock;
  auto derniere_passe = Horloge::now();
  int64_t dernier = dernier_enregistrement();
  {
    // The boxes, written at every record, are laid out at the passes only.
    const platform::DeferredTextDisplay differe;
    while (w.Visible()) {
      if (Horloge::now() - derniere_passe >= std::chrono::milliseconds(platform::kYieldIntervalMs)) {
        laisser_les_fenetres_se_poser();
        derniere_passe = Horloge::now();
        if (!w.Visible()) break;
        dernier = dernier_enregistrement();
      }
      if (!w.Texte2.Text().empty()) {
        const auto issue = macro_supp_si_forme(e, r, n, w.Texte2.Text(), w.img_lignes());
        if (issue == Issue_ecriture::ecrit) ecrire_boite(w.Texte2, "");
        else if (issue == Issue_ecriture::refuse) w.Commande3.set_Enabled(false);
      }
      n += 1;
      ecrire_boite(w.Texte1, texte_numero(n));
      if (n > static_cast<double>(dernier)) w.Hide();
    }
  }
  fermer(&w);
}

Fin_execution executer_macro(Charger& fenetre, const Etapes_macro& etapes) {
  OCR* f = forms::OCR_existant();
  if (f == nullptr) return Fin_execution::terminee;
  return Interprete(fenetre, *f).executer(etapes);
}

void installer_interpreteur() {
  lien_execution_macro() = [](Charger& fenetre, const Etapes_macro& etapes) {
    return executer_macro(fenetre, etapes) == Fin_execution::programme_quitte;
  };
}

}  // namespace macros
