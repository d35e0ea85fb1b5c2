// The program folder taken by the program that starts on it: refused while
// another holds it or when it cannot be held, cleared of what a killed
// program left once taken.
#include "program/verrou_programme.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "platform/file_lock.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

using platform::FileLock;

// What a kill in the middle of the run leaves behind, beside the user's files.
const std::vector<std::string> kRestes{"OCR.tmp",      "OCR1.tmp",     "dico.tmp",   "dico_ang.tmp",
                                       "rempls_f.tmp", "rempls_E.tmp", "scrivok.tmp"};

// Each case prepares a folder, takes a snapshot of it, calls ouvrir_dossier_programme once, then
// compares the answer, the message and the files with the row.
TEST(VerrouProgramme, TheFolderIsTakenOnlyWhenNoOtherProgramHoldsIt) {
  enum class Dossier { ouvert, sans_nouveau_fichier, sans_descripteur };
  enum class Dit { rien, occupe, sans_verrou };
  struct Cas {
    Dossier dossier;
    bool autre_programme;  // another program holds the folder
    Dit dit;
    bool restes_enleves;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {Dossier::ouvert,               false, Dit::rien,        true,
       "a free folder (a lock file left by a kill included) is taken and cleared"},
      {Dossier::ouvert,               true,  Dit::occupe,      false,
       "another program holds it: told, and nothing in the folder touched"},
      {Dossier::sans_nouveau_fichier, false, Dit::rien,        false,
       "a folder that takes no new file is taken all the same (its leftovers cannot go)"},
      {Dossier::sans_nouveau_fichier, true,  Dit::occupe,      false,
       "and held there by another program: its files may be writable, as ocr.zub is"},
      {Dossier::sans_descripteur,     false, Dit::sans_verrou, false,
       "no lock can be held: told, and nothing in the folder touched"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    fixtures::Program_folder dossier;
    for (const auto& n : kRestes) fixtures::write_file(dossier.file(n), "x");
    fixtures::write_file(dossier.file("ocr.zub"), "m");
    // The empty lock file stands for one left by a kill. It is not written when another holder
    // will make its own, nor in the folder that takes no new file, where the program must manage
    // without one.
    if (!c.autre_programme && c.dossier != Dossier::sans_nouveau_fichier)
      fixtures::write_file(dossier.file(shell::kFichierVerrou), "");
    // Declared after dossier and so destroyed before it: the folder can be written again by the
    // time it is removed.
    std::optional<fixtures::Unwritable> ferme;
    if (c.dossier == Dossier::sans_nouveau_fichier) {
      ferme.emplace(dossier.path());
      // Where the restriction has no effect, the case would test an ordinary folder, so it is
      // passed over.
      if (!ferme->works()) continue;
    }
    std::unique_ptr<FileLock> autre;
    // A lock held by this process plays the other program. It is taken after the folder is closed
    // to new files, so it meets the same restriction as the program will.
    if (c.autre_programme) autre = std::make_unique<FileLock>(dossier.file(shell::kFichierVerrou));
    // Taken once the leftovers and the other lock are in place, so that only changes made by the
    // call itself count.
    const fixtures::Folder_contents avant = fixtures::folder_contents(dossier.path());
    platform::testing::Dialogs d;
    // The message names the folder in Windows-1252 and without the last character of the path, its
    // closing slash.
    std::string nom = cp1252::from_utf8(dossier.path());
    nom.pop_back();
    if (c.dit == Dit::occupe)
      d.expect_message(shell::message_dossier_occupe(nom), platform::vbOK, shell::titre_dossier_occupe());
    if (c.dit == Dit::sans_verrou)
      d.expect_message(shell::message_dossier_sans_verrou(nom), platform::vbOK, shell::titre_dossier_occupe());
    bool ouvert = false;
    {
      // The descriptors run out for this one call only. They are given back at the end of the
      // block, before folder_contents has to open files.
      std::optional<fixtures::No_descriptor_left> plein;
      if (c.dossier == Dossier::sans_descripteur) plein.emplace();
      ouvert = shell::ouvrir_dossier_programme();
    }
    EXPECT_EQ(ouvert, c.dit == Dit::rien) << c.pourquoi;
    // A message that was expected but not shown would still be pending here.
    EXPECT_EQ(d.pending(), 0) << c.pourquoi;
    const fixtures::Folder_contents apres = fixtures::folder_contents(dossier.path());
    for (const auto& n : kRestes) EXPECT_EQ(apres.count(n) == 0, c.restes_enleves) << n << ": " << c.pourquoi;
    // A folder that was taken has changed, by its lock file and the clearing, so the byte-for-byte
    // comparison is for refusals only.
    if (!ouvert) {
      EXPECT_EQ(fixtures::changed_files(avant, apres), std::vector<std::string>{}) << c.pourquoi;
    }
    EXPECT_EQ(apres.at("ocr.zub"), "m") << c.pourquoi;
    // Also called after a refusal. The next pass has its own folder and must not find this one
    // still held.
    shell::fermer_dossier_programme();
  }
}

TEST(VerrouProgramme, TheFolderIsFreeAgainOnceLetGo) {
  fixtures::Program_folder dossier;
  // The call takes no path: it works on the folder that the living Program_folder has set up.
  ASSERT_TRUE(shell::ouvrir_dossier_programme());
  EXPECT_TRUE(fixtures::file_exists(dossier.file(shell::kFichierVerrou)));
  // A second FileLock finds the lock busy even within the same process, which the cases above rely
  // on.
  EXPECT_EQ(FileLock(dossier.file(shell::kFichierVerrou)).state(), FileLock::State::busy) << "held while it runs";
  shell::fermer_dossier_programme();
  EXPECT_FALSE(fixtures::file_exists(dossier.file(shell::kFichierVerrou))) << "the quit takes its lock file away";
  // The temporary lock takes the file again and lets go at the end of the statement.
  EXPECT_EQ(FileLock(dossier.file(shell::kFichierVerrou)).state(), FileLock::State::held);
}

}  // namespace
