/*
 * Checks the two buffers placed over a Binary_file: a read window of up to 30000 bytes, and a
 * write block that gathers consecutive bytes before they reach the file. The read tests compare
 * each result with a known byte pattern and watch where the window sits and when it refills. The
 * write tests use the file's length and contents to tell pending bytes from written ones. The
 * final test drives both through the numbered functions, which work on the shared registry of open
 * files.
 */
#include "common/buffered_file.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace {

// A file whose byte n (1-based) is n mod 251, so any slice is recognisable.
std::string pattern(int64_t size) {
  std::string s(static_cast<size_t>(size), '\0');
  // Since 30000 is not a multiple of 251, a window misplaced by a whole block shows: byte 1 holds
  // 1, byte 30001 holds 132.
  for (int64_t i = 0; i < size; ++i) s[static_cast<size_t>(i)] = static_cast<char>((i + 1) % 251);
  return s;
}

class BufferedRead : public ::testing::Test {
 protected:
  fixtures::Program_folder folder;
  Binary_file file;
  Fenetre_lecture window;
  std::string content;
  // A failed ASSERT here leaves make() but not the test that called it.
  void make(int64_t size) {
    content = pattern(size);
    fixtures::write_file(folder.file("f.bin"), content);
    ASSERT_TRUE(file.open(folder.file("f.bin")));
  }
  std::string slice(int64_t position, int64_t length) const {
    // substr throws when its start lies beyond the end, so such positions are answered here with
    // an empty string; substr itself shortens a slice that runs over the end.
    if (position > static_cast<int64_t>(content.size())) return {};
    return content.substr(static_cast<size_t>(position - 1), static_cast<size_t>(length));
  }
};

// A refill starts the window at the requested byte, pulled back if needed so that it ends at the
// last byte, and never before byte 1. For 100000 bytes, a read at 99990 gives the smaller of 99989
// and 70000.
TEST_F(BufferedRead, WindowPlacement) {
  struct Step {
    // position counts from 1 but debut is an offset from 0, so a window starting at byte 29999 has
    // debut 29998.
    int64_t position, length, debut, longueur;
    bool refill;
    const char* pourquoi;
  };
  struct Case {
    int64_t size;
    std::vector<Step> steps;
  };
  // clang-format off
  const Case cases[] = {
      {100000, {{1, 400, 0, 30000, true, "first read fills from byte 1"},
                {401, 400, 0, 30000, false, "inside the window"},
                {29999, 5, 29998, 30000, true, "crossing the end moves the window to the read"},
                {29990, 5, 29989, 30000, true, "before the window moves it back"},
                {99990, 400, 70000, 30000, true, "near the end the window ends at the last byte"},
                {100001, 1, 70000, 30000, true, "one past the end: empty, and refills each time"},
                {100001, 1, 70000, 30000, true, "again"}}},
      {30000, {{1, 10, 0, 30000, true, "exactly 30000 bytes: read whole"},
               {29991, 10, 0, 30000, false, "a file read whole serves its last bytes without a refill"}}},
      {30001, {{1, 10, 0, 30000, true, "30001 bytes: a 30000-byte window"},
               {29996, 10, 1, 30000, true, "placed so that it ends at the last byte"}}},
      {4050, {{4046, 5, 0, 4050, true, "ten records: the code of record 10"},
              {4051, 5, 0, 4050, true, "past the end"}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    make(c.size);
    // The window is shared by all the cases. Without the reset, the first read of the 30001-byte
    // file would fall inside the window left by the 30000-byte one and not refill.
    window.reset();
    for (const auto& s : c.steps) {
      // The refill count keeps running across steps, so only its difference is meaningful.
      const auto before = window.remplissages();
      EXPECT_EQ(window.lire(file, s.position, s.length), slice(s.position, s.length)) << c.size << ": " << s.pourquoi;
      EXPECT_EQ(window.debut(), s.debut) << c.size << ": " << s.pourquoi;
      EXPECT_EQ(window.longueur(), s.longueur) << c.size << ": " << s.pourquoi;
      EXPECT_EQ(window.remplissages() - before, s.refill ? 1 : 0) << c.size << ": " << s.pourquoi;
    }
    file.close();
  }
}

TEST_F(BufferedRead, ReadRunningPastTheEndReturnsWhatIsLeft) {
  make(100000);
  // Bytes 99990 to 100000 inclusive make 11.
  EXPECT_EQ(window.lire(file, 99990, 400).size(), 11u);
}

TEST_F(BufferedRead, ResetAlwaysRefillsAndShowsNewBytes) {
  make(1000);
  EXPECT_EQ(window.lire(file, 1, 1), slice(1, 1));
  file.write(1, "Z");
  EXPECT_EQ(window.lire(file, 1, 1), slice(1, 1)) << "writes are not seen before a reset";
  window.reset();
  const auto before = window.remplissages();
  // Byte 1 was already inside the window, so it is the reset that forces this refill.
  EXPECT_EQ(window.lire(file, 1, 1), "Z");
  EXPECT_EQ(window.remplissages() - before, 1);
}

TEST(BufferedWrite, RecordsReachTheFileInBlocksOf30000Bytes) {
  fixtures::Program_folder folder;
  Binary_file file;
  ASSERT_TRUE(file.open(folder.file("OCR1.tmp")));
  Tampon_ecriture buffer;
  const std::string record(400, 'r');
  for (int t = 0; t < 75; ++t) buffer.ecrire(file, record, t * 400 + 1);
  EXPECT_EQ(file.length(), 0) << "75 records stay pending";
  // The 75 records fill the block exactly, 75 * 400 = 30000, and a full block is not written by
  // itself: it waits for the next record that does not fit. This one then stays pending until
  // vider.
  buffer.ecrire(file, record, 75 * 400 + 1);
  EXPECT_EQ(file.length(), 30000) << "the 76th writes the first 75 as one block";
  buffer.vider(file);
  EXPECT_EQ(file.length(), 30400);
  buffer.vider(file);
  EXPECT_EQ(file.length(), 30400) << "a flush of an empty block writes nothing";
}

TEST(BufferedWrite, JumpWritesThePendingBlockFirstAndLaterBytesWin) {
  fixtures::Program_folder folder;
  Binary_file file;
  ASSERT_TRUE(file.open(folder.file("OCR.tmp")));
  Tampon_ecriture buffer;
  buffer.ecrire(file, "abc", 1);
  buffer.ecrire(file, "def", 4);
  EXPECT_EQ(file.length(), 0);
  // The next consecutive position is 7, so a write at 2 is a jump: "abcdef" goes to the file and
  // "X" starts a new block, which is why the read below does not show it yet.
  buffer.ecrire(file, "X", 2);  // inside the pending block
  EXPECT_EQ(file.read(1, 6), "abcdef");
  // Another jump, which writes "X" over the "b". "Y" then waits for vider, and landing at byte 10
  // leaves bytes 7 to 9 as zeros.
  buffer.ecrire(file, "Y", 10);
  buffer.vider(file);
  EXPECT_EQ(file.read(1, 10), std::string("aXcdef\0\0\0Y", 10));
}

TEST(BufferedWrite, ResetDropsThePendingBytes) {
  fixtures::Program_folder folder;
  Binary_file file;
  ASSERT_TRUE(file.open(folder.file("OCR.tmp")));
  Tampon_ecriture buffer;
  buffer.ecrire(file, "lost", 1);
  buffer.reset();
  buffer.ecrire(file, "kept", 1);
  // So short a block stays pending until vider, so it must come before the file is read back.
  buffer.vider(file);
  EXPECT_EQ(fixtures::read_file(folder.file("OCR.tmp")), "kept");
}

TEST(BufferedFiles, NumberedFunctionsUseTheRegistry) {
  fixtures::Program_folder folder;
  fixtures::write_file(folder.file("ocr.zub"), "hello");
  ASSERT_TRUE(fichiers_ouverts().open(1, folder.file("ocr.zub")));
  ASSERT_TRUE(fichiers_ouverts().open(2, folder.file("OCR1.tmp")));
  // The numbered buffers outlive a test, so each is reset before its first use here.
  raz_tampon1();
  EXPECT_EQ(lire_tampon1(2, 3), "ell");
  raz_ecriture2();
  ecrire_tampon2("abc", 1);
  // Empty bytes at position -1 act as the flush: "abc" is in file 2 when it is read below.
  ecrire_tampon2({}, -1);
  raz_tampon2();
  EXPECT_EQ(lire_tampon2(1, 10), "abc");
  fichiers_ouverts().close_all();
}

}  // namespace
