// The real program started on program folders as a user starts it, under a
// virtual X server: a second program on a folder in use says so and ends
// without touching the folder, whatever stands under the lock file's name; a
// program killed on a folder keeps no one out; programs on different folders
// run side by side; a folder named with blanks, accents and a letter
// Windows-1252 lacks is the program's as any other.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/keystrokes.h"
#include "platform/testing.h"
#include "program/processus/programme.h"
#include "program/verrou_programme.h"
#include "support/fixtures.h"

namespace {

using platform::testing::wait_for;
using processus::kAttenteFenetre;
using processus::kAttenteFin;
using processus::kTitrePrincipal;
using processus::Programme;

class DossierPartage : public ::testing::Test {
 protected:
  void SetUp() override {
    clavier = platform::make_x11_keystrokes();
    if (!clavier) GTEST_SKIP() << "no X display";
  }
  bool fenetre(const std::string& titre) { return clavier->window_exists(titre); }
  bool attendre_fenetre(const std::string& titre) {
    return wait_for([&] { return fenetre(titre); }, kAttenteFenetre);
  }
  // A second program started on `ici`, where a first one runs: whether it
  // said the folder is in use and, its box answered, ended with a failure.
  // It is gone, killed if need be, when this returns.
  bool second_refuse(const std::string& ici) {
    Programme second(ici);
    if (!second.demarre()) return false;
    const std::string titre = shell::titre_dossier_occupe();
    if (!attendre_fenetre(titre)) return false;
    clavier->activate(titre);
    clavier->send("\r\n");
    return second.fin(kAttenteFin) == EXIT_FAILURE;
  }

  fixtures::Program_folder dossier;
  std::unique_ptr<platform::Keystrokes> clavier;
};

TEST_F(DossierPartage, ASecondProgramOnAFolderInUseSaysSoAndEndsLeavingTheFolderAsItWas) {
  Programme premier(dossier.path());
  ASSERT_TRUE(premier.demarre());
  ASSERT_TRUE(attendre_fenetre(kTitrePrincipal)) << "the first program's main window";
  // Its start-up has written what it writes; the folder then rests.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const fixtures::Folder_contents avant = fixtures::folder_contents(dossier.path());
  ASSERT_TRUE(avant.count("scrivok.ini"));

  EXPECT_TRUE(second_refuse(dossier.path())) << "the second program says the folder is in use and ends";
  EXPECT_TRUE(premier.vivant()) << "the first program runs on";
  EXPECT_EQ(fixtures::changed_files(avant, fixtures::folder_contents(dossier.path())), std::vector<std::string>{})
      << "every file of the folder byte for byte as the first program left it";
}

// Whatever stands under the lock file's name, the folder is the first
// program's: the second says so and ends, and what stands there, or where a
// link points, is left as it was.
TEST_F(DossierPartage, WhateverStandsUnderTheLockFilesNameASecondProgramSaysSoAndEnds) {
  enum class Sorte { sous_dossier, tube, lien, lien_mort };
  struct Cas {
    Sorte sorte;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {Sorte::sous_dossier, "a folder, with a file in it"},
      {Sorte::tube,         "a named pipe"},
      {Sorte::lien,         "a link to a file of the user's"},
      {Sorte::lien_mort,    "a link to nothing"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    fixtures::Program_folder ici;
    const std::string nom = ici.file(shell::kFichierVerrou);
    const std::string lettre = ici.file("documents/lettre.txt");
    const std::string personne = ici.file("documents/personne");
    std::filesystem::create_directories(ici.file("documents"));
    fixtures::write_file(lettre, "ma lettre\r\n");
    switch (c.sorte) {
      case Sorte::sous_dossier:
        std::filesystem::create_directory(nom);
        fixtures::write_file(nom + "/dedans", "x");
        break;
      case Sorte::tube: fixtures::make_fifo(nom); break;
      case Sorte::lien: std::filesystem::create_symlink(lettre, nom); break;
      case Sorte::lien_mort: std::filesystem::create_symlink(personne, nom); break;
    }
    const auto sorte = std::filesystem::symlink_status(nom).type();

    Programme premier(ici.path());
    ASSERT_TRUE(premier.demarre());
    ASSERT_TRUE(attendre_fenetre(kTitrePrincipal)) << c.pourquoi;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const fixtures::Folder_contents avant = fixtures::folder_contents(ici.path());
    ASSERT_TRUE(avant.count("scrivok.ini")) << c.pourquoi;

    EXPECT_TRUE(second_refuse(ici.path())) << "the second program says the folder is in use: " << c.pourquoi;
    EXPECT_TRUE(premier.vivant()) << "the first program runs on: " << c.pourquoi;
    EXPECT_EQ(fixtures::changed_files(avant, fixtures::folder_contents(ici.path())), std::vector<std::string>{})
        << c.pourquoi;
    EXPECT_EQ(std::filesystem::symlink_status(nom).type(), sorte) << c.pourquoi;
    EXPECT_EQ(fixtures::read_file(lettre), "ma lettre\r\n") << "the linked file byte for byte: " << c.pourquoi;
    EXPECT_FALSE(fixtures::file_exists(personne)) << c.pourquoi;
    if (c.sorte == Sorte::sous_dossier) {
      EXPECT_EQ(fixtures::read_file(nom + "/dedans"), "x") << c.pourquoi;
    }

    premier.tuer(SIGKILL);
    ASSERT_TRUE(
        wait_for([&] { return !fenetre(kTitrePrincipal) && !fenetre(shell::titre_dossier_occupe()); }, kAttenteFin));
  }
}

// A folder that takes no new file, where the program's files are there and
// writable (as files of mode 0666 in another user's folder): no lock file
// can be made, and the folder is the first program's all the same.
TEST_F(DossierPartage, AFolderThatTakesNoNewFileIsStillTheFirstProgramsOnly) {
  {
    // The program's files, as a first run makes them.
    Programme premier(dossier.path());
    ASSERT_TRUE(premier.demarre());
    ASSERT_TRUE(attendre_fenetre(kTitrePrincipal));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    premier.tuer(SIGKILL);
  }
  ASSERT_TRUE(wait_for([&] { return !fenetre(kTitrePrincipal); }, kAttenteFin));
  std::filesystem::remove(dossier.file(shell::kFichierVerrou));
  ASSERT_TRUE(fixtures::file_exists(dossier.file("ocr.zub")));
  fixtures::Unwritable ferme(dossier.path());
  if (!ferme.works()) GTEST_SKIP() << "this folder cannot be made to take no new file";

  Programme premier(dossier.path());
  ASSERT_TRUE(premier.demarre());
  ASSERT_TRUE(attendre_fenetre(kTitrePrincipal)) << "the first program runs there";
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const fixtures::Folder_contents avant = fixtures::folder_contents(dossier.path());

  EXPECT_TRUE(second_refuse(dossier.path())) << "the second program says the folder is in use";
  EXPECT_TRUE(premier.vivant());
  EXPECT_EQ(fixtures::changed_files(avant, fixtures::folder_contents(dossier.path())), std::vector<std::string>{});
}

TEST_F(DossierPartage, AProgramKilledOnTheFolderKeepsNoOneOutAndItsLeftoversGo) {
  {
    Programme tue(dossier.path());
    ASSERT_TRUE(tue.demarre());
    ASSERT_TRUE(attendre_fenetre(kTitrePrincipal));
    tue.tuer(SIGKILL);
  }
  ASSERT_TRUE(wait_for([&] { return !fenetre(kTitrePrincipal); }, kAttenteFin));
  EXPECT_TRUE(fixtures::file_exists(dossier.file(shell::kFichierVerrou))) << "the killed program's lock file stays";
  // What a kill in the middle of a rewrite leaves.
  for (const char* n : {"rempls_f.tmp", "rempls_E.tmp", "OCR1.tmp", "scrivok.tmp"})
    fixtures::write_file(dossier.file(n), "x");

  Programme suivant(dossier.path());
  ASSERT_TRUE(suivant.demarre());
  EXPECT_TRUE(attendre_fenetre(kTitrePrincipal)) << "the next program starts";
  EXPECT_FALSE(fenetre(shell::titre_dossier_occupe()));
  EXPECT_TRUE(suivant.vivant());
  for (const char* n : {"rempls_f.tmp", "rempls_E.tmp", "OCR1.tmp", "scrivok.tmp"})
    EXPECT_FALSE(fixtures::file_exists(dossier.file(n))) << n;
}

TEST_F(DossierPartage, ProgramsOnDifferentFoldersRunSideBySide) {
  fixtures::Program_folder autre;
  Programme premier(dossier.path());
  Programme second(autre.path());
  ASSERT_TRUE(premier.demarre() && second.demarre());
  // Each writes its settings file once it holds its folder.
  EXPECT_TRUE(wait_for([&] { return fixtures::file_exists(dossier.file("scrivok.ini")); }, kAttenteFenetre));
  EXPECT_TRUE(wait_for([&] { return fixtures::file_exists(autre.file("scrivok.ini")); }, kAttenteFenetre));
  EXPECT_TRUE(attendre_fenetre(kTitrePrincipal));
  EXPECT_FALSE(fenetre(shell::titre_dossier_occupe()));
  EXPECT_TRUE(premier.vivant());
  EXPECT_TRUE(second.vivant());
}

// The program folder's name is the system's: the program reads its settings
// there, writes its files there and locks it there, whatever the name holds.
TEST_F(DossierPartage, AFolderNamedWithBlanksAndAccentsIsTheProgramsOwn) {
  const std::string nomme = dossier.path() + "Mes documents/été à Noël Ω/";
  std::filesystem::create_directories(nomme);
  // The window lines of scrivok.ini, the tip of the day turned off (line 2):
  // read from the folder, no tip shows once the main window does.
  std::string reglages;
  for (const char* l : {"0", "0", "", "0", "Vrai", "Vrai", "0", "16777215", "Vrai", "0", "0", "12000", "9000", "0", "0",
                        "Faux", "Faux"})
    reglages += std::string(l) + "\r\n";
  fixtures::write_file(nomme + "scrivok.ini", reglages);

  Programme premier(nomme);
  ASSERT_TRUE(premier.demarre());
  ASSERT_TRUE(attendre_fenetre(kTitrePrincipal));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_FALSE(fenetre("Information du jour")) << "the settings read from the folder";
  for (const char* n : {shell::kFichierVerrou, "multific.zub", "ocr.zub"})
    EXPECT_TRUE(fixtures::file_exists(nomme + n)) << n << " written in the folder";
  const fixtures::Folder_contents avant = fixtures::folder_contents(nomme);

  EXPECT_TRUE(second_refuse(nomme)) << "the folder's lock taken under its own name";
  EXPECT_EQ(fixtures::changed_files(avant, fixtures::folder_contents(nomme)), std::vector<std::string>{});
}

}  // namespace
