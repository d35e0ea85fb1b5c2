/*
 * Teaches character images to the shape memory and checks the bytes added to forme.zub. A slot is
 * 133 bytes, 128 cells followed by five code bytes, and each success returns its 1-based number. A
 * full memory returns nothing and turns the caller's mode from 2 to 1. The last test goes from an
 * analysis through the learning to a second analysis, which must see the new slot.
 */
#include "recognition/apprentissage_forme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory/memoire_precise.h"
#include "page/reglages_extraction.h"
#include "recognition/analyse_forme.h"
#include "recognition/forme.h"
#include "support/fixtures.h"

namespace {

using Lignes = std::vector<std::string>;

Lignes vide() { return Lignes(Image_car::kLignes, std::string(Image_car::kColonnes, ' ')); }

// A solid block over grid cells (0..1, 0..2) and one weak pixel in cell (3, 5).
Lignes caractere() {
  Lignes l = vide();
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 15; ++x) l[y][x] = '!';
  // Cells are 5 x 5 pixels, so 17 / 5 = 3 and 27 / 5 = 5 put this pixel in row 3, column 5. etat
  // takes the column first: etat(5, 3).
  l[17][27] = '!';
  return l;
}

// A pair is packed as first * 128 + second: 102 * 128 + 105 = 13161 gives "fi", while codes up to
// 255 give one byte.
TEST(TexteAppris, OneCharacterOrAPair) {
  struct Cas {
    int code;
    std::string texte;
  };
  // clang-format off
  const Cas cas[] = {
      {33, "!"},
      {233, "\xE9"},
      {255, "\xFF"},
      {233 * 128 + 101, "\xE9" "e"},  // 29925
      {102 * 128 + 105, "fi"},
      {0, ""},
  };
  // clang-format on
  for (const Cas& c : cas) EXPECT_EQ(texte_appris(c.code), c.texte) << c.code;
}

class ApprendreForme : public ::testing::Test {
 protected:
  // etat_memoire() outlives a test, so it is reset on both sides.
  void SetUp() override { etat_memoire() = Etat_memoire(); }
  void TearDown() override { etat_memoire() = Etat_memoire(); }
  std::string fichier() const { return fixtures::read_file(dossier.file("forme.zub")); }
  fixtures::Program_folder dossier;
};

TEST_F(ApprendreForme, CodeBytesOfASingleCharacterAndOfAPair) {
  struct Cas {
    int code;
    std::string octets;
  };
  // clang-format off
  const Cas cas[] = {
      {233, std::string("\xE9\0\0\0\0", 5)},
      {29925, std::string("\xE9" "e\0\0\0", 5)},
      {65, std::string("A\0\0\0\0", 5)},
  };
  // clang-format on
  int slot = 0;
  for (const Cas& c : cas) {
    int16_t mode = 2;
    // The cases share one file, and this increment also sets the offsets below: slot 2 has its
    // code at 133 + 128 = 261.
    EXPECT_EQ(apprendre_forme(caractere(), c.code, mode), ++slot);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(fichier().size(), static_cast<size_t>(slot) * 133);
    EXPECT_EQ(fichier().substr((slot - 1) * 133 + 128, 5), c.octets) << c.code;
  }
}

TEST_F(ApprendreForme, StoresTheStandardGrid) {
  int16_t mode = 2;
  ASSERT_EQ(apprendre_forme(caractere(), 'a', mode), 1);
  const grille_forme g = lire_grille(caractere());
  EXPECT_EQ(fichier().substr(0, 128), std::string(reinterpret_cast<const char*>(g.cases.data()), 128));
  EXPECT_EQ(g.etat(0, 0), kCasePleine);
  EXPECT_EQ(g.etat(5, 3), kCasePartielle);
}

// An empty cell is stored as 3, not 0; zero bytes would read as full cells.
TEST_F(ApprendreForme, NoInkStoresEveryCellEmpty) {
  int16_t mode = 2;
  ASSERT_EQ(apprendre_forme(vide(), 'x', mode), 1);
  EXPECT_EQ(fichier().substr(0, 128), std::string(128, '\3'));
}

TEST_F(ApprendreForme, FullMemorySwitchesTheRunToTheExactMemory) {
  std::vector<fixtures::Shape_entry> pleins(Enr_forme::kDernierEmplacement, {{"!"}, "a"});
  fixtures::write_shape_file(dossier.file("forme.zub"), pleins);
  const std::string avant = fichier();
  int16_t mode = 2;
  EXPECT_EQ(apprendre_forme(caractere(), 'b', mode), std::nullopt);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(fichier(), avant);
}

TEST_F(ApprendreForme, LearntSlotIsFoundByTheNextAnalysis) {
  fixtures::write_shape_file(dossier.file("forme.zub"), {{{"!"}, "q"}});
  etat_memoire().nb_formes = 1;
  // Analysis once, so that the memory of shapes holds the file as it was.
  Caractere avant;
  analyse_forme(caractere(), avant, 0, Options_extraction{}, false);
  EXPECT_EQ(avant.car_score, Caractere::kRienTrouve);

  int16_t mode = 2;
  // No formes_modifiees() is called here: the learning itself must make the shapes already in
  // memory be read again and raise nb_formes.
  ASSERT_EQ(apprendre_forme(caractere(), 'k', mode), 2);
  EXPECT_EQ(etat_memoire().nb_formes, 2);
  Caractere car;
  forme_trouvee() = 0;
  analyse_forme(caractere(), car, 0, Options_extraction{}, false);
  EXPECT_EQ(car.car_score, 0);
  EXPECT_EQ(car.car_codes[0], 'k');
  EXPECT_EQ(forme_trouvee(), 2);
}

}  // namespace
