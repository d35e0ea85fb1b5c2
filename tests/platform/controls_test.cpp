/*
 * The tests build forms with real Qt widgets, change the controls either through their setters or
 * through scripted keys and mouse, and compare the control's own values with what the widget
 * shows. Handlers are plain function members that record what they receive in local variables, so
 * the order and number of events can be checked afterwards. A setter runs its change event even
 * when the value stays the same, which is why some tests reset their counters after the set-up.
 * Sizes given to Move are in the scale of the container, twips for the plain form at 15 to a
 * pixel.
 */
#include "platform/controls.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/cp1252.h"
#include "platform/fonts.h"
#include "platform/testing.h"

namespace {

using namespace platform;
namespace script = platform::testing;

// The form shared by most tests. Members are built in the order written, so Cadre1 has to stand
// before the options placed inside it. The constructor body runs after that, when Texte2 already
// exists and can take its text.
class Window : public Form {
 public:
  Window() { Texte2.set_Text("a\r\nb"); }
  TextBox Texte1{*this};
  TextBox Texte2{*this, true};
  CheckBox Coche1{*this};
  Frame Cadre1{*this};
  OptionButton Option1{*this, "1"};
  OptionButton Option2{*this, "2"};
  OptionButton Option5{Cadre1, "5"};
  OptionButton Option6{Cadre1, "6"};
  HScrollBar DefilementH1{*this};
  Gauge jauge1{*this};
  ProgressBar Jauge2{*this};
  SpinButton Spin1{*this};
  Label Label1{*this};
  CommandButton Commande1{*this, "&OK"};
  PictureBox Dessin1{*this};
};

// ---------------------------------------------------------------- TextBox

TEST(TextBox, ModelKeepsCrLfAndPositionsCountThem) {
  Window w;
  w.Show();
  EXPECT_EQ(w.Texte2.Text(), "a\r\nb");
  // In "a\r\nb" the offsets are a = 0, CR = 1, LF = 2 and b = 3. A start of 2 falls between CR and
  // LF and moves to 1; a start of 3 with length 10 has one byte left to select.
  struct Case {
    int start, length;
    std::string selected;
    const char* pourquoi;
  } cases[] = {
      {0, 1, "a", "before the line end"},
      {1, 2, "\r\n", "the line end is two bytes"},
      {3, 1, "b", "after the line end: CR and LF both counted"},
      {0, 4, "a\r\nb", "the whole text"},
      {2, 0, "", "inside the pair moves to its start"},
      {3, 10, "b", "a length beyond the end is clamped"},
  };
  for (const Case& c : cases) {
    // The start goes first, because the length is counted from it.
    w.Texte2.set_SelStart(c.start);
    w.Texte2.set_SelLength(c.length);
    EXPECT_EQ(w.Texte2.SelText(), c.selected) << c.pourquoi;
  }
  w.Texte2.set_SelStart(2);
  EXPECT_EQ(w.Texte2.SelStart(), 1) << "a caret inside CR LF stands before the CR";
  w.Texte2.set_SelStart(3);
  EXPECT_EQ(w.Texte2.SelStart(), 3);
}

TEST(TextBox, WritingTheSameTextLeavesCaretAndScrollAndADifferentOneReplacesOnlyItsSpan) {
  Window w;
  w.Show();
  std::string long_texte;
  for (int k = 0; k < 200; ++k) long_texte += "ligne " + std::to_string(k) + "\r\n";
  w.Texte2.Move(0, 0, 1500, 900);
  w.Texte2.set_ScrollBars(2);
  w.Texte2.set_Text(long_texte);
  auto* edit = static_cast<QPlainTextEdit*>(w.Texte2.widget());
  w.Texte2.set_SelStart(1200);
  edit->ensureCursorVisible();
  script::process_events();
  const int defile = edit->verticalScrollBar()->value();
  // With no scrolling at all, the later check that the view stayed put would prove nothing.
  ASSERT_GT(defile, 0);
  int changes = 0;
  w.Texte2.Change = [&changes] { ++changes; };
  w.Texte2.set_Text(long_texte);
  EXPECT_EQ(changes, 1) << "the write still runs Change";
  EXPECT_EQ(w.Texte2.SelStart(), 1200) << "the caret did not move";
  EXPECT_EQ(edit->verticalScrollBar()->value(), defile) << "nor did the view scroll";
  // Changed texts: the widget shows the model, however the span lies.
  int premier = -1;
  int retire = 0;
  int ajoute = 0;
  // Qt reports where the document changed and how many characters went out and came in. That shows
  // whether the setter touched only the differing span, which the final text alone cannot tell.
  QObject::connect(edit->document(), &QTextDocument::contentsChange, [&](int position, int enleves, int mis) {
    premier = position;
    retire = enleves;
    ajoute = mis;
  });
  std::string t = long_texte;
  t.insert(600, 1, 'X');
  w.Texte2.set_Text(t);
  // The 200 line ends take two bytes each in the model and one character in the widget. The text
  // is plain ASCII, so UTF-8 bytes and characters count the same.
  EXPECT_EQ(edit->toPlainText().toStdString().size() + 200, t.size()) << "CR LF shown as one line break";
  int paires = 0;
  for (size_t p = 0; p + 1 < 600; ++p) paires += t.compare(p, 2, "\r\n") == 0;
  EXPECT_EQ(premier, 600 - paires) << "the change starts where the texts differ (a line break is one character there)";
  EXPECT_EQ(retire, 0);
  EXPECT_EQ(ajoute, 1);
  EXPECT_EQ(w.Texte2.SelStart(), 0) << "a changed text puts the caret at its start, as before";
  // The texts follow one another, so each write starts from the previous one: everything replaced,
  // everything removed, text put into an empty box, a final line end dropped, then a first letter
  // dropped.
  for (const std::string& autre : {std::string("tout autre"), std::string(), std::string("a\r\nb\r\n"),
                                   std::string("a\r\nb"), std::string("\r\nb")}) {
    w.Texte2.set_Text(autre);
    EXPECT_EQ(w.Texte2.Text(), autre);
    std::string vu = autre;
    // Each turn shortens one CR LF to LF, giving the text as the widget holds it; the loop ends
    // when no pair is left.
    for (size_t p; (p = vu.find("\r\n")) != std::string::npos;) vu.replace(p, 2, 1, '\n');
    EXPECT_EQ(edit->toPlainText().toStdString(), vu);
  }
  EXPECT_FALSE(edit->document()->isUndoAvailable()) << "what the program wrote is no edit to undo";
}

TEST(TextBox, TypingEditsTheModelInPlace) {
  Window w;
  w.Show();
  w.Texte2.set_Text("a\r\nb\nc");  // a lone LF stays as it is
  w.Texte2.SetFocus();
  w.Texte2.set_SelStart(3);
  script::type(w.Texte2, "x\r");
  EXPECT_EQ(w.Texte2.Text(), "a\r\nx\r\nb\nc") << "a typed line end is CR LF; the rest is untouched";
  // The caret was at 3 and moved by one byte for x and two for the line end.
  EXPECT_EQ(w.Texte2.SelStart(), 6);
  w.Texte2.set_SelStart(0);
  w.Texte2.set_SelLength(3);
  // The three bytes of "a\r\n" give way to a single one, as é is one byte in code page 1252. In
  // UTF-8 it would take two, and the caret would not end at 1.
  w.Texte2.set_SelText(cp1252::from_utf8("é"));
  EXPECT_EQ(w.Texte2.Text(), cp1252::from_utf8("éx\r\nb\nc"));
  EXPECT_EQ(w.Texte2.SelStart(), 1);
}

TEST(TextBox, AppendedPiecesKeepTheModelAndLaterTypingLandsRight) {
  Window w;
  w.Show();
  int changes = 0;
  w.Texte2.Change = [&] { ++changes; };
  w.Texte2.set_Text("");
  // The write above has already run Change, so the count starts here.
  changes = 0;
  // The third piece ends in CR and the fourth begins with LF. The two must join into one line
  // break although the first half was already appended.
  for (const char* piece : {"ab", "\r\nc", "d\r", "\ne"}) w.Texte2.AppendText(piece);
  EXPECT_EQ(w.Texte2.Text(), "ab\r\ncd\r\ne") << "a CR LF cut between two pieces stays one pair";
  EXPECT_EQ(changes, 4);
  w.Texte2.SetFocus();
  // The model holds 9 bytes here and the widget 7 characters. A typed character reaches the end
  // only if the one position is turned into the other correctly.
  w.Texte2.set_SelStart(static_cast<int>(w.Texte2.Text().size()));
  script::type(w.Texte2, "!");
  EXPECT_EQ(w.Texte2.Text(), "ab\r\ncd\r\ne!") << "the widget shows what the model holds";
  w.Texte1.AppendText("x");
  EXPECT_EQ(w.Texte1.Text(), "x") << "single-line boxes too";
}

// A double-click on a word selects it before DblClick runs, as a desktop's
// text box does; in both kinds of box, and once per double-click.
TEST(TextBox, DoubleClickSelectsTheWordBeforeItsEventRuns) {
  Window w;
  w.Texte1.Move(120, 120, 3000, 300);
  w.Texte2.Move(120, 600, 3000, 900);
  w.Show();
  for (TextBox* box : {&w.Texte1, &w.Texte2}) {
    box->set_Text("bonjour le monde");
    std::vector<std::string> vus;
    // The handler reads the selection while it runs, so a word selected only afterwards would
    // leave an empty string here. Comparing the whole list also proves that it ran once.
    box->DblClick = [&] { vus.push_back(box->SelText()); };
    script::double_click_at(*box, 10, 8);
    EXPECT_EQ(vus, (std::vector<std::string>{"bonjour"})) << (box->MultiLine() ? "multi-line" : "single line");
    EXPECT_EQ(box->SelText(), "bonjour");
  }
}

TEST(TextBox, SingleLineKeepsLineEndsOneForOne) {
  Window w;
  w.Texte1.set_Text("a\r\nb");
  // Both CR and LF count as positions here too, so b stands at 3, and replacing it leaves the pair
  // before it alone.
  w.Texte1.set_SelStart(3);
  EXPECT_EQ(w.Texte1.SelStart(), 3);
  w.Texte1.set_SelLength(1);
  EXPECT_EQ(w.Texte1.SelText(), "b");
  w.Texte1.set_SelText("c");
  EXPECT_EQ(w.Texte1.Text(), "a\r\nc");
}

TEST(TextBox, KeyPressCanDropOrReplaceTheKey) {
  Window w;
  w.Show();
  w.Texte1.set_Text("");
  // The key comes by reference: zero drops it, and another value takes its place. Taking 32 from a
  // small letter gives its capital, as 97 for a becomes 65 for A.
  w.Texte1.KeyPress = [](int& k) {
    if (k == '1') k = 0;                // digits refused
    if (k >= 'a' && k <= 'z') k -= 32;  // capitals
  };
  std::vector<int> downs;
  w.Texte1.KeyDown = [&](int& code, int) { downs.push_back(code); };
  w.Texte1.SetFocus();
  script::type(w.Texte1, "a1b");
  EXPECT_EQ(w.Texte1.Text(), "AB");
  // KeyDown gets the code of the key, not the character, so a typed a arrives as 'A'. The refused
  // 1 is in the list as well, because KeyDown runs whatever KeyPress decides later.
  EXPECT_EQ(downs, (std::vector<int>{'A', '1', 'B'}));
}

TEST(TextBox, MaxLengthRefusesTypingNotCode) {
  Window w;
  w.Show();
  w.Texte1.set_MaxLength(3);
  w.Texte1.set_Text("");
  w.Texte1.SetFocus();
  script::type(w.Texte1, "abcd");
  EXPECT_EQ(w.Texte1.Text(), "abc");
  // The limit of 3 is still in force, yet all six characters stay.
  w.Texte1.set_Text("abcdef");
  EXPECT_EQ(w.Texte1.Text(), "abcdef");
}

TEST(TextBox, LockedTakesNoTyping) {
  Window w;
  w.Show();
  w.Texte1.set_Text("fixe");
  w.Texte1.set_Locked(true);
  w.Texte1.SetFocus();
  script::type(w.Texte1, "x");
  EXPECT_EQ(w.Texte1.Text(), "fixe");
}

TEST(TextBox, BorderStyleZeroDrawsNoFrameAndOneBringsItBack) {
  Window w;
  w.Show();
  // The two kinds of box rest on different Qt classes. QPlainTextEdit is a QFrame with a frame
  // width, while QLineEdit is not and has its own frame flag, so each is read in its own way.
  QFrame* cadre = qobject_cast<QFrame*>(w.Texte2.widget());
  QLineEdit* ligne = qobject_cast<QLineEdit*>(w.Texte1.widget());
  ASSERT_NE(cadre, nullptr);
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(w.Texte2.BorderStyle(), 1);
  EXPECT_GT(cadre->frameWidth(), 0) << "a box has its frame until told otherwise";
  EXPECT_TRUE(ligne->hasFrame());
  w.Texte2.set_BorderStyle(0);
  w.Texte1.set_BorderStyle(0);
  EXPECT_EQ(cadre->frameWidth(), 0);
  EXPECT_FALSE(ligne->hasFrame());
  w.Texte2.set_BorderStyle(1);
  w.Texte1.set_BorderStyle(1);
  EXPECT_GT(cadre->frameWidth(), 0);
  EXPECT_TRUE(ligne->hasFrame());
}

// ---------------------------------------------------------------- change events from code

TEST(ChangeEvents, SettersFireEvenWhenTheValueStays) {
  Window w;
  int text = 0, check = 0, option = 0, scroll = 0, gauge = 0, label = 0;
  w.Texte1.Change = [&] { ++text; };
  w.Coche1.Click = [&] { ++check; };
  w.Option1.Click = [&] { ++option; };
  w.DefilementH1.Change = [&] { ++scroll; };
  w.jauge1.Change = [&] { ++gauge; };
  w.Label1.Change = [&] { ++label; };
  // The second turn writes the values that are already there, so a setter that skipped equal
  // values would leave the counts at 1.
  for (int i = 0; i < 2; ++i) {
    w.Texte1.set_Text("same");
    w.Coche1.set_Value(1);
    w.Option1.set_Value(true);
    w.DefilementH1.set_Value(6);
    w.jauge1.set_Value(50);
    w.Label1.set_Caption("x");
  }
  EXPECT_EQ(text, 2);
  EXPECT_EQ(check, 2);
  EXPECT_EQ(option, 2);
  EXPECT_EQ(scroll, 2);
  EXPECT_EQ(gauge, 2);
  EXPECT_EQ(label, 2);
}

TEST(ChangeEvents, UserChangesFireOnce) {
  Window w;
  w.Show();
  int text = 0, check = 0, option = 0;
  w.Texte1.Change = [&] { ++text; };
  w.Coche1.Click = [&] { ++check; };
  w.Option2.Click = [&] { ++option; };
  w.Texte1.SetFocus();
  script::type(w.Texte1, "ab");
  script::click(w.Coche1);
  script::click(w.Option2);
  // One Change for each typed character.
  EXPECT_EQ(text, 2);
  EXPECT_EQ(check, 1);
  EXPECT_EQ(w.Coche1.Value(), 1);
  EXPECT_EQ(option, 1);
  // A chosen option reads -1, while a checked box reads 1. Code that compares either with 1 must
  // keep the difference in mind.
  EXPECT_EQ(w.Option2.Value(), -1);
}

TEST(OptionButton, GroupsArePerContainer) {
  Window w;
  w.Option1.set_Value(true);
  w.Option5.set_Value(true);
  EXPECT_EQ(w.Option1.Value(), -1);
  EXPECT_EQ(w.Option5.Value(), -1) << "another container, another group";
  // Option1 and Option2 sit on the form itself, so choosing one clears the other; Option5 sits in
  // the frame and stays chosen.
  w.Option2.set_Value(true);
  EXPECT_EQ(w.Option1.Value(), 0);
  EXPECT_EQ(w.Option5.Value(), -1);
  w.Option2.set_Value(false);
  EXPECT_EQ(w.Option2.Value(), 0) << "clearing from code leaves the group empty";
}

// A double-click selects the option first, as a click does, then runs
// DblClick once; on a selected option it runs DblClick alone.
TEST(OptionButton, DoubleClickSelectsThenRunsItsEvent) {
  Window w;
  w.Option1.Move(120, 120, 3000, 300);
  w.Show();
  std::vector<std::string> vus;
  w.Option1.Click = [&] { vus.push_back("Click"); };
  w.Option1.DblClick = [&] { vus.push_back(w.Option1.Value() ? "DblClick on" : "DblClick off"); };
  script::double_click(w.Option1);
  EXPECT_EQ(vus, (std::vector<std::string>{"Click", "DblClick on"}));
  script::double_click(w.Option1);
  // Two entries from the first double-click and one from the second, because an option already
  // chosen does not run Click again.
  EXPECT_EQ(vus.size(), 3u);
  EXPECT_EQ(vus.back(), "DblClick on");
  w.Option1.set_Enabled(false);
  script::double_click(w.Option1);
  EXPECT_EQ(vus.size(), 3u) << "a disabled option takes no click";
}

TEST(CheckBox, ValuesAndUserClickFromGrey) {
  Window w;
  w.Show();
  struct Case {
    int set, read;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 1}, {-1, 1}};
  // Only 0, 1 and 2 are kept as they are. Other numbers count as checked, so 7 and -1 both read 1.
  for (const Case& c : cases) {
    w.Coche1.set_Value(c.set);
    EXPECT_EQ(w.Coche1.Value(), c.read) << c.set;
  }
  w.Coche1.set_Value(2);
  script::click(w.Coche1);
  EXPECT_EQ(w.Coche1.Value(), 1) << "a click on a greyed box checks it";
  script::click(w.Coche1);
  EXPECT_EQ(w.Coche1.Value(), 0);
}

TEST(Bars, ValuesAreClampedIntoTheirRange) {
  Window w;
  w.jauge1.set_Max(32000);
  w.jauge1.set_Min(1);
  struct Case {
    int set, read;
  } cases[] = {{0, 1}, {1, 1}, {32000, 32000}, {40000, 32000}};
  for (const Case& c : cases) {
    w.jauge1.set_Value(c.set);
    EXPECT_EQ(w.jauge1.Value(), c.read) << c.set;
  }
  w.DefilementH1.set_Min(1);
  w.DefilementH1.set_Max(80);
  w.DefilementH1.set_Value(100);
  EXPECT_EQ(w.DefilementH1.Value(), 80);
  // No range was set on this bar, so 150 stops at its starting maximum of 100.
  w.Jauge2.set_Value(150);
  EXPECT_EQ(w.Jauge2.Value(), 100);
}

// A scroll bar as a desktop's: a click on its track pages by LargeChange and
// gives it the focus, where the keys step it; each step runs Change once.
TEST(Bars, AScrollBarAnswersItsTrackAndTheKeys) {
  Window w;
  // The bar is 200 pixels wide. At value 6 in a range of 1 to 80 the thumb sits near the left end,
  // so a press at pixel 150 falls on the track behind it.
  w.DefilementH1.Move(120, 120, 3000, 255);
  w.DefilementH1.set_Min(1);
  w.DefilementH1.set_Max(80);
  w.DefilementH1.set_LargeChange(10);
  w.DefilementH1.set_Value(6);
  int changes = 0;
  w.DefilementH1.Change = [&] { ++changes; };
  w.Texte1.SetFocus();
  w.Show();
  script::mouse_press_at(w.DefilementH1, 150, 8);  // the track, right of the thumb
  script::mouse_release_at(w.DefilementH1, 150, 8);
  EXPECT_EQ(w.DefilementH1.Value(), 16) << "one page of LargeChange";
  EXPECT_EQ(changes, 1);
  // Qt gives the focus on the window system's clicks only, by this policy.
  const Qt::FocusPolicy prise = w.DefilementH1.widget()->focusPolicy();
  EXPECT_TRUE((prise & Qt::ClickFocus) && (prise & Qt::TabFocus)) << "a click or Tab puts the keys on the bar";
  w.DefilementH1.SetFocus();
  // The keys are pressed one after the other on the same bar, and each expected value builds on
  // the last: 16, 17, 16, 26, 16, 80, 1. Moving a row changes what the next ones must expect.
  struct Case {
    int key, value;
    const char* pourquoi;
    // clang-format off
  } cases[] = {
      {vbKeyRight, 17, "SmallChange"},
      {vbKeyLeft, 16, "SmallChange back"},
      {vbKeyPageDown, 26, "LargeChange"},
      {vbKeyPageUp, 16, "LargeChange back"},
      {vbKeyEnd, 80, "to Max"},
      {vbKeyHome, 1, "to Min"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const int before = changes;
    script::press_key(w.DefilementH1, c.key);
    EXPECT_EQ(w.DefilementH1.Value(), c.value) << c.pourquoi;
    EXPECT_EQ(changes, before + 1) << c.pourquoi;
  }
}

TEST(SpinButton, ArrowsRunTheirEventsAndDelayIsKept) {
  Window w;
  w.Show();
  int up = 0, down = 0;
  w.Spin1.SpinUp = [&] { ++up; };
  w.Spin1.SpinDown = [&] { ++down; };
  w.Spin1.press_up();
  w.Spin1.press_down();
  w.Spin1.press_down();
  EXPECT_EQ(up, 1);
  EXPECT_EQ(down, 2);
  // 100 times the natural logarithm of 10 is about 230.26, which leaves 269.74, rounded to 270.
  const int delay = static_cast<int>(std::lround(500 - 100 * std::log(10.0)));
  w.Spin1.set_Delay(delay);
  EXPECT_EQ(w.Spin1.Delay(), 270);
  w.Spin1.set_Delay(-20);
  EXPECT_EQ(w.Spin1.Delay(), -20) << "kept as set; the arrows repeat at 1 ms at least";
}

// The wheel over a pair of arrows presses one arrow per notch.
TEST(SpinButton, TheWheelPressesOneArrowPerNotch) {
  Window w;
  w.Show();
  int up = 0, down = 0;
  w.Spin1.SpinUp = [&] { ++up; };
  w.Spin1.SpinDown = [&] { ++down; };
  // Qt counts 120 units of wheel angle to a notch. The up and down columns are running totals over
  // all rows, so the -240 row keeps the earlier 1 and adds two presses down. The first 60 must be
  // remembered until the second completes the notch.
  struct Case {
    int delta, up, down;
    const char* pourquoi;
  } cases[] = {
      {120, 1, 0, "a notch away from the user raises"},
      {-240, 1, 2, "two notches towards the user lower twice"},
      {60, 1, 2, "half a notch waits"},
      {60, 2, 2, "the second half makes the notch"},
  };
  // The wheel turns over the upper arrow, which passes it to the pair.
  QWidget* arrow = w.Spin1.widget()->childAt(w.Spin1.widget()->width() / 2, 2);
  ASSERT_NE(arrow, nullptr);
  const QPointF at(arrow->width() / 2.0, arrow->height() / 2.0);
  for (const Case& c : cases) {
    QWheelEvent e(at, arrow->mapToGlobal(at), QPoint(), QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // The event is delivered before this call returns, so the counts can be read at once.
    QApplication::sendEvent(arrow, &e);
    EXPECT_EQ(up, c.up) << c.pourquoi;
    EXPECT_EQ(down, c.down) << c.pourquoi;
  }
}

TEST(Label, CaptionKeepsAcceleratorsAndAutosizes) {
  Window w;
  // Turned on before the captions are set, so that each new caption resizes the label.
  w.Label1.set_AutoSize(true);
  w.Label1.set_Caption("&Fichier && plus");
  EXPECT_EQ(w.Label1.Caption(), "&Fichier && plus");
  const int short_width = w.Label1.Width();
  w.Label1.set_Caption("&Fichier && plus, bien plus long");
  EXPECT_GT(w.Label1.Width(), short_width);
}

TEST(Label, MouseEventsAndTextMeasuresInTheLabelsOwnFont) {
  Window w;
  w.Show();
  w.Label1.Move(0, 0, 1500, 450);
  int down = 0, up = 0, clicks = 0;
  // A value no click inside the label can give, so a handler that did not run would show.
  double x = -1, y = -1;
  w.Label1.MouseDown = [&](int b, int, double, double) { down = b; };
  w.Label1.MouseUp = [&](int b, int, double px, double py) {
    up = b;
    x = px;
    y = py;
  };
  w.Label1.Click = [&] { ++clicks; };
  script::click(w.Label1);
  EXPECT_EQ(down, vbLeftButton);
  EXPECT_EQ(up, vbLeftButton);
  EXPECT_EQ(clicks, 1);
  // The click lands in the middle of a label of 1500 by 450 twips, hence 750 and 225, give or take
  // one pixel.
  EXPECT_NEAR(x, 750, kTwipsPerPixel) << "twips from the label's corner";
  EXPECT_NEAR(y, 225, kTwipsPerPixel);

  const int small = w.Label1.TextWidth("Bonjour");
  EXPECT_GT(small, 0);
  EXPECT_EQ(small % kTwipsPerPixel, 0) << "whole pixels";
  EXPECT_EQ(w.Label1.TextWidth("Bonjour\r\nun"), small) << "the widest line";
  EXPECT_EQ(w.Label1.TextWidth(""), 0);
  const int line = w.Label1.TextHeight("");
  EXPECT_GT(line, 0) << "the empty text is one line";
  // CR LF and a lone LF each end a line, which makes three lines here.
  EXPECT_EQ(w.Label1.TextHeight("a\r\nb\nc"), 3 * line);
  w.Label1.set_FontSize(16);
  EXPECT_GT(w.Label1.TextWidth("Bonjour"), small) << "measured in the font the label draws with";
  w.Label1.set_FontSize(8.25);
  w.Label1.set_FontBold(true);
  // The widths are whole numbers, so taking 1 off lets two exact widths pass as well.
  EXPECT_GT(w.Label1.TextWidth("Bonjour bonjour"), w.Label1.TextWidth("Bonjour") * 2 - 1);
}

TEST(Handlers, AnExceptionNeverLeavesAHandler) {
  Window w;
  w.Commande1.Click = [] { throw std::runtime_error("panne"); };
  // Writing True to a button runs its Click. The exception must be caught on the way and reported
  // as a test failure that does not stop the run; the macro expects that failure and looks for the
  // exception's text in it.
  EXPECT_NONFATAL_FAILURE(w.Commande1.set_Value(true), "panne");
}

// ---------------------------------------------------------------- PictureBox

TEST(PictureBox, MouseEventsInItsScale) {
  Window w;
  w.Show();
  w.Dessin1.set_ScaleMode(ScaleMode::Pixels);
  double x = -1, y = -1;
  int button = 0, clicks = 0;
  w.Dessin1.MouseDown = [&](int b, int, double px, double py) {
    button = b;
    x = px;
    y = py;
  };
  w.Dessin1.Click = [&] { ++clicks; };
  script::click(w.Dessin1);
  EXPECT_EQ(button, vbLeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(x, w.Dessin1.widget()->width() / 2.0, 1);
  EXPECT_NEAR(y, w.Dessin1.widget()->height() / 2.0, 1);
  // The same click in the middle now has to arrive multiplied by the twips per pixel, through the
  // handler already in place.
  w.Dessin1.set_ScaleMode(ScaleMode::Twips);
  script::click(w.Dessin1);
  EXPECT_NEAR(x, w.Dessin1.widget()->width() / 2.0 * kTwipsPerPixel, kTwipsPerPixel);
}

TEST(PictureBox, ScriptedMouseEventsArriveInQtsOrder) {
  Window w;
  w.Show();
  std::vector<std::string> seen;
  // Builds a handler that writes the event name, the button and the shift keys. The name is kept
  // as a pointer, which is fine for the string literals passed below.
  auto note = [&seen](const char* what) {
    return [&seen, what](int b, int shift, double, double) {
      seen.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(shift));
    };
  };
  w.Dessin1.MouseDown = note("down");
  w.Dessin1.MouseUp = note("up");
  w.Dessin1.MouseMove = note("move");
  w.Dessin1.DblClick = [&seen] { seen.push_back("dblclick"); };
  script::mouse_press(w.Dessin1, vbRightButton, vbCtrlMask);
  script::mouse_release(w.Dessin1, vbRightButton, vbCtrlMask);
  script::double_click(w.Dessin1);
  // The right button is 2 and Ctrl is 2, while Shift and Alt together are 1 + 4 = 5. No Click
  // handler is set here, so the clicks leave no entry.
  script::mouse_move(w.Dessin1, vbShiftMask | vbAltMask);
  // clang-format off
  const std::vector<std::string> expected = {
      "down 2 2", "up 2 2",
      // The second press of a double-click comes as the double-click alone.
      "down 1 0", "up 1 0", "dblclick", "up 1 0",
      // No button held: a move with the keys only.
      "move 0 5"};
  // clang-format on
  EXPECT_EQ(seen, expected);
  seen.clear();
  w.Dessin1.set_Enabled(false);
  script::mouse_press(w.Dessin1);
  EXPECT_TRUE(seen.empty()) << "a disabled control gets no mouse";
}

// A view holding a picture, as a preview holds its page.
class Vue : public Form {
 public:
  Vue() {
    // The scales are set before the moves, because Move reads its numbers in the scale of the
    // container: the form's for Vue1, and Vue1's for Page1.
    for (PictureBox* p : {&Vue1, &Page1}) p->set_ScaleMode(ScaleMode::Pixels);
    set_ScaleMode(ScaleMode::Pixels);
    Vue1.Move(0, 0, 200, 150);
    Page1.Move(40, 30, 100, 80);
  }
  PictureBox Vue1{*this};
  // The cast picks the constructor that takes a container. Without it the argument, itself a
  // PictureBox, would match the copy constructor better.
  PictureBox Page1{static_cast<Container&>(Vue1)};
};

// A box disabled for a while, as a picture that follows the mouse is, gives
// the focus back to the text box inside it once enabled again.
TEST(PictureBox, EnabledAgainItsTextBoxHasTheFocusItHad) {
  struct Saisie_sur_page : Vue {
    TextBox Saisie{static_cast<Container&>(Page1), true};
  } w;
  w.Show();
  // Qt gives the keyboard focus to a widget only in the active window, so the window is activated
  // first.
  script::activate(w);
  w.Saisie.SetFocus();
  ASSERT_TRUE(script::has_focus(w.Saisie));
  w.Page1.set_Enabled(false);
  EXPECT_FALSE(script::has_focus(w.Saisie));
  w.Page1.set_Enabled(true);
  EXPECT_TRUE(script::has_focus(w.Saisie));
  // Nothing is given back when the focus went elsewhere meanwhile.
  w.Page1.set_Enabled(false);
  // Vue1 contains the page but stays enabled, so it can take the focus while the page cannot.
  w.Vue1.SetFocus();
  w.Page1.set_Enabled(true);
  EXPECT_FALSE(script::has_focus(w.Saisie));
}

TEST(PictureBox, ADisabledBoxRunsNoHandlerAndItsContainerGetsTheMouse) {
  Vue w;
  w.Show();
  std::vector<std::string> seen;
  auto note = [&seen](const char* who, const char* what) {
    return [&seen, who, what](int b, int, double x, double y) {
      seen.push_back(std::string(who) + " " + what + " " + std::to_string(b) + " " + std::to_string(std::lround(x)) +
                     "," + std::to_string(std::lround(y)));
    };
  };
  for (auto [box, who] : {std::pair{&w.Vue1, "vue"}, {&w.Page1, "page"}}) {
    box->MouseDown = note(who, "down");
    box->MouseMove = note(who, "move");
    box->MouseUp = note(who, "up");
    // The closure keeps its own copy of the name, since the loop variable is gone once the handler
    // runs.
    box->Click = [&seen, who = std::string(who)] { seen.push_back(who + " click"); };
    box->DblClick = [&seen, who = std::string(who)] { seen.push_back(who + " dblclick"); };
  }
  // An enabled page takes the mouse alone; a disabled one passes it on.
  struct Cas {
    bool page_active;
    std::vector<std::string> attendu;
  };
  // Both rounds send the same pointer actions to the page. It stands at 40,30 in the view, so its
  // point 10,5 is 50,35 there. In the double-click the second press shows up as dblclick, and its
  // release still gives an up and a click.
  const Cas cas[] = {
      {true,
       {"page move 0 10,5", "page down 1 10,5", "page up 1 10,5", "page click", "page down 1 10,5", "page up 1 10,5",
        "page click", "page dblclick", "page up 1 10,5", "page click"}},
      // The same pointer, seen by the view at the page's place plus the point.
      {false,
       {"vue move 0 50,35", "vue down 1 50,35", "vue up 1 50,35", "vue click", "vue down 1 50,35", "vue up 1 50,35",
        "vue click", "vue dblclick", "vue up 1 50,35", "vue click"}},
  };
  for (const Cas& c : cas) {
    seen.clear();
    w.Page1.set_Enabled(c.page_active);
    script::mouse_move_at(w.Page1, 10, 5);
    script::mouse_press_at(w.Page1, 10, 5);
    script::mouse_release_at(w.Page1, 10, 5);
    script::double_click_at(w.Page1, 10, 5);
    EXPECT_EQ(seen, c.attendu) << (c.page_active ? "page enabled" : "page disabled");
  }
}

TEST(PictureBox, ClsPaintPictureAndAutoSize) {
  Window w;
  w.Dessin1.set_ScaleMode(ScaleMode::Pixels);
  w.Dessin1.Move(0, 0, 600, 450);  // twips of the form: 40 x 30 pixels
  w.Dessin1.set_BackColor(rgb(0, 0, 255));
  // Fills the box with the back colour just set, so the pixels read below have a known value.
  w.Dessin1.Cls();
  EXPECT_EQ(w.Dessin1.picture().width(), 40);
  EXPECT_EQ(w.Dessin1.picture().pixel(5, 5), rgb(0, 0, 255));
  Picture red(2, 2, rgb(255, 0, 0));
  // The 2 by 2 picture is stretched over 20 by 10 pixels, covering x from 10 to 29 and y from 10
  // to 19. The pixel at 30,20 lies just outside and stays blue.
  w.Dessin1.PaintPicture(red, 10, 10, 20, 10);
  EXPECT_EQ(w.Dessin1.picture().pixel(10, 10), rgb(255, 0, 0));
  EXPECT_EQ(w.Dessin1.picture().pixel(29, 19), rgb(255, 0, 0));
  EXPECT_EQ(w.Dessin1.picture().pixel(30, 20), rgb(0, 0, 255));
  w.Dessin1.set_AutoSize(true);
  // With AutoSize on, the box takes the size of the picture: 64 by 48 pixels, or 960 by 720 twips.
  w.Dessin1.set_Picture(Picture(64, 48));
  EXPECT_EQ(w.Dessin1.Width(), 64 * kTwipsPerPixel);
  EXPECT_EQ(w.Dessin1.Height(), 48 * kTwipsPerPixel);
}

TEST(PictureBox, PlacedCharactersArePaintedOnlyWhereTheBoxIsShown) {
  Window w;
  w.Show();
  PictureBox vue{w};
  vue.set_ScaleMode(ScaleMode::Pixels);
  vue.Move(0, 0, 1500, 1500);  // 100 x 100 pixels
  PictureBox page{static_cast<Container&>(vue)};
  page.set_BackColor(rgb(255, 255, 255));
  page.set_BorderStyle(0);
  page.Move(0, 0, 10000, 14000);  // a page at 400 %
  auto liste = std::make_shared<GlyphList>();
  FontSpec f;
  f.size = 12;
  liste->fonts.push_back(f);
  // One character every 40 pixels makes 350 rows of 250, or 87500 in all. The visible 100 by 100
  // pixels hold the starts of 3 by 3 of them, well below the limit of 87 checked further down.
  for (int y = 0; y < 14000; y += 40)
    for (int x = 0; x < 10000; x += 40)
      liste->glyphs.push_back({static_cast<float>(x), static_cast<float>(y), 12, 16, 0, 'W', rgb(0, 0, 0)});
  const size_t tous = liste->glyphs.size();
  page.set_glyphs(liste);
  EXPECT_EQ(page.glyphs().get(), liste.get());
  // Grabbing the window draws it at once, so the painted count read next belongs to this drawing.
  const QImage vu = w.window_widget()->grab().toImage();
  ASSERT_GT(page.glyphs_painted(), 0);
  EXPECT_LT(static_cast<size_t>(page.glyphs_painted()), tous / 1000) << "only those in the view's 100 x 100 pixels";
  // Ink where the first character stands.
  const QPoint origine = page.widget()->mapTo(w.window_widget(), QPoint(0, 0));
  bool encre = false;
  // Searches the 12 by 16 cell of the first W for a dark pixel. The page is white and the letter
  // black, so a grey below 128 can only be ink.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 12; ++x)
      if (qGray(vu.pixel(origine.x() + x, origine.y() + y)) < 128) encre = true;
  EXPECT_TRUE(encre);
  page.set_glyphs(nullptr);
  // The count changes only when something is drawn, so the window is grabbed again after the list
  // was taken away.
  w.window_widget()->grab();
  EXPECT_EQ(page.glyphs_painted(), 0);
}

TEST(Fonts, ControlsReportTheFaceAndSizeTheScreenDrawsWith) {
  Window w;
  EXPECT_EQ(w.Label1.FontName(), "") << "as set: nothing yet";
  EXPECT_FALSE(w.Label1.ShownFontName().empty()) << "the face it really draws with";
  w.Label1.set_FontSize(10);
  EXPECT_EQ(w.Label1.FontSize(), 10) << "the size as it was set";
  // 10 points are 13.33 pixels at 96 dpi; cut to 13 pixels, that is 13 * 72 / 96 = 9.75 points.
  // The sizes 12, 9 and 8.25 give 16, 12 and 11 whole pixels and so stay as they are.
  EXPECT_EQ(w.Label1.ShownFontSize(), 9.75) << "13 whole pixels at 96 dpi";
  EXPECT_EQ(screen_font_size(12), 12);
  EXPECT_EQ(screen_font_size(9), 9);
  EXPECT_EQ(screen_font_size(8.25), 8.25);
  const std::vector<std::string> familles = font_families();
  // This part runs only where the font is installed; elsewhere the test ends without it.
  if (std::find(familles.begin(), familles.end(), "Liberation Serif") != familles.end()) {
    w.Label1.set_FontName("Liberation Serif");
    EXPECT_EQ(w.Label1.ShownFontName(), "Liberation Serif");
  }
}

}  // namespace
