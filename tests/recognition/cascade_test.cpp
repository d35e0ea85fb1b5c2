#include "recognition/cascade.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cascade_test_support.h"
#include "common/diff_tables.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "recognition/cascade_internal.h"
#include "recognition/forme.h"
#include "support/fixtures.h"

namespace {

using namespace cascade_test;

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
  void SetUp() override {
    construire_tables_differences();
    drapeau_extraction().demarrer();
    etat_memoire() = Etat_memoire();
    etat_memoire().nb_formes = 0;
    observer_cascade([this](Etape_cascade etape, int v, const Etat_sortie& sortie) {
      if (!etapes.empty()) etapes += ' ';
      etapes += etape == Etape_cascade::Exacte ? 'E' : etape == Etape_cascade::Forme ? 'F' : 'P';
      if (etape == Etape_cascade::Proche) etapes += std::to_string(v);
      if (etape == Etape_cascade::Proche) vues.push_back({v, sortie.img_variante, sortie.tol_ocr, sortie.tol_maxi});
    });
  }
  void TearDown() override {
    observer_cascade({});
    definir_ceder({});
    drapeau_extraction().arreter();
    fichiers_ouverts().close_all();
    memoire_vide();
  }

  void memoire_vide() {
    fixtures::write_file(dossier.file("ocr.zub"), "");
    charger_memoire_precise();
  }

  // Writes the exact-character and script files and loads the memory.
  void memoires(const std::string& precis, const std::string& script = "") {
    fixtures::write_file(dossier.file("ocr.zub"), precis);
    fixtures::write_file(dossier.file("script.zub"), script);
    charger_memoire_precise();
  }

  // Opens files 1 and 3 as the run does and recognises `lignes` with the
  // given tolerances. Returns what the cascade returned.
  bool reconnaitre(const Lignes_image& lignes, float tol_ocr, float tol_maxi, const Reglages_cascade& r) {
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
    remplissages_avant = tampon1().remplissages();
    return reconnaitre_caractere(e, car, r);
  }

  struct Vue {
    int variante;
    Lignes_image image;
    float tol_ocr, tol_maxi;
  };

  fixtures::Program_folder dossier;
  Etat_sortie e;
  Caractere car;
  std::string etapes;
  std::vector<Vue> vues;
  int64_t remplissages_avant = 0;
};

TEST_F(Cascade, StagesByTheOptions) {
  const Lignes_image l = lettre_l();
  const std::string tout = "P0 P1 P2 P3 P4 P5 P6 P7";
  struct Cas {
    const char* pourquoi;
    std::function<void(Options_extraction&)> options;
    float tol_ocr = 24, tol_maxi = 48;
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
    EXPECT_TRUE(reconnaitre(l, c.tol_ocr, c.tol_maxi, r));
    EXPECT_EQ(etapes, c.etapes);
    EXPECT_EQ(car.car_score, c.score);
    EXPECT_EQ(codes(car), c.codes);
  }
}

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
    memoires("");
    Reglages_cascade r;
    r.options.recherche_minimale = 0;
    EXPECT_TRUE(reconnaitre(c.image, c.tol_ocr, c.tol_maxi, r));
    std::vector<int> cherchees;
    for (const Vue& v : vues) {
      cherchees.push_back(v.variante);
      SCOPED_TRACE("variant " + std::to_string(v.variante));
      EXPECT_EQ(v.image, v.variante == 0 ? c.image : variante(v.variante, c.image));
      const float facteur = v.variante >= kVarianteTolerancesDoublees ? 2.0f : 1.0f;
      EXPECT_EQ(v.tol_ocr, c.tol_ocr * facteur);
      EXPECT_EQ(v.tol_maxi, c.tol_maxi * facteur);
    }
    EXPECT_EQ(cherchees, c.cherchees);
    EXPECT_EQ(e.tol_ocr, c.tol_ocr * 2) << "the doubled tolerances stay for the rest of the character";
    EXPECT_EQ(e.img_lignes, c.image) << "the character as read is never changed";
  }
}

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
    bool fichier_lu;  // the read window of file 1 was filled
  };
  const float rien = Caractere::kRienTrouve;
  // clang-format off
  const Cas cas[] = {
      {"record 15001 found exactly through the file", 15001, {{15001, {exacte, "z"}}}, {}, true, 0, "z", true},
      {"record 15001 found by distance through the file", 15001, {{15001, {avec_ecarts(l, 3), "z"}}}, {}, false, 3, "z", true},
      {"a free record past the banks is no match", 15001, {{15001, {exacte, ""}}}, {}, true, rien, "", true},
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
    EXPECT_TRUE(reconnaitre(l, 24, 48, r));
    EXPECT_EQ(car.car_score, c.score);
    EXPECT_EQ(codes(car), c.codes);
    EXPECT_EQ(tampon1().remplissages() > remplissages_avant, c.fichier_lu);
  }
}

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
    definir_ceder([&] {
      if (++cessions == 1) drapeau_extraction().arreter();
    });
    Reglages_cascade r;
    r.options.rechercher_existants = c.exact ? 1 : 0;
    r.options.forme_commencer = 0;
    EXPECT_FALSE(reconnaitre(l, 24, 48, r));
    EXPECT_EQ(cessions, c.cessions);
    definir_ceder({});
    drapeau_extraction().demarrer();
  }
}

}  // namespace
