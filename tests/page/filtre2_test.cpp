/*
 * Drives the options window shown before recognition and checks what its answer does to the
 * settings and to the table of character boxes. The window copies a Reglages_extraction when it
 * loads, and OK writes the copy back and sorts the rows, while a cancel stops the run.
 * attendre_options_reconnaissance() shows the window and returns true only when recognition may go
 * on, so the tests schedule their click before they call it. The progress receiver, the extraction
 * flag and boites_separation() are shared by the program, which is why the fixture sets and clears
 * them around each test.
 */
#include "page/filtre2.h"

#include <gtest/gtest.h>

#include "common/program.h"
#include "common/progress.h"
#include "page/tri_boites.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

using namespace valeur;
namespace script = platform::testing;

// Keeps the progress calls in order of arrival, so that a test can compare the whole sequence: a
// cancel gives one "Attente" and one 0, and an OK announces no step.
class Suivi : public Avancement {
 public:
  void etape(const std::string& t) override { etapes.push_back(t); }
  void pourcentage(int v) override { pourcentages.push_back(v); }
  std::vector<std::string> etapes;
  std::vector<int> pourcentages;
};

// The corners are 16-bit in Caractere, so an argument above 32767 would not survive the casts. The
// order is left, top, right, bottom.
Caractere boite(int x1, int y1, int x2, int y2) {
  Caractere c;
  c.car_x1 = static_cast<int16_t>(x1);
  c.car_y1 = static_cast<int16_t>(y1);
  c.car_x2 = static_cast<int16_t>(x2);
  c.car_y2 = static_cast<int16_t>(y2);
  return c;
}

class Filtre2 : public ::testing::Test {
 protected:
  void SetUp() override {
    // This hands out the address of a member of the fixture. TearDown puts nullptr back before
    // suivi is destroyed, so no later progress call reaches a dead object.
    definir_avancement(&suivi);
    drapeau_extraction().demarrer();
    boites_separation() = {};
  }
  void TearDown() override {
    definir_avancement(nullptr);
    drapeau_extraction().arreter();
    boites_separation() = {};
  }
  // `n` stored characters in OCR1.tmp.
  void stocker(int n) { fixtures::write_file(folder.file("OCR1.tmp"), std::string(400 * n, '\0')); }

  fixtures::Program_folder folder;
  Suivi suivi;
  Reglages_extraction r;
};

TEST_F(Filtre2, LoadCopiesTheTwelveSettings) {
  // Lowering OCR from 99 to 95 also pulls maxi from 98 to 95. The next line takes maxi to 90,
  // below OCR, so the two gauges end up with different values to tell apart.
  r.definir(kToleranceOcr, 95);
  r.definir(kToleranceMaxi, 90);
  r.definir(kFormeApres, -1);
  r.definir(kToleranceForme0, 0);
  r.definir(kOrthographe, 40);
  r.definir(kSansEspaces, 1);
  filtre2 f(r);
  f.load();
  EXPECT_EQ(f.Caption(), "Options de chargement");
  EXPECT_EQ(f.jauge2.Value(), 95);
  EXPECT_EQ(f.jauge3.Value(), 90);
  EXPECT_EQ(f.Label2.Caption(), "95%");
  EXPECT_EQ(f.Label3.Caption(), "90%");
  // A chosen option button reads -1, whereas a ticked check box reads 1.
  EXPECT_EQ(f.Option7.Value(), -1);
  EXPECT_EQ(f.Option5.Value(), 0);
  EXPECT_EQ(f.Coche1.Value(), 1);
  EXPECT_EQ(f.Coche3.Value(), 1);
  EXPECT_EQ(f.Coche4.Value(), 1);
  EXPECT_EQ(f.Coche6.Value(), 0) << "an unticked shape tolerance shows unticked";
  EXPECT_EQ(f.jauge8.Value(), 40);
  EXPECT_EQ(f.Label8.Caption(), "40%");
  // The arrows: 40 is off the ladder; the tolerances keep their pair.
  f.Spin8.press_up();
  EXPECT_EQ(f.jauge8.Value(), 40);
  // Six steps lead from 90 to 96. The fifth reaches 95, level with jauge2, and the sixth pushes
  // jauge2 up to 96 as well, because OCR may not stay below maxi.
  f.Spin3.press_up();
  f.Spin3.press_up();
  f.Spin3.press_up();
  f.Spin3.press_up();
  f.Spin3.press_up();
  f.Spin3.press_up();
  EXPECT_EQ(f.jauge3.Value(), 96);
  EXPECT_EQ(f.jauge2.Value(), 96);
  EXPECT_EQ(r.valeur(kToleranceOcr), 95) << "nothing goes back before OK";
}

TEST_F(Filtre2, OkSortsTheRowsAndCopiesTheSettingsBack) {
  stocker(3);
  table_car_t table = {boite(5, 20, 15, 40), boite(30, 10, 45, 25), boite(8, 10, 18, 30)};
  // Notes row r as the box of record r while the rows are still in their first order. ligne()
  // depends on this to find a record again after the sort.
  boites_separation().noter(table, 3);
  platform::Form principal;
  principal.load();
  filtre2 f(r);
  f.fenetre_principale = &principal;
  f.table_car = &table;
  f.load();
  script::click(f.Option6);
  script::click(f.Coche5);
  // Pulls jauge3 down from 98 to 80 too, which is why both tolerances come back as 80.
  f.jauge2.set_Value(80);

  // Scheduled first, because the call below returns only once the window has been answered.
  script::after(50, [&] { script::click(f.Commande1); });
  EXPECT_TRUE(attendre_options_reconnaissance(f));
  EXPECT_FALSE(f.loaded()) << "unloaded once confirmed";
  EXPECT_TRUE(principal.Enabled());
  // Pairs of top and left. The two boxes at top 10 are told apart by their left sides, 8 before
  // 30, and the box at top 20 comes last although its left side is the smallest.
  const std::vector<std::pair<int, int>> hauts_gauches = {{10, 8}, {10, 30}, {20, 5}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(table[i].car_y1, hauts_gauches[i].first);
    EXPECT_EQ(table[i].car_x1, hauts_gauches[i].second);
  }
  EXPECT_EQ(table[0].car_x2, 18) << "right and bottom travel along";
  EXPECT_EQ(table[0].car_y2, 30);
  EXPECT_EQ(boites_separation().ligne(0), 2) << "record 0's box is now in row 2";
  EXPECT_EQ(boites_separation().ligne(2), 0);
  EXPECT_EQ(r.valeur(kFormeTerminer), -1);
  EXPECT_EQ(r.valeur(kAfficherDeroulement), 0);
  EXPECT_EQ(r.valeur(kToleranceOcr), 80);
  EXPECT_EQ(r.valeur(kToleranceMaxi), 80);
  EXPECT_TRUE(extraction_en_cours());
  EXPECT_TRUE(suivi.etapes.empty());
}

TEST_F(Filtre2, TheWindowManagersCloseCancelsTheRun) {
  stocker(3);
  table_car_t table = {boite(5, 20, 15, 40)};
  filtre2 f(r);
  f.table_car = &table;
  f.load();
  script::after(50, [&] { script::close_box(f); });
  EXPECT_FALSE(attendre_options_reconnaissance(f)) << "no recognition after Alt+F4";
  // The caption shows that the flag raised in SetUp is down again.
  EXPECT_EQ(drapeau_extraction().caption(), "&Extraire");
  EXPECT_TRUE(f.loaded()) << "hidden as by \"&Annuler\", not unloaded";
  EXPECT_FALSE(f.Visible());
}

TEST_F(Filtre2, CancelStopsTheRunWithoutSorting) {
  stocker(3);
  table_car_t table = {boite(5, 20, 15, 40), boite(30, 10, 45, 25), boite(8, 10, 18, 30)};
  const table_car_t avant = table;
  r.definir(kSansEspaces, 1);
  filtre2 f(r);
  f.table_car = &table;
  f.load();
  script::click(f.Coche3);  // takes effect at once
  f.jauge2.set_Value(50);
  script::after(50, [&] { script::click(f.Commande2); });
  EXPECT_FALSE(attendre_options_reconnaissance(f));
  EXPECT_EQ(drapeau_extraction().caption(), "&Extraire");
  EXPECT_EQ(suivi.pourcentages, std::vector<int>{0});
  EXPECT_EQ(suivi.etapes, std::vector<std::string>{"Attente"});
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].car_y1, avant[i].car_y1) << "no sort";
  EXPECT_EQ(r.valeur(kSansEspaces), 0) << "unticked stays unticked after a cancel";
  // 99 is what r held at load. The 50 stays in the window's own gauge, where the second showing
  // finds it.
  EXPECT_EQ(r.valeur(kToleranceOcr), 99) << "the other settings do not go back";
  EXPECT_TRUE(f.loaded());
  EXPECT_FALSE(f.Visible());

  // Shown again without a load, it keeps what it had when cancelled.
  drapeau_extraction().demarrer();
  script::after(50, [&] { script::click(f.Commande1); });
  EXPECT_TRUE(attendre_options_reconnaissance(f));
  EXPECT_EQ(r.valeur(kToleranceOcr), 50);
}

// The table has two rows, but the number to sort comes from the characters stored in OCR1.tmp,
// here none. The row at top 20 therefore stays ahead of the one at top 10.
TEST_F(Filtre2, WithNoStoredCharacterOkOnlyCopiesTheSettings) {
  table_car_t table = {boite(5, 20, 15, 40), boite(30, 10, 45, 25)};
  filtre2 f(r);
  f.table_car = &table;
  f.load();
  f.jauge3.set_Value(97);
  script::after(50, [&] { script::click(f.Commande1); });
  EXPECT_TRUE(attendre_options_reconnaissance(f));
  EXPECT_EQ(table[0].car_y1, 20);
  EXPECT_TRUE(fixtures::file_exists(folder.file("OCR1.tmp"))) << "created empty";
  EXPECT_EQ(r.valeur(kToleranceMaxi), 97);
}

// Three stored characters whose rows a text assembly moved about: after the
// window's OK, recognition writing record r at its row puts every code beside
// the box separation gave that record.
TEST_F(Filtre2, EachRecordGetsItsCodesBesideItsOwnBox) {
  stocker(3);
  table_car_t table = {boite(40, 12, 50, 30), boite(10, 12, 20, 30), boite(10, 40, 20, 60)};
  // Must come before the rows are moved: noted afterwards, record 0 would be tied to the box that
  // belongs to record 2.
  boites_separation().noter(table, 3);
  table = {table[2], table[0], table[1]};  // text assembly moves whole rows
  filtre2 f(r);
  f.table_car = &table;
  f.load();
  script::after(50, [&] { script::click(f.Commande1); });
  ASSERT_TRUE(attendre_options_reconnaissance(f));
  const int16_t codes[3] = {'n', 'u', 'x'};
  // The sort puts the boxes of records 1, 0 and 2 in rows 0, 1 and 2, so ligne() gives 1, 0, 2 and
  // the codes read u, n, x down the table.
  for (int rec = 0; rec < 3; ++rec) table[boites_separation().ligne(rec)].car_codes[0] = codes[rec];
  for (int rec = 0; rec < 3; ++rec) {
    const Caractere& c = table[boites_separation().ligne(rec)];
    const Boite_car& b = boites_separation().par_enregistrement[rec];
    EXPECT_EQ((Boite_car{c.car_x1, c.car_y1, c.car_x2, c.car_y2}), b) << "record " << rec;
    EXPECT_EQ(c.car_codes[0], codes[rec]);
  }
  EXPECT_EQ(table[0].car_codes[0], 'u') << "reading order: record 1 first";
  EXPECT_EQ(table[1].car_codes[0], 'n');
  EXPECT_EQ(table[2].car_codes[0], 'x');
}

}  // namespace
