// The editing commands of the result text, its pop-up menu and the two
// information boxes of the menu "&Aide".
#include <string>

#include "common/cp1252.h"
#include "common/program.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "shell/main_window/OCR.h"
#include "shell/main_window/commandes.h"
#include "shell/main_window/commandes_internal.h"

namespace commandes {

namespace {

// The box's text cut at the selection. avant + selection + apres always gives the whole text back,
// so each command rebuilds the text by leaving out a part or by putting something between two of
// them.
struct Coupe {
  std::string avant;
  std::string selection;
  std::string apres;
};

// Reads text and selection once and returns copies, which stay valid after set_Text. "bonjour"
// with start 3 and length 2 gives "bon", "jo" and "ur"; without a selection the middle part is
// empty and the cut is at the caret.
Coupe couper_texte(const platform::TextBox& t) {
  const std::string& texte = t.Text();
  // A start past the end becomes the size, the last position that substr accepts without throwing.
  const size_t debut = std::min<size_t>(t.SelStart(), texte.size());
  // Limited to what remains after the start: 8 characters, start 5 and length 10 give 3.
  const size_t longueur = std::min<size_t>(t.SelLength(), texte.size() - debut);
  return {texte.substr(0, debut), texte.substr(debut, longueur), texte.substr(debut + longueur)};
}

void couper(OCR& f) {
  const Coupe c = couper_texte(f.Texte1);
  // Nothing selected: the clipboard keeps what it holds.
  if (c.selection.empty()) return;
  platform::clipboard().set_text(c.selection);
  f.Texte1.set_Text(c.avant + c.apres);
}

// Takes the same path as couper but leaves the box alone; an empty selection leaves the clipboard
// alone too.
void copier(OCR& f) {
  const Coupe c = couper_texte(f.Texte1);
  if (c.selection.empty()) return;
  platform::clipboard().set_text(c.selection);
}

// Inserts before the selection and keeps it: "abcd" with "bc" selected and "X" on the clipboard
// becomes "aXbcd".
void coller(OCR& f) {
  const Coupe c = couper_texte(f.Texte1);
  f.Texte1.set_Text(c.avant + platform::clipboard().text() + c.selection + c.apres);
}

// Drops the selection where coller keeps it: the same example gives "aXd".
void remplacer(OCR& f) {
  const Coupe c = couper_texte(f.Texte1);
  f.Texte1.set_Text(c.avant + platform::clipboard().text() + c.apres);
}

void menu_texte_surgissant(OCR& f) {
  // The caption of menu_extraire doubles as the state of the extraction: with any value but kRepos
  // the menu stays shut.
  if (f.menu_extraire.Caption() != Drapeau_extraction::kRepos) return;
  const bool selection = !f.Texte1.SelText().empty();
  const bool presse_papier = !platform::clipboard().text().empty();
  for (platform::MenuItem* m : {&f.menu_texte1, &f.menu_texte2, &f.menu_texte4, &f.menu_texte5, &f.menu_texte6})
    m->set_Enabled(selection);
  if (selection) {
    f.menu_texte3.set_Enabled(presse_papier);
    f.menu_texte7.set_Enabled(presse_papier);
  } else {
    f.menu_texte7.set_Enabled(false);
    // With neither a selection nor clipboard text, the menu does not open.
    if (!presse_papier) return;
  }
  // Depends on the whole text, not on the selection.
  f.conv_rtf.set_Enabled(!f.Texte1.Text().empty());
  f.menu_texte.popup();
}

// The paragraphs of "&Info"; the first two joined by LF CR, the last two by LF CR LF CR.
const char* const kInfo[] = {
    "La diffusion de ce programme est réglementée.",
    "La reproduction mécanique ou numérique de certains documents est interdite par la loi. Quelle que soit "
    "l'extraction que ce programme rend possible, son auteur ne peut en aucun cas être tenu pour responsable de "
    "l'extraction ou de l'usage de tels documents.",
    "L'auteur se réserve le droit de modifier le contenu de ce programme."};

// texte_au_plus_simple walks these four paragraphs with a fixed bound, which must follow the size
// of the array.
const char* const kAuPlusSimple[] = {
    "Vous débutez dans l'emploi de Scrivok, il faut bien dire qu'il possède de nombreuses fonctions.",
    "Ne vous souciez pas de toutes ces possibilités. Faites au plus simple: scannez une image (comme vous faites "
    "habituellement, avec votre logiciel, votre scanner \"comme d'habitude\") en 300 dpi et en noir et blanc "
    "(c'est le plus pratique).",
    "Choisissez une couleur (le noir en principe) pour vos caractères.",
    "Cliquez simplement sur \"OK\". Laissez alors SCRIVOK extraire et convertir votre image en texte. Si le "
    "résultat n'est pas conforme à vos attentes, vous pouvez alors passer par la méthode avancée ou manuelle."};

}  // namespace

// The first literal is made a std::string so that + joins text; the whole is joined as UTF-8 and
// converted once.
std::string texte_info() {
  return cp1252::from_utf8(std::string(kInfo[0]) + "\n\r" + kInfo[1] + "\n\r\n\r" + kInfo[2]);
}

std::string texte_au_plus_simple() {
  std::string t = kAuPlusSimple[0];
  for (int i = 1; i < 4; ++i) t += std::string("\n\r") + kAuPlusSimple[i];
  return cp1252::from_utf8(t);
}

// The handlers that work on the text hold a reference to the window, so `f` must outlive them.
void installer_texte(OCR& f) {
  f.commande(f.menu_texte1, [&f] { couper(f); });
  f.commande(f.menu_texte2, [&f] { copier(f); });
  f.commande(f.menu_texte3, [&f] { coller(f); });
  f.commande(f.menu_texte7, [&f] { remplacer(f); });
  f.Texte1.DblClick = [&f] { menu_texte_surgissant(f); };
  f.commande(f.menu_info, [] { platform::msgbox(texte_info(), platform::vbOKOnly, "Information"); });
  f.commande(f.menu_simple, [] { platform::msgbox(texte_au_plus_simple(), platform::vbOKOnly, "Information"); });
}

}  // namespace commandes
