/*
 * Checks the character error rate and the alignment of edits on short texts whose results can be
 * counted by hand. The first two tests go through the measure, with the case of an empty expected
 * text apart because its rate cannot be a division. The last one checks the list of edits and ties
 * its length to the measured distance, so the two computations must agree.
 */
#include "e2e/taux_erreur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.h"

namespace {

struct Cas_taux {
  std::string attendu;  // UTF-8, converted to Windows-1252 before measuring
  std::string obtenu;
  std::size_t erreurs;
  std::size_t caracteres;
  const char* pourquoi;
};

TEST(TauxErreur, FoldsWhiteSpaceAndCountsOneEditPerCharacter) {
  const Cas_taux cas[] = {
      {"le chat dort", "le chat dort", 0, 12, "same text"},
      {"le chat\r\ndort", "le chat dort", 0, 12, "a line end is a word gap"},
      {"le chat dort", "le   chat\tdort", 0, 12, "the width of a gap costs nothing"},
      {"le chat dort", "\r\n  le chat dort  \r\n", 0, 12, "white space at the ends is dropped"},
      {"le chat dort", "le chat dart", 1, 12, "one substitution"},
      {"été", "ete", 2, 3, "a lost accent is a wrong character, one byte each"},
      {"le chat dort", "le cht dort", 1, 12, "one deletion"},
      {"le chat dort", "le chaat dort", 1, 12, "one insertion"},
      {"le chat dort", "lechat dort", 1, 12, "a missing word gap is one deletion"},
      {"ab", "ba", 2, 2, "a swap is two edits"},
      {"kitten", "sitting", 3, 6, "two substitutions and one insertion"},
      {"le chat dort", "", 12, 12, "nothing read: every character is missing"},
      {"abc", "abcxyzuvw", 6, 3, "text beyond the page counts too"},
  };
  for (const Cas_taux& c : cas) {
    // Without the conversion "été" would count as 5 bytes and 4 edits against "ete", instead of 3
    // and 2.
    const e2e::Mesure_erreur m = e2e::mesurer_erreur(cp1252::from_utf8(c.attendu), cp1252::from_utf8(c.obtenu));
    EXPECT_EQ(m.erreurs, c.erreurs) << c.pourquoi;
    EXPECT_EQ(m.caracteres_attendus, c.caracteres) << c.pourquoi;
    // The rate is not capped at 1: "abc" read as "abcxyzuvw" gives 6 / 3 = 2.
    EXPECT_DOUBLE_EQ(m.taux, static_cast<double>(c.erreurs) / static_cast<double>(c.caracteres)) << c.pourquoi;
  }
}

TEST(TauxErreur, NothingExpected) {
  EXPECT_EQ(e2e::taux_erreur_caracteres("", ""), 0.0);
  EXPECT_EQ(e2e::taux_erreur_caracteres(" \r\n ", "\t"), 0.0) << "white space alone is nothing";
  EXPECT_EQ(e2e::taux_erreur_caracteres("", "x"), 1.0);
}

// The swap row settles a tie: "ab" to "ba" costs 2 as two substitutions or as a loss and an extra
// character, and the substitutions must win. An insertion's position is the index in the expected
// text it comes before, so the final "." of "chat." is at 4, the length of "chat".
TEST(TauxErreur, AlignmentNamesEachEditWhereTheExpectedTextHasIt) {
  using G = e2e::Edition::Genre;
  struct Cas {
    const char* attendu;
    const char* obtenu;
    std::vector<e2e::Edition> editions;
    const char* pourquoi;
  } cas[] = {
      {"le chat", "le chat", {}, "same text"},
      {"le chat", "le\r\n  chat", {}, "white space folded first"},
      {"le chat", "Le chat", {{G::substitution, 0, 'l', 'L'}}, "a case change"},
      {"le chat", "lechat", {{G::suppression, 2, ' ', 0}}, "a word gap lost"},
      {"lechat", "le chat", {{G::insertion, 2, 0, ' '}}, "a word gap added"},
      {"chat", "chat.", {{G::insertion, 4, 0, '.'}}, "an extra character at the end"},
      {"ab", "ba", {{G::substitution, 0, 'a', 'b'}, {G::substitution, 1, 'b', 'a'}}, "a swap"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(e2e::aligner(c.attendu, c.obtenu), c.editions) << c.pourquoi;
    EXPECT_EQ(e2e::aligner(c.attendu, c.obtenu).size(), e2e::mesurer_erreur(c.attendu, c.obtenu).erreurs) << c.pourquoi;
  }
}

}  // namespace
