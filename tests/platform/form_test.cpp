/*
 * Runs windows through loading, placing, focus, keys and closing, and checks both what the form
 * reports in twips and what its Qt widget shows in pixels. Test forms override the event methods
 * to count calls or record keys, and the script helpers stand in for the user. Window system
 * effects may arrive late, so several tests run pending events before they read a result. Where a
 * call blocks, as a modal Show does, the action that ends it is scheduled beforehand.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QStyle>
#include <QWidget>
#include <filesystem>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/lists.h"
#include "platform/menu.h"
#include "platform/testing.h"
#include "support/fixtures.h"

namespace {

using namespace platform;
namespace script = platform::testing;

// A window holding one control of each kind, counting its events.
class Every : public Form {
 public:
  // The body runs once the controls below are built, so the list and the label can already be used
  // here.
  Every() {
    Liste1.AddItem("b");
    Etiquette1.Move(120, 120, 1200, 255);
  }
  Label Etiquette1{*this, "&Nom"};
  TextBox Texte1{*this};
  TextBox Texte2{*this, true};
  CommandButton Commande1{*this, "&OK"};
  Button3D Commande2{*this};
  CheckBox Coche1{*this, "Coche"};
  Frame Cadre1{*this, "Cadre"};
  // Members are built in declaration order, so a frame must be declared before the options placed
  // in it, and a menu before its entries.
  OptionButton Option1{Cadre1, "Un"};
  OptionButton Option2{Cadre1, "Deux"};
  Shape Forme1{*this, ShapeKind::Oval};
  Line Ligne1{*this};
  HScrollBar DefilementH1{*this};
  VScrollBar DefilementV1{*this};
  Timer Minuterie1{*this};
  ListBox Liste1{*this, true};
  ComboBox ListeModifiable1{*this};
  Gauge jauge1{*this};
  ProgressBar Jauge2{*this};
  SpinButton Spin1{*this};
  PictureBox Dessin1{*this};
  Image Image1{*this};
  MenuItem menu_fichier{*this, "&Fichier"};
  MenuItem menu_quitter{menu_fichier, "&Quitter"};

  int loads = 0;
  int activates = 0;
  int deactivates = 0;
  int lost_focus = 0;
  int resizes = 0;
  int query_unloads = 0;
  // Stays -1 until a first QueryUnload, so a test can tell that none has come.
  int last_unload_mode = -1;
  // Copied into the event's cancel argument: 0 lets the window close, 1 refuses.
  int cancel_query = 0;

 protected:
  void Form_Load() override { ++loads; }
  void Form_Activate() override { ++activates; }
  void Form_Deactivate() override { ++deactivates; }
  void Form_LostFocus() override { ++lost_focus; }
  void Form_Resize() override { ++resizes; }
  void Form_QueryUnload(int& cancel, int mode) override {
    ++query_unloads;
    // Recorded whatever the answer is, so a refused close can be checked for its mode too.
    last_unload_mode = mode;
    cancel = cancel_query;
  }
};

TEST(Form, LoadsOnceOnFirstUseAndAgainAfterUnload) {
  Every f;
  EXPECT_EQ(f.loads, 0) << "construction alone loads nothing";
  f.load();
  f.Show();
  f.load();
  EXPECT_EQ(f.loads, 1);
  EXPECT_TRUE(f.Visible());

  f.cancel_query = 1;
  EXPECT_FALSE(f.Unload()) << "QueryUnload can refuse";
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.last_unload_mode, vbFormCode);

  f.cancel_query = 0;
  EXPECT_TRUE(f.Unload());
  EXPECT_FALSE(f.loaded());
  EXPECT_FALSE(f.Visible());
  // Unload ends the window's loaded state and not the C++ object: the same f is shown again, its
  // counters kept, and the second Load brings the count to 2.
  f.Show();
  EXPECT_EQ(f.loads, 2) << "a window unloaded loads again on its next use";
}

TEST(Form, CloseBoxAsksQueryUnloadWithItsMode) {
  Every f;
  f.Show();
  f.cancel_query = 1;
  script::close_box(f);
  EXPECT_EQ(f.last_unload_mode, vbFormControlMenu);
  EXPECT_TRUE(f.Visible()) << "a cancelled close keeps the window";
  f.cancel_query = 0;
  script::close_box(f);
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.loaded());
}

// Alt+F4 on a tool window: the window it disabled once shown is enabled
// again, one disabled before it was shown is not its to give back; a window
// with its own way out has that button pressed instead, or keeps open while
// the button may not be pressed.
TEST(Form, ACloseFromOutsideGivesBackWhatTheWindowDisabled) {
  struct Case {
    // The first three flags set the scene; the next two and quits are what must be seen after the
    // close box is used.
    bool owner_disabled_first;
    bool way_out;
    bool way_out_enabled;
    bool owner_enabled_after, tool_open_after;
    int quits;
    const char* pourquoi;
  } cases[] = {
      {false, false, false, true, false, 0, "disabled after the tool was shown: enabled again"},
      {true, false, false, false, false, 0, "disabled before: left as it was"},
      {false, true, true, true, false, 1, "the way out runs, and it enables the owner itself"},
      {false, true, false, false, true, 0, "a way out that may not run keeps the window open"},
  };
  for (const Case& c : cases) {
    Every owner, tool;
    CommandButton quitter(tool, "&Quitter");
    int quits = 0;
    quitter.Click = [&] {
      ++quits;
      // The handler does the whole job of the way out, enabling the owner and closing the tool. In
      // the third row this is what enables the owner, and quits shows that it ran once.
      owner.set_Enabled(true);
      tool.Unload();
    };
    // Without this call the button is an ordinary control of the tool, and its being disabled in
    // the first two rows does not hold the window open.
    if (c.way_out) tool.set_way_out(quitter);
    quitter.set_Enabled(c.way_out_enabled);
    owner.Show();
    // The place of this line before tool.Show() makes the second row: the owner is already
    // disabled when the tool appears, so disabling it again below changes nothing that the tool
    // would have to undo.
    if (c.owner_disabled_first) owner.set_Enabled(false);
    tool.Show();
    owner.set_Enabled(false);
    script::close_box(tool);
    EXPECT_EQ(owner.Enabled(), c.owner_enabled_after) << c.pourquoi;
    EXPECT_EQ(tool.loaded() && tool.Visible(), c.tool_open_after) << c.pourquoi;
    EXPECT_EQ(quits, c.quits) << c.pourquoi;
  }
}

TEST(Form, SlotCreatesOnFirstUseAndLoads) {
  FormSlot<Every> slot;
  // peek only looks and creates nothing; the call operator creates the form and loads it. Two
  // calls give the same object, loaded once, until destroy empties the slot.
  EXPECT_EQ(slot.peek(), nullptr);
  Every& f = slot();
  EXPECT_EQ(&slot(), &f);
  EXPECT_EQ(f.loads, 1);
  slot.destroy();
  EXPECT_EQ(slot.peek(), nullptr);
}

TEST(Form, GeometryInTwipsRoundTrips) {
  Every f;
  struct Case {
    int left, top, width, height;
    const char* pourquoi;
  } cases[] = {
      {1500, 750, 6000, 4500, "multiples of a pixel"},
      {100, 107, 4001, 3007, "values between pixels are kept as set"},
      {0, 0, 1500, 1500, "the corner"},
  };
  for (const Case& c : cases) {
    f.Move(c.left, c.top, c.width, c.height);
    EXPECT_EQ(f.Left(), c.left) << c.pourquoi;
    EXPECT_EQ(f.Top(), c.top) << c.pourquoi;
    EXPECT_EQ(f.Width(), c.width) << c.pourquoi;
    EXPECT_EQ(f.Height(), c.height) << c.pourquoi;
    // The twips set by code are kept apart from the pixels of the widget: 4001 twips fall between
    // 266 and 267 pixels, yet Width still gives 4001.
    EXPECT_EQ(f.window_widget()->width(), twips_to_pixels(c.width)) << c.pourquoi;
  }
  f.Commande1.Move(120, 750, 1215, 375);
  EXPECT_EQ(f.Commande1.Left(), 120);
  EXPECT_EQ(f.Commande1.Width(), 1215);
  // A pixel is 15 twips here: 120 / 15 = 8, 1215 / 15 = 81 and 375 / 15 = 25.
  EXPECT_EQ(f.Commande1.widget()->x(), 8);
  EXPECT_EQ(f.Commande1.widget()->width(), 81);
  EXPECT_EQ(f.Commande1.widget()->height(), 25);
}

TEST(Form, PixelScaleTakesPixels) {
  Every f;
  f.set_ScaleMode(ScaleMode::Pixels);
  f.Move(0, 0, 6000, 4500);
  f.Show();
  f.Texte1.Move(10, 20, 100, 30);
  // The four numbers reach the widget unchanged, where in twips they would have been divided by
  // 15.
  EXPECT_EQ(f.Texte1.widget()->geometry(), QRect(10, 20, 100, 30));
  EXPECT_EQ(f.ScaleWidth(), f.client_widget()->width());
  EXPECT_EQ(f.Option1.container().ScaleMode_(), ScaleMode::Twips) << "a frame places its controls in twips";
}

TEST(Form, ShowingKeepsThePlaceAndSizeSetByCode) {
  for (BorderStyle b : {BorderStyle::Sizable, BorderStyle::Fixed}) {
    Every f;
    f.set_BorderStyle(b);
    f.Move(2085, 2250, 6510, 5340);
    f.Show();
    // Geometry changes that the window system sends after Show are let in first, so that one of
    // them altering the values would be caught.
    script::process_events(20);
    EXPECT_EQ(f.Left(), 2085);
    EXPECT_EQ(f.Top(), 2250);
    EXPECT_EQ(f.Width(), 6510);
    EXPECT_EQ(f.Height(), 5340);
    EXPECT_EQ(f.window_widget()->frameGeometry().x(), twips_to_pixels(2085)) << "the frame stands where code put it";
    EXPECT_EQ(f.window_widget()->frameGeometry().width(), twips_to_pixels(6510));
    f.Hide();
    f.Show();
    EXPECT_EQ(f.Left(), 2085) << "shown again";
    EXPECT_EQ(f.Width(), 6510);
  }
}

TEST(Form, CentresOnTheScreenItsCornerOnIt) {
  // The offscreen screen has no panel: its free area is the whole of it.
  const int ecran_l = Screen::Width(), ecran_h = Screen::Height();
  ASSERT_GT(ecran_l, 0);
  struct Cas {
    int largeur, hauteur;
    int gauche, haut;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {6000,           4500,           (ecran_l - 6000) / 2, (ecran_h - 4500) / 2, "centred"},
      {ecran_l + 3000, 4500,           0,                    (ecran_h - 4500) / 2, "wider than the screen: its left edge on it"},
      {6000,           ecran_h + 1500, (ecran_l - 6000) / 2, 0,                    "taller: its title bar on it"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    Every f;
    f.Move(0, 0, c.largeur, c.hauteur);
    // A window larger than the screen would get a negative corner: 3000 twips too wide gives -3000
    // / 2 = -1500, which is brought to 0. Centring moves the window without shrinking it, so the
    // width checked below is still the one set.
    f.centre_on_screen();
    EXPECT_EQ(f.Left(), c.gauche) << c.pourquoi;
    EXPECT_EQ(f.Top(), c.haut) << c.pourquoi;
    EXPECT_EQ(f.Width(), c.largeur) << c.pourquoi;
  }
}

// What the window's frame and menu bar take of its outer height, twips.
int hauteur_cadre_et_menus(const Form& f) {
  // The frame is the outer height less the inner one, and the menu bar's wished height is added
  // before the sum is turned into twips. The cast below is unchecked: the form's window must be a
  // QMainWindow with a menu widget, as it is for Every with its menus.
  const QWidget* w = f.window_widget();
  return pixels_to_twips(w->frameGeometry().height() - w->geometry().height() +
                         static_cast<const QMainWindow*>(w)->menuWidget()->sizeHint().height());
}

TEST(Form, OpensInsideTheScreensFreeArea) {
  const int ecran_l = Screen::Width(), ecran_h = Screen::Height();
  // A fixed window too tall scrolls up and down, and takes its scroll bar's
  // width beside its own.
  const int barre = pixels_to_twips(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  struct Cas {
    BorderStyle bord;
    // The first four numbers are what code asks for, the four ending in _vue what must stand once
    // the window is shown. In the third row the right edge would be at ecran_l + 3000, so the
    // window moves left by 3000, to ecran_l - 4500.
    int gauche, haut, largeur, hauteur;
    int gauche_vue, haut_vue, largeur_vue, hauteur_vue;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {BorderStyle::Sizable, 157,            203,            4500,           3000,
                             157,            203,            4500,           3000,    "inside: kept to the twip"},
      {BorderStyle::Sizable, -1500,          -750,           4500,           3000,
                             0,              0,              4500,           3000,    "a corner off the screen comes onto it"},
      {BorderStyle::Sizable, ecran_l - 1500, ecran_h - 1500, 4500,           3000,
                             ecran_l - 4500, ecran_h - 3000, 4500,           3000,    "past the right and bottom edges: moved back"},
      {BorderStyle::Sizable, 600,            600,            ecran_l + 3000, ecran_h + 1500,
                             0,              0,              ecran_l,        ecran_h, "larger: shrunk to the free area"},
      {BorderStyle::Fixed,   600,            600,            4500,           ecran_h + 1500,
                             600,            0,              4500 + barre,   ecran_h, "taller, fixed: its controls scroll"},
      {BorderStyle::None,    -1500,          -750,           ecran_l + 3000, ecran_h + 1500,
                             -1500,          -750,           ecran_l + 3000, ecran_h + 1500, "borderless: where its code put it"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    Every f;
    f.set_BorderStyle(c.bord);
    f.Move(c.gauche, c.haut, c.largeur, c.hauteur);
    // The lowest control of the window as its code laid it out.
    f.Commande1.Move(120, c.hauteur - 1200, 1200, 375);
    f.Show();
    script::process_events(20);
    EXPECT_EQ(f.Left(), c.gauche_vue);
    EXPECT_EQ(f.Top(), c.haut_vue);
    EXPECT_EQ(f.Width(), c.largeur_vue);
    EXPECT_EQ(f.Height(), c.hauteur_vue);
    EXPECT_EQ(f.window_widget()->frameGeometry(),
              QRect(twips_to_pixels(c.gauche_vue), twips_to_pixels(c.haut_vue), twips_to_pixels(c.largeur_vue),
                    twips_to_pixels(c.hauteur_vue)));
    // Only the fixed window scrolls, so the other rows end here. Its visible height is cut to the
    // screen, but ScaleHeight must still give the height the code asked for, less frame and menus.
    if (c.bord != BorderStyle::Fixed) continue;
    EXPECT_EQ(f.ScaleHeight(), c.hauteur - hauteur_cadre_et_menus(f)) << "the room its controls were laid out in";
    const int bouton = twips_to_pixels(f.Commande1.Height());
    // The button's top was set at ecran_h + 1500 - 1200, that is 300 twips more than the screen's
    // height, so it cannot be in view before scrolling.
    EXPECT_LT(script::shown_on_screen(f.Commande1).height, bouton) << "below the screen's edge at first";
    // Limited to 20 turns, so a window that does not scroll fails the check below instead of
    // looping for ever.
    for (int cran = 0; cran < 20 && script::shown_on_screen(f.Commande1).height < bouton; ++cran) {
      script::wheel(f.Commande1, 1);
    }
    EXPECT_EQ(script::shown_on_screen(f.Commande1).height, bouton) << "brought into view with the wheel";
    f.Move(0, 0, 4500, 3000);
    script::process_events(20);
    EXPECT_EQ(f.ScaleHeight(), 3000 - hauteur_cadre_et_menus(f)) << "sized anew by code, it no longer scrolls";
  }
}

TEST(Form, ResizeFiresAfterLoadOnly) {
  Every f;
  f.Move(0, 0, 3000, 3000);
  EXPECT_EQ(f.resizes, 0) << "not before Load";
  f.Show();
  // Show may fire Resize itself, so the count starts from here, and only a rise is asked for, not
  // an exact number.
  const int before = f.resizes;
  f.Move(0, 0, 4500, 3000);
  EXPECT_GT(f.resizes, before);
}

TEST(Form, AlignedPictureBoxesSpanTheWidth) {
  Every f;
  f.set_ScaleMode(ScaleMode::Pixels);
  f.Show();
  f.Move(0, 0, 6000, 4500);
  // The form's scale is in pixels, so 27 and 20 are pixel heights.
  f.Dessin1.set_Height(27);
  f.Dessin1.set_Align(AlignTo::Top);
  f.Image1.set_Height(20);
  f.Image1.set_Align(AlignTo::Bottom);
  // Widened after the alignment was set: the boxes have to follow the new size, not just take the
  // width they found at first.
  f.Move(0, 0, 7500, 4500);
  script::process_events();
  EXPECT_EQ(f.Dessin1.Top(), 0);
  EXPECT_EQ(f.Dessin1.Width(), f.ScaleWidth());
  EXPECT_EQ(f.Image1.Top(), f.ScaleHeight() - 20);
}

TEST(Form, ActivateOnlyWhenFocusMovesBetweenOurWindows) {
  Every a;
  Every b;
  a.Show();
  script::activate(a);
  // Show may already have activated the window, so later counts are taken relative to this one.
  const int a_first = a.activates;
  EXPECT_GE(a_first, 1);

  b.Show();
  script::activate(b);
  EXPECT_EQ(b.activates, 1);
  EXPECT_EQ(a.deactivates, 1);

  script::activate(a);
  EXPECT_EQ(a.activates, a_first + 1) << "focus back from our other window";

  {
    script::Dialogs dialogs;
    // Prepared before msgbox, which runs on this same thread: no later line could answer it.
    dialogs.answer_message(vbOK);
    msgbox("Fin", vbOKOnly, "Titre");
  }
  script::activate(a);
  EXPECT_EQ(a.activates, a_first + 1) << "not after a message box closes";

  // Another program took the focus and gave it back: no window of ours came between.
  QApplication::setActiveWindow(nullptr);
  script::process_events();
  script::activate(a);
  EXPECT_EQ(a.activates, a_first + 1) << "not on return from another program";

  // Hidden, it is no longer the active window, even where the window system
  // activates nothing in its place: shown again, it is activated anew.
  a.Hide();
  // One for the move to b and one for this hide; the message box and the other program added none.
  EXPECT_EQ(a.deactivates, 2);
  a.Show();
  script::activate(a);
  EXPECT_EQ(a.activates, a_first + 2) << "shown again after a hide";
  const int b_deactivates = b.deactivates;
  b.Hide();
  EXPECT_EQ(b.deactivates, b_deactivates) << "hiding a window that is not the active one";
}

TEST(Form, LostFocusAtEveryDeactivationAlsoToAnotherProgram) {
  Every a;
  Every b;
  a.Show();
  script::activate(a);
  const int avant = a.lost_focus;
  b.Show();
  script::activate(b);
  EXPECT_EQ(a.lost_focus, avant + 1) << "to our other window";
  script::activate(a);
  script::activate_other_program();
  // The first loss was to b and this one is to the other program, so LostFocus has risen by two
  // while Deactivate, checked next, has fired for b only.
  EXPECT_EQ(a.lost_focus, avant + 2) << "to another program, where Deactivate does not fire";
  EXPECT_EQ(a.deactivates, 1);
}

// Disabled while a dialog of its own is open and enabled again, a window
// keeps the control that had the focus: the typing goes on there.
TEST(Form, EnabledAgainTheFocusIsWhereItWas) {
  Every a;
  Every b;
  a.Show();
  script::activate(a);
  a.Texte2.SetFocus();
  ASSERT_TRUE(script::has_focus(a.Texte2));
  a.set_Enabled(false);
  b.Show();
  script::activate(b);
  b.Texte1.SetFocus();
  // Enabled before b is hidden, so that a can take the activation back; its focus must have
  // outlived the time it was disabled.
  a.set_Enabled(true);
  b.Hide();
  script::activate(a);
  EXPECT_TRUE(script::has_focus(a.Texte2));
  // Both checks can hold at once, though b is hidden, because the focus asked about is the one
  // within each window.
  EXPECT_TRUE(script::has_focus(b.Texte1)) << "the other window keeps its own";
  // A control hidden meanwhile gets nothing.
  a.set_Enabled(false);
  a.Texte2.set_Visible(false);
  a.set_Enabled(true);
  EXPECT_FALSE(script::has_focus(a.Texte2));
}

TEST(Form, ModalShowReturnsWhenHidden) {
  Every f;
  bool clicked = false;
  f.Commande1.Click = [&] {
    clicked = true;
    f.Hide();
  };
  // Scheduled before the modal Show, which does not return until the click's handler hides the
  // form.
  script::after(20, [&] { script::click(f.Commande1); });
  f.Show(true);
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(f.Visible());
}

TEST(Form, WaitWhileVisibleEndsOnUnload) {
  Every f;
  f.Show();
  script::after(20, [&] { f.Unload(); });
  f.wait_while_visible();
  EXPECT_FALSE(f.loaded());
  f.wait_while_visible();  // not visible: returns at once
}

TEST(Form, WaitUntilSleepsBetweenEventsAndReturnsOnceTheConditionHolds) {
  int demandes = 0;
  bool fini = false;
  platform::wait_until([&] {
    ++demandes;
    return true;
  });
  // The condition is tested before any waiting, so one that already holds is asked once.
  EXPECT_EQ(demandes, 1) << "already done: returns at once";
  demandes = 0;
  script::after(150, [&] { fini = true; });
  platform::wait_until([&] {
    ++demandes;
    return fini;
  });
  EXPECT_TRUE(fini);
  // The count depends on how many events come, hence a loose limit; asking without sleeping would
  // pass 40 long before the 150 ms are over.
  EXPECT_LT(demandes, 40) << "asked when events came, not in a busy loop over 150 ms";
}

TEST(Form, DefaultAndCancelButtonsTakeEnterAndEscape) {
  Every f;
  CommandButton annuler{f, "Annuler"};
  int ok = 0;
  int cancel = 0;
  f.Commande1.Click = [&] { ++ok; };
  annuler.Click = [&] { ++cancel; };
  f.Commande1.set_Default(true);
  annuler.set_Cancel(true);
  f.Show();
  // Both keys go to the text box, not to the buttons, so it has to let them through to the form.
  // The exact counts also show that neither key presses the other button.
  script::press_key(f.Texte1, vbKeyReturn);
  script::press_key(f.Texte1, vbKeyEscape);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 1);
}

// A picture window closing on any key: KeyPreview gives the form the keys first.
class Preview : public Form {
 public:
  TextBox Texte1{*this};
  std::vector<int> downs;
  std::vector<int> presses;
  bool eat = false;

 protected:
  void Form_KeyDown(int& code, int) override {
    downs.push_back(code);
    // The code is passed by reference, and 0 tells the form to drop the key. It is recorded before
    // that, so a dropped key still appears in downs.
    if (eat) code = 0;
  }
  void Form_KeyPress(int& ascii) override { presses.push_back(ascii); }
};

TEST(Form, KeyPreviewSeesEachKeyOnce) {
  Preview f;
  f.set_KeyPreview(true);
  f.Show();
  f.Texte1.SetFocus();
  script::press_key(f.Texte1, vbKeyF1 + 4);
  script::type(f.Texte1, "a");
  // KeyDown gives the key, 'A' even for a small letter, while KeyPress gives the character 'a'. F5
  // makes no character, so presses holds one entry only.
  EXPECT_EQ(f.downs, (std::vector<int>{vbKeyF1 + 4, 'A'})) << "F5 is left by the text box and reaches its window too";
  EXPECT_EQ(f.presses, (std::vector<int>{'a'}));
  EXPECT_EQ(f.Texte1.Text(), "a");
  f.eat = true;
  script::type(f.Texte1, "b");
  EXPECT_EQ(f.Texte1.Text(), "a") << "a key code set to 0 by the form is dropped";
}

TEST(Form, FixedBorderWindowIsSizedByCode) {
  Every f;
  f.set_BorderStyle(BorderStyle::Fixed);
  f.Show();
  f.Move(0, 0, 4500, 3000);
  // 4500 twips / 15 = 300 pixels, borders included.
  EXPECT_EQ(f.window_widget()->frameGeometry().width(), 300) << "Width is the outer size";
  EXPECT_EQ(f.Width(), 4500);
}

TEST(Form, ClientSizeIsSetBeforeAndAfterShowing) {
  for (bool montree : {false, true}) {
    Every f;
    f.set_BorderStyle(BorderStyle::Fixed);
    // The size is set once on a window not yet shown, where it must survive Show, and once on a
    // visible one, where the second Show below must leave it alone.
    if (montree) f.Show();
    f.set_client_size(2085, 4815);
    f.Show();
    script::process_events();
    EXPECT_EQ(f.ScaleWidth(), 2085) << montree;
    EXPECT_EQ(f.ScaleHeight(), 4815) << montree;
    EXPECT_EQ(f.Width(), pixels_to_twips(f.window_widget()->frameGeometry().width())) << "Width stays the outer size";
  }
}

TEST(Form, ScreenshotIsWritten) {
  fixtures::Program_folder folder;
  Every f;
  f.set_Caption("Essai");
  f.Move(0, 0, 6000, 4500);
  f.Show();
  const std::string path = folder.file("fenetre.png");
  // Stops the test on failure, because file_size throws when there is no file. The size check only
  // rules out a nearly empty file; the picture itself is not compared.
  ASSERT_TRUE(grab_png(f, path));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST(ControlArray, LoadsElementsAtRunTime) {
  Every f;
  // Declared after the form, so its buttons are destroyed before the window they were made on.
  ControlArray<CommandButton> Commande;
  Commande.emplace(0, f, "Quitter");
  for (int i = 1; i <= 13; ++i) Commande.emplace(i, f);
  // Indexes 0 to 13 make 14 elements. Erasing the last one lowers the upper bound to 12.
  EXPECT_EQ(Commande.count(), 14);
  EXPECT_EQ(Commande.UBound(), 13);
  EXPECT_EQ(Commande[5].Index(), 5);
  Commande.erase(13);
  EXPECT_FALSE(Commande.contains(13));
  EXPECT_EQ(Commande.UBound(), 12);
}

}  // namespace
