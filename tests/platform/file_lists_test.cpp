/*
 * Checks the drive, folder and file lists of a form, mostly against a mount table or folders made
 * for the test. Each list is driven alone: a path set on it fills it from the disk, and the file
 * list also needs a pattern and fills again on Refresh. Rows show Windows-1252 text, read with
 * List(), while dossier() and FileName() give the names the system holds. FileName() and
 * DblClick() work on the selected row, so ListIndex is set before them.
 */
#include "platform/file_lists.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "common/cp1252.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class Fenetre : public Form {
 public:
  DriveListBox Lecteur1{*this};
  DirListBox Repertoire1{*this};
  FileListBox Fichier1{*this};
};

std::vector<std::string> items(const ListControl& l) {
  std::vector<std::string> out;
  for (int i = 0; i < l.ListCount(); ++i) out.push_back(l.List(i));
  return out;
}

TEST(FileLists, PlacesAreHomeRootAndRealVolumes) {
  // Lines in the system's mount table format: device, folder, type, options. The proc, sysfs,
  // tmpfs and loop device lines must drop out, and \040, the octal escape for a space, must be
  // decoded, which gives "/media/cl USB".
  const std::string montages =
      "proc /proc proc rw 0 0\n"
      "sysfs /sys sysfs rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sda1 / ext4 rw 0 0\n"
      "/dev/sdb1 /media/cl\\040USB vfat rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n"
      "serveur:/partage /mnt/partage nfs4 rw 0 0\n"
      "tmpfs /tmp tmpfs rw 0 0\n"
      "/dev/loop0 /snap/core/1 squashfs ro 0 0\n";
  const auto l = lieux(montages, "/home/marie");
  std::vector<std::string> dossiers;
  for (const auto& x : l) dossiers.push_back(x.dossier);
  // The home folder comes first although no line mounts it, then the four mounts kept, in the
  // order of the table.
  EXPECT_EQ(dossiers, (std::vector<std::string>{"/home/marie", "/", "/media/cl USB", "/home", "/mnt/partage"}));
  EXPECT_EQ(l[0].libelle, "Dossier personnel (/home/marie)");

  Fenetre f;
  // This list reads the machine the test runs on, so its length can only be bounded from below.
  ASSERT_GE(f.Lecteur1.ListCount(), 2);
  int changes = 0;
  f.Lecteur1.Change = [&] { ++changes; };
  f.Lecteur1.set_Drive("/");
  EXPECT_EQ(f.Lecteur1.Drive(), "/");
  EXPECT_EQ(changes, 1);
}

TEST(FileLists, FoldersShowTheParentsThenTheSubfoldersWithoutDotFolders) {
  fixtures::Program_folder d;
  for (const char* s : {"base/b", "base/A", "base/.cache", "base/c/d"}) fs::create_directories(d.file(s));
  fixtures::write_file(d.file("base/fichier"), "x");
  Fenetre f;
  int changes = 0;
  f.Repertoire1.Change = [&] { ++changes; };
  // The slash at the end is dropped from the path that Path() gives back.
  f.Repertoire1.set_Path(d.file("base/"));
  EXPECT_EQ(f.Repertoire1.Path(), d.file("base"));
  EXPECT_EQ(changes, 1);
  const auto l = items(f.Repertoire1);
  // "/", then one entry for each name of the path.
  const std::string base = d.file("base");
  // For a path such as /tmp/x/base, three slashes give four parent rows, 0 to 3: "/", tmp, x and
  // base. The first subfolder is then at row 4, the value of parents.
  const size_t parents = static_cast<size_t>(std::count(base.begin(), base.end(), '/')) + 1;
  // The three are A, b and c; .cache, the plain file and the d inside c stay out.
  ASSERT_EQ(l.size(), parents + 3);
  EXPECT_EQ(l[0], "/");
  EXPECT_EQ(f.Repertoire1.dossier(static_cast<int>(parents)), d.file("base/A")) << "sorted without regard to case";
  EXPECT_EQ(f.Repertoire1.dossier(static_cast<int>(parents) + 2), d.file("base/c"));
  f.Repertoire1.set_ListIndex(static_cast<int>(parents) + 2);
  f.Repertoire1.DblClick();
  EXPECT_EQ(f.Repertoire1.Path(), d.file("base/c")) << "a double click opens the folder";
  EXPECT_EQ(changes, 2);
  f.Repertoire1.set_Path(d.file("base/c"));
  EXPECT_EQ(changes, 2) << "the same path: no change";
  // A folder that does not exist leaves the current path in place.
  f.Repertoire1.set_Path(d.file("absent"));
  EXPECT_EQ(f.Repertoire1.Path(), d.file("base/c"));
}

TEST(FileLists, FilesMatchTheirPatternsWithoutRegardToCase) {
  fixtures::Program_folder d;
  for (const char* n : {"a.bmp", "PHOTO.BMP", "b.png", ".cache.bmp"}) fixtures::write_file(d.file(n), "x");
  fs::create_directory(d.file("dossier.bmp"));
  // This FIFO and the folder above have names that match *.bmp, so only their type keeps them out
  // of the list.
  ASSERT_EQ(::mkfifo(d.file("tube.bmp").c_str(), 0644), 0);
  Fenetre f;
  f.Fichier1.set_Path(d.path());
  EXPECT_TRUE(items(f.Fichier1).empty()) << "no pattern: nothing";
  f.Fichier1.set_Pattern("*.bmp");
  EXPECT_EQ(items(f.Fichier1), (std::vector<std::string>{"a.bmp", "PHOTO.BMP"})) << "regular files only";
  f.Fichier1.set_Pattern("*.*");
  // PHOTO.BMP comes last because case is ignored in sorting; by plain byte order its capital would
  // put it first.
  EXPECT_EQ(items(f.Fichier1), (std::vector<std::string>{"a.bmp", "b.png", "PHOTO.BMP"}));
  // Patterns are split at the semicolon, and the space after it does not count as part of the
  // second one.
  f.Fichier1.set_Pattern("*.png; *.BMP");
  EXPECT_EQ(items(f.Fichier1), (std::vector<std::string>{"a.bmp", "b.png", "PHOTO.BMP"}));
  f.Fichier1.set_Hidden(true);
  EXPECT_EQ(items(f.Fichier1).front(), ".cache.bmp") << "dot files with Hidden";
  fixtures::write_file(d.file("c.png"), "x");
  // The new file is on the disk, but the list still holds the four names it read before.
  EXPECT_EQ(f.Fichier1.ListCount(), 4);
  f.Fichier1.Refresh();
  EXPECT_EQ(f.Fichier1.ListCount(), 5) << "read again on Refresh";
  // Row 0 is .cache.bmp while Hidden is on, so a.bmp is at row 1.
  f.Fichier1.set_ListIndex(1);
  EXPECT_EQ(f.Fichier1.FileName(), "a.bmp");
  // Taking the pattern away empties the list as at the start, and with no row selected FileName()
  // is empty.
  f.Fichier1.set_Pattern(std::nullopt);
  EXPECT_EQ(f.Fichier1.ListCount(), 0);
  EXPECT_EQ(f.Fichier1.FileName(), "");
}

// The lists show a name as it reads and hand back the system's own bytes:
// "café" and the byte-named "caf\xe9" are two entries that open two files.
TEST(FileLists, NamesAreShownAsTheyReadAndGivenBackAsTheSystemHoldsThem) {
  fixtures::Program_folder d;
  // A lone e9 byte is é in Windows-1252 but is not valid UTF-8, so this name differs from
  // "café.bmp", whose é takes two bytes.
  const std::string octet = std::string("caf") + '\xe9' + ".bmp";
  // Each file holds its own name as content, so reading it back tells which one was opened.
  for (const std::string& n : {std::string("café.bmp"), octet, std::string("Ωmega.bmp")})
    fixtures::write_file(d.file(n), n);
  fs::create_directory(d.file("été à Noël"));
  Fenetre f;
  f.Fichier1.set_Path(d.path());
  f.Fichier1.set_Pattern("*.bmp");
  struct Cas {
    std::string montre;  // Windows-1252
    std::string nom;     // the system's bytes
  };
  // Ω has no place in Windows-1252 and the lone e9 cannot be read as UTF-8, so both show as "?";
  // the é of the last name converts to one byte.
  const Cas cas[] = {{"?mega.bmp", "Ωmega.bmp"}, {"caf?.bmp", octet}, {cp1252::from_utf8("café.bmp"), "café.bmp"}};
  ASSERT_EQ(f.Fichier1.ListCount(), 3);
  for (const Cas& c : cas) {
    // The row is looked up by its shown text, so the test does not depend on where "?" sorts.
    int i = 0;
    while (i < f.Fichier1.ListCount() && f.Fichier1.List(i) != c.montre) ++i;
    ASSERT_LT(i, f.Fichier1.ListCount()) << c.nom;
    f.Fichier1.set_ListIndex(i);
    EXPECT_EQ(f.Fichier1.FileName(), c.nom);
    EXPECT_EQ(fixtures::read_file(d.file(f.Fichier1.FileName())), c.nom) << "the file of that entry";
  }
  f.Repertoire1.set_Path(d.path());
  bool vu = false;
  // Looks for the name within the row's text, as the parents of the folder are listed too, and
  // then checks that dossier() gives the full path in the system's bytes.
  for (int i = 0; i < f.Repertoire1.ListCount(); ++i)
    if (f.Repertoire1.List(i).find(cp1252::from_utf8("été à Noël")) != std::string::npos) {
      vu = true;
      EXPECT_EQ(f.Repertoire1.dossier(i), d.file("été à Noël"));
    }
  EXPECT_TRUE(vu);
}

}  // namespace
