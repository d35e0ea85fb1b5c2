/*
 * Checks how a command line is split into a program and its arguments, and how programs are
 * started from it. The splitting is tested alone from a table, then through the recording double,
 * which starts nothing, and last through the system starter, which runs the real touch. That
 * starter does not wait for its child, so those tests poll for the files touch makes, up to a
 * deadline. Each test works in a folder of its own where it makes files.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/cp1252.h"
#include "support/fixtures.h"

namespace {

using platform::CommandLine;
using platform::split_command_line;

TEST(CommandLine, SplitsLikeWindows) {
  struct Case {
    const char* line;
    CommandLine expected;
    const char* pourquoi;
  };
  // clang-format off
  const Case cases[] = {
      {"notepad.exe", {"notepad.exe", {}}, "program alone"},
      {"notepad.exe texte.txt", {"notepad.exe", {"texte.txt"}}, "one argument"},
      {"  prog \t a   b  ", {"prog", {"a", "b"}}, "runs of spaces and tabs separate"},
      {"\"C:\\Program Files\\Ed\\ed.exe\" \"mon fichier.txt\"",
       {"C:\\Program Files\\Ed\\ed.exe", {"mon fichier.txt"}},
       "quoted program and argument keep their spaces"},
      {"p a\"b c\"d", {"p", {"ab cd"}}, "quotes inside an argument group and vanish"},
      {"p \"\"", {"p", {""}}, "an empty quoted argument is kept"},
      {"p \"say \"\"hi\"\"\"", {"p", {"say \"hi\""}}, "doubled quote inside quotes"},
      {"p a\\\\b", {"p", {"a\\\\b"}}, "backslashes not before a quote stay"},
      {"p a\\\"b", {"p", {"a\"b"}}, "an odd backslash escapes the quote"},
      {"p \"a\\\\\" b", {"p", {"a\\", "b"}}, "an even run halves and the quote closes"},
      {"p \"open to the end", {"p", {"open to the end"}}, "an unclosed quote runs to the end"},
      {"\"C:\\dir\\\" x", {"C:\\dir\\", {"x"}}, "no escapes in the program's name"},
      {"p ; rm -rf x | y > z $(w)", {"p", {";", "rm", "-rf", "x", "|", "y", ">", "z", "$(w)"}},
       "shell characters are plain arguments"},
      {"", {"", {}}, "empty line"},
      {"   ", {"", {}}, "blank line"},
      {"prog \xE9t\xE9", {"prog", {"\xE9t\xE9"}}, "Windows-1252 bytes pass through"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const CommandLine got = split_command_line(c.line);
    EXPECT_EQ(got.program, c.expected.program) << c.pourquoi;
    EXPECT_EQ(got.arguments, c.expected.arguments) << c.pourquoi;
  }
}

TEST(Programs, TheDoubleRecordsAndStartsNothing) {
  platform::RecordingPrograms rec;
  platform::use_programs(&rec);
  EXPECT_TRUE(platform::programs().start("velk.exe \"a b\""));
  // A blank line names no program: it is kept in lines but not in started.
  EXPECT_FALSE(platform::programs().start("   "));
  // Makes the double answer false, yet the attempt is still recorded in started, as the counts of
  // 3 and 2 below show.
  rec.result = false;
  EXPECT_FALSE(platform::programs().start("absent.exe"));
  // Taken off before the ASSERTs, which could leave the test while the program still pointed at
  // rec.
  platform::use_programs(nullptr);
  ASSERT_EQ(rec.lines.size(), 3u);
  ASSERT_EQ(rec.started.size(), 2u);
  EXPECT_EQ(rec.started[0], (CommandLine{"velk.exe", {"a b"}}));
  EXPECT_EQ(rec.started[1].program, "absent.exe");
}

// The real starter passes the arguments straight to the program: no shell
// sees them, so a ";" or "$(...)" does nothing.
TEST(Programs, TheSystemStarterNeverGoesThroughAShell) {
  fixtures::Program_folder folder;
  const std::string out = folder.file("out.txt");
  const std::string marker = folder.file("injected");
  const std::unique_ptr<platform::Programs> p = platform::make_system_programs();
  ASSERT_TRUE(
      p->start("/usr/bin/touch \"" + out + "\" \";\" /usr/bin/touch \"" + marker + "\" \"$(touch " + marker + "2)\""));
  // touch makes its files in the order of its arguments: the marker last.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // start returns before touch has done its work. Since the marker comes after the other two names
  // checked, seeing it means they were handled already.
  while (!fixtures::file_exists(marker) && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(fixtures::file_exists(out));
  EXPECT_TRUE(fixtures::file_exists(marker)) << "the words after ; are arguments of touch";
  // The name is relative, so finding it in this folder also shows which working directory the
  // child was given.
  EXPECT_TRUE(fixtures::file_exists(folder.file(";"))) << "\";\" is a file name for touch, not a separator";
  // A shell would expand $(...) before running touch, so once the marker exists this file would
  // exist too.
  EXPECT_FALSE(fixtures::file_exists(marker + "2")) << "no command substitution";
  // An empty line and a program that cannot be found are both reported by start itself, not later.
  EXPECT_FALSE(p->start(""));
  EXPECT_FALSE(p->start("/no/such/program/anywhere"));
}

// The names reach the program as the system spells them: a launch's names
// are the system's bytes, a command line's engine text is the names it
// stands for, never "?mega" nor "caf\xe9" for "café".
TEST(Programs, TheSystemStarterHandsOverTheSystemsNames) {
  fixtures::Program_folder folder;
  const std::unique_ptr<platform::Programs> p = platform::make_system_programs();
  struct Cas {
    // Spelled in UTF-8, as the file is named on disk.
    std::string nom;
    bool ligne;  // through start(), a Windows-1252 command line
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"été à Noël", false, "accents and blanks"},
      {"Ωmega", false, "a letter Windows-1252 lacks"},
      {"café du matin", true, "a command line's text names the UTF-8 file"},
  };
  for (const Cas& c : cas) {
    const std::string chemin = folder.file(c.nom);
    // start takes one Windows-1252 line, so the UTF-8 path is converted first and must be
    // converted back on the way to touch. start_in takes the program, its arguments and the
    // working folder apart, with the names already in the system's bytes.
    const bool parti = c.ligne ? p->start("/usr/bin/touch \"" + cp1252::from_utf8(chemin) + "\"")
                               : p->start_in({"/usr/bin/touch", {chemin}}, folder.path());
    ASSERT_TRUE(parti) << c.pourquoi;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fixtures::file_exists(chemin) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fixtures::file_exists(chemin)) << c.pourquoi;
  }
  // "?mega" is what the name would become if it went through Windows-1252, which has no omega.
  EXPECT_FALSE(fixtures::file_exists(folder.file("?mega"))) << "no name changed into another";
  // Qt would hand over bytes that are not UTF-8 as U+FFFD: nothing starts.
  const std::string octet = folder.file(std::string("caf") + '\xe9');
  // The name that is not UTF-8 is tried as an argument, then as the working folder: either one
  // must stop the launch.
  EXPECT_FALSE(p->start_in({"/usr/bin/touch", {octet}}, folder.path()));
  EXPECT_FALSE(p->start_in({"/usr/bin/touch", {folder.file("x")}}, octet));
  // An absence cannot be polled for, so a touch started by mistake gets this time to make its file
  // before the checks.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fixtures::file_exists(folder.file("x")));
  EXPECT_FALSE(fixtures::file_exists(folder.file("caf\xef\xbf\xbd")));  // bytes: the name Qt would have made
}

}  // namespace
