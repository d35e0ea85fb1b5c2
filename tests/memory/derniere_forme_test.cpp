/*
 * Checks the search for the highest used slot of a shape file. A slot counts as used when a byte
 * of its code is not NUL, whatever its grid holds. The result is also stored in the shared memory
 * state, whose file names choose the shape file that is read. The value 19999 is returned both
 * when that slot is the highest used and when no used slot is found, so it does not tell the two
 * apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "memory/memoire_precise.h"
#include "support/fixtures.h"

namespace {

// A shape file of `slots` free slots with the given codes written into some.
std::string fichier_formes(int slots, const std::vector<std::pair<int, std::string>>& codes) {
  std::string s(static_cast<size_t>(slots) * Enr_forme::kTaille, '\0');
  // The grids are filled with values that are mostly not zero, so a search that took grid bytes
  // for code bytes would find free slots used.
  for (size_t i = 0; i < s.size(); ++i)
    if (i % Enr_forme::kTaille < 128) s[i] = static_cast<char>(i % 4);  // grid cells
  // Slots count from 1: the code of slot 12 starts at 11 x kTaille + 128. Codes not listed stay
  // NUL, which leaves their slots free.
  for (const auto& [slot, code] : codes)
    for (size_t i = 0; i < code.size(); ++i) s[static_cast<size_t>(slot - 1) * Enr_forme::kTaille + 128 + i] = code[i];
  return s;
}

TEST(DerniereForme, HighestUsedSlotOr19999) {
  struct Cas {
    const char* pourquoi;
    bool fichier;  // false: the file is missing
    std::string contenu;
    int16_t attendu;
  };
  // clang-format off
  const Cas cas[] = {
      {"slots 5 and 12 used", true, fichier_formes(30, {{5, "a"}, {12, "bc"}}), 12},
      {"only slot 1 used", true, fichier_formes(1, {{1, "x"}}), 1},
      {"only slot 19999 used", true, fichier_formes(19999, {{19999, "z"}}), 19999},
      {"no slot used", true, fichier_formes(40, {}), 19999},
      {"an empty file", true, "", 19999},
      {"a missing file", false, "", 19999},
      {"a first code byte NUL and the second a letter", true, fichier_formes(9, {{7, std::string("\0A", 2)}}), 7},
      {"only the last code byte set", true, fichier_formes(9, {{3, std::string("\0\0\0\0E", 5)}}), 3},
      {"slot 20000 and beyond are not looked at", true, fichier_formes(20001, {{3, "a"}, {20000, "b"}, {20001, "c"}}), 3},
      {"a partial last slot holding one code byte", true, fichier_formes(4, {{2, "a"}}) + std::string(128, '\1') + "Q", 5},
      {"a partial last slot ending before its code", true, fichier_formes(4, {{2, "a"}}) + std::string(128, '\1'), 2},
  };
  // clang-format on
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // A new folder for each row keeps the missing-file row from finding the file of an earlier
    // row.
    fixtures::Program_folder dossier;
    etat_memoire() = Etat_memoire{};
    const std::string chemin = dossier.file("forme.zub");
    if (c.fichier) fixtures::write_file(chemin, c.contenu);
    fixtures::write_file(dossier.file("autre.bin"), "x");
    // A second file is held open, under a number the search does not need, to show that it closes
    // that one too.
    ASSERT_TRUE(fichiers_ouverts().open(2, dossier.file("autre.bin")));
    EXPECT_EQ(derniere_forme(), c.attendu);
    EXPECT_EQ(etat_memoire().nb_formes, c.attendu);
    // This holds for the missing-file row as well: the search leaves an empty file behind.
    EXPECT_TRUE(fixtures::file_exists(chemin));
    EXPECT_EQ(fixtures::read_file(chemin), c.contenu) << "the file is only read";
    EXPECT_FALSE(fichiers_ouverts().is_open(1));
    EXPECT_FALSE(fichiers_ouverts().is_open(2)) << "every open file is closed";
  }
}

TEST(DerniereForme, ReadsTheActiveSetsShapeFile) {
  fixtures::Program_folder dossier;
  etat_memoire().fichiers = jeu_fichiers::du_jeu(4);
  fixtures::write_file(dossier.file("forme.zub"), fichier_formes(10, {{10, "a"}}));
  // The default set's file would give 10, so 6 can only come from set 4's.
  fixtures::write_file(dossier.file("forme.zu4"), fichier_formes(10, {{6, "a"}}));
  EXPECT_EQ(derniere_forme(), 6);
  // The state is shared by the whole test program, so set 4 must not stay active for the next
  // test.
  etat_memoire() = Etat_memoire{};
}

TEST(DerniereForme, UnreadableFileGives19999) {
  fixtures::Program_folder dossier;
  etat_memoire() = Etat_memoire{};
  std::filesystem::create_directory(dossier.file("forme.zub"));
  EXPECT_EQ(derniere_forme(), 19999);
  EXPECT_EQ(etat_memoire().nb_formes, 19999);
}

}  // namespace
