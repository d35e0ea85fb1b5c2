// Finding and replacing: the cases of "abc ABC abc", and the quick searches
// against the plain methods on random texts.
#include "rtf/recherche_rtf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/cp1252.h"

namespace {

// Positions count from 1, and 0 means not found. Going backward, the given position limits where a
// match starts, not where it ends: from 9 the last "abc" is found at 9 although it runs to 11,
// while from 8 the answer is 5.
TEST(Recherche, ForwardAndBackwardInAbcAbcAbc) {
  const std::string t = "abc ABC abc";
  struct Cas {
    bool arriere, casse;
    int depuis, trouve;
  };
  // clang-format off
  const Cas cas[] = {
      {false, false, 1, 1}, {false, false, 2, 5}, {false, false, 6, 9}, {false, false, 10, 0},
      {false, true, 2, 9},  {true, false, 8, 5},  {true, false, 9, 9},  {true, true, 8, 1},
      {true, false, 0, 0},  {false, false, 12, 0},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const int p =
        c.arriere ? chercher_arriere(t, "abc", c.depuis, c.casse) : chercher_avant(t, "abc", c.depuis, c.casse);
    EXPECT_EQ(p, c.trouve) << (c.arriere ? "back" : "forward") << " from " << c.depuis << (c.casse ? " with case" : "");
  }
  EXPECT_EQ(chercher_avant(t, "", 4, false), 4) << "the empty text is found where the search begins";
  // The text has 11 characters, so 12 is the place just after the last one, where the empty text
  // can still be found; 13 is beyond it.
  EXPECT_EQ(chercher_avant(t, "", 12, false), 12);
  EXPECT_EQ(chercher_avant(t, "", 13, false), 0);
  EXPECT_EQ(chercher_avant("\xE9t\xC9", "\xC9T\xE9", 1, false), 1) << "accented capitals";
  EXPECT_TRUE(est_occurrence("ABC", "abc", false));
  EXPECT_FALSE(est_occurrence("ABC", "abc", true));
  EXPECT_FALSE(est_occurrence("", "abc", false));
  EXPECT_TRUE(est_occurrence("", "", true));
}

// The plain methods the quick ones must agree with: a backward search that
// tries every start with a forward one, and a replace-all that searches
// again from the start after each replacement.
int arriere_litteral(const std::string& t, const std::string& c, int s, bool casse) {
  // The forward search may jump past the limit, so such a hit is refused and the start moves down.
  // In "abc ABC abc" from 8 without case, starts 8 to 6 give 9, which is too far, and start 5
  // gives 5.
  for (int i = s; i >= 1; --i) {
    const int p = chercher_avant(t, c, i, casse);
    if (p != 0 && p <= s) return p;
  }
  return 0;
}

// Every text the plain replace-all goes through, the first one included.
std::vector<std::string> tout_litteral(std::string t, int p, const std::string& c, const std::string& r, bool casse) {
  std::vector<std::string> etapes{t};
  std::vector<char> insere(t.size(), 0);
  // An occurrence must stand at the given position or nothing is replaced at all. The empty search
  // text is shut out because it would match for ever.
  while (!c.empty() && p >= 1 && est_occurrence(t.substr(static_cast<size_t>(p - 1), c.size()), c, casse)) {
    t.replace(static_cast<size_t>(p - 1), c.size(), r);
    etapes.push_back(t);
    // One flag per character is kept in step with the text, and the replacement's characters are
    // flagged. A later match may not touch them, which is what makes "a" to "aa" end.
    insere.erase(insere.begin() + p - 1, insere.begin() + p - 1 + static_cast<int>(c.size()));
    insere.insert(insere.begin() + p - 1, r.size(), 1);
    p = 0;
    for (int i = 1; i + static_cast<int>(c.size()) - 1 <= static_cast<int>(t.size()); ++i) {
      if (!est_occurrence(t.substr(static_cast<size_t>(i - 1), c.size()), c, casse)) continue;
      bool libre = true;
      for (size_t k = 0; k < c.size(); ++k) libre = libre && !insere[static_cast<size_t>(i - 1) + k];
      if (libre) {
        p = i;
        break;
      }
    }
  }
  return etapes;
}

// In the first case the selected "a" at 5 goes first, giving "a b aa", then the search restarts at
// 1 and gives "aa b aa". In "aabb" the removal brings an outer "a" and "b" together, and since
// neither was inserted they match in turn.
TEST(Recherche, ReplaceAllEndsAndReplacesBeforeTheSelectionToo) {
  struct Cas {
    std::string texte;
    int position;
    std::string cherche, remplacement, resultat;
  };
  // clang-format off
  const Cas cas[] = {
      {"a b a", 5, "a", "aa", "aa b aa"},
      {"xAx", 2, "a", "A", "xAx"},
      {"aabb", 2, "ab", "", ""},
      {"abcabc", 4, "abc", "abcabc", "abcabcabcabc"},
      {"no hit", 1, "z", "y", "no hit"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const Tout_remplace r = remplacer_tout(c.texte, c.position, c.cherche, c.remplacement, false);
    EXPECT_EQ(r.texte, c.resultat) << c.texte;
  }
}

TEST(Recherche, TheQuickSearchesGiveWhatThePlainMethodsGive) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 alea(7);
  const std::string lettres = "abAB \r\n";
  for (int essai = 0; essai < 400; ++essai) {
    std::string t, c, r;
    const int n = static_cast<int>(alea() % 60);
    for (int k = 0; k < n; ++k) t += lettres[alea() % lettres.size()];
    const int m = 1 + static_cast<int>(alea() % 3);
    // Only the first four letters are drawn, in both cases, so matches are frequent; spaces and
    // line breaks occur in the text alone.
    for (int k = 0; k < m; ++k) c += lettres[alea() % 4];
    const int lr = static_cast<int>(alea() % 4);
    for (int k = 0; k < lr; ++k) r += lettres[alea() % 4];
    const bool casse = alea() % 2;
    // The start runs from 0 to n + 1, one step outside the text at either end.
    const int s = static_cast<int>(alea() % (n + 2));
    ASSERT_EQ(chercher_arriere(t, c, s, casse), arriere_litteral(t, c, s, casse)) << t << " / " << c << " / " << s;
    // This may be 0 when nothing is found, and both replace-alls must then leave the text alone.
    const int p = chercher_avant(t, c, 1 + static_cast<int>(alea() % (n + 1)), casse);
    const Tout_remplace tout = remplacer_tout(t, p, c, r, casse);
    const std::vector<std::string> etapes = tout_litteral(t, p, c, r, casse);
    ASSERT_EQ(tout.texte, etapes.back()) << t << " / " << c << " -> " << r;
    // Equal counts are required before the loop below indexes the recorded edits by step.
    ASSERT_EQ(tout.modifications.size() + 1, etapes.size());
    // Replayed on the cells, the recorded edits do what tracking each
    // intermediate text would have done.
    std::vector<Cellule_rtf> rejouees(kCellulesMin);
    for (int k = 0; k < kCellulesMin; ++k) {
      // The size serves as a label: each cell starts with its own index, so the final comparison
      // shows which original cell ended up where, and which ones are new.
      rejouees[static_cast<size_t>(k)].taille = static_cast<float>(k);
      if (k >= 1 && k <= n) rejouees[static_cast<size_t>(k)].code = static_cast<uint8_t>(t[static_cast<size_t>(k - 1)]);
    }
    std::vector<Cellule_rtf> suivies = rejouees;
    for (size_t e = 0; e + 1 < etapes.size(); ++e) {
      // Each recorded edit must equal the one found by comparing the texts before and after that
      // step.
      const Modification attendue = trouver_modification(etapes[e], etapes[e + 1]);
      ASSERT_EQ(tout.modifications[e].a, attendue.a) << etapes[e] << " -> " << etapes[e + 1];
      ASSERT_EQ(tout.modifications[e].b, attendue.b) << etapes[e] << " -> " << etapes[e + 1];
      suivre_modification(etapes[e], etapes[e + 1], suivies, Cellule_rtf{});
      appliquer_modification(tout.modifications[e], etapes[e + 1], rejouees, Cellule_rtf{});
    }
    // The range takes in cell 0 and the cell just after the text, which a shift wrong by one would
    // disturb.
    for (size_t k = 0; k <= tout.texte.size() + 1; ++k) ASSERT_EQ(rejouees[k].taille, suivies[k].taille) << k;
    for (size_t k = 1; k <= tout.texte.size(); ++k)
      ASSERT_EQ(rejouees[k].code, static_cast<uint8_t>(tout.texte[k - 1])) << "every code is its character, " << k;
  }
}

}  // namespace
