/*
 * Saves and loads the extraction options through scrivok.ini in a test folder, and checks which
 * lines of the file and which values in r change. The full fixture file holds a recognisable set
 * of values for each block, options_reperables(0) for the options and 1 to 10 for the
 * configurations, so a value read from the wrong block shows up. Saves are checked by reading the
 * file again with the ini functions. A flag shared by the whole process, options_lues, lets
 * charger_options apply the file once per run.
 */
#include "page/fichier_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "settings/ini_fixture.h"
#include "settings/reglages.h"
#include "settings/reglages_internal.h"
#include "support/fixtures.h"

namespace {

using namespace valeur;

class FichierOptions : public ::testing::Test {
 protected:
  // options_lues outlives the fixture. If it were not reset, a load in one test would make
  // charger_options do nothing in the next.
  void SetUp() override { ini::etat_reglages().options_lues = 0; }
  void TearDown() override { ini::etat_reglages().options_lues = 0; }
  std::string ini() const { return folder.file("scrivok.ini"); }
  void ecrire_complet() { fixtures::write_file(ini(), fixtures::avec_fins(fixtures::fichier_complet())); }

  fixtures::Program_folder folder;
  Reglages_extraction r;
};

TEST_F(FichierOptions, LoadingAppliesTheSavedBlockOncePerRun) {
  ecrire_complet();
  charger_options(r);
  EXPECT_EQ(r.options(), fixtures::options_reperables(0));
  EXPECT_EQ(ini::etat_reglages().options_lues, -1);
  EXPECT_EQ(r.texte_encre(0), "100") << "the ink boxes take the number as text";

  // The file changes: a second call in the same run applies nothing.
  auto autre = fixtures::fichier_complet();
  autre[27 - 1] = "12";
  fixtures::write_file(ini(), fixtures::avec_fins(autre));
  r.definir(kOrthographe, 5);
  charger_options(r);
  EXPECT_EQ(r.valeur(kTailleImage), 50);
  EXPECT_EQ(r.valeur(kOrthographe), 5);
}

TEST_F(FichierOptions, AChangedInkToleranceStaysWhileTheRestApplies) {
  ecrire_complet();
  // Setting the tolerance also marks it as changed, with -1, and charger_options then leaves that
  // one value alone.
  r.definir(kToleranceCouleur, 7);
  ASSERT_EQ(r.tolerance_modifiee(), -1);
  charger_options(r);
  EXPECT_EQ(r.valeur(kToleranceCouleur), 7);
  Options_extraction attendu = fixtures::options_reperables(0);
  attendu.tolerance_couleur = 7;
  EXPECT_EQ(r.options(), attendu) << "red, green, blue, Sans espaces, Tolérance forme 0% still apply";
}

TEST_F(FichierOptions, LastSavedAppliesEachTimeItIsAsked) {
  ecrire_complet();
  charger_options(r);
  r.definir(kTailleImage, 12);
  // Runs after charger_options has set the once-per-run flag and still applies the file: this call
  // does not heed the flag.
  recharger_options(r);
  EXPECT_EQ(r.valeur(kTailleImage), 50);
  r.definir(kToleranceCouleur, 3);
  recharger_options(r);
  EXPECT_EQ(r.valeur(kToleranceCouleur), 3) << "the ink-tolerance rule holds here too";
  EXPECT_EQ(r.valeur(kTailleImage), 50);
}

TEST_F(FichierOptions, ConfigurationsAreListedAndApplied) {
  ecrire_complet();
  EXPECT_EQ(lister_configurations(), fixtures::noms_delicats());
  charger_configuration(0, r);
  EXPECT_EQ(r.options(), fixtures::options_reperables(1)) << "0 applies configuration 1";
  // A changed tolerance would be kept by charger_options; here configuration 10 must overwrite the
  // 3.
  r.definir(kToleranceCouleur, 3);
  charger_configuration(10, r);
  EXPECT_EQ(r.options(), fixtures::options_reperables(10)) << "the ink tolerance always applies here";
  EXPECT_EQ(ini::etat_reglages().options_lues, 0) << "configurations leave the once-per-run guard alone";
}

TEST_F(FichierOptions, SavingTheOptionsRewritesOnlyTheirLines) {
  ecrire_complet();
  const auto avant = fixtures::read_file(ini());
  r.appliquer(fixtures::options_reperables(5));
  enregistrer_options(r);
  const auto apres = ini::decouper(fixtures::read_file(ini()));
  const auto lignes_avant = ini::decouper(avant);
  ASSERT_EQ(apres.size(), lignes_avant.size());
  for (size_t i = 0; i < apres.size(); ++i)
    if (i + 1 < 18 || i + 1 > 45) {
      EXPECT_EQ(apres[i], lignes_avant[i]) << "line " << i + 1;
    }
  EXPECT_EQ(ini::lire_options(apres), fixtures::options_reperables(5));
  EXPECT_FALSE(fixtures::file_exists(folder.file("scrivok.tmp")));
}

TEST_F(FichierOptions, SavingAConfigurationRewritesOnlyItsBlock) {
  ecrire_complet();
  const auto avant = fixtures::read_file(ini());
  r.appliquer(fixtures::options_reperables(14));
  enregistrer_configuration(0, "Rien", r);
  EXPECT_EQ(fixtures::read_file(ini()), avant) << "configuration 0 leaves the file byte-identical";
  enregistrer_configuration(3, "Essai", r);
  const auto apres = ini::decouper(fixtures::read_file(ini()));
  const auto lignes_avant = ini::decouper(avant);
  for (size_t i = 0; i < apres.size(); ++i)
    if (i + 1 < 104 || i + 1 > 132) {
      EXPECT_EQ(apres[i], lignes_avant[i]) << "line " << i + 1;
    }
  EXPECT_EQ(lister_configurations()[2], "Essai");
  EXPECT_EQ(ini::lire_configuration(apres, 3), fixtures::options_reperables(14));
  EXPECT_FALSE(fixtures::file_exists(folder.file("scrivok.tmp")));
}

TEST_F(FichierOptions, AMissingFileGivesTheDefaultsAndIsNotCreated) {
  EXPECT_TRUE(lister_configurations().empty());
  r.appliquer(fixtures::options_reperables(2));
  charger_options(r);
  Options_extraction attendu;
  // appliquer has changed the tolerance, so charger_options keeps it even when there is no file to
  // read. charger_configuration below has no such exception and gives the default for it as well.
  attendu.tolerance_couleur = fixtures::options_reperables(2).tolerance_couleur;
  EXPECT_EQ(r.options(), attendu) << "every value falls back to its default but the changed ink tolerance";
  r.appliquer(fixtures::options_reperables(2));
  charger_configuration(4, r);
  EXPECT_EQ(r.options(), Options_extraction{});
  enregistrer_options(r);
  enregistrer_configuration(1, "X", r);
  EXPECT_FALSE(fixtures::file_exists(ini()));
  EXPECT_FALSE(fixtures::file_exists(folder.file("scrivok.tmp")));
}

// Each obstacle is tried with both kinds of save. A failure must return false, leave the reason in
// errno and change nothing in the folder; a missing file counts as success although nothing is
// written.
TEST_F(FichierOptions, ASaveThatCannotBeWrittenSaysSoAndLeavesTheFile) {
  enum class Obstacle { aucun, disque_plein, dossier_au_nom_temporaire, fichier_absent, fichier_dossier };
  struct Cas {
    Obstacle obstacle;
    bool ecrit;
    const char* raison;  // of a failure, as the messages word it
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {Obstacle::aucun,                     true,  "",                                 "written"},
      {Obstacle::disque_plein,              false, "le disque est plein",              "the disk is full"},
      {Obstacle::dossier_au_nom_temporaire, false, "le fichier ne peut pas être écrit", "scrivok.tmp cannot be made"},
      {Obstacle::fichier_absent,            true,  "",                                 "no file: nothing to write into, as before"},
      {Obstacle::fichier_dossier,           false, "le fichier ne peut pas être écrit", "a folder in place of the file"},
  };
  // clang-format on
  r.appliquer(fixtures::options_reperables(7));
  for (const Cas& c : cas) {
    for (bool configuration : {false, true}) {
      std::error_code ec;
      // The previous round may have left a folder under either name, hence remove_all rather than
      // a plain remove.
      std::filesystem::remove_all(ini(), ec);
      std::filesystem::remove_all(folder.file("scrivok.tmp"), ec);
      if (c.obstacle == Obstacle::fichier_dossier) {
        std::filesystem::create_directories(ini() + "/x");
      } else if (c.obstacle != Obstacle::fichier_absent) {
        ecrire_complet();
      }
      // A folder under the temporary name keeps scrivok.tmp from being opened for writing. The x
      // inside makes it non-empty, so a plain remove cannot clear it away either.
      if (c.obstacle == Obstacle::dossier_au_nom_temporaire)
        std::filesystem::create_directories(folder.file("scrivok.tmp") + "/x");
      // Taken once the obstacle is in place, so that only what the save itself does can count as a
      // change.
      const fixtures::Folder_contents avant = fixtures::folder_contents(folder.path());
      bool ecrit = false;
      // Successful calls need not reset errno, so an old value could otherwise be taken for this
      // save's reason.
      errno = 0;
      {
        // The optional makes the disk full for one obstacle only, and the block ends that before
        // the folder is read again.
        std::optional<fixtures::Full_disk> plein;
        if (c.obstacle == Obstacle::disque_plein) plein.emplace(0);
        ecrit = configuration ? enregistrer_configuration(2, "Deux", r) : enregistrer_options(r);
      }
      const int erreur = errno;
      const char* quoi = configuration ? "configuration" : "options";
      EXPECT_EQ(ecrit, c.ecrit) << c.pourquoi << ", " << quoi;
      if (!c.ecrit) {
        // The table is written in UTF-8 while the messages are in code page 1252, where the
        // accented letter is one byte.
        EXPECT_EQ(raison_echec_ecriture(erreur), cp1252::from_utf8(c.raison)) << c.pourquoi << ", " << quoi;
        EXPECT_EQ(fixtures::changed_files(avant, fixtures::folder_contents(folder.path())), std::vector<std::string>{})
            << c.pourquoi << ", " << quoi << ": the file as it was";
      }
      if (c.obstacle == Obstacle::fichier_absent) {
        EXPECT_FALSE(fixtures::file_exists(ini())) << quoi;
      }
    }
  }
  std::filesystem::remove_all(folder.file("scrivok.tmp"));
  std::filesystem::remove_all(ini());
}

TEST_F(FichierOptions, ShortFilesAreCompletedNotFilledWithRepeats) {
  const auto complet = fixtures::fichier_complet();
  // 17 lines stop just before the options block and 45 just before the first configuration. In
  // both cases the ten names read as empty.
  for (size_t longueur : {17u, 45u}) {
    fixtures::write_file(ini(), fixtures::avec_fins({complet.begin(), complet.begin() + longueur}));
    EXPECT_EQ(lister_configurations(), std::vector<std::string>(10)) << longueur;
    enregistrer_configuration(5, "Cinq", r);
    const auto lignes = ini::decouper(fixtures::read_file(ini()));
    // A save completes the file to its full length: 45 lines plus 10 configurations of 29.
    // Configuration 4, which was not saved, must read as the defaults.
    ASSERT_EQ(lignes.size(), 335u);
    auto noms = std::vector<std::string>(10);
    noms[4] = "Cinq";
    EXPECT_EQ(lister_configurations(), noms);
    EXPECT_EQ(ini::lire_configuration(lignes, 4), Options_extraction{});
    EXPECT_EQ(ini::lire_configuration(lignes, 5), r.options());
  }
}

TEST_F(FichierOptions, ARewriteKilledBeforeTheReplaceLeavesTheOldFileWhole) {
  ecrire_complet();
  const auto avant = fixtures::read_file(ini());
  r.appliquer(fixtures::options_reperables(6));
  // The statement runs in a child process, so the hook is set there and not in this one. _exit
  // ends the child at once, after the temporary file is written and before it replaces the old
  // one; exit code 3 shows that the hook was reached.
  EXPECT_EXIT(
      {
        ini::internal::avant_remplacement = [] { ::_exit(3); };
        enregistrer_options(r);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(fixtures::read_file(ini()), avant);
  // The next rewrite goes through as usual over the leftover temporary file.
  enregistrer_options(r);
  EXPECT_EQ(ini::lire_options(ini::decouper(fixtures::read_file(ini()))), fixtures::options_reperables(6));
  EXPECT_FALSE(fixtures::file_exists(folder.file("scrivok.tmp")));
}

}  // namespace
