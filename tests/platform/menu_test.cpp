/*
 * Checks menu items on a form: picks, shortcut keys, check marks, pop-ups and items added at run
 * time. Handlers count their runs, so a test can tell that an item ran once, or not at all. The
 * shortcut tests send keys to a focused text box, because box and menu compete for the same key.
 * There the handler of the menu holding the item runs first and may still change whether the item
 * is enabled.
 */
#include "platform/menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/controls.h"
#include "platform/testing.h"

namespace {

using namespace platform;
namespace script = platform::testing;

// Each item takes its parent when built, so a menu must be declared before the items it holds. The
// constructor's body runs after all the members are built, which lets it use items declared below
// it.
class Window : public Form {
 public:
  Window() {
    menu_extraire.set_Shortcut("F5");
    menu_quitter.set_Shortcut("Ctrl+Q");
    menu_quitter.Click = [this] { ++quits; };
    menu_extraire.Click = [this] { ++extracts; };
    menu_edition.Click = [this] { ++opens; };
  }
  MenuItem menu_fichier{*this, "&Fichier"};
  MenuItem menu_quitter{menu_fichier, "&Quitter"};
  MenuItem sep1{menu_fichier, "-"};
  MenuItem menu_edition{*this, "&Edition"};
  MenuItem menu_extraire{menu_edition, "&Extraire"};
  MenuItem menu_charger{*this, "&Charger"};
  MenuItem menu_fichier_c{menu_charger, "Depuis &fichier"};
  int quits = 0, extracts = 0, opens = 0;
};

TEST(Menu, PickRunsClickUnlessDisabledOrHidden) {
  Window w;
  w.Show();
  script::pick(w.menu_quitter);
  EXPECT_EQ(w.quits, 1);
  w.menu_quitter.set_Enabled(false);
  script::pick(w.menu_quitter);
  // Enabled again before being hidden, so that the last pick can be stopped only by the hiding.
  w.menu_quitter.set_Enabled(true);
  w.menu_quitter.set_Visible(false);
  script::pick(w.menu_quitter);
  EXPECT_EQ(w.quits, 1);
  EXPECT_TRUE(w.sep1.separator());
}

// A window with a text box holding the focus, as an editor's.
class Editeur : public Window {
 public:
  Editeur() {
    Texte1.Move(0, 0, 3000, 1500);
    Texte1.set_Text("un deux");
    menu_tout.set_Shortcut("Ctrl+A");
    menu_couper.set_Shortcut("Ctrl+X");
    menu_tout.Click = [this] { ++touts; };
    menu_couper.Click = [this] { ++coupes; };
    // This replaces the handler set by Window, so it must count the opening itself. The test of
    // ouverture is needed because calling an empty std::function throws.
    menu_edition.Click = [this] {
      ++opens;
      if (ouverture) ouverture();
    };
  }
  TextBox Texte1{*this, true};
  MenuItem menu_tout{menu_edition, "Tout"};
  // A menu inside menu_edition, which puts menu_couper two levels below the one with the opening
  // handler.
  MenuItem menu_sauts{menu_edition, "&Sauts"};
  MenuItem menu_couper{menu_sauts, "C&ouper"};
  std::function<void()> ouverture;
  int touts = 0, coupes = 0;
};

TEST(Menu, ShortcutRunsTheItem) {
  Editeur w;
  w.Show();
  script::activate(w);
  // Function key codes follow one another, so F1 + 4 is F5, the shortcut of menu_extraire.
  script::press_key(w.Texte1, vbKeyF1 + 4);
  EXPECT_EQ(w.extracts, 1);
  EXPECT_EQ(w.opens, 1) << "the menu holding the item opens first, as it does for a choice";
  EXPECT_EQ(w.menu_quitter.Shortcut(), "Ctrl+Q");
  w.menu_extraire.set_Enabled(false);
  script::press_key(w.Texte1, vbKeyF1 + 4);
  EXPECT_EQ(w.extracts, 1) << "a disabled item takes no key";
}

// Ctrl+A and Ctrl+X are the text box's own keys too: the menu comes first
// when its item may run, and the box has the key only otherwise.
TEST(Menu, ShortcutWinsOverAFocusedTextBoxsOwnKey) {
  struct Cas {
    bool actif;
    int touts;
    int sel_length;
  };
  // With the item enabled it runs once and the selection stays empty; disabled, the box selects
  // all 7 characters of "un deux".
  const Cas cas[] = {{true, 1, 0}, {false, 0, 7}};
  for (const Cas& c : cas) {
    Editeur w;
    w.Show();
    script::activate(w);
    w.Texte1.SetFocus();
    w.Texte1.set_SelStart(2);
    w.menu_tout.set_Enabled(c.actif);
    script::press_key(w.Texte1, 'A', vbCtrlMask);
    EXPECT_EQ(w.touts, c.touts) << c.actif;
    EXPECT_EQ(w.Texte1.SelLength(), c.sel_length) << c.actif;
    EXPECT_EQ(w.Texte1.Text(), "un deux");
  }
}

// The item's enabled state is what its menus' opening handlers make it when
// the key comes, not what it was when a menu last opened.
TEST(Menu, ShortcutTakesTheEnabledStateTheMenusOpeningGives) {
  Editeur w;
  w.Show();
  script::activate(w);
  w.Texte1.SetFocus();
  w.menu_couper.set_Enabled(false);
  bool permis = true;
  // The handler reads permis by reference, so each key press sees its current value. The item
  // starts disabled and the first key still runs it; the second finds it enabled and does not.
  w.ouverture = [&] { w.menu_couper.set_Enabled(permis); };
  w.Texte1.set_SelStart(0);
  // "un" is selected so that a cut made by the box itself would show in the text.
  w.Texte1.set_SelLength(2);
  script::press_key(w.Texte1, 'X', vbCtrlMask);
  EXPECT_EQ(w.coupes, 1);
  EXPECT_EQ(w.Texte1.Text(), "un deux") << "the box did not cut for itself";
  permis = false;
  script::press_key(w.Texte1, 'X', vbCtrlMask);
  EXPECT_EQ(w.coupes, 1);
}

TEST(Menu, ShortcutIsShownInItsMenu) {
  Editeur w;
  QString texte;
  // Qt shows what follows a tab in an action's text as its shortcut, so the text itself is
  // compared.
  for (QAction* a : w.window_widget()->findChildren<QAction*>())
    if (a->text().startsWith("Tout")) texte = a->text();
  EXPECT_EQ(texte, QKeySequence(Qt::CTRL | Qt::Key_A).toString(QKeySequence::NativeText).prepend("Tout\t"));
}

TEST(Menu, CheckMarkIsTheProgramsToSet) {
  Window w;
  w.Show();
  w.menu_extraire.set_Checked(true);
  EXPECT_TRUE(w.menu_extraire.Checked());
  // A checkable QAction flips its mark when triggered, so the action is triggered directly here.
  for (QAction* a : w.window_widget()->findChildren<QAction*>())
    if (a->text() == "&Extraire") a->trigger();
  EXPECT_TRUE(w.menu_extraire.Checked()) << "a click does not toggle the mark";
  w.menu_extraire.set_Checked(false);
  EXPECT_FALSE(w.menu_extraire.Checked());
}

TEST(Menu, ParentItemRunsClickAsItOpensAndPopsUp) {
  Window w;
  w.Show();
  script::clear_popups();
  PopupMenu(w.menu_charger);
  ASSERT_EQ(script::popups().size(), 1u);
  EXPECT_EQ(script::popups()[0], "&Charger");
  script::pick(w.menu_edition);
  EXPECT_EQ(w.opens, 1);
}

// A menu kept hidden in the menu bar serves as a pop-up: its items show.
TEST(Menu, MenuHiddenInTheBarStillPopsUp) {
  Window w;
  // Declared after the window, and so destroyed before it.
  MenuItem dbl_c{w, "dbl_c"};
  MenuItem renommer{dbl_c, "&Renommer"};
  dbl_c.set_Visible(false);
  w.Show();
  // The real pop-up, as outside the tests.
  script::set_failure_reporter(nullptr);
  dbl_c.popup();
  QWidget* shown = QApplication::activePopupWidget();
  auto* menu = qobject_cast<QMenu*>(shown);
  // Read into locals while the menu is open, since closing it would make these false.
  const bool visible = menu && menu->isVisible();
  const int items = menu ? static_cast<int>(menu->actions().size()) : 0;
  const bool renommer_visible = menu && menu->actions().value(0) && menu->actions().value(0)->isVisible();
  if (menu) menu->close();
  script::set_failure_reporter([](const std::string& message) { ADD_FAILURE() << message; });
  EXPECT_TRUE(visible);
  EXPECT_EQ(items, 1);
  EXPECT_TRUE(renommer_visible);
  EXPECT_FALSE(dbl_c.Visible()) << "the bar still hides it";
}

TEST(Menu, ItemsLoadedAtRunTime) {
  Window w;
  ControlArray<MenuItem> menu_outil_c;
  for (int k = 0; k < 14; ++k) menu_outil_c.emplace(k, w.menu_fichier, "item " + std::to_string(k));
  int picked = -1;
  // k is captured by value because it ends with each call; picked outlives the calls and is
  // captured by reference.
  menu_outil_c.for_each([&](int k, MenuItem& m) { m.Click = [&picked, k] { picked = k; }; });
  script::pick(menu_outil_c[9]);
  EXPECT_EQ(picked, 9);
  menu_outil_c.erase(9);
  EXPECT_EQ(menu_outil_c.count(), 13);
}

}  // namespace
