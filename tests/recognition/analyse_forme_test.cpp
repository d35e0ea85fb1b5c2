#include "recognition/analyse_forme.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/diff_tables.h"
#include "memory/memoire_precise.h"
#include "recognition/analyse_forme_internal.h"
#include "recognition/forme.h"
#include "support/fixtures.h"

namespace {

// The memory set and counts a test sets, given back to the defaults when it
// ends, so that the next test reads the standard set's files.
struct Etat_memoire_du_test {
  Etat_memoire_du_test() { etat_memoire() = Etat_memoire{}; }
  ~Etat_memoire_du_test() { etat_memoire() = Etat_memoire{}; }
  Etat_memoire_du_test(const Etat_memoire_du_test&) = delete;
  Etat_memoire_du_test& operator=(const Etat_memoire_du_test&) = delete;
};

using Lignes = std::vector<std::string>;
using Art = std::vector<std::string>;  // 8 x 16, see fixtures::grid_from_art

// A character image whose standard reading is the grid of `art`: a full cell
// is inked whole, a weak cell by one pixel at its top-left corner.
Lignes image_de(const Art& art) {
  const grille_forme g = fixtures::grid_from_art(art);
  Lignes l(Image_car::kLignes, std::string(Image_car::kColonnes, ' '));
  for (int r = 0; r < grille_forme::kLignes; ++r)
    for (int c = 0; c < grille_forme::kColonnes; ++c) {
      const uint8_t e = g.etat(c, r);
      if (e == kCasePartielle) l[5 * r][5 * c] = '!';
      if (e == kCasePleine)
        for (int y = 5 * r; y < 5 * r + 5; ++y)
          for (int x = 5 * c; x < 5 * c + 5; ++x) l[y][x] = '!';
    }
  return l;
}

// Image rows [y0, y1] x columns [x0, x1] inked, plus single pixels.
Lignes bloc(int y0, int y1, int x0, int x1, const std::vector<std::pair<int, int>>& points = {}) {
  Lignes l(Image_car::kLignes, std::string(Image_car::kColonnes, ' '));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) l[y][x] = '!';
  for (const auto& [y, x] : points) l[y][x] = '!';
  return l;
}

// The grid of a slot as a reading of an image, written as art.
Art art_de(const grille_forme& g) {
  Art a(grille_forme::kLignes, std::string(grille_forme::kColonnes, ' '));
  for (int r = 0; r < grille_forme::kLignes; ++r)
    for (int c = 0; c < grille_forme::kColonnes; ++c) {
      const uint8_t e = g.etat(c, r);
      a[r][c] = e == kCasePleine ? '!' : e == kCasePartielle ? '.' : e == kCaseIndifferente ? '?' : ' ';
    }
  return a;
}

void ecrire_compressees(const std::string& chemin, const std::vector<fixtures::Shape_entry>& entrees) {
  std::string s;
  for (const auto& e : entrees) {
    Enr_compresse r;
    r.signature = signature_forme::depuis(fixtures::grid_from_art(e.art));
    r.code.poser(e.code);
    s.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  fixtures::write_file(chemin, s);
}

TEST(SeuilForme, FromTheMaximumTolerance) {
  struct Cas {
    int tolerance_maxi;
    int tolerance_forme_0;
    int attendu;
  };
  // clang-format off
  const Cas cas[] = {
      {100, 0, 0}, {98, 0, 0}, {97, 0, 1}, {90, 0, 2}, {85, 0, 3}, {50, 0, 10}, {1, 0, 20}, {0, 0, 20},
      {50, 1, 0},  // "Tolérance forme 0%" wins
  };
  // clang-format on
  for (const auto& c : cas) {
    Options_extraction o;
    o.tolerance_maxi = c.tolerance_maxi;
    o.tolerance_forme_0 = c.tolerance_forme_0;
    EXPECT_EQ(seuil_forme(o), c.attendu) << c.tolerance_maxi << " " << c.tolerance_forme_0;
  }
}

TEST(GrilleForme, StandardReadingOfAnImage) {
  struct Cas {
    const char* pourquoi;
    Lignes image;
    int ligne, colonne;  // cell, from 0
    uint8_t attendu;
  };
  const Cas cas[] = {
      {"no ink: empty", bloc(0, -1, 0, -1), 0, 0, kCaseVide},
      {"one pixel: weak", bloc(0, -1, 0, -1, {{4, 4}}), 0, 0, kCasePartielle},
      {"ten pixels: weak", bloc(0, 1, 0, 4), 0, 0, kCasePartielle},
      {"eleven pixels: full", bloc(0, 1, 0, 4, {{2, 0}}), 0, 0, kCasePleine},
      {"column 5 is the second cell", bloc(0, -1, 0, -1, {{0, 5}}), 0, 1, kCasePartielle},
      {"column 5 is not the first cell", bloc(0, -1, 0, -1, {{0, 5}}), 0, 0, kCaseVide},
      {"the last row and column", bloc(0, -1, 0, -1, {{39, 79}}), 7, 15, kCasePartielle},
      {"only ! is ink", Lignes(40, std::string(80, '#')), 3, 3, kCaseVide},
      {"short lines and missing rows are background", Lignes{"!!!!!", "!!!!!", "!"}, 0, 0, kCasePleine},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    EXPECT_EQ(lire_grille(c.image).etat(c.colonne, c.ligne), c.attendu);
  }
}

TEST(GrilleForme, OtherReadings) {
  struct Cas {
    const char* pourquoi;
    Lignes image;
    const Lecture_grille& lecture;
    std::string ligne_0;
  };
  const Cas cas[] = {
      {"cells 4 wide: 20 of 20 is full", bloc(0, 4, 0, 19), kLectureElargie, "!!!!!           "},
      {"cells 4 wide: 14 is weak", bloc(0, 4, 0, 17, {{0, 18}, {1, 18}, {2, 18}, {3, 18}}), kLectureElargie,
       "!!!!.           "},
      {"cells 6 wide: 8 is full, 4 weak", bloc(0, 1, 0, 19), kLectureRetrecie, "!!!.            "},
      {"cells 6 wide: 10 of the last two columns is full", bloc(0, 4, 60, 79), kLectureRetrecie, "          !!!!  "},
      {"cells 4 wide: columns 64 on are not read", bloc(0, 4, 60, 79), kLectureElargie, "               !"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    EXPECT_EQ(art_de(lire_grille(c.image, c.lecture))[0], c.ligne_0);
  }
}

// Every cell of every reading counts the ink of its own block, whatever the
// image: random images against a count made pixel by pixel.
TEST(GrilleForme, EveryCellCountsItsBlockOnRandomImages) {
  std::mt19937 aleatoire(11);
  for (const Lecture_grille* lecture : {&kLectureStandard, &kLectureElargie, &kLectureRetrecie}) {
    for (int essai = 0; essai < 60; ++essai) {
      Image_car image;
      const unsigned densite = 1 + aleatoire() % 6;
      for (int y = 1; y < 40; ++y)
        for (int x = 1; x < 80; ++x) image.poser(x, y, aleatoire() % densite == 0);
      std::array<int, 128> encre{};
      const int colonnes = std::min(lecture->largeur_case * lecture->colonnes, 80);
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < colonnes; ++x)
          if (image.encre(x, y)) ++encre[(y / 5) * 16 + x / lecture->largeur_case];
      const grille_forme g = lire_grille(image, *lecture);
      for (int i = 0; i < 128; ++i) {
        const uint8_t attendu = encre[i] == 0                      ? kCaseVide
                                : encre[i] >= lecture->seuil_plein ? kCasePleine
                                                                   : kCasePartielle;
        ASSERT_EQ(g.cases[i], attendu) << "cell " << i << ", reading " << lecture->largeur_case;
      }
      ASSERT_EQ(lire_grille(image.lignes(), *lecture), g);
    }
  }
}

TEST(SignatureForme, PacksFourCellsALowCellFirst) {
  const grille_forme g = fixtures::grid_from_art({"  .!"});
  const signature_forme s = signature_forme::depuis(g);
  // Cells 3, 3, 1, 0: 3 + 4 x 3 + 16 x 1 + 64 x 0.
  EXPECT_EQ(s.octets[0], 31);
  EXPECT_EQ(s.octets[1], 255) << "four empty cells";
  struct Cas {
    uint8_t enregistrement;
    int attendu;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {0, 3, "four full cells: all but the full one differ"},
      {2, 2, "cells 2, 0, 0, 0: the indifferent cell never counts"},
      {31, 0, "the same byte"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    signature_forme r = s;
    r.octets[0] = c.enregistrement;
    EXPECT_EQ(distance_compressee(Grille_paquet::depuis(r), Grille_paquet::depuis(s)), c.attendu);
  }
}

TEST(SignatureForme, DistanceAgreesWithTheByteTable) {
  construire_tables_differences();
  std::mt19937 alea(7);
  for (int essai = 0; essai < 2000; ++essai) {
    signature_forme a, b;
    for (int i = 0; i < 32; ++i) {
      a.octets[i] = static_cast<uint8_t>(alea());
      b.octets[i] = static_cast<uint8_t>(essai % 2 ? alea() : a.octets[i] ^ (1u << (alea() % 8)));
    }
    int attendu = 0;
    for (int i = 0; i < 32; ++i) attendu += diff_cellules[a.octets[i] * 256 + b.octets[i]];
    ASSERT_EQ(distance_compressee(Grille_paquet::depuis(a), Grille_paquet::depuis(b)), attendu) << essai;
  }
}

// A letter-like shape with full, weak and empty cells: three weak cells.
const Art kCar = {
    " !!.            ",
    "!. !            ",
    "!!!!            ",
    "!  .            ",
};
// The same with weak cells of the character turned empty or full, or a full one empty.
const Art kUnFaibleVide = {" !! ", "!. !", "!!!!", "!  ."};
const Art kUnFaiblePlein = {" !!!", "!. !", "!!!!", "!  ."};
const Art kDeuxFaiblesVides = {" !! ", "!. !", "!!!!", "!   "};
const Art kTroisDifferences = {" !! ", "!  !", "!!!!", "!   "};
const Art kUnPleinVide = {" !!.", " . !", "!!!!", "!  ."};
const Art kIndifferente = {" ??.", "!. !", "!??!", "!  ?", "????"};

struct Entree {
  Art art;
  std::string code;  // "" = a free slot
};

struct Cas {
  const char* pourquoi;
  std::vector<Entree> compressees;
  std::vector<Entree> emplacements;
  Lignes image;
  int tolerance_maxi = 98;
  int tolerance_forme_0 = 0;
  bool formes_adaptees = false;
  int nb_formes = -1;  // -1: the number of slots written
  float base = 10;
  // The caller's values before the call.
  float score_avant = Caractere::kRienTrouve;
  std::string codes_avant;
  float trouvee_avant = 0;
  // Expected.
  float score;
  std::string codes;
  float trouvee;
};

void verifier(const Cas& c) {
  SCOPED_TRACE(c.pourquoi);
  fixtures::Program_folder dossier;
  Etat_memoire_du_test memoire;
  std::vector<fixtures::Shape_entry> slots;
  for (const auto& e : c.emplacements) slots.push_back({e.art, e.code});
  if (!slots.empty()) fixtures::write_shape_file(dossier.file("forme.zub"), slots);
  std::vector<fixtures::Shape_entry> comp;
  for (const auto& e : c.compressees) comp.push_back({e.art, e.code});
  if (!comp.empty()) ecrire_compressees(dossier.file("forme.cmp"), comp);
  etat_memoire().nb_formes = static_cast<int16_t>(c.nb_formes >= 0 ? c.nb_formes : static_cast<int>(slots.size()));
  formes_modifiees();

  Options_extraction o;
  o.tolerance_maxi = c.tolerance_maxi;
  o.tolerance_forme_0 = c.tolerance_forme_0;
  Caractere car;
  car.car_score = c.score_avant;
  for (size_t i = 0; i < c.codes_avant.size(); ++i) car.car_codes[i] = static_cast<uint8_t>(c.codes_avant[i]);
  car.car_codes[7] = 99;
  forme_trouvee() = c.trouvee_avant;
  analyse_forme(c.image, car, c.base, o, c.formes_adaptees);

  EXPECT_EQ(car.car_score, c.score);
  std::string codes;
  for (int i = 0; i < 5; ++i)
    if (car.car_codes[i]) codes += static_cast<char>(car.car_codes[i]);
  EXPECT_EQ(codes, c.codes);
  EXPECT_EQ(car.car_codes[7], 99) << "codes 6 to 10 are never touched";
  EXPECT_EQ(forme_trouvee(), c.trouvee);
  EXPECT_TRUE(fixtures::file_exists(dossier.file("forme.zub"))) << "created when missing";
  EXPECT_TRUE(fixtures::file_exists(dossier.file("forme.cmp")));
}

TEST(AnalyseForme, CompressedFileThenSlots) {
  const Lignes car = image_de(kCar);
  // clang-format off
  const Cas cas[] = {
      {.pourquoi = "an exact compressed record ends the analysis before the slots",
       .compressees = {{kUnFaibleVide, "x"}, {kCar, "c"}},
       .emplacements = {{kCar, "s"}},
       .image = car,
       .formes_adaptees = true,
       .score = 0, .codes = "c", .trouvee = -1},
      {.pourquoi = "an exact slot",
       .emplacements = {{kUnFaibleVide, "x"}, {kCar, "s"}},
       .image = car,
       .score = 0, .codes = "s", .trouvee = 2},
      {.pourquoi = "a near compressed record: 5 x 1 + base, forme_trouvee 0",
       .compressees = {{kUnFaibleVide, "a"}},
       .image = car, .tolerance_maxi = 90,
       .score = 15, .codes = "a", .trouvee = 0},
      {.pourquoi = "a compressed record may differ in a full cell",
       .compressees = {{kUnPleinVide, "a"}},
       .emplacements = {{kUnPleinVide, "b"}},
       .image = car, .tolerance_maxi = 90,
       .score = 15, .codes = "a", .trouvee = 0},
      {.pourquoi = "near l: 5 + 10 + 2",
       .emplacements = {{kUnFaibleVide, "l"}},
       .image = car, .tolerance_maxi = 90,
       .score = 17, .codes = "l", .trouvee = 1},
      {.pourquoi = "near ll: no thin-mark penalty for a pair",
       .emplacements = {{kUnFaibleVide, "ll"}},
       .image = car, .tolerance_maxi = 90,
       .score = 15, .codes = "ll", .trouvee = 1},
      {.pourquoi = "near dot: 5 + 10 + 3",
       .compressees = {{kUnFaibleVide, "."}},
       .image = car, .tolerance_maxi = 90,
       .score = 18, .codes = ".", .trouvee = 0},
      {.pourquoi = "exact l: no penalty",
       .emplacements = {{kCar, "l"}},
       .image = car, .tolerance_maxi = 90,
       .score = 0, .codes = "l", .trouvee = 1},
      {.pourquoi = "a free slot equal to the grid never wins",
       .emplacements = {{kCar, ""}, {kUnFaibleVide, "b"}},
       .image = car, .tolerance_maxi = 90,
       .score = 15, .codes = "b", .trouvee = 2},
      {.pourquoi = "a free slot alone finds nothing",
       .emplacements = {{kCar, ""}},
       .image = car, .trouvee_avant = 21000,
       .score = Caractere::kRienTrouve, .codes = "", .trouvee = 21000},
      {.pourquoi = "nb_formes 0 leaves a compressed result in place",
       .compressees = {{kUnFaibleVide, "a"}},
       .emplacements = {{kCar, "s"}},
       .image = car, .tolerance_maxi = 90, .nb_formes = 0,
       .score = 15, .codes = "a", .trouvee = 0},
      {.pourquoi = "slots past nb_formes are not looked at",
       .emplacements = {{kUnFaibleVide, "a"}, {kCar, "s"}},
       .image = car, .tolerance_maxi = 90, .nb_formes = 1,
       .score = 15, .codes = "a", .trouvee = 1},
      {.pourquoi = "two differing weak cells survive a tolerance of 2",
       .emplacements = {{kDeuxFaiblesVides, "b"}},
       .image = car, .tolerance_maxi = 90, .base = 4,
       .score = 14, .codes = "b", .trouvee = 1},
      {.pourquoi = "a differing full cell disqualifies a slot",
       .emplacements = {{kUnPleinVide, "b"}},
       .image = car, .tolerance_maxi = 50,
       .score = Caractere::kRienTrouve, .codes = "", .trouvee = 0},
      {.pourquoi = "three differences are beyond a tolerance of 2",
       .emplacements = {{kTroisDifferences, "b"}},
       .image = car, .tolerance_maxi = 90,
       .score = Caractere::kRienTrouve, .codes = "", .trouvee = 0},
      {.pourquoi = "equal distances: the lower slot wins",
       .emplacements = {{kDeuxFaiblesVides, "z"}, {kUnFaibleVide, "a"}, {kUnFaiblePlein, "b"}},
       .image = car, .tolerance_maxi = 90,
       .score = 15, .codes = "a", .trouvee = 2},
      {.pourquoi = "a slot as far as the compressed record replaces it",
       .compressees = {{kDeuxFaiblesVides, "a"}},
       .emplacements = {{kDeuxFaiblesVides, "b"}},
       .image = car, .tolerance_maxi = 85, .base = 0,
       .score = 10, .codes = "b", .trouvee = 1},
      {.pourquoi = "the compressed record lowers the tolerance for the slots",
       .compressees = {{kDeuxFaiblesVides, "a"}},
       .emplacements = {{kTroisDifferences, "b"}},
       .image = car, .tolerance_maxi = 85, .base = 0,
       .score = 10, .codes = "a", .trouvee = 0},
      {.pourquoi = "the nearest compressed record wins, the first of equals",
       .compressees = {{kDeuxFaiblesVides, "a"}, {kUnFaibleVide, "b"}, {kUnFaiblePlein, "c"}},
       .image = car, .tolerance_maxi = 90, .base = 0,
       .score = 5, .codes = "b", .trouvee = 0},
      {.pourquoi = "0% tolerance: one difference everywhere finds nothing",
       .compressees = {{kUnFaibleVide, "a"}},
       .emplacements = {{kUnFaiblePlein, "b"}},
       .image = car, .tolerance_maxi = 50, .tolerance_forme_0 = 1,
       .score_avant = 1, .trouvee_avant = 21000,
       .score = 1, .codes = "", .trouvee = 21000},
      {.pourquoi = "nothing found leaves the caller's result",
       .emplacements = {{kTroisDifferences, "b"}},
       .image = car, .score_avant = 40, .codes_avant = "q", .trouvee_avant = 3,
       .score = 40, .codes = "q", .trouvee = 3},
      {.pourquoi = "an indifferent slot cell matches anything",
       .emplacements = {{kIndifferente, "s"}},
       .image = car,
       .score = 0, .codes = "s", .trouvee = 1},
      {.pourquoi = "an indifferent compressed cell never counts",
       .compressees = {{kIndifferente, "c"}},
       .image = car,
       .score = 0, .codes = "c", .trouvee = -1},
      {.pourquoi = "no ink matches an empty and indifferent slot",
       .emplacements = {{kCar, "x"}, {{"????", "", "  ??"}, "e"}},
       .image = bloc(0, -1, 0, -1),
       .score = 0, .codes = "e", .trouvee = 2},
      {.pourquoi = "without adapted shapes the analysis ends after the first scan",
       .emplacements = {{art_de(lire_grille(bloc(0, 4, 0, 19), kLectureElargie)), "a"}},
       .image = bloc(0, 4, 0, 19),
       .score = Caractere::kRienTrouve, .codes = "", .trouvee = 0},
  };
  // clang-format on
  for (const auto& c : cas) verifier(c);
}

TEST(AnalyseForme, AdaptedPasses) {
  const Lignes large = bloc(0, 4, 0, 39);
  const Art elargie = art_de(lire_grille(large, kLectureElargie));
  const Art retrecie = art_de(lire_grille(large, kLectureRetrecie));
  const Lignes etroit = bloc(0, 4, 0, 29);
  // A full cell and a weak one, and the slots the tolerant scans accept.
  const Lignes faible = bloc(0, 4, 0, 4, {{2, 12}});
  const Art faible_vide = {"!               "};
  const Art faible_plein = {"! !             "};
  // clang-format off
  const Cas cas[] = {
      {.pourquoi = "a widened exact m is refused, the narrowed pass then finds a",
       .emplacements = {{elargie, "m"}, {retrecie, "a"}},
       .image = large, .formes_adaptees = true,
       .score = 0, .codes = "a", .trouvee = 40002},
      {.pourquoi = "a widened exact a stands",
       .emplacements = {{elargie, "a"}, {retrecie, "b"}},
       .image = large, .formes_adaptees = true,
       .score = 0, .codes = "a", .trouvee = 20001},
      {.pourquoi = "a narrowed exact l is refused",
       .emplacements = {{retrecie, "l"}},
       .image = large, .formes_adaptees = true, .trouvee_avant = 5,
       .score = Caractere::kRienTrouve, .codes = "", .trouvee = 0},
      {.pourquoi = "ink in column 65 or beyond: no widened pass",
       .emplacements = {{elargie, "a"}},
       .image = bloc(0, 4, 0, 39, {{20, 70}}), .formes_adaptees = true, .trouvee_avant = 5,
       .score = Caractere::kRienTrouve, .codes = "", .trouvee = 5},
      {.pourquoi = "ink within columns 1 to 36: no narrowed pass",
       .emplacements = {{art_de(lire_grille(etroit, kLectureRetrecie)), "a"}},
       .image = etroit, .formes_adaptees = true, .trouvee_avant = 5,
       .score = Caractere::kRienTrouve, .codes = "", .trouvee = 5},
      {.pourquoi = "extra weak ink: first tolerant scan",
       .emplacements = {{faible_vide, "o"}},
       .image = faible, .formes_adaptees = true,
       .score = 0, .codes = "o", .trouvee = 60001},
      {.pourquoi = "weak where the slot is full: second tolerant scan",
       .emplacements = {{faible_plein, "o"}},
       .image = faible, .formes_adaptees = true,
       .score = 0, .codes = "o", .trouvee = 80001},
      {.pourquoi = "both scans would match: the first scan's slot",
       .emplacements = {{faible_plein, "p"}, {faible_vide, "o"}},
       .image = faible, .formes_adaptees = true,
       .score = 0, .codes = "o", .trouvee = 60002},
      {.pourquoi = "full where the slot is empty: neither scan",
       .emplacements = {{{"!", "", "", "   ."}, "o"}},
       .image = image_de({"! !", "", "", "   ."}), .formes_adaptees = true, .trouvee_avant = 5,
       .score = Caractere::kRienTrouve, .codes = "", .trouvee = 5},
      {.pourquoi = "a comma after the tolerant pass is refused",
       .emplacements = {{faible_vide, ","}},
       .image = faible, .formes_adaptees = true,
       .score = Caractere::kRienTrouve, .codes = "", .trouvee = 0},
      {.pourquoi = "the caller's comma is refused too",
       .image = faible, .formes_adaptees = true, .score_avant = 40, .codes_avant = ",", .trouvee_avant = 5,
       .score = Caractere::kRienTrouve, .codes = "", .trouvee = 0},
      {.pourquoi = "without a weak cell no tolerant pass and no refusal",
       .image = large, .formes_adaptees = true, .score_avant = 40, .codes_avant = ",", .trouvee_avant = 5,
       .score = 40, .codes = ",", .trouvee = 5},
      {.pourquoi = "an exact first pass ends the analysis",
       .emplacements = {{art_de(lire_grille(faible)), ","}},
       .image = faible, .formes_adaptees = true,
       .score = 0, .codes = ",", .trouvee = 1},
  };
  // clang-format on
  for (const auto& c : cas) verifier(c);
}

TEST(AnalyseForme, IrregularCellBytesAlwaysDiffer) {
  fixtures::Program_folder dossier;
  Etat_memoire_du_test memoire;
  Enr_forme slot;
  slot.grille = fixtures::grid_from_art(kCar);
  slot.code.poser("a");
  Enr_forme bizarre = slot;
  bizarre.code.poser("b");
  bizarre.grille.cases[3] = 7;  // a weak cell of the character, stored as 7
  Enr_forme bizarre_plein = slot;
  bizarre_plein.code.poser("c");
  bizarre_plein.grille.cases[1] = 9;  // a full cell of the character
  std::string s;
  for (const Enr_forme* e : {&bizarre_plein, &bizarre}) s.append(reinterpret_cast<const char*>(e), sizeof *e);
  fixtures::write_file(dossier.file("forme.zub"), s);
  etat_memoire().nb_formes = 2;
  formes_modifiees();
  Options_extraction o;
  o.tolerance_forme_0 = 0;
  o.tolerance_maxi = 90;
  Caractere car;
  analyse_forme(image_de(kCar), car, 0, o, false);
  EXPECT_EQ(car.car_score, 5);
  EXPECT_EQ(car.car_codes[0], 'b');
}

TEST(AnalyseForme, PartialLastCompressedRecord) {
  fixtures::Program_folder dossier;
  Etat_memoire_du_test memoire;
  ecrire_compressees(dossier.file("forme.cmp"), {{kUnFaibleVide, "a"}, {kCar, "c"}});
  std::string s = fixtures::read_file(dossier.file("forme.cmp"));
  s.resize(37 + 20);  // the second record loses its end, code included
  fixtures::write_file(dossier.file("forme.cmp"), s);
  formes_modifiees();
  Options_extraction o;
  o.tolerance_forme_0 = 0;
  o.tolerance_maxi = 90;
  Caractere car;
  analyse_forme(image_de(kCar), car, 0, o, false);
  // Its missing bytes read as NUL (full cells): far from this character.
  EXPECT_EQ(car.car_score, 5);
  EXPECT_EQ(car.car_codes[0], 'a');
}

TEST(MemoireFormes, ReadOnceAndAgainWhenChanged) {
  fixtures::Program_folder dossier;
  Etat_memoire_du_test memoire;
  etat_memoire().nb_formes = 1;
  fixtures::write_shape_file(dossier.file("forme.zub"), {{kCar, "a"}});
  Memoire_formes& m = memoire_formes();
  m.invalider();
  Options_extraction o;
  const auto code = [&] {
    Caractere car;
    analyse_forme(image_de(kCar), car, 0, o, false);
    return car.car_codes[0];
  };
  EXPECT_EQ(code(), 'a');
  const int lectures = m.lectures();
  EXPECT_EQ(code(), 'a');
  EXPECT_EQ(m.lectures(), lectures) << "unchanged files are not read again";

  // A writer that says so is seen at once, even within one clock tick.
  fixtures::write_shape_file(dossier.file("forme.zub"), {{kCar, "b"}});
  formes_modifiees();
  EXPECT_EQ(code(), 'b');
  // A file changed from outside is looked at again once the program creates
  // a file, as every extraction does with its scratch files, or opens that
  // file for writing. The openings and writes of another file, which the
  // character editor makes at every record, are no reason to look at the disk.
  fixtures::write_file(dossier.file("ocr.zub"), "");
  fixtures::write_shape_file(dossier.file("forme.zub"), {{kUnFaibleVide, "z"}, {kCar, "c"}});
  etat_memoire().nb_formes = 2;
  EXPECT_EQ(code(), 'b');
  {
    Binary_file autre;
    ASSERT_TRUE(autre.open(dossier.file("ocr.zub")));
    ASSERT_TRUE(autre.write(1, "x"));
  }
  EXPECT_EQ(code(), 'b');
  {
    Binary_file scratch;
    ASSERT_TRUE(scratch.open(dossier.file("OCR.tmp")));
  }
  EXPECT_EQ(code(), 'c') << "a file that changed length is seen without being told";
  fixtures::write_shape_file(dossier.file("forme.zub"), {{kUnFaibleVide, "z"}, {kUnFaibleVide, "y"}, {kCar, "d"}});
  etat_memoire().nb_formes = 3;
  EXPECT_EQ(code(), 'c');
  {
    Binary_file formes;
    ASSERT_TRUE(formes.open(dossier.file("forme.zub")));
  }
  EXPECT_EQ(code(), 'd');
  // Another set reads its own files.
  fixtures::write_shape_file(dossier.file("forme.zu3"), {{kCar, "3"}});
  etat_memoire().fichiers = jeu_fichiers::du_jeu(3);
  EXPECT_EQ(code(), '3');
  EXPECT_TRUE(fixtures::file_exists(dossier.file("forme.cm3")));
}

}  // namespace
