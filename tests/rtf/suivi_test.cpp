// The attribute cells following an edit: each cell is told apart by its size,
// which is its position in the old text (99 past the end).
#include "rtf/suivi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kApresFin = 99;

std::vector<Cellule_rtf> cellules_de(const std::string& texte) {
  std::vector<Cellule_rtf> c(kCellulesMin);
  for (size_t i = 0; i < c.size(); ++i) {
    c[i].taille = i >= 1 && i <= texte.size() ? static_cast<float>(i) : kApresFin;
    c[i].code = i >= 1 && i <= texte.size() ? static_cast<uint8_t>(texte[i - 1]) : 0;
  }
  c[0].taille = 0;
  return c;
}

TEST(Suivi, EachCharacterKeepsOrTakesTheAttributesTheRuleGives) {
  struct Cas {
    const char* pourquoi;
    std::string ancien, nouveau;
    std::vector<float> tailles;  // cells 1.. of the new text, then the cells checked past its end
  };
  // clang-format off
  const Cas cas[] = {
      {"x typed after ab is dressed like b", "ab", "abx", {1, 2, 2}},
      {"a character typed at the very start takes the first one's", "ab", "xab", {1, 1, 2}},
      {"a paste between b and c of abcd is dressed like c", "abcd", "abXYcd", {1, 2, 3, 3, 3, 4}},
      {"a paste at the end takes the cell after the old end", "ab", "abXY", {1, 2, kApresFin, kApresFin}},
      {"a replacement of bc is dressed like b", "abcd", "aXYd", {1, 2, 2, 4}},
      {"c typed after abc: the third cell like b, the fourth like the former c", "abc", "abcc", {1, 2, 2, 3}},
      {"a typed before abc: the former characters keep theirs", "abc", "aabc", {1, 1, 2, 3}},
      {"a deletion keeps the other characters' attributes and leaves the cells after the new end", "abcd", "ad",
       {1, 4, 3, 4}},
      {"deleting everything moves nothing", "abc", "", {1, 2, 3}},
      {"one edit in two places apart dresses everything between like its first change", "a b c", "a\tb\tc",
       {1, 2, 2, 2, 5}},
      {"an equal text changes no cell", "abc", "abc", {1, 2, 3, kApresFin}},
      {"an empty text before and after: nothing moves", "", "", {kApresFin}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    std::vector<Cellule_rtf> cellules = cellules_de(c.ancien);
    suivre_modification(c.ancien, c.nouveau, cellules, Cellule_rtf{});
    for (size_t i = 0; i < c.tailles.size(); ++i)
      EXPECT_EQ(cellules[i + 1].taille, c.tailles[i]) << c.pourquoi << ", cell " << i + 1;
    for (size_t i = 0; i < c.nouveau.size(); ++i)
      EXPECT_EQ(cellules[i + 1].code, static_cast<uint8_t>(c.nouveau[i])) << c.pourquoi << ": the codes are the text";
  }
}

TEST(Suivi, TheCellsGrowWithATextLongerThanTheirFirstSize) {
  // 40000 characters pasted into an empty text: every one gets a cell, dressed
  // like the cell after the old end.
  std::vector<Cellule_rtf> cellules = cellules_de("");
  cellules[1].taille = 7;
  const std::string colle(40000, 'a');
  suivre_modification("", colle, cellules, Cellule_rtf{});
  ASSERT_GE(cellules.size(), colle.size() + 2) << "a cell for every character and the one after the end";
  for (size_t i = 1; i <= colle.size(); ++i) ASSERT_EQ(cellules[i].taille, 7) << i;
  // Typing at the end goes on beyond the first size, and a shorter text never
  // shrinks the cells.
  suivre_modification(colle, colle + "b", cellules, Cellule_rtf{});
  EXPECT_EQ(cellules[colle.size() + 1].taille, 7);
  const size_t avant = cellules.size();
  suivre_modification(colle + "b", "x", cellules, Cellule_rtf{});
  EXPECT_EQ(cellules.size(), avant);
}

}  // namespace
