#include "common/text_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "support/fixtures.h"

namespace {

TEST(TextFile, SplitsLines) {
  struct Case { std::string text; std::vector<std::string> lines; const char* why; };
  const Case cases[] = {
      {"", {}, "empty file"},
      {"a\r\nb\r\n", {"a", "b"}, "CR LF"},
      {"a\nb", {"a", "b"}, "lone LF and a last line without an end"},
      {"\r\n\r\n", {"", ""}, "empty lines"},
      {"a\rb\r\n", {"a\rb"}, "a lone CR stays inside its line"},
  };
  for (const auto& c : cases) EXPECT_EQ(split_lines(c.text), c.lines) << c.why;
  EXPECT_EQ(join_lines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(TextFile, ReadingAMissingFileGivesNothing) {
  fixtures::ProgramFolder folder;
  EXPECT_FALSE(read_lines(folder.file("absent.txt")).has_value());
}

TEST(TextFile, AtomicRewriteReplacesTheFileAndLeavesNoTemporary) {
  fixtures::ProgramFolder folder;
  const auto path = folder.file("scrivok.ini"), tmp = folder.file("scrivok.tmp");
  fixtures::write_file(path, "old\r\n");
  ASSERT_TRUE(write_lines_atomically(path, tmp, {"new", "lines"}));
  EXPECT_EQ(fixtures::read_file(path), "new\r\nlines\r\n");
  EXPECT_FALSE(fixtures::file_exists(tmp));
}

TEST(TextFile, RewriteThatFailsHalfWayLeavesTheOldFileWhole) {
  fixtures::ProgramFolder folder;
  const auto path = folder.file("dico.zub"), tmp = folder.file("dico.tmp");
  const std::string old = "one\r\ntwo\r\n";
  fixtures::write_file(path, old);
  const auto fails_half_way = [](const ContentSink& sink) { return sink("partial\r\n") && false; };
  EXPECT_FALSE(rewrite_atomically(path, tmp, fails_half_way));
  EXPECT_EQ(fixtures::read_file(path), old);
  EXPECT_FALSE(fixtures::file_exists(tmp));
  const auto throws = [](const ContentSink& sink) -> bool { sink("x"); throw std::runtime_error("disk"); };
  EXPECT_FALSE(rewrite_atomically(path, tmp, throws));
  EXPECT_EQ(fixtures::read_file(path), old);
  // A temporary that cannot be made (its folder is missing) changes nothing either.
  EXPECT_FALSE(rewrite_atomically(path, folder.file("absent/dico.tmp"), std::string_view("x")));
  EXPECT_EQ(fixtures::read_file(path), old);
}

TEST(TextFile, ARewriteNeverWritesThroughWhatHoldsTheTemporarysName) {
  fixtures::ProgramFolder folder;
  fixtures::ProgramFolder outside;  // another folder: what a planted link points into
  const auto path = folder.file("scrivok.ini"), tmp = folder.file("scrivok.tmp");
  const auto target = outside.file("victim.txt");
  struct Case {
    std::function<void()> plant;
    bool target_exists;
    const char* why;
  };
  const Case cases[] = {
      {[&] { fixtures::write_file(tmp, "stale"); }, false, "a stale temporary"},
      {[&] { ::symlink(target.c_str(), tmp.c_str()); }, true, "a link to a file outside the folder"},
      {[&] { ::symlink(target.c_str(), tmp.c_str()); }, false, "a link to a name outside that does not exist yet"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(target);
    if (c.target_exists) fixtures::write_file(target, "keep me");
    fixtures::write_file(path, "old\r\n");
    c.plant();
    EXPECT_TRUE(rewrite_atomically(path, tmp, std::string_view("new\r\n"))) << c.why;
    EXPECT_EQ(fixtures::read_file(path), "new\r\n") << c.why;
    EXPECT_FALSE(std::filesystem::is_symlink(path)) << c.why;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(tmp))) << c.why;
    EXPECT_EQ(fixtures::file_exists(target), c.target_exists) << c.why;
    if (c.target_exists) {
      EXPECT_EQ(fixtures::read_file(target), "keep me") << c.why;
    }
  }
  // A file replaced without a temporary, the same way.
  fixtures::write_file(target, "keep me");
  ::symlink(target.c_str(), folder.file("rep.tmp").c_str());
  EXPECT_TRUE(replace_file(folder.file("rep.tmp"), "/home\r\n"));
  EXPECT_EQ(fixtures::read_file(folder.file("rep.tmp")), "/home\r\n");
  EXPECT_EQ(fixtures::read_file(target), "keep me");
}

TEST(TextFile, AFailedRewriteSaysWhy) {
  fixtures::ProgramFolder folder;
  const auto path = folder.file("scrivok.ini"), tmp = folder.file("scrivok.tmp");
  fixtures::write_file(path, "old\r\n");
  {
    const fixtures::FullDisk full;
    EXPECT_FALSE(rewrite_atomically(path, tmp, std::string_view("new\r\n")));
    EXPECT_EQ(errno, EFBIG) << "no room for the file";
  }
  std::filesystem::create_directories(folder.file("scrivok.tmp/inside"));
  EXPECT_FALSE(rewrite_atomically(path, tmp, std::string_view("new\r\n")));
  EXPECT_EQ(errno, EEXIST) << "a folder holds the temporary's name";
  EXPECT_EQ(fixtures::read_file(path), "old\r\n");
}

}  // namespace
