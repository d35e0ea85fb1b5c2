/*
 * Checks the recognition step of an automatic trial: the tolerances computed from a box, the
 * altered copies of an image, and the text read from separated characters. The memory tests
 * separate three drawn shapes, write some of their images with codes to ocr.zub, then call lire,
 * which reloads the memory and runs reconnaitre_auto. That call returns the text and also updates
 * the table rows, where the tests read codes and scores. The file must therefore be written before
 * lire, and the table always reflects the latest call.
 */
#include "autoconfig/sortie_auto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoconfig/separation_auto.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "recognition/cascade.h"
#include "recognition/separation.h"
#include "support/fixtures.h"

namespace {

// w and h are differences between corners, not pixel counts: w = 20 spans 21 columns, and 0 x 0 is
// a single pixel.
Caractere boite(int w, int h) {
  Caractere c;
  c.car_x1 = 10;
  c.car_y1 = 4;
  c.car_x2 = static_cast<int16_t>(10 + w);
  c.car_y2 = static_cast<int16_t>(4 + h);
  return c;
}

TEST(SortieAuto, Tolerances) {
  struct Cas {
    const char* pourquoi;
    int w, h, ocr, maxi;
    bool minimale;
    float tol_ocr, tol_maxi;
  };
  // The expected values follow from A = w * h * e and a tolerance of A * (100 - percentage) / 100
  // * e. For 20 x 30, e = 40 / 30 and A = 600 * 4 / 3 = 800; 99 % gives 8 * 4 / 3 = 10.6667 and 98
  // % gives twice that.
  const Cas cas[] = {
      {"20 x 30 at 99 / 98: e = 4 / 3, A = 800", 20, 30, 99, 98, false, 10.6667f, 21.3333f},
      {"40 x 10: e = 2, A = 800", 40, 10, 99, 98, false, 16, 32},
      {"Rercherche minimale: acceptance raised to abandonment", 20, 30, 99, 98, true, 21.3333f, 21.3333f},
      {"100 / 100", 20, 30, 100, 100, false, 0, 0},
      {"a side of 0", 0, 30, 99, 98, false, 0, 0},
      {"a single pixel", 0, 0, 50, 50, false, 0, 0},
  };
  for (const Cas& c : cas) {
    const Tolerances_auto t = tolerances_auto(boite(c.w, c.h), c.ocr, c.maxi, c.minimale, 0);
    EXPECT_NEAR(t.tol_ocr, c.tol_ocr, 1e-3) << c.pourquoi;
    EXPECT_NEAR(t.tol_maxi, c.tol_maxi, 1e-3) << c.pourquoi;
  }
}

TEST(SortieAuto, VariantsOfADrawnImage) {
  // Every cell's ink from a pattern that differs row by row and column by column.
  Lignes_image l(40, std::string(80, ' '));
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 80; ++c)
      if ((r * 7 + c * 3) % 5 < 2 || (r > 12 && r < 20 && c > 30)) l[r][c] = '!';
  // Rows and columns count from 1 here, and a cell outside the image reads as blank, which settles
  // what the variants do at the edges.
  const auto cellule = [&](int r, int c) { return r >= 1 && r <= 40 && c >= 1 && c <= 80 && l[r - 1][c - 1] == '!'; };
  const auto construire = [](auto f) {
    Lignes_image v(40, std::string(80, ' '));
    for (int r = 1; r <= 40; ++r)
      for (int c = 1; c <= 80; ++c)
        if (f(r, c)) v[r - 1][c - 1] = '!';
    return v;
  };
  // Reads d columns to the left, so a positive d moves the ink right and a negative one moves it
  // left.
  const auto decale = [&](int r, int c, int d) { return cellule(r, c - d); };
  // Ink spreads one row up: a cell is set if it or the one below is.
  EXPECT_EQ(variante(1, l), construire([&](int r, int c) { return cellule(r, c) || cellule(r + 1, c); }));
  // Ink survives only above ink, so row 40, with nothing below it, comes out blank.
  EXPECT_EQ(variante(2, l), construire([&](int r, int c) { return cellule(r, c) && cellule(r + 1, c); }));
  // Each 2 x 2 block takes the value of its top left cell: (4, 6) reads (3, 5).
  EXPECT_EQ(variante(3, l), construire([&](int r, int c) { return cellule(r % 2 ? r : r - 1, c % 2 ? c : c - 1); }));
  // The same blocks take their bottom right cell instead: (3, 5) reads (4, 6).
  EXPECT_EQ(variante(5, l), construire([&](int r, int c) { return cellule(r % 2 ? r + 1 : r, c % 2 ? c + 1 : c); }));
  // Slants the image: the top ten rows move two columns left, the bottom ten two columns right,
  // and the middle stays.
  EXPECT_EQ(variante(6, l), construire([&](int r, int c) {
              return r <= 10 ? decale(r, c, -2) : r >= 31 ? decale(r, c, 2) : cellule(r, c);
            }));
  const Lignes_image seconde = construire([&](int r, int c) {
    return r <= 10 ? decale(r, c, 2) : r >= 31 ? decale(r, c, -2) : cellule(r, c);
  });
  EXPECT_EQ(seconde_inclinaison(l), seconde);
  EXPECT_NE(variante(7, l), seconde) << "the main stage's variant 7 leaves rows 31 to 40 in place";
}

// Three patches side by side, separated as a trial separates them: their
// records are what the test's memories are written from.
struct Trois {
  std::string enregistrements;
  std::vector<Image_car> images;
  table_car_t table;
};
Trois trois_caracteres() {
  std::vector<std::string> art(12, std::string(40, ' '));
  for (int y = 2; y < 10; ++y) art[y][3] = art[y][4] = '#';                   // a bar
  for (int x = 10; x < 17; ++x) art[5][x] = art[6][x] = '#';                  // a dash
  for (int k = 0; k < 7; ++k) art[2 + k][22 + k] = art[3 + k][22 + k] = '#';  // a slant
  Trois t;
  t.table.assign(kCaracteresMax, Caractere{});
  // The page itself takes 480 bytes; the 120 beyond its last row stay 0.
  std::string carte(40 * 13 + 80, '\0');
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 40; ++x)
      if (art[y][x] == '#') carte[static_cast<size_t>(y) * 40 + x] = 1;
  Entree_separation_auto e;
  e.largeur_page = 40;
  e.hauteur_page = 12;
  const Resultat_separation_auto s = separer_auto(carte, e, t.table);
  t.enregistrements = s.enregistrements;
  // Cuts the records back into images, 400 bytes each, so that a memory can hold exactly what the
  // separation drew.
  for (size_t i = 0; i + 400 <= s.enregistrements.size(); i += 400) {
    Image_car img;
    std::copy(s.enregistrements.begin() + static_cast<long>(i), s.enregistrements.begin() + static_cast<long>(i) + 400,
              img.octets.begin());
    t.images.push_back(img);
  }
  return t;
}

fixtures::Precise_entry entree(const Image_car& image, const std::string& code) { return {image.lignes(), code}; }

class SortieAutoMemoire : public ::testing::Test {
 protected:
  fixtures::Program_folder dossier;
  Trois t = trois_caracteres();
  void SetUp() override {
    ASSERT_EQ(t.images.size(), 3u);
    etat_memoire().fichiers = jeu_fichiers::du_jeu(0);
    // Started for each test and stopped in TearDown, which runs even when the assertion above
    // fails.
    drapeau_extraction().demarrer();
  }
  void TearDown() override { drapeau_extraction().arreter(); }
  // Loads the memory afresh on each call, so every case is recognized with the file it has just
  // written. The records past the 15000th come in separately, through Memoire_essai.
  std::string lire(Options_extraction o = {}) {
    charger_memoire_precise();
    Entree_sortie_auto e;
    e.options = o;
    return reconnaitre_auto(t.enregistrements, t.table, e, Memoire_essai::lire(dossier.file("ocr.zub")));
  }
};

TEST_F(SortieAutoMemoire, TheTrialsOwnRecords) {
  Options_extraction exact;
  exact.rechercher_existants = 1;
  struct Cas {
    const char* pourquoi;
    std::vector<fixtures::Precise_entry> memoire;
    Options_extraction options;
    std::string texte;
  };
  // clang-format off
  const Cas cas[] = {
      {"each character found", {entree(t.images[0], "l"), entree(t.images[1], "-"), entree(t.images[2], "/")}, {}, "l-/"},
      {"a two-character code gives both", {entree(t.images[0], "fi"), entree(t.images[1], "-"), entree(t.images[2], "/")},
       exact, "fi-/"},
      {"a code of all 0 never matches", {entree(t.images[0], ""), entree(t.images[1], "-"), entree(t.images[2], "/")}, exact,
       "?-/"},
      {"an unknown second character", {entree(t.images[0], "a"), entree(t.images[2], "c")}, {}, "a?c"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    fixtures::write_precise_file(dossier.file("ocr.zub"), c.memoire);
    EXPECT_EQ(lire(c.options), c.texte);
  }
  // These two checks read the table as the last case left it, so that case must stay last.
  EXPECT_EQ(t.table[1].car_codes[0], '?') << "the unknown character's code is 63";
  EXPECT_EQ(t.table[1].car_score, Caractere::kRienTrouve);
}

TEST_F(SortieAutoMemoire, AMemoryShorterThanOneRecordFindsNothing) {
  fixtures::write_precise_file(dossier.file("ocr.zub"), {entree(t.images[0], "l")});
  std::string octets = fixtures::read_file(dossier.file("ocr.zub"));
  // Cuts the only record, which would have matched the first character, so all three come out
  // unknown.
  octets.resize(404);
  fixtures::write_file(dossier.file("ocr.zub"), octets);
  EXPECT_EQ(lire(), "???");
}

TEST_F(SortieAutoMemoire, ARecordPastThe15000thIsFoundByBothStages) {
  // 15000 records of the banks match nothing; record 15001 is the bar, its
  // image one cell off for the nearest stage.
  std::vector<fixtures::Precise_entry> memoire(15000, fixtures::Precise_entry{{"!"}, "x"});
  memoire.push_back(entree(t.images[0], "l"));
  fixtures::write_precise_file(dossier.file("ocr.zub"), memoire);
  Options_extraction exact;
  exact.rechercher_existants = 1;
  // Only the first character counts, since the other two shapes have no record in this memory.
  EXPECT_EQ(lire(exact).substr(0, 1), "l");
  EXPECT_EQ(t.table[0].car_score, 0);

  Image_car proche = t.images[0];
  // Flips a single cell, so the exact search fails and the nearest one must find the record at a
  // distance of 1.
  proche.poser(70, 35, !proche.encre(70, 35));
  // Replaces the exact copy, which would otherwise win; the capital code shows which record
  // answered.
  memoire.back() = entree(proche, "L");
  fixtures::write_precise_file(dossier.file("ocr.zub"), memoire);
  EXPECT_EQ(lire(exact).substr(0, 1), "L");
  EXPECT_EQ(t.table[0].car_score, 1);
}

TEST_F(SortieAutoMemoire, OnlyTheCodedRecordsPastThe15000thAreKept) {
  // A memory grown far past its records: 15000 records of the banks, a run
  // of freed records, the bar, more freed records and a tail cut short. The
  // freed records cannot match, so the trials keep the bar alone, read in
  // several blocks, and still find it.
  std::vector<fixtures::Precise_entry> memoire(15000, fixtures::Precise_entry{{"!"}, "x"});
  // Two read blocks' worth of freed records, rounded down to whole records, so the bar is not
  // reached within the first block.
  const size_t libres = static_cast<size_t>(2 * Memoire_essai::kBlocLecture / Enr_precis::kTaille);
  for (size_t k = 0; k < libres; ++k) memoire.push_back({{}, ""});
  memoire.push_back(entree(t.images[0], "l"));
  for (size_t k = 0; k < 3; ++k) memoire.push_back({{}, ""});
  fixtures::write_precise_file(dossier.file("ocr.zub"), memoire);
  std::string octets = fixtures::read_file(dossier.file("ocr.zub"));
  // The tail is shorter than a record: it counts in longueur but adds nothing to au_dela.
  octets += std::string(200, '\0');
  fixtures::write_file(dossier.file("ocr.zub"), octets);

  const Memoire_essai m = Memoire_essai::lire(dossier.file("ocr.zub"));
  EXPECT_EQ(m.longueur, static_cast<int64_t>(octets.size()));
  EXPECT_EQ(m.au_dela.size(), static_cast<size_t>(Enr_precis::kTaille)) << "the bar's record, nothing else";
  Options_extraction exact;
  exact.rechercher_existants = 1;
  EXPECT_EQ(lire(exact).substr(0, 1), "l");
  EXPECT_EQ(t.table[0].car_score, 0);
}

}  // namespace
