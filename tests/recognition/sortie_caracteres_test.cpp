/*
 * Runs the recognition loop over hand-made records and checks what reaches the character table,
 * the trace text, the progress display and the step panel. A fixture writes small memory files,
 * loads them and resets the program-wide state; each test then writes OCR1.tmp, sets the options
 * or callbacks it needs and starts the run. Callbacks stand for the windows and the user: they
 * record stops, request an end or change the memory while the run is waiting. The order matters
 * throughout, since a memory file has an effect only once it has been loaded after being written.
 */
#include "recognition/sortie_caracteres.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "binarisation_test_support.h"
#include "cascade_test_support.h"
#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/diff_tables.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "page/etat_page.h"
#include "page/reglages_extraction.h"
#include "page/tri_boites.h"
#include "panneau_test_support.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"
#include "recognition/panneau_pas.h"
#include "recognition/separation.h"
#include "support/fixtures.h"

namespace {

using namespace cascade_test;

// The score of a character that no memory recognised; an exact match scores 0.
const float kRien = Caractere::kRienTrouve;

// What the characters of a test page are, as drawn in OCR1.tmp.
enum class Sorte {
  Lettre,   // the letter the memory holds under "a"
  Script,   // the letter with more ink, held by the script memory under "abcdefg"
  Inconnu,  // nothing near it in any memory
};

// Builds the record for each kind. The script letter is the plain one with 60 differences, and the
// unknown fills the right half, rows 1 to 40 of columns 41 to 80.
Image_car image_de(Sorte s) {
  switch (s) {
    case Sorte::Lettre: return Image_car::depuis_lignes(lettre_l());
    case Sorte::Script: return avec_ecarts(lettre_l(), 60);
    case Sorte::Inconnu: break;
  }
  Lignes_image l = vide();
  bloc(l, 1, 40, 41, 80);
  return Image_car::depuis_lignes(l);
}

// Every test starts from one exact record for "a", one script record for "abcdefg" and default
// settings. The state is shared by the whole program, so it is reset both before and after each
// test.
class SortieCaracteres : public ::testing::Test {
 protected:
  void SetUp() override {
    construire_tables_differences();
    definir_avancement(&suivi);
    drapeau_extraction().demarrer();
    etat_memoire() = Etat_memoire();
    etat_extraction() = Etat_extraction();
    etat_page().page_separee = 0;
    reglages_extraction() = Reglages_extraction();
    reglages_extraction().appliquer(Options_extraction{});
    // The memory files are written before the load below, which takes its contents from them.
    fixtures::write_file(dossier.file("ocr.zub"), fichier_precis(1, {{1, {image_de(Sorte::Lettre), "a"}}}));
    fixtures::write_file(dossier.file("script.zub"), fichier_script({{image_de(Sorte::Script), "abcdefg"}}));
    charger_memoire_precise();
    formes_modifiees();
    // The table as separation leaves it: every row the program has.
    table_car().assign(kCaracteresMax, Caractere{});

    poste.ajouter_texte = [this](const std::string& t) { texte1.push_back(t); };
    poste.vider_caractere = [this] { ++vidages; };
  }
  void TearDown() override {
    definir_ceder({});
    definir_avancement(nullptr);
    drapeau_extraction().arreter();
    fichiers_ouverts().close_all();
    // Loading an empty file drops the test's records from the loaded memory; otherwise they would
    // answer in the tests that follow.
    fixtures::write_file(dossier.file("ocr.zub"), "");
    charger_memoire_precise();
    for (Caractere& c : table_car()) c = Caractere();
    etat_extraction() = Etat_extraction();
    etat_page().page_separee = 0;
    reglages_extraction() = Reglages_extraction();
  }

  // OCR1.tmp with one record per character, each boxed 40 x 40 in table_car.
  void page(const std::vector<Sorte>& caracteres) {
    // Prepares the records and their boxes but leaves scores and codes alone, so a test that wants
    // marker values has to set them itself. Three characters make a file of 3 * 400 = 1200 bytes.
    std::string s;
    for (size_t t = 0; t < caracteres.size(); ++t) {
      const Image_car i = image_de(caracteres[t]);
      s.append(reinterpret_cast<const char*>(i.octets.data()), i.octets.size());
      Caractere& c = table_car()[t];
      c.car_x1 = 0;
      c.car_y1 = 0;
      c.car_x2 = 40;
      c.car_y2 = 40;
    }
    fixtures::write_file(dossier.file("OCR1.tmp"), s);
  }

  // Declared first, so the folder exists before the other members and is removed after them.
  fixtures::Program_folder dossier;
  page_test::Suivi suivi;
  Poste_sortie poste;
  std::vector<std::string> texte1;
  int vidages = 0;
};

// The trace gathers codes and writes a line once at least 20 have accumulated, testing only after
// a whole character. Three script matches bring the count to 7, 14 and then 21, so the line closes
// at 21 without splitting the last match, and the following "a" is written at the end without a
// line break.
TEST_F(SortieCaracteres, ResultsAndTheTrace) {
  const std::string crlf = "\r\n";
  const std::string vingt(20, '?');
  struct Cas {
    const char* pourquoi;
    std::vector<Sorte> caracteres;
    bool deroulement;
    std::vector<std::string> texte1;
  };
  // clang-format off
  const Cas cas[] = {
      {"nothing found: lines of 20 with CR LF, the rest at the end without one",
       std::vector<Sorte>(25, Sorte::Inconnu), true, {vingt + crlf, "?????"}},
      {"exactly 20: one line and nothing left", std::vector<Sorte>(20, Sorte::Inconnu), true, {vingt + crlf}},
      {"each of a script match's seven characters counts: the line ends at 21",
       {Sorte::Script, Sorte::Script, Sorte::Script, Sorte::Lettre}, true, {"abcdefgabcdefgabcdefg" + crlf, "a"}},
      {"without the trace nothing is written", {Sorte::Lettre, Sorte::Inconnu}, false, {}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // The fixture's list is shared by the cases, so the previous case's lines are dropped first.
    texte1.clear();
    page(c.caracteres);
    reglages_extraction().definir(valeur::kAfficherDeroulement, c.deroulement ? 1 : 0);
    sortie_caracteres(etat_extraction(), reglages_extraction(), poste);
    EXPECT_EQ(texte1, c.texte1);
    for (size_t t = 0; t < c.caracteres.size(); ++t) {
      const Caractere& r = table_car()[t];
      switch (c.caracteres[t]) {
        case Sorte::Lettre:
          EXPECT_EQ(r.car_score, 0);
          EXPECT_EQ(codes(r), "a");
          break;
        case Sorte::Script: EXPECT_EQ(codes(r), "abcdefg"); break;
        case Sorte::Inconnu:
          EXPECT_EQ(r.car_score, kRien) << "row " << t;
          EXPECT_EQ(codes(r), "?") << "row " << t;
          break;
      }
    }
  }
  // The run marks the page as separated; the fixture had set this to 0.
  EXPECT_EQ(etat_page().page_separee, 1);
  EXPECT_EQ(suivi.etapes.back(), cp1252::from_utf8("Sortie des caractères"));
  for (int n = 1; n <= Open_files::kNombre; ++n) EXPECT_FALSE(fichiers_ouverts().is_open(n));
}

// A second recognition must not leave codes from the first behind. Ten old codes, "k" to "t", fill
// the row and the new result has one, so the other nine must become 0 or the row would read as "a"
// followed by old letters. The second row has no record: it loses its codes but keeps its score.
TEST_F(SortieCaracteres, ReRecognitionKeepsOnlyTheNewCodes) {
  page({Sorte::Lettre});
  for (int row = 0; row < 2; ++row) {
    Caractere& c = table_car()[row];
    c.car_score = 1;
    for (int i = 0; i < 10; ++i) c.car_codes[i] = static_cast<int16_t>('k' + i);
  }
  sortie_caracteres(etat_extraction(), reglages_extraction(), poste);
  const Caractere& r = table_car()[0];
  EXPECT_EQ(r.car_score, 0);
  EXPECT_EQ(r.car_codes[0], 'a');
  for (int i = 1; i < 10; ++i) EXPECT_EQ(r.car_codes[i], 0) << "code " << i + 1;
  const Caractere& sans_enregistrement = table_car()[1];
  EXPECT_EQ(codes(sans_enregistrement), "") << "every row's codes are cleared";
  EXPECT_EQ(sans_enregistrement.car_score, 1) << "a row without a record keeps its score";
}

// Once the recognition-options window has sorted the rows, record r's box is
// in row lignes[r]: its score and codes go there, and the step panel is
// shown that row.
TEST_F(SortieCaracteres, EachRecordIsWrittenAtTheRowThatHoldsItsBox) {
  struct Cas {
    const char* pourquoi;
    std::vector<int32_t> lignes;         // the row of each record
    std::vector<std::string> par_ligne;  // the codes of rows 0, 1, 2
  };
  // clang-format off
  const Cas cas[] = {
      {"no sort: the record's own row", {}, {"a", "?", "abcdefg"}},
      {"rows sorted: record 0 in row 2, 1 in 0, 2 in 1", {2, 0, 1}, {"?", "abcdefg", "a"}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    // In the sorted case record 0 goes to row 2, record 1 to row 0 and record 2 to row 1. The rows
    // therefore read "?", "abcdefg", "a", while the records are still processed in file order.
    SCOPED_TRACE(c.pourquoi);
    page({Sorte::Lettre, Sorte::Inconnu, Sorte::Script});
    boites_separation().lignes = c.lignes;
    reglages_extraction().definir(valeur::kPasAPas, -1);
    poste.uniquement_inconnus = [] { return true; };
    std::vector<int32_t> attentes;
    // The current character is given as a row of the table, not as a record number: the unknown is
    // record 1 in both cases, but the panel is shown row 1 and then row 0.
    poste.attendre_caractere = [&] { attentes.push_back(etat_sortie().car_courant); };
    sortie_caracteres(etat_extraction(), reglages_extraction(), poste);
    for (int ligne = 0; ligne < 3; ++ligne) EXPECT_EQ(codes(table_car()[ligne]), c.par_ligne[ligne]) << "row " << ligne;
    EXPECT_EQ(attentes, std::vector<int32_t>{c.lignes.empty() ? 1 : c.lignes[1]}) << "the unknown record's row";
  }
  // The order of rows is program-wide and the fixture does not reset it, so it is cleared here.
  boites_separation() = Boites_separation{};
}

// The percentage comes from where a record starts, not where it ends, so the last of four reports
// 75 and the run itself never shows 100.
TEST_F(SortieCaracteres, ProgressOnlyWhenItChanges) {
  // Records start at bytes 1, 401, 801 and 1201 of 1600: 0.06 %, 25.06 %, 50.06 %, 75.06 %.
  page({Sorte::Lettre, Sorte::Lettre, Sorte::Lettre, Sorte::Lettre});
  sortie_caracteres(etat_extraction(), reglages_extraction(), poste);
  EXPECT_EQ(suivi.pourcentages, (std::vector<int>{0, 25, 50, 75}));
}

// A final record shorter than 400 bytes is still recognised. The file is 900 bytes long: two full
// records, then 100 bytes that hold ten rows. The mark lies entirely in those rows and the rest is
// blank, so filling the gap with background gives an exact match with score 0.
TEST_F(SortieCaracteres, RecordCutByTheEndOfTheFile) {
  // A mark within rows 1 to 10, the first 100 bytes of a record.
  Lignes_image haut = vide();
  bloc(haut, 2, 9, 11, 30);
  const Image_car marque = Image_car::depuis_lignes(haut);
  fixtures::write_file(dossier.file("ocr.zub"),
                       fichier_precis(2, {{1, {image_de(Sorte::Lettre), "a"}}, {2, {marque, "t"}}}));
  // The memory is loaded again because the record for "t" was added after the fixture's load.
  charger_memoire_precise();
  page({Sorte::Lettre, Sorte::Lettre});
  fixtures::write_file(dossier.file("OCR1.tmp"),
                       fixtures::read_file(dossier.file("OCR1.tmp")) +
                           std::string(reinterpret_cast<const char*>(marque.octets.data()), 100));
  // The page helper boxed only the two full records; the third row needs a box of its own.
  table_car()[2].car_x2 = 40;
  table_car()[2].car_y2 = 40;
  sortie_caracteres(etat_extraction(), reglages_extraction(), poste);
  EXPECT_EQ(codes(table_car()[1]), "a");
  EXPECT_EQ(codes(table_car()[2]), "t") << "the missing rows read as background";
  EXPECT_EQ(table_car()[2].car_score, 0);
  // The panel is cleared once per character, the shortened one included.
  EXPECT_EQ(vidages, 3);
}

// A stop takes effect after the current character, whose result is kept. Rows not reached keep
// their old score of 77, but their codes are empty because all codes are cleared when the run
// begins.
TEST_F(SortieCaracteres, StopKeepsWhatWasDone) {
  struct Cas {
    const char* pourquoi;
    bool pas_a_pas;
    int arret;  // the yield (or, in step mode, the wait) that stops the run
    int faits;  // rows recognised
  };
  const Cas cas[] = {
      {"a stop at the end of the third character", false, 3, 3},
      {"a stop during the wait on the second character: it keeps what the cascade found", true, 2, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    page(std::vector<Sorte>(5, Sorte::Lettre));
    for (int t = 0; t < 5; ++t) table_car()[t].car_score = 77;
    reglages_extraction().definir(valeur::kPasAPas, c.pas_a_pas ? -1 : 0);
    poste.uniquement_inconnus = [] { return false; };
    int n = 0;
    // Requests the stop at the chosen call. Without step mode it counts the yields, one for each
    // character; in step mode it counts the waits.
    const auto compter = [&] {
      if (++n == c.arret) drapeau_extraction().arreter();
    };
    if (c.pas_a_pas) poste.attendre_caractere = compter;
    else definir_ceder(compter);
    texte1.clear();
    // The previous case ended by clearing the run flag, so it has to be set again or this run
    // would stop early.
    drapeau_extraction().demarrer();
    sortie_caracteres(etat_extraction(), reglages_extraction(), poste);
    for (int t = 0; t < 5; ++t) {
      SCOPED_TRACE("row " + std::to_string(t));
      EXPECT_EQ(table_car()[t].car_score, t < c.faits ? 0 : 77);
      EXPECT_EQ(codes(table_car()[t]), t < c.faits ? "a" : "");
    }
    EXPECT_TRUE(texte1.empty()) << "the pending trace is dropped";
    for (int k = 1; k <= Open_files::kNombre; ++k) EXPECT_FALSE(fichiers_ouverts().is_open(k));
    // The yield hook and the wait callback both refer to locals of this pass, so they are removed
    // before those go out of scope.
    definir_ceder({});
    poste.attendre_caractere = {};
  }
}

// The run waits only when step mode is on, and then either on each character or on unknown ones
// alone. During the wait the user may change the row, and the run must keep that change: the "e"
// typed for the unknown character replaces its "?" in the final table.
TEST_F(SortieCaracteres, StepModeWaits) {
  struct Cas {
    const char* pourquoi;
    bool pas_a_pas;
    bool uniquement;
    std::vector<int32_t> attentes;
  };
  const Cas cas[] = {
      {"step mode off: no wait", false, false, {}},
      {"only the unknown characters", true, true, {1}},
      {"every character", true, false, {0, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    page({Sorte::Lettre, Sorte::Inconnu});
    reglages_extraction().definir(valeur::kPasAPas, c.pas_a_pas ? -1 : 0);
    poste.uniquement_inconnus = [&] { return c.uniquement; };
    std::vector<int32_t> attentes;
    poste.attendre_caractere = [&] {
      const Etat_sortie& e = etat_sortie();
      attentes.push_back(e.car_courant);
      // The two forms of the current character must agree, since the panel is given both the
      // unpacked rows and the packed record.
      EXPECT_EQ(e.img_chaine, Image_car::depuis_lignes(e.img_lignes)) << "the character as read, packed";
      EXPECT_TRUE(fichiers_ouverts().is_open(1)) << "the panel writes through the run's open file";
      // The user types "e" for the unknown character.
      if (e.car_courant == 1) table_car()[1].car_codes[0] = 'e';
    };
    sortie_caracteres(etat_extraction(), reglages_extraction(), poste);
    EXPECT_EQ(attentes, c.attentes);
    EXPECT_EQ(codes(table_car()[1]), c.pas_a_pas ? "e" : "?");
  }
}

// With a font code set, the run hands its first character to the learning callback and ends there.
// The second record is a letter the memory knows and would score 0 if it were processed, so its 77
// proves it was not reached. The panel is not cleared either.
TEST_F(SortieCaracteres, FontLearningHandsOverTheOneCharacter) {
  page({Sorte::Lettre, Sorte::Lettre});
  table_car()[1].car_score = 77;
  etat_extraction().code_police = 'a';
  int appels = 0;
  poste.apprendre_caractere = [&] {
    ++appels;
    const Etat_sortie& e = etat_sortie();
    EXPECT_EQ(e.car_courant, 0);
    EXPECT_EQ(e.tol_ocr, 0);
    EXPECT_EQ(e.img_chaine, image_de(Sorte::Lettre));
    EXPECT_EQ(table_car()[0].car_score, 0);
  };
  sortie_caracteres(etat_extraction(), reglages_extraction(), poste);
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(table_car()[1].car_score, 77) << "the run ends after the one character";
  EXPECT_EQ(vidages, 0);
}

}  // namespace

namespace {

// The widened reading is consulted only when adapted shapes are enabled. The shape is built from
// the same letter with that same reading, so the grids agree, and the two cases differ in nothing
// but the setting.
TEST_F(SortieCaracteres, AdaptedShapesOfTheRun) {
  // Slot 1 holds the letter as the widened reading sees it.
  const Lignes_image l = lettre_l();
  Enr_forme f;
  f.grille = lire_grille(l, kLectureElargie);
  f.code.poser("a");
  // The shape file is a plain copy of the structure in memory, so its layout follows the structure
  // exactly.
  fixtures::write_file(dossier.file("forme.zub"), std::string(reinterpret_cast<const char*>(&f), sizeof f));
  formes_modifiees();
  etat_memoire().nb_formes = 1;
  // The exact memory is emptied, because it holds this letter and would answer with "a" whether or
  // not the shapes were searched.
  fixtures::write_file(dossier.file("ocr.zub"), "");
  charger_memoire_precise();
  struct Cas {
    const char* pourquoi;
    int16_t formes_adaptees;
    std::string codes;
    float forme;
  };
  const Cas cas[] = {
      {"with adapted shapes the widened reading finds slot 1", 1, "a", 20001},
      {"without them nothing is found", 0, "?", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    page({Sorte::Lettre});
    etat_extraction().formes_adaptees = c.formes_adaptees;
    sortie_caracteres(etat_extraction(), reglages_extraction(), poste);
    EXPECT_EQ(codes(table_car()[0]), c.codes);
    // The second case starts with the number left by the first, so 0 also shows that each run sets
    // it afresh.
    EXPECT_EQ(forme_trouvee(), c.forme);
  }
}

}  // namespace

namespace {

// `n` used records far from every test character: no ink, code "z".
std::string remplissage(int n) {
  // The first code byte comes straight after the image, so a record k starts at k *
  // Enr_precis::kTaille and its code lies Image_car::kTaille bytes further on. A count of 0 gives
  // an empty file.
  std::string s = fichier_precis(n, {});
  for (int k = 0; k < n; ++k) s[static_cast<size_t>(k) * Enr_precis::kTaille + Image_car::kTaille] = 'z';
  return s;
}

// What the user does at the character panel when the run stops on a row.
// Either is done only when the panel offers its button; "&Ok" ends every stop.
enum class Geste {
  Enseigner,  // types the row's letter ("l" or "b"), "&Mémoire" (pixel view, Yes: the exact memory)
  Supprimer,  // "&Supprimer" (the shape memory does not know it: OK to the warning)
};

// A stop of the run at the panel: the row, and what the cascade had found.
struct Arret {
  int32_t rang;
  float score;
  bool operator==(const Arret&) const = default;
};
// Lets a failed comparison print the stops as rows and scores instead of raw bytes.
void PrintTo(const Arret& a, std::ostream* os) { *os << "row " << a.rang << " score " << a.score; }

// Whatever the step panel writes during a run is searched by the rest of
// that run: the banks the file's length reaches now, and the records past
// the 15000th read from the file as it stands.
TEST_F(SortieCaracteres, WhatTheStepPanelWritesIsSearchedByTheRestOfTheRun) {
  // The cases place the change at the edges of the memory: an empty file, record 2251 as the first
  // of bank 2, and record 15001, which is beyond the banks. In the second case 2249 records exist,
  // the unknown is taught as number 2250 and the letter as number 2251, and both must be found
  // when they come again. A deletion leaves the file's length unchanged, so the expected record
  // count stays at 1 or 15001.
  const Image_car l = image_de(Sorte::Lettre);
  struct Cas {
    const char* pourquoi;
    int utilises;                 // used records before the ones below
    std::vector<Enr> en_memoire;  // appended after them
    bool uniquement;
    std::vector<Sorte> page;
    Geste geste;
    // With only unknown characters shown, a missing second stop is the proof that the taught
    // record was found; when each character stops the run, the score shows that the deleted one
    // was not.
    std::vector<Arret> arrets;
    int64_t enregistrements;
    std::vector<std::string> codes;
  };
  // clang-format off
  const Cas cas[] = {
      {"an empty memory: the letter taught at its first stop is found the second time", 0, {}, true,
       {Sorte::Lettre, Sorte::Lettre, Sorte::Lettre}, Geste::Enseigner, {{0, kRien}}, 1, {"l", "l", "l"}},
      {"the file reaches bank 2's length during the run: the record taught next, the first of bank 2, is found",
       2249, {}, true, {Sorte::Inconnu, Sorte::Lettre, Sorte::Inconnu, Sorte::Lettre}, Geste::Enseigner,
       {{0, kRien}, {1, kRien}}, 2251, {"b", "l", "b", "l"}},
      {"a full memory: the record taught past the 15000th is read from the file", 15000, {}, true,
       {Sorte::Lettre, Sorte::Lettre}, Geste::Enseigner, {{0, kRien}}, 15001, {"l", "l"}},
      {"a record deleted in bank 1 is not found again", 0, {{l, "l"}}, false, {Sorte::Lettre, Sorte::Lettre},
       Geste::Supprimer, {{0, 0}, {1, kRien}}, 1, {"l", "?"}},
      {"a record deleted past the 15000th is not found again", 15000, {{l, "l"}}, false,
       {Sorte::Lettre, Sorte::Lettre}, Geste::Supprimer, {{0, 0}, {1, kRien}}, 15001, {"l", "?"}},
  };
  // clang-format on
  reglages_extraction().definir(valeur::kPasAPas, -1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    fichiers_ouverts().close_all();
    std::string memoire = remplissage(c.utilises);
    // Each extra record is made as a file of one record and appended, so it comes directly after
    // the filler.
    for (const Enr& e : c.en_memoire) memoire += fichier_precis(1, {{1, e}});
    fixtures::write_file(dossier.file("ocr.zub"), memoire);
    // The fixture's script record is removed, leaving the exact memory as the one these cases
    // teach and search.
    fixtures::write_file(dossier.file("script.zub"), "");
    charger_memoire_precise();
    page(c.page);

    std::vector<Arret> arrets;
    poste.uniquement_inconnus = [&] { return c.uniquement; };
    poste.attendre_caractere = [&] {
      const Etat_sortie& e = etat_sortie();
      // The score is read on arrival, before the gesture below can change the row.
      arrets.push_back({e.car_courant, table_car()[static_cast<size_t>(e.car_courant)].car_score});
      panneau_test::Poste_panneau_essai v;
      v.uniquement = c.uniquement;
      // Plays the user while the panel waits. The dialogs live only for this one wait, so each
      // expected question belongs to the stop that raised it.
      v.pendant_attente = [&] {
        platform::testing::Dialogs d;
        if (c.geste == Geste::Enseigner && v.bouton_actif(Poste_panneau::Bouton::Memoire)) {
          // The letter typed depends on the image shown, "l" for the known letter and "b" for the
          // right-hand block, so that both can be told apart when they return.
          v.texte = image_de(c.page[static_cast<size_t>(e.car_courant)]) == l ? "l" : "b";
          d.expect_message(question_vue_pixels(), platform::vbYes, titre_question_enregistrer());
          panneau_memoire(etat_extraction(), reglages_extraction(), v);
        } else if (c.geste == Geste::Supprimer && v.bouton_actif(Poste_panneau::Bouton::Supprimer)) {
          d.expect_message(message_plus_detecte(), platform::vbOK);
          panneau_supprimer(etat_extraction(), reglages_extraction(), v);
        }
        // Ends the wait whatever was done before it, including at a stop where no button was
        // available.
        panneau_ok(v);
        return true;
      };
      // Enters the real panel wait from within the run, passing the row and both forms of its
      // image. Whatever is written to the memory here happens while the loop still has records to
      // read.
      attendre_caractere(etat_extraction(), reglages_extraction(), v, e.car_courant, e.img_lignes, e.img_chaine);
    };
    sortie_caracteres(etat_extraction(), reglages_extraction(), poste);

    EXPECT_EQ(arrets, c.arrets);
    EXPECT_EQ(static_cast<int64_t>(fixtures::read_file(dossier.file("ocr.zub")).size()),
              c.enregistrements * Enr_precis::kTaille);
    // A row keeps the codes it had when the run moved on: the first letter still reads "l"
    // although its record was deleted at that very stop.
    for (size_t t = 0; t < c.page.size(); ++t) EXPECT_EQ(codes(table_car()[t]), c.codes[t]) << "row " << t;
  }
}

}  // namespace
