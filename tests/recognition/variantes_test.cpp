/*
 * Checks the fixed set of image variants made from one character's 40 x 80 grid of ink and
 * background. Ink is written as a set of 1-based points, drawn into rows by image_de, passed
 * through variante and read back by points_de, so each expectation is a list of cells. Further
 * tests cover input smaller than the frame and which variant numbers variante_si_differente
 * accepts.
 */
#include "recognition/variantes.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Points = std::set<std::pair<int, int>>;  // (row, column), 1-based

// The indexing is unchecked, so points must lie in rows 1 to 40 and columns 1 to 80.
Lignes_image image_de(const Points& points) {
  Lignes_image l(40, std::string(80, ' '));
  for (const auto& [r, c] : points) l[r - 1][c - 1] = '!';
  return l;
}

Points points_de(const Lignes_image& l) {
  Points p;
  for (int r = 1; r <= static_cast<int>(l.size()); ++r)
    for (int c = 1; c <= static_cast<int>(l[r - 1].size()); ++c)
      if (l[r - 1][c - 1] == '!') p.insert({r, c});
  return p;
}

TEST(Variantes, SevenCopiesOfOneCharacter) {
  // Cells in both slanted bands and at their edges, a vertical pair in the
  // middle band, and ink on the last row.
  const Points caractere = {{1, 3}, {2, 4}, {10, 80}, {20, 5}, {21, 5}, {20, 8}, {31, 1}, {40, 79}};
  // (1, 3) fills rows 1 and 2 in columns 3 and 4; (20, 5) adds nothing because its row is even,
  // and (21, 5) fills rows 21 and 22 in columns 5 and 6.
  const Points coarse_haut = {{1, 3},  {1, 4},  {2, 3},  {2, 4},  {21, 5}, {21, 6},
                              {22, 5}, {22, 6}, {31, 1}, {31, 2}, {32, 1}, {32, 2}};
  struct Cas {
    int v;
    const char* pourquoi;
    Points attendu;
  };
  // clang-format off
  const Cas cas[] = {
      {1, "thicker: each cell also inks the one above it; nothing comes from below row 40",
       {{1, 3}, {1, 4}, {2, 4}, {9, 80}, {10, 80}, {19, 5}, {20, 5}, {21, 5}, {19, 8}, {20, 8}, {30, 1}, {31, 1},
        {39, 79}, {40, 79}}},
      {2, "thinner: only a cell with ink below it stays; row 40 is cleared", {{20, 5}}},
      {3, "coarse towards the top left: the cells on odd rows and odd columns fill their 2 x 2 block", coarse_haut},
      {4, "the image of variant 3", coarse_haut},
      {5, "coarse towards the bottom right: the cells on even rows and even columns fill their block",
       {{1, 3}, {1, 4}, {2, 3}, {2, 4}, {9, 79}, {9, 80}, {10, 79}, {10, 80}, {19, 7}, {19, 8}, {20, 7}, {20, 8}}},
      {6, "slant: the top band two columns left, the bottom band two right, what leaves the frame is lost",
       {{1, 1}, {2, 2}, {10, 78}, {20, 5}, {21, 5}, {20, 8}, {31, 3}}},
      {7, "top band two columns right; the bottom band stays but loses columns 79 and 80",
       {{1, 5}, {2, 6}, {20, 5}, {21, 5}, {20, 8}, {31, 1}}},
  };
  // clang-format on
  const Lignes_image l = image_de(caractere);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    const Lignes_image v = variante(c.v, l);
    ASSERT_EQ(v.size(), 40u);
    // The frame size is checked on its own because points_de would read a short row as merely
    // lacking ink.
    for (const auto& ligne : v) ASSERT_EQ(ligne.size(), 80u);
    EXPECT_EQ(points_de(v), c.attendu);
  }
  EXPECT_EQ(points_de(l), caractere) << "the character itself is not changed";
}

TEST(Variantes, ShortOrRaggedRowsReadAsBackground) {
  const Lignes_image court = {"!", "", "  !"};
  // The ink at (3, 3) reaches (2, 3) although row 2 is empty on input, and (1, 1) has no row above
  // to ink.
  EXPECT_EQ(points_de(variante(1, court)), (Points{{1, 1}, {2, 3}, {3, 3}}));
  EXPECT_EQ(points_de(variante(0, court)), (Points{{1, 1}, {3, 3}}));
  EXPECT_EQ(variante(6, Lignes_image{}), Lignes_image(40, std::string(80, ' ')));
}

TEST(Variantes, WhichAreSearchedOnlyWhenTheyChangeTheImage) {
  for (int v = 1; v <= kNombreVariantes; ++v)
    EXPECT_EQ(variante_si_differente(v), v == 1 || v == 2 || v == 3 || v == 5) << "variant " << v;
}

}  // namespace
