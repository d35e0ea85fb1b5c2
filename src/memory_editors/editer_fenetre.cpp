/*
 * Shows one record of the exact-character file at a time and runs the commands that act on it. The
 * number box drives the display: a command that changes record writes a number there, and
 * Texte1_Change then reads the record, fills the text box and redraws the picture. The rows last
 * read stay in img_lignes_, which saving and deleting hand back so that the file is written only
 * if the record still holds that picture. The shape editor is filled here by one shared step
 * before either transfer shows it. garder_numero carries one fact across window switches: whether
 * the next activation keeps the current record.
 */
#include "memory_editors/editer_fenetre.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "common/pixel_view.h"

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "memory/memoire_precise.h"
#include "memory_editors/editer_consolidation.h"
#include "memory_editors/editer_fichier.h"
#include "memory_editors/editer_suppression.h"
#include "memory_editors/filtre3_fenetre.h"
#include "memory_editors/forme_fenetre.h"
#include "memory_editors/numeros.h"
#include "page/etat_extraction.h"
#include "page/reglages_extraction.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "recognition/enregistrement_memoires.h"

namespace {

constexpr platform::Colour kFondImage = 0xFFFFFF;
constexpr platform::Colour kEncre = 0;

std::string message_sans_correspondance() {
  return cp1252::from_utf8("Il n'existe plus de correspondance au texte recherché");
}

}  // namespace

namespace {
// A mask rather than a jump: ink and background are mixed at random in a
// character's cells, which a branch would guess wrong half the time. A whole
// row, of a length known here, is done many cells at a time.
template <int N>
void encrer(const char* __restrict cellules, uint32_t* __restrict ligne, int n, uint32_t encre) {
  // With N above 0 the loop length is a constant the compiler can unroll; N = 0 stands for a
  // length known only at run time, taken from n.
  const int fin = N > 0 ? N : n;
  for (int c = 0; c < fin; ++c) {
    // The comparison gives 1 or 0, so the subtraction gives all ones for "!" and zero otherwise.
    // An ink cell takes the ink colour whole, and another cell keeps the pixel already there.
    const uint32_t masque = 0u - static_cast<uint32_t>(cellules[c] == '!');
    ligne[c] = (encre & masque) | (ligne[c] & ~masque);
  }
}

// The ink of 40 rows of 80 characters ("!" = ink) in black, from the
// picture's top-left corner.
void dessiner(const std::vector<std::string>& lignes, platform::Picture& image) {
  const uint32_t encre = mot_de_couleur(kEncre);
  const int largeur = std::min(Image_car::kColonnes, image.width());
  // Drawing is clipped by the picture, by the number of rows and by each row's own length, so an
  // empty list or a short row draws what it has and reads nothing beyond.
  for (int r = 0; r < Image_car::kLignes && r < image.height() && r < static_cast<int>(lignes.size()); ++r) {
    uint32_t* ligne = image.row(r);
    const std::string& l = lignes[static_cast<size_t>(r)];
    const int n = std::min(largeur, static_cast<int>(l.size()));
    if (n == Image_car::kColonnes) encrer<Image_car::kColonnes>(l.data(), ligne, n, encre);
    else encrer<0>(l.data(), ligne, n, encre);
  }
}
// A box repainted at once, as the commands that do not yield ask, but no
// more often than the screen can show it: a repaint asked for sooner is left
// to the one that each change of the box has already scheduled, and so is
// one while event passes come (a loop that yields paints at its passes, one
// interval apart, the repaint would come just before each of them).
void repeindre(platform::Control& c) {
  // One time shared by every box: a repaint of the number box also holds back one of the text box
  // that follows too soon.
  static std::chrono::steady_clock::time_point derniere{};
  const auto maintenant = std::chrono::steady_clock::now();
  const auto intervalle = std::chrono::milliseconds(platform::kYieldIntervalMs);
  // If the interval were 50 ms, a call 30 ms after the last repaint would be dropped, and so would
  // one 80 ms after the last event pass, since 80 is under 2 * 50.
  if (maintenant - derniere < intervalle || maintenant - platform::last_event_pass() < 2 * intervalle) return;
  c.Refresh();
  // The clock is read again so that the time spent painting does not count as part of the
  // interval.
  derniere = std::chrono::steady_clock::now();
}

}  // namespace

void ecrire_boite(platform::TextBox& boite, const std::string& texte) {
  if (boite.Text() != texte) boite.set_Text(texte);
}

editer::editer() {
  set_Caption("Editeur  (SCRIVOK)");
  set_BorderStyle(platform::BorderStyle::Fixed);
  set_ControlBox(false);
  Move(0, 0, 2100, 3465);
  // Set here because the degree sign needs converting to Windows-1252; the captions given in the
  // declarations are plain ASCII.
  Etiquette1.set_Caption(cp1252::from_utf8("N°:"));

  Image1.Move(585, 30, 1230, 630);
  Image1.set_ScaleMode(platform::ScaleMode::Pixels);
  Image1.set_AutoRedraw(true);
  Image1.set_BackColor(kFondImage);
  Etiquette2.Move(15, 750, 555, 195);
  Texte2.Move(585, 690, 1230, 315);
  Etiquette1.Move(45, 1110, 270, 195);
  Texte1.Move(600, 1080, 1215, 315);
  Spin1.Move(1815, 1080, 210, 315);
  Commande9.Move(120, 1500, 1440, 270);
  Commande10.Move(1560, 1500, 405, 270);
  Commande8.Move(105, 1785, 1455, 270);
  Commande11.Move(1560, 1785, 405, 270);
  Commande4.Move(105, 2055, 1185, 270);
  Commande6.Move(1275, 2055, 690, 270);
  Commande1.Move(105, 2340, 1860, 270);
  Commande3.Move(105, 2625, 1860, 270);
  Commande5.Move(105, 2895, 1440, 270);
  Command1.Move(1560, 2895, 210, 270);
  Commande7.Move(1785, 2895, 180, 270);
  Commande2.Move(105, 3165, 1860, 270);

  Texte1.Change = [this] { Texte1_Change(); };
  Texte2.Change = [this] { Texte2_Change(); };
  Texte2.DblClick = [this] { Texte2_DblClick(); };
  Etiquette2.DblClick = [this] { Commande10_Click(); };
  Etiquette1.DblClick = [this] { Commande11_Click(); };
  Spin1.SpinUp = [this] { Spin1_SpinUp(); };
  Spin1.SpinDown = [this] { Spin1_SpinDown(); };
  Image1.DblClick = [this] { Image1_DblClick(); };
  Commande9.Click = [this] { Commande9_Click(); };
  Commande10.Click = [this] { Commande10_Click(); };
  Commande8.Click = [this] { Commande8_Click(); };
  Commande11.Click = [this] { Commande11_Click(); };
  Commande1.Click = [this] { Commande1_Click(); };
  Commande3.Click = [this] { Commande3_Click(); };
  Commande5.Click = [this] { Commande5_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Commande7.Click = [this] { Commande7_Click(); };
  Commande4.Click = [this] { Commande4_Click(); };
  Commande6.Click = [this] { Commande6_Click(); };
  Commande2.Click = [this] { Commande2_Click(); };
}

void editer::Form_Load() {
  // The window takes the leftmost of three equal widths centred on the screen, leaving room on its
  // right for the shape editor. With a screen 15300 wide and a window of 2100, the left edge is
  // (15300 - 6300) / 2 = 4500.
  Move((platform::Screen::Width() - 3 * Width()) / 2, (platform::Screen::Height() - Height()) / 2, Width(), Height());
  garder_numero = 0;
}

// Coming back here closes the tolerance box if it is loaded. The flag serves for one activation
// only: a command that opens another window must set it again, or the return goes to record 1.
void editer::Form_Activate() {
  if (::Filtre3* f = forms::Filtre3_existant(); f && f->loaded()) f->Unload();
  if (principale_) principale_->set_Enabled(false);
  if (garder_numero == 0) ecrire_boite(Texte1, "1");
  garder_numero = 0;
}

void editer::Form_QueryUnload(int& cancel, int unload_mode) {
  // No close box: only "&Quitter" closes the window.
  if (unload_mode == platform::vbFormControlMenu) cancel = 1;
}

void editer::Texte1_Change() {
  // A number that names no record leaves the previous record's text, picture and rows in place, so
  // the number box can differ from what is shown.
  if (!lire_enregistrement(numero_de(Texte1.Text()), lue_)) return;
  // A swap rather than a copy: the old rows go into lue_, where the next read writes over them.
  img_lignes_.swap(lue_.lignes);
  // Passing through the empty text makes Texte2_Change run even when two successive records hold
  // the same text.
  ecrire_boite(Texte2, "");
  ecrire_boite(Texte2, lue_.texte);
  // Cleared, the picture is repainted at the next pass of the event loop
  // with what is drawn on it by then, or at once with the text box: drawn
  // before the box is repainted, the record is on the screen either way.
  Image1.Cls();
  // A free record shows a blank picture although img_lignes_ holds its rows, so a text typed for
  // it can still be saved.
  const bool avec_texte = !Texte2.Text().empty();
  if (avec_texte) dessiner(img_lignes_, Image1.picture());
  repeindre(Texte2);
  if (!avec_texte) return;
  // Filling the text box has just enabled saving through Texte2_Change. It is turned off here
  // until the user edits the text.
  Commande1.set_Enabled(false);
  Commande3.set_Enabled(true);
}

void editer::Texte2_Change() {
  const std::string plie = desaccentuer_majuscules(Texte2.Text());
  if (plie != Texte2.Text()) {
    // Writing the folded text runs this handler again, and that inner run sets the button, hence
    // the return. Folded text must fold to itself, or the calls would not end.
    Texte2.set_Text(plie);
    return;
  }
  Commande1.set_Enabled(texte_enregistrable(Texte2.Text()));
}

void editer::Texte2_DblClick() {
  const int r = platform::msgbox(cp1252::from_utf8("Faut-il rechercher le prochain caractère identique?"),
                                 platform::vbYesNo, "Rechercher suivant");
  if (r != platform::vbNo) Commande9_Click();
}

// There is no upper limit: past the last record the number goes on rising while the display stays
// as it was. Going down stops at 1.
void editer::Spin1_SpinUp() { ecrire_boite(Texte1, texte_de_numero(numero_de(Texte1.Text()) + 1)); }

void editer::Spin1_SpinDown() {
  const double n = numero_de(Texte1.Text());
  if (n > 1) ecrire_boite(Texte1, texte_de_numero(n - 1));
}

// 12.7 becomes 12 and -3 becomes 0, from which a search starts at record 1. Writing the number
// back can load another record. The cap keeps later offsets within 64 bits: 1e15 * 405 is about
// 4e17.
int64_t editer::numero_normalise() {
  double n = numero_de(Texte1.Text());
  if (std::trunc(n) != n) {
    n = std::trunc(n);
    ecrire_boite(Texte1, texte_de_numero(n));
  }
  if (n < 0) {
    n = 0;
    ecrire_boite(Texte1, "0");
  }
  // Past any file's last record: the searches then find nothing.
  return static_cast<int64_t>(std::min(n, 1e15));
}

void editer::Commande9_Click() {
  // The number is settled before the text is read, because correcting it can load another record
  // and so change the text to look for.
  const int64_t n = numero_normalise();
  if (const auto k = identique_suivant(n, Texte2.Text())) {
    ecrire_boite(Texte1, std::to_string(*k));
    return;
  }
  platform::msgbox(message_sans_correspondance(), platform::vbOKOnly, "Chercher suivant");
}

void editer::Commande10_Click() {
  // Done before the question, so the number box is corrected even when the answer is no.
  const int64_t n = numero_normalise();
  const int r = platform::msgbox(cp1252::from_utf8("Faut-il rechercher le dernier caractère identique?"),
                                 platform::vbYesNo, "Rechercher dernier");
  if (r == platform::vbNo) return;
  if (const auto k = identique_dernier(n, Texte2.Text())) {
    ecrire_boite(Texte1, std::to_string(*k));
    return;
  }
  platform::msgbox(message_sans_correspondance(), platform::vbOKOnly, "Chercher dernier");
}

void editer::Commande11_Click() {
  const int r = platform::msgbox(
      cp1252::from_utf8("Désirez-vous atteindre le dernier enregistrement (fin du fichier de caractères précis)?"),
      platform::vbYesNo + platform::vbInformation, "Atteindre");
  if (r == platform::vbNo) return;
  // A file without a whole record gives 0, which names no record: the display then stays as it is.
  ecrire_boite(Texte1, std::to_string(dernier_enregistrement()));
}

void editer::Commande8_Click() {
  bool faite = false;
  {
    // The inner block ends the hourglass before a message can open.
    platform::Hourglass sablier;
    // The record shown is not read again afterwards. If its number now belongs to another picture,
    // a save or a delete ends as image_changee and writes nothing.
    faite = consolider_fichier_precis();
  }
  if (!faite)
    platform::msgbox(message_consolidation_impossible(), platform::vbOKOnly + platform::vbExclamation, "Consolider");
}

void editer::Image1_DblClick() {
  const int r = platform::msgbox(
      cp1252::from_utf8("Faut-il consolider (supprimer les caractères vides) le fichier de caractères précis?"),
      platform::vbYesNo, "Consolider");
  if (r != platform::vbNo) Commande8_Click();
}

void editer::Commande1_Click() {
  if (enregistrer_texte(numero_de(Texte1.Text()), Texte2.Text(), img_lignes_) == Issue_ecriture::refuse)
    Commande3.set_Enabled(false);
}

void editer::Commande3_Click() {
  const double n = numero_de(Texte1.Text());
  switch (effacer_texte(n, img_lignes_)) {
    case Issue_ecriture::refuse: Commande3.set_Enabled(false); break;
    case Issue_ecriture::ecrit:
      // Emptied first for the case of the last record: with 50 records, deleting number 50 writes
      // 51, which loads nothing, and the empty text then shows that the record is free.
      ecrire_boite(Texte2, "");
      ecrire_boite(Texte1, texte_de_numero(n + 1));
      break;
    case Issue_ecriture::image_changee:
    case Issue_ecriture::echec: break;
  }
}

void editer::Commande5_Click() {
  Reconnaissance_forme r;
  {
    platform::Hourglass sablier;
    r = reconnaitre_forme(img_lignes_, reglages_extraction().options(), etat_extraction().formes_adaptees != 0);
    if (r.texte == Texte2.Text()) {
      // The same text with a score other than 0 is only a near match: the record is kept and no
      // message appears. A different text goes on to the message below.
      if (r.score == 0) Commande3_Click();
      return;
    }
  }
  if (const auto m = message_forme_reconnue(r)) platform::msgbox(*m, platform::vbOKOnly);
}

void editer::Command1_Click() {
  const int reponse = platform::msgbox(
      cp1252::from_utf8("Supprimer tous les caractères étant reconnu en forme à partir du carcatère en cours?"),
      platform::vbYesNo + platform::vbInformation, "Supprimer si forme");
  if (reponse == platform::vbNo) return;
  // Counted once, before the run, and not rounded.
  const double dernier = static_cast<double>(longueur_fichier_precis()) / Enr_precis::kTaille;
  if (numero_de(Texte1.Text()) == 0) ecrire_boite(Texte1, "1");
  for (double n = numero_de(Texte1.Text()); n <= dernier; n += 1) {
    // A record deleted shows the next one: writing its number again shows nothing new.
    ecrire_boite(Texte1, texte_de_numero(n));
    repeindre(Texte1);
    // This works on img_lignes_, so the number must already have been written and its record
    // loaded. It can open a message for each record recognised as another text, and the run waits
    // for the answer.
    Commande5_Click();
  }
  // Deleting only blanks codes, so record numbers hold still during the loop. Consolidating inside
  // it would shift the records under n.
  Commande8_Click();
  // The length is measured again because consolidation can shorten the file: 4050 bytes give
  // record 10.
  ecrire_boite(Texte1, texte_de_numero(static_cast<double>(longueur_fichier_precis()) / Enr_precis::kTaille));
}

void editer::Commande7_Click() {
  // Set before the box is shown, so that closing it brings the user back to the same record.
  garder_numero = 1;
  ::Filtre3& f = forms::Filtre3();
  f.set_editeur(this);
  f.Show();
}

::forme* editer::transferer() {
  fichiers_ouverts().close_all();
  if (principale_) principale_->set_Enabled(false);
  const double n = numero_de(Texte1.Text());
  // The record is read afresh, and its rows replace img_lignes_. An invalid number returns before
  // the shape editor is touched; a record without text returns after its fields have been emptied.
  const auto vue = lire_enregistrement(n);
  if (!vue) return nullptr;
  ::forme& f = forms::forme();
  f.set_principale(principale_);
  f.set_vue_caractere(vue_caractere_);
  f.Texte3.set_Text(Texte2.Text());
  ecrire_boite(f.Texte1, "");
  ecrire_boite(f.Texte2, "");
  f.Image3.Cls();
  img_lignes_ = vue->lignes;
  if (Texte2.Text().empty()) {
    garder_numero = 1;
    return nullptr;
  }
  dessiner(img_lignes_, f.Image3.picture());
  f.Image3.Refresh();
  return &f;
}

void editer::Commande4_Click() {
  ::forme* f = transferer();
  if (!f) return;
  ecrire_boite(f->Texte1, "");
  ecrire_boite(f->Texte2, "");
  f->Move(Left() + Width(), Top(), f->Width(), f->Height());
  f->set_Enabled(false);
  f->Show();
  f->Refresh();
  f->set_Enabled(true);
  f->Commande3_Click();
  garder_numero = 1;
}

void editer::Commande6_Click() {
  ::forme* f = transferer();
  if (!f) return;
  f->Move(Left() + Width(), Top(), f->Width(), f->Height());
  f->Show();
  f->Refresh();
  // One real pass: the shape editor's activation, which empties its slot
  // number, has run before the slot is chosen.
  platform::do_events_now();
  const std::optional<int> libre = premiere_forme_libre();
  fichiers_ouverts().close_all();
  // With no free slot the number stays empty, as in the transfer that chooses none.
  ecrire_boite(f->Texte1, libre ? std::to_string(*libre) : "");
  f->Texte1.Refresh();
  f->Commande3_Click();
  ecrire_boite(f->Texte2, Texte2.Text());
  garder_numero = 1;
}

void editer::Commande2_Click() { fermer_editeurs(principale_); }

// Accepts a null main window. The existing editors are looked up without creating any, and the
// character editor is unloaded last because this may be running from its own button.
void fermer_editeurs(platform::Form* principale) {
  if (principale) {
    principale->set_Enabled(true);
    principale->Refresh();
  }
  fichiers_ouverts().close_all();
  derniere_forme();
  if (::forme* f = forms::forme_existant(); f && f->loaded()) f->Unload();
  if (::editer* e = forms::editer_existant(); e && e->loaded()) e->Unload();
}

namespace forms {
namespace {
platform::FormSlot<::editer>& slot_editer() {
  // Built at the first call, so it does not depend on the order in which globals of different
  // source files are initialised.
  static platform::FormSlot<::editer> slot;
  return slot;
}
}  // namespace
::editer& editer() { return slot_editer()(); }
::editer* editer_existant() { return slot_editer().peek(); }
void detruire_editer() { slot_editer().destroy(); }
}  // namespace forms
