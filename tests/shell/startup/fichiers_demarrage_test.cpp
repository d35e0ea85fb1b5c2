/*
 * Checks the small text files the program keeps between runs: the chosen file set, the window's
 * seventeen lines at the head of scrivok.ini, the saved result text and the current folder, as
 * well as the clean-up of scratch files. The functions under test that use the disk take no path,
 * so each such test first creates a Program_folder and then looks at the files through it.
 * Contents are compared byte for byte, line ends included, while the parsing tests work on lines
 * in memory.
 */
#include "shell/startup/fichiers_demarrage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/cp1252.h"
#include "support/fixtures.h"

namespace {

using fixtures::file_exists;
using fixtures::Program_folder;
using fixtures::read_file;
using fixtures::write_file;

// Builds the lines of a set file: the number first, then one line per set, "1Jeu 3" when set 3 is
// in `actifs` and "0Jeu 3" otherwise. With `lignes` at 4, asking for set 5 marks nothing, since
// its line is not written.
std::vector<std::string> jeux(int francais, std::initializer_list<int> actifs, int lignes = 10) {
  std::vector<std::string> l{std::to_string(francais)};
  for (int k = 0; k < lignes; ++k) {
    bool actif = false;
    for (int a : actifs) actif |= a == k;
    // The std::string is needed: the conditional gives a plain character pointer, to which the
    // literal "Jeu " could not be added.
    l.push_back(std::string(actif ? "1" : "0") + "Jeu " + std::to_string(k));
  }
  return l;
}

TEST(LireJeux, LastLineStartingWithOneWins) {
  struct Cas {
    std::vector<std::string> lignes;
    shell::Choix_jeu attendu;
    const char* pourquoi;
  };
  // Sets count from 0 at the second line. In the last case "" is set 0, " 1x" is set 1 and does
  // not count because of its space, and "1y" makes set 2 the choice.
  const Cas cas[] = {
      {jeux(1, {0}), {1, 0}, "the standard set"},
      {jeux(-1, {3, 7}), {-1, 7}, "sets 3 and 7 both start with 1: set 7"},
      {jeux(0, {}), {0, 0}, "no line starts with 1: set 0"},
      {jeux(1, {9}), {1, 9}, "the last set"},
      {jeux(1, {5}, 4), {1, 0}, "a short file: the missing lines choose nothing"},
      {{"x", "0a", "1b"}, {1, 1}, "a first line without a number keeps 1"},
      {{}, {1, 0}, "an empty file"},
      {{"1", "", " 1x", "1y"}, {1, 2}, "only the very first character counts"},
  };
  for (const auto& c : cas) EXPECT_EQ(shell::lire_jeux(c.lignes), c.attendu) << c.pourquoi;
}

TEST(ChargerJeux, MissingFileIsCreatedWithElevenLines) {
  Program_folder dossier;
  EXPECT_EQ(shell::charger_jeux(), (shell::Choix_jeu{1, 0}));
  std::string attendu = "1\r\n1Fichier standard\r\n";
  // One byte for the accented letter, as in Windows-1252. The space after it also ends the
  // hexadecimal escape.
  for (int k = 1; k <= 9; ++k) attendu += "0Fichier personnalis\xE9 " + std::to_string(k) + "\r\n";
  EXPECT_EQ(read_file(dossier.file("multific.zub")), attendu);
  EXPECT_FALSE(file_exists(dossier.file("multific.tmp")));
  // Read back, it gives the same choice.
  EXPECT_EQ(shell::charger_jeux(), (shell::Choix_jeu{1, 0}));
}

TEST(ChargerJeux, ExistingFileIsReadAndLeftAlone) {
  Program_folder dossier;
  // Sets 3 and 7 both start with 1, so the later one is chosen.
  const std::string contenu = "-1\r\n0a\r\n0b\r\n0c\r\n1d\r\n0e\r\n0f\r\n0g\r\n1h\r\n0i\r\n0j\r\n";
  write_file(dossier.file("multific.zub"), contenu);
  EXPECT_EQ(shell::charger_jeux(), (shell::Choix_jeu{-1, 7}));
  EXPECT_EQ(read_file(dossier.file("multific.zub")), contenu);
}

TEST(LignesFenetre, ReadAsTheStartUpReadsThem) {
  const std::vector<std::string> l{"1",    "0",  "r\xE9serv\xE9", "1",      "FAUX", "vrai", "255", "16777215", "faux",
                                   "-120", "45", "9000",          "6000.6", "12",   "x13",  "0",   ""};
  Reglages_fenetre r;
  shell::lire_lignes_fenetre(l, r);
  EXPECT_EQ(r.sauver_texte, 1);
  EXPECT_EQ(r.afficher_info_jour, 0);
  EXPECT_EQ(r.reserve, "r\xE9serv\xE9");
  EXPECT_EQ(r.texte_proportionnel, 1);
  EXPECT_FALSE(r.barre_outils) << "faux in capitals";
  EXPECT_TRUE(r.barre_etat);
  EXPECT_EQ(r.couleur_texte, 255);
  EXPECT_EQ(r.couleur_fond, 16777215);
  EXPECT_FALSE(r.volet_image);
  // A negative place is kept as read; bringing the window back onto the screen is left to
  // ramener_sur_ecran.
  EXPECT_EQ(r.gauche, -120);
  EXPECT_EQ(r.haut, 45);
  EXPECT_EQ(r.largeur, 9000);
  EXPECT_EQ(r.hauteur, 6001) << "a decimal number is rounded";
  EXPECT_EQ(r.panneau_gauche, 12);
  EXPECT_EQ(r.panneau_haut, 0) << "a line not starting with a number reads 0";
  EXPECT_TRUE(r.pas_a_pas) << "a number on a yes/no line reads true";
  EXPECT_TRUE(r.vue_schematique) << "an empty yes/no line reads true";
}

TEST(LignesFenetre, MissingLinesKeepWhatWasThere) {
  Reglages_fenetre r;
  // A value unlikely to be a default, so that a reset of the missing lines would show.
  r.largeur = 7777;
  shell::lire_lignes_fenetre({"1", "0"}, r);
  EXPECT_EQ(r.sauver_texte, 1);
  EXPECT_EQ(r.afficher_info_jour, 0);
  EXPECT_EQ(r.largeur, 7777);
}

TEST(LignesFenetre, WrittenAndReadBackUnchanged) {
  Reglages_fenetre r;
  r.sauver_texte = 1;
  // Leading spaces, a comma and quotes must survive, so the line is neither trimmed nor quoted.
  r.reserve = "  a, \"b\"";
  r.barre_etat = false;
  r.couleur_texte = 0x0000FF;
  r.gauche = 30;
  r.largeur = 12000;
  r.pas_a_pas = true;
  const auto l = shell::ecrire_lignes_fenetre(r);
  ASSERT_EQ(l.size(), 17u);
  // The toolbar was not touched above, so this also fixes its default as shown; the next line is
  // the status bar, switched off.
  EXPECT_EQ(l[4], "Vrai");
  EXPECT_EQ(l[5], "Faux");
  // A fresh object, so the values changed above can only come from the lines.
  Reglages_fenetre relu;
  shell::lire_lignes_fenetre(l, relu);
  EXPECT_EQ(relu.sauver_texte, r.sauver_texte);
  EXPECT_EQ(relu.reserve, r.reserve);
  EXPECT_EQ(relu.barre_etat, r.barre_etat);
  EXPECT_EQ(relu.couleur_texte, r.couleur_texte);
  EXPECT_EQ(relu.couleur_fond, r.couleur_fond);
  EXPECT_EQ(relu.gauche, r.gauche);
  EXPECT_EQ(relu.largeur, r.largeur);
  EXPECT_EQ(relu.pas_a_pas, r.pas_a_pas);
}

TEST(ReecrireLignesFenetre, RestOfTheFileCopiedByteForByte) {
  Program_folder dossier;
  std::string tete;
  for (int n = 1; n <= 17; ++n) tete += (n == 3 ? std::string("  ancien, \"3\"") : std::to_string(n)) + "\r\n";
  // Lines 18 onward with a lone LF, a name with commas and quotes, and no end on the last line.
  const std::string reste = "-1\r\n0\n  Nom, \"cit\xE9\"\r\n7";
  write_file(dossier.file("scrivok.ini"), tete + reste);
  Reglages_fenetre r;
  r.reserve = "ignored: line 3 comes from the file";
  r.largeur = 9999;
  ASSERT_TRUE(shell::reecrire_lignes_fenetre(r));
  const std::string ecrit = read_file(dossier.file("scrivok.ini"));
  r.reserve = "  ancien, \"3\"";
  std::string attendu;
  for (const auto& l : shell::ecrire_lignes_fenetre(r)) attendu += l + "\r\n";
  EXPECT_EQ(ecrit, attendu + reste);
  EXPECT_FALSE(file_exists(dossier.file("scrivok.tmp")));
}

TEST(ReecrireLignesFenetre, MissingOrShortFileGetsTheSeventeenLines) {
  struct Cas {
    const char* pourquoi;
    std::optional<std::string> ancien;
    std::string ligne3;
  };
  // clang-format off
  const Cas cas[] = {
      {"missing file", std::nullopt, ""},
      {"a file of five lines keeps its line 3 and nothing is added after line 17", "a\r\nb\r\nc\r\nd\r\ne\r\n", "c"},
      {"17 lines, the last without an end: nothing after it", "1\r\n1\r\nz\r\n0\r\nVrai\r\nVrai\r\n0\r\n0\r\nVrai\r\n"
                                                              "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nFaux\r\nFaux",
       "z"},
  };
  // clang-format on
  for (const auto& c : cas) {
    // A new folder for each case, so the file written by one case is not the old file of the next.
    Program_folder dossier;
    if (c.ancien) write_file(dossier.file("scrivok.ini"), *c.ancien);
    Reglages_fenetre r;
    ASSERT_TRUE(shell::reecrire_lignes_fenetre(r)) << c.pourquoi;
    r.reserve = c.ligne3;
    std::string attendu;
    for (const auto& l : shell::ecrire_lignes_fenetre(r)) attendu += l + "\r\n";
    EXPECT_EQ(read_file(dossier.file("scrivok.ini")), attendu) << c.pourquoi;
  }
}

// Saving adds one line end and reading takes exactly one off. "\r\n" is stored as two line ends
// and comes back as one, and an empty text is stored as a lone line end, which keeps it distinct
// from a missing file.
TEST(TexteSauve, ComesBackAsItWasSaved) {
  const char* textes[] = {"a\r\nb\r\n", "une ligne", "", "\xE9t\xE9\r\n\r\nfin", "\r\n"};
  for (const char* t : textes) {
    Program_folder dossier;
    ASSERT_TRUE(shell::sauver_texte_resultat(t));
    EXPECT_EQ(read_file(dossier.file("scrivok_text.ini")), std::string(t) + "\r\n");
    EXPECT_FALSE(file_exists(dossier.file("scrivok_text.tmp")));
    EXPECT_EQ(shell::lire_texte_sauve(), std::optional<std::string>(t)) << t;
  }
}

TEST(TexteSauve, MissingFileGivesNothing) {
  Program_folder dossier;
  EXPECT_EQ(shell::lire_texte_sauve(), std::nullopt);
}

TEST(TexteSauve, FailedWriteLeavesTheOldFile) {
  Program_folder dossier;
  write_file(dossier.file("scrivok_text.ini"), "ancien\r\n");
  // A folder where the temporary file should go makes the write fail.
  std::filesystem::create_directory(dossier.file("scrivok_text.tmp"));
  // The new text goes to the temporary file first, so a failure there is reported before the old
  // file is touched.
  EXPECT_FALSE(shell::sauver_texte_resultat("nouveau"));
  EXPECT_EQ(read_file(dossier.file("scrivok_text.ini")), "ancien\r\n");
}

TEST(Sortie, ScratchFilesDeletedOthersKept) {
  Program_folder dossier;
  // dico_ang.tmp is left out on purpose: a missing scratch file must not stop the deletion of the
  // others.
  for (const char* n : {"OCR.tmp", "OCR1.tmp", "dico.tmp", "rempls_f.tmp", "rempls_E.tmp", "scrivok.tmp", "scrivok.ini",
                        "ocr.zub", "rempls_f.zub"})
    write_file(dossier.file(n), "x");
  shell::supprimer_fichiers_travail();  // dico_ang.tmp is missing: skipped
  // The temporaries of the replacement lists and of scrivok.ini only a kill
  // leaves: the files they stand for stay.
  for (const char* n :
       {"OCR.tmp", "OCR1.tmp", "dico.tmp", "dico_ang.tmp", "rempls_f.tmp", "rempls_E.tmp", "scrivok.tmp"})
    EXPECT_FALSE(file_exists(dossier.file(n))) << n;
  for (const char* n : {"scrivok.ini", "ocr.zub", "rempls_f.zub"}) EXPECT_TRUE(file_exists(dossier.file(n))) << n;
}

TEST(Sortie, CurrentFolderWrittenAsOneLine) {
  Program_folder dossier;
  struct Cas {
    std::string dossier, ligne;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"/home/démo", cp1252::from_utf8("/home/démo"), "a name Windows-1252 can spell is written in it"},
      {"/home/Ωmega", "/home/Ωmega", "one it cannot spell keeps the system's bytes, never \"?mega\""},
      {"/home/caf\xE9", "/home/caf\xE9", "bytes that are not UTF-8 as they are"},
  };
  for (const Cas& c : cas) {
    // The old content is longer than some of the new lines, so a write that did not cut the file
    // would leave a visible tail.
    write_file(dossier.file("rep.tmp"), "ancien contenu plus long\r\n");
    ASSERT_TRUE(shell::ecrire_dossier_courant(c.dossier)) << c.pourquoi;
    EXPECT_EQ(read_file(dossier.file("rep.tmp")), c.ligne + "\r\n") << c.pourquoi;
  }
  std::string courant = dossier.path();
  // Drops the last character of path(), which the name returned by dossier_courant() does not
  // have. The comparison also needs the program folder to be the current one.
  courant.pop_back();
  EXPECT_EQ(shell::dossier_courant(), courant) << "the system's name of the folder";
}

}  // namespace
