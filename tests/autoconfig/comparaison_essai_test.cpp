#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoconfig/orthographe_auto_internal.h"
#include "common/cp1252.h"

namespace {

std::string w(std::string_view utf8) { return cp1252::from_utf8(utf8); }

// One entry compared with one rest of line at a trial level: the best it
// leaves (cost and length mark, or none) and the rejected beginning.
struct Cas {
  const char* texte;
  const char* entree;
  int cout;        // -1: no best
  int marque;      // the best's length mark (last text position used + 1)
  size_t prefixe;  // characters of the entry rejected with it, 0 for none
  const char* pourquoi;
  int entrees = -1;  // the best's entry count, when it matters
};

void verifier(int niveau, const std::vector<Cas>& cas) {
  for (const Cas& c : cas) {
    const std::string texte = w(c.texte), entree = w(c.entree);
    Meilleur_correspondance m;
    Comparaison_positions comparaison(texte, regles_essai(niveau), m);
    EXPECT_EQ(comparaison.comparer(entree), c.prefixe) << niveau << ": " << c.pourquoi;
    if (c.cout < 0) {
      EXPECT_EQ(m.suite, 0) << niveau << ": " << c.pourquoi;
    } else {
      EXPECT_EQ(m.cout, c.cout) << niveau << ": " << c.pourquoi;
      EXPECT_EQ(m.suite, c.marque) << niveau << ": " << c.pourquoi;
      if (c.entrees >= 0) {
        EXPECT_EQ(m.pos_mot, c.entrees) << niveau << ": " << c.pourquoi;
      }
    }
  }
}

TEST(ComparaisonEssai, Niveau25) {
  // clang-format off
  verifier(25, {
      {"|ivre", "livre", 0, 6, 0, "a bar for an l"},
      {"tabIe", "table", 0, 6, 0, "a capital I for an l"},
      {"c0nte", "conte", 0, 6, 0, "a zero for an o"},
      {"p^ate", "pâte", 0, 6, 0, "a circumflex and its a for one a"},
      {"p^ate", "pate", 0, 6, 0, "the same for a plain a"},
      {"fable", "table", 0, 6, 0, "f for t is free"},
      {"tabrique", "fabrique", 1, 9, 0, "t for f costs 1"},
      {"mai.son", "maison", 0, 8, 0, "a full stop inside a word"},
      {"marison", "maison", -1, 0, 3, "a stray r costs 5"},
      {"kaison", "maison", -1, 0, 2, "k for m rejects the entry"},
      {"leau", "l'eau", 0, 5, 0, "a missing apostrophe is free"},
      {"sa6le", "sable", 0, 6, 0, "a 6 for a b"},
      {"ba5e", "base", 0, 5, 0, "a 5 for an s"},
      {"abcdefghxyz", "abcdefgh", 2, 9, 0, "the entry used up inside a word", 9},
      {"ba6e", "base", 0, 5, 0, "a 6 for an s"},
      {"abscd", "ab6cd", -1, 0, 4, "but no s for a 6"},
  });
  // clang-format on
}

TEST(ComparaisonEssai, Niveau50) {
  // clang-format off
  verifier(50, {
      {"l'1une", "l'une", 1, 7, 0, "a 1 after an apostrophe is one stroke more"},
      {"la_me", "la_e", 0, 6, 0, "an m after an underscore is free"},
      {"kaison", "maison", -1, 0, 2, "k for m rejects the entry"},
      {"lau", "l'au", 0, 4, 0, "a missing apostrophe is free"},
      {"ab.cdefakc", "abcdefaalc", 2, 11, 0, "a thin letter lost before the last character"},
      // A full character after a used-up entry ends the match (inside a word:
      // 1 for not ending at a gap, 1 for no gap before it) and counts one
      // entry character more than the entry has.
      {"abcdefghxyz", "abcdefgh", 2, 9, 0, "the entry used up inside a word", 9},
  });
  // clang-format on
}

TEST(ComparaisonEssai, Niveau75) {
  // clang-format off
  verifier(75, {
      {".-lmi", "imi", 0, 6, 0, "three marks and a stroke for the first i"},
      {"vqontaire", "volontaire", 2, 10, 0, "q for ol"},
      {"vqontaire", "voiontaire", 2, 10, 0, "q for oi"},
      {"vqontaire", "vo'ontaire", 2, 10, 0, "q for o'"},
      // The comparator reads a t for an l (cost 1) before any rule can read
      // it for "l-", so the dash must be in the text.
      {"abct-defghijk", "abcl-defghijk", 1, 14, 0, "t for l"},
      {"abctdefghijk", "abcl-defghijk", -1, 0, 6, "t for l-"},
      {"abmabcdef", "abrnabcdef", 2, 10, 0, "m for rn"},
      {"abmabcd", "abrmabcd", -1, 0, 4, "no reading of m for rm"},
      {"abolofgh", "ab%xylofgh", 2, 9, 0, "olo: one o for a % and the two characters after it"},
      {"abcdefghijrklmnopqrst", "abcdefghijklmnopqrst", 5, 22, 0, "a stray r costs 5"},
      {"kaison", "maison", -1, 0, 2, "k for m rejects the entry"},
      {"abcdefghxyz", "abcdefgh", 2, 9, 0, "the entry used up inside a word", 9},
  });
  // clang-format on
}

TEST(ComparaisonEssai, Niveau100) {
  // clang-format off
  verifier(100, {
      {"ab.'.cdefg", "ab%cdefg", 2, 11, 0, "three marks for a %"},
      {"ab./.cdefg", "ab%cdefg", 2, 11, 0, "three marks for a %"},
      {"ab.l.cdefg", "ab%cdefg", 2, 11, 0, "three marks for a %"},
      {"abo'.cdefg", "ab%cdefg", 2, 11, 0, "three marks for a %"},
      {"abo/.cdefg", "ab%cdefg", 2, 11, 0, "three marks for a %"},
      // The comparator reads "é" for the apostrophe alone (cost 1) before
      // any rule can read it for "'e".
      {"abcéefgh", "abc'efgh", 1, 9, 0, "é for '"},
      {"abcéfgh", "abc'efgh", -1, 0, 5, "é for 'e"},
      {"a..-kcdfghijkl", "akcdfghijkl", 3, 15, 0, "a stray dash after two marks"},
      {"..-akcdfghijkl", "akcdfghijkl", 0, 15, 0, "not before the fourth character"},
      {"a..lkcdfghijkl", "akcdfghijkl", 1, 15, 0, "a stroke after a mark"},
      {"abolofgh", "ab%xylofgh", 2, 9, 0, "olo for a % and the two characters after it"},
      {"abcdefghxyz", "abcdefgh", 2, 9, 0, "the entry used up inside a word", 9},
  });
  // clang-format on
}

}  // namespace
