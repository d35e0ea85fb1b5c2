/*
 * Checks the sorting of character boxes into reading order and the link between rows of the table
 * and the records behind them. trier_lignes moves whole rows and permutes a list giving each row's
 * record; preparer_nouvelle_reconnaissance returns the opposite list, the row of each record, so
 * that recognition can go through records in order and still write beside the right box.
 * Boites_separation must note the boxes before rows are moved, while row and record still agree.
 */
#include "page/tri_boites.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/fixtures.h"

namespace {

Caractere boite(int x1, int y1, int x2, int y2, int16_t code = 0) {
  Caractere c;
  c.car_x1 = static_cast<int16_t>(x1);
  c.car_y1 = static_cast<int16_t>(y1);
  c.car_x2 = static_cast<int16_t>(x2);
  c.car_y2 = static_cast<int16_t>(y2);
  c.car_codes[0] = code;
  return c;
}

std::vector<std::array<int, 4>> boites_de(const table_car_t& t) {
  std::vector<std::array<int, 4>> v;
  for (const auto& c : t) v.push_back({c.car_x1, c.car_y1, c.car_x2, c.car_y2});
  return v;
}

std::vector<int32_t> identite(size_t n) {
  std::vector<int32_t> v(n);
  std::iota(v.begin(), v.end(), 0);
  return v;
}

TEST(TriBoites, SortsByTopThenLeftMovingWholeRowsWithTheirRecord) {
  struct Cas {
    table_car_t table;
    std::vector<std::array<int, 4>> boites;  // x1, y1, x2, y2 after the sort
    std::vector<int32_t> enregistrements;    // the record each row stands for after
    const char* pourquoi;
  };
  // Each position is compared with the later ones and swapped when a later row comes first. In the
  // second case C changes places with A, giving C, B, A, so the two equal boxes end up reversed
  // and a stable sort would fail.
  const std::vector<Cas> cases = {
      {{boite(5, 20, 15, 40), boite(30, 10, 45, 25), boite(8, 10, 18, 30)},
       {{8, 10, 18, 30}, {30, 10, 45, 25}, {5, 20, 15, 40}},
       {2, 1, 0},
       "tops 20, 10, 10 and lefts 5, 30, 8; right and bottom travel along"},
      {{boite(7, 9, 100, 1), boite(7, 9, 200, 2), boite(3, 4, 300, 3)},
       {{3, 4, 300, 3}, {7, 9, 200, 2}, {7, 9, 100, 1}},
       {2, 1, 0},
       "A and B equal, C above: the first pass swaps A and C, A and B never swap"},
      {{boite(9, 30, 10, 31), boite(5, 0, 6, 1), boite(2, 10, 3, 11)},
       {{2, 10, 3, 11}, {5, 0, 6, 1}, {9, 30, 10, 31}},
       {2, 1, 0},
       "a row whose top is 0 keeps its place; the others are ordered around it"},
      {{boite(0, 30, 1, 31), boite(4, 20, 5, 21), boite(2, 10, 3, 11)},
       {{0, 30, 1, 31}, {2, 10, 3, 11}, {4, 20, 5, 21}},
       {0, 2, 1},
       "a row whose left is 0 is empty too"},
      {{}, {}, {}, "nothing stored"},
  };
  for (const auto& c : cases) {
    table_car_t t = c.table;
    // Marks each row with the letter of its first position, so that 'a' + enr[i] names the letter
    // expected there after the sort.
    for (size_t i = 0; i < t.size(); ++i) t[i].car_codes[0] = static_cast<int16_t>('a' + i);
    auto enr = identite(t.size());
    trier_lignes(t, static_cast<int>(t.size()), enr);
    EXPECT_EQ(boites_de(t), c.boites) << c.pourquoi;
    EXPECT_EQ(enr, c.enregistrements) << c.pourquoi;
    for (size_t i = 0; i < t.size(); ++i)
      EXPECT_EQ(t[i].car_codes[0], 'a' + enr[i]) << "the codes go with their row: " << c.pourquoi;
  }
}

TEST(TriBoites, OnlyTheStoredCharactersAreSorted) {
  // The third box has the smallest top and would come first if the count of 2 were ignored.
  table_car_t t = {boite(5, 20, 6, 21), boite(5, 10, 6, 11), boite(5, 1, 6, 2)};
  auto enr = identite(3);
  trier_lignes(t, 2, enr);
  EXPECT_EQ(t[0].car_y1, 10);
  EXPECT_EQ(t[1].car_y1, 20);
  EXPECT_EQ(t[2].car_y1, 1) << "rows past the stored count stay";
}

// Three characters as separation left them, then rows moved about by a text
// assembly; recognising again must put each record's codes beside its own box.
TEST(TriBoites, RecognisingAgainGivesEachRecordItsOwnBox) {
  table_car_t t = {boite(40, 12, 50, 30), boite(10, 12, 20, 30), boite(10, 40, 20, 60)};
  Boites_separation gardees;
  gardees.noter(t, 3);
  // Text assembly moves whole rows (boxes with codes) into reading order.
  t = {t[1], t[0], t[2]};
  // Leftovers of the earlier reading, which the preparation has to wipe.
  t[0].car_codes[0] = 'x';
  t[0].car_ordre = 7;

  const auto lignes = preparer_nouvelle_reconnaissance(t, gardees, 3);
  ASSERT_EQ(lignes.size(), 3u);
  for (const auto& c : t) {
    EXPECT_EQ(c.car_codes[0], 0) << "the old codes are gone";
    EXPECT_EQ(c.car_score, Caractere::kRienTrouve);
  }
  // Recognition, record by record, writes at the row of the record.
  const char codes[3] = {'b', 'a', 'c'};  // record 0 reads b, record 1 a, record 2 c
  // Writes through lignes, here {1, 0, 2}: record 0, the box at x 40, is in row 1. Using r as the
  // row would swap a and b.
  for (int r = 0; r < 3; ++r) t[lignes[r]].car_codes[0] = codes[r];
  for (int r = 0; r < 3; ++r) {
    const Caractere& c = t[lignes[r]];
    EXPECT_EQ((Boite_car{c.car_x1, c.car_y1, c.car_x2, c.car_y2}), gardees.par_enregistrement[r]) << "record " << r;
    EXPECT_EQ(c.car_codes[0], codes[r]);
  }
  EXPECT_EQ(t[0].car_codes[0], 'a') << "rows in reading order: a b c";
  EXPECT_EQ(t[1].car_codes[0], 'b');
  EXPECT_EQ(t[2].car_codes[0], 'c');
}

TEST(TriBoites, RecordsWithoutAKeptBoxKeepTheirRow) {
  table_car_t t = {boite(30, 5, 31, 6), boite(10, 5, 11, 6)};
  Boites_separation rien;
  // With no kept boxes, row r starts as record r; sorting swaps the first two, and the row added
  // to reach 3 stays last.
  const auto lignes = preparer_nouvelle_reconnaissance(t, rien, 3);
  ASSERT_EQ(t.size(), 3u) << "the table grows to the stored count";
  EXPECT_EQ(t[0].car_x1, 10);
  EXPECT_EQ(t[1].car_x1, 30);
  EXPECT_EQ(lignes, (std::vector<int32_t>{1, 0, 2}));
}

TEST(TriBoites, StoredCharactersCountFromTheFileLength) {
  struct Cas {
    int octets;  // -1: no file
    int attendu;
  };
  // The counts are the length over 400, rounded with ties to even: 600 gives 1.5 and so 2, 1000
  // gives 2.5 and also 2, 399 gives 1.
  const std::vector<Cas> cases = {{-1, 0}, {0, 0}, {1200, 3}, {600, 2}, {1000, 2}, {1400, 4}, {399, 1}};
  for (const auto& c : cases) {
    fixtures::Program_folder folder;
    const auto chemin = folder.file("OCR1.tmp");
    if (c.octets >= 0) fixtures::write_file(chemin, std::string(c.octets, '\0'));
    EXPECT_EQ(caracteres_stockes(chemin), c.attendu) << c.octets << " bytes";
    EXPECT_TRUE(fixtures::file_exists(chemin)) << "a missing file is created empty";
  }
}

}  // namespace
