/*
 * Reads the two marked-up help sources line by line into pages and tips. In both readers a header
 * line closes the block before it and opens the next, and a local finir does the closing, once
 * more after the last line. Faults are collected beside the result instead of stopping the
 * reading, so a caller that ignores them still gets what could be read. Text leaves here as
 * Windows-1252.
 */
#include "help/textes_aide.h"

#include <set>

#include "common/cp1252.h"
#include "common/nombres.h"
#include "common/text_file.h"

namespace {

constexpr std::string_view kDirective = "%% ";

// An empty line counts as blank; one holding a tab does not.
bool blanche(std::string_view ligne) { return ligne.find_first_not_of(' ') == std::string_view::npos; }

// What follows "%% mot " on a directive line, or nothing.
bool directive(std::string_view ligne, std::string_view mot, std::string& reste) {
  if (ligne.substr(0, kDirective.size()) != kDirective) return false;
  ligne.remove_prefix(kDirective.size());
  if (ligne.substr(0, mot.size()) != mot) return false;
  ligne.remove_prefix(mot.size());
  // The word must end here, so that "page" does not accept "%% pages 3". reste is written only on
  // success.
  if (!ligne.empty() && ligne.front() != ' ') return false;
  if (!ligne.empty()) ligne.remove_prefix(1);
  reste = std::string(ligne);
  return true;
}

// A whole number standing alone, or -1.
int numero(std::string_view texte) {
  // Six digits at most, so the value fits an int; a sign, a space or a letter anywhere gives -1.
  if (texte.empty() || texte.find_first_not_of("0123456789") != std::string_view::npos || texte.size() > 6) return -1;
  return static_cast<int>(nombre_en_tete(texte).value_or(-1));
}

// The text in Windows-1252; a character the encoding lacks is a fault.
class Conversion {
 public:
  // Holds a reference to the caller's fault list, which must outlive this object.
  explicit Conversion(std::vector<std::string>& fautes) : fautes_(fautes) {}
  std::string operator()(const std::string& utf8, const std::string& ou) {
    std::string octets = cp1252::from_utf8(utf8);
    // Converting back and comparing shows whether a character was lost; the converted text is
    // returned even then.
    if (cp1252::to_utf8(octets) != utf8) fautes_.push_back(ou + ": not Windows-1252 text: " + utf8);
    return octets;
  }

 private:
  std::vector<std::string>& fautes_;
};

// The lines with CR LF between them, none after the last.
std::string joindre(const std::vector<std::string>& lignes) {
  std::string t;
  for (size_t i = 0; i < lignes.size(); ++i) {
    if (i > 0) t += "\r\n";
    t += lignes[i];
  }
  return t;
}

// Blank lines between paragraphs stay; only those after the last paragraph go.
void sans_lignes_vides_finales(std::vector<std::string>& lignes) {
  while (!lignes.empty() && blanche(lignes.back())) lignes.pop_back();
}

}  // namespace

std::string Page_aide::texte() const { return joindre(lignes); }

Lecture_pages lire_pages_aide(std::string_view utf8) {
  Lecture_pages r;
  Conversion en_octets(r.fautes);
  std::set<int> vus;
  Page_aide* page = nullptr;
  bool en_tete = false;  // still among the page's directives
  std::string ou;
  const auto finir = [&] {
    if (!page) return;
    sans_lignes_vides_finales(page->lignes);
    if (page->lignes.empty()) r.fautes.push_back(ou + ": no text");
    else if (blanche(page->lignes.front())) r.fautes.push_back(ou + ": its first line is not a paragraph");
    if (page->titre.empty()) r.fautes.push_back(ou + ": no title");
  };
  for (const std::string& ligne : split_lines(utf8)) {
    std::string reste;
    if (directive(ligne, "page", reste)) {
      // Must come before the push_back below, which may move the pages and leave the pointer finir
      // uses dangling.
      finir();
      const int n = numero(reste);
      ou = "page " + reste;
      if (n < 1 || n > kDernierePageAide) r.fautes.push_back(ou + ": not a page number");
      if (!vus.insert(n).second) r.fautes.push_back(ou + ": given twice");
      // The page is added even when its number is wrong or repeated, so that the lines after it do
      // not fall into the page before.
      r.pages.push_back(Page_aide{n, etiquette_page(n), "", {}, {}});
      page = &r.pages.back();
      en_tete = true;
      continue;
    }
    if (!page) {
      if (!blanche(ligne)) r.fautes.push_back("text before the first page: " + ligne);
      continue;
    }
    if (en_tete && directive(ligne, "titre", reste)) {
      page->titre = en_octets(reste, ou);
      continue;
    }
    if (en_tete && directive(ligne, "lien", reste)) {
      // The last arrow counts, so a caption may itself hold one. In "Macros -> 8" it is found at
      // 6, and the number starts at 6 + 4 = 10.
      const size_t fleche = reste.rfind(" -> ");
      const int cible = fleche == std::string::npos ? -1 : numero(reste.substr(fleche + 4));
      if (cible < 1 || cible > kDernierePageAide) {
        r.fautes.push_back(ou + ": a link without its page: " + reste);
        continue;
      }
      page->liens.push_back({en_octets(reste.substr(0, fleche), ou), cible});
      continue;
    }
    // Catches unknown words, and also a title or link that comes after the page's text has begun.
    if (ligne.substr(0, kDirective.size()) == kDirective) {
      r.fautes.push_back(ou + ": a directive out of place: " + ligne);
      continue;
    }
    // Any other line ends the directives, even an empty one, which is then kept as the page's
    // first line and noted as a fault by finir.
    en_tete = false;
    page->lignes.push_back(en_octets(ligne, ou));
  }
  finir();
  return r;
}

Lecture_infos lire_infos_du_jour(std::string_view utf8) {
  Lecture_infos r;
  Conversion en_octets(r.fautes);
  // Lines wait here in UTF-8; they are joined and converted when the tip closes.
  std::vector<std::string> lignes;
  int n = -1;
  std::string ou;
  const auto finir = [&] {
    // Negative before the first tip and after a header whose number cannot be read; there is then
    // nothing to store.
    if (n < 0) return;
    sans_lignes_vides_finales(lignes);
    if (lignes.empty()) r.fautes.push_back(ou + ": no text");
    // emplace keeps the first text given for a number; a repeat is noted and dropped.
    if (!r.infos.emplace(n, en_octets(joindre(lignes), ou)).second) r.fautes.push_back(ou + ": given twice");
    lignes.clear();
  };
  for (const std::string& ligne : split_lines(utf8)) {
    std::string reste;
    if (directive(ligne, "info", reste)) {
      finir();
      n = numero(reste);
      ou = "tip " + reste;
      if (n < 1) r.fautes.push_back(ou + ": not a tip number");
      continue;
    }
    if (ligne.substr(0, kDirective.size()) == kDirective) {
      r.fautes.push_back("a directive out of place: " + ligne);
      continue;
    }
    if (n < 0) {
      if (!blanche(ligne)) r.fautes.push_back("text before the first tip: " + ligne);
      continue;
    }
    if (lignes.empty() && blanche(ligne)) continue;  // between the header and the text
    lignes.push_back(ligne);
  }
  // No header follows the last tip, so it is closed here.
  finir();
  return r;
}
