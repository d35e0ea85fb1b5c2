/*
 * Checks the help index and the three searches on it: topics for a depth, page titles for a topic,
 * and the page of a title. An entry has a numbered title and keywords separated by semicolons, and
 * the depth sets how many keyword places are considered, with 0 meaning the first alone. An empty
 * first place marks a sub-page, which therefore appears from depth 1 on. The results come back
 * unsorted as far as these tests care, so they are compared as sets or sorted first.
 */
#include "help/index_aide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/cp1252.h"
#include "platform/lists.h"

namespace {

std::string w(const char* utf8) { return cp1252::from_utf8(utf8); }

// Comparing the size of this set with the size of the vector is how the tests detect duplicates,
// which the set alone would hide.
std::set<std::string> ensemble(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }

// As the sorted page list shows them.
std::vector<std::string> triees(const std::vector<std::string>& v) {
  // The list is created sorted, so the order comes from the same kind of list data as the controls
  // use, not from std::sort.
  platform::ListData l(true);
  for (const std::string& s : v) l.add(s);
  std::vector<std::string> r;
  for (int i = 0; i < l.count(); ++i) r.push_back(l.text(i));
  return r;
}

TEST(IndexAide, BuiltWithEveryKeywordListEndedBySemicolon) {
  const auto& index = index_aide();
  ASSERT_EQ(index.size(), 47u);
  // The closing semicolon ends the last keyword like the others, so a search can rely on a
  // separator after each one.
  for (const Entree_index_aide& e : index) EXPECT_EQ(e.mots_cles.back(), ';') << e.titre_numerote;
  EXPECT_EQ(index[3].mots_cles, w("Coche Pas à pas;Pas à pas;coche;"));
  EXPECT_EQ(index[10].mots_cles, "Charger;presse papier;objet Ole;");
  EXPECT_EQ(index[11].mots_cles, "Ouvrir;fichier;");
  EXPECT_EQ(index[9].titre(), "Zones d'image");
  EXPECT_EQ(index[9].page(), 10);
  EXPECT_EQ(index[46].page(), 40);
}

TEST(IndexAide, TopicsCountAtEachDepth) {
  // The counts leave out "[Tous]", which the window adds itself. They stop growing at depth 7,
  // where the longest keyword lists are used up.
  const size_t attendus[] = {24, 63, 89, 101, 106, 109, 110, 110, 110};
  for (int d = 0; d <= 8; ++d) {
    const std::vector<std::string> sujets = remplir_sujets(d);
    EXPECT_EQ(sujets.size(), attendus[d]) << "depth " << d;
    EXPECT_EQ(ensemble(sujets).size(), sujets.size()) << "each text once, depth " << d;
    EXPECT_EQ(std::count(sujets.begin(), sujets.end(), kTousSujets), 0);
  }
  // Case counts: both spellings are topics from depth 2 on, neither before.
  const auto d2 = ensemble(remplir_sujets(2));
  // The set compares exact bytes, so finding both spellings means that they were kept as two
  // topics. Listing their pages gives the same titles for either one, as the topic cases further
  // down show.
  EXPECT_TRUE(d2.count("zones") && d2.count("Zones"));
  EXPECT_FALSE(ensemble(remplir_sujets(1)).count("zones"));
}

TEST(IndexAide, AllTopicsListsTheFirstKeywordPagesAtDepthZeroAndTheSubPagesAfter) {
  const std::vector<std::string> d0 = triees(lister_pages_sujet(kTousSujets, 0));
  ASSERT_EQ(d0.size(), 24u);
  EXPECT_EQ(d0.front(), "Avant propos");
  // No entry whose keywords start with an empty slot.
  std::set<std::string> sous_pages;
  for (const Entree_index_aide& e : index_aide())
    if (e.mots_cles.front() == ';') sous_pages.insert(e.titre());
  // One title is exempt because two entries share it: it may belong to a sub-page and still be
  // listed at depth 0 through the other entry.
  for (const std::string& t : d0) EXPECT_FALSE(sous_pages.count(t) && t != w("Fenêtre principale")) << t;
  for (const std::string& s : remplir_sujets(0)) EXPECT_NE(s, "Aide au texte") << "a sub-page keyword at depth 0";
  for (int d = 1; d <= 8; ++d) {
    // Depth 1 already brings in the sub-pages, so going deeper adds topics but no further title:
    // 47 - 2 = 45 each time.
    const std::vector<std::string> tous = lister_pages_sujet(kTousSujets, d);
    EXPECT_EQ(tous.size(), 45u) << "the 47 entries less the second Charger and Fenêtre principale, depth " << d;
    EXPECT_EQ(ensemble(tous).size(), tous.size());
  }
}

TEST(IndexAide, TopicsListTheirPages) {
  struct Cas {
    int profondeur;
    const char* sujet;
    std::set<std::string> titres;
  };
  // The same topic can gain pages with depth: "zones" lists three titles at depth 2, and "Filtres"
  // and "Zones d'image" join at depth 4. An unknown topic, or one whose keyword lies deeper than
  // the depth given, yields an empty list.
  const Cas cas[] = {
      {0, "Charger", {"Charger", "Zones d'image"}},
      {0, "Ouvrir", {"Charger"}},
      {2, "zones", {"Zones de texte", "Zones d'extraction", "Extraire"}},
      {2, "Zones", {"Zones de texte", "Zones d'extraction", "Extraire"}},
      {4, "zones", {"Zones de texte", "Zones d'extraction", "Extraire", "Filtres", "Zones d'image"}},
      {1, "Exemple 1", {w("Démonstration 1")}},
      {1, "Exemple 4", {w("Démonstration 4")}},
      {1, "Démonstration", {w("Démonstration"), "Exemples"}},
      {0, "Démonstration", {w("Démonstration")}},
      {0, "Aide au texte", {}},
      {1, "Aide au texte", {"Aide au texte"}},
      {8, "absent", {}},
  };
  for (const Cas& c : cas) {
    const std::string sujet = w(c.sujet);
    const std::vector<std::string> titres = lister_pages_sujet(sujet, c.profondeur);
    EXPECT_EQ(ensemble(titres), c.titres) << c.sujet << " at depth " << c.profondeur;
    EXPECT_EQ(ensemble(titres).size(), titres.size()) << "each title once";
  }
}

TEST(IndexAide, TitleLookupTakesTheFirstEntryInIndexOrder) {
  // The result is the page number, not the place in the index, and an unknown or empty title gives
  // no value.
  EXPECT_EQ(page_du_titre(w("Fenêtre principale")), 3) << "pages 3 and 35 share the title";
  EXPECT_EQ(page_du_titre("Charger"), 10);
  EXPECT_EQ(page_du_titre("Executer"), 40);
  EXPECT_EQ(page_du_titre("Exemples"), 26);
  EXPECT_EQ(page_du_titre("charger"), std::nullopt) << "titles compare exactly";
  EXPECT_EQ(page_du_titre(""), std::nullopt);
}

}  // namespace
