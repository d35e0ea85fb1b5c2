#pragma once
// Scripting the window layer in tests.
//
// The test program's main installs a failure reporter (set_failure_reporter,
// gtest's ADD_FAILURE in tests/support/test_main.cpp). While one is installed:
// - no real dialog ever opens; each dialog takes the next answer scripted in
//   the live Dialogs object; a dialog with no matching answer reports a
//   failure at once and gets the cancelling answer (never a hang);
// - a modal wait gives up after 10 s with a failure;
// - pop-up menus are recorded instead of shown;
// - faults of handlers (exceptions) are reported as failures.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/printer.h"

namespace platform {
class Control;
class CommandButton;
class Form;
class MenuItem;
class TextBox;
}  // namespace platform

namespace platform::testing {

void set_failure_reporter(std::function<void(const std::string& message)> reporter);
bool under_test();
void report_failure(const std::string& message);

enum class DialogKind { Message, Input, Open, Save, Color, Font, Printer };
const char* kind_name(DialogKind k);

// One dialog as it was asked for.
struct Shown {
  DialogKind kind;
  std::string text;  // the message or the prompt; the filter for file dialogs
  std::string title;
  int buttons = 0;  // msgbox's buttons and icon
};

// The chosen font of a scripted font dialog.
struct FontAnswer {
  std::string name;
  double size = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
};

// The script of the dialogs of one test: answers are taken in order, each by
// the next dialog; the kind must match, and the text and title when given.
// Only one Dialogs may live at a time. Answers left at destruction fail.
class Dialogs {
 public:
  Dialogs();
  ~Dialogs();
  Dialogs(const Dialogs&) = delete;
  Dialogs& operator=(const Dialogs&) = delete;

  // A message box whose text is exactly `text` (and title, when given).
  Dialogs& expect_message(const std::string& text, int answer, std::optional<std::string> title = std::nullopt);
  // Any message box.
  Dialogs& answer_message(int answer);
  // Input box: nullopt = Cancel.
  Dialogs& answer_input(std::optional<std::string> typed, std::optional<std::string> prompt = std::nullopt);
  // Open or save dialog: the full path chosen, or nullopt = Cancel; the
  // filter index chosen (1-based) stays as it was when 0.
  Dialogs& answer_open(std::optional<std::string> path, int filter_index = 0);
  Dialogs& answer_save(std::optional<std::string> path, int filter_index = 0);
  Dialogs& answer_color(std::optional<Colour> colour);
  Dialogs& answer_font(std::optional<FontAnswer> font);
  Dialogs& answer_printer(bool ok);
  // The printer dialog confirmed with `choice` made in it.
  Dialogs& answer_printer(const PrinterChoice& choice);
  // The next open or save dialog opens for real, as it does for a user: the
  // test drives it from the event loop (`when`, `after`) with real keys and
  // clicks, and its choice comes back through the layer's conversion.
  Dialogs& show_real_file_dialog(DialogKind kind);

  // Every dialog asked for while this object lives, in order.
  const std::vector<Shown>& shown() const { return shown_; }
  // Answers scripted and not used yet.
  int pending() const { return static_cast<int>(answers_.size() - next_); }

  struct Answer {
    DialogKind kind;
    std::optional<std::string> text;   // expected message or prompt
    std::optional<std::string> title;  // expected title
    int number = 0;                    // msgbox answer, filter index, colour
    std::optional<std::string> typed;  // input text or path; nullopt = cancel
    std::optional<FontAnswer> font;
    bool ok = true;
    std::optional<PrinterChoice> printer;  // what the printer dialog chose
    bool real = false;                     // the real dialog opens
  };
  // For the layer: the answer to a dialog, or nullopt after reporting a failure.
  std::optional<Answer> take(const Shown& s);
  static Dialogs* current();

 private:
  std::vector<Answer> answers_;
  size_t next_ = 0;
  std::vector<Shown> shown_;
};

// Runs the event loop for about `ms` milliseconds (0: pending events only).
void process_events(int ms = 0);
// Runs the event loop until `condition` holds, for at most `ms`
// milliseconds; whether it holds. For what another program or the window
// system does in its own time.
bool wait_for(const std::function<bool()>& condition, int ms = 10000);
// Runs `action` from the event loop after `ms` milliseconds: to act inside a
// modal wait (click the OK button of a window shown modally).
void after(int ms, std::function<void()> action);
// Runs `action` from the event loop at the first pass where `condition`
// holds, testing it again at each later pass: to act at a given point of a
// long run that yields, which a delay reaches at a different point on a busy
// machine. Nothing more happens once the returned object is gone.
class Watch {
 public:
  explicit Watch(std::shared_ptr<bool> done) : done_(std::move(done)) {}
  // Whether the action ran.
  bool done() const { return done_ && *done_; }

 private:
  std::shared_ptr<bool> done_;  // the only owner: the event loop holds a weak one
};
[[nodiscard]] Watch when(std::function<bool()> condition, std::function<void()> action);

// A user at the real file dialog (Dialogs::show_real_file_dialog), driven
// from the event loop while the dialog runs: once it shows, the folder
// `dossier` is typed into its name box and Enter pressed, so that the dialog
// goes there; then the file `nom` (a name of that folder, the system's bytes)
// is clicked in the dialog's list once the list shows it, or, with
// `taper`, typed into the name box (a name that does not exist yet); then the
// dialog's Open or Save button is clicked, and Qt's own question about
// replacing a file, when it comes, answered by `remplacer` (Yes or No). The
// watch is done once the button was clicked.
// Whether the windows are drawn on an X display (the xcb platform), not offscreen.
bool on_x_display();
struct Choix_fichier {
  std::string dossier;
  std::string nom;
  bool taper = false;
  bool remplacer = true;
};
[[nodiscard]] Watch choose_in_file_dialog(const Choix_fichier& choix);

// A user's click: nothing happens when the control is disabled or hidden.
void click(Control& control);
// A user's choice of a menu item: nothing when disabled or invisible.
void pick(MenuItem& item);
// Real mouse events sent to the control's widget where it takes the mouse
// (near the left end of a button, where its mark is; the centre of any other
// control), in Qt's order, so that its handlers see what a user's mouse gives
// them. `button` is vbLeftButton, vbRightButton or vbMiddleButton; `shift`
// the vbShiftMask, vbCtrlMask and vbAltMask held. Nothing happens when the
// control is disabled or hidden.
void mouse_press(Control& control, int button = vbLeftButton, int shift = 0);
void mouse_release(Control& control, int button = vbLeftButton, int shift = 0);
// Press, release, double-click, release: the second press of a double-click
// reaches the widget as the double-click event only.
void double_click(Control& control, int button = vbLeftButton, int shift = 0);
// The mouse passing over the control with no button held.
void mouse_move(Control& control, int shift = 0);
// The same at (x, y) pixels from the control's top-left corner, as the
// user's pointer there gives them: the event reaches the widget that lies at
// that point (a child of the control, or the control itself, also outside
// its rectangle), enabled or not, and goes on from there as Qt routes it.
// While a button is held, moves and the release go to the widget the press
// went to, wherever the point lies. `buttons` are the buttons held during
// the move. Nothing happens when the control is hidden.
void mouse_press_at(Control& control, double x, double y, int button = vbLeftButton, int shift = 0);
void mouse_release_at(Control& control, double x, double y, int button = vbLeftButton, int shift = 0);
void double_click_at(Control& control, double x, double y, int button = vbLeftButton, int shift = 0);
void mouse_move_at(Control& control, double x, double y, int buttons = 0, int shift = 0);
// A user's turn of the mouse wheel over the control, `notches` towards the
// bottom (negative: towards the top). What the control leaves goes on to
// what holds it, as Qt routes it: a window larger than the screen scrolls.
void wheel(Control& control, int notches);
// The part of the control that the screen shows now, in the display's own
// pixels (at two pixels a point: twice the control's pixels): the control as
// its window and the window's scrolling leave it seen. Empty (0 x 0) when
// nothing of it shows.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};
ScreenRect shown_on_screen(const Control& control);
// Whether the control holds its window's keyboard focus (the focus it has
// again when the window is active).
bool has_focus(const Control& control);
// Types the text key by key into the control that has the focus in `control`
// (KeyDown, KeyPress and KeyUp run); "\r" is the Enter key.
void type(Control& control, const std::string& text);
// Presses one key (vbKey... code) with the shift state on the control.
void press_key(Control& control, int key_code, int shift = 0);
// Gives the window the focus, as the user's click on it, and lets the
// activation events run.
void activate(Form& form);
// The user turns to another program: no window of this one stays active.
void activate_other_program();
// The user's click on the window's close box (QueryUnload with vbFormControlMenu).
void close_box(Form& form);
// The program's windows shown now, in the order of their creation.
std::vector<Form*> shown_forms();
// Every item of the window's menu bar and of its sub-menus, in menu order (an
// item before its sub-items), separators included.
std::vector<MenuItem*> menu_items(Form& form);
// What the box's widget holds for the screen to show, in the model's bytes
// (a multi-line box's line breaks as LF): Text() once the widget is up to date.
std::string shown_text(const TextBox& box);
// What a user sees wrong in a window as it is laid out now: a caption that its
// control cuts (too wide or too high for what the control leaves to its text),
// a control that its container cuts, or two shown controls of one container
// that cover each other. Controls are named by kind, caption and place in
// their container's units ("CommandButton \"&Supprimer\" 105,2625").
struct LayoutFault {
  std::string kind;  // "coupe", "depasse" or "recouvre"
  std::string control;
  std::string other;  // the control covered, or the container cut into
  std::string text() const;
};
std::vector<LayoutFault> layout_faults(Form& form);
// The inside of the control (within its border) as the screen shows it now
// (what its window last painted),
// not as it would draw afresh; an empty picture when its window has not been
// drawn. For a drawing the program changed without asking for a repaint.
Picture on_screen(const Control& control);
// The captions of the pop-up menus asked for, in order.
const std::vector<std::string>& popups();
void clear_popups();
void note_popup(const std::string& caption);  // for the layer

}  // namespace platform::testing
