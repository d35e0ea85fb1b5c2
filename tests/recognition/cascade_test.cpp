/*
 * Checks the recognition cascade, which looks a character up in an exact stage, a shape analysis
 * and nearest stages over variants of its image, against memory files written for each case. A
 * fixture writes and loads those files, reopens them as numbered files, runs one character and
 * keeps the stages reported by an observer. Most tests are tables of cases giving options,
 * tolerances and records, with the expected stages, score and codes. The others compare the search
 * past the 15000 banked records with a plain scan of the file, rewrite a record between two
 * searches, or stop the run at a yield. The flag, observer, yield callback and open files are
 * shared by the whole program, so each test has to put them back.
 */
#include "recognition/cascade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "cascade_test_support.h"
#include "common/diff_tables.h"
#include "common/program.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"
#include "recognition/cascade_internal.h"
#include "recognition/enregistrement_memoires.h"
#include "recognition/forme.h"
#include "support/fixtures.h"

namespace {

using namespace cascade_test;

// Each expected tolerance is (100 - gauge) % x 1.5 x the box's area x the scale squared. For the
// 160 x 20 box the scale is 80 / 160 = 0.5, so gauge 99 gives 0.01 x 1.5 x 3200 x 0.25 = 12 and
// gauge 98 gives 24. A font code other than 0 replaces this rule by 0 and 95 % of the scaled area.
TEST(TolerancesCaractere, FromTheBoxAndTheGauges) {
  struct Cas {
    const char* pourquoi;
    int x1, y1, x2, y2;
    int jauge2, jauge3;
    int16_t code_police;
    float echelle, tol_ocr, tol_maxi;
  };
  // clang-format off
  const Cas cas[] = {
      {"a 40 x 40 box: scale 1, 1.5 % and 3 % of 1600 cells", 10, 20, 50, 60, 99, 98, 0, 1, 24, 48},
      {"a wide box is scaled by its width: 1.5 % of 160 x 20 x 0.5 x 0.5", 0, 0, 160, 20, 99, 98, 0, 0.5f, 12, 24},
      {"as wide as high in the frame: scaled by the height, 1.5 % of 10 x 20 x 4 x 4", 0, 0, 20, 10, 99, 98, 0, 4, 48, 96},
      {"the gauges' shares: (100 - 90) % and (100 - 50) % times 1.5", 0, 0, 40, 40, 90, 50, 0, 1, 240, 1200},
      {"gauges at 100 accept only exact matches", 0, 0, 40, 40, 100, 100, 0, 1, 0, 0},
      {"no width: no tolerance, scale of the height", 5, 0, 5, 20, 99, 98, 0, 2, 0, 0},
      {"no height: no tolerance, scale of the width", 0, 5, 40, 5, 99, 98, 0, 2, 0, 0},
      {"a single pixel keeps the previous scale", 3, 3, 3, 3, 99, 98, 0, 7, 0, 0},
      {"a reversed box is treated as empty", 40, 40, 0, 0, 99, 98, 0, 7, 0, 0},
      {"font learning: nothing but exact, abandon at 95 % of the scaled area", 0, 0, 40, 40, 99, 98, 'a', 1, 0, 1520},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    Caractere car;
    car.car_x1 = static_cast<int16_t>(c.x1);
    car.car_y1 = static_cast<int16_t>(c.y1);
    car.car_x2 = static_cast<int16_t>(c.x2);
    car.car_y2 = static_cast<int16_t>(c.y2);
    // The last argument is the scale of the preceding character. It is 7 so that the cases
    // expecting it back, the single pixel and the reversed box, cannot be confused with a scale
    // computed from the box.
    const Tolerances_caractere t = tolerances_caractere(car, c.jauge2, c.jauge3, c.code_police, 7);
    EXPECT_FLOAT_EQ(t.echelle_car, c.echelle);
    EXPECT_FLOAT_EQ(t.tol_ocr, c.tol_ocr);
    EXPECT_FLOAT_EQ(t.tol_maxi, c.tol_maxi);
  }
}

// One character through the cascade, with the memories of the program folder
// open as the recognition run opens them.
class Cascade : public ::testing::Test {
 protected:
  // The run flag must be up before any search, since a cascade that finds it down at a yield
  // returns false. The memory state is replaced as a whole because it outlives the fixture and
  // would carry over from the test before.
  void SetUp() override {
    construire_tables_differences();
    drapeau_extraction().demarrer();
    etat_memoire() = Etat_memoire();
    etat_memoire().nb_formes = 0;
    // Builds a trace such as "F P0 P1": one letter per stage, with the variant's number after P
    // only. Nearest stages also leave a copy of their image and tolerances, because the cascade
    // changes both in the same Etat_sortie as it goes on.
    observer_cascade([this](Etape_cascade etape, int v, const Etat_sortie& sortie) {
      if (!etapes.empty()) etapes += ' ';
      etapes += etape == Etape_cascade::Exacte ? 'E' : etape == Etape_cascade::Forme ? 'F' : 'P';
      if (etape == Etape_cascade::Proche) etapes += std::to_string(v);
      if (etape == Etape_cascade::Proche) vues.push_back({v, sortie.img_variante, sortie.tol_ocr, sortie.tol_maxi});
    });
  }
  // The observer holds a pointer to this fixture and a yield callback may hold references to a
  // test's locals, so both are taken out before those objects are gone. An empty memory is loaded
  // last so that no record reaches the next test.
  void TearDown() override {
    observer_cascade({});
    definir_ceder({});
    drapeau_extraction().arreter();
    fichiers_ouverts().close_all();
    memoire_vide();
  }

  // Loads a file of zero bytes. It needs the folder, which still exists in TearDown because
  // members are destroyed after it.
  void memoire_vide() {
    fixtures::write_file(dossier.file("ocr.zub"), "");
    charger_memoire_precise();
  }

  // Writes the exact-character and script files and loads the memory.
  void memoires(const std::string& precis, const std::string& script = "") {
    // Both files are written before the load. Leaving out the script empties script.zub, so a case
    // does not inherit the script of the one before.
    fixtures::write_file(dossier.file("ocr.zub"), precis);
    fixtures::write_file(dossier.file("script.zub"), script);
    charger_memoire_precise();
  }

  // Opens files 1 and 3 as the run does and recognises `lignes` with the
  // given tolerances. Returns what the cascade returned.
  bool reconnaitre(const Lignes_image& lignes, float tol_ocr, float tol_maxi, const Reglages_cascade& r) {
    // The files are opened afresh because memoires may have rewritten them since the last call.
    // The state is then cleared before the file length and the script are put into it; clearing it
    // later would lose both.
    fichiers_ouverts().close_all();
    fichiers_ouverts().open(1, dossier.file("ocr.zub"));
    fichiers_ouverts().open(3, dossier.file("script.zub"));
    raz_tampon1();
    e = Etat_sortie();
    e.long_memoire = fichiers_ouverts().file(1).length();
    relire_script(e);
    e.img_lignes = lignes;
    e.img_variante = lignes;
    e.tol_ocr = tol_ocr;
    e.tol_maxi = tol_maxi;
    car = Caractere();
    etapes.clear();
    vues.clear();
    // The counters only grow during a run, so they are noted just before the cascade: what opening
    // the files and reading the script added is not charged to the search.
    remplissages_avant = tampon1().remplissages();
    lectures_avant = lectures_hors_banques();
    return reconnaitre_caractere(e, car, r);
  }

  // What one nearest stage was given, held by value so that it can be compared after the cascade
  // has moved on to other variants.
  struct Vue {
    int variante;
    Lignes_image image;
    float tol_ocr, tol_maxi;
  };

  fixtures::Program_folder dossier;
  // The state and the character stay here after reconnaitre returns, so that a test can inspect
  // them or run a second search on the same state without reopening the files.
  Etat_sortie e;
  Caractere car;
  std::string etapes;
  std::vector<Vue> vues;
  int64_t remplissages_avant = 0;
  int64_t lectures_avant = 0;
};

// Checks which stages run and in what order, and which result ends the cascade early. With tol_ocr
// 24 and tol_maxi 48, a record at distance 30 is kept by P0 but does not end the cascade. P4
// doubles tol_ocr to 48, and as 30 is within it the trace stops before P5.
TEST_F(Cascade, StagesByTheOptions) {
  const Lignes_image l = lettre_l();
  const std::string tout = "P0 P1 P2 P3 P4 P5 P6 P7";
  struct Cas {
    const char* pourquoi;
    std::function<void(Options_extraction&)> options;
    float tol_ocr = 24, tol_maxi = 48;
    // Pairs of a record number, counted from 1, and its content. The highest number also serves as
    // the count of records in the file, as the tables here use record 1 or none.
    std::vector<std::pair<int, Enr>> precis;
    bool forme = false;  // slot 1 holds the letter's shape under "s"
    int16_t code_police = 0;
    std::string etapes;
    float score;
    std::string codes;
  };
  const float rien = Caractere::kRienTrouve;
  // clang-format off
  const Cas cas[] = {
      {"defaults: shape analysis and one nearest stage", {}, 24, 48, {}, false, 0, "F P0", rien, ""},
      {"defaults with both tolerances 0: the exact stage instead", {}, 0, 0, {}, false, 0, "F E", rien, ""},
      {"one tolerance not 0 is enough for the nearest stage", {}, 0, 1, {}, false, 0, "F P0", rien, ""},
      {"existing characters first", [](auto& o) { o.rechercher_existants = 1; }, 24, 48, {}, false, 0, "E F P0", rien, ""},
      {"existing characters and tolerances 0: one exact stage",
       [](auto& o) { o.rechercher_existants = 1; }, 0, 0, {}, false, 0, "E F", rien, ""},
      {"no minimal search: the seven variants", [](auto& o) { o.recherche_minimale = 0; }, 24, 48, {}, false, 0,
       "F " + tout, rien, ""},
      {"shape analysis at the end of a minimal search runs after the first search",
       [](auto& o) { o.forme_commencer = 0; o.forme_terminer = -1; }, 24, 48, {}, false, 0, "P0 F", rien, ""},
      {"shape analysis at the very end, after the variants",
       [](auto& o) { o.forme_commencer = 0; o.forme_terminer = -1; o.recherche_minimale = 0; }, 24, 48, {}, false, 0,
       tout + " F", rien, ""},
      {"shape analysis after the first search, then the variants",
       [](auto& o) { o.forme_commencer = 0; o.forme_apres = -1; o.recherche_minimale = 0; }, 24, 48, {}, false, 0,
       "P0 F P1 P2 P3 P4 P5 P6 P7", rien, ""},
      {"font learning: exact stage, shape analysis and one nearest stage, never a variant",
       [](auto& o) { o.recherche_minimale = 0; o.forme_commencer = 0; }, 0, 1520, {}, false, 'a', "E F P0", rien, ""},
      {"an exact record ends the cascade at its exact stage",
       [](auto& o) { o.rechercher_existants = 1; }, 24, 48, {{1, {Image_car::depuis_lignes(l), "a"}}}, false, 0, "E", 0, "a"},
      {"an exact record found by the nearest stage", {}, 24, 48, {{1, {Image_car::depuis_lignes(l), "a"}}}, false, 0,
       "F P0", 0, "a"},
      {"a record within tol_ocr: no variant", [](auto& o) { o.recherche_minimale = 0; }, 24, 48,
       {{1, {avec_ecarts(l, 3), "b"}}}, false, 0, "F P0", 3, "b"},
      {"a record above tol_ocr stays the result; the doubled tolerance accepts it before variant 5",
       [](auto& o) { o.recherche_minimale = 0; }, 24, 48, {{1, {avec_ecarts(l, 30), "b"}}}, false, 0,
       "F P0 P1 P2 P3 P4", 30, "b"},
      {"a record found by variant 1 within tol_ocr ends the cascade before variant 2",
       [](auto& o) { o.recherche_minimale = 0; }, 10, 48, {{1, {Image_car::depuis_lignes(variante(1, l)), "v"}}}, false, 0,
       "F P0 P1", 0, "v"},
      {"a record beyond tol_maxi is never taken", {}, 24, 48, {{1, {avec_ecarts(l, 49), "b"}}}, false, 0, "F P0", rien, ""},
      {"an exact shape ends the cascade", {}, 24, 48, {}, true, 0, "F", 0, "s"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    memoires(fichier_precis(static_cast<int>(c.precis.size()), c.precis));
    // The cases share one folder and one memory state, so both branches set the shape file and the
    // count. Without the second branch, a case placed after one with a shape would still find "s".
    if (c.forme) {
      ecrire_forme(dossier.file("forme.zub"), l, "s");
      etat_memoire().nb_formes = 1;
    } else {
      fixtures::write_file(dossier.file("forme.zub"), "");
      formes_modifiees();
      etat_memoire().nb_formes = 0;
    }
    Reglages_cascade r;
    if (c.options) c.options(r.options);
    r.code_police = c.code_police;
    // True is expected even where nothing is found. False is kept for a run that was stopped, so
    // an empty result has to be read from the score and the codes.
    EXPECT_TRUE(reconnaitre(l, c.tol_ocr, c.tol_maxi, r));
    EXPECT_EQ(etapes, c.etapes);
    EXPECT_EQ(car.car_score, c.score);
    EXPECT_EQ(codes(car), c.codes);
  }
}

// Checks that a variant leaving the image as it was is not searched again. Variant 4 changes only
// the tolerances, so it is skipped when they are 0, as twice 0 accepts nothing new.
TEST_F(Cascade, VariantsSearchedAndTheirTolerances) {
  Lignes_image blocs = vide();
  bloc(blocs, 5, 8, 11, 14);  // whole 2 x 2 blocks from an odd row and column
  struct Cas {
    const char* pourquoi;
    Lignes_image image;
    float tol_ocr, tol_maxi;
    std::vector<int> cherchees;
  };
  // clang-format off
  const Cas cas[] = {
      {"every variant changes the letter", lettre_l(), 24, 48, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"no ink: only the doubled tolerances and the slants", vide(), 24, 48, {0, 4, 6, 7}},
      {"ink in whole 2 x 2 blocks: the coarse variants change nothing", blocs, 24, 48, {0, 1, 2, 4, 6, 7}},
      {"tolerances 0: no search of the character itself, and doubling 0 searches nothing",
       lettre_l(), 0, 0, {1, 2, 3, 5, 6, 7}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // With no records nothing can be found, so no result cuts the list of variants short.
    memoires("");
    Reglages_cascade r;
    r.options.recherche_minimale = 0;
    EXPECT_TRUE(reconnaitre(c.image, c.tol_ocr, c.tol_maxi, r));
    std::vector<int> cherchees;
    for (const Vue& v : vues) {
      cherchees.push_back(v.variante);
      SCOPED_TRACE("variant " + std::to_string(v.variante));
      // Each variant is expected to come from the character as read, not from the variant before
      // it; chained changes would fail here from the second one on.
      EXPECT_EQ(v.image, v.variante == 0 ? c.image : variante(v.variante, c.image));
      // The doubling starts at its own variant and holds for those after it: 24 and 48 become 48
      // and 96 for variants 4 to 7.
      const float facteur = v.variante >= kVarianteTolerancesDoublees ? 2.0f : 1.0f;
      EXPECT_EQ(v.tol_ocr, c.tol_ocr * facteur);
      EXPECT_EQ(v.tol_maxi, c.tol_maxi * facteur);
    }
    EXPECT_EQ(cherchees, c.cherchees);
    EXPECT_EQ(e.tol_ocr, c.tol_ocr * 2) << "the doubled tolerances stay for the rest of the character";
    EXPECT_EQ(e.img_lignes, c.image) << "the character as read is never changed";
  }
}

// The banks hold 15000 records of 405 bytes, 400 of image and 5 of code, so record 15001 begins at
// byte 6,075,001 of the file, counting from 1. Cases stand on both sides of that border and past
// record 150,000, and then go on to the script memory, whose codes may be longer than 5
// characters.
TEST_F(Cascade, RecordsPastTheBanksAndTheScriptMemory) {
  const Lignes_image l = lettre_l();
  const Image_car exacte = Image_car::depuis_lignes(l);
  struct Cas {
    const char* pourquoi;
    int total;  // records of the exact-character file
    std::vector<std::pair<int, Enr>> precis;
    std::vector<Enr> script;
    bool exact_d_abord;  // "Rechercher les caractères existants"
    float score;
    std::string codes;
    bool fichier_lu;  // the records past the banks were read from file 1
  };
  const float rien = Caractere::kRienTrouve;
  // clang-format off
  const Cas cas[] = {
      {"record 15001 found exactly past the banks", 15001, {{15001, {exacte, "z"}}}, {}, true, 0, "z", true},
      {"record 15001 found by distance past the banks", 15001, {{15001, {avec_ecarts(l, 3), "z"}}}, {}, false, 3, "z", true},
      {"a free record past the banks is no match", 15001, {{15001, {exacte, ""}}}, {}, true, rien, "", true},
      {"record 150,002 found exactly past the banks", 150002, {{150002, {exacte, "z"}}}, {}, true, 0, "z", true},
      {"record 150,002 found by distance past the banks", 150002, {{150001, {avec_ecarts(l, 30), "y"}},
       {150002, {avec_ecarts(l, 3), "z"}}}, {}, false, 3, "z", true},
      {"15000 records: record 15000 comes from bank 8, nothing is read from the file",
       15000, {{15000, {exacte, "y"}}}, {}, true, 0, "y", false},
      {"15000 records and no match: nothing is read beyond", 15000, {}, {}, false, rien, "", false},
      {"a script match gives all seven characters", 1, {}, {{exacte, "abcdefg"}}, true, 0, "abcdefg", false},
      {"a near script record gives its seven characters and its distance", 1, {},
       {{avec_ecarts(l, 2), "abcdefg"}}, false, 2, "abcdefg", false},
      {"a free script record is passed over", 1, {}, {{exacte, ""}, {exacte, "xyz"}}, true, 0, "xyz", false},
      {"ten characters of script", 1, {}, {{exacte, "0123456789"}}, true, 0, "0123456789", false},
      {"the banks come before the script", 1, {{1, {exacte, "a"}}}, {{exacte, "script"}}, true, 0, "a", false},
      {"a nearer script record replaces a bank's", 1, {{1, {avec_ecarts(l, 30), "a"}}}, {{avec_ecarts(l, 5), "script"}},
       false, 5, "script", false},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    memoires(fichier_precis(c.total, c.precis), fichier_script(c.script));
    Reglages_cascade r;
    r.options.rechercher_existants = c.exact_d_abord ? 1 : 0;
    r.options.forme_commencer = 0;
    // A distance up to 24 ends the search, while one up to 48 is only kept as the best so far.
    // That is why the bank record at 30 gives way to the script record at 5.
    EXPECT_TRUE(reconnaitre(l, 24, 48, r));
    EXPECT_EQ(car.car_score, c.score);
    EXPECT_EQ(codes(car), c.codes);
    // The two counters tell two ways of reading apart: this one must rise only when records past
    // the banks are needed, and the refills of the read window must not rise at all.
    EXPECT_EQ(lectures_hors_banques() > lectures_avant, c.fichier_lu);
    EXPECT_EQ(tampon1().remplissages(), remplissages_avant)
        << "the records past the banks are searched in memory, not record by record through the read window";
  }
}

// Which record past the banks is found: the first in file order among equals,
// after the banks and before the script, however far into the file.
TEST_F(Cascade, TiesAndOrderPastTheBanks) {
  const Lignes_image l = lettre_l();
  const Image_car exacte = Image_car::depuis_lignes(l);
  const auto d = [&l](int n) { return avec_ecarts(l, n); };
  struct Cas {
    const char* pourquoi;
    int total;
    // A cut of 3 from a last record coded "abcde" leaves 400 image bytes and "ab". A cut of 10
    // leaves 395 image bytes, too few to equal an image.
    int coupe;  // bytes taken off the end of the file
    std::vector<std::pair<int, Enr>> precis;
    std::vector<Enr> script;
    bool exact_d_abord;
    // The tie cases use 2, below their distances of 4, 5 and 10, so that the scan goes on to the
    // later record. With 24 the record at 20 ends the scan although an exact one follows.
    float tol_ocr;
    float score;
    std::string codes;
  };
  const float rien = Caractere::kRienTrouve;
  // clang-format off
  const Cas cas[] = {
      {"exact: the first record with a code, past a free twin", 15003, 0,
       {{15001, {exacte, ""}}, {15002, {exacte, "a"}}, {15003, {exacte, "b"}}}, {}, true, 24, 0, "a"},
      {"nearest: a tie keeps the earlier record", 15003, 0,
       {{15001, {d(5), "a"}}, {15003, {d(5), "b"}}}, {}, false, 2, 5, "a"},
      {"nearest: a nearer later record replaces", 15003, 0,
       {{15001, {d(10), "a"}}, {15003, {d(4), "b"}}}, {}, false, 2, 4, "b"},
      {"nearest: a tie across record 150,000 keeps the earlier record", 150001, 0,
       {{150000, {d(5), "a"}}, {150001, {d(5), "b"}}}, {}, false, 2, 5, "a"},
      {"nearest: the first record within tol_ocr ends the search before a nearer one", 15002, 0,
       {{15001, {d(20), "a"}}, {15002, {exacte, "b"}}}, {}, false, 24, 20, "a"},
      {"a tie between bank 8 and the records past it: the bank's", 15001, 0,
       {{15000, {d(5), "y"}}, {15001, {d(5), "z"}}}, {}, false, 2, 5, "y"},
      {"a tie between the records past the banks and the script: the file's", 15001, 0,
       {{15001, {d(5), "z"}}}, {{d(5), "script"}}, false, 2, 5, "z"},
      {"exact: a record past the banks before the script", 15001, 0,
       {{15001, {exacte, "z"}}}, {{exacte, "script"}}, true, 24, 0, "z"},
      {"a record cut by the end of the file: the missing code bytes are NUL", 15001, 3,
       {{15001, {exacte, "abcde"}}}, {}, true, 24, 0, "ab"},
      {"a record whose image is cut by the end of the file is never found exactly", 15001, 10,
       {{15001, {exacte, ""}}}, {}, true, 0, rien, ""},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    std::string precis = fichier_precis(c.total, c.precis);
    // Only the file's last record is shortened, since each cut is smaller than the 405 bytes of a
    // record.
    precis.resize(precis.size() - static_cast<size_t>(c.coupe));
    memoires(precis, fichier_script(c.script));
    Reglages_cascade r;
    r.options.rechercher_existants = c.exact_d_abord ? 1 : 0;
    r.options.forme_commencer = 0;
    EXPECT_TRUE(reconnaitre(l, c.tol_ocr, 48, r));
    EXPECT_EQ(car.car_score, c.score);
    EXPECT_EQ(codes(car), c.codes);
  }
}

// The records past the banks as the search reads them in the file itself:
// one after the other, the distance summed from diff_bits after every
// differing byte, the bytes taken column by column, with a yield after the
// first record and every 100th. The yardstick of the search in memory.
struct Balayage_fichier {
  // A reference, not a copy of several megabytes: the string must outlive the model and keep its
  // content while the model scans.
  const std::string& fichier;
  // Adds up over calls, so the caller sets it back to 0 between the exact and the nearest scan to
  // count each by itself.
  int cessions = 0;

  // Positions count from 1, hence p - 1. A start beyond the end gives an empty string instead of
  // the exception substr would throw. With `complet` the bytes beyond the end read as NUL; without
  // it the result stays short and cannot equal a full image.
  std::string lire(int64_t p, int64_t n, bool complet) const {
    std::string s = p <= static_cast<int64_t>(fichier.size()) ? fichier.substr(static_cast<size_t>(p - 1), n) : "";
    if (complet) s.resize(static_cast<size_t>(n), '\0');
    return s;
  }
  // A record whose code bytes are all NUL is free: its image may match, but it must not become the
  // result.
  static bool code_vide(const std::string& code) {
    return std::all_of(code.begin(), code.end(), [](char o) { return o == 0; });
  }
  static void poser(Caractere& car, const std::string& code) {
    for (size_t i = 0; i < code.size(); ++i) car.car_codes[i] = static_cast<uint8_t>(code[i]);
  }
  // An image match on a free record does not end the scan, so a later twin with a code is found.
  // The character is left untouched when the scan finds nothing.
  bool exact(const Image_car& image, Caractere& car) {
    for (int64_t p = kDebutHorsBanques; p <= static_cast<int64_t>(fichier.size()); p += Enr_precis::kTaille) {
      if (lire(p, 400, false) == image.chaine()) {
        const std::string code = lire(p + 400, 5, true);
        if (!code_vide(code)) {
          poser(car, code);
          car.car_score = 0;
          return true;
        }
      }
      // 40500 is 100 records of 405 bytes, so the count rises after records 1, 101, 201 and so on
      // past the banks: 250 records without a match give 3 yields. A match returns before this
      // line and adds none.
      if ((p - kDebutHorsBanques) % 40500 == 0) ++cessions;
    }
    return false;
  }
  // The score already in the character is the distance to beat, and each accepted record lowers
  // it. The result is the first record within tol_ocr, otherwise the earliest of the nearest ones
  // within tol_maxi.
  bool proche(const Image_car& image, Caractere& car, float tol_ocr, float tol_maxi) {
    for (int64_t p = kDebutHorsBanques; p <= static_cast<int64_t>(fichier.size()); p += Enr_precis::kTaille) {
      // Unlike the exact scan, this one fills a cut record up with NUL, so a shortened image is
      // still measured, its lost bytes counting as 0.
      const std::string enr = lire(p, 405, true);
      float nb = 0;
      bool abandon = false;
      for (int k = 0; k < 10 && !abandon; ++k) {
        for (int t = 0; t < 40; ++t) {
          const uint8_t a = image.octets[static_cast<size_t>(10 * t + k)];
          const uint8_t b = static_cast<uint8_t>(enr[static_cast<size_t>(10 * t + k)]);
          if (a == b) continue;
          // The table is indexed by both bytes: 1 against 2 is entry 1 * 256 + 2 = 258. Equal
          // bytes skip the addition and the test, so an identical image keeps a sum of 0.
          nb += static_cast<float>(diff_bits[a * 256 + b]);
          // With >= an equal distance is dropped and the earlier record stays. With > a distance
          // of exactly tol_maxi still passes: for 48, a sum of 48 is kept and 49 is not.
          if (nb >= car.car_score || nb > tol_maxi) {
            abandon = true;
            break;
          }
        }
      }
      // The score is lowered only together with the code. A free record that lowered it would shut
      // out coded records farther away.
      if (!abandon && !code_vide(enr.substr(400))) {
        poser(car, enr.substr(400));
        car.car_score = nb;
        if (nb <= tol_ocr) return true;
      }
      if ((p - kDebutHorsBanques) % 40500 == 0) ++cessions;
    }
    return false;
  }
};

// Compares score, codes and number of yields with the model over 36 drawn files. The banks hold
// only free records and the script is empty, so any result must come from the records past the
// banks.
TEST_F(Cascade, PastTheBanksTheSameRecordsAsTheFileScan) {
  const Lignes_image l = lettre_l();
  const Image_car base = Image_car::depuis_lignes(l);
  // The fixed seed makes a failing trial come back when the test is run again with the same
  // library. Adding, removing or moving a draw changes all the trials after it.
  std::mt19937 alea(20261228);
  // The numbers of all 400 x 8 = 3200 cells of an image. Flipping the first n after a shuffle
  // touches n different cells, so no flip undoes another and the distance is exactly n.
  std::vector<int> cellules(Image_car::kTaille * 8);
  std::iota(cellules.begin(), cellules.end(), 0);
  // Distances drawn often alike, for ties, 48 and 49 at the abandonment
  // threshold: in some trials exact twins and records within tol_ocr, which
  // end the scan early; in others none, so that the scan runs to the end.
  const std::vector<int> tirages[] = {
      {0, 3, 5, 5, 5, 8, 12, 12, 20, 30, 48, 49, 60, 200},
      {25, 30, 30, 35, 40, 48, 48, 49, 60, 200},
      {49, 60, 200, 1000},
  };
  const float tolerances_ocr[] = {0, 2, 5, 24};
  // None is 0, so the nearest stage runs whenever the exact one has not ended the cascade. 3200 is
  // the number of cells, so with it no distance is too great.
  const float tolerances_maxi[] = {1, 10, 48, 3200};
  for (int essai = 0; essai < 36; ++essai) {
    SCOPED_TRACE("trial " + std::to_string(essai));
    const int apres = 150 + static_cast<int>(alea() % 260);
    const std::vector<int>& distances = tirages[alea() % std::size(tirages)];
    // Free records before the drawn ones: in some trials as many as put the
    // drawn ones across the 150,000th record of the file.
    const int64_t libres[] = {0, 0, 0, 135000 - apres / 2};
    // With 200 drawn records the last choice gives 135000 - 100 = 134900 free ones. After the
    // 15000 of the banks, the drawn ones are then records 149,901 to 150,100.
    const int64_t avant = libres[alea() % std::size(libres)];
    std::string fichier(static_cast<size_t>(kOctetsBanques + avant * Enr_precis::kTaille), '\0');
    for (int k = 0; k < apres; ++k) {
      Image_car i = base;
      std::shuffle(cellules.begin(), cellules.end(), alea);
      const int n = distances[alea() % distances.size()];
      for (int c = 0; c < n; ++c) {
        const int x = cellules[static_cast<size_t>(c)] % Image_car::kColonnes;
        const int y = cellules[static_cast<size_t>(c)] / Image_car::kColonnes;
        i.poser(x, y, !i.encre(x, y));
      }
      Enr_precis r;
      r.image = i;
      // About one record in six stays free, so that twins and near records without a code also
      // occur. The others get one letter repeated 1 to 5 times.
      if (alea() % 6 != 0) r.code.poser(std::string(1 + alea() % 5, static_cast<char>('a' + alea() % 26)));
      fichier.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    // Takes off 1 to 404 bytes, so the last record is cut but does not vanish: up to 4 bytes
    // shorten only its code, 5 remove the code, and more reach into the image.
    if (alea() % 3 == 0) fichier.resize(fichier.size() - 1 - alea() % 404);
    const float tol_ocr = tolerances_ocr[alea() % std::size(tolerances_ocr)];
    const float tol_maxi = tolerances_maxi[alea() % std::size(tolerances_maxi)];
    const bool exact_d_abord = alea() % 2 == 0;

    Balayage_fichier modele{fichier};
    // The same character goes through both scans, as in the cascade. The exact scan changes it
    // only on a match, and then the nearest one is not run.
    Caractere attendu;
    const bool trouve_exact = exact_d_abord && modele.exact(base, attendu);
    // The exact stage yields once after bank 8; the nearest stage once per array of the banks.
    int cessions_attendues = exact_d_abord ? 1 + modele.cessions : 0;
    if (!trouve_exact) {
      modele.cessions = 0;
      modele.proche(base, attendu, tol_ocr, tol_maxi);
      cessions_attendues += kTableaux + modele.cessions;
    }

    memoires(fichier);
    int cessions = 0;
    // Set after the memory is loaded, so that a yield during loading would not be counted.
    definir_ceder([&cessions] { ++cessions; });
    Reglages_cascade r;
    r.options.rechercher_existants = exact_d_abord ? 1 : 0;
    r.options.forme_commencer = 0;
    EXPECT_TRUE(reconnaitre(l, tol_ocr, tol_maxi, r));
    // The callback refers to this trial's counter, so it must be gone before the counter is.
    definir_ceder({});
    EXPECT_EQ(car.car_score, attendu.car_score);
    EXPECT_EQ(car.car_codes, attendu.car_codes);
    EXPECT_EQ(cessions, cessions_attendues);
    EXPECT_EQ(tampon1().remplissages(), remplissages_avant)
        << "every record past the banks is searched in memory, none through the read window";
  }
}

// A write past the 15000th record, by whichever writer, is searched by the next search.
TEST_F(Cascade, AWritePastTheBanksIsSeenByTheNextSearch) {
  // Each case searches, writes past the banks, and searches again. The filler records lie at
  // distance 60 and the tolerances are 0, so only an exact image can give a code.
  const Lignes_image l = lettre_l();
  const Image_car exacte = Image_car::depuis_lignes(l);
  std::vector<std::pair<int, Enr>> pleins;
  for (int k = 1; k <= 15001; ++k) pleins.push_back({k, {avec_ecarts(l, 60), "x"}});
  std::vector<std::pair<int, Enr>> avec_z = pleins;
  avec_z.back().second = {exacte, "z"};
  struct Cas {
    const char* pourquoi;
    std::vector<std::pair<int, Enr>> precis;
    std::function<void()> ecrire;
    std::string avant, apres;
  };
  // In the last case the code of record 15001 starts 400 bytes after its image, at kOctetsBanques
  // + 401 counting from 1. The length 5 is given because the string would otherwise end at its
  // first NUL and leave old code bytes in place.
  const Cas cas[] = {
      {"learning or \"&Mémoire\" appends record 15002", pleins, [&] { ecrire_precis(exacte, "n"); }, "", "n"},
      {"\"&Supprimer\" blanks record 15001", avec_z, [&] { effacer_precis(exacte); }, "z", ""},
      {"the character editor rewrites the code of record 15001 through its own opening", avec_z,
       [&] {
         Binary_file f;
         f.open(dossier.file("ocr.zub"));
         f.write(kOctetsBanques + 400 + 1, std::string("q\0\0\0\0", 5));
       },
       "z", "q"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    memoires(fichier_precis(15001, c.precis));
    Reglages_cascade r;
    r.options.rechercher_existants = 1;
    r.options.forme_commencer = 0;
    // This first search also lets the records past the banks be taken into memory, so that the
    // second would show a stale copy if the write had not been noticed.
    EXPECT_TRUE(reconnaitre(l, 0, 0, r));
    EXPECT_EQ(codes(car), c.avant);
    c.ecrire();
    // The run takes the file's length again after a write, and goes on with
    // the files it holds open.
    e.long_memoire = fichiers_ouverts().file(1).length();
    car = Caractere();
    // Called directly, because reconnaitre would reopen the files and clear the state, and so hide
    // whether the write alone is enough.
    EXPECT_TRUE(reconnaitre_caractere(e, car, r));
    EXPECT_EQ(codes(car), c.apres);
  }
}

// 200 bytes are fewer than one image, so the file holds no whole record. They are not zero, so the
// file's content differs from a blank one.
TEST_F(Cascade, ExactCharacterFileShorterThanARecord) {
  const Lignes_image l = lettre_l();
  memoires(std::string(200, '\x01'), fichier_script({{Image_car::depuis_lignes(l), "scr"}}));
  Reglages_cascade r;
  r.options.rechercher_existants = 1;
  EXPECT_TRUE(reconnaitre(l, 24, 48, r));
  EXPECT_EQ(codes(car), "scr") << "only the script memory is searched";
}

TEST_F(Cascade, StopTests) {
  const Lignes_image l = lettre_l();
  // A distance of 60 is beyond tol_maxi 48, so no script record ends the scan before the yield
  // that stops it.
  std::vector<Enr> script(250, {avec_ecarts(l, 60), "far"});
  struct Cas {
    const char* pourquoi;
    int total;
    bool exact;
    int cessions;  // yields until the stop is seen
  };
  const Cas cas[] = {
      {"during the script scan of the exact stage: at its first record", 0, true, 1},
      {"during the script scan of the nearest stage", 0, false, 1},
      {"after bank 1 of the nearest stage (it yields once per array)", 75, false, 1},
      {"after bank 8 of the exact stage", 15000, true, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    memoires(fichier_precis(c.total, {}), fichier_script(script));
    int cessions = 0;
    // The stop is given at the first yield. A count above 1 would show that the cascade went on
    // searching after the flag was down.
    definir_ceder([&] {
      if (++cessions == 1) drapeau_extraction().arreter();
    });
    Reglages_cascade r;
    r.options.rechercher_existants = c.exact ? 1 : 0;
    r.options.forme_commencer = 0;
    EXPECT_FALSE(reconnaitre(l, 24, 48, r));
    EXPECT_EQ(cessions, c.cessions);
    definir_ceder({});
    // The flag stays down after a stop, so it is raised again for the next case, which would
    // otherwise start already stopped.
    drapeau_extraction().demarrer();
  }
}

}  // namespace
