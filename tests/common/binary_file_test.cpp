/*
 * Checks how a file of raw bytes, addressed by 1-based byte position or record number, behaves at
 * its edges: short reads, gaps, missing files, a full disk and refused writes. The tests mostly
 * lay down bytes through the fixtures, work on them through Binary_file, then close it and read
 * the result back by a separate path. The last two turn to state shared across the program: the
 * write generation counts and the numbered files behind fichiers_ouverts().
 */
#include "common/binary_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "support/fixtures.h"

namespace {

TEST(BinaryFile, PartialRecordReadsItsBytesThenZeros) {
  fixtures::Program_folder folder;
  // 2.5 records of 4 bytes.
  fixtures::write_file(folder.file("f.bin"), std::string("abcdefghij"));
  Binary_file f;
  ASSERT_TRUE(f.open(folder.file("f.bin")));
  // Record 3 of 4 bytes starts at byte (3 - 1) * 4 + 1 = 9, where two bytes are left. The explicit
  // length 4 keeps the zeros, which would otherwise end the literal.
  EXPECT_EQ(f.read_record(3, 4), std::string("ij\0\0", 4));
  EXPECT_EQ(f.read_record(4, 4), std::string(4, '\0'));
  // Unlike read_record, read_available does not pad: the result is as short as what the file holds
  // from that position, down to empty.
  EXPECT_EQ(f.read_available(9, 4), "ij");
  EXPECT_EQ(f.read_available(11, 4), "");
  EXPECT_EQ(f.read_available(3, 1 << 20), "cdefghij");
  EXPECT_EQ(f.length(), 10);  // reading never extends the file
}

TEST(BinaryFile, WritingPastTheEndExtendsTheFileWithZeros) {
  fixtures::Program_folder folder;
  fixtures::write_file(folder.file("f.bin"), std::string("aaaabbbb"));
  Binary_file f;
  ASSERT_TRUE(f.open(folder.file("f.bin")));
  // The record size comes from the bytes passed: record 5 of 4 bytes starts at byte 17, so bytes 9
  // to 16 become the gap of 8 zeros.
  ASSERT_TRUE(f.write_record(5, "eeee"));
  f.close();
  EXPECT_EQ(fixtures::read_file(folder.file("f.bin")), std::string("aaaabbbb") + std::string(8, '\0') + "eeee");
}

TEST(BinaryFile, OpeningAMissingFile) {
  fixtures::Program_folder folder;
  Binary_file f;
  EXPECT_FALSE(f.open(folder.file("absent.bin"), Binary_file::Mode::Lecture));
  EXPECT_FALSE(fixtures::file_exists(folder.file("absent.bin")));
  // The default mode creates the missing file, empty, where Lecture has just failed without
  // leaving one behind.
  ASSERT_TRUE(f.open(folder.file("absent.bin")));
  EXPECT_EQ(f.length(), 0);
  f.close();
  EXPECT_EQ(fixtures::read_file(folder.file("absent.bin")), "");
  // Both modes must refuse a folder. On Linux a plain read-only open of a folder succeeds, so the
  // Lecture case does not get EISDIR from the system's open alone.
  for (const auto mode : {Binary_file::Mode::LectureEcriture, Binary_file::Mode::Lecture}) {
    Binary_file dossier;
    EXPECT_FALSE(dossier.open(folder.path(), mode)) << "a folder is no file";
    EXPECT_EQ(dossier.error(), EISDIR);
    EXPECT_FALSE(dossier.is_open());
  }
}

TEST(BinaryFile, CopyFromAnotherFileTakesWhatItHolds) {
  fixtures::Program_folder folder;
  fixtures::write_file(folder.file("de"), "0123456789");
  fixtures::write_file(folder.file("vers"), "abcdef");
  Binary_file de, vers;
  ASSERT_TRUE(de.open(folder.file("de"), Binary_file::Mode::Lecture));
  ASSERT_TRUE(vers.open(folder.file("vers")));
  // The arguments are source, source position, destination position and length: bytes 3 to 6 of
  // de, "2345", land on bytes 2 to 5 of vers.
  EXPECT_TRUE(vers.copy_from(de, 3, 2, 4));
  // Two bytes, "89", remain from byte 9. They go to byte 8 of a 6-byte file, so byte 7 is filled
  // with a zero. A short or empty copy still counts as success.
  EXPECT_TRUE(vers.copy_from(de, 9, 8, 100)) << "fewer at the source's end";
  EXPECT_TRUE(vers.copy_from(de, 50, 1, 10)) << "nothing past it";
  vers.close();
  EXPECT_EQ(fixtures::read_file(folder.file("vers")), "a2345f" + std::string(1, '\0') + "89");
}

TEST(BinaryFile, AWriteThatFindsTheDiskFullLeavesTheFileAsItWas) {
  fixtures::Program_folder folder;
  const std::string path = folder.file("ocr.zub");
  struct Case {
    int64_t position;
    std::string bytes;
    bool written;
    std::string after;
    const char* pourquoi;
  };
  // Room for 6 bytes in the file, which holds 4.
  const Case cases[] = {
      {5, "bbbbbb", false, "aaaa", "an append cut short by the disk: the tail cut back"},
      {3, "dddddd", false, "aaaa", "over the end: the bytes it covered put back too"},
      {1, "cc", true, "ccaa", "within the file: written"},
      {5, "ee", true, "aaaaee", "an append that fits"},
  };
  for (const Case& c : cases) {
    fixtures::write_file(path, "aaaa");
    Binary_file f;
    ASSERT_TRUE(f.open(path));
    {
      // The limit lasts for this block alone, so the checks below and the next case's write_file
      // run without it. With room for 6 bytes, "bbbbbb" at byte 5 can place two at most, while
      // "ee" ends exactly at byte 6.
      const fixtures::Full_disk full(6);
      EXPECT_EQ(f.write(c.position, c.bytes), c.written) << c.pourquoi;
    }
    EXPECT_EQ(f.error(), c.written ? 0 : EFBIG) << c.pourquoi;
    f.close();
    EXPECT_EQ(fixtures::read_file(path), c.after) << c.pourquoi;
  }
}

TEST(BinaryFile, AFileThatCannotBeWrittenIsStillRead) {
  fixtures::Program_folder folder;
  const std::string path = folder.file("ocr.zub");
  fixtures::write_file(path, "abcd");
  const fixtures::Unwritable protection(path);
  if (!protection.works()) GTEST_SKIP() << "this user can write any file";
  Binary_file f;
  // Opening in the default mode succeeds even though writing is denied, so a true result does not
  // promise that writes will work; writable() tells.
  ASSERT_TRUE(f.open(path));
  EXPECT_FALSE(f.writable());
  EXPECT_EQ(f.read(1, 4), "abcd");
  EXPECT_FALSE(f.write(1, "x"));
  EXPECT_NE(f.error(), 0);
  f.close();
  EXPECT_EQ(fixtures::read_file(path), "abcd");
}

// Readers that keep a file's contents look at the file again only when a
// count moved: it must move with every change, and a reader of one file must
// not be sent to look at it by the openings and writes of another.
TEST(BinaryFile, WriteGenerationsMoveWithChangesAndOpenings) {
  fixtures::Program_folder folder;
  const std::string la = folder.file("la.bin"), autre = folder.file("autre.bin"), non = folder.file("non.bin");
  fixtures::write_file(la, "abcd");
  fixtures::write_file(autre, "efgh");
  // One object goes through all the steps in order, and each relies on the mode and file left by
  // the one before: "y" is refused because the previous step reopened la for reading.
  Binary_file f;
  const struct {
    const char* quoi;
    // An ASSERT inside a step returns from its lambda alone, so a failure is recorded but the loop
    // goes on to the next step.
    std::function<void()> faire;
    bool tout, pour_la;  // whether generation_ecritures() and generation_ecritures(la) move
    // clang-format off
  } etapes[] = {
      {"the file opened for writing", [&] { ASSERT_TRUE(f.open(la)); }, true, true},
      {"a read", [&] { EXPECT_EQ(f.read(1, 4), "abcd"); }, false, false},
      {"a write", [&] { ASSERT_TRUE(f.write(2, "x")); }, true, true},
      {"the file opened for reading", [&] { ASSERT_TRUE(f.open(la, Binary_file::Mode::Lecture)); }, false, false},
      {"a write refused", [&] { EXPECT_FALSE(f.write(1, "y")); }, false, false},
      {"another file opened for writing", [&] { ASSERT_TRUE(f.open(autre)); }, true, false},
      {"a write to it", [&] { ASSERT_TRUE(f.write(1, "z")); }, true, false},
      {"a missing file not opened for writing", [&] { EXPECT_FALSE(f.open(non, Binary_file::Mode::Lecture)); }, false, false},
      {"a missing file created", [&] { ASSERT_TRUE(f.open(non)); }, true, true},
      {"the file just created opened again", [&] { ASSERT_TRUE(f.open(non)); }, true, false},
  };
  // clang-format on
  for (const auto& e : etapes) {
    // The counts belong to the program, not to f, and other tests may have moved them, so they are
    // compared before and after the step. Creating non.bin moves even the count of la, while
    // opening it again moves just the overall one.
    const uint64_t tout = generation_ecritures(), pour_la = generation_ecritures(la);
    e.faire();
    EXPECT_EQ(generation_ecritures() != tout, e.tout) << e.quoi;
    EXPECT_EQ(generation_ecritures(la) != pour_la, e.pour_la) << e.quoi;
  }
  f.close();
  EXPECT_EQ(fixtures::read_file(la), "axcd");
}

TEST(OpenFiles, NumberedFilesAreSharedAndClosedTogether) {
  fixtures::Program_folder folder;
  auto& files = fichiers_ouverts();
  ASSERT_TRUE(files.open(1, folder.file("un.bin")));
  ASSERT_TRUE(files.open(2, folder.file("deux.bin")));
  // A second call to fichiers_ouverts() reaches the same files, so what is written through it is
  // visible through the reference taken above.
  fichiers_ouverts().file(1).write(1, "x");
  EXPECT_EQ(files.file(1).read(1, 1), "x");
  files.close_all();
  EXPECT_FALSE(files.is_open(1));
  EXPECT_FALSE(files.is_open(2));
  // A number with no file behind it throws from file(), whereas is_open() simply answers false for
  // the numbers just closed.
  EXPECT_THROW(files.file(4), std::out_of_range);
}

}  // namespace
