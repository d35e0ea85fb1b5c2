#pragma once
// The word-list editor's data, without its window: the chain of pages that
// holds one word file (each page a sorted list, alphabetically without
// regard to case, of at most 15000 items after an add and 15001 after a
// load), the cascades that decide which item stands on which page, the rule
// that enables "&Ajouter", the two ways of writing the chain back to its
// file, the bulk table's pairs and the search of the window eng_cher.
//
// An item (Entree_editeur) is the line of english2.zub, or for the two pair
// files the French side, " " + Chr(31) + " ", the English side.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/lists.h"

// The three lists and their files: 1 english2.zub (identical words), 2
// english1.zub (single words), 3 english3.zub (expressions).
constexpr int kListeIdentiques = 1;
constexpr int kListeMots = 2;
constexpr int kListeExpressions = 3;
// Items of a page before its overflow passes to the next one.
constexpr int kItemsParPage = 15000;
// Between the two sides of an item.
inline constexpr std::string_view kSeparateurEditeur = " \x1f ";

// An item's sides: before and after the first " " + Chr(31) + " "; the whole
// item and nothing when it holds none.
struct Cotes_editeur {
  std::string francais;
  std::string anglais;
  bool coupe = false;  // the item holds the separator
};
Cotes_editeur couper_entree(std::string_view item);
// The text without its leading and trailing spaces.
std::string sans_espaces(std::string_view s);
std::string entree_paire(const std::string& francais, const std::string& anglais);

// A change of a page's items, for the view that shows it.
struct Mouvement_page {
  int page;  // 1-based
  int index;
  bool insertion;  // false: removal
  std::string item;
};

class Chaine_editeur {
 public:
  Chaine_editeur() { vider(); }
  // Back to one empty page.
  void vider();
  int pages() const { return static_cast<int>(pages_.size()); }
  // Page n, 1-based; a page that does not exist reads as an empty one.
  const platform::ListData& page(int n) const;
  long total() const;
  // Whether some page holds exactly this item.
  bool contient(const std::string& item) const;

  // The chain replaced by a loading of `items` in their order. The pages are
  // those of the record-by-record cascade: each record into page 1, a new
  // last page once the last one holds more than 15000 items, then at most
  // one item from each page to the next (its item at index 15000). So page
  // 1 keeps 15000 items, a middle page 15001 (one of them its greatest) and
  // the last the rest.
  void charger(const std::vector<std::string>& items);
  // An add: into page 1, then every page that holds more than 15000 items
  // passes its item at index 15000 on until it holds 15000. `mouvements`
  // receives the changes of the pages, in order.
  void ajouter(const std::string& item, std::vector<Mouvement_page>* mouvements = nullptr);
  // No item moves between pages.
  void retirer(int page, int index);
  // In each page, from its last item back to its second, the items equal to
  // the one before them (exactly) removed.
  void ranger();

 private:
  platform::ListData& page_mut(int n) { return pages_[static_cast<size_t>(n - 1)]; }
  void deplacer(int de, std::vector<Mouvement_page>* mouvements);
  void compter(const std::string& item, int sens);
  std::vector<platform::ListData> pages_;
  std::unordered_map<std::string, int> exacts_;
};

// Whether "&Ajouter" is enabled for the two boxes (`texte2_visible`: the
// English box is shown) over the list `code`.
bool verifier_ajout(const std::string& texte1, const std::string& texte2, bool texte2_visible, int code);

// The lines a save writes. enregistrer_liste_trad (`bouton` false) leaves
// out an item equal to the one before it; "&Enregistrer" (`bouton` true)
// writes one of each run of items equal but for case: the one in small
// letters when the run holds it, otherwise the first. Then: expression
// sides without double spaces nor a space after an apostrophe (`code` 3),
// no empty item, no side holding TAB, LF or CR, and for the pair lists no
// item without both sides.
std::vector<std::string> lignes_enregistrement(const Chaine_editeur& chaine, int code, bool bouton);

// The items a word file loads into (a pair file's last French line without
// its English line is passed over).
std::vector<std::string> entrees_du_fichier(const std::vector<std::string>& lignes, int code);

// The bulk table: each French line ended by CR LF with the next English line
// ended by CR LF, then the last pair (the rest of both boxes).
struct Paire_tableau {
  std::string francais;
  std::string anglais;
  bool derniere = false;
};
std::vector<Paire_tableau> paires_tableau(std::string_view texte3, std::string_view texte4);
// The plain text form of a nonzero number ("12", "-5"; not "0", "012" nor
// "12 ans"): the bulk table empties such a side.
bool nombre_seul(const std::string& texte);

// The search of eng_cher.
struct Criteres_recherche {
  std::string texte;
  bool anglais = false;   // check3D1
  bool francais = false;  // Check3D2
  bool entier = false;    // Check3D3: whole field
  bool debut = false;     // Check3D4: beginning of the field
  bool casse = false;     // Check3D5: respect case
};
bool correspond(const std::string& item, const Criteres_recherche& c);
struct Position_chaine {
  int page;
  int index;
  bool operator==(const Position_chaine&) const = default;
};
// "&Premier": from the first item of page 1.
std::optional<Position_chaine> chercher_premier(const Chaine_editeur& chaine, const Criteres_recherche& c);
// "&Suivant": from the item after `index` (-1: from the first) of `page`.
std::optional<Position_chaine> chercher_suivant(const Chaine_editeur& chaine, const Criteres_recherche& c, int page,
                                                int index);
// "&Dernier": the last match from the first item of `page` on.
std::optional<Position_chaine> chercher_dernier(const Chaine_editeur& chaine, const Criteres_recherche& c, int page);
