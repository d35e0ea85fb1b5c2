/*
 * Checks where the toolbar's buttons are placed for a given set of fourteen marks, and how those
 * marks are saved to and read from barre.zub. The placement cases go through two helpers, one
 * building a set of marks and one reducing the result to fourteen left edges, so a whole toolbar
 * compares as one array. The file test works inside its own program folder, which starts without a
 * barre.zub, and its steps depend on each other: the marks written first are still in the variable
 * when the second file is read.
 */
#include "shell/startup/barre_outils.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace {

using shell::Coches_barre;

// Left edges of the shown buttons, -1 for a hidden one, button 0 first.
std::array<int, 14> gauches(const Coches_barre& c) {
  std::array<int, 14> g{};
  const auto p = shell::placer_boutons(c);
  for (int b = 0; b < 14; ++b) g[b] = p[b].visible ? p[b].gauche : -1;
  return g;
}

// The numbers are places among the marks, not button numbers: marks 2 and 4 show buttons 2 and 3,
// button 3 coming first at 120.
Coches_barre seulement(std::initializer_list<int> elements) {
  Coches_barre c{};
  for (int k : elements) c[k] = true;
  return c;
}

TEST(PlacerBoutons, GroupsInOrderWithGapsOnlyAfterShownGroups) {
  Coches_barre toutes;
  toutes.fill(true);
  auto sans_quitter = shell::coches_barre_initiales();
  // Dropping mark 0 moves each remaining button 630 to the left, for example button 1 from 750 to
  // 120.
  sans_quitter[0] = false;
  struct Cas {
    const char* pourquoi;
    Coches_barre coches;
    std::array<int, 14> attendu;  // button 0..13
  };
  // clang-format off
  const Cas cas[] = {
      {"the marks a new program starts with", shell::coches_barre_initiales(),
       {120, 750, 2340, 1230, 2970, 3600, 1860, -1, -1, -1, 4080, -1, -1, -1}},
      {"all fourteen", toutes, {120, 750, 2820, 1230, 3450, 6780, 2340, 5040, 4560, 3930, 7260, 5670, 6150, 1710}},
      {"Ouvrir and Extraire only", seulement({2, 4}), {-1, -1, 750, 120, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {"without Quitter group 2 starts at 120", sans_quitter,
       {-1, 120, 1710, 600, 2340, 2970, 1230, -1, -1, -1, 3450, -1, -1, -1}},
      {"nothing checked", Coches_barre{}, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
  };
  // clang-format on
  for (const auto& c : cas) EXPECT_EQ(gauches(c.coches), c.attendu) << c.pourquoi;
}

TEST(FichierBarre, WrittenWholeAndReadInAnyCase) {
  fixtures::Program_folder dossier;
  Coches_barre c = shell::coches_barre_initiales();
  EXPECT_FALSE(shell::lire_barre(c)) << "no file";
  EXPECT_EQ(c, shell::coches_barre_initiales()) << "no file keeps the marks";
  c = seulement({0, 13});
  ASSERT_TRUE(shell::ecrire_barre(c));
  std::string attendu = "Vrai\r\n";
  for (int k = 1; k < 13; ++k) attendu += "Faux\r\n";
  attendu += "Vrai\r\n";
  EXPECT_EQ(fixtures::read_file(dossier.file("barre.zub")), attendu);

  // Before this read the variable still holds marks 0 and 13, so the result also proves that a
  // mark without a line is cleared. "Vrai " fails on its trailing space.
  fixtures::write_file(dossier.file("barre.zub"), "VRAI\r\nvRaI\r\nVrai \r\n\r\noui\r\n1\r\n");
  ASSERT_TRUE(shell::lire_barre(c));
  EXPECT_EQ(c, seulement({0, 1})) << "only vrai in some case checks; a short file leaves the rest unchecked";
}

}  // namespace
