#pragma once
// Inside the window layer only: the Qt side of forms and controls.
#include <QColor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <QSize>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"

namespace platform {

class CommandButton;
class PictureBox;

QColor to_qcolor(Colour c);
Colour from_qcolor(const QColor& c);

// Reports a fault of the layer or of a handler: to the test hook when one is
// installed, else to stderr. Never throws.
void report_fault(const std::string& what);

// Runs an event handler; an exception never leaves it.
template <class Fn>
void run_handler(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    report_fault(std::string("exception in ") + what + ": " + e.what());
  } catch (...) {
    report_fault(std::string("exception in ") + what);
  }
}

// The lines of a text cut at CR LF, a lone CR or a lone LF, as text is
// measured and drawn (the empty text is one empty line).
std::vector<std::string_view> text_lines(std::string_view text);

// The original's key code of a Qt key (0 when it has none) and shift state.
int key_code_of(int qt_key);
int shift_of(Qt::KeyboardModifiers m);
int button_of(Qt::MouseButton b);

class FormWindow;

struct Form::Impl {
  QPointer<FormWindow> window;
  QWidget* client = nullptr;
  std::vector<QEventLoop*> waits;  // local loops ending when the window hides
  CommandButton* default_button = nullptr;
  CommandButton* cancel_button = nullptr;
  CommandButton* way_out = nullptr;
  std::vector<PictureBox*> aligned;  // picture boxes aligned to top or bottom
  bool control_box = true;
  // The control that had the focus when the window was disabled: Qt takes the
  // focus out of a disabled window, the original's window kept it.
  QPointer<QWidget> focus_while_disabled;
  // When the window was last shown from hidden and last disabled, in the
  // order of the program's shows and disables (0: hidden / never): what a
  // close from outside gives back.
  uint64_t shown_at = 0;
  uint64_t disabled_at = 0;
  // What the inner size was last computed from: the frame's extra size
  // (frame geometry minus inner geometry, pixels; none until the window
  // manager has framed the window) and the inner size asked for then. A
  // window manager frames a window some time after it is shown: while the
  // inner size is still the one asked for, a new frame is the window
  // manager's doing, not the user's, and the outer size set by code stands.
  QSize frame_extra;
  QSize inner_asked;
  // A fixed window larger than the screen's free area: the window takes the
  // room there is and its client area scrolls inside it, keeping the room its
  // controls were laid out for (null while the window fits).
  QScrollArea* scroll = nullptr;
  QSize full_outer;      // the outer size the code set, in pixels, while scrolled
  bool fitting = false;  // inside fit_in_free_area: its sizing is not the code's
};

// Access to the private parts of forms and controls from the layer's files.
class FormInternals {
 public:
  static Form::Impl& impl(Form& f) { return *f.impl_; }
  static void fire_activate(Form& f);
  static void fire_deactivate(Form& f) {
    run_handler("Form_Deactivate", [&] { f.Form_Deactivate(); });
  }
  static void fire_lost_focus(Form& f) {
    if (f.loaded_) run_handler("Form_LostFocus", [&] { f.Form_LostFocus(); });
  }
  static void fire_resize(Form& f);
  static void layout_aligned(Form& f);
  static bool close_box(Form& f);  // true when the window may close
  // A window the window manager closed: the windows it disabled while it was
  // shown are enabled again, as its own way out would have done.
  static void release_owners(Form& f, uint64_t shown_at);
  // Every window alive, in the order of their creation.
  static const std::vector<Form*>& forms();
  static void hidden(Form& f);
  static bool preview_key_down(Form& f, int& code, int shift);
  static bool preview_key_press(Form& f, int& ascii);
  static void form_key_down(Form& f, int& code, int shift) {
    run_handler("Form_KeyDown", [&] { f.Form_KeyDown(code, shift); });
  }
  static void form_key_press(Form& f, int& ascii) {
    run_handler("Form_KeyPress", [&] { f.Form_KeyPress(ascii); });
  }
  static void note_geometry(Form& f);
  // Brings a window about to open into the free area of its screen (the
  // screen less the panels): its frame's top-left corner inside it, so that
  // the title bar can be reached, the whole window inside it when it fits; a
  // window larger than it is shrunk to it, a fixed one scrolling its controls
  // in the room left. A borderless window stands where its code put it.
  static void fit_in_free_area(Form& f);
  static void start_scrolling(Form& f, QSize full_outer);
  static void end_scrolling(Form& f);
};

// The top-level widget of a Form.
class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form& form);
  Form& form;

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// The client area: the form's background and the parent of its controls.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(QWidget* parent) : QWidget(parent) {}
};

// Whether a key of the window's menu items runs its item (the item's menus'
// opening handlers have run for it): a focused control then lets it go by,
// as the menus came first in the original.
bool menu_key_wins(QWidget* window, const QKeyEvent& key);
// A key reached a control: the decision above is spent.
void menu_key_done();

// Applies the palette roles for foreground and background of a widget.
void apply_colours(QWidget* w, Colour fore, Colour back);

}  // namespace platform
