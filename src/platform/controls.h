#pragma once
// The standard controls. Each is a member of a Form (or inside a Frame or a
// PictureBox of it), constructed with its container; geometry in the
// container's scale (see form.h).
//
// Change events: a setter of a value (Value, Text, ListIndex ...) runs the
// control's change event every time it is called from code, even when the
// value stays the same, as the original's windows rely on it. A user's change
// runs the same event once per real change.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/picture.h"

namespace platform {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

// A caption. Caption "&x" shows the accelerator underlined; "&&" is one "&".
class Label : public Control {
 public:
  explicit Label(Container& c, const std::string& caption = "");
  const std::string& Caption() const { return caption_; }
  void set_Caption(const std::string& c);  // runs Change
  void set_Alignment(Alignment a);
  // The label takes the size of its caption on every change.
  void set_AutoSize(bool on);
  void set_BorderStyle(int style);  // 0 none, 1 single line
  void set_WordWrap(bool on);
  // 0: transparent (the container shows through), 1: BackColor.
  void set_BackStyle(int style);
  // The size of a text in the label's own font, in twips, as the label would
  // draw it: the widest line, and the number of lines times one line's
  // height (the empty text is one line).
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;

  std::function<void()> Change;
  std::function<void()> Click;
  std::function<void()> DblClick;
  // Mouse buttons over the label, with the position from its top-left
  // corner in its container's scale.
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseUp;

 protected:
  bool handle_event(QEvent* e) override;

 private:
  void fit();
  std::string caption_;
  bool autosize_ = false;
};

// A text box. The model string (Windows-1252, line ends CR LF) is the truth:
// Text() returns it as set or typed, and SelStart / SelLength count its bytes,
// CR and LF included. A multi-line box shows CR LF (or a lone CR or LF) as one
// line break; what the user types becomes CR LF. A single-line box keeps
// CR and LF in the model and shows them as boxes.
class TextBox : public Control {
 public:
  explicit TextBox(Container& c, bool multi_line = false);
  ~TextBox() override;

  const std::string& Text() const { return text_; }
  void set_Text(const std::string& t);  // runs Change
  bool MultiLine() const { return multi_line_; }
  // 0 none, 1 horizontal, 2 vertical, 3 both (multi-line boxes).
  void set_ScrollBars(int bars);
  bool Locked() const { return locked_; }
  void set_Locked(bool on);
  int MaxLength() const { return max_length_; }
  void set_MaxLength(int n);  // 0 = no limit; bytes of the model
  void set_Alignment(Alignment a);
  // Hides what is typed, showing this character instead (0 = shown).
  void set_PasswordChar(char c);
  // 1 (the default): the box's sunken frame; 0: none, the text stands on
  // the container as a page does.
  int BorderStyle() const { return border_style_; }
  void set_BorderStyle(int style);

  int SelStart() const;
  int SelLength() const;
  std::string SelText() const;
  // Values beyond the text are clamped; a position inside a CR LF pair moves
  // to its start.
  void set_SelStart(int pos);
  void set_SelLength(int len);
  // Replaces the selection (inserts at the caret when none); runs Change.
  void set_SelText(const std::string& t);
  // Adds `t` at the end of the text, without showing the whole text again
  // (a long trace written piece by piece stays fast); runs Change.
  void AppendText(const std::string& t);

  std::function<void()> Change;
  std::function<void()> Click;
  std::function<void()> DblClick;

  struct Impl;

 protected:
  void type_character(int key_ascii) override;
  bool handle_event(QEvent* e) override;

 private:
  friend struct Impl;
  friend void show_deferred_text();
  // Writes text_ to the widget; `same` when the text did not change.
  void show_text(bool same);
  // The text a deferral left behind, shown now (deferred_text.h).
  void show_pending_text() const;
  std::unique_ptr<Impl> impl_;
  std::string text_;
  bool text_pending_ = false;
  bool multi_line_;
  bool locked_ = false;
  int max_length_ = 0;
  int border_style_ = 1;
};

// A push button. Caption with "&" accelerators. Default: Enter anywhere in
// the window presses it; Cancel: Escape does.
class CommandButton : public Control {
 public:
  explicit CommandButton(Container& c, const std::string& caption = "");
  ~CommandButton() override;
  const std::string& Caption() const { return caption_; }
  void set_Caption(const std::string& c);
  void set_Default(bool on);
  void set_Cancel(bool on);
  // Value = true runs Click, as the original's button does.
  void set_Value(bool pressed);
  // A picture shown on the button (the 3-D button of the toolbars).
  void set_Picture(const Picture& p);

  std::function<void()> Click;
  // The mouse moving over the button (hints of the toolbars).
  std::function<void(int button, int shift, double x, double y)> MouseMove;

 protected:
  bool handle_event(QEvent* e) override;

 private:
  std::string caption_;
};

// The 3-D picture button of the toolbars: a flat button showing its picture,
// raised under the mouse; MouseMove runs when the mouse passes over it.
class Button3D : public CommandButton {
 public:
  explicit Button3D(Container& c, const std::string& caption = "");
};

// Value 0 unchecked, 1 checked, 2 greyed. Click runs on every change.
class CheckBox : public Control {
 public:
  explicit CheckBox(Container& c, const std::string& caption = "");
  const std::string& Caption() const { return caption_; }
  void set_Caption(const std::string& c);
  int Value() const;
  void set_Value(int v);  // runs Click; a value outside 0..2 is taken as 1

  std::function<void()> Click;

 private:
  std::string caption_;
  int value_ = 0;
};

// Option buttons of the same container form one group: setting one clears
// the others. Value() is -1 when set, 0 when clear, as the original stores it.
class OptionButton : public Control {
 public:
  explicit OptionButton(Container& c, const std::string& caption = "");
  const std::string& Caption() const { return caption_; }
  void set_Caption(const std::string& c);
  int Value() const;
  // Setting runs Click (every time); clearing only clears.
  void set_Value(bool on);

  std::function<void()> Click;
  // A double-click: the first click has selected the option (Click) already.
  std::function<void()> DblClick;

 protected:
  bool handle_event(QEvent* e) override;

 private:
  void set_quietly(bool on);
  std::string caption_;
  bool value_ = false;
};

// A frame with a caption that holds other controls. Its children are placed
// in twips unless set_ScaleMode says otherwise.
class Frame : public Control, public Container {
 public:
  explicit Frame(Container& c, const std::string& caption = "");
  const std::string& Caption() const { return caption_; }
  void set_Caption(const std::string& c);
  QWidget* client_widget() const override { return widget_; }
  Form& form() override { return container_->form(); }

  std::function<void()> Click;

 protected:
  bool handle_event(QEvent* e) override;

 private:
  std::string caption_;
};

// A drawn figure; it takes no mouse input.
enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
class Shape : public Control {
 public:
  explicit Shape(Container& c, ShapeKind kind = ShapeKind::Rectangle);
  ShapeKind kind() const { return kind_; }
  void set_Shape(ShapeKind k);
  Colour BorderColor() const { return border_colour_; }
  void set_BorderColor(Colour c);
  void set_BorderWidth(int px);
  // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot.
  void set_BorderStyle(int style);
  Colour FillColor() const { return fill_colour_; }
  void set_FillColor(Colour c);
  // 0 solid, 1 transparent (the original's default), 2.. hatches shown as solid.
  void set_FillStyle(int style);
  // 0 transparent, 1 filled with BackColor under the fill.
  void set_BackStyle(int style);

  struct Painter;

 private:
  friend struct Painter;
  ShapeKind kind_;
  Colour border_colour_ = 0;
  int border_width_ = 1;
  int border_style_ = 1;
  Colour fill_colour_ = 0;
  int fill_style_ = 1;
  int back_style_ = 0;
};

// A straight line from (X1, Y1) to (X2, Y2) in the container's scale.
class Line : public Control {
 public:
  explicit Line(Container& c);
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void set_X1(int v);
  void set_Y1(int v);
  void set_X2(int v);
  void set_Y2(int v);
  void set_points(int x1, int y1, int x2, int y2);
  Colour BorderColor() const { return colour_; }
  void set_BorderColor(Colour c);
  void set_BorderWidth(int px);

  struct Painter;

 private:
  friend struct Painter;
  void place();
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Colour colour_ = 0;
  int border_width_ = 1;
};

// A scroll bar. Change runs when the value has changed (and at every set from
// code); Scroll runs while the thumb is dragged. A click on the track pages
// by LargeChange; a click or Tab gives the bar the focus. Min may exceed Max (the bar
// then runs the other way).
class ScrollBar : public Control {
 public:
  ScrollBar(Container& c, bool vertical);
  ~ScrollBar() override;
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  void set_Min(int v);
  void set_Max(int v);
  void set_Value(int v);  // clamped into Min..Max; runs Change
  int SmallChange() const { return small_; }
  int LargeChange() const { return large_; }
  void set_SmallChange(int v);
  void set_LargeChange(int v);

  std::function<void()> Change;
  std::function<void()> Scroll;

  struct Impl;

 protected:
  // The keys of a focused bar, as a desktop's: Left / Up and Right / Down by
  // SmallChange, Page Up and Page Down by LargeChange, Home to Min, End to Max.
  bool handle_event(QEvent* e) override;

 private:
  friend struct Impl;
  void sync();
  std::unique_ptr<Impl> impl_;
  int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
};
class HScrollBar : public ScrollBar {
 public:
  explicit HScrollBar(Container& c) : ScrollBar(c, false) {}
};
class VScrollBar : public ScrollBar {
 public:
  explicit VScrollBar(Container& c) : ScrollBar(c, true) {}
};

// A timer: Timer runs every Interval ms while Enabled and Interval > 0, from
// the event loop (also during do_events()). A tick that comes while the
// previous Timer handler is still running is dropped.
class Timer {
 public:
  explicit Timer(Container& c, int interval_ms = 0);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  int Interval() const { return interval_; }
  void set_Interval(int ms);  // restarts the count
  bool Enabled() const { return enabled_; }
  void set_Enabled(bool on);  // restarts the count
  int Index() const { return index_; }
  void set_Index(int i) { index_ = i; }
  std::string Tag;

  // The original's Timer event (a member may not bear its class's name).
  std::function<void()> Tick;

  struct Impl;

 private:
  void restart();
  std::unique_ptr<Impl> impl_;
  int interval_;
  bool enabled_ = true;
  bool running_ = false;
  int index_ = -1;
};

// A gauge: a bar filled to Value out of Min..Max with the value written on it.
// set_Value clamps into Min..Max and runs Change every time.
class Gauge : public Control {
 public:
  explicit Gauge(Container& c);
  int Value() const { return value_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  void set_Value(int v);
  void set_Min(int v);
  void set_Max(int v);
  // The text drawn on the bar: the value, followed by this suffix.
  void set_suffix(const std::string& s);
  // Off where a label of the window stands on the bar and gives the value.
  void set_text_shown(bool on);

  std::function<void()> Change;

 private:
  void sync();
  int value_ = 0, min_ = 0, max_ = 100;
  std::string suffix_;
};

// A progress bar: Min..Max, Value clamped into it; no events.
class ProgressBar : public Control {
 public:
  explicit ProgressBar(Container& c);
  int Value() const { return value_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  void set_Value(int v);
  void set_Min(int v);
  void set_Max(int v);

 private:
  void sync();
  int value_ = 0, min_ = 0, max_ = 100;
};

// A pair of arrows. SpinUp / SpinDown run once on a press, then again every
// Delay ms while the arrow is held. A Delay below 1 ms is used as 1 ms.
class SpinButton : public Control {
 public:
  explicit SpinButton(Container& c, bool vertical = true);
  ~SpinButton() override;
  int Delay() const { return delay_; }
  void set_Delay(int ms);
  // For tests and code: one press of an arrow.
  void press_up();
  void press_down();

  std::function<void()> SpinUp;
  std::function<void()> SpinDown;

  struct Impl;

 protected:
  void on_geometry_changed() override;
  // The wheel over the arrows presses one of them per notch: away from the
  // user the raising one, towards the user the lowering one.
  bool handle_event(QEvent* e) override;

 private:
  std::unique_ptr<Impl> impl_;
  int delay_ = 250;
};

enum class AlignTo { None = 0, Top = 1, Bottom = 2 };

// Characters placed one by one on a picture box (a page of formatted text):
// each in a font of the list's table, with its top-left corner at (x, y)
// pixels of the box, in its colour. `width` and `height` are the box the
// character stands in; only the characters that reach the part of the box
// being painted are drawn, so that a list as large as a page zoomed to
// 400 % costs no more than what the view shows.
struct PlacedGlyph {
  float x = 0;
  float y = 0;
  int16_t width = 0;
  int16_t height = 0;
  uint16_t font = 0;            // index in GlyphList::fonts
  unsigned char character = 0;  // Windows-1252
  Colour colour = 0;
};
struct GlyphList {
  std::vector<FontSpec> fonts;
  std::vector<PlacedGlyph> glyphs;
};

// A picture box: shows its own Picture, which engine code reads and writes
// (picture()); call Refresh() after drawing. It holds other controls too.
// Mouse coordinates and PaintPicture take its ScaleMode (twips by default).
// The picture is drawn at its top-left corner at full size, or stretched to
// the box when Stretch is set (the Image variant).
class PictureBox : public Control, public Container {
 public:
  explicit PictureBox(Container& c);
  ~PictureBox() override;
  QWidget* client_widget() const override { return widget_; }
  Form& form() override { return container_->form(); }

  Picture& picture() { return picture_; }
  const Picture& picture() const { return picture_; }
  // Replaces the picture (the original's Picture = ... or LoadPicture);
  // with AutoSize the box takes the picture's size.
  void set_Picture(const Picture& p);
  // Clears the drawing to BackColor (white until set), keeping the box's size.
  void Cls();
  // Draws `source` stretched into the rectangle (box's scale) of this picture.
  void PaintPicture(const Picture& source, int x, int y, int width, int height);
  // Characters painted over the picture at every paint (nullptr: none). The
  // box keeps the list; replacing it repaints the box.
  void set_glyphs(std::shared_ptr<const GlyphList> glyphs);
  const std::shared_ptr<const GlyphList>& glyphs() const { return glyphs_; }
  // How many characters the last paint drew (for tests).
  int glyphs_painted() const { return glyphs_painted_; }

  bool AutoRedraw() const { return auto_redraw_; }
  void set_AutoRedraw(bool on) { auto_redraw_ = on; }
  void set_AutoSize(bool on);
  bool Stretch() const { return stretch_; }
  void set_Stretch(bool on);
  void set_BorderStyle(int style);  // 0 none, 1 single line
  AlignTo Align() const { return align_; }
  // Aligned to the top or the bottom of its form, across its whole width.
  void set_Align(AlignTo a);
  // The inner size in the box's ScaleMode.
  int ScaleWidth() const;
  int ScaleHeight() const;

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void(int button, int shift, double x, double y)> MouseUp;
  std::function<void()> Paint;

  void place_aligned(int x, int y, int width_px);  // for the layer
  struct Painter;

 protected:
  bool handle_event(QEvent* e) override;

 private:
  friend struct Painter;
  void fit_to_picture();
  Picture picture_;
  std::shared_ptr<const GlyphList> glyphs_;
  int glyphs_painted_ = 0;
  bool auto_redraw_ = false;
  bool auto_size_ = false;
  bool stretch_ = false;
  AlignTo align_ = AlignTo::None;
  int pressed_buttons_ = 0;
};

// The Image control: a picture box without a border, stretched when Stretch is set.
class Image : public PictureBox {
 public:
  explicit Image(Container& c);
};

}  // namespace platform
