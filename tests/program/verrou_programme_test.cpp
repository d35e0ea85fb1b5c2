// The program folder taken by the program that starts on it: refused while
// another holds it, used when no lock can be made there, cleared of what a
// killed program left once taken.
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

TEST(VerrouProgramme, TheFolderIsTakenOnlyWhenNoOtherProgramHoldsIt) {
  enum class Genre { libre, tenu, sans_verrou };
  struct Cas {
    Genre genre;
    bool ouvert;
    bool restes_enleves;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {Genre::libre,       true,  true,  "a free folder (a lock file left by a kill included) is taken and cleared"},
      {Genre::tenu,        false, false, "another program holds it: told, and nothing in the folder touched"},
      {Genre::sans_verrou, true,  false, "no lock file can be made: the program runs, and writes nothing there"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    fixtures::Program_folder dossier;
    for (const auto& n : kRestes) fixtures::write_file(dossier.file(n), "x");
    fixtures::write_file(dossier.file("ocr.zub"), "m");
    if (c.genre == Genre::libre) fixtures::write_file(dossier.file(shell::kFichierVerrou), "");
    std::unique_ptr<FileLock> autre;
    std::optional<fixtures::Unwritable> lecture_seule;
    if (c.genre == Genre::tenu) autre = std::make_unique<FileLock>(dossier.file(shell::kFichierVerrou));
    if (c.genre == Genre::sans_verrou) {
      lecture_seule.emplace(dossier.path());
      if (!lecture_seule->works()) continue;
    }
    const fixtures::Folder_contents avant = fixtures::folder_contents(dossier.path());
    platform::testing::Dialogs d;
    std::string nom = cp1252::from_utf8(dossier.path());
    nom.pop_back();
    if (!c.ouvert) d.expect_message(shell::message_dossier_occupe(nom), platform::vbOK, shell::titre_dossier_occupe());
    EXPECT_EQ(shell::ouvrir_dossier_programme(), c.ouvert) << c.pourquoi;
    EXPECT_EQ(d.pending(), 0) << c.pourquoi;
    const fixtures::Folder_contents apres = fixtures::folder_contents(dossier.path());
    for (const auto& n : kRestes) EXPECT_EQ(apres.count(n) == 0, c.restes_enleves) << n << ": " << c.pourquoi;
    if (!c.ouvert) {
      EXPECT_EQ(fixtures::changed_files(avant, apres), std::vector<std::string>{}) << c.pourquoi;
    }
    EXPECT_EQ(apres.at("ocr.zub"), "m") << c.pourquoi;
    shell::fermer_dossier_programme();
  }
}

TEST(VerrouProgramme, TheFolderIsFreeAgainOnceLetGo) {
  fixtures::Program_folder dossier;
  ASSERT_TRUE(shell::ouvrir_dossier_programme());
  EXPECT_TRUE(fixtures::file_exists(dossier.file(shell::kFichierVerrou)));
  EXPECT_EQ(FileLock(dossier.file(shell::kFichierVerrou)).state(), FileLock::State::busy) << "held while it runs";
  shell::fermer_dossier_programme();
  EXPECT_FALSE(fixtures::file_exists(dossier.file(shell::kFichierVerrou))) << "the quit takes its lock file away";
  EXPECT_EQ(FileLock(dossier.file(shell::kFichierVerrou)).state(), FileLock::State::held);
}

}  // namespace
