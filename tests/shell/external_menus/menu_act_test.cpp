// The editor of the external menus against a stand-in main window.
#include "shell/external_menus/menu_act.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "common/echec_ecriture.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

namespace script = platform::testing;

// A window with the menus the editor fills.
class Principale : public platform::Form {
 public:
  // Twenty items per submenu match the 40 positions of a menu's entries: a caption and a command
  // line each.
  Principale() {
    for (int j = 0; j < 20; ++j) {
      e1.emplace(j, titre1, " ");
      e2.emplace(j, titre2, " ");
    }
  }
  platform::MenuItem menus{*this, "Menus actif"};
  platform::MenuItem separ{menus, "-"};
  platform::MenuItem titre1{menus, "E1"};
  platform::MenuItem titre2{menus, "E2"};
  platform::ControlArray<platform::MenuItem> e1;
  platform::ControlArray<platform::MenuItem> e2;

  Menus_exterieurs_cibles cibles() {
    Menus_exterieurs_cibles c;
    c.principale = this;
    c.separateur = &separ;
    c.titres = {&titre1, &titre2};
    for (int j = 0; j < 20; ++j) {
      c.elements[0][j] = &e1[j];
      c.elements[1][j] = &e2[j];
    }
    return c;
  }
};

// Builds a menus.com of 82 lines: position 0 is the title of menu 1, 1..40 its entries as caption
// and command line in turn, and 41 and 42..81 the same for menu 2. Positions left out become empty
// lines. The save test also uses it as the expected content.
std::string fichier(const std::vector<std::pair<int, std::string>>& positions) {
  std::vector<std::string> l(82);
  for (const auto& [p, t] : positions) l[p] = t;
  std::string s;
  for (const auto& x : l) s += x + "\r\n";
  return s;
}

struct Editeur {
  fixtures::Program_folder dossier;
  Principale principale;
  menu_act* m = nullptr;

  // The order matters: the file has to exist and the previous editor has to be gone before a new
  // one loads, and the main window's items must be attached before menu_act(), since loading fills
  // them. Empty content leaves no file, so the list starts blank.
  explicit Editeur(const std::string& contenu = "") {
    if (!contenu.empty()) fixtures::write_file(dossier.file("menus.com"), contenu);
    forms::detruire_menu_act();
    forms::menu_act_sans_charger().brancher(principale.cibles());
    m = &forms::menu_act();
  }
  // The body runs before the members are destroyed, so the editor goes while principale, whose
  // items it was given, still exists.
  ~Editeur() { forms::detruire_menu_act(); }
};

TEST(MenuAct, LoadingBuildsTheSubmenusAndFillsTheBoxesOfMenu1) {
  Editeur e(fichier({{0, "Outils"}, {1, "Calc"}, {2, "/bin/calc"}, {5, "Edit"}, {41, "Seul titre"}}));
  menu_act& m = *e.m;
  EXPECT_FALSE(m.Visible()) << "loaded hidden";
  EXPECT_EQ(m.Texte1[0].Text(), "Outils");
  EXPECT_EQ(m.Texte1[1].Text(), "Calc");
  EXPECT_EQ(m.Texte1[3].Text(), "") << "a blank position shows empty";
  EXPECT_EQ(m.Liste1[3], " ") << "and stays a space";
  EXPECT_TRUE(e.principale.separ.Visible());
  EXPECT_TRUE(e.principale.titre1.Visible());
  EXPECT_EQ(e.principale.titre1.Caption(), "Outils");
  // Item j has its caption at position 1 + 2j, so "Edit" at 5 is item 2, while the blank position
  // 3 hides item 1.
  EXPECT_TRUE(e.principale.e1[0].Visible());
  EXPECT_FALSE(e.principale.e1[1].Visible());
  EXPECT_TRUE(e.principale.e1[2].Visible());
  EXPECT_EQ(e.principale.e1[2].Caption(), "Edit");
  EXPECT_FALSE(e.principale.titre2.Visible()) << "a title without captions";
  EXPECT_EQ(m.ligne_courante, 1);
  EXPECT_FALSE(m.Commande7.Enabled());
  EXPECT_TRUE(m.Commande8.Enabled());
}

TEST(MenuAct, TypedTextGoesTrimmedIntoTheListOfTheMenuShown) {
  Editeur e;
  menu_act& m = *e.m;
  // Box 6 is even, a command line, so the current entry becomes the caption just before it, 5.
  m.Texte1[6].set_Text("  Mon prog  ");
  EXPECT_EQ(m.Liste1[6], "Mon prog");
  EXPECT_EQ(m.ligne_courante, 5) << "a command-line box makes its entry current";
  EXPECT_TRUE(m.Commande7.Enabled());
  script::click(m.Option2);
  EXPECT_EQ(m.base(), 41);
  EXPECT_EQ(m.Texte1[6].Text(), "") << "menu 2's boxes";
  EXPECT_EQ(m.ligne_courante, 1);
  // Box numbers are relative to the menu shown: with base 41, box 1 writes position 42 and leaves
  // position 1 of menu 1 alone.
  m.Texte1[1].set_Text("Deux");
  EXPECT_EQ(m.Liste1[42], "Deux");
  EXPECT_EQ(m.Liste1[1], " ");
  m.Texte1[39].set_Text("dernier");
  EXPECT_EQ(m.ligne_courante, 39);
  EXPECT_FALSE(m.Commande8.Enabled()) << "the last entry cannot go down";
}

TEST(MenuAct, ArrowsMoveTheCurrentEntryWithItsCommandLine) {
  Editeur e(fichier({{1, "a"}, {2, "ca"}, {3, "b"}, {4, "cb"}, {5, "c"}, {6, "cc"}}));
  menu_act& m = *e.m;
  script::click(m.Texte1[3]);
  EXPECT_EQ(m.ligne_courante, 3);
  // Going down swaps the pair at 3 and 4 with the pair at 5 and 6, and the current entry follows
  // its text to 5. Two moves up then bring "b" back through 3 to 1, past "a".
  script::click(m.Commande8);  // ">"
  EXPECT_EQ(m.ligne_courante, 5);
  const std::vector<std::string> bas{m.Liste1[1], m.Liste1[2], m.Liste1[3], m.Liste1[4], m.Liste1[5], m.Liste1[6]};
  EXPECT_EQ(bas, (std::vector<std::string>{"a", "ca", "c", "cc", "b", "cb"}));
  script::click(m.Commande7);  // "<"
  script::click(m.Commande7);
  EXPECT_EQ(m.ligne_courante, 1);
  const std::vector<std::string> haut{m.Liste1[1], m.Liste1[2], m.Liste1[3], m.Liste1[4], m.Liste1[5], m.Liste1[6]};
  EXPECT_EQ(haut, (std::vector<std::string>{"b", "cb", "a", "ca", "c", "cc"}));
  EXPECT_FALSE(m.Commande7.Enabled()) << "the first entry cannot go up";
}

TEST(MenuAct, InversionsSwapTitlesOrWholeBlocks) {
  Editeur e(fichier({{0, "T1"}, {1, "a1"}, {2, "c1"}, {41, "T2"}, {42, "a2"}, {81, "z2"}}));
  menu_act& m = *e.m;
  script::click(m.Commande6);  // "Inv. Sous menu"
  EXPECT_EQ(m.Liste1[0], "T2");
  EXPECT_EQ(m.Liste1[41], "T1");
  EXPECT_EQ(m.Liste1[1], "a1") << "entries stay";
  EXPECT_EQ(m.Texte1[0].Text(), "T2");
  script::click(m.Option2);
  script::click(m.Commande6);
  EXPECT_EQ(m.Liste1[0], "T1");
  EXPECT_EQ(m.Liste1[41], "T2") << "with menu 2 shown the swap is not undone by the title box";
  EXPECT_EQ(m.Texte1[0].Text(), "T2");
  // Whole blocks are exchanged, position p with p + 41: "z2" goes from 81 to 40, "c1" from 2 to
  // 43, and the blank at 40 ends up at 81.
  script::click(m.Commande9);  // "Inv. menus"
  EXPECT_EQ(m.Liste1[0], "T2");
  EXPECT_EQ(m.Liste1[1], "a2");
  EXPECT_EQ(m.Liste1[40], "z2");
  EXPECT_EQ(m.Liste1[41], "T1");
  EXPECT_EQ(m.Liste1[42], "a1");
  EXPECT_EQ(m.Liste1[43], "c1");
  EXPECT_EQ(m.Liste1[81], " ");
  EXPECT_EQ(m.Texte1[0].Text(), "T1") << "menu 2's boxes show the block now there";
  EXPECT_EQ(m.Texte1[1].Text(), "a1");
}

TEST(MenuAct, PlusAndMinusFillOrEmptyAnEntry) {
  Editeur e(fichier({{0, "T"}, {1, "a"}, {2, "c"}}));
  menu_act& m = *e.m;
  script::Dialogs d;
  // Answers are used in the order queued: the first click gets a path, the second a cancel.
  d.answer_open("/usr/bin/outil").answer_open(std::nullopt);
  script::click(m.Commande1[4]);
  EXPECT_EQ(m.Liste1[4], "/usr/bin/outil");
  script::click(m.Commande1[4]);
  EXPECT_EQ(m.Liste1[4], "/usr/bin/outil") << "a cancelled dialog changes nothing";
  // Emptying by the command-line position also clears the caption just before it.
  script::click(m.Commande2[2]);
  EXPECT_EQ(m.Liste1[1], " ");
  EXPECT_EQ(m.Liste1[2], " ");
  script::click(m.Commande5);
  EXPECT_EQ(m.Liste1[0], " ");
}

// menus.com keeps a program's name as Windows-1252 text: "+" takes the
// names such text gives back and refuses, touching nothing, the others.
TEST(MenuAct, PlusKeepsOnlyANameThatComesBackTheSame) {
  Editeur e(fichier({{0, "T"}, {1, "a"}, {2, "c"}}));
  menu_act& m = *e.m;
  script::Dialogs d;
  struct Cas {
    std::string choisi;
    std::string garde;  // Windows-1252
    bool refuse;
    const char* pourquoi;
  };
  // The cases share one editor and their order counts: the first stores a name, and the two
  // refused ones must leave that same name in place.
  const Cas cas[] = {
      {"/home/u/Téléchargements/outil été", cp1252::from_utf8("/home/u/Téléchargements/outil été"), false,
       "accents and blanks"},
      {"/home/u/Ωmega", cp1252::from_utf8("/home/u/Téléchargements/outil été"), true, "a letter Windows-1252 lacks"},
      {std::string("/home/u/caf") + '\xe9', cp1252::from_utf8("/home/u/Téléchargements/outil été"), true,
       "bytes that are not UTF-8"},
  };
  for (const Cas& c : cas) {
    d.answer_open(c.choisi);
    if (c.refuse) d.expect_message(message_nom_non_gardable(c.choisi, "menus.com"), platform::vbOK, m.Caption());
    script::click(m.Commande1[4]);
    EXPECT_EQ(m.Liste1[4], c.garde) << c.pourquoi;
  }
  // Nothing may be left queued, which shows that each expected refusal really came up.
  EXPECT_EQ(d.pending(), 0);
}

TEST(MenuAct, SaveWritesAndBuildsCancelRestoresListAndBoxes) {
  Editeur e(fichier({{0, "T"}, {1, "a"}, {2, "c"}}));
  menu_act& m = *e.m;
  // Disabled by hand so that the check after the click can tell whether saving enables the main
  // window again.
  e.principale.set_Enabled(false);
  m.Show();
  m.Texte1[3].set_Text("b");
  script::click(m.Commande3);  // "&Enregistrer"
  EXPECT_FALSE(m.Visible());
  EXPECT_TRUE(e.principale.Enabled());
  EXPECT_EQ(fixtures::read_file(e.dossier.file("menus.com")), fichier({{0, "T"}, {1, "a"}, {2, "c"}, {3, "b"}}));
  EXPECT_TRUE(e.principale.e1[1].Visible());
  EXPECT_EQ(e.principale.e1[1].Caption(), "b");

  e.principale.set_Enabled(false);
  m.Show();
  m.Texte1[5].set_Text("perdu");
  m.Texte1[0].set_Text("");
  // Typing reaches the list at once, before any save, so cancelling has to restore the list as
  // well as the boxes.
  EXPECT_EQ(m.Liste1[5], "perdu");
  script::click(m.Commande4);  // "&Quitter/Annuler"
  EXPECT_FALSE(m.Visible());
  EXPECT_TRUE(e.principale.Enabled());
  EXPECT_EQ(m.Liste1[5], " ");
  EXPECT_EQ(m.Liste1[0], "T");
  EXPECT_EQ(m.Texte1[5].Text(), "") << "the boxes show the restored list";
  EXPECT_EQ(m.Texte1[0].Text(), "T");
  EXPECT_TRUE(e.principale.titre1.Visible());
  EXPECT_FALSE(e.principale.e1[2].Visible());
}

}  // namespace
