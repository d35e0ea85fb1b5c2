/*
 * Checks the text file that holds two external menus, the menus built from it, and the splitting
 * of a command line for launch. A list has 82 positions: a title, then 20 pairs of caption and
 * command line, once per menu. A blank is a single space in the list and an empty line in the
 * file, and the reader turns the one back into the other. Reading and writing take no path, so a
 * Program_folder must exist first to direct them to its folder.
 */
#include "shell/external_menus/menus_com.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/cp1252.h"
#include "support/fixtures.h"

namespace {

using menus_ext::Lancement;
using menus_ext::Liste_menus;

TEST(FichierMenus, RoundTripsItsEightyTwoLinesWithBlanksAsSpaces) {
  fixtures::Program_folder dossier;
  Liste_menus l = menus_ext::liste_vide();
  l[0] = "Outils";
  l[1] = "Calculette";
  l[2] = "/usr/bin/calc -x";
  l[41] = "Jeux";
  l[81] = "dernier";
  ASSERT_TRUE(menus_ext::ecrire_menus(l));
  std::string attendu = "Outils\r\nCalculette\r\n/usr/bin/calc -x\r\n";
  // Positions 3 to 40 are blank, and 42 to 80 further down, so each adds only a line end.
  for (int i = 3; i < 41; ++i) attendu += "\r\n";
  attendu += "Jeux\r\n";
  for (int i = 42; i < 81; ++i) attendu += "\r\n";
  attendu += "dernier\r\n";
  EXPECT_EQ(fixtures::read_file(dossier.file("menus.com")), attendu) << "82 lines, a blank one written empty";
  EXPECT_EQ(menus_ext::lire_menus(), l);
  EXPECT_FALSE(fixtures::file_exists(dossier.file("menus.tmp")));
}

TEST(FichierMenus, MissingOrShortFilesReadAsBlanks) {
  fixtures::Program_folder dossier;
  EXPECT_EQ(menus_ext::lire_menus(), menus_ext::liste_vide()) << "no file";
  // The last line has no end and the file stops after four of the 82 lines, yet "cmd" must be read
  // and the other 78 filled with a space.
  fixtures::write_file(dossier.file("menus.com"), "Titre\r\n  Mot  \r\n\r\ncmd");
  const Liste_menus l = menus_ext::lire_menus();
  ASSERT_EQ(l.size(), 82u);
  EXPECT_EQ(l[0], "Titre");
  EXPECT_EQ(l[1], "  Mot  ") << "lines are kept as read";
  EXPECT_EQ(l[2], " ");
  EXPECT_EQ(l[3], "cmd");
  for (int i = 4; i < 82; ++i) EXPECT_EQ(l[i], " ") << "missing line " << i << " is blank, not a copy of the last";
}

TEST(FichierMenus, AFileThatCannotBeWrittenKeepsItsContent) {
  fixtures::Program_folder dossier;
  fixtures::write_file(dossier.file("menus.com"), "ancien\r\n");
  // A directory of that name blocks the temporary file, so the failure comes before menus.com is
  // touched.
  std::filesystem::create_directory(dossier.file("menus.tmp"));  // the temporary file cannot be made
  Liste_menus l = menus_ext::liste_vide();
  l[0] = "nouveau";
  EXPECT_FALSE(menus_ext::ecrire_menus(l));
  EXPECT_EQ(fixtures::read_file(dossier.file("menus.com")), "ancien\r\n");
}

TEST(ConstruireMenus, ASubmenuNeedsATitleAndACaption) {
  struct Cas {
    const char* pourquoi;
    std::vector<std::pair<int, std::string>> positions;
    bool separateur;
    bool menu1;
    bool menu2;
  };
  // The last case puts its caption on 42 + 2 * 19 = 80, the twentieth entry of menu 2, so a search
  // that stopped early would miss it.
  const Cas cas[] = {
      {"all blank", {}, false, false, false},
      {"title without captions", {{0, "T"}}, false, false, false},
      {"captions without title", {{1, "a"}, {2, "cmd"}}, false, false, false},
      {"title and a caption", {{0, "T"}, {1, "a"}}, true, true, false},
      {"a command line alone is no caption", {{0, "T"}, {2, "cmd"}}, false, false, false},
      {"menu 2 alone shows the separator", {{41, "T2"}, {42 + 2 * 19, "z"}}, true, false, true},
  };
  for (const Cas& c : cas) {
    Liste_menus l = menus_ext::liste_vide();
    for (const auto& [p, t] : c.positions) l[p] = t;
    const auto m = menus_ext::construire(l);
    EXPECT_EQ(m.separateur, c.separateur) << c.pourquoi;
    EXPECT_EQ(m.menus[0].visible, c.menu1) << c.pourquoi;
    EXPECT_EQ(m.menus[1].visible, c.menu2) << c.pourquoi;
  }
  Liste_menus l = menus_ext::liste_vide();
  l[0] = "T";
  // The caption of item j stands on 1 + 2j, so positions 3 and 5 are items 1 and 2, and item 0
  // stays hidden for lack of one.
  l[3] = "deux";
  l[4] = "cmd";
  l[5] = " ";
  l[6] = "cmd sans titre";
  const auto m = menus_ext::construire(l);
  EXPECT_EQ(m.menus[0].titre, "T");
  EXPECT_FALSE(m.menus[0].visibles[0]);
  EXPECT_TRUE(m.menus[0].visibles[1]);
  EXPECT_EQ(m.menus[0].legendes[1], "deux");
  EXPECT_FALSE(m.menus[0].visibles[2]) << "a blank caption hides its entry, command line or not";
}

TEST(TexteDeListe, TrimmedOrASpace) {
  struct Cas {
    std::string saisie, liste;
  };
  // Only spaces are trimmed: the tab in the last case stays. An input of nothing but spaces
  // becomes one space, the list's mark for a blank, which texte_de_boite turns back into an empty
  // box.
  const Cas cas[] = {{"  mot  ", "mot"}, {"", " "}, {"   ", " "}, {"a b", "a b"}, {"\tx", "\tx"}};
  for (const Cas& c : cas) EXPECT_EQ(menus_ext::texte_de_liste(c.saisie), c.liste) << "[" << c.saisie << "]";
  EXPECT_EQ(menus_ext::texte_de_boite(" "), "");
  EXPECT_EQ(menus_ext::texte_de_boite("x"), "x");
}

TEST(Lancement, ProgramArgumentsAndFolderApart) {
  fixtures::Program_folder dossier;
  const std::string espaces = dossier.path() + "mes outils";
  std::filesystem::create_directories(espaces);
  // This name has a space and exists, so "prog sec -a b" must split after "sec"; stopping at the
  // first blank would give "prog", which does not exist.
  fixtures::write_file(espaces + "/prog sec", "");
  // A file of this name exists in the program folder, yet the bare name is expected to keep an
  // empty folder.
  fixtures::write_file(dossier.file("outil"), "");
  // The line is Windows-1252 text; the launch names the files as the system does.
  const std::string noel = dossier.path() + "été à Noël";
  std::filesystem::create_directories(noel);
  fixtures::write_file(noel + "/mon outil", "");
  struct Cas {
    const char* pourquoi;
    std::string ligne;
    Lancement attendu;
  };
  // clang-format off
  const Cas cas[] = {
      {"program, arguments, folder", "/opt/outils/prog /x", {"/opt/outils/prog", {"/x"}, "/opt/outils"}},
      {"several arguments and quotes", "/opt/p a \"b c\" d", {"/opt/p", {"a", "b c", "d"}, "/opt"}},
      {"a quoted path with spaces", "\"/opt/mes outils/p\" -v", {"/opt/mes outils/p", {"-v"}, "/opt/mes outils"}},
      {"the longest existing prefix", espaces + "/prog sec -a b",
       {espaces + "/prog sec", {"-a", "b"}, espaces}},
      {"an existing path with spaces and nothing after", espaces + "/prog sec", {espaces + "/prog sec", {}, espaces}},
      {"no existing prefix: the first word", "/nulle/part x y", {"/nulle/part", {"x", "y"}, "/nulle"}},
      {"a name without folder", "outil --aide", {"outil", {"--aide"}, ""}},
      {"at the root", "/prog", {"/prog", {}, "/"}},
      {"Windows separators", "C:\\Outils\\prog.exe /x", {"C:\\Outils\\prog.exe", {"/x"}, "C:\\Outils"}},
      {"leading blanks", "  /bin/ls -l", {"/bin/ls", {"-l"}, "/bin"}},
      {"blank", "   ", {"", {}, ""}},
      {"shell characters stay text", "/bin/echo a;rm -rf $HOME", {"/bin/echo", {"a;rm", "-rf", "$HOME"}, "/bin"}},
      {"an accented path with spaces, named as the system does", cp1252::from_utf8(noel + "/mon outil « x »"),
       {noel + "/mon outil", {"«", "x", "»"}, noel}},
      {"a quoted accented path", cp1252::from_utf8("\"/opt/été/p\" é"), {"/opt/été/p", {"é"}, "/opt/été"}},
  };
  // clang-format on
  for (const Cas& c : cas) EXPECT_EQ(menus_ext::lancement(c.ligne), c.attendu) << c.pourquoi;
}

}  // namespace
