// The shape editor's window over a small shape file: the slot display, the
// saves, the cells under real mouse events, the legends, the navigation, the
// sample picture and closing.
#include "memory_editors/forme_fenetre.h"

#include <gtest/gtest.h>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "editeurs_session.h"
#include "memory/memoire_precise.h"
#include "memory_editors/editer_fenetre.h"
#include "memory_editors/forme_fichier.h"
#include "platform/desktop.h"
#include "platform/testing.h"

namespace {

namespace script = platform::testing;
using editeurs_test::ecrire_formes;
using editeurs_test::emplacement;

using Fenetre = ::forme;

// Shared by two message boxes that differ in their title: one for a save, one for a press on a
// cell. The source is in UTF-8 whereas the window's texts are in code page 1252, hence the
// conversion.
const std::string kSansNumero = cp1252::from_utf8(
    " Vous devez sélectionner une valeur de numéro de forme. Dans le cas contraire, toute modification est "
    "inutile.");

class Forme : public editeurs_test::Editeurs {
 protected:
  ::forme& ouvrir() {
    ::forme& f = forms::forme();
    // The main window is handed over before the editor is shown; quitting enables and repaints it.
    // The activation that follows empties the number box, so a test sets its slot number only
    // after this call.
    f.set_principale(&principale);
    f.Show();
    script::activate(f);
    return f;
  }
  // Looks at the cells on screen, not at the file, so a test that is about saving has to read the
  // slot as well.
  static bool toutes(const ::forme& f, uint8_t etat) {
    for (int k = 0; k < 128; ++k)
      if (f.etat(k) != etat) return false;
    return true;
  }
  // A slot's bytes: the grid, then the code padded to 5 bytes.
  static std::string octets(const grille_forme& g, const std::string& code) {
    // Code and grid fill the record without a gap, 128 + 5 = 133 bytes, so it can be compared byte
    // for byte with a slot of the file.
    Enr_forme e;
    e.grille = g;
    e.code.poser(code);
    return std::string(reinterpret_cast<const char*>(&e), sizeof e);
  }
};

TEST_F(Forme, ShowingASlotReadsItAndNeverWrites) {
  fixtures::write_file(formes(), "");
  std::string fichier;
  // The art gives one state per character: "!" is 0, "." is 1, "?" is 2 and a space is 3. These
  // four cells are thus 0, 1, 2, 3, and the cells beyond the art are 3, red.
  grille_forme g = fixtures::grid_from_art({"!.? "});
  fichier += octets(g, "ab");  // slot 1
  grille_forme abimee = g;
  abimee.cases[1] = 7;
  fichier += octets(abimee, "zz");                // slot 2: a cell byte of 4 or more
  fichier += octets(g, std::string("\x01q", 2));  // slot 3: a control character
  fichier += octets(g, "\xC9");                   // slot 4
  fixtures::write_file(formes(), fichier);
  ::forme& f = ouvrir();
  EXPECT_EQ(f.Texte1.Text(), "") << "the activation clears the number";

  struct Cas {
    const char* numero;
    const char* texte;
    uint8_t case0, case1, case2;
    const char* pourquoi;
  } cas[] = {
      {"1", "ab", 0, 1, 2, "the code without its NUL padding, every cell in its colour"},
      {"2", "", 0, 3, 2, "a damaged slot: that cell red, no text"},
      {"3", "q", 0, 1, 2, "control characters are not shown"},
      {"4", "E", 0, 1, 2, "the display folds as the box does"},
      {"5", "", 0, 0, 0, "past the end of the file: zeros, black cells"},
      {"0", "", 3, 3, 3, "no slot: all red"},
      {"20001", "", 3, 3, 3, "no slot: all red"},
      {"2.5", "", 3, 3, 3, "a fraction is no slot"},
  };
  for (const Cas& c : cas) {
    // Slot 1 comes first each time, so that its "ab" and its cells 0, 1, 2 are on screen: a number
    // that is no slot has to clear them, not merely leave them alone.
    f.Texte1.set_Text("1");
    f.Texte1.set_Text(c.numero);
    EXPECT_EQ(f.Texte2.Text(), c.texte) << c.pourquoi;
    EXPECT_EQ(f.etat(0), c.case0) << c.pourquoi;
    EXPECT_EQ(f.etat(1), c.case1) << c.pourquoi;
    EXPECT_EQ(f.etat(2), c.case2) << c.pourquoi;
  }
  // Browsing back and forth, the damaged slot included, changes nothing.
  f.Texte1.set_Text("1");
  // Five steps up, then five down: the display goes from slot 1 to 6 and back ten times, crossing
  // the damaged slot 2 and the end of the file after slot 4. A display that saved what it shows
  // would repair the one or lengthen the other.
  for (int i = 0; i < 100; ++i) (i % 10 < 5 ? f.Spin1.press_up() : f.Spin1.press_down());
  for (int n = 1; n <= 100; ++n) f.Texte1.set_Text(std::to_string(n));
  EXPECT_EQ(fixtures::read_file(formes()), fichier) << "the file is byte-identical";
  EXPECT_TRUE(toutes(f, 0)) << "slot 100 lies past the end";
}

TEST_F(Forme, NoSlotNumberLeavesAMissingFileMissing) {
  ::forme& f = ouvrir();
  for (const char* numero : {"", "0", "20001", "-1"}) {
    f.poser_cases(fixtures::grid_from_art({"!!!!"}));
    // Makes the next number a real change of the text, the empty one included, since the box is
    // already empty after the activation.
    f.Texte1.set_Text("x");
    f.Texte1.set_Text(numero);
    EXPECT_TRUE(toutes(f, kCaseVide)) << '"' << numero << '"';
    EXPECT_EQ(f.Texte2.Text(), "");
  }
  EXPECT_FALSE(fixtures::file_exists(formes())) << "the file was never opened";
}

TEST_F(Forme, SlotTwentyThousandIsShownButNeverChanged) {
  std::vector<std::string> codes(20000, "");
  // Slots count from 1 and the vector from 0, so this is slot 20000, one past the last that can be
  // saved.
  codes[19999] = "z";
  ecrire_formes(formes(), codes);
  const std::string avant = fixtures::read_file(formes());
  ::forme& f = ouvrir();
  f.Texte1.set_Text("20000");
  EXPECT_EQ(f.Texte2.Text(), "z");
  script::Dialogs d;  // says nothing
  // Puts the caret behind the "z"; typing goes through the keyboard events and inserts there.
  f.Texte2.set_SelStart(1);
  script::type(f.Texte2, "q");
  EXPECT_EQ(f.Texte2.Text(), "zq");
  EXPECT_EQ(fixtures::read_file(formes()), avant);
  f.Texte1.set_Text("19999");
  f.Texte2.set_SelStart(0);
  script::type(f.Texte2, "y");
  EXPECT_EQ(emplacement(formes(), 19999).substr(128), std::string("y\0\0\0\0", 5)) << "19999 is the last slot saved";
}

TEST_F(Forme, EveryChangeOfTheTextSavesTheSlot) {
  ecrire_formes(formes(), std::vector<std::string>(3, "x"));
  ::forme& f = ouvrir();
  f.Texte1.set_Text("2");
  // Taken before the edits: each save of the text writes the whole record, and its cells must come
  // out as they went in.
  const std::string cellules = emplacement(formes(), 2).substr(0, 128);
  f.Texte2.set_Text("");
  script::type(f.Texte2, "\xC9");
  EXPECT_EQ(f.Texte2.Text(), "E") << "accented capitals folded as typed";
  EXPECT_EQ(emplacement(formes(), 2), cellules + std::string("E\0\0\0\0", 5)) << "bytes 134 + 128 .. 134 + 132";

  f.Texte2.set_Text("   ");
  EXPECT_EQ(emplacement(formes(), 2), cellules + std::string(5, '\0')) << "spaces only free the slot, cells kept";

  // The count follows the highest slot saved: 150 raises it from 100, and 50 then leaves it. The
  // save at 150 also lengthens a file that had only three slots.
  etat_memoire().nb_formes = 100;
  f.Texte1.set_Text("150");
  f.Texte2.set_Text("k");
  EXPECT_EQ(etat_memoire().nb_formes, 150);
  f.Texte1.set_Text("50");
  f.Texte2.set_Text("m");
  EXPECT_EQ(etat_memoire().nb_formes, 150) << "a lower slot leaves it";
  EXPECT_EQ(emplacement(formes(), 50).substr(128), std::string("m\0\0\0\0", 5));

  f.Texte1.set_Text("2");
  f.Texte2.set_Text("abcdef");
  // The replacement turns the leading space into a NUL, so five NULs are expected: the code as the
  // spaces above left it, and not a shortened "abcde".
  EXPECT_EQ(emplacement(formes(), 2).substr(128), std::string(" \0\0\0\0", 5).replace(0, 1, "\0", 1))
      << "over 5 characters: not written";

  const std::string avant = fixtures::read_file(formes());
  f.Texte1.set_Text("");
  script::Dialogs d;
  d.expect_message(kSansNumero, platform::vbOK, "Enregistrement de forme");
  // Without a number there is no slot to save to; the change of text brings the message and the
  // file stays as it was.
  f.Texte2.set_Text("a");
  EXPECT_EQ(fixtures::read_file(formes()), avant);
}

TEST_F(Forme, CellsFollowTheMouse) {
  ecrire_formes(formes(), {"a"});
  ::forme& f = ouvrir();
  f.Texte1.set_Text("1");
  // Cells 0 and 2 blue, 1 red, 3 black, the rest red. This sets the screen only; the file follows
  // at the next save.
  f.poser_cases(fixtures::grid_from_art({". .!"}));
  // Reads the file anew at each call, so that what is saved can be told from what `etat` shows.
  const auto cellule = [&](int k) { return static_cast<uint8_t>(emplacement(formes(), 1)[k]); };

  // Cell 4 red: a left press makes it black, written only at the release.
  script::mouse_press(f.Image2[4]);
  EXPECT_EQ(f.etat(4), kCasePleine);
  EXPECT_EQ(cellule(4), kCaseVide) << "not yet written";
  script::mouse_release(f.Image2[4]);
  EXPECT_EQ(cellule(4), kCasePleine);
  EXPECT_EQ(f.couleur_pinceau, 0) << "the brush takes the released cell's colour";

  // A right press on a blue cell: every blue cell turns green.
  script::mouse_press(f.Image2[0], platform::vbRightButton);
  EXPECT_EQ(f.etat(0), kCaseIndifferente);
  // Cell 2 was not clicked: a right press acts on all cells that share the state of the one
  // pressed.
  EXPECT_EQ(f.etat(2), kCaseIndifferente);
  EXPECT_EQ(f.etat(3), kCasePleine) << "other cells stay";
  script::mouse_release(f.Image2[0], platform::vbRightButton);
  EXPECT_EQ(cellule(2), kCaseIndifferente);

  // A left double-click on a blue cell: one state back in all, black.
  f.poser_etat(5, kCasePartielle);
  script::double_click(f.Image2[5]);
  EXPECT_EQ(f.etat(5), kCasePleine);
  EXPECT_EQ(cellule(5), kCasePleine);

  // Moving without a key takes the brush; with Shift it paints and saves each cell.
  script::mouse_move(f.Image2[2]);
  EXPECT_EQ(f.couleur_pinceau, 0x00FF00);
  for (int k : {20, 21, 22}) script::mouse_move(f.Image2[k], platform::vbShiftMask);
  for (int k : {20, 21, 22}) {
    EXPECT_EQ(f.etat(k), kCaseIndifferente) << k;
    EXPECT_EQ(cellule(k), kCaseIndifferente) << k;
  }
  script::mouse_move(f.Image2[23], platform::vbCtrlMask);
  EXPECT_EQ(cellule(23), kCaseIndifferente) << "Ctrl paints too";
}

TEST_F(Forme, APressWithoutASlotNumberAsksForOne) {
  ::forme& f = ouvrir();
  // The longer text is for a press with both boxes empty. Once there is a text and only the number
  // is lacking, the shorter one appears, as the second press shows.
  const std::string avec_caracteres = cp1252::from_utf8(
      " Vous devez sélectionner une valeur de numéro de forme ainsi qu'un ou plusieurs caractères "
      "d'équivalence. Dans le cas contraire, toute modification est inutile.");
  script::Dialogs d;
  d.expect_message(avec_caracteres, platform::vbOK, "Modifications de formes");
  script::mouse_press(f.Image2[3]);
  script::mouse_release(f.Image2[3]);
  d.expect_message(kSansNumero, platform::vbOK, "Enregistrement de forme");
  // A change of text is a save in itself, so it brings its own message between those of the two
  // presses.
  f.Texte2.set_Text("a");
  d.expect_message(kSansNumero, platform::vbOK, "Modifications de formes");
  script::mouse_press(f.Image2[3], platform::vbRightButton);
  script::mouse_release(f.Image2[3], platform::vbRightButton);
  EXPECT_EQ(d.pending(), 0);
  // Two presses and one change of text make three; a release that tried to save would add a
  // fourth.
  EXPECT_EQ(d.shown().size(), 3u) << "the release of a refused press does nothing";
  EXPECT_TRUE(toutes(f, kCaseVide)) << "nothing changes";
  EXPECT_FALSE(fixtures::file_exists(formes()));
}

TEST_F(Forme, LegendsAndDeleteWorkOnAllCellsOfAColour) {
  ecrire_formes(formes(), {"a", "b"});
  ::forme& f = ouvrir();
  f.Texte1.set_Text("1");
  const auto cellules = [&] { return emplacement(formes(), 1).substr(0, 128); };
  const auto code = [&] { return emplacement(formes(), 1).substr(128); };
  struct Cas {
    const char* art;
    // A pointer to the label member, so that one loop can click a different legend for each row.
    platform::Label Fenetre::*legende;
    const char* apres;
    const char* pourquoi;
  } cas[] = {
      {"!.!.", &Fenetre::Etiquette6, "....", "\"Présence +10\": black to blue"},
      {"!.?.", &Fenetre::Etiquette3, "!???", "\"présent  max 10\": blue to green"},
      {"!.?.", &Fenetre::Etiquette4, "!...", "\"Indifférents\": green to blue"},
  };
  for (const Cas& c : cas) {
    f.poser_cases(fixtures::grid_from_art({c.art}));
    script::click(f.*c.legende);
    // The whole grid is compared, so the red cells beyond the four drawn must not have changed
    // either. The next two checks look for the same cells in the file, with the code untouched.
    EXPECT_EQ(f.cases(), fixtures::grid_from_art({c.apres})) << c.pourquoi;
    EXPECT_EQ(cellules(), std::string(reinterpret_cast<const char*>(f.cases().cases.data()), 128)) << c.pourquoi;
    EXPECT_EQ(code(), std::string("a\0\0\0\0", 5)) << c.pourquoi;
  }
  script::click(f.Etiquette5);
  EXPECT_EQ(f.Texte2.Text(), "");
  EXPECT_EQ(code(), std::string(5, '\0')) << "\"Vide\" frees the slot";
  EXPECT_EQ(cellules(), std::string(reinterpret_cast<const char*>(f.cases().cases.data()), 128))
      << "and keeps its cells";

  EXPECT_EQ(f.supp.Shortcut(), "Ctrl+S");
  const std::string avant = fixtures::read_file(formes());
  // The slot was freed just above and shows no text, so the cells turn red on screen while the
  // file keeps its old ones.
  script::pick(f.supp);
  EXPECT_TRUE(toutes(f, kCaseVide));
  EXPECT_EQ(fixtures::read_file(formes()), avant) << "a slot shown without text: nothing written";
  f.Texte1.set_Text("2");
  script::pick(f.supp);
  const Enr_forme vide = enr_forme_vide();
  EXPECT_EQ(emplacement(formes(), 2), std::string(reinterpret_cast<const char*>(&vide), 133))
      << "with a text: the empty record";
}

TEST_F(Forme, TheLabelsPopTheMenusUp) {
  ::forme& f = ouvrir();
  // Drops popups recorded earlier, as the whole list is compared below, order included.
  script::clear_popups();
  script::click(f.Etiquette1);
  script::click(f.Etiquette2);
  const std::vector<std::string> attendus = {"&Position", "&Gestion"};
  EXPECT_EQ(script::popups(), attendus);
  EXPECT_EQ(f.menuquitter.Shortcut(), "Ctrl+Q");
  EXPECT_EQ(f.menu_purger.Shortcut(), "F5");
  EXPECT_EQ(f.menusupd.Shortcut(), "F6");
}

TEST_F(Forme, NavigationShowsTheSlotFoundOrSaysWhyNot) {
  std::vector<std::string> codes(15, "x");
  // From slot 8 both 3 and 15 are identical; the first one is sought, so 3 is found. From 3
  // nothing lies before, and the number has to stay.
  for (int s : {3, 8, 15}) codes[s - 1] = "e";
  ecrire_formes(formes(), codes);
  const std::string avant = fixtures::read_file(formes());
  ::forme& f = ouvrir();
  f.Texte1.set_Text("8");
  script::pick(f.Prem_identique);
  EXPECT_EQ(f.Texte1.Text(), "3");
  EXPECT_EQ(f.Texte2.Text(), "e") << "the slot found is shown";
  script::Dialogs d;
  d.expect_message(
      cp1252::from_utf8(" Il n'existe pas d'emplacement de forme identique à celui-ci avant cet emplacement."),
      platform::vbOK, "Premier emplacement de Forme identique.");
  script::pick(f.Prem_identique);
  EXPECT_EQ(f.Texte1.Text(), "3");
  EXPECT_EQ(fixtures::read_file(formes()), avant) << "searching only reads";
}

TEST_F(Forme, AnEmptyFileGivesEverySearchItsMessage) {
  ::forme& f = ouvrir();
  const char* libre = " L'ensemble du bloc de forme est libre.";
  const char* avant = " Il n'existe pas d'emplacement de forme identique à celui-ci avant cet emplacement.";
  const char* apres = " Il n'existe pas d'emplacement de forme identique à celui-ci après cet emplacement.";
  struct Cas {
    platform::MenuItem Fenetre::*commande;
    const char* numero;
    const char* message;
    const char* titre;
    // clang-format off
  } cas[] = {
      {&Fenetre::prem_forme, "", libre, "Premier emplacement de Forme occupé."},
      {&Fenetre::dern_forme, "", libre, "Dernier emplacement de Forme occupé."},
      {&Fenetre::Prem_forme_libre, "",
       " Il n'existe pas d'emplacement de forme libre avant cet emplacement.",
       "Emplacement de Forme libre précédent."},
      {&Fenetre::dern_forme_libre, "20000",
       " Il n'existe pas d'emplacement de forme libre après cet emplacement.", "Emplacement de Forme libre suivant."},
      {&Fenetre::Prem_identique, "5", avant, "Premier emplacement de Forme identique."},
      {&Fenetre::dern_caractère, "5", avant, "Emplacement de Forme identique précédent."},
      {&Fenetre::prem_caractère, "5", apres, "Emplacement de Forme identique suivant."},
      {&Fenetre::dern_identique, "5", apres, "Dernier emplacement de Forme identique."},
  };
  // clang-format on
  for (const Cas& c : cas) {
    // The number goes in first, because showing a slot replaces the text. The long text is not
    // saved either, so the file remains empty for the rows that follow. Rows without a number skip
    // it, as a text without a slot brings a message of its own.
    f.Texte1.set_Text(c.numero);
    // A text of more than 5 characters is no key: it matches no slot, not even a free one.
    if (*c.numero) f.Texte2.set_Text("abcdef");
    script::Dialogs d;
    d.expect_message(cp1252::from_utf8(c.message), platform::vbOK, cp1252::from_utf8(c.titre));
    script::pick(f.*c.commande);
    EXPECT_EQ(f.Texte1.Text(), c.numero) << c.titre;
  }
  f.Texte1.set_Text("");
  // An empty number counts as 0 here, so the search for the next free slot begins at 1.
  script::pick(f.dern_forme_libre);
  EXPECT_EQ(f.Texte1.Text(), "1") << "from an empty box the next free slot is 1";
}

TEST_F(Forme, TheArrowsStepWithinOneTo19999) {
  ::forme& f = ouvrir();
  struct Cas {
    const char* avant;
    bool haut;
    const char* apres;
    // clang-format off
  } cas[] = {
      {"", true, "1"}, {"19999", true, "19999"}, {"19998", true, "19999"}, {"1", false, "1"},
      {"2", false, "1"}, {"2.5", true, "3.5"}, {"", false, ""},
  };
  // clang-format on
  for (const Cas& c : cas) {
    f.Texte1.set_Text(c.avant);
    (c.haut ? f.Spin1.press_up() : f.Spin1.press_down());
    EXPECT_EQ(f.Texte1.Text(), c.apres) << '"' << c.avant << '"' << (c.haut ? " up" : " down");
  }
}

TEST_F(Forme, TheSampleTextBecomesCells) {
  ::forme& f = ouvrir();
  f.Texte3.set_Text("W");
  // The picture's background is 0x0000FF; a pixel of another colour is ink and has to be the plain
  // window-text colour, with no shade between the two.
  const platform::Picture& p = f.Image3.picture();
  int encre = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const platform::Colour c = p.pixel(x, y);
      EXPECT_TRUE(c == 0x0000FF || c == platform::window_text_colour()) << "no antialiasing: " << c;
      encre += c != 0x0000FF;
    }
  EXPECT_GT(encre, 0) << "drawn in the desktop's window-text colour";
  // Black ink is what becomes cells. With a light window-text colour the click below could give
  // none, so the test stops here rather than fail for the wrong reason.
  ASSERT_EQ(platform::window_text_colour(), 0) << "the test desktop has a light theme";
  script::click(f.Commande3);
  EXPECT_FALSE(toutes(f, kCaseVide)) << "black ink gives cells";

  // Shifts the text 200 pixels to the left, out of the picture; without ink the conversion has to
  // clear the cells of the previous one.
  f.DéfilementH1.set_Value(-200);
  EXPECT_EQ(f.DéfilementH1.Value(), -200);
  script::click(f.Commande3);
  EXPECT_TRUE(toutes(f, kCaseVide)) << "drawn outside the picture";
}

TEST_F(Forme, TheFontDialogChangesTheSampleOnlyOnceAFontIsChosen) {
  ::forme& f = ouvrir();
  f.Texte3.set_Text("a");
  // A copy, so the comparisons after the cancel are made with the font as it was at the start.
  const platform::FontSpec avant = f.police();
  EXPECT_EQ(avant.name, "DejaVu Sans");
  EXPECT_TRUE(avant.bold);
  EXPECT_FALSE(avant.antialias);
  script::Dialogs d;
  d.answer_font(std::nullopt);
  script::click(f.Commande1);
  EXPECT_EQ(f.police().name, avant.name) << "a cancel before any choice changes nothing";
  EXPECT_EQ(f.police().size, avant.size);

  // After name and size come bold, italic and underline; each differs from the font before or is
  // checked below.
  d.answer_font(script::FontAnswer{"DejaVu Serif", 20, false, true, true, false});
  script::click(f.Commande1);
  EXPECT_EQ(f.police().name, "DejaVu Serif");
  EXPECT_EQ(f.police().size, 20);
  EXPECT_FALSE(f.police().bold);
  EXPECT_TRUE(f.police().italic);
  EXPECT_TRUE(f.police().underline);
  EXPECT_FALSE(f.police().antialias) << "still drawn without antialiasing";
  d.answer_font(std::nullopt);
  script::click(f.Commande1);
  EXPECT_EQ(f.police().name, "DejaVu Serif") << "a later cancel keeps the choice";
  ASSERT_EQ(d.shown().size(), 3u);
  EXPECT_EQ(d.shown()[1].kind, script::DialogKind::Font);
}

TEST_F(Forme, LessThanDrawsTheCellsOrTakesTheMainWindowsCharacter) {
  ecrire_formes(formes(), {"a", "b"});
  // Belongs to the test; the window is given only its address, so it is declared first and lives
  // through the clicks.
  platform::Picture vue(80, 40, 0xFFFFFF);
  vue.set_pixel(10, 10, 0);
  vue.set_pixel(11, 10, 0);
  ::forme& f = ouvrir();
  f.set_vue_caractere(&vue);
  f.Texte1.set_Text("2");
  // An all-red grid has nothing to draw, and only then does the button take the main window's
  // character instead of the cells.
  f.poser_cases(fixtures::grid_from_art({}));
  const std::string avant = emplacement(formes(), 2);
  script::click(f.Commande4);
  const platform::Picture& p = f.Image3.picture();
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) {
      const bool noir = y == 10 && (x == 10 || x == 11);
      // The two black pixels are copied in place, and the white around them becomes the background
      // colour of the sample.
      EXPECT_EQ(p.pixel(x, y), noir ? 0 : 0x0000FF) << x << ", " << y;
    }
  EXPECT_EQ(emplacement(formes(), 2).substr(0, 128), std::string(128, '\x03')) << "slot 2 saved as shown: all red";
  EXPECT_EQ(emplacement(formes(), 2).substr(128), avant.substr(128));

  f.poser_cases(fixtures::grid_from_art({" . ?!"}));
  script::click(f.Commande4);
  // The 80 x 40 picture shows 16 x 8 cells of 5 x 5 pixels. Cell 1 therefore starts at x = 5, and
  // x = 7 is still inside it but off its corner.
  EXPECT_EQ(p.pixel(5, 0), 0);
  EXPECT_EQ(p.pixel(7, 0), 0x0000FF) << "a blue cell paints its corner";
  EXPECT_EQ(p.pixel(10, 10), 0x0000FF) << "the main window's character is gone";
  // The file keeps the green cell as 2, although the picture has no way of showing it apart from a
  // black one.
  EXPECT_EQ(emplacement(formes(), 2).substr(0, 5), std::string("\x03\x01\x03\x02\x00", 5));
  script::click(f.Commande3);
  // Blue survives the way through the picture because its corner is recognised; green is drawn as
  // black and comes back as 0.
  EXPECT_EQ(f.cases(), fixtures::grid_from_art({" . !!"})) << "and back: the green cell is black";
}

TEST_F(Forme, QuitGivesTheMainWindowBackAndClosesBothEditors) {
  ecrire_formes(formes(), {"a", "", "", "b"});
  ::forme& f = ouvrir();
  editer& e = forms::editer();
  e.Show();
  script::activate(f);
  script::close_box(f);
  EXPECT_TRUE(f.loaded()) << "no close box: the window manager's request is refused";
  const int repeints = principale.repeints;
  // A wrong value on purpose: quitting has to count again and find 4, the last occupied slot,
  // although 2 and 3 are free.
  etat_memoire().nb_formes = 0;
  script::pick(f.menuquitter);
  EXPECT_TRUE(principale.Enabled());
  EXPECT_GT(principale.repeints, repeints);
  EXPECT_EQ(etat_memoire().nb_formes, 4);
  EXPECT_FALSE(f.loaded());
  EXPECT_FALSE(e.loaded()) << "the character editor closes too";
}

}  // namespace
