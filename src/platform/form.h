#pragma once
// Windows and the base of their controls.
//
// A window of the program is a class deriving from Form; its controls are
// members constructed with the window (or a Frame / PictureBox of it) as their
// container. Window events are virtual members; control events are public
// std::function members named for the event (Click, Change ...), wired in the
// window's constructor.
//
// Units: geometry is given in the container's scale, twips by default
// (15 twips = 1 pixel at 96 dpi); a container set to pixels takes pixels.
// The value a program sets is the value it reads back; the widget stands at
// the nearest pixel.
//
// Colours are R + 256 G + 65536 B. Text is Windows-1252.
//
// Ownership: a control's widget belongs to its container's widget; destroying
// the control removes the widget. Forms own their top-level window. No call
// here throws; an event handler that throws is caught by the layer (the
// exception never reaches the event loop) and reported to the test hook.
#include <functional>
#include <map>
#include <memory>
#include <string>

class QEvent;
class QWidget;

namespace platform {

using Colour = int32_t;  // R + 256 G + 65536 B

constexpr int kTwipsPerPixel = 15;
// Twips to the nearest pixel, and back.
int twips_to_pixels(int twips);
constexpr int pixels_to_twips(int pixels) { return pixels * kTwipsPerPixel; }

enum class ScaleMode { Twips = 1, Pixels = 3 };

// The screen the windows open on, in twips (the original's Screen object).
struct Screen {
  static int Width();
  static int Height();
};

// Mouse buttons and shift states as the original's events give them.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// Unload modes passed to Form_QueryUnload.
constexpr int vbFormControlMenu = 0;  // the close box
constexpr int vbFormCode = 1;         // Unload() from code
constexpr int vbAppWindows = 2;       // the session ends

// Key codes of KeyDown / KeyUp (letters and digits are their capital ASCII codes).
constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyF1 = 112;  // F2 .. F12 follow

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
enum class BorderStyle { None = 0, Fixed = 1, Sizable = 2 };

class Form;
class CommandButton;

// Something controls can be placed in: a Form, a Frame or a PictureBox.
class Container {
 public:
  virtual ~Container() = default;
  virtual QWidget* client_widget() const = 0;  // for the layer
  virtual Form& form() = 0;
  // Units of the children's geometry.
  ScaleMode ScaleMode_() const { return scale_mode_; }
  void set_ScaleMode(ScaleMode m) { scale_mode_ = m; }
  // Container units <-> pixels.
  int to_pixels(int units) const;
  int from_pixels(int pixels) const;

 protected:
  ScaleMode scale_mode_ = ScaleMode::Twips;
};

// What every visible control has. Copying is not allowed.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void set_Left(int v);
  void set_Top(int v);
  void set_Width(int v);
  void set_Height(int v);
  // The original's Move: any of the four at once.
  void Move(int left, int top, int width, int height);
  void Move(int left, int top);

  bool Visible() const { return visible_; }
  void set_Visible(bool v);
  bool Enabled() const { return enabled_; }
  void set_Enabled(bool v);

  const std::string& Tag() const { return tag_; }
  void set_Tag(const std::string& t) { tag_ = t; }
  const std::string& ToolTipText() const { return tooltip_; }
  void set_ToolTipText(const std::string& t);
  // Index in its control array, -1 when the control is not in one.
  int Index() const { return index_; }
  void set_Index(int i) { index_ = i; }

  Colour ForeColor() const { return fore_; }
  void set_ForeColor(Colour c);
  Colour BackColor() const { return back_; }
  void set_BackColor(Colour c);

  // The font as it was set (FontName() is "" until it is set).
  const std::string& FontName() const { return font_name_; }
  double FontSize() const { return font_size_; }
  // The font as the screen draws the control's text: the face it really got
  // (the family the font system matched) and the size in whole pixels at 96
  // dots per inch, in points (10 points draw at 13 pixels: 9.75).
  std::string ShownFontName() const;
  double ShownFontSize() const;
  bool FontBold() const { return font_bold_; }
  bool FontItalic() const { return font_italic_; }
  void set_FontName(const std::string& name);
  void set_FontSize(double points);
  void set_FontBold(bool b);
  void set_FontItalic(bool b);

  void SetFocus();
  void Refresh();
  // Brings the control above its siblings.
  void ZOrder_front();

  Container& container() const { return *container_; }
  QWidget* widget() const { return widget_; }  // for the layer and tests

  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  // Keys as the original gives them: KeyDown/KeyUp with a key code (vbKeyF1 ...)
  // and the shift state; KeyPress with the Windows-1252 code of the character
  // typed (13 Enter, 8 Backspace, 27 Escape). Setting key_ascii to 0 drops the
  // key; another value types that character instead.
  std::function<void(int& key_code, int shift)> KeyDown;
  std::function<void(int& key_code, int shift)> KeyUp;
  std::function<void(int& key_ascii)> KeyPress;

 protected:
  // The widget is created by the derived class, parented to container.client_widget().
  Control(Container& container, QWidget* widget, int width_px, int height_px);
  void apply_geometry();
  // Sends the events of an inner widget (a viewport, an edit line) to handle_event too.
  void filter_events_of(QWidget* inner);
  // Takes a size decided by the widget (autosize), in pixels.
  void adopt_pixel_size(int width_px, int height_px);
  void apply_palette();
  void apply_font();
  virtual void on_geometry_changed() {}
  // Events of the widget, filtered before the widget sees them; true = eaten.
  virtual bool handle_event(QEvent* event);
  // Types one character in place of the key pressed (text boxes, combo boxes).
  virtual void type_character(int key_ascii) {}

  Container* container_;
  QWidget* widget_;

 private:
  int left_ = 0;
  int top_ = 0;
  int width_;
  int height_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string tag_;
  std::string tooltip_;
  int index_ = -1;
  Colour fore_ = 0x000000;
  Colour back_ = -1;  // -1: the style's own colour until set
  std::string font_name_;
  double font_size_ = 8.25;
  bool font_bold_ = false;
  bool font_italic_ = false;
  friend class FormInternals;
};

// A top-level window. Nothing happens on construction: the first use (load(),
// Show(), or the window's accessor) fires Form_Load once; Unload() ends that
// life and the next use loads it again (controls keep their values: Form_Load
// sets what must start afresh).
class Form : public Container {
 public:
  Form();
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  QWidget* client_widget() const override;
  Form& form() override { return *this; }
  QWidget* window_widget() const;  // the top-level widget, for the layer and tests

  // Fires Form_Load when the window is not loaded; returns at once otherwise.
  void load();
  bool loaded() const { return loaded_; }

  // Modeless show: loads, shows, raises and activates. A window hidden until
  // then opens inside the free area of its screen (the screen less its
  // panels), its frame's top-left corner first: a window larger than that
  // area is shrunk to it, a fixed one keeping the room its controls were
  // laid out in and scrolling them. A borderless window opens where its code
  // put it.
  void Show();
  // Modal show: other windows take no input and the call returns when this
  // window is hidden or unloaded.
  void Show(bool modal);
  void Hide();
  // Fires QueryUnload(cancel, vbFormCode) then Unload(cancel); when neither
  // cancels the window hides and is no longer loaded. True when it unloaded.
  bool Unload();
  void Refresh();
  // Runs a local event loop until the window is hidden (returns at once when
  // it is not visible). Under the test hook it gives up, with a failure, after 10 s.
  void wait_while_visible();

  const std::string& Caption() const { return caption_; }
  void set_Caption(const std::string& c);
  bool Enabled() const;
  void set_Enabled(bool e);
  bool Visible() const;
  void set_Visible(bool v);

  // Outer geometry in twips: the place of the frame's top-left corner and
  // the size, the window manager's frame and title bar included, as the
  // program sets them and saves them. A window manager frames a window after
  // it is shown: the outer size set by code stands, and the window's inner
  // part takes what the frame leaves.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void set_Left(int twips);
  void set_Top(int twips);
  void set_Width(int twips);
  void set_Height(int twips);
  void Move(int left, int top, int width, int height);
  // Sizes the window, at its present place, so that its client area (below
  // the menu bar) is width x height twips; Width() and Height() then give
  // the outer size as far as the window's frame is known.
  void set_client_size(int width, int height);
  // Centres the window on the screen's free area at its present size; a
  // window larger than that area has its top-left corner at the area's.
  void centre_on_screen();

  // The client area in the form's ScaleMode (below the menu bar).
  int ScaleWidth() const;
  int ScaleHeight() const;

  WindowState windowState() const;
  void set_WindowState(WindowState s);
  Colour BackColor() const { return back_; }
  void set_BackColor(Colour c);
  BorderStyle borderStyle() const { return border_; }
  void set_BorderStyle(BorderStyle b);
  // Without a control box the window has no close, minimise or maximise button.
  void set_ControlBox(bool shown);
  void set_ShowInTaskbar(bool shown);
  // For a splash: above every window, and showing it does not take the focus.
  void set_topmost(bool on);
  void set_no_activate(bool on);
  // The button that is the window's own way out ("&Quitter", "&OK"): a close
  // from outside (Alt+F4, the window menu) presses it instead of unloading
  // the window behind its back, and is refused while the window itself (a
  // window waiting on another over it) or the button is disabled, or the
  // button hidden. Without one, such a close unloads the window (QueryUnload
  // with vbFormControlMenu may refuse) and enables again the windows it
  // disabled while it was shown.
  void set_way_out(CommandButton& button);
  // Key events of the controls go to Form_KeyDown / Form_KeyPress first.
  void set_KeyPreview(bool on) { key_preview_ = on; }
  bool KeyPreview() const { return key_preview_; }

  // The window that has the focus among this program's windows, or nullptr.
  static Form* active_form();

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  // Every loss of the focus: to another of the program's windows, to a
  // message box or to another program (Form_Deactivate fires only for the
  // first, as the original's does).
  virtual void Form_LostFocus() {}
  virtual void Form_QueryUnload(int& cancel, int unload_mode) {}
  virtual void Form_Unload(int& cancel) {}
  virtual void Form_Resize() {}
  virtual void Form_KeyDown(int& key_code, int shift) {}
  virtual void Form_KeyPress(int& key_ascii) {}

 public:
  struct Impl;  // the layer's side

 private:
  std::unique_ptr<Impl> impl_;
  bool loaded_ = false;
  bool loading_ = false;
  bool key_preview_ = false;
  std::string caption_;
  Colour back_ = -1;
  BorderStyle border_ = BorderStyle::Sizable;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // twips as last set
  bool moving_ = false;                              // inside Move: the window's own geometry events are not the user's
  bool client_sized_ = false;                        // sized last by set_client_size, not by an outer size
  friend class FormInternals;
};

// The accessor of one window: creates it on first use and loads it, like the
// original's implicit loading. `forms::filtre1()` is a FormSlot<filtre1>.
template <class F>
class FormSlot {
 public:
  F& operator()() {
    if (!form_) form_ = std::make_unique<F>();
    form_->load();
    return *form_;
  }
  // The same with `set_up(window)` run between the creation (when needed)
  // and the load, for what the window's Form_Load reads.
  template <class SetUp>
  F& operator()(SetUp&& set_up) {
    if (!form_) form_ = std::make_unique<F>();
    set_up(*form_);
    form_->load();
    return *form_;
  }
  F* peek() const { return form_.get(); }  // no creation, no load
  void destroy() { form_.reset(); }

 private:
  std::unique_ptr<F> form_;
};

// Elements of a control array by index; indexes need not be contiguous.
// emplace() is the original's run-time Load of a new element.
template <class T>
class ControlArray {
 public:
  template <class... Args>
  T& emplace(int index, Args&&... args) {
    auto p = std::make_unique<T>(std::forward<Args>(args)...);
    p->set_Index(index);
    T& ref = *p;
    items_[index] = std::move(p);
    return ref;
  }
  // The original's run-time Unload of an element; no effect when absent.
  void erase(int index) { items_.erase(index); }
  bool contains(int index) const { return items_.count(index) != 0; }
  // The element must exist (an invariant of the window's wiring).
  T& operator[](int index) { return *items_.at(index); }
  const T& operator[](int index) const { return *items_.at(index); }
  int count() const { return static_cast<int>(items_.size()); }
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  template <class Fn>
  void for_each(Fn fn) {
    for (auto& [i, p] : items_) fn(i, *p);
  }

 private:
  std::map<int, std::unique_ptr<T>> items_;
};

// Runs a local event loop until `done()` holds (returns at once when it
// already does). The loop sleeps until an event comes; `done` is asked again
// each time the events that came have run, never in a busy loop. Under the
// test hook it gives up, with a failure, after 10 s.
void wait_until(const std::function<bool()>& done);

// Saves a picture of the window as drawn now (offscreen too). False when the
// file cannot be written.
bool grab_png(const Form& form, const std::string& path);

}  // namespace platform
