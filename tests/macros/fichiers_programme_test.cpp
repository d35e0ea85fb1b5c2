/*
 * Checks which paths count as the program's own files and which belong to the user. Both the name
 * and the folder decide: a known name counts only directly in the program folder, and an unknown
 * name there stays the user's. Letter case, detours and links must not change the answer, so the
 * table pairs such paths with near misses.
 */
#include "macros/fichiers_programme.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/fixtures.h"

namespace {

TEST(FichiersProgramme, TheProgramsOwnFilesAreKnownByNameAndFolder) {
  fixtures::Program_folder ailleurs;  // another folder; the one made last is the program folder
  fixtures::Program_folder dossier;
  // Serves two rows: the detour that goes through this folder and back, and the memory name inside
  // it that must stay the user's.
  std::filesystem::create_directory(dossier.file("textes"));
  // Neither the link's name nor its folder is the program's, so only following it to its target
  // can give true.
  std::filesystem::create_symlink(dossier.file("macro.ini"), ailleurs.file("lien.txt"));
  struct Cas {
    std::string chemin;
    bool du_programme;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"ocr.zub", true, "a memory, by a name relative to the program folder"},
      {dossier.file("english1.zub"), true, "a word file, by its full path"},
      {dossier.file("ocr.zu7"), true, "a numbered memory"},
      {dossier.file("forme.cm3"), true, "a numbered compressed shape file"},
      {dossier.file("forme.cmt"), true, "the shape files' other companions"},
      {dossier.file("forme.ba1"), true, "a factory memory"},
      {dossier.file("Scrivok.INI"), true, "whatever the letter case"},
      {dossier.file("menus.com"), true, "the outside menus"},
      {dossier.file("prin.sys"), true, "the translator's settings"},
      {dossier.file("corect_f.qvx"), true, "a rule file"},
      {dossier.file("OCR.tmp"), true, "a scratch file"},
      {dossier.file("temp.bmp"), true, "the scratch picture"},
      {dossier.file("textes/../imgini.jeu"), true, "a commit marker, through a detour"},
      {ailleurs.file("lien.txt"), true, "a link to a settings file"},
      {dossier.file("lettre.txt"), false, "a text of the user's in the program folder"},
      {dossier.file("image.bmp"), false, "a picture of the user's"},
      {dossier.file("textes/ocr.zub"), false, "a sub-folder is the user's"},
      {ailleurs.file("macro.ini"), false, "another folder"},
      {dossier.file("ocr.zuX"), false, "no numbered memory"},
  };
  for (const Cas& c : cas) EXPECT_EQ(macros::fichier_du_programme(c.chemin), c.du_programme) << c.pourquoi;
}

}  // namespace
