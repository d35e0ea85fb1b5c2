/*
 * Checks the in-memory copy of the word base: ortho1.zub holds one word a line and ortho2.zub one
 * record of 14 bytes for each line. The first two tests cover how the contents are split, ordered,
 * bounded and indexed. The last covers the sharing of one snapshot between calls until one of the
 * two files changes.
 */
#include "writing_aid/instantane_base.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "base_fixture.h"
#include "common/binary_file.h"
#include "support/fixtures.h"

namespace {

TEST(InstantaneBase, LinesRecordsAndTheOrderOfCapitals) {
  // Five lines but a single record, so the lines from the second on have none and read as an empty
  // record.
  const Base_mots b = Base_mots::depuis_contenus("b\r\nA\na\r\n\r\n\xE9t\xE9", std::string(14, '\x01'));
  ASSERT_TRUE(b.lisible());
  ASSERT_EQ(b.nb_lignes(), 5u) << "a lone LF ends a line, the last line needs no end";
  EXPECT_EQ(b.ligne(5), "\xE9t\xE9");
  EXPECT_EQ(b.majuscules(5), "\xC9T\xC9");
  EXPECT_EQ(b.fiche(1).type_mot, 1);
  EXPECT_EQ(b.fiche(2), Fiche_mot{}) << "past the end of ortho2.zub";
  std::vector<uint32_t> ordre;
  for (size_t k = 0; k < b.nb_lignes(); ++k) ordre.push_back(b.ordre(k));
  EXPECT_EQ(ordre, (std::vector<uint32_t>{4, 2, 3, 1, 5})) << "equal capitals in line order";
  EXPECT_EQ(b.premiere_egale("A"), 2u);
  // A sorted base with words added at its end (the editor appends).
  const Base_mots c = Base_mots::depuis_contenus("a\r\nb\r\nc\r\nB\r\na\r\n", "");
  std::vector<uint32_t> ordre_c;
  for (size_t k = 0; k < c.nb_lignes(); ++k) ordre_c.push_back(c.ordre(k));
  EXPECT_EQ(ordre_c, (std::vector<uint32_t>{1, 5, 2, 4, 3}));
  EXPECT_EQ(b.de_longueur(1), (std::vector<uint32_t>{1, 2, 3}));
}

// The word list is read whole and indexed by line length: a file that is no
// word list costs at most what the bound allows, and is left as it is.
TEST(InstantaneBase, AListLongerThanAWordListIsRefusedAndALongLineCut) {
  const std::string long_de_10_mo(10 << 20, 'x');
  // Exactly the bound: 4 bytes for the first line, the bound less 6, then 2 for the last line end.
  const std::string au_bord = "un\r\n" + std::string(kTailleMotsMaximale - 6, 'x') + "\r\n";
  struct Cas {
    std::string mots;  // ortho1.zub
    size_t fiches;     // records in ortho2.zub
    bool lisible;
    uint32_t lignes;
    size_t longueur_2;   // of line 2
    // Records are held for existing lines only: 3 lines give 3 * 14 = 42 bytes, and 1000 records
    // against 2 lines give 28.
    size_t fiches_lues;  // bytes of ortho2.zub held
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"un\r\ndeux\r\ntrois\r\n", 3, true, 3, 4, 42, "a word list is read as it stands"},
      {"un\r\n" + long_de_10_mo + "\r\ntrois\r\n", 3, true, 3, kLigneMotMaximale, 42,
       "only the beginning of a 10 MB line is kept; the words after it keep their numbers"},
      {au_bord, 2, true, 2, kLigneMotMaximale, 28, "a list of the bound's length is read"},
      {au_bord + "x", 2, false, 0, 0, 0, "one byte past the bound: no word list"},
      {"un\r\ndeux", 1000, true, 2, 4, 28, "records past the last line are not read"},
      {"un\rdeux\rtrois\r", 3, true, 3, 4, 42, "a lone CR ends a line, as for every line reader"},
  };
  for (const Cas& c : cas) {
    fixtures::Program_folder dossier;
    fixtures::write_file(dossier.file("ortho1.zub"), c.mots);
    fixtures::write_file(dossier.file("ortho2.zub"), std::string(c.fiches * 14, '\x03'));
    const auto base = instantane_base(dossier.path());
    EXPECT_EQ(base->lisible(), c.lisible) << c.pourquoi;
    ASSERT_EQ(base->nb_lignes(), c.lignes) << c.pourquoi;
    if (c.lignes >= 2) {
      EXPECT_EQ(base->ligne(2).size(), c.longueur_2) << c.pourquoi;
    }
    if (c.lignes >= 3) {
      EXPECT_EQ(base->premiere_egale("TROIS"), 3u) << c.pourquoi;
    }
    EXPECT_EQ(base->fiches().size(), c.fiches_lues) << c.pourquoi;
    // The long line is indexed under its cut length, so its original length finds nothing.
    EXPECT_TRUE(base->de_longueur(long_de_10_mo.size()).empty()) << c.pourquoi;
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on failure, and these
    // run to megabytes.
    EXPECT_TRUE(fixtures::read_file(dossier.file("ortho1.zub")) == c.mots) << "left as it is: " << c.pourquoi;
  }
}

TEST(InstantaneBase, TakenAgainWhenAFileChanges) {
  fixtures::Program_folder dossier;
  // Without a word list the result is still an object that can be asked, only not a readable one.
  EXPECT_FALSE(instantane_base(dossier.path())->lisible()) << "no ortho1.zub";
  fixtures::ecrire_base(dossier.path(), fixtures::lignes({"un", "deux"}));
  const auto premier = instantane_base(dossier.path());
  ASSERT_EQ(premier->nb_lignes(), 2u);
  // Compares the pointers themselves: the same object has to come back, not an equal copy.
  EXPECT_EQ(instantane_base(dossier.path()), premier) << "nothing changed: the same snapshot";
  // Another program writes the list (a new file under the same name).
  fixtures::write_file(dossier.file("ortho1.tmp"), "un\r\ndeux\r\ntrois\r\n");
  // The rename puts another file under the name, so a watch on the old file alone would miss the
  // change.
  ASSERT_EQ(::rename(dossier.file("ortho1.tmp").c_str(), dossier.file("ortho1.zub").c_str()), 0);
  EXPECT_EQ(instantane_base(dossier.path())->nb_lignes(), 3u);
  // This program writes a record in place, same size.
  {
    Binary_file f;
    ASSERT_TRUE(f.open(dossier.file("ortho2.zub")));
    // One byte inside the first record changes and the length does not, so the size cannot give
    // the change away.
    ASSERT_TRUE(f.write(13, "\x04"));
  }
  EXPECT_EQ(instantane_base(dossier.path())->fiche(1).type_mot, 4);
  // A write elsewhere changes nothing here: the snapshot stays.
  const auto avant = instantane_base(dossier.path());
  {
    Binary_file f;
    ASSERT_TRUE(f.open(dossier.file("autre.zub")));
    ASSERT_TRUE(f.write(1, "x"));
  }
  // The other file lies in the same folder: a change of the folder must not cost a new reading of
  // the base.
  EXPECT_EQ(instantane_base(dossier.path()), avant);
  std::remove(dossier.file("ortho1.zub").c_str());
  EXPECT_FALSE(instantane_base(dossier.path())->lisible());
}

}  // namespace
