/*
 * Checks how a word is found in the base and how the arrows go from one matching line to another.
 * chercher_entree gives the first line to show, entree_precedente and entree_suivante continue
 * from a given line, and the three return a line number from 1, or 0 for none. Small bases written
 * by hand fix the rules, and the last test compares the functions with a plain scan over random
 * words.
 */
#include "writing_aid/recherche_base.h"

#include <gtest/gtest.h>

#include <random>

#include "base_fixture.h"
#include "common/cp1252.h"

namespace {

// Line n of the base is mots[n - 1].
Base_mots base(std::vector<std::string> mots) { return fixtures::base_de(fixtures::lignes(mots)); }

// Line 3 ‹maison›, line 9 ‹mais›, line 12 ‹maisonnette›.
std::vector<std::string> maisons() {
  return {"porte", "", "maison", "toit", "MAI", "x", "mur", "", "mais", "a", "b", "maisonnette"};
}

TEST(RechercheBase, TheFirstExactLineElseTheFirstPrefixLine) {
  const Base_mots b = base(maisons());
  struct Cas {
    std::string mot;
    uint32_t entree;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"mais", 9, "exact before prefix"},
      {"mai", 5, "‹MAI› is exact in capitals"},
      {"maiso", 3, "the first prefix line"},
      {"MAISON", 3, "capitals fold"},
      {"maisonnettes", 0, "longer than every line"},
      {"", 2, "the empty word equals the first empty line"},
      {"\xE9l\xE8ve", 0, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(chercher_entree(b, c.mot), c.entree) << c.mot << ": " << c.pourquoi;
  EXPECT_EQ(chercher_entree(base({"eleve"}), "\xE9l\xE8ve"), 0u) << "accents are kept";
  EXPECT_EQ(chercher_entree(base({"\xC9L\xC8VE"}), "\xE9l\xE8ve"), 1u);
  EXPECT_EQ(chercher_entree(base({"a", "b"}), ""), 1u) << "without an empty line, the first line";
  EXPECT_EQ(chercher_entree(Base_mots(), "a"), 0u) << "an unreadable base finds nothing";
}

TEST(RechercheBase, TheArrowsStepThroughExactThenPrefixLines) {
  std::vector<std::string> mots(15, "x");
  mots[2] = "mais";
  mots[8] = "mais";
  mots[11] = "maisonnette";
  mots[14] = "mais";
  const Base_mots b = base(mots);
  EXPECT_EQ(entree_precedente(b, "mais", 15), 9u);
  EXPECT_EQ(entree_precedente(b, "mais", 9), 3u);
  EXPECT_EQ(entree_precedente(b, "mais", 3), 0u);
  EXPECT_EQ(entree_suivante(b, "mais", 9), 15u) << "exact lines before prefix lines";
  EXPECT_EQ(entree_suivante(b, "mais", 15), 0u);
  // No line equals ‹mai› in this base, so the prefix lines count, and 9 is the next one after 3.
  EXPECT_EQ(entree_suivante(b, "mai", 3), 9u);
  EXPECT_EQ(entree_suivante(b, "maiso", 0), 12u) << "only prefix lines";
  EXPECT_EQ(entree_precedente(b, "maiso", 12), 0u);
  // ‹a› and ‹b› are prefix lines of the empty word. chercher_entree, in contrast, does return an
  // empty line for it.
  EXPECT_EQ(entree_suivante(base({"", "a", "", "b"}), "", 1), 2u) << "empty lines are never reached";
  EXPECT_EQ(entree_precedente(base({"", "a", "", "b"}), "", 4), 2u);
}

// The sorted index against the plain scan of the lines that the lookup is.
TEST(RechercheBase, TheIndexFindsWhatAPlainScanFinds) {
  // The fixed seed, used with plain remainders, gives the same words on each run, so a failure can
  // be repeated.
  std::mt19937 alea(7);
  std::vector<std::string> mots;
  const std::string lettres = "abAB\xE9\xC9";
  for (int i = 0; i < 400; ++i) {
    std::string m;
    // Up to three letters from a set of six, in both cases, make repeated words, prefixes and
    // empty lines frequent among 400.
    for (size_t k = alea() % 4; k > 0; --k) m += lettres[alea() % lettres.size()];
    mots.push_back(m);
  }
  const Base_mots b = base(mots);
  for (int essai = 0; essai < 300; ++essai) {
    std::string w;
    for (size_t k = alea() % 4; k > 0; --k) w += lettres[alea() % lettres.size()];
    const std::string W = cp1252::upper(w);
    uint32_t exacte = 0, prefixe = 0;
    for (uint32_t n = 1; n <= mots.size() && exacte == 0; ++n) {
      const std::string L = cp1252::upper(mots[n - 1]);
      if (L == W) exacte = n;
      else if (prefixe == 0 && L.size() > W.size() && L.compare(0, W.size(), W) == 0) prefixe = n;
    }
    EXPECT_EQ(chercher_entree(b, w), exacte ? exacte : prefixe) << w;
    // The range 0 to 401 takes in a start before the first line and one after the last.
    const uint32_t c = alea() % 402;
    uint32_t avant = 0, apres = 0, avant_p = 0, apres_p = 0;
    for (uint32_t n = 1; n <= mots.size(); ++n) {
      const std::string L = cp1252::upper(mots[n - 1]);
      if (L.empty()) continue;
      const bool ex = L == W;
      const bool pre = L.size() > W.size() && L.compare(0, W.size(), W) == 0;
      // avant is overwritten at each match and ends as the nearest line before c, while apres
      // keeps its first match, the nearest after c.
      if (n < c && ex) avant = n;
      if (n < c && pre) avant_p = n;
      if (n > c && ex && !apres) apres = n;
      if (n > c && pre && !apres_p) apres_p = n;
    }
    EXPECT_EQ(entree_precedente(b, w, c), avant ? avant : avant_p) << w << " " << c;
    EXPECT_EQ(entree_suivante(b, w, c), apres ? apres : apres_p) << w << " " << c;
  }
}

}  // namespace
