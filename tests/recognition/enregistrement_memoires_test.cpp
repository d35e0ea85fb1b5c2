/*
 * Checks how records are added to and erased from the three memory files: exact characters, script
 * and shapes. They share one rule: a record whose code is blank is free, the first free one is
 * reused, and otherwise the file grows at its end. The exact file is written through file number
 * 1, which has to be open, and its loaded copy is refreshed after a change; the script and shape
 * calls are made with no file opened beforehand. The tests compare raw bytes on disk, then the
 * loaded memory or the shape count.
 */
#include "recognition/enregistrement_memoires.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/binary_file.h"
#include "memory/memoire_precise.h"
#include "support/fixtures.h"

namespace {

using fixtures::Precise_entry;

// Distinct small images: a bar of `n` ink cells on the first row.
std::vector<std::string> barre(int n) { return {std::string(n, '!')}; }
Image_car image_barre(int n) { return fixtures::image_from_art(barre(n)); }

// Asks the loaded memory and not the file, so it shows whether a write or an erase reached the
// copy that searches use. Only the first byte of `code` is compared, so `code` must not be empty.
bool trouve_en_memoire(const Image_car& image, const std::string& code) {
  Caractere car;
  recherche_exacte(1, image, car);
  return car.car_score == 0 && car.car_codes[0] == static_cast<uint8_t>(code[0]);
}

// The memory state is global, so it is reset on both sides of a test to keep records from leaking
// into the next one.
class MemoirePrecise : public ::testing::Test {
 protected:
  void SetUp() override { etat_memoire() = Etat_memoire(); }
  void TearDown() override {
    fichiers_ouverts().close_all();
    etat_memoire() = Etat_memoire();
  }
  // Writes the file, loads it into memory and opens it as number 1, as a run holds it.
  void preparer(const std::vector<Precise_entry>& entrees, const std::string& queue = "") {
    fixtures::write_precise_file(dossier.file("ocr.zub"), entrees);
    if (!queue.empty())
      fixtures::write_file(dossier.file("ocr.zub"), fixtures::read_file(dossier.file("ocr.zub")) + queue);
    charger_memoire_precise();
    ASSERT_TRUE(fichiers_ouverts().open(1, dossier.file("ocr.zub")));
  }
  fixtures::Program_folder dossier;
};

TEST_F(MemoirePrecise, NewRecordGoesToTheFirstFreeOneElseAtTheEnd) {
  struct Cas {
    std::vector<Precise_entry> fichier;
    std::string queue;  // bytes past the whole records
    std::optional<int64_t> position;
    const char* pourquoi;
  };
  // Positions count bytes from 1, so the end of two records is 2 * 405 + 1 = 811. Stray bytes
  // matter only when the file must grow: the last two cases both hold 505 bytes, yet the one with
  // a free record accepts the write at 1.
  const Cas cas[] = {
      {{}, "", 1, "empty file: record 1"},
      {{{barre(1), "a"}, {barre(2), "b"}}, "", 2 * 405 + 1, "no free record: appended"},
      {{{barre(1), "a"}, {barre(2), ""}, {barre(3), "c"}}, "", 405 + 1, "a freed middle record is reused first"},
      {{{barre(1), "a"}, {barre(2), ""}, {barre(3), ""}}, "", 405 + 1, "the first of two free records"},
      {{{barre(1), "a"}}, std::string(100, 'x'), std::nullopt, "not whole records, none free: refused"},
      {{{barre(1), ""}}, std::string(100, 'x'), 1, "a free whole record is still a record start"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    preparer(c.fichier, c.queue);
    const std::string avant = fixtures::read_file(dossier.file("ocr.zub"));
    const Image_car nouvelle = image_barre(20);
    const auto p = ecrire_precis(nouvelle, "z");
    EXPECT_EQ(p, c.position);
    const std::string apres = fixtures::read_file(dossier.file("ocr.zub"));
    if (!c.position) {
      EXPECT_EQ(apres, avant);
      EXPECT_FALSE(trouve_en_memoire(nouvelle, "z"));
      continue;
    }
    // The expected bytes come from the record type itself, so the zeros after the code are
    // compared as well.
    Enr_precis attendu;
    attendu.image = nouvelle;
    attendu.code.poser("z");
    EXPECT_EQ(apres.substr(*c.position - 1, 405), std::string(reinterpret_cast<const char*>(&attendu), 405));
    // Reusing a record keeps the size, and appending adds 405: two records go from 810 to 1215
    // bytes.
    EXPECT_EQ(apres.size(), std::max<size_t>(avant.size(), *c.position - 1 + 405));
    EXPECT_TRUE(trouve_en_memoire(nouvelle, "z")) << "the refresh brings the record into memory";
    fichiers_ouverts().close_all();
  }
}

TEST_F(MemoirePrecise, FreeSearchStopsAtTheRunsLength) {
  // The run took its length before the panel appended a record: the learning
  // step appends after the length it knows, not after the new record.
  preparer({{barre(1), "a"}, {barre(2), "b"}});
  // The file holds 810 bytes but the search is told 405. Record 1 is taken, so the answer is the
  // byte after it, even though record 2 lies there.
  EXPECT_EQ(premier_libre_precis(405), 406);
  EXPECT_EQ(premier_libre_precis(0), 1);
}

TEST_F(MemoirePrecise, NothingWithoutFileNumberOne) {
  fixtures::write_precise_file(dossier.file("ocr.zub"), {{barre(1), "a"}});
  // The file exists on disk but was not opened as number 1, so both calls return nothing and leave
  // it unchanged.
  EXPECT_EQ(ecrire_precis(image_barre(3), "z"), std::nullopt);
  EXPECT_EQ(effacer_precis(image_barre(1)), std::nullopt);
  EXPECT_EQ(fixtures::read_file(dossier.file("ocr.zub")).size(), 405u);
}

TEST_F(MemoirePrecise, ErasingBlanksTheFirstRecordWithTheImageOnly) {
  // Records 2 and 3 share one image. Erasing zeroes the 5 code bytes of record 2 only, after which
  // a search for that image reaches record 3 and finds "0".
  preparer({{barre(1), "a"}, {barre(5), "o"}, {barre(5), "0"}});
  ASSERT_TRUE(trouve_en_memoire(image_barre(5), "o"));
  EXPECT_EQ(effacer_precis(image_barre(5)), 405 + 1);
  const std::string f = fixtures::read_file(dossier.file("ocr.zub"));
  EXPECT_EQ(f.substr(405 + 400, 5), std::string(5, '\0'));
  EXPECT_EQ(f.substr(405 + 0, 400), std::string(image_barre(5).chaine())) << "the image stays";
  EXPECT_EQ(f[2 * 405 + 400], '0') << "the second record with the image keeps its code";
  EXPECT_TRUE(trouve_en_memoire(image_barre(5), "0"));
  EXPECT_EQ(effacer_precis(image_barre(7)), std::nullopt);
  EXPECT_EQ(fixtures::read_file(dossier.file("ocr.zub")), f);
}

TEST(MemoireScript, FirstFreeRecordElseEndAndErase) {
  fixtures::Program_folder dossier;
  etat_memoire() = Etat_memoire();
  const std::string chemin = dossier.file("script.zub");
  // The script calls return record numbers, not byte positions: the second write gives 2, where a
  // byte position would be 411. A record is 400 bytes of image and 10 of text.
  EXPECT_EQ(ecrire_script(image_barre(1), "bonjour"), 1) << "a missing file is created";
  EXPECT_EQ(fixtures::read_file(chemin).size(), 410u);
  EXPECT_EQ(ecrire_script(image_barre(2), "au revoir!"), 2);
  EXPECT_EQ(effacer_script(image_barre(1)), 1);
  EXPECT_EQ(fixtures::read_file(chemin).substr(400, 10), std::string(10, '\0'));
  EXPECT_EQ(ecrire_script(image_barre(3), "suivant"), 1) << "the blanked record is reused";
  const std::string f = fixtures::read_file(chemin);
  EXPECT_EQ(f.size(), 820u);
  EXPECT_EQ(f.substr(0, 400), std::string(image_barre(3).chaine()));
  // The 7 letters are followed by 3 zeros, so the whole text field is rewritten.
  EXPECT_EQ(f.substr(400, 10), std::string("suivant\0\0\0", 10));
  EXPECT_EQ(effacer_script(image_barre(9)), std::nullopt);
  EXPECT_EQ(fixtures::read_file(chemin), f);
}

TEST(EcritureFormes, FirstFreeSlotRaisesTheScannedCount) {
  struct Cas {
    std::vector<std::string> codes;  // existing slots, "" = free
    std::optional<int> slot;
    size_t taille;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {{}, 1, 133, "missing file: slot 1, one slot long"},
      {{"a", "b"}, 3, 3 * 133, "appended after the last slot"},
      {{"a", "", "c"}, 2, 3 * 133, "a freed middle slot first"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    fixtures::Program_folder dossier;
    etat_memoire() = Etat_memoire();
    std::vector<fixtures::Shape_entry> entrees;
    for (const auto& code : c.codes) entrees.push_back({{"!"}, code});
    if (!entrees.empty()) fixtures::write_shape_file(dossier.file("forme.zub"), entrees);
    // Starts at 2 to show that a write raises the count but does not lower it: slot 1 leaves it at
    // 2, slot 3 makes it 3.
    etat_memoire().nb_formes = 2;
    grille_forme g = fixtures::grid_from_art({"!!", ". "});
    EXPECT_EQ(ecrire_forme(g, "xy"), c.slot);
    const std::string f = fixtures::read_file(dossier.file("forme.zub"));
    EXPECT_EQ(f.size(), c.taille);
    Enr_forme attendu;
    attendu.grille = g;
    attendu.code.poser("xy");
    // Slots are numbered from 1, so slot 3 starts at offset 2 * 133 = 266.
    EXPECT_EQ(f.substr((*c.slot - 1) * 133, 133), std::string(reinterpret_cast<const char*>(&attendu), 133));
    EXPECT_EQ(etat_memoire().nb_formes, std::max(2, *c.slot));
  }
  etat_memoire() = Etat_memoire();
}

TEST(EcritureFormes, AllSlotsUsedWritesNothing) {
  fixtures::Program_folder dossier;
  etat_memoire() = Etat_memoire();
  // Takes each slot up to the last usable one. The shape file is not extended past that point, so
  // the write has to be refused.
  std::vector<fixtures::Shape_entry> entrees(Enr_forme::kDernierEmplacement, {{"!"}, "a"});
  fixtures::write_shape_file(dossier.file("forme.zub"), entrees);
  const std::string avant = fixtures::read_file(dossier.file("forme.zub"));
  EXPECT_EQ(ecrire_forme(grille_forme{}, "b"), std::nullopt);
  EXPECT_EQ(fixtures::read_file(dossier.file("forme.zub")), avant) << "slot 20000 is never used";
}

}  // namespace
