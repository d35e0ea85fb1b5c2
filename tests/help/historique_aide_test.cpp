/*
 * Exercises the list of visited pages together with its current position, where -1 means that no
 * entry is current. Reading replaces the list and decides the position, choosing moves within it,
 * and adding drops what follows the current entry before it appends. The labels are treated as
 * plain text.
 */
#include "help/historique_aide.h"

#include <gtest/gtest.h>

namespace {

// The labels repeat after 40, so long lists contain duplicates, and these must all be kept for the
// sizes to come out right.
std::vector<std::string> etiquettes(int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back("Page : " + std::to_string(i % 40 + 1));
  return v;
}

TEST(HistoriqueAide, ReadBackTheLastOfTwoOrMoreIsCurrentAndOneRestarts) {
  struct Cas {
    int lues;
    int position;
  };
  // One entry read gives -1 just as none does. The next addition then leaves a single entry, while
  // seven entries with position 6 become eight.
  for (const Cas c : {Cas{0, -1}, Cas{1, -1}, Cas{2, 1}, Cas{7, 6}}) {
    historique_aide h;
    h.lire(etiquettes(c.lues));
    EXPECT_EQ(h.position(), c.position) << c.lues << " entries read";
    EXPECT_EQ(h.peut_reculer(), c.position > 0) << c.lues;
    EXPECT_FALSE(h.peut_avancer() && c.lues > 1) << "the last entry is current";
    h.ajouter("Page : 09");
    // With none current, a choice drops every entry read.
    const size_t apres = c.position < 0 ? 1 : static_cast<size_t>(c.lues) + 1;
    EXPECT_EQ(h.entrees().size(), apres) << c.lues;
    EXPECT_EQ(h.entrees().back(), "Page : 09");
    EXPECT_EQ(h.position(), static_cast<int>(apres) - 1);
  }
}

TEST(HistoriqueAide, AChoiceAfterStepsBackDropsTheLaterEntries) {
  historique_aide h;
  for (const char* e : {"Page : 01", "Page : 02", "Page : 03", "Page : 04"}) h.ajouter(e);
  // Two moves take the position from 3 to 1, leaving entries on both sides. The addition removes
  // "Page : 03" and "Page : 04" and lands at position 2.
  ASSERT_TRUE(h.choisir(h.position() - 1));
  ASSERT_TRUE(h.choisir(h.position() - 1));
  EXPECT_TRUE(h.peut_avancer());
  EXPECT_TRUE(h.peut_reculer());
  h.ajouter("Page : 10");
  EXPECT_EQ(h.entrees(), (std::vector<std::string>{"Page : 01", "Page : 02", "Page : 10"}));
  EXPECT_EQ(h.position(), 2);
  EXPECT_FALSE(h.peut_avancer());
  // A position outside the list is refused and the current one is kept.
  EXPECT_FALSE(h.choisir(3)) << "no entry there";
  EXPECT_FALSE(h.choisir(-1));
  EXPECT_EQ(h.position(), 2);
}

TEST(HistoriqueAide, NeverGrowsPast2501) {
  struct Cas {
    int avant;
    size_t apres;
    bool plus_ancienne_retiree;
  };
  // An addition at or above the limit removes one old entry, no more. So 2500 grows to 2501, 2501
  // stays, and 3000 read from a file stays at 3000 without being cut down.
  for (const Cas c : {Cas{2500, 2501, false}, Cas{2501, 2501, true}, Cas{3000, 3000, true}}) {
    historique_aide h;
    std::vector<std::string> lues = etiquettes(c.avant);
    lues.front() = "Page : XX";  // the oldest, to see it go
    h.lire(lues);
    h.ajouter("Page : 42");
    EXPECT_EQ(h.entrees().size(), c.apres) << c.avant << " entries (a file may hold more: all are taken)";
    EXPECT_EQ(h.entrees().front() != "Page : XX", c.plus_ancienne_retiree) << c.avant;
    EXPECT_EQ(h.entrees().back(), "Page : 42");
  }
}

}  // namespace
