// The factory copies the build puts into the program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/records.h"
#include "memory_editors/jeux.h"
#include "support/fixtures.h"

namespace {

using fixtures::read_file;

TEST(MemoiresUsine, TheBuildShipsAWholeCharacterFileAndThreeEmptyFiles) {
  const std::string dossier = std::string(SCRIVOK_PROGRAM_DIR) + "/";
  const std::string ocr = read_file(dossier + "ocr.bas");
  ASSERT_GT(ocr.size(), 0u);
  EXPECT_EQ(ocr.size() % Enr_precis::kTaille, 0u) << "whole 405-byte records";
  // Goes through whole records only, reading the five bytes that follow the image in each. Five
  // zero bytes would mean a record without a code. The message counts from 1, so the record at
  // offset 405 is reported as record 2.
  for (size_t p = 0; p + Enr_precis::kTaille <= ocr.size(); p += Enr_precis::kTaille)
    EXPECT_NE(ocr.substr(p + Image_car::kTaille, 5), std::string(5, '\0')) << "record " << p / Enr_precis::kTaille + 1;
  for (const char* vide : {"forme.bas", "forme.ba1", "script.bas"}) {
    EXPECT_TRUE(fixtures::file_exists(dossier + vide)) << vide;
    EXPECT_EQ(read_file(dossier + vide), "") << vide;
  }
}

TEST(MemoiresUsine, FilesAlreadyThereAreNeverMadeAnew) {
  fixtures::Program_folder dossier;
  // One record's worth of a single letter, easy to tell from anything the generator would write
  // itself.
  const std::string mien(Enr_precis::kTaille, 'x');
  fixtures::write_file(dossier.file("ocr.bas"), mien);
  fixtures::write_file(dossier.file("forme.bas"), "mes formes");
  // The single quotes keep a path with spaces in one argument when the shell splits the command.
  const std::string commande = std::string("'") + SCRIVOK_GENERER_MEMOIRES + "' '" + dossier.file("brouillon") + "' '" +
                               dossier.path() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  EXPECT_EQ(read_file(dossier.file("ocr.bas")), mien);
  EXPECT_EQ(read_file(dossier.file("forme.bas")), "mes formes");
  // These two were missing before the run, so presence is judged file by file: existing files do
  // not stop the others from being made.
  EXPECT_TRUE(fixtures::file_exists(dossier.file("forme.ba1")));
  EXPECT_TRUE(fixtures::file_exists(dossier.file("script.bas")));
  EXPECT_FALSE(fixtures::file_exists(dossier.file("brouillon"))) << "no lesson when ocr.bas is there";
}

}  // namespace
