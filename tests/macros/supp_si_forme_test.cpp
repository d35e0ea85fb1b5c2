// "Supp. si forme" on one record: a file of three records and a shape file
// whose slot 1 knows one picture.
#include "macros/supp_si_forme.h"

#include <gtest/gtest.h>

#include "common/binary_file.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"
#include "page/reglages_extraction.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"
#include "recognition/separation.h"
#include "support/fixtures.h"

namespace {

using namespace macros;

// A picture whose top-left 5 x 5 block is full, and `faibles` single ink
// pixels along the top row, each in a cell of its own.
std::vector<std::string> bloc(int faibles = 0) {
  std::vector<std::string> art(5, "!!!!!");
  for (int i = 1; i <= faibles; ++i) art[0].resize(static_cast<size_t>(i) * 5, ' '), art[0] += "!";
  return art;
}
// The grid of bloc(0) as the shape file holds it.
const std::vector<std::string> kGrille = {"!"};

std::vector<std::string> lignes(const std::vector<std::string>& art) { return fixtures::image_from_art(art).lignes(); }

// The first code character the exact search gives for the picture, 0 when
// no record holds it.
int trouve_exact(const std::vector<std::string>& art) {
  const Image_car image = fixtures::image_from_art(art);
  for (int b = 1; b <= 8; ++b) {
    Caractere car;
    car.car_score = 1;
    recherche_exacte(b, image, car);
    if (car.car_score == 0) return car.car_codes[0];
  }
  return 0;
}

class SuppSiForme : public ::testing::Test {
 protected:
  void SetUp() override {
    etat_memoire() = Etat_memoire{};
    reglages_extraction() = Reglages_extraction();
    etat_extraction() = Etat_extraction();
    memoire_formes().invalider();
    memoire_precise().vider_tout();
    fichiers_ouverts().close_all();
  }
  void TearDown() override {
    memoire_precise().vider_tout();
    fichiers_ouverts().close_all();
    reglages_extraction() = Reglages_extraction();
    // The run's table back to the rows the program has, for the next test.
    table_car().assign(kCaracteresMax, Caractere{});
  }
  // Records 1 to 3: the block as "a", a block two cells off as "a", the block as "l".
  void fichiers(const std::string& code_forme) {
    fixtures::write_precise_file(dossier.file("ocr.zub"), {{bloc(), "a"}, {bloc(2), "a"}, {bloc(), "l"}});
    fixtures::write_shape_file(dossier.file("forme.zub"), {{kGrille, code_forme}});
    fixtures::write_file(dossier.file("forme.cmp"), "");
    derniere_forme();
    charger_memoire_precise();
  }
  std::string precis() const { return fixtures::read_file(dossier.file("ocr.zub")); }

  fixtures::Program_folder dossier;
};

TEST_F(SuppSiForme, AnExactMatchOfTheSameTextIsBlanked) {
  fichiers("a");
  table_car() = {Caractere{}};
  table_car()[0].car_score = 7;
  const std::string avant = precis();
  ASSERT_EQ(trouve_exact(bloc()), 'a');
  EXPECT_EQ(macro_supp_si_forme(etat_extraction(), reglages_extraction(), 1, "a", lignes(bloc())),
            Issue_ecriture::ecrit);
  const std::string apres = precis();
  ASSERT_EQ(apres.size(), avant.size());
  EXPECT_EQ(apres.substr(400, 5), std::string(5, '\0'));
  EXPECT_EQ(apres.substr(0, 400), avant.substr(0, 400)) << "the picture stays";
  EXPECT_EQ(apres.substr(405), avant.substr(405)) << "the other records stay";
  EXPECT_EQ(trouve_exact(bloc()), 'l') << "record 1 is no longer found; record 3, the same picture as \"l\", is";
  EXPECT_EQ(table_car()[0].car_score, 7) << "the extraction's table is left alone";
}

TEST_F(SuppSiForme, AnythingElseLeavesTheRecord) {
  struct Cas {
    std::string code_forme;
    double numero;
    std::string texte;
    std::vector<std::string> image;
    std::optional<Issue_ecriture> issue;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"1", 3, "l", lignes(bloc()), std::nullopt, "the shapes give 1, the record holds l"},
      {"a", 2, "a", lignes(bloc()), Issue_ecriture::image_changee, "record 2 holds other rows than those shown"},
      {"a", 2, "a", lignes(bloc(2)), std::nullopt, "a near match scores above 0"},
      {"a", 4, "a", lignes(bloc()), Issue_ecriture::refuse, "no record 4"},
      {"a", 1.5, "a", lignes(bloc()), Issue_ecriture::refuse, "not a whole number"},
  };
  for (const Cas& c : cas) {
    fichiers(c.code_forme);
    reglages_extraction().definir(valeur::kToleranceForme0, 0);
    reglages_extraction().definir(valeur::kToleranceMaxi, 90);
    const std::string avant = precis();
    EXPECT_EQ(macro_supp_si_forme(etat_extraction(), reglages_extraction(), c.numero, c.texte, c.image), c.issue)
        << c.pourquoi;
    EXPECT_EQ(precis(), avant) << c.pourquoi;
  }
}

}  // namespace
