/*
 * Plays the user for tests of the window layer. Scripting calls on Dialogs append answers, which
 * take() hands out in order as dialogs are asked for, reporting each mismatch through the
 * installed reporter. The input helpers build Qt mouse, wheel and key events and send them
 * straight to the widget that should receive them, while the waiting helpers run the event loop
 * and schedule actions inside it. The reporter, the live Dialogs, the recorded pop-ups and the
 * widget holding the mouse are global state shared by these calls.
 */
#include "platform/testing.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <cstdio>

#include "common/cp1252.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/form_internal.h"
#include "platform/menu.h"
#include "platform/text.h"

// Qt's own hook for test keys (QtGui exports it for QtTest): the
// ShortcutOverride to the focused object, then the shortcut map. True when
// a shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace platform::testing {

namespace {
// Kept inside the function so that it is built on first use, whatever the order in which globals
// are initialised. An empty function means that no test is running.
std::function<void(const std::string&)>& reporter() {
  static std::function<void(const std::string&)> r;
  return r;
}
Dialogs* g_dialogs = nullptr;
std::vector<std::string> g_popups;

std::string describe(const Shown& s) {
  return std::string(kind_name(s.kind)) + " \"" + cp1252::to_utf8(s.text) + "\" (title \"" + cp1252::to_utf8(s.title) +
         "\")";
}
}  // namespace

// The reporter doubles as the test-mode switch: installing an empty function turns under_test()
// off again.
void set_failure_reporter(std::function<void(const std::string&)> r) { reporter() = std::move(r); }
bool under_test() { return static_cast<bool>(reporter()); }

void report_failure(const std::string& message) {
  if (reporter()) {
    reporter()(message);
  } else {
    std::fprintf(stderr, "scrivok test failure: %s\n", message.c_str());
  }
}

const char* kind_name(DialogKind k) {
  switch (k) {
    case DialogKind::Message: return "message box";
    case DialogKind::Input: return "input box";
    case DialogKind::Open: return "open dialog";
    case DialogKind::Save: return "save dialog";
    case DialogKind::Color: return "colour dialog";
    case DialogKind::Font: return "font dialog";
    case DialogKind::Printer: return "printer dialog";
  }
  return "dialog";
}

Dialogs::Dialogs() {
  // The failure is only reported; the newer object still takes over as the current one.
  if (g_dialogs) report_failure("two testing::Dialogs alive at once");
  g_dialogs = this;
}

Dialogs::~Dialogs() {
  // An older object destroyed after a newer one took over must not unhook the newer one.
  if (g_dialogs == this) g_dialogs = nullptr;
  // With three answers scripted and one used, this reports 2 and describes the second, the next
  // one due.
  if (next_ < answers_.size()) {
    const Answer& a = answers_[next_];
    report_failure(std::to_string(answers_.size() - next_) + " scripted dialog answer(s) never used; the first for a " +
                   kind_name(a.kind) + (a.text ? " \"" + cp1252::to_utf8(*a.text) + "\"" : std::string()));
  }
}

Dialogs* Dialogs::current() { return g_dialogs; }

Dialogs& Dialogs::expect_message(const std::string& text, int answer, std::optional<std::string> title) {
  // Answers are filled by position: kind, text, title, number, typed, font, ok, then printer and
  // real, which keep their defaults here. A member added in the middle of Answer would shift the
  // values in all these calls.
  answers_.push_back({DialogKind::Message, text, std::move(title), answer, std::nullopt, std::nullopt, true});
  return *this;
}
Dialogs& Dialogs::answer_message(int answer) {
  answers_.push_back({DialogKind::Message, std::nullopt, std::nullopt, answer, std::nullopt, std::nullopt, true});
  return *this;
}
Dialogs& Dialogs::answer_input(std::optional<std::string> typed, std::optional<std::string> prompt) {
  // The expected prompt goes into text, which take() compares; what the user types goes into
  // typed, where nullopt stands for Cancel.
  answers_.push_back({DialogKind::Input, std::move(prompt), std::nullopt, 0, std::move(typed), std::nullopt, true});
  return *this;
}
Dialogs& Dialogs::answer_open(std::optional<std::string> path, int filter_index) {
  // The path travels in typed and the filter index in number. No text is expected, so the dialog's
  // filter is not checked.
  answers_.push_back({DialogKind::Open, std::nullopt, std::nullopt, filter_index, std::move(path), std::nullopt, true});
  return *this;
}
Dialogs& Dialogs::answer_save(std::optional<std::string> path, int filter_index) {
  answers_.push_back({DialogKind::Save, std::nullopt, std::nullopt, filter_index, std::move(path), std::nullopt, true});
  return *this;
}
Dialogs& Dialogs::show_real_file_dialog(DialogKind kind) {
  Answer a{kind, std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt, true};
  a.real = true;
  answers_.push_back(std::move(a));
  return *this;
}
Dialogs& Dialogs::answer_color(std::optional<Colour> colour) {
  // Cancel is carried by ok being false, because the stored 0 could also be a colour really
  // chosen.
  answers_.push_back({DialogKind::Color, std::nullopt, std::nullopt, colour.value_or(0), std::nullopt, std::nullopt,
                      colour.has_value()});
  return *this;
}
Dialogs& Dialogs::answer_font(std::optional<FontAnswer> font) {
  // Here Cancel is the missing font; ok stays true either way and says nothing about it.
  answers_.push_back({DialogKind::Font, std::nullopt, std::nullopt, 0, std::nullopt, std::move(font), true});
  return *this;
}
Dialogs& Dialogs::answer_printer(bool ok) {
  answers_.push_back({DialogKind::Printer, std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt, ok});
  return *this;
}
Dialogs& Dialogs::answer_printer(const PrinterChoice& choice) {
  answers_.push_back({DialogKind::Printer, std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt, true, choice});
  return *this;
}

std::optional<Dialogs::Answer> Dialogs::take(const Shown& s) {
  // Recorded before any check, so shown() also lists the dialogs that had no matching answer.
  shown_.push_back(s);
  if (next_ >= answers_.size()) {
    report_failure("unexpected " + describe(s) + ": no scripted answer left");
    return std::nullopt;
  }
  const Answer& a = answers_[next_];
  // On a wrong kind the answer is not consumed: it waits for the next dialog, and counts as unused
  // at destruction if none of its kind comes.
  if (a.kind != s.kind) {
    report_failure("a " + describe(s) + " appeared where a " + kind_name(a.kind) + " was scripted");
    return std::nullopt;
  }
  // From here on the answer is used up. A different text or title is reported, yet the answer is
  // still returned so that the test can go on.
  ++next_;
  if (a.text && *a.text != s.text)
    report_failure(describe(s) + " appeared where the text \"" + cp1252::to_utf8(*a.text) + "\" was scripted");
  if (a.title && *a.title != s.title)
    report_failure(describe(s) + " appeared where the title \"" + cp1252::to_utf8(*a.title) + "\" was scripted");
  // Returned as a copy, so answers scripted later may reallocate the vector without harm to the
  // caller.
  return a;
}

void process_events(int ms) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // One pass over the pending events has been made by now; for zero or less that is all.
  if (ms <= 0) return;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

bool wait_for(const std::function<bool()>& condition, int ms) {
  QElapsedTimer t;
  t.start();
  // The condition is tested before the clock: one that already holds returns true without running
  // the loop, even with ms = 0, and one that comes true during the last pass still counts.
  while (!condition()) {
    if (t.elapsed() >= ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

void after(int ms, std::function<void()> action) {
  // With qApp as context, the action is dropped if the application object is gone before the timer
  // fires.
  QTimer::singleShot(ms, qApp, [action = std::move(action)] { run_handler("testing::after", action); });
}

namespace {
// *done turns true when the action runs; the watch holds the only owner.
void poll(std::weak_ptr<bool> done, std::function<bool()> condition, std::function<void()> action) {
  // A zero timer fires once from the event loop, and each firing that finds the condition false
  // arms the next. Control returns to the loop in between, so the stack does not grow however long
  // the wait.
  QTimer::singleShot(0, qApp,
                     [done = std::move(done), condition = std::move(condition), action = std::move(action)]() mutable {
                       // Locking fails once the Watch is gone, which ends the chain. While it
                       // succeeds, d keeps the flag alive to the end of this call, even if the
                       // action destroys the Watch.
                       const std::shared_ptr<bool> d = done.lock();
                       if (!d || *d) return;
                       // Stays false unless condition() returned true, so a test that did not get
                       // that far is simply tried again.
                       bool holds = false;
                       run_handler("testing::when", [&] { holds = condition(); });
                       if (!holds) {
                         // The captures are moved on to the next timer, which is why the lambda is
                         // mutable; nothing here may use them afterwards.
                         poll(std::move(done), std::move(condition), std::move(action));
                         return;
                       }
                       *d = true;
                       // The flag is already set, so done() answers true while the action runs,
                       // including inside an event loop that the action starts.
                       run_handler("testing::when", action);
                     });
}
}  // namespace

Watch when(std::function<bool()> condition, std::function<void()> action) {
  auto done = std::make_shared<bool>(false);
  poll(done, std::move(condition), std::move(action));
  // poll took only a weak reference, so the flag now lives and dies with the returned Watch;
  // discarding that at once cancels the action.
  return Watch(std::move(done));
}

void click(Control& control) {
  QWidget* w = control.widget();
  // Visibility is judged relative to the window, so a control that is not hidden itself can be
  // clicked even when its window has not been shown.
  if (!w->isEnabled() || !w->isVisibleTo(w->window())) return;
  // Buttons go through Qt's own click(), which needs no position; other widgets get a press and a
  // release at their centre.
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->click();
    return;
  }
  const QPointF centre = QRectF(w->rect()).center();
  QWidget* target = w;
  QMouseEvent press(QEvent::MouseButtonPress, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // In a release, Qt's set of held buttons no longer includes the one let go, hence NoButton.
  QMouseEvent release(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

namespace {
Qt::MouseButton qt_button_of(int button) {
  if (button == vbRightButton) return Qt::RightButton;
  if (button == vbMiddleButton) return Qt::MiddleButton;
  // A value that is neither the right nor the middle button counts as the left one.
  return Qt::LeftButton;
}

Qt::KeyboardModifiers qt_modifiers_of(int shift) {
  Qt::KeyboardModifiers m;
  if (shift & vbShiftMask) m |= Qt::ShiftModifier;
  if (shift & vbCtrlMask) m |= Qt::ControlModifier;
  if (shift & vbAltMask) m |= Qt::AltModifier;
  return m;
}

// One mouse event where the control takes the mouse: a button on its mark
// and its text only (near its left end), any other control at its centre.
// `held` are the buttons down once the event has happened.
void send_mouse(Control& control, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int shift) {
  QWidget* w = control.widget();
  if (!w->isEnabled() || !w->isVisibleTo(w->window())) return;
  const QRectF r(w->rect());
  // The point lies 8 pixels from the left end, or halfway across a narrower button: 100 wide gives
  // 8, 10 wide gives 5.
  const QPointF p =
      qobject_cast<QAbstractButton*>(w) ? QPointF(std::min(8.0, r.width() / 2), r.center().y()) : r.center();
  QMouseEvent e(type, p, w->mapToGlobal(p), button, held, qt_modifiers_of(shift));
  QApplication::sendEvent(w, &e);
}

Qt::MouseButtons qt_buttons_of(int buttons) {
  Qt::MouseButtons b;
  if (buttons & vbLeftButton) b |= Qt::LeftButton;
  if (buttons & vbRightButton) b |= Qt::RightButton;
  if (buttons & vbMiddleButton) b |= Qt::MiddleButton;
  return b;
}

// The widget a press went to: as the window system does, it gets the moves
// and the release until no button is held.
QPointer<QWidget> g_mouse_grabber;

void send_mouse_at(Control& control, QEvent::Type type, double x, double y, Qt::MouseButton button,
                   Qt::MouseButtons held, int shift) {
  QWidget* w = control.widget();
  if (!w->isVisibleTo(w->window())) return;
  const QPointF p(x, y);
  // A press looks for its target afresh, and so does a move with no button held; only a release or
  // a move with a button down follows the grabber.
  const bool grabbed =
      g_mouse_grabber && type != QEvent::MouseButtonPress && (held || type == QEvent::MouseButtonRelease);
  QWidget* target = grabbed ? g_mouse_grabber.data() : w->childAt(p.toPoint());
  // childAt finds nothing where no child lies, or outside the rectangle; the control itself then
  // takes the event.
  if (!target) target = w;
  // The position is converted to the target's own coordinates: with a child at (10, 20), the point
  // (15, 25) becomes (5, 5).
  const QPointF local = target == w ? p : target->mapFrom(w, p);
  // The grabber is settled before the event is sent, so a handler that sends mouse events itself
  // finds it up to date.
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) g_mouse_grabber = target;
  if (!held) g_mouse_grabber = nullptr;
  QMouseEvent e(type, local, target->mapToGlobal(local), button, held, qt_modifiers_of(shift));
  QApplication::sendEvent(target, &e);
}
}  // namespace

void mouse_press_at(Control& control, double x, double y, int button, int shift) {
  const Qt::MouseButton b = qt_button_of(button);
  send_mouse_at(control, QEvent::MouseButtonPress, x, y, b, b, shift);
}

void mouse_release_at(Control& control, double x, double y, int button, int shift) {
  send_mouse_at(control, QEvent::MouseButtonRelease, x, y, qt_button_of(button), Qt::NoButton, shift);
}

void double_click_at(Control& control, double x, double y, int button, int shift) {
  const Qt::MouseButton b = qt_button_of(button);
  send_mouse_at(control, QEvent::MouseButtonPress, x, y, b, b, shift);
  // This release clears the grabber, so the double-click looks for its target again, in case the
  // first click changed what lies there.
  send_mouse_at(control, QEvent::MouseButtonRelease, x, y, b, Qt::NoButton, shift);
  send_mouse_at(control, QEvent::MouseButtonDblClick, x, y, b, b, shift);
  send_mouse_at(control, QEvent::MouseButtonRelease, x, y, b, Qt::NoButton, shift);
}

void mouse_move_at(Control& control, double x, double y, int buttons, int shift) {
  // Qt names no causing button for a move; the buttons down appear only in the held set.
  send_mouse_at(control, QEvent::MouseMove, x, y, Qt::NoButton, qt_buttons_of(buttons), shift);
}

void mouse_press(Control& control, int button, int shift) {
  const Qt::MouseButton b = qt_button_of(button);
  send_mouse(control, QEvent::MouseButtonPress, b, b, shift);
}

void mouse_release(Control& control, int button, int shift) {
  send_mouse(control, QEvent::MouseButtonRelease, qt_button_of(button), Qt::NoButton, shift);
}

void double_click(Control& control, int button, int shift) {
  const Qt::MouseButton b = qt_button_of(button);
  send_mouse(control, QEvent::MouseButtonPress, b, b, shift);
  send_mouse(control, QEvent::MouseButtonRelease, b, Qt::NoButton, shift);
  send_mouse(control, QEvent::MouseButtonDblClick, b, b, shift);
  send_mouse(control, QEvent::MouseButtonRelease, b, Qt::NoButton, shift);
}

void mouse_move(Control& control, int shift) {
  send_mouse(control, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, shift);
}

void wheel(Control& control, int notches) {
  QWidget* w = control.widget();
  if (!w->isVisible()) return;
  constexpr int kNotch = 120;  // eighths of a degree
  const QPointF global = w->mapToGlobal(QRectF(w->rect()).center());
  // Qt hands a wheel event a widget leaves on to its parents only when it
  // comes from the window system: the same route, by hand.
  for (QWidget* t = w; t; t = t->isWindow() ? nullptr : t->parentWidget()) {
    // Qt counts turns away from the user as positive, hence the minus sign: 2 notches down give
    // -240. Each widget on the way up gets its own event, with the position in its own
    // coordinates.
    QWheelEvent e(t->mapFromGlobal(global), global, QPoint(), QPoint(0, -kNotch * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // Starts as not accepted, so that the climb stops only where a receiver accepted the event; it
    // ends at the window in any case.
    e.setAccepted(false);
    QApplication::sendEvent(t, &e);
    if (e.isAccepted()) return;
  }
}

ScreenRect shown_on_screen(const Control& control) {
  QWidget* w = control.widget();
  if (!w->isVisible()) return {};
  // The bounding box of the unobscured part: what the containers cut off is left out, but gaps
  // within it are included.
  const QRect seen = w->visibleRegion().boundingRect();
  if (seen.isEmpty()) return {};
  const QPoint at = w->mapToGlobal(seen.topLeft());
  const qreal ratio = w->devicePixelRatioF();
  // Each value is rounded by itself: at a ratio of 1.5, a width of 33 becomes 50.
  auto px = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
  return {px(at.x()), px(at.y()), px(seen.width()), px(seen.height())};
}

bool has_focus(const Control& control) {
  QWidget* w = control.widget();
  // Asks the window and not the application, so the answer also holds while the window is
  // inactive. Focus on a child, such as an inner edit line, counts as the control's.
  QWidget* f = w->window()->focusWidget();
  return f && (f == w || w->isAncestorOf(f));
}

void pick(MenuItem& item) {
  if (!item.Enabled() || !item.Visible()) return;
  item.click();
}

namespace {
void send_key(QWidget* w, int qt_key, const QString& text, Qt::KeyboardModifiers mods) {
  // As a keyboard's key: the shortcuts first, then the focused control when
  // none took it.
  const bool shortcut = qt_sendShortcutOverrideEvent(w, 0, qt_key, mods, text);
  QKeyEvent press(QEvent::KeyPress, qt_key, mods, text);
  if (!shortcut) QApplication::sendEvent(w, &press);
  // The release is sent even when a shortcut took the press.
  QKeyEvent release(QEvent::KeyRelease, qt_key, mods, text);
  QApplication::sendEvent(w, &release);
}

int qt_key_of(int code) {
  // Qt uses the same numbers for capitals and digits. Small letters are not key codes here: 97
  // ends as Key_unknown.
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return code;
  // F1 to F24 are consecutive on both sides: 115 gives Key_F1 + 3, which is F4.
  if (code >= 112 && code <= 135) return Qt::Key_F1 + (code - 112);
  switch (code) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    case 33: return Qt::Key_PageUp;
    case 34: return Qt::Key_PageDown;
    case 35: return Qt::Key_End;
    case 36: return Qt::Key_Home;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    case 46: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
  }
}

QWidget* key_target(Control& control) {
  QWidget* w = control.widget();
  // A focus proxy wins over the search below, which looks at direct children only and takes the
  // first edit line.
  if (QWidget* p = w->focusProxy()) return p;
  // A combo box's edit line takes its keys.
  for (QObject* child : w->children())
    if (auto* cw = qobject_cast<QWidget*>(child); cw && cw->inherits("QLineEdit")) return cw;
  return w;
}
}  // namespace

void type(Control& control, const std::string& text) {
  QWidget* w = key_target(control);
  for (char c : text) {
    if (c == '\r') {
      send_key(w, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
      continue;
    }
    // Converted one byte at a time, so each byte must stand for one character; s[0] relies on it.
    const QString s = to_qstring(std::string_view(&c, 1));
    const QChar ch = s[0];
    // A letter's key is its capital: "a" and "A" both send 65, the second with Shift. Any other
    // character below 128 is its own key; beyond that the key is unknown and only the text carries
    // the character.
    const int key = ch.isLetter()
                        ? ch.toUpper().unicode()
                        : (ch.unicode() < 128 ? static_cast<int>(ch.unicode()) : static_cast<int>(Qt::Key_unknown));
    send_key(w, key, s, ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
  }
}

void press_key(Control& control, int key_code, int shift) {
  Qt::KeyboardModifiers m;
  if (shift & vbShiftMask) m |= Qt::ShiftModifier;
  if (shift & vbCtrlMask) m |= Qt::ControlModifier;
  if (shift & vbAltMask) m |= Qt::AltModifier;
  QString text;
  // Enter, Escape and Backspace carry their control character, as from a keyboard. Other keys go
  // without text, so a letter pressed this way can trigger a shortcut or a key handler but types
  // nothing.
  if (key_code == 13) text = QStringLiteral("\r");
  else if (key_code == 27) text = QString(QChar(27));
  else if (key_code == 8) text = QString(QChar(8));
  send_key(key_target(control), qt_key_of(key_code), text, m);
}

void activate(Form& form) {
  QWidget* w = form.window_widget();
  w->raise();
  w->activateWindow();
  // Tells Qt directly which window is active instead of waiting for the window system to grant it;
  // process_events then delivers the resulting events.
  QApplication::setActiveWindow(w);
  process_events();
}

void activate_other_program() {
  QApplication::setActiveWindow(nullptr);
  process_events();
}

void close_box(Form& form) {
  // close() asks through a close event that can be refused, so the form may still be shown
  // afterwards.
  form.window_widget()->close();
  process_events();
}

std::vector<Form*> shown_forms() {
  std::vector<Form*> shown;
  // loaded() is asked first, so Visible() is not called on a form that is not loaded.
  for (Form* f : FormInternals::forms())
    if (f->loaded() && f->Visible()) shown.push_back(f);
  return shown;
}

const std::vector<std::string>& popups() { return g_popups; }
// The list grows over the whole run, so a test that checks it has to clear it first.
void clear_popups() { g_popups.clear(); }
void note_popup(const std::string& caption) { g_popups.push_back(caption); }

}  // namespace platform::testing

namespace platform::testing {

std::string shown_text(const TextBox& box) {
  // Read from the widget and not from the box's own value, so that the two can be compared. A
  // widget of neither class gives an empty string.
  if (auto* ligne = qobject_cast<QLineEdit*>(box.widget())) return from_qstring(ligne->text());
  if (auto* page = qobject_cast<QPlainTextEdit*>(box.widget())) return from_qstring(page->toPlainText());
  return {};
}

}  // namespace platform::testing
