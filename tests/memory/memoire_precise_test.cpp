/*
 * Checks the memory that holds the first 15000 records of the active set's file, from the full
 * load to the one-record refresh. Each record is 405 bytes, an image of 400 and a code of 5, and
 * record k starts at file position (k - 1) x 405 + 1. Tests write numbered records to a file, load
 * them, then compare slots byte for byte with the same records generated again. The memory, the
 * active set, the open files, the progress bar and the yield function are shared by the program,
 * so the fixture resets them around each test.
 */
#include "memory/memoire_precise.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "common/program.h"
#include "common/progress.h"
#include "memory/memoire_internal.h"
#include "support/fixtures.h"

namespace {

// The 405 bytes of record k of a numbered test file: every record distinct,
// every code non-empty.
std::string enregistrement_numerote(int k, int graine = 0) {
  std::string r(Enr_precis::kTaille, '\0');
  // The bytes depend only on k and graine, so a test can rebuild the expected record at any time
  // instead of keeping a copy.
  uint32_t x = static_cast<uint32_t>(k) * 2654435761u + static_cast<uint32_t>(graine) * 40503u + 1u;
  for (int i = 0; i < Image_car::kTaille; ++i) {
    x = x * 1103515245u + 12345u;
    r[i] = static_cast<char>(x >> 24);
  }
  // Record 27 gets "Bb" and then the graine digit. Letter pairs come round again after 676
  // records, so the image is what keeps records distinct.
  r[400] = static_cast<char>('A' + k % 26);
  r[401] = static_cast<char>('a' + (k / 26) % 26);
  // Makes the same record number differ between two files even in its code, which shows a record
  // left over from another set.
  r[402] = static_cast<char>('0' + graine % 10);
  return r;
}

std::string fichier_numerote(int n, int graine = 0) {
  std::string s;
  s.reserve(static_cast<size_t>(n) * Enr_precis::kTaille);
  // Records are numbered from 1, as the slots of the memory are.
  for (int k = 1; k <= n; ++k) s += enregistrement_numerote(k, graine);
  return s;
}

// Compares raw bytes, so a difference in the image, the code or the size of the structure shows
// up.
std::string octets_de(const Enr_precis& r) { return {reinterpret_cast<const char*>(&r), sizeof r}; }

// Stricter than a free record: the image must be zero too, whereas a blanked record keeps its
// image.
bool slot_vide(int k) {
  return octets_de(memoire_precise().enregistrement(k)) == std::string(Enr_precis::kTaille, '\0');
}

// The main window's progress as the loader sees it.
class Barre_test : public Avancement {
 public:
  // Keeps the latest value for the loader to read back, and the whole sequence so that a test can
  // find repeated or skipped steps.
  void pourcentage(int v) override {
    valeur = v;
    valeurs.push_back(v);
  }
  int valeur_pourcentage() const override { return valeur; }
  bool fenetre_reduite() const override { return reduite; }
  void titre_fenetre(const std::string& t) override { titres.push_back(t); }

  int valeur = 0;
  // Set by a test to play a minimised window, the state in which the default load also writes the
  // caption.
  bool reduite = false;
  std::vector<int> valeurs;
  std::vector<std::string> titres;
};

class MemoireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memoire_precise().vider_tout();
    etat_memoire() = Etat_memoire{};
    // The program now holds a pointer to this fixture's bar, and the yield function below captures
    // the fixture itself. TearDown must remove both before the fixture is destroyed.
    definir_avancement(&barre);
    definir_ceder([this] { ++cessions; });
  }
  void TearDown() override {
    definir_avancement(nullptr);
    definir_ceder(nullptr);
    fichiers_ouverts().close_all();
    memoire_precise().vider_tout();
  }
  void ecrire_memoire(const std::string& octets) { fixtures::write_file(dossier.file("ocr.zub"), octets); }

  fixtures::Program_folder dossier;
  Barre_test barre;
  int cessions = 0;
};

TEST(JeuFichiers, NamesOfEachSet) {
  struct Cas {
    int jeu;
    jeu_fichiers attendu;
  };
  // Sets 1 to 9 put their digit in place of the last letter of each extension. 10 has no digit of
  // its own and gets the names of set 0.
  const Cas cas[] = {
      {0, {"ocr.zub", "forme.zub", "forme.cmp", "script.zub"}},
      {1, {"ocr.zu1", "forme.zu1", "forme.cm1", "script.zu1"}},
      {9, {"ocr.zu9", "forme.zu9", "forme.cm9", "script.zu9"}},
      {10, {"ocr.zub", "forme.zub", "forme.cmp", "script.zub"}},
  };
  for (const auto& c : cas) EXPECT_EQ(jeu_fichiers::du_jeu(c.jeu), c.attendu) << "set " << c.jeu;
  EXPECT_EQ(Etat_memoire{}.fichiers, jeu_fichiers::du_jeu(0));
}

TEST(Banques, ThresholdsFollowTheRecordsBefore) {
  struct Cas {
    int banque;
    int64_t longueur;
    bool cherchee;
  };
  // clang-format off
  const Cas cas[] = {
      {1, 404, false}, {1, 405, true},  // one whole record
      {2, 911249, false}, {2, 2250 * 405, true},
      {3, 4500 * 405, true}, {4, 6000 * 405, true}, {4, 6000 * 405 - 1, false},
      {5, 7500 * 405, true}, {6, 9750 * 405, true}, {7, 12000 * 405, true},
      {8, 13500 * 405 - 1, false}, {8, 13500 * 405, true},
      {0, 1 << 30, false}, {9, 1 << 30, false},
  };
  // clang-format on
  for (const auto& c : cas)
    EXPECT_EQ(banque_cherchable(c.banque, c.longueur), c.cherchee) << c.banque << " " << c.longueur;
  // Banks of 30, 30, 20, 20, 30, 30, 20 and 20 arrays covering 1..200 without gaps.
  const int tailles[] = {30, 30, 20, 20, 30, 30, 20, 20};
  int suivant = 1;
  for (int b = 0; b < kBanques; ++b) {
    EXPECT_EQ(kBanquesMemoire[b].premier_tableau, suivant);
    EXPECT_EQ(kBanquesMemoire[b].dernier_tableau - kBanquesMemoire[b].premier_tableau + 1, tailles[b]);
    // A bank's threshold is the size of all the records before it, at 75 per array: bank 2 starts
    // at array 31, so 405 x 75 x 30 = 911250 bytes. Bank 1 would get 0 by that rule and has one
    // whole record instead.
    EXPECT_EQ(kBanquesMemoire[b].seuil_octets, b == 0 ? 405 : int64_t{405} * 75 * (suivant - 1));
    suivant = kBanquesMemoire[b].dernier_tableau + 1;
  }
  // The last bank must end at array 200, which gives 200 x 75 = 15000 records.
  EXPECT_EQ(suivant, 201);
}

TEST(DistanceCellules, CountsEveryDifferingCellOrStopsPastTheLimit) {
  struct Cas {
    const char* pourquoi;
    std::vector<int> cellules;  // cells (bits, from 0) of b that differ from a
    int limite;
    bool au_dela;  // some count above the limite, in place of the distance
    int attendu;
  };
  std::vector<int> une_par_mot;
  // The bit moves along with the word, from bit 0 of word 0 to bit 49 of word 49, so a count that
  // misses a word or looks at only some bits comes out below 50.
  for (int w = 0; w < Image_car::kTaille / 8; ++w) une_par_mot.push_back(64 * w + w % 64);
  std::vector<int> toutes(Image_car::kTaille * 8);
  for (int c = 0; c < Image_car::kTaille * 8; ++c) toutes[c] = c;
  const Cas cas[] = {
      {"the same image", {}, 3200, false, 0},
      {"the same image, at a limit of 0", {}, 0, false, 0},
      {"one cell in each 64-bit word, the last word included", une_par_mot, 3200, false, 50},
      {"a limit equal to the distance still gives it", une_par_mot, 50, false, 50},
      {"one below it stops the count above it", une_par_mot, 49, true, 0},
      {"every cell differs", toutes, 3200, false, 3200},
      {"a far image stops after its first chunk", toutes, 10, true, 0},
  };
  for (const Cas& c : cas) {
    // b one byte into its buffer: the images need not be aligned.
    std::vector<uint8_t> a(Image_car::kTaille), tampon(Image_car::kTaille + 1);
    uint8_t* b = tampon.data() + 1;
    // Image a is all zeros, so each bit set in b is one differing cell. Cell 65, for example, is
    // bit 1 of byte 8.
    for (const int k : c.cellules) b[k / 8] |= static_cast<uint8_t>(1u << (k % 8));
    const int d = distance_cellules(a.data(), b, c.limite);
    // Once the count passes the limit it may stop anywhere, so only its being above the limit is
    // checked and not its value.
    if (c.au_dela) EXPECT_GT(d, c.limite) << c.pourquoi;
    else EXPECT_EQ(d, c.attendu) << c.pourquoi;
  }
  // 0x0F and 0xF0 differ in all 8 bits, over 400 bytes: 3200.
  std::vector<uint8_t> a(Image_car::kTaille, 0x0F), b(Image_car::kTaille, 0xF0);
  EXPECT_EQ(distance_cellules(a.data(), b.data()), 3200) << "without a limit, the whole count";
}

TEST_F(MemoireTest, MissingFileIsCreatedEmptyAndNothingLoads) {
  // The load creates the missing file, so a first run starts with an empty memory. With no record
  // read, the bar is not set and nothing yields.
  charger_memoire_precise();
  EXPECT_TRUE(fixtures::file_exists(dossier.file("ocr.zub")));
  EXPECT_EQ(fixtures::read_file(dossier.file("ocr.zub")).size(), 0u);
  for (int k = 1; k <= kEnregistrementsEnMemoire; ++k) ASSERT_TRUE(slot_vide(k)) << k;
  EXPECT_TRUE(barre.valeurs.empty());
  EXPECT_EQ(cessions, 0);
  EXPECT_FALSE(fichiers_ouverts().is_open(1));
}

TEST_F(MemoireTest, RecordsLandInTheirArrayAndColumn) {
  struct Cas {
    int enregistrements;
    int tableau, colonne, numero;  // one record checked at its place
    int derniere_barre;            // the bar after the load (0 = never set)
    const char* pourquoi;
  };
  // Record k belongs in array (k - 1) / 75 + 1, column (k - 1) % 75: record 1000 gives 999 / 75 +
  // 1 = 14 and 999 % 75 = 24. The bar ends at (k - 1) / 150 for the last record loaded, here 999 /
  // 150 = 6.
  const Cas cas[] = {
      {1, 1, 0, 1, 0, "one record in array 1, column 0"},
      {2250, 30, 74, 2250, (2250 - 1) / 150, "bank 1 full"},
      {1000, 14, 24, 1000, 6, "bar goes from 0 to 6"},
      {15000, 200, 73, 14999, 99, "the last two records of a full memory"},
      {15000, 200, 74, 15000, 99, "bar ends at 99"},
      {15001, 200, 74, 15000, 99, "record 15001 stays in the file"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    memoire_precise().vider_tout();
    // Assigning in place clears what the last row recorded while the bar keeps its address, which
    // the program still points to.
    barre = Barre_test{};
    cessions = 0;
    ecrire_memoire(fichier_numerote(c.enregistrements));
    charger_memoire_precise();
    EXPECT_EQ(octets_de(memoire_precise().enregistrement_en(c.tableau, c.colonne)), enregistrement_numerote(c.numero));
    // The 15001-record row is cut to 15000, and the yields below follow this number rather than
    // the file's.
    const int tenus = std::min(c.enregistrements, kEnregistrementsEnMemoire);
    for (int k = 1; k <= kEnregistrementsEnMemoire; ++k) {
      if (k <= tenus) ASSERT_EQ(octets_de(memoire_precise().enregistrement(k)), enregistrement_numerote(k)) << k;
      else ASSERT_TRUE(slot_vide(k)) << k;
    }
    EXPECT_EQ(barre.valeur, c.derniere_barre);
    // Every whole percentage once, in order, none skipped.
    for (size_t i = 0; i < barre.valeurs.size(); ++i) EXPECT_EQ(barre.valeurs[i], static_cast<int>(i) + 1);
    EXPECT_EQ(cessions, tenus) << "one yield per record";
    EXPECT_TRUE(barre.titres.empty()) << "the window is not minimised";
  }
}

TEST_F(MemoireTest, FullBankOneMakesBankTwoSearchable) {
  ecrire_memoire(fichier_numerote(2250));
  charger_memoire_precise();
  const auto longueur = static_cast<int64_t>(fixtures::read_file(dossier.file("ocr.zub")).size());
  EXPECT_EQ(longueur, 911250);
  EXPECT_TRUE(banque_cherchable(2, longueur));
  EXPECT_FALSE(banque_cherchable(3, longueur));
  // A bank becomes searchable once the records before it are there, even when it holds none
  // itself.
  EXPECT_TRUE(slot_vide(2251));
}

TEST_F(MemoireTest, PartialLastRecordGetsZerosForItsMissingBytes) {
  // At 406 bytes, the file has one byte of a second record.
  std::string octets = fichier_numerote(1) + "\x5A";
  ecrire_memoire(octets);
  charger_memoire_precise();
  // Array 1, column 1 is record 2, as columns count from 0.
  const Enr_precis r = memoire_precise().enregistrement_en(1, 1);
  std::string attendu(Enr_precis::kTaille, '\0');
  attendu[0] = '\x5A';
  EXPECT_EQ(octets_de(r), attendu);
  // The missing code bytes read as NUL, so the cut record counts as free, though it still takes a
  // slot and a yield.
  EXPECT_TRUE(r.code.libre());
  EXPECT_EQ(cessions, 2);
}

TEST_F(MemoireTest, MinimisedWindowCaptionFollowsTheBar) {
  barre.reduite = true;
  ecrire_memoire(fichier_numerote(42 * 150 + 1));  // the last record gives 42
  charger_memoire_precise();
  // The caption changes only when the bar does: 6301 records were read for 42 captions.
  ASSERT_EQ(barre.titres.size(), 42u);
  EXPECT_EQ(barre.titres.front(), "SCRIVOK 1%");
  EXPECT_EQ(barre.titres.back(), "SCRIVOK 42%");
  EXPECT_EQ(barre.valeur, 42);
}

TEST_F(MemoireTest, BarAtHundredIsLeftAlone) {
  // A bar already at 100 is neither moved nor used for the caption, yet the records must load as
  // usual.
  barre.valeur = 100;
  barre.reduite = true;
  ecrire_memoire(fichier_numerote(1000));
  charger_memoire_precise();
  EXPECT_TRUE(barre.valeurs.empty());
  EXPECT_TRUE(barre.titres.empty());
  EXPECT_EQ(octets_de(memoire_precise().enregistrement(1000)), enregistrement_numerote(1000));
}

TEST_F(MemoireTest, LoadHoldsFileOneAndCannotBeStopped) {
  fixtures::write_file(dossier.file("autre.bin"), "x");
  ASSERT_TRUE(fichiers_ouverts().open(2, dossier.file("autre.bin")));
  ecrire_memoire(fichier_numerote(200));
  // The extraction's stop flag is raised before the load, which must still read all 200 records.
  drapeau_extraction().arreter();
  bool fichier_ouvert_pendant = true;
  bool deux_ferme_pendant = true;
  // Replaces the fixture's yield function to look at the open files in the middle of the load. The
  // two flags start true and are combined at each yield, so one bad moment is enough to turn them
  // false.
  definir_ceder([&] {
    ++cessions;
    fichier_ouvert_pendant = fichier_ouvert_pendant && fichiers_ouverts().is_open(1);
    deux_ferme_pendant = deux_ferme_pendant && !fichiers_ouverts().is_open(2);
  });
  charger_memoire_precise();
  EXPECT_EQ(cessions, 200);
  EXPECT_TRUE(fichier_ouvert_pendant);
  EXPECT_TRUE(deux_ferme_pendant) << "every open file is closed at the start";
  EXPECT_FALSE(fichiers_ouverts().is_open(1));
  EXPECT_EQ(octets_de(memoire_precise().enregistrement(200)), enregistrement_numerote(200));
}

TEST_F(MemoireTest, ActiveSetChoosesTheFile) {
  // The files differ in length and in content: taking ocr.zub by mistake would fill slot 4 and
  // give record 3 another image.
  fixtures::write_file(dossier.file("ocr.zu3"), fichier_numerote(3, 3));
  ecrire_memoire(fichier_numerote(5));
  etat_memoire().fichiers = jeu_fichiers::du_jeu(3);
  charger_memoire_precise();
  EXPECT_EQ(octets_de(memoire_precise().enregistrement(3)), enregistrement_numerote(3, 3));
  EXPECT_TRUE(slot_vide(4));
}

TEST_F(MemoireTest, SwitchToAShorterFileLeavesNoStaleRecord) {
  ecrire_memoire(fichier_numerote(5));
  charger_memoire_precise();
  ASSERT_FALSE(slot_vide(5));
  fixtures::write_file(dossier.file("ocr.zu1"), fichier_numerote(3, 1));
  etat_memoire().fichiers = jeu_fichiers::du_jeu(1);
  // The memory is not emptied by the test between the two loads, so clearing slots 4 and 5 is up
  // to the load itself.
  charger_memoire_precise();
  EXPECT_EQ(octets_de(memoire_precise().enregistrement(3)), enregistrement_numerote(3, 1));
  EXPECT_TRUE(slot_vide(4));
  EXPECT_TRUE(slot_vide(5));
}

// The reloads of the set chooser and of the consolidation: the same records
// from the same file, read in their own blocks into their own bar, without a
// yield or the minimised caption; the consolidation covers a length of its own.
TEST_F(MemoireTest, OtherFramesLoadTheSameRecordsIntoTheirOwnBar) {
  struct Cas {
    int enregistrements;  // in the file
    int bloc;
    int64_t longueur;  // covered, -1 the file's
    int tenus;         // records loaded from the file
    int derniere_barre;
    const char* pourquoi;
  };
  // The bar still follows (k - 1) / 150: 1500 records end at 1499 / 150 = 9. A given length
  // overrides the file's both ways: 6 records asked of a file of 3 read as zeros after the third,
  // and 100 asked of 451 stop at 100.
  const Cas cas[] = {
      {81, 40, -1, 81, 0, "record 81 opens a third block of 40"},
      {1500, 40, -1, 1500, 9, "1500 records take the bar to 9"},
      {3, 40, 6 * 405, 3, 0, "an old length of 6 records: 4 to 6 read as zeros"},
      {15001, 80, -1, 15000, 99, "the 15000th record included"},
      {150 * 3 + 1, 80, 100 * 405, 100, 0, "a shorter length than the file's stops there"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    memoire_precise().vider_tout();
    // Records of another set, to be gone afterwards wherever the file has none.
    for (int k = 1; k <= kEnregistrementsEnMemoire; k += 997)
      memoire_precise().poser(k, reinterpret_cast<const uint8_t*>(enregistrement_numerote(k, 7).data()));
    barre = Barre_test{};
    // Both bars play a minimised window, so a caption written in spite of titre_reduit = false
    // would be recorded.
    barre.reduite = true;
    Barre_test propre;
    propre.reduite = true;
    cessions = 0;
    ecrire_memoire(fichier_numerote(c.enregistrements));
    charger_memoire_precise({.enregistrements_bloc = c.bloc,
                             .ceder = false,
                             .barre = &propre,
                             .titre_reduit = false,
                             .longueur = c.longueur});
    for (int k = 1; k <= kEnregistrementsEnMemoire; ++k) {
      if (k <= c.tenus) ASSERT_EQ(octets_de(memoire_precise().enregistrement(k)), enregistrement_numerote(k)) << k;
      else ASSERT_TRUE(slot_vide(k)) << k;
    }
    EXPECT_EQ(propre.valeur, c.derniere_barre);
    EXPECT_TRUE(propre.titres.empty());
    EXPECT_TRUE(barre.valeurs.empty()) << "the main window's bar is left alone";
    EXPECT_EQ(cessions, 0);
    EXPECT_FALSE(fichiers_ouverts().is_open(1));
  }
}

TEST_F(MemoireTest, EmptyingClimbsTheBarOverTheValuePositions) {
  ecrire_memoire(fichier_numerote(20));
  charger_memoire_precise();
  Barre_test propre;
  vider_memoire_precise(propre);
  for (int k = 1; k <= 20; ++k) ASSERT_TRUE(slot_vide(k)) << k;
  // The bar follows p x 100 / 405 over the 405 byte positions of a record. Position 4 still gives
  // 0, position 5 gives 1 and position 405 gives 100; each step adds less than 1, so no percentage
  // is skipped.
  ASSERT_EQ(propre.valeurs.size(), 100u) << "every whole percentage from 1 to 100 once";
  EXPECT_EQ(propre.valeurs.front(), 1) << "after position 5: 5 x 100 / 405";
  EXPECT_EQ(propre.valeurs.back(), 100);
  Barre_test pleine;
  pleine.valeur = 100;
  vider_memoire_precise(pleine);
  EXPECT_TRUE(pleine.valeurs.empty()) << "a full bar is left alone";
}

TEST_F(MemoireTest, FileThatCannotBeOpenedKeepsTheMemory) {
  ecrire_memoire(fichier_numerote(5));
  EXPECT_EQ(charger_memoire_precise(), Chargement_memoire::ecrivable);
  // A folder under set 2's file name makes the opening fail.
  std::filesystem::create_directory(dossier.file("ocr.zu2"));
  etat_memoire().fichiers = jeu_fichiers::du_jeu(2);
  EXPECT_EQ(charger_memoire_precise(), Chargement_memoire::impossible);
  // The old records stay when the file cannot be opened, unlike after a switch to a shorter file,
  // where the slots past its end are cleared.
  EXPECT_EQ(octets_de(memoire_precise().enregistrement(5)), enregistrement_numerote(5));
  EXPECT_FALSE(fichiers_ouverts().is_open(1));
}

TEST_F(MemoireTest, AReadOnlyFileStillLoads) {
  ecrire_memoire(fichier_numerote(5));
  const fixtures::Unwritable protection(dossier.file("ocr.zub"));
  // Some users can write in spite of the protection; the load would then report the file as
  // writable and the check would mean nothing.
  if (!protection.works()) GTEST_SKIP() << "this user writes any file";
  EXPECT_EQ(charger_memoire_precise(), Chargement_memoire::lecture_seule);
  EXPECT_EQ(octets_de(memoire_precise().enregistrement(5)), enregistrement_numerote(5));
  EXPECT_FALSE(fichiers_ouverts().is_open(1));
}

// --- The one-record refresh -------------------------------------------------

TEST_F(MemoireTest, RefreshStoresOnlyARecordStartWithinTheMemory) {
  struct Cas {
    int64_t position;
    int change;  // the record number whose slot takes the file's bytes, 0 = nothing changes
  };
  // A position is accepted only if it is 405 x (k - 1) + 1 with k from 1 to 15000. The value -404
  // fits the step but gives k = 0, so testing the remainder alone would let it through.
  const Cas cas[] = {
      {1, 1},
      {int64_t{14999} * 405 + 1, 15000},
      {406, 2},
      {0, 0},
      {2, 0},
      {407, 0},
      {6075001, 0},  // record 15001 is left to the file
      {int64_t{20000} * 405 + 1, 0},
      {-404, 0},
  };
  ecrire_memoire(fichier_numerote(15001, 7));
  for (const auto& c : cas) {
    SCOPED_TRACE(c.position);
    memoire_precise().vider_tout();
    // The refresh reads through file number 1 and leaves it open, so the caller has to open it
    // first.
    ASSERT_TRUE(fichiers_ouverts().open(1, dossier.file("ocr.zub")));
    maj_memoire_precise(c.position);
    EXPECT_TRUE(fichiers_ouverts().is_open(1)) << "the refresh never closes the file";
    // The whole memory is compared, so a record stored in a wrong slot is noticed as well as one
    // not stored.
    for (int k = 1; k <= kEnregistrementsEnMemoire; ++k) {
      if (k == c.change) ASSERT_EQ(octets_de(memoire_precise().enregistrement(k)), enregistrement_numerote(k, 7));
      else ASSERT_TRUE(slot_vide(k)) << k;
    }
  }
  EXPECT_EQ(cessions, 0);
}

TEST_F(MemoireTest, RefreshWithoutOpenFileChangesNothing) {
  ecrire_memoire(fichier_numerote(3));
  // With no file as number 1, the refresh must return without opening ocr.zub itself, although the
  // file is there.
  fichiers_ouverts().close_all();
  maj_memoire_precise(1);
  EXPECT_TRUE(slot_vide(1));
}

TEST_F(MemoireTest, RefreshPastTheFileEndStoresZeros) {
  ecrire_memoire(fichier_numerote(3));
  charger_memoire_precise();
  ASSERT_TRUE(fichiers_ouverts().open(1, dossier.file("ocr.zub")));
  // Plants a record that the file of three does not have. The refresh must overwrite it with zeros
  // rather than keep it because there was nothing to read.
  memoire_precise().poser(10, reinterpret_cast<const uint8_t*>(enregistrement_numerote(10).data()));
  maj_memoire_precise(9 * 405 + 1);
  EXPECT_TRUE(slot_vide(10));
}

TEST_F(MemoireTest, BlankedCodeKeepsTheImageAndIsNoLongerFound) {
  ecrire_memoire(fichier_numerote(3));
  charger_memoire_precise();
  Image_car image;
  std::memcpy(image.octets.data(), enregistrement_numerote(2).data(), Image_car::kTaille);
  Caractere car;
  recherche_exacte(1, image, car);
  ASSERT_EQ(car.car_score, 0.0f);

  ASSERT_TRUE(fichiers_ouverts().open(1, dossier.file("ocr.zub")));
  const int64_t position = int64_t{1} * 405 + 1;
  // Record 2 starts at position 406 and its code at 806. This write changes the file only; the
  // refresh on the next line brings it into the memory that the searches use.
  ASSERT_TRUE(fichiers_ouverts().file(1).write(position + 400, std::string(5, '\0')));
  maj_memoire_precise(position);
  const Enr_precis r = memoire_precise().enregistrement(2);
  EXPECT_EQ(r.image, image);
  EXPECT_TRUE(r.code.libre());

  Caractere apres;
  recherche_exacte(1, image, apres);
  EXPECT_EQ(apres.car_score, Caractere::kRienTrouve);
  // A limit of 3200 cells accepts any image, so another record may well be returned. A score of 0
  // would mean that record 2, the same image, was still a candidate.
  recherche_proche(1, image, apres, 0.0f, 3200.0f);
  EXPECT_NE(apres.car_score, 0.0f) << "the nearest search no longer returns it either";
}

TEST_F(MemoireTest, RefreshFillsAnAppendedRecord) {
  ecrire_memoire(fichier_numerote(3));
  charger_memoire_precise();
  ASSERT_TRUE(fichiers_ouverts().open(1, dossier.file("ocr.zub")));
  // Position 1216 is the first past the 1215 bytes of three records, so the write makes the file
  // longer. Slot 4 stays empty until the refresh.
  ASSERT_TRUE(fichiers_ouverts().file(1).write(3 * 405 + 1, enregistrement_numerote(4)));
  maj_memoire_precise(3 * 405 + 1);
  EXPECT_EQ(octets_de(memoire_precise().enregistrement(4)), enregistrement_numerote(4));
}

}  // namespace
