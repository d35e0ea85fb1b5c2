// The word files the build puts in the program folder (made from FreeDict)
// and the shipped correction list.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/cp1252.h"
#include "support/fixtures.h"
#include "translator/fichiers_trad.h"
#include "translator/listes_trad.h"

namespace {

// The slash belongs to the constant because the file names are appended to it directly.
const std::string kDossier = std::string(SCRIVOK_PROGRAM_DIR) + "/";

TEST(MotsTradLivres, EachFileHoldsThousandsOfRecordsInTheFileTheirShapeGives) {
  const Noms_fichiers_trad n;
  for (const std::string& nom : {n.fic_trad_mots, n.fic_trad_identiques, n.fic_trad_expressions}) {
    const std::string contenu = fixtures::read_file(kDossier + nom);
    ASSERT_FALSE(contenu.empty()) << nom;
    // The last record must be closed by its own line break, so the last two bytes are compared as
    // they are.
    EXPECT_EQ(contenu.substr(contenu.size() - 2), "\r\n") << nom;
    size_t lf = std::count(contenu.begin(), contenu.end(), '\n');
    // A single LF without its CR, or the reverse, makes the two counts differ.
    EXPECT_EQ(lf, static_cast<size_t>(std::count(contenu.begin(), contenu.end(), '\r'))) << nom << ": CR LF only";
    // The trip to UTF-8 and back must return the same bytes, so a byte that the conversion cannot
    // carry both ways shows up here.
    EXPECT_EQ(cp1252::from_utf8(cp1252::to_utf8(contenu)), contenu) << nom;
  }
  const auto mots = lire_paires(kDossier + n.fic_trad_mots);
  const auto expressions = lire_paires(kDossier + n.fic_trad_expressions);
  const auto identiques = lire_identiques(kDossier + n.fic_trad_identiques);
  // Both results are dereferenced below, so a file that could not be read has to end the test
  // here.
  ASSERT_TRUE(mots && expressions);
  EXPECT_GT(mots->size(), 4000u);
  EXPECT_GT(expressions->size(), 2000u);
  EXPECT_GT(identiques.size(), 300u);
  for (const Trad_enr& p : *mots) {
    ASSERT_NE(p.francais, p.anglais);
    // Only a pair with letters alone on both sides belongs to the single-word file; maison / house
    // is one.
    ASSERT_TRUE(que_des_lettres_trad(p.francais) && que_des_lettres_trad(p.anglais)) << p.francais;
  }
  for (const Trad_enr& p : *expressions) {
    ASSERT_NE(p.francais, p.anglais);
    // One side with something other than letters is enough to make an expression, hence the
    // negation of the whole conjunction.
    ASSERT_FALSE(que_des_lettres_trad(p.francais) && que_des_lettres_trad(p.anglais)) << p.francais;
  }
  // The order is checked by first letter only: the previous French side must not pass the next
  // one's first capital followed by the highest byte. MER before MAISON passes, since MER is below
  // M plus FF, while NORD before MER fails.
  for (size_t i = 1; i < mots->size(); ++i)
    ASSERT_LE(cp1252::upper((*mots)[i - 1].francais), cp1252::upper((*mots)[i].francais).substr(0, 1) + "\xFF")
        << "sorted by French sides";
  const auto contient = [](const std::vector<Trad_enr>& v, Trad_enr p) {
    return std::find(v.begin(), v.end(), p) != v.end();
  };
  EXPECT_TRUE(contient(*mots, {"maison", "house"}));
  EXPECT_TRUE(contient(*mots, {"aller", "go"})) << "the table's verbs come first";
  EXPECT_TRUE(contient(*expressions, {"la maison", "the house"}));
  EXPECT_TRUE(contient(*expressions, {"le chat", "the cat"}));
}

TEST(MotsTradLivres, NoCorrectionRecordHoldsItsOwnWrongWord) {
  const std::string contenu = fixtures::read_file(kDossier + kFichierCorrections);
  EXPECT_EQ(contenu, fixtures::read_file(std::string(SCRIVOK_SOURCE_DIR) + "/data/corect.zub"));
  const auto enrs = lire_corrections(kDossier + kFichierCorrections);
  EXPECT_GE(enrs.size(), 20u);
  for (const Correct_enr& e : enrs) {
    EXPECT_FALSE(e.faux.empty());
    // Both texts are compared in capitals because a correction matches in any case; a replacement
    // that holds its wrong word could be corrected again.
    EXPECT_EQ(cp1252::upper(e.remplacement).find(cp1252::upper(e.faux)), std::string::npos) << e.faux;
  }
  // The first record is two lines, the wrong text then its replacement: 10 bytes and 9 bytes with
  // their line breaks, so 19.
  EXPECT_EQ(contenu.substr(0, 19), "le homme\r\nl'homme\r\n");
}

}  // namespace
