/*
 * Checks line splitting and joining, whole and bounded reads, atomic rewrites and document saves,
 * using real files in folders that the tests make for themselves. Most tests walk a table of cases
 * over the same few paths, so each round sets its files up again before the call. Besides the
 * content, the checks look at what a failure leaves behind: the old file intact, no temporary, and
 * an errno read right after the call.
 */
#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "common/binary_file.h"
#include "common/echec_ecriture.h"
#include "support/fixtures.h"

namespace {

// An end closes a line without opening another, so "a\r\nb\r\n" gives two lines and not three. In
// "a\r\r\nb" the first CR ends "a", and the CR LF then ends an empty line.
TEST(TextFile, SplitsLines) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
    const char* pourquoi;
  };
  const Case cases[] = {
      {"", {}, "empty file"},
      {"a\r\nb\r\n", {"a", "b"}, "CR LF"},
      {"a\nb", {"a", "b"}, "lone LF and a last line without an end"},
      {"\r\n\r\n", {"", ""}, "empty lines"},
      {"a\rb\r\n", {"a", "b"}, "a lone CR ends a line, as CR LF does"},
      {"a\rb\r", {"a", "b"}, "a file of CR-only line ends"},
      {"a\r\rb", {"a", "", "b"}, "two lone CRs make an empty line"},
      {"a\r\r\nb", {"a", "", "b"}, "a lone CR then CR LF"},
      {"a\n\rb", {"a", "", "b"}, "LF then a lone CR"},
  };
  for (const auto& c : cases) EXPECT_EQ(split_lines(c.text), c.lines) << c.pourquoi;
  // The last line gets an end too, and it is CR LF whatever the text was split on: "a\nb" split
  // and joined gives "a\r\nb\r\n".
  EXPECT_EQ(join_lines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

// The 65535 x's make the CR byte 65536, the last of a 64 KiB piece, so the reader must remember it
// across the boundary. Taken alone, the LF opening the next piece would add an empty line between
// long_line and "b".
TEST(TextFile, TheFirstLinesAreReadWithoutTheRest) {
  fixtures::Program_folder folder;
  const auto path = folder.file("multific.zub");
  // A CR that ends a piece of the reading, its LF starting the next one.
  const std::string long_line(65535, 'x');
  struct Case {
    std::string content;
    size_t count;
    // With 3, "1234567" gives "123", and the rest is dropped rather than returned as a further
    // line.
    size_t line_limit;
    std::vector<std::string> lines;
    const char* pourquoi;
  };
  const Case cases[] = {
      {"1\r\n1A\r\n0B\r\n", 2, std::string::npos, {"1", "1A"}, "the lines asked for, no more"},
      {"1\r1A\r0B\r", 3, std::string::npos, {"1", "1A", "0B"}, "CR-only line ends"},
      {"1\r\n1A", 5, std::string::npos, {"1", "1A"}, "a file shorter than asked, its last line without an end"},
      {"", 3, std::string::npos, {}, "an empty file"},
      {long_line + "\r\nb\r\nc", 2, std::string::npos, {long_line, "b"}, "CR LF across two pieces"},
      {long_line + "\rb\rc", 2, std::string::npos, {long_line, "b"}, "a lone CR at a piece's end"},
      {"1234567\r\nabc\r\n", 2, 3, {"123", "abc"}, "each line cut to its limit"},
  };
  for (const Case& c : cases) {
    fixtures::write_file(path, c.content);
    // An optional is compared with a plain vector here, so the empty file must give a present but
    // empty list, unlike the missing file below.
    EXPECT_EQ(read_first_lines(path, c.count, c.line_limit), c.lines) << c.pourquoi;
  }
  EXPECT_FALSE(read_first_lines(folder.file("absent.zub"), 3).has_value());
}

TEST(TextFile, ABoundedReadingRefusesALongerFile) {
  fixtures::Program_folder folder;
  const auto path = folder.file("macro.ini");
  fixtures::write_file(path, "ab\r\ncd\r\n");
  // The limit counts the line ends: 2 + 2 + 2 + 2 = 8 bytes for 4 characters of text.
  EXPECT_EQ(read_lines(path, 8), (std::vector<std::string>{"ab", "cd"})) << "exactly the limit";
  // Cleared so that an EFBIG left by an earlier call cannot satisfy the check below.
  errno = 0;
  EXPECT_FALSE(read_lines(path, 7).has_value()) << "one byte more than the limit";
  EXPECT_EQ(errno, EFBIG);
}

TEST(TextFile, ReadingAMissingFileGivesNothing) {
  fixtures::Program_folder folder;
  EXPECT_FALSE(read_lines(folder.file("absent.txt")).has_value());
}

TEST(TextFile, AtomicRewriteReplacesTheFileAndLeavesNoTemporary) {
  fixtures::Program_folder folder;
  const auto path = folder.file("scrivok.ini"), tmp = folder.file("scrivok.tmp");
  fixtures::write_file(path, "old\r\n");
  ASSERT_TRUE(write_lines_atomically(path, tmp, {"new", "lines"}));
  EXPECT_EQ(fixtures::read_file(path), "new\r\nlines\r\n");
  EXPECT_FALSE(fixtures::file_exists(tmp));
}

TEST(TextFile, RewriteThatFailsHalfWayLeavesTheOldFileWhole) {
  fixtures::Program_folder folder;
  const auto path = folder.file("dico.zub"), tmp = folder.file("dico.tmp");
  const std::string old = "one\r\ntwo\r\n";
  fixtures::write_file(path, old);
  // The text goes to the sink before the producer answers false, so there is partial output to
  // discard.
  const auto fails_half_way = [](const Content_sink& sink) { return sink("partial\r\n") && false; };
  EXPECT_FALSE(rewrite_atomically(path, tmp, fails_half_way));
  EXPECT_EQ(fixtures::read_file(path), old);
  EXPECT_FALSE(fixtures::file_exists(tmp));
  const auto throws = [](const Content_sink& sink) -> bool {
    sink("x");
    throw std::runtime_error("disk");
  };
  // The exception has to come out as a plain false; one that escaped rewrite_atomically would fail
  // the test.
  EXPECT_FALSE(rewrite_atomically(path, tmp, throws));
  EXPECT_EQ(fixtures::read_file(path), old);
  // A temporary that cannot be made (its folder is missing) changes nothing either.
  EXPECT_FALSE(rewrite_atomically(path, folder.file("absent/dico.tmp"), std::string_view("x")));
  EXPECT_EQ(fixtures::read_file(path), old);
}

TEST(TextFile, ARewriteNeverWritesThroughWhatHoldsTheTemporarysName) {
  fixtures::Program_folder folder;
  fixtures::Program_folder outside;  // another folder: what a planted link points into
  const auto path = folder.file("scrivok.ini"), tmp = folder.file("scrivok.tmp");
  const auto target = outside.file("victim.txt");
  struct Case {
    std::function<void()> plant;
    bool target_exists;
    const char* pourquoi;
  };
  const Case cases[] = {
      {[&] { fixtures::write_file(tmp, "stale"); }, false, "a stale temporary"},
      {[&] { ::symlink(target.c_str(), tmp.c_str()); }, true, "a link to a file outside the folder"},
      {[&] { ::symlink(target.c_str(), tmp.c_str()); }, false, "a link to a name outside that does not exist yet"},
  };
  // Each round relies on the previous one having cleared tmp, since symlink does not replace an
  // existing name.
  for (const Case& c : cases) {
    std::filesystem::remove(target);
    if (c.target_exists) fixtures::write_file(target, "keep me");
    fixtures::write_file(path, "old\r\n");
    c.plant();
    EXPECT_TRUE(rewrite_atomically(path, tmp, std::string_view("new\r\n"))) << c.pourquoi;
    EXPECT_EQ(fixtures::read_file(path), "new\r\n") << c.pourquoi;
    // The content alone would not show this: had the planted link been moved onto path, reading
    // through it could still give the new text.
    EXPECT_FALSE(std::filesystem::is_symlink(path)) << c.pourquoi;
    // symlink_status looks at the name itself. A plain exists follows the link, so a dangling one
    // left behind would pass for absent.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(tmp))) << c.pourquoi;
    EXPECT_EQ(fixtures::file_exists(target), c.target_exists) << c.pourquoi;
    if (c.target_exists) {
      EXPECT_EQ(fixtures::read_file(target), "keep me") << c.pourquoi;
    }
  }
  // A file replaced without a temporary, the same way.
  fixtures::write_file(target, "keep me");
  ::symlink(target.c_str(), folder.file("rep.tmp").c_str());
  // Here the link holds the very name being replaced: it must give way to a file of its own.
  EXPECT_TRUE(replace_file(folder.file("rep.tmp"), "/home\r\n"));
  EXPECT_EQ(fixtures::read_file(folder.file("rep.tmp")), "/home\r\n");
  EXPECT_EQ(fixtures::read_file(target), "keep me");
}

TEST(TextFile, AFailedRewriteSaysWhy) {
  fixtures::Program_folder folder;
  const auto path = folder.file("scrivok.ini"), tmp = folder.file("scrivok.tmp");
  fixtures::write_file(path, "old\r\n");
  {
    // Ends at the closing brace, so that the next failure comes from the folder and not from a
    // lack of room.
    const fixtures::Full_disk full;
    EXPECT_FALSE(rewrite_atomically(path, tmp, std::string_view("new\r\n")));
    EXPECT_EQ(errno, EFBIG) << "no room for the file";
  }
  // The extra level gives scrivok.tmp something inside, and neither unlink nor rmdir removes a
  // folder that is not empty.
  std::filesystem::create_directories(folder.file("scrivok.tmp/inside"));
  EXPECT_FALSE(rewrite_atomically(path, tmp, std::string_view("new\r\n")));
  EXPECT_EQ(errno, EEXIST) << "a folder holds the temporary's name";
  EXPECT_EQ(fixtures::read_file(path), "old\r\n");
}

}  // namespace

namespace {

// Keeps the permission, setuid, setgid and sticky bits and masks off the file type. As st starts
// zeroed, a path that stat cannot read gives 0, which no case expects.
mode_t mode_of(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

}  // namespace

TEST(TextFile, ARewriteKeepsTheFilesPermissions) {
  fixtures::Program_folder folder;
  const auto path = folder.file("multific.zub"), tmp = folder.file("multific.tmp");
  struct Case {
    mode_t mode;
    const char* pourquoi;
  };
  // chmod sets these modes exactly, while a file's creation is filtered by the umask: a temporary
  // made with 0666 under umask 022 would come out as 0644, so the old mode has to be carried over.
  const Case cases[] = {{0666, "a file shared by the users of the program folder"}, {0600, "a private file"}};
  for (const Case& c : cases) {
    fixtures::write_file(path, "old\r\n");
    ::chmod(path.c_str(), c.mode);
    ASSERT_TRUE(rewrite_atomically(path, tmp, std::string_view("new\r\n"))) << c.pourquoi;
    EXPECT_EQ(mode_of(path), c.mode) << c.pourquoi;
  }
}

TEST(TextFile, SavingADocumentKeepsItsModeItsLinkAndItsNeighbours) {
  fixtures::Program_folder folder;
  fixtures::Program_folder elsewhere;  // where a link points
  const auto doc = folder.file("lettre.txt");
  const auto target = elsewhere.file("vraie lettre.txt");
  struct Case {
    std::function<void()> prepare;
    std::string written;  // the file that must hold the new text
    mode_t mode;
    const char* pourquoi;
  };
  const auto old_file = [&](mode_t mode) {
    fixtures::write_file(doc, "old\r\n");
    ::chmod(doc.c_str(), mode);
  };
  const Case cases[] = {
      {[&] { old_file(0600); }, doc, 0600, "a private document stays private"},
      {[&] { old_file(0640); }, doc, 0640, "a document readable by its group"},
      {[&] {
         fixtures::write_file(target, "old\r\n");
         ::chmod(target.c_str(), 0600);
         ::symlink(target.c_str(), doc.c_str());
       },
       target, 0600, "a link: the linked document is saved, the link stays"},
      {[&] { ::symlink(target.c_str(), doc.c_str()); }, target, 0644, "a link to a document not made yet"},
      {[&] {
         old_file(0644);
         fixtures::write_file(doc + ".tmp", "neighbour");
         fixtures::write_file(doc + ".tmp~", "neighbour");
       },
       doc, 0644, "neighbours named like a temporary stay"},
  };
  // A document not made yet has no mode to keep and gets 0666 & ~022 = 0644, a number that holds
  // only under a known umask. The umask belongs to the whole process, hence its return after the
  // loop.
  const mode_t masque = ::umask(022);
  for (const Case& c : cases) {
    // remove deletes a link and not what it points to, so target is listed as well; absent names
    // are accepted.
    for (const auto& p : {doc, doc + ".tmp", doc + ".tmp~", target}) std::filesystem::remove(p);
    c.prepare();
    ASSERT_TRUE(save_document(doc, std::string_view("new\r\n"))) << c.pourquoi;
    EXPECT_EQ(fixtures::read_file(c.written), "new\r\n") << c.pourquoi;
    EXPECT_EQ(fixtures::read_file(doc), "new\r\n") << c.pourquoi;
    EXPECT_EQ(mode_of(c.written), c.mode) << c.pourquoi;
    EXPECT_EQ(std::filesystem::is_symlink(doc), c.written != doc) << c.pourquoi;
    if (fixtures::file_exists(doc + ".tmp")) {
      EXPECT_EQ(fixtures::read_file(doc + ".tmp"), "neighbour") << c.pourquoi;
      EXPECT_EQ(fixtures::read_file(doc + ".tmp~"), "neighbour") << c.pourquoi;
    }
    // doc counts for one entry, file or link, and the two neighbours make 3. Counting catches a
    // temporary of whatever name.
    EXPECT_EQ(fixtures::folder_contents(folder.path()).size(), fixtures::file_exists(doc + ".tmp") ? 3u : 1u)
        << c.pourquoi << ": no temporary left";
  }
  ::umask(masque);
  // A save that fails leaves the document as it was, and no temporary.
  for (const auto& p : {doc, doc + ".tmp", doc + ".tmp~"}) std::filesystem::remove(p);
  fixtures::write_file(doc, "old\r\n");
  EXPECT_FALSE(save_document(doc, [](const Content_sink& sink) { return sink("half") && false; }));
  EXPECT_EQ(fixtures::read_file(doc), "old\r\n");
  EXPECT_EQ(fixtures::folder_contents(folder.path()).size(), 1u);
}

TEST(TextFile, ANamedPipeIsRefusedAtOnceByEveryReading) {
  fixtures::Program_folder folder;
  const auto fifo = folder.file("multific.zub");
  fixtures::make_fifo(fifo);
  // Each gives the errno of its refusal, 0 when it read.
  struct Case {
    std::function<int()> read;
    const char* pourquoi;
  };
  // The argument is evaluated before the body reads errno, so the value belongs to the call just
  // made.
  const auto erreur = [](bool lu) { return lu ? 0 : errno; };
  std::string out;
  const Case cases[] = {
      {[&] { return erreur(read_lines(fifo).has_value()); }, "read_lines"},
      {[&] { return erreur(read_lines(fifo, 100).has_value()); }, "read_lines with a limit"},
      {[&] { return erreur(read_first_lines(fifo, 11).has_value()); }, "read_first_lines"},
      {[&] { return erreur(read_whole_file(fifo, out)); }, "read_whole_file"},
      {[&] {
         Binary_file f;
         return f.open(fifo, Binary_file::Mode::Lecture) ? 0 : f.error();
       },
       "an opening for reading"},
      {[&] {
         Binary_file f;
         return f.open(fifo, Binary_file::Mode::LectureEcriture) ? 0 : f.error();
       },
       "an opening for reading and writing"},
  };
  for (const Case& c : cases) {
    int refus = 0;
    // Opening a named pipe for reading normally waits for a writer, so a reading that does not
    // refuse it shows up as lost time.
    const double seconds = fixtures::seconds_on_fifo(fifo, 2, [&] { refus = c.read(); });
    EXPECT_LT(seconds, 2) << c.pourquoi;
    EXPECT_EQ(refus, kErreurPasOrdinaire) << c.pourquoi;
  }
  EXPECT_EQ(message_echec_lecture("multific.zub", kErreurPasOrdinaire),
            "Impossible de lire multific.zub : ce n'est pas un fichier ordinaire.");
  EXPECT_EQ(message_echec_lecture("macro.ini", EFBIG), "Impossible de lire macro.ini : le fichier est trop long.");
}
