/*
 * Pins the contract of the occurrence search and of the context strip cut around a word. Positions
 * count from 1 and 0 means not found, so a position returned by one search can be passed on to the
 * next or previous one. The context cases run over a text whose letters betray their position, so
 * a window that is off by one fails.
 */
#include "writing_aid/occurrences.h"

#include <gtest/gtest.h>

namespace {

// A text whose character k (1-based) is known: letters a..z then A..Z, repeated.
std::string texte_numerote(size_t longueur) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string t;
  for (size_t i = 0; i < longueur; ++i) t += alphabet[i % alphabet.size()];
  return t;
}

TEST(Occurrences, TheContextFollowsItsTableOfCases) {
  const std::string t = texte_numerote(100);
  auto de = [&t](size_t premier, size_t dernier) { return t.substr(premier - 1, dernier - premier + 1); };
  struct Cas {
    size_t p, longueur;
    std::string attendu;
    const char* pourquoi;
  };
  // The window is 30 characters with the word in its middle. A word at 20 to 24 leaves (30 - 5) /
  // 2 = 12.5 on each side: the start 20 - 12.5 = 7.5 rounds to 8 and the end is 8 + 29 = 37.
  const Cas cas[] = {
      {20, 5, de(8, 37), "12.5 on each side, 7.5 rounds to 8"},
      {21, 5, de(8, 37), "8.5 rounds to 8 as well (half to even)"},
      {13, 5, de(1, 30), "never before the first character"},
      {3, 5, de(1, 20), "2 on the left, 12.5 on the right"},
      {96, 5, de(84, 100), "never past the end"},
      {20, 40, de(25, 54), "a word over 30 letters gives its middle 30"},
  };
  for (const Cas& c : cas) EXPECT_EQ(contexte_mot(t, c.p, c.longueur), c.attendu) << c.pourquoi;
  EXPECT_EQ(contexte_mot("un\r\ndeux", 1, 2), "un deux") << "a CR LF shows as one space";
}

TEST(Occurrences, FoundAsSubstringsWithoutRegardToCaseAndOverlapping) {
  const std::string t = "Le chat. Table LE";
  EXPECT_EQ(premiere_occurrence(t, "le"), 1u);
  EXPECT_EQ(occurrence_suivante(t, "le", 1), 13u) << "inside ‹Table›";
  EXPECT_EQ(occurrence_suivante(t, "le", 13), 16u);
  EXPECT_EQ(occurrence_suivante(t, "le", 16), 0u);
  EXPECT_EQ(occurrence_precedente(t, "le", 16), 13u);
  EXPECT_EQ(occurrence_precedente(t, "le", 1), 0u);
  EXPECT_EQ(premiere_occurrence(t, "chien"), 0u);
  // The search resumes one character after the given position, not after the word, so in "aaaa" it
  // finds 1, 2 and 3.
  EXPECT_EQ(occurrence_suivante("aaaa", "aa", 1), 2u);
  EXPECT_EQ(occurrence_suivante("aaaa", "aa", 2), 3u);
  EXPECT_EQ(occurrence_suivante("aaaa", "aa", 3), 0u);
  EXPECT_EQ(premiere_occurrence("\xC9t\xE9", "\xE9T\xC9"), 1u) << "accented letters fold too";
  EXPECT_EQ(premiere_occurrence("abc", ""), 1u) << "the empty word is at the start";
  EXPECT_EQ(premiere_occurrence("", "a"), 0u);
}

}  // namespace
