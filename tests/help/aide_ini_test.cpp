/*
 * Checks how the viewer's saved file becomes a position and a history, and how these are written
 * back. Reading works on a list of lines, with a second form that takes a path and gives no value
 * when the file is missing. Writing takes the folder and must give exactly the bytes that reading
 * expects. The correction of a window position is a separate calculation on plain numbers, so it
 * needs neither a window nor a real screen.
 */
#include "help/aide_ini.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace {

// Reading tolerates damaged files. A number is taken from the start of its line, so "  12 twips"
// is 12 and "abc" is 0. The count is an upper limit: 5 with two lines left gives two entries, 1
// gives the first, and -3 gives none.
TEST(AideIni, ReadsValuesEntriesAndTheShortFilesRule) {
  struct Cas {
    const char* nom;
    std::vector<std::string> lignes;
    int gauche;
    int haut;
    std::vector<std::string> historique;
  };
  // clang-format off
  const Cas cas[] = {
      {"empty", {}, 0, 0, {}},
      {"header only", {"[Aide pour SCRIVOK]"}, 0, 0, {}},
      // A missing value line reads as the last line read: left, top and N all 500.
      {"header and left", {"[Aide pour SCRIVOK]", "500"}, 500, 500, {}},
      {"whole", {"[Aide pour SCRIVOK]", "2085", "2250", "2", "Page : 07", "Page : 12"}, 2085, 2250,
       {"Page : 07", "Page : 12"}},
      {"not numbers read 0", {"x", "abc", "  12 twips", "1", "Page : 03"}, 0, 12, {"Page : 03"}},
      {"fewer entries than said", {"x", "1", "2", "5", "a", "b"}, 1, 2, {"a", "b"}},
      {"more entries than said", {"x", "1", "2", "1", "a", "b"}, 1, 2, {"a"}},
      {"negative count", {"x", "-30", "-40", "-3", "a"}, -30, -40, {}},
      {"entries kept as they are", {"x", "0", "0", "2", "", "Page : 5"}, 0, 0, {"", "Page : 5"}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    const Fichier_aide f = lire_aide_ini(c.lignes);
    EXPECT_EQ(f.gauche, c.gauche) << c.nom;
    EXPECT_EQ(f.haut, c.haut) << c.nom;
    EXPECT_EQ(f.historique, c.historique) << c.nom;
  }
}

TEST(AideIni, WrittenByteForByteAndAMissingFileReadsAsNothing) {
  fixtures::Program_folder dossier;
  // A missing file is distinct from an empty one, which reads as position 0, 0 with no history.
  EXPECT_FALSE(lire_aide_ini(dossier.file(kFichierAide)).has_value());
  ASSERT_TRUE(ecrire_aide_ini(dossier.path(), Fichier_aide{1200, 300, {"Page : 01", "Page : 26"}}));
  EXPECT_EQ(fixtures::read_file(dossier.file(kFichierAide)),
            "[Aide pour SCRIVOK]\r\n1200\r\n300\r\n2\r\nPage : 01\r\nPage : 26\r\n");
  EXPECT_FALSE(fixtures::file_exists(dossier.file(kFichierAideTmp)));
  const auto relu = lire_aide_ini(dossier.file(kFichierAide));
  ASSERT_TRUE(relu.has_value());
  EXPECT_EQ(relu->historique, (std::vector<std::string>{"Page : 01", "Page : 26"}));
}

// Right and bottom are limited to screen less window, 19200 - 6510 = 12690 and 15360 - 5340 =
// 10020. A window exactly there is left alone.
TEST(AideIni, AWindowIsKeptOnTheScreen) {
  struct Cas {
    Position_fenetre avant;
    Position_fenetre apres;
  };
  // A 6510 x 5340 window on a 19200 x 15360 screen.
  const Cas cas[] = {
      {{2085, 2250}, {2085, 2250}},
      {{19000, 15000}, {19200 - 6510, 15360 - 5340}},
      {{12690, 10020}, {12690, 10020}},  // touching both edges already
      {{-500, -1}, {0, 0}},
      {{-500, 20000}, {0, 10020}},
  };
  for (const Cas& c : cas) {
    const Position_fenetre p = garder_sur_ecran(c.avant, 6510, 5340, 19200, 15360);
    EXPECT_EQ(p.gauche, c.apres.gauche) << c.avant.gauche << ", " << c.avant.haut;
    EXPECT_EQ(p.haut, c.apres.haut) << c.avant.gauche << ", " << c.avant.haut;
  }
  // A window larger than the screen goes to 0, 0.
  const Position_fenetre p = garder_sur_ecran({100, 100}, 30000, 30000, 19200, 15360);
  // For this size the right limit would be 19200 - 30000 = -10800. The lower limit of 0 has to
  // win, which keeps the top left corner visible.
  EXPECT_EQ(p.gauche, 0);
  EXPECT_EQ(p.haut, 0);
}

}  // namespace
