/*
 * Pins down how the label text of the writing aid is cut, shown and clicked, with a made-up font
 * so that the results can be worked out by hand. The fixed-width measure below goes both into the
 * wrapping and into the click test, since both turn characters into widths. Wrapping puts CR LF
 * into the text; the paging and click functions then take text already cut by such line ends.
 */
#include "writing_aid/definition.h"

#include <gtest/gtest.h>

namespace {

// Every character 100 twips wide: a label of 1030 twips holds 9 characters
// (the 10th reaches its width with the 30 twips of margin).
int fixe(std::string_view s) { return 100 * static_cast<int>(s.size()); }

TEST(Definition, LinesBreakAtTheLastBreakOfTheLine) {
  struct Cas {
    std::string texte;
    int largeur;
    std::string attendu;
    // Counts the line ends in the result, not the lines: a text that fits on one line gives 0.
    int lignes;
    const char* pourquoi;
  };
  // At width 930 only 8 characters fit, since 9 make 900 and the margin of 30 brings them to 930.
  const Cas cas[] = {
      {"abc defghijkl", 1030, "abc \r\ndefghijkl", 1, "after the space, which stays at the end"},
      {"mot(suite", 930, "mot\r\n(suite", 1, "before a bracket"},
      {"abcdefghijklmno", 1030, "abcdefghi\r\njklmno", 1, "no break: cut before what does not fit"},
      {"un, deux", 1030, "un, deux", 0, "a line that fits"},
      {"ab\r\ncd", 1030, "ab\r\ncd", 1, "the text's own line ends count"},
      {"abcdefgh ijk lmnopqrstuvw", 1030, "abcdefgh \r\nijk \r\nlmnopqrst\r\nuvw", 3,
       "a run after a break is cut on its own line"},
      {"abc defgh, x", 930, "abc \r\ndefgh, x", 1, "an overflowing mark goes down with its word"},
      {"abcdefgh, x", 930, "abcdefgh\r\n, x", 1, "and without a break before it, alone"},
      {"abcdefgh x", 930, "abcdefgh \r\nx", 1, "an overflowing space stays at the end"},
      {"", 1030, "", 0, ""},
  };
  for (const Cas& c : cas) {
    const Definition_decoupee d = paginer_definition(c.texte, fixe, c.largeur);
    EXPECT_EQ(d.texte, c.texte.empty() ? "" : c.attendu) << c.pourquoi;
    EXPECT_EQ(d.lignes, c.lignes) << c.pourquoi;
  }
}

TEST(Definition, ASpaceThenARunWiderThanTheLabelWrapsAndEnds) {
  // The space alone forms the first line, then 80 = 8 * 9 + 8: eight full lines of 9 and a rest of
  // 8, hence 1 + 8 = 9 line ends.
  const std::string texte = " " + std::string(80, 'x');
  const Definition_decoupee d = paginer_definition(texte, fixe, 1030);
  std::string attendu = " \r\n";
  for (int k = 0; k < 8; ++k) attendu += std::string(9, 'x') + "\r\n";
  attendu += std::string(8, 'x');
  EXPECT_EQ(d.texte, attendu);
  EXPECT_EQ(d.lignes, 9);
  // Not even one character fits in 50 twips, yet each line has to take one or the cutting would
  // never advance.
  const Definition_decoupee seul = paginer_definition("W", fixe, 50);
  EXPECT_EQ(seul.texte, "W") << "one character wider than the label stays alone";
}

TEST(Definition, TenLinesAreShownFromTheFirstLine) {
  std::string t;
  for (int k = 1; k <= 15; ++k) t += std::to_string(k) + (k < 15 ? "\r\n" : "");
  EXPECT_EQ(lignes_montrees(t, 1), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
  EXPECT_EQ(lignes_montrees(t, 14), "14\r\n15");
  EXPECT_EQ(lignes_montrees("seule", 1), "seule");
}

TEST(Definition, AClickPicksTheWordUnderIt) {
  struct Cas {
    std::string lignes;
    int x, y;
    std::optional<std::string> mot;
    const char* pourquoi;
  };
  // With 100 twips a character and 200 a line, x = 350 falls on character 3 counted from 0, and y
  // = 250 on the second line. An empty word means that a word was hit but held no letters; nullopt
  // means that no word was hit.
  const Cas cas[] = {
      {"a l'\xE9t\xE9, b", 350, 0, "l'\xE9t\xE9", "the comma is skipped, the space ends the word"},
      {"le 1998 x", 450, 0, "", "digits are skipped: the empty word"},
      {"o\xF9 x", 50, 0, "o\xF9", "every letter is kept"},
      {"gar\xE7on", 50, 0, "gar\xE7on", ""},
      {"ab\r\ncdefgh", 500, 0, std::nullopt, "right of a short line"},
      {"ab\r\ncdefgh", 500, 250, "cdefgh", "the second line"},
      {"ab cd\r\nef", 350, 500, "cd", "below the last line: the first line"},
      {"ab cd ef", 250, 0, "cd", "on a space: the next word"},
      {"ab cd", 900, 0, std::nullopt, "past the end of the last line"},
  };
  for (const Cas& c : cas) EXPECT_EQ(mot_clique(c.lignes, c.x, c.y, 200, fixe), c.mot) << c.pourquoi;
}

}  // namespace
