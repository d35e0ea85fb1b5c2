/*
 * Follows one character through the learning step of a run. apprendre_inconnu takes the search
 * result from table_car() and the drawing, then logs the character as known, stores it in the
 * exact or the shape memory, reports it, or waits in step mode. The fixture plays the run: it
 * fills the global states, loads ocr.zub and holds it open as file 1. ouvrir or tenir comes before
 * apprendre, because the step works with that open file and its length. Results are read from the
 * returned value, the log, the bytes on disk and the state flags.
 */
#include "recognition/enregistrement_inconnus.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "panneau_test_support.h"
#include "platform/testing.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"
#include "recognition/separation.h"
#include "support/fixtures.h"

namespace {

using panneau_test::Poste_panneau_essai;
using Lignes = std::vector<std::string>;

// Each byte passes through uint8_t so that 0xE9 is held as 233 and not as a negative code. `codes`
// must be no longer than car_codes.
Caractere resultat(float score, const std::string& codes) {
  Caractere c;
  c.car_score = score;
  for (size_t k = 0; k < codes.size(); ++k) c.car_codes[k] = static_cast<uint8_t>(codes[k]);
  return c;
}

// A pair is one number, first letter * 128 + second: 102 * 128 + 105 = 13161, which still fits the
// int16_t of code_police.
constexpr int kFi = 'f' * 128 + 'i';

TEST(LigneConnue, WhatTheLogSaysOfAKnownCharacter) {
  struct Cas {
    Caractere car;
    int code_police;
    float forme;
    std::optional<std::string> ligne;
    const char* pourquoi;
  };
  // A shape value carries its pass as an offset on the slot number: 20125 is 20000 + 125, slot 125
  // in the widened pass. The narrowed pass adds 40000 and the tolerant one 80000, while -1 marks a
  // compressed record.
  const Cas cas[] = {
      {resultat(0, "a"), 'a', 0, "a\r\n", "exact under its own code"},
      {resultat(37, "e"), 'e', 0, "e  (37)\r\n", "near result: its score"},
      {resultat(0, "e"), 0xE9, 0, "e  (#)\r\n", "exact under another code"},
      {resultat(0, "fi"), kFi, 0, "fi\r\n", "a pair found under the pair"},
      {resultat(0, "f"), kFi, 125, "f  (#)\r\n", "a pair under another code: no shape detail"},
      {resultat(0, "x"), 'y', 125, "x  (# Forme 125)\r\n", "a shape slot"},
      {resultat(0, "x"), 'y', 20125, "x  (# Forme gras 125)\r\n", "the widened pass"},
      {resultat(0, "x"), 'y', 40125, "x  (# Forme fin 125)\r\n", "the narrowed pass"},
      {resultat(0, "x"), 'y', 80125, "x  (# Forme + 125)\r\n", "the tolerant pass"},
      {resultat(0, "x"), 'y', -1, cp1252::from_utf8("x  (# Forme compressé)\r\n"), "a compressed record"},
      {resultat(Caractere::kRienTrouve, ""), 'a', 0, std::nullopt, "nothing found: no line"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ligne_connue(c.car, c.code_police, c.forme), c.ligne) << c.pourquoi;
}

// A drawn character: a bar of `n` ink cells on row 10.
Lignes dessin(int n) {
  Lignes l(Image_car::kLignes, std::string(Image_car::kColonnes, ' '));
  for (int x = 0; x < n; ++x) l[10][x] = '!';
  return l;
}

// Tests that loop over cases call SetUp and TearDown themselves, on top of the calls gtest makes,
// so both must bear being repeated. The folder and the view last for the whole test and carry over
// from one case to the next.
class ApprendreInconnu : public ::testing::Test {
 protected:
  void SetUp() override {
    etat_memoire() = Etat_memoire();
    etat_extraction() = Etat_extraction();
    etat_apprentissage() = Etat_apprentissage();
    drapeau_extraction().demarrer();
    // Four rows are enough, since apprendre works on row 2.
    table_car().assign(4, Caractere{});
    forme_trouvee() = 0;
    vue.pas = false;
  }
  void TearDown() override {
    fichiers_ouverts().close_all();
    drapeau_extraction().arreter();
    etat_extraction() = Etat_extraction();
    etat_apprentissage() = Etat_apprentissage();
    etat_memoire() = Etat_memoire();
    // The run's table back to the rows the program has, for the next test.
    table_car().assign(kCaracteresMax, Caractere{});
  }
  // The exact file as a run holds it: loaded, open as number 1, its length taken.
  void ouvrir(const std::vector<fixtures::Precise_entry>& entrees, const std::string& queue = "") {
    // Emptied first, so that a call without entries gives an empty file and not the one an earlier
    // case left.
    fixtures::write_file(dossier.file("ocr.zub"), "");
    if (!entrees.empty()) fixtures::write_precise_file(dossier.file("ocr.zub"), entrees);
    fixtures::write_file(dossier.file("ocr.zub"), fixtures::read_file(dossier.file("ocr.zub")) + queue);
    tenir();
  }
  // The exact file as it is, loaded and held open.
  void tenir() {
    charger_memoire_precise();
    ASSERT_TRUE(fichiers_ouverts().open(1, dossier.file("ocr.zub")));
    // The length is taken once. The step receives a pointer to it and moves it forward when it
    // appends a record.
    long_memoire = fichiers_ouverts().file(1).length();
  }
  // Puts the result in row 2 and runs the step on it. reconnaissance_active starts at 1 so that a
  // test can see whether the step cleared it.
  Issue_apprentissage apprendre(int code, const Caractere& trouve, const Lignes& lignes) {
    etat_extraction().code_police = static_cast<int16_t>(code);
    etat_extraction().reconnaissance_active = 1;
    table_car()[2] = trouve;
    // Kept in members because the step is given pointers to them.
    lignes_ = lignes;
    chaine_ = Image_car::depuis_lignes(lignes);
    return apprendre_inconnu(etat_extraction(), reglages_extraction(), {2, &lignes_, &chaine_, &long_memoire}, vue);
  }
  std::string fichier() const { return fixtures::read_file(dossier.file("ocr.zub")); }

  fixtures::Program_folder dossier;
  Poste_panneau_essai vue;
  int64_t long_memoire = 0;
  Lignes lignes_;
  Image_car chaine_;
};

const Caractere kRien = resultat(Caractere::kRienTrouve, "");

TEST_F(ApprendreInconnu, KnownCharacterIsLoggedAndNotStored) {
  etat_apprentissage().enregistrement_inconnus = 1;
  ouvrir({{{"!"}, "a"}});
  // Score 0 under the font's own code means known, so even with recording on the file keeps its
  // single record: 400 bytes of image and 5 of code.
  EXPECT_EQ(apprendre('a', resultat(0, "a"), dessin(3)), Issue_apprentissage::Connu);
  EXPECT_EQ(vue.journal, "a\r\n");
  EXPECT_EQ(fichier().size(), 405u);
  EXPECT_EQ(etat_extraction().reconnaissance_active, 0);
  EXPECT_FALSE(fichiers_ouverts().is_open(1));
}

TEST_F(ApprendreInconnu, NearCandidateUnderAnotherCodeCountsAsUnknown) {
  etat_apprentissage().enregistrement_inconnus = 1;
  ouvrir({{{"!"}, "a"}});
  // The candidate reads "0" while the font says 'o', so its score of 12 is dropped and the row
  // goes back to kRienTrouve. The new record starts at offset 405 and the known length becomes
  // 810.
  EXPECT_EQ(apprendre('o', resultat(12, "0"), dessin(3)), Issue_apprentissage::Precis);
  EXPECT_EQ(vue.journal, "") << "no log line for a stored character";
  EXPECT_EQ(table_car()[2].car_score, Caractere::kRienTrouve);
  EXPECT_EQ(fichier().substr(405 + 400, 5), std::string("o\0\0\0\0", 5));
  EXPECT_EQ(long_memoire, 810);
  EXPECT_EQ(vue.texte, "o");
  // dessin(3) inks columns 0 to 2, so this is the last cell of the bar.
  EXPECT_EQ(vue.vue.pixel(2, 10), 0) << "the character is drawn in the view";
}

TEST_F(ApprendreInconnu, WhereAnUnknownCharacterGoes) {
  struct Cas {
    int16_t mode;
    std::vector<fixtures::Precise_entry> precis;
    int slots_pris;  // shape slots already used
    Issue_apprentissage issue;
    int64_t position_precis;  // where it landed in the exact file, 0 = not there
    int16_t mode_apres;
    std::string journal;
    const char* pourquoi;
  };
  // Positions count bytes from 1: the freed middle record starts at 405 + 1 = 406, which is also
  // where a file of one record is extended.
  const std::vector<fixtures::Precise_entry> trou = {{{"!"}, "a"}, {{"!!"}, ""}, {{"!!!"}, "c"}};
  // clang-format off
  const Cas cas[] = {
      {1, trou, 0, Issue_apprentissage::Precis, 406, 1, "", "exact memory: the free middle record"},
      {1, {{{"!"}, "a"}}, 0, Issue_apprentissage::Precis, 406, 1, "", "exact memory, none free: appended"},
      {2, {}, 0, Issue_apprentissage::Forme, 0, 2, "", "a free shape slot"},
      {2, {}, Enr_forme::kDernierEmplacement, Issue_apprentissage::Precis, 1, 1, "",
       "shape memory full: the exact memory, and for the rest of the run"},
      {0, {}, 0, Issue_apprentissage::NonTrouve, 0, 0, "fi  NON TROUVE\r\n", "reported only"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    SetUp();
    vue.journal.clear();
    etat_apprentissage().enregistrement_inconnus = c.mode;
    // With kDernierEmplacement entries no usable slot is left, which forces the fall back to the
    // exact memory and the change of mode from 2 to 1.
    std::vector<fixtures::Shape_entry> formes(c.slots_pris, {{"!"}, "z"});
    fixtures::write_shape_file(dossier.file("forme.zub"), formes);
    ouvrir(c.precis);
    EXPECT_EQ(apprendre(kFi, kRien, dessin(4)), c.issue);
    EXPECT_EQ(etat_apprentissage().enregistrement_inconnus, c.mode_apres);
    EXPECT_EQ(vue.journal, c.journal);
    const std::string f = fichier();
    if (c.position_precis) {
      EXPECT_EQ(f.substr(c.position_precis - 1, 400), std::string(Image_car::depuis_lignes(dessin(4)).chaine()));
      EXPECT_EQ(f.substr(c.position_precis - 1 + 400, 5), std::string("fi\0\0\0", 5));
    }
    if (c.issue == Issue_apprentissage::Forme) {
      // A shape slot is 128 bytes of grid followed by 5 of code, so this reads the code of slot 1.
      EXPECT_EQ(fixtures::read_file(dossier.file("forme.zub")).substr(128, 5), std::string("fi\0\0\0", 5));
    }
    EXPECT_EQ(etat_extraction().reconnaissance_active, 0);
    TearDown();
  }
}

TEST_F(ApprendreInconnu, FileOfPartRecordsRefusesAndKeepsTheRunFlag) {
  etat_apprentissage().enregistrement_inconnus = 1;
  // 405 + 7 = 412 bytes is not a whole number of records and the only record is taken, so no
  // record start is left to write at.
  ouvrir({{{"!"}, "a"}}, std::string(7, 'x'));
  const std::string avant = fichier();
  EXPECT_EQ(apprendre('b', kRien, dessin(2)), Issue_apprentissage::Refuse);
  EXPECT_EQ(fichier(), avant);
  EXPECT_TRUE(etat_apprentissage().ecriture_refusee);
  // A refusal leaves this flag up, whereas a character that was logged, stored or reported brings
  // it down to 0.
  EXPECT_EQ(etat_extraction().reconnaissance_active, 1);
  EXPECT_FALSE(fichiers_ouverts().is_open(1));
}

TEST_F(ApprendreInconnu, AWriteThatFailsLeavesTheFileWholeAndSaysWhy) {
  struct Cas {
    bool disque_plein;  // otherwise the file is read-only
    const char* pourquoi;
  };
  for (const Cas& c : {Cas{true, "the disk fills within the record"}, Cas{false, "a read-only memory"}}) {
    SCOPED_TRACE(c.pourquoi);
    SetUp();
    etat_apprentissage().enregistrement_inconnus = 1;
    fichiers_ouverts().close_all();
    fixtures::write_precise_file(dossier.file("ocr.zub"), {{{"!"}, "a"}});
    const fixtures::Folder_contents avant = fixtures::folder_contents(dossier.path());
    {
      // With a full disk, 55 bytes of the new record find room.
      fixtures::Failing_writes echec(c.disque_plein, dossier.file("ocr.zub"), 405 + 55);
      if (!echec.possible()) {
        TearDown();
        continue;  // this user writes any file
      }
      // Opened while the failure is in force, so that the file is held under the conditions the
      // write will meet.
      tenir();
      EXPECT_EQ(apprendre('b', kRien, dessin(2)), Issue_apprentissage::Refuse);
      EXPECT_TRUE(etat_apprentissage().ecriture_refusee);
      // The full disk shows as EFBIG, the error for a file growing past its limit, here 405 + 55 =
      // 460 bytes. The read-only file gives EACCES.
      EXPECT_EQ(etat_apprentissage().erreur_ecriture, c.disque_plein ? EFBIG : EACCES);
      EXPECT_FALSE(fichiers_ouverts().is_open(1));
    }
    EXPECT_EQ(fixtures::changed_files(avant, fixtures::folder_contents(dossier.path())), std::vector<std::string>{})
        << "no part of the record is left behind, and no other file changed";
    // Room again: the next character is stored, the file holding whole records.
    etat_apprentissage() = Etat_apprentissage();
    etat_apprentissage().enregistrement_inconnus = 1;
    // Loaded and opened again because the refusal closed file 1.
    tenir();
    EXPECT_EQ(apprendre('b', kRien, dessin(2)), Issue_apprentissage::Precis);
    EXPECT_EQ(fichier().size(), 810u);
    TearDown();
  }
}

TEST_F(ApprendreInconnu, StopRequestedWritesNothingAndIsNoFileFault) {
  etat_apprentissage().enregistrement_inconnus = 1;
  ouvrir({{{"!"}, "a"}});
  // Lowering the flag once the file is open acts as the stop request. The step answers Refuse as
  // it does for a file fault, so ecriture_refusee is what tells the two apart.
  drapeau_extraction().arreter();
  EXPECT_EQ(apprendre('b', kRien, dessin(2)), Issue_apprentissage::Refuse);
  EXPECT_EQ(fichier().size(), 405u);
  EXPECT_FALSE(etat_apprentissage().ecriture_refusee);
}

TEST_F(ApprendreInconnu, EmptyDrawingStoresNothing) {
  etat_apprentissage().enregistrement_inconnus = 1;
  ouvrir({});
  // A drawing without ink is never stored, even in exact mode, but the character counts as dealt
  // with and reconnaissance_active drops to 0.
  EXPECT_EQ(apprendre('b', kRien, Lignes(40, std::string(80, ' '))), Issue_apprentissage::SansEncre);
  EXPECT_EQ(fichier().size(), 0u);
  EXPECT_EQ(etat_extraction().reconnaissance_active, 0);
}

TEST_F(ApprendreInconnu, StepModeWaitsWithTheLearntTextAndStoresNothingItself) {
  etat_apprentissage().enregistrement_inconnus = 1;
  ouvrir({});
  vue.pas = true;
  std::string offert;
  // Runs during the wait. The text is copied here because the step empties the box afterwards, and
  // panneau_ok gives the answer that ends the wait.
  vue.pendant_attente = [&] {
    offert = vue.texte;
    panneau_ok(vue);
    return true;
  };
  // Recording is on, yet step mode takes precedence: the step only offers the text, here the
  // single byte 0xE9, and leaves storing to the panel.
  EXPECT_EQ(apprendre(0xE9, kRien, dessin(2)), Issue_apprentissage::PasAPas);
  EXPECT_EQ(offert, "\xE9");
  EXPECT_EQ(fichier().size(), 0u);
  EXPECT_EQ(vue.texte, "") << "the step text box is emptied after the wait";
  EXPECT_TRUE(vue.vue.empty());
  EXPECT_EQ(etat_extraction().reconnaissance_active, 0);
}

}  // namespace
