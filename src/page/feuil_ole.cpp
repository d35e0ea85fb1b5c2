/*
 * Plays an embedded object with a plain file: the editor writes it, a timer compares its date and
 * size with the last ones seen in vu_, and a difference reloads the picture. A reloaded, pasted or
 * validated picture goes through capturer into Image1, and Commande1_Click hands Image1's picture
 * on. vu_ must follow the window's own writes and deletions of the file, or the next tick would
 * take a new file for the editor's work.
 */
#include "page/feuil_ole.h"

#include <system_error>

#include "common/cp1252.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "page/chargement.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/process.h"

namespace {

// The new object: a white sheet for the editor to draw on, pixels.
constexpr int kLargeurObjetNeuf = 400;
constexpr int kHauteurObjetNeuf = 300;
constexpr int kHauteurBouton = 330;    // twips
constexpr int kLargeurFenetre = 2100;  // twips

const char* const kNomObjet = "objet.bmp";
const char* const kPasDImage = "Aucune image n'a été validée: il n'y a rien à charger.";

}  // namespace

std::string feuil_ole::chemin_objet() { return chemin_programme(kNomObjet); }

feuil_ole::feuil_ole() {
  set_Caption("Objet ole");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, kLargeurFenetre, 5100);

  OLE1.Move(60, 60, kLargeurFenetre - 240, 900);
  OLE1.set_BorderStyle(1);
  Commande8.set_Caption(cp1252::from_utf8("Créer nouveau"));
  Commande11.set_Caption("Supprimer l'objet");
  // Six buttons at steps of 360 run from 1020 to 2820, so Dessin falls at 3180 and OK at 4440,
  // ending at 4770 in a window 5100 high.
  int y = 1020;
  for (platform::CommandButton* b : {&Commande8, &Commande7, &Commande3, &Commande15, &Commande11, &Commande2}) {
    b->Move(60, y, kLargeurFenetre - 240, kHauteurBouton);
    y += kHauteurBouton + 30;
  }
  Dessin.set_Stretch(true);
  Dessin.set_BorderStyle(1);
  Dessin.Move(60, y, kLargeurFenetre - 240, 1200);
  y += 1260;
  Commande1.Move(60, y, kLargeurFenetre - 240, kHauteurBouton);
  // Out of sight: the captured picture at full size.
  Image1.Move(-30000, -30000, 150, 150);
  Image1.set_AutoSize(true);
  Image1.set_AutoRedraw(true);

  Commande8.Click = [this] { Commande8_Click(); };
  Commande7.Click = [this] { activer(); };
  Commande3.Click = [this] { Commande3_Click(); };
  Commande15.Click = [this] { Commande15_Click(); };
  Commande11.Click = [this] { Commande11_Click(); };
  Commande2.Click = [this] { Commande2_Click(); };
  Commande1.Click = [this] { Commande1_Click(); };
  Minuterie_objet.Tick = [this] { surveiller(); };
}

void feuil_ole::Form_Load() {
  centre_on_screen();
  // What the file holds when the window opens is no update.
  vu_ = etat_fichier();
}

platform::Picture feuil_ole::image_objet(bool signaler) const {
  platform::Picture p;
  std::error_code e;
  // existe fills e before the right side of || reads it: a missing file stays silent, while one
  // that is there or whose state cannot be told is reported.
  if (!p.load(chemin_objet()) && signaler && (systeme::existe(chemin_objet(), e) || e))
    signaler_image_illisible(kNomObjet, p.load_error());
  return p;
}

bool feuil_ole::activer() {
  std::error_code e;
  if (!systeme::existe(chemin_objet(), e)) return false;
  // The editor's words are engine text; the object's file goes to it as the
  // system names it, whatever the program folder's name holds.
  platform::CommandLine c = platform::split_command_line(systeme::nom_du_texte(editeur));
  c.arguments.push_back(chemin_objet());
  return platform::programs().start_in(c, "");
}

void feuil_ole::capturer(const platform::Picture& p) {
  Image1.set_Picture(p);
  Dessin.set_Picture(p);
}

// Both readings must succeed: a file that goes away between them counts as no file.
std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>> feuil_ole::etat_fichier() {
  std::error_code e;
  const auto temps = systeme::date(chemin_objet(), e);
  if (e) return std::nullopt;
  const auto taille = systeme::taille(chemin_objet(), e);
  if (e) return std::nullopt;
  return std::make_pair(temps, taille);
}

// A file that appears counts as a change, since a filled optional differs from an empty one; one
// that disappears only empties vu_. vu_ is set before the notice, so an unchanged file is not
// announced again.
void feuil_ole::surveiller() {
  const auto maintenant = etat_fichier();
  const bool change = maintenant && maintenant != vu_;
  vu_ = maintenant;
  if (change) OLE1_Updated(0);
}

// A file that cannot be loaded empties OLE1 but leaves the last captured picture in place.
void feuil_ole::OLE1_Updated(int) {
  const platform::Picture p = image_objet();
  OLE1.set_Picture(p);
  if (!p.empty()) capturer(p);
}

void feuil_ole::supprimer_objet() {
  std::error_code e;
  systeme::supprimer(chemin_objet(), e);
  OLE1.set_Picture(platform::Picture());
  vu_.reset();
}

void feuil_ole::Commande8_Click() {
  const platform::Picture neuf(kLargeurObjetNeuf, kHauteurObjetNeuf, 0xFFFFFF);
  // A failed save stops here, so neither OLE1 nor vu_ changes and no editor starts.
  if (!neuf.save_bmp(chemin_objet())) return;
  // The new file is the object as it starts: not an update.
  vu_ = etat_fichier();
  OLE1.set_Picture(neuf);
  activer();
}

// The result of activer is ignored: the picture is read from the file even when no editor starts.
void feuil_ole::Commande3_Click() {
  activer();
  const platform::Picture p = image_objet(true);
  if (!p.empty()) platform::clipboard().set_picture(p);
  Show();
}

void feuil_ole::Commande15_Click() {
  activer();
  const platform::Picture p = image_objet(true);
  if (!p.empty()) capturer(p);
  Show();
}

void feuil_ole::Commande11_Click() { supprimer_objet(); }

void feuil_ole::Commande2_Click() { capturer(platform::clipboard().picture()); }

void feuil_ole::Commande1_Click() {
  const platform::Picture p = Image1.picture();
  if (p.empty()) {
    platform::msgbox(cp1252::from_utf8(kPasDImage), platform::vbOKOnly + platform::vbExclamation, "Objet ole");
    return;
  }
  // The order matters: the object is deleted only once prendre_page has accepted the picture, and
  // poursuivre runs before the window is unloaded.
  if (!prendre_page || !prendre_page(p)) return;
  supprimer_objet();
  if (poursuivre) poursuivre();
  Unload();
}

namespace forms {
platform::FormSlot<::feuil_ole>& emplacement_feuil_ole() {
  static auto* slot = new platform::FormSlot<::feuil_ole>;
  return *slot;
}
}  // namespace forms
