/*
 * Fixes the layout of the saved records: the options in order, the one-bit character image of 80
 * by 40, the nul-padded codes and the packed shape signature, then the files the fixture writers
 * make of them. Most checks go both ways, from a value to its stored form and back. The random
 * images use fixed seeds, so a failure comes back on the next run.
 */
#include "common/records.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace {

TEST(Records, OptionsDefaultsInSavedOrder) {
  const std::array<int, 28> defaults = {-1, 0,    0, 0, -1, 0, 0, 6, 6,  100, 99, 98, 2, 10000,
                                        1,  1000, 1, 0, 0,  0, 1, 0, 40, 0,   0,  0,  0, 1};
  const Options_extraction o;
  EXPECT_EQ(o.valeurs(), defaults);
  EXPECT_EQ(Options_extraction::depuis(defaults), o);
  Options_extraction changed;
  // valeur counts from 1: valeur(28) is the last of the 28 values, at index 27 of the array.
  changed.valeur(19) = 35;
  EXPECT_EQ(changed.niveau_orthographe, 35);
  EXPECT_EQ(changed.valeur(28), 1);
}

TEST(Records, ImageBitsAreRowByRowLeftmostInBitSeven) {
  Image_car img;
  img.poser(0, 0, true);
  img.poser(9, 0, true);
  img.poser(79, 39, true);
  // A row takes 10 bytes, so column x of row y is in byte y * 10 + x / 8, at bit 7 - x % 8. Here
  // that is 390 + 9 = 399, bit 0.
  EXPECT_EQ(img.octets[0], 0x80);
  EXPECT_EQ(img.octets[1], 0x40);
  EXPECT_EQ(img.octets[399], 0x01);
  const auto lines = img.lignes();
  EXPECT_EQ(lines[0].substr(0, 10), "!        !");
  EXPECT_EQ(Image_car::depuis_lignes(lines), img);
}

// Only "!" is ink: characters one bit away from it ("¡", a quote, a blank)
// are background, in rows of any length and beyond column 79.
TEST(Records, ImageFromRowsTakesOnlyExclamationMarksAsInk) {
  const std::string proches = "! \"\x01\xa1\x20\x21\xff\x00#";
  std::mt19937 aleatoire(5);
  for (int essai = 0; essai < 200; ++essai) {
    // 23 rows fall short of the image's 40 and 45 go past it, so both missing and surplus rows are
    // tried.
    std::vector<std::string> lignes(essai % 7 == 0 ? 23 : 45);
    for (std::string& l : lignes) {
      const size_t longueur = aleatoire() % 3 == 0 ? aleatoire() % 90 : 80;
      for (size_t x = 0; x < longueur; ++x) l += proches[aleatoire() % proches.size()];
    }
    Image_car attendu;
    // What the rows do not cover stays background, and what lies past row 39 or column 79 is
    // ignored.
    for (int y = 0; y < 40 && y < static_cast<int>(lignes.size()); ++y)
      for (int x = 0; x < 80 && x < static_cast<int>(lignes[y].size()); ++x) attendu.poser(x, y, lignes[y][x] == '!');
    ASSERT_EQ(Image_car::depuis_lignes(lignes), attendu) << essai;
    ASSERT_EQ(Image_car::depuis_lignes(attendu.lignes()), attendu) << essai;
  }
}

// The comparison with rows that a record's write makes tells exactly what
// comparing the rows made from the image tells.
TEST(Records, ImageHasRowsOnlyWhenItsRowsAreThoseExactly) {
  std::mt19937 aleatoire(9);
  Image_car img;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) img.poser(x, y, aleatoire() % 3 == 0);
  const std::vector<std::string> justes = img.lignes();
  EXPECT_TRUE(img.a_pour_lignes(justes));
  // Some changes keep the same ink, such as a blank added after column 79, and must still be
  // refused: the text of the rows counts, not just the image they would give.
  const struct {
    const char* quoi;
    void (*changer)(std::vector<std::string>&);
  } cas[] = {
      {"ink for background", [](std::vector<std::string>& l) { l[17][63] = l[17][63] == '!' ? ' ' : '!'; }},
      {"a quote for a blank", [](std::vector<std::string>& l) { l[39][79] = l[39][79] == '!' ? '"' : '\x01'; }},
      {"a row too long", [](std::vector<std::string>& l) { l[0] += ' '; }},
      {"a row too short", [](std::vector<std::string>& l) { l[5].pop_back(); }},
      {"a row missing", [](std::vector<std::string>& l) { l.pop_back(); }},
      {"a row more", [](std::vector<std::string>& l) { l.push_back(std::string(80, ' ')); }},
  };
  for (const auto& c : cas) {
    std::vector<std::string> l = justes;
    c.changer(l);
    EXPECT_FALSE(img.a_pour_lignes(l)) << c.quoi;
  }
}

TEST(Records, CodesAreNulPaddedAndAllNulMeansFree) {
  Enr_precis r;
  EXPECT_TRUE(r.code.libre());
  r.code.poser("abcdefg");
  EXPECT_EQ(r.code.texte(), "abcde");
  // The shorter code must clear all that the longer one left in the other four bytes.
  r.code.poser("e");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.code.octets.data()), 5), std::string("e\0\0\0\0", 5));
  // A nul first byte ends the text at once, but the code is free only when all its bytes are nul.
  Code_enr<5> second_only;
  second_only.octets[1] = 'A';
  EXPECT_FALSE(second_only.libre());
  EXPECT_EQ(second_only.texte(), "");
}

TEST(Records, SignaturePacksFourCellsABytePerLowBitsFirst) {
  const auto g = fixtures::grid_from_art({"!.? "});
  const auto s = signature_forme::depuis(g);
  // The four characters stand for cells 0, 1, 2 and 3, giving 0 + 4 + 32 + 192 = 228, the 0xE4
  // used below.
  EXPECT_EQ(s.octets[0], 0 | (1 << 2) | (2 << 4) | (3 << 6));
  EXPECT_EQ(s.octets[1], 0xFF) << "empty cells are 3";
  EXPECT_EQ(s.grille(), g) << "and unpacks to the same grid";
  signature_forme pleine;
  pleine.octets.fill(0xE4);  // 0, 1, 2, 3 in every byte
  for (int k = 0; k < 128; ++k) EXPECT_EQ(pleine.grille().cases[k], k % 4) << k;
}

TEST(Records, FixtureWritersProduceExactRecords) {
  fixtures::Program_folder folder;
  fixtures::write_precise_file(folder.file("ocr.zub"), {{{"!"}, "a"}, {{" !"}, "bc"}});
  const auto bytes = fixtures::read_file(folder.file("ocr.zub"));
  // Two records of 405 bytes, each a 400-byte image and a 5-byte code, so the second image starts
  // at byte 405.
  ASSERT_EQ(bytes.size(), 810u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0x80);
  EXPECT_EQ(bytes.substr(400, 5), std::string("a\0\0\0\0", 5));
  EXPECT_EQ(static_cast<uint8_t>(bytes[405]), 0x40);
  fixtures::write_script_file(folder.file("script.zub"), {{{"!"}, "0123456789x"}});
  EXPECT_EQ(fixtures::read_file(folder.file("script.zub")).substr(400), "0123456789");
  fixtures::write_shape_file(folder.file("forme.zub"), {{{"!"}, "z"}});
  const auto shape = fixtures::read_file(folder.file("forme.zub"));
  // Unlike the signature, a shape record spends a whole byte on each cell: 128 cells, then a
  // 5-byte code.
  ASSERT_EQ(shape.size(), 133u);
  EXPECT_EQ(shape[0], 0);
  EXPECT_EQ(shape[1], 3);
  EXPECT_EQ(shape[128], 'z');
}

}  // namespace
