#include "platform/form.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QVariant>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/controls.h"
#include "platform/deferred_text.h"
#include "platform/fonts.h"
#include "platform/form_internal.h"
#include "platform/testing.h"
#include "platform/text.h"

namespace platform {

namespace {
// The window of this program that last had the focus: Activate fires only
// when the focus comes to a different one of our windows.
Form* g_active = nullptr;

// Every window alive, and the count of shows and disables that orders them.
std::vector<Form*>& all_forms() {
  static auto* forms = new std::vector<Form*>;
  return *forms;
}
uint64_t g_window_events = 0;

// The last key event a control's filter handled: when the control leaves it
// to its window, the window must not run the form's key events a second time.
const QEvent* g_key_seen_by_control = nullptr;

// How long a modal wait may last in a test before it is taken for a hang.
constexpr int kTestWaitLimitMs = 10000;

// The widget inside a disabled control that had its window's focus: Qt
// takes the focus out of a disabled widget, the original's controls gave it
// back once enabled again.
std::map<const Control*, QPointer<QWidget>>& focus_while_disabled() {
  static std::map<const Control*, QPointer<QWidget>> m;
  return m;
}
}  // namespace

int twips_to_pixels(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)); }

int Screen::Width() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? pixels_to_twips(s->geometry().width()) : 0;
}
int Screen::Height() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? pixels_to_twips(s->geometry().height()) : 0;
}

int Container::to_pixels(int units) const { return scale_mode_ == ScaleMode::Pixels ? units : twips_to_pixels(units); }
int Container::from_pixels(int pixels) const {
  return scale_mode_ == ScaleMode::Pixels ? pixels : pixels_to_twips(pixels);
}

QColor to_qcolor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
Colour from_qcolor(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

void report_fault(const std::string& what) {
  if (testing::under_test()) {
    testing::report_failure(what);
  } else {
    std::fprintf(stderr, "scrivok: %s\n", what.c_str());
  }
}

int key_code_of(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same codes as vbKeyA..vbKeyZ
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

int shift_of(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= vbShiftMask;
  if (m & Qt::ControlModifier) s |= vbCtrlMask;
  if (m & Qt::AltModifier) s |= vbAltMask;
  return s;
}

int button_of(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
  }
}

void apply_colours(QWidget* w, Colour fore, Colour back) {
  QPalette p = w->palette();
  if (fore >= 0) {
    const QColor f = to_qcolor(fore);
    p.setColor(QPalette::WindowText, f);
    p.setColor(QPalette::Text, f);
    p.setColor(QPalette::ButtonText, f);
  }
  if (back >= 0) {
    const QColor b = to_qcolor(back);
    p.setColor(QPalette::Window, b);
    p.setColor(QPalette::Base, b);
    p.setColor(QPalette::Button, b);
    w->setAutoFillBackground(true);
  }
  w->setPalette(p);
}

// ---------------------------------------------------------------- Control

namespace {
// Delivers a widget's events to its control first.
class ControlFilter : public QObject {
 public:
  ControlFilter(QObject* parent, std::function<bool(QEvent*)> fn) : QObject(parent), fn_(std::move(fn)) {}
  bool eventFilter(QObject*, QEvent* e) override { return fn_(e); }

 private:
  std::function<bool(QEvent*)> fn_;
};
}  // namespace

Control::Control(Container& container, QWidget* widget, int width_px, int height_px)
    : container_(&container),
      widget_(widget),
      width_(container.from_pixels(width_px)),
      height_(container.from_pixels(height_px)) {
  filter_events_of(widget_);
  // The layout check of the tests finds the control of each widget.
  widget_->setProperty("scrivok_control", QVariant::fromValue(static_cast<void*>(this)));
  apply_geometry();
  widget_->show();
}

void Control::filter_events_of(QWidget* inner) {
  inner->installEventFilter(new ControlFilter(inner, [this](QEvent* e) { return handle_event(e); }));
}

Control::~Control() {
  focus_while_disabled().erase(this);
  // After the application object has gone no widget may be touched.
  if (QCoreApplication::instance()) delete widget_;
}

bool Control::handle_event(QEvent* e) {
  switch (e->type()) {
    case QEvent::ShortcutOverride:
      // A text box would keep Ctrl+C, Ctrl+X, Ctrl+V or Ctrl+A for itself:
      // a menu item with that key runs instead, and the box gets the key only
      // when the item may not run.
      if (menu_key_wins(container_->form().window_widget(), *static_cast<QKeyEvent*>(e))) {
        e->ignore();
        return true;
      }
      return false;
    case QEvent::FocusIn:
      if (GotFocus) run_handler("GotFocus", GotFocus);
      return false;
    case QEvent::FocusOut:
      if (LostFocus) run_handler("LostFocus", LostFocus);
      return false;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      g_key_seen_by_control = e;
      menu_key_done();
      int code = key_code_of(k->key());
      const int shift = shift_of(k->modifiers());
      Form& f = container_->form();
      if (code != 0) {
        if (FormInternals::preview_key_down(f, code, shift)) return true;
        if (KeyDown) run_handler("KeyDown", [&] { KeyDown(code, shift); });
        if (code == 0) return true;
      }
      // The character typed, as a Windows-1252 code.
      int ascii = 0;
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ascii = 13;
      else if (k->key() == Qt::Key_Backspace) ascii = 8;
      else if (k->key() == Qt::Key_Escape) ascii = 27;
      else if (k->text().size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const std::string b = from_qstring(k->text());
        ascii = static_cast<unsigned char>(b[0]);
        if (ascii < 32) ascii = 0;
      }
      if (ascii == 0) return false;
      const int typed = ascii;
      if (FormInternals::preview_key_press(f, ascii)) return true;
      if (KeyPress) run_handler("KeyPress", [&] { KeyPress(ascii); });
      if (ascii == typed) return false;
      if (ascii != 0) type_character(ascii);
      return true;
    }
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(e);
      menu_key_done();
      int code = key_code_of(k->key());
      if (code != 0 && KeyUp) run_handler("KeyUp", [&] { KeyUp(code, shift_of(k->modifiers())); });
      return false;
    }
    default: return false;
  }
}

void Control::apply_geometry() {
  // The stored place can be any 32-bit value; the widget's rectangle adds its
  // size to its place, so both are kept within what a widget can take.
  auto place = [](int px) { return std::clamp(px, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
  auto size = [](int px) { return std::clamp(px, 0, QWIDGETSIZE_MAX); };
  widget_->setGeometry(place(container_->to_pixels(left_)), place(container_->to_pixels(top_)),
                       size(container_->to_pixels(width_)), size(container_->to_pixels(height_)));
  on_geometry_changed();
}

void Control::adopt_pixel_size(int width_px, int height_px) {
  width_ = container_->from_pixels(width_px);
  height_ = container_->from_pixels(height_px);
  widget_->resize(width_px, height_px);
}

void Control::set_Left(int v) {
  left_ = v;
  apply_geometry();
}
void Control::set_Top(int v) {
  top_ = v;
  apply_geometry();
}
void Control::set_Width(int v) {
  width_ = std::max(0, v);
  apply_geometry();
}
void Control::set_Height(int v) {
  height_ = std::max(0, v);
  apply_geometry();
}
void Control::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  apply_geometry();
}
void Control::Move(int left, int top) {
  left_ = left;
  top_ = top;
  apply_geometry();
}

void Control::set_Visible(bool v) {
  visible_ = v;
  widget_->setVisible(v);
}
void Control::set_Enabled(bool v) {
  enabled_ = v;
  QWidget* focus = widget_->window()->focusWidget();
  if (!v && widget_->isEnabled() && focus && (focus == widget_ || widget_->isAncestorOf(focus)))
    focus_while_disabled()[this] = focus;
  widget_->setEnabled(v);
  if (!v) return;
  const auto it = focus_while_disabled().find(this);
  if (it == focus_while_disabled().end()) return;
  QWidget* f = it->second;
  focus_while_disabled().erase(it);
  if (f && f->isEnabled() && f->isVisible() && !widget_->window()->focusWidget()) f->setFocus(Qt::OtherFocusReason);
}
void Control::set_ToolTipText(const std::string& t) {
  tooltip_ = t;
  widget_->setToolTip(to_qstring(t));
}
void Control::set_ForeColor(Colour c) {
  fore_ = c;
  apply_palette();
}
void Control::set_BackColor(Colour c) {
  back_ = c;
  apply_palette();
}
void Control::apply_palette() { apply_colours(widget_, fore_, back_); }

void Control::set_FontName(const std::string& n) {
  font_name_ = n;
  apply_font();
}
void Control::set_FontSize(double s) {
  font_size_ = s > 0 ? s : font_size_;
  apply_font();
}
void Control::set_FontBold(bool b) {
  font_bold_ = b;
  apply_font();
}
void Control::set_FontItalic(bool b) {
  font_italic_ = b;
  apply_font();
}
void Control::apply_font() {
  QFont f = widget_->font();
  if (!font_name_.empty()) f.setFamily(to_qstring(font_name_));
  // Points at 96 dots per inch, as the windows were drawn (ShownFontSize).
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font_size_ * 96.0 / 72.0))));
  f.setBold(font_bold_);
  f.setItalic(font_italic_);
  widget_->setFont(f);
  on_geometry_changed();
}

std::string Control::ShownFontName() const { return from_qstring(QFontInfo(widget_->font()).family()); }
double Control::ShownFontSize() const { return screen_font_size(font_size_); }

void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
void Control::Refresh() {
  show_deferred_text();
  widget_->repaint();
}
void Control::ZOrder_front() { widget_->raise(); }

// ---------------------------------------------------------------- FormWindow

FormWindow::FormWindow(Form& f) : form(f) {}

bool FormWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormInternals::fire_activate(form);
  if (e->type() == QEvent::WindowDeactivate) FormInternals::fire_lost_focus(form);
  if (e->type() == QEvent::Move) FormInternals::note_geometry(form);
  return QMainWindow::event(e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
  if (CommandButton* out = FormInternals::impl(form).way_out) {
    e->ignore();
    if (form.Enabled() && out->Enabled() && out->Visible()) out->set_Value(true);
    return;
  }
  const uint64_t shown_at = FormInternals::impl(form).shown_at;
  if (FormInternals::close_box(form)) {
    e->accept();
    FormInternals::release_owners(form, shown_at);
  } else {
    e->ignore();
  }
}

void FormWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  FormInternals::note_geometry(form);
  FormInternals::fire_resize(form);
}

void FormWindow::hideEvent(QHideEvent* e) {
  QMainWindow::hideEvent(e);
  // A window minimised is still shown; one hidden by code or closed is not.
  if (!e->spontaneous()) FormInternals::impl(form).shown_at = 0;
  FormInternals::hidden(form);
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
  // Keys no control took: Enter and Escape press the default and cancel
  // buttons, the rest go to the form's own key events.
  Form::Impl& impl = FormInternals::impl(form);
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && impl.default_button && impl.default_button->Enabled() && impl.default_button->Visible()) {
    impl.default_button->set_Value(true);
    return;
  }
  if (e->key() == Qt::Key_Escape && impl.cancel_button && impl.cancel_button->Enabled() &&
      impl.cancel_button->Visible()) {
    impl.cancel_button->set_Value(true);
    return;
  }
  if (e == g_key_seen_by_control) {
    QMainWindow::keyPressEvent(e);
    return;
  }
  // The form's own keys, when no control has the focus.
  int code = key_code_of(e->key());
  if (code != 0) FormInternals::form_key_down(form, code, shift_of(e->modifiers()));
  if (e->text().size() == 1) {
    int ascii = static_cast<unsigned char>(from_qstring(e->text())[0]);
    if (ascii != 0) FormInternals::form_key_press(form, ascii);
  }
  QMainWindow::keyPressEvent(e);
}

// ---------------------------------------------------------------- FormInternals

void FormInternals::fire_activate(Form& f) {
  if (g_active == &f) return;  // back from a message box or another program
  Form* previous = g_active;
  g_active = &f;
  if (previous && previous->loaded_) fire_deactivate(*previous);
  if (f.loaded_) run_handler("Form_Activate", [&] { f.Form_Activate(); });
}

void FormInternals::fire_resize(Form& f) {
  if (!f.impl_->window) return;
  layout_aligned(f);
  if (f.loaded_ && !f.loading_) run_handler("Form_Resize", [&] { f.Form_Resize(); });
}

void FormInternals::layout_aligned(Form& f) {
  Form::Impl& impl = *f.impl_;
  // Aligned picture boxes take the whole width, stacked from the top or the bottom.
  const int w = impl.client->width();
  int top = 0;
  int bottom = impl.client->height();
  for (PictureBox* p : impl.aligned) {
    if (!p->Visible()) continue;
    const int h = p->widget()->height();
    if (p->Align() == AlignTo::Top) {
      p->place_aligned(0, top, w);
      top += h;
    } else if (p->Align() == AlignTo::Bottom) {
      bottom -= h;
      p->place_aligned(0, bottom, w);
    }
  }
}

bool FormInternals::close_box(Form& f) {
  int cancel = 0;
  run_handler("Form_QueryUnload", [&] { f.Form_QueryUnload(cancel, vbFormControlMenu); });
  if (cancel != 0) return false;
  run_handler("Form_Unload", [&] { f.Form_Unload(cancel); });
  if (cancel != 0) return false;
  f.loaded_ = false;
  return true;
}

void FormInternals::release_owners(Form& f, uint64_t shown_at) {
  // The tool windows disable the window they came from, and their own way
  // out enables it again; Alt+F4 or the window menu bypass that way out, and
  // the owner would stay disabled for good. A window that the closed one
  // did not disable (disabled before it was shown) is left as it is.
  if (shown_at == 0) return;
  const std::vector<Form*> forms = all_forms();
  for (Form* o : forms) {
    if (o == &f || !o->loaded_ || o->Enabled() || o->impl_->disabled_at < shown_at) continue;
    o->set_Enabled(true);
  }
}

const std::vector<Form*>& FormInternals::forms() { return all_forms(); }

void FormInternals::hidden(Form& f) {
  for (QEventLoop* l : f.impl_->waits) l->quit();
}

bool FormInternals::preview_key_down(Form& f, int& code, int shift) {
  if (!f.key_preview_) return false;
  form_key_down(f, code, shift);
  return code == 0;
}

bool FormInternals::preview_key_press(Form& f, int& ascii) {
  if (!f.key_preview_) return false;
  const int before = ascii;
  form_key_press(f, ascii);
  return ascii == 0 && before != 0;
}

void FormInternals::note_geometry(Form& f) {
  QWidget* w = f.impl_->window;
  if (!w || f.moving_) return;
  Form::Impl& impl = *f.impl_;
  const QSize extra = w->frameGeometry().size() - w->geometry().size();
  const bool framed = extra != impl.frame_extra;
  if (framed) {
    impl.frame_extra = extra;
    // The window manager framed the window after code sized it (the inner
    // size is still the one asked for): the outer size set by code stands,
    // frame included, and the inner size gives the frame its room.
    if (!f.client_sized_ && w->geometry().size() == impl.inner_asked) {
      f.Move(f.left_, f.top_, f.width_, f.height_);
      return;
    }
  }
  // A move or resize by the user replaces the twips last set; one by code
  // keeps them exactly.
  const QRect g = w->frameGeometry();
  if (twips_to_pixels(f.left_) != g.x()) f.left_ = pixels_to_twips(g.x());
  if (twips_to_pixels(f.top_) != g.y()) f.top_ = pixels_to_twips(g.y());
  if (twips_to_pixels(f.width_) != g.width()) f.width_ = pixels_to_twips(g.width());
  if (twips_to_pixels(f.height_) != g.height()) f.height_ = pixels_to_twips(g.height());
  // A window sized by its client area grows by its frame, and must still fit.
  if (framed && f.client_sized_) fit_in_free_area(f);
}

namespace {
// The scroll area of a fixed window shrunk to the screen: it scrolls for the
// mouse wheel and its bars only; the keys go on to the window and its
// controls as in a window that fits.
class ScrolledClient : public QScrollArea {
 public:
  explicit ScrolledClient(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
};

// The height of the window's menu bar above its client area (pixels).
int menu_height(const QMainWindow& w) {
  const QWidget* m = w.menuWidget();
  return m && !m->isHidden() ? m->sizeHint().height() : 0;
}
}  // namespace

void FormInternals::start_scrolling(Form& f, QSize full_outer) {
  Form::Impl& impl = *f.impl_;
  impl.full_outer = full_outer;
  if (impl.scroll) return;
  FormWindow* w = impl.window;
  QWidget* client = w->takeCentralWidget();
  auto* scroll = new ScrolledClient(w);
  scroll->setWidget(client);
  w->setCentralWidget(scroll);
  impl.scroll = scroll;
}

void FormInternals::end_scrolling(Form& f) {
  Form::Impl& impl = *f.impl_;
  if (!impl.scroll) return;
  QWidget* client = impl.scroll->takeWidget();
  client->setMinimumSize(0, 0);
  client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  impl.window->setCentralWidget(client);  // deletes the scroll area
  impl.scroll = nullptr;
}

void FormInternals::fit_in_free_area(Form& f) {
  Form::Impl& impl = *f.impl_;
  FormWindow* w = impl.window;
  if (!w || f.border_ == BorderStyle::None) return;
  const QSize asked = impl.scroll ? impl.full_outer : QSize(twips_to_pixels(f.width_), twips_to_pixels(f.height_));
  // The screen the window's middle stands on, else the one it was on.
  const QScreen* screen =
      QGuiApplication::screenAt(QRect(QPoint(twips_to_pixels(f.left_), twips_to_pixels(f.top_)), asked).center());
  if (!screen) screen = w->screen();
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  if (free.isEmpty()) return;
  QSize size = asked.boundedTo(free.size());
  const bool fixed = f.border_ == BorderStyle::Fixed;
  if (fixed && size != asked) {
    // The scroll bar across one side takes room from the other: given it
    // where the screen has some, the window scrolls one way only.
    const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
    if (size.height() < asked.height()) size.setWidth(std::min(asked.width() + bar, free.width()));
    if (size.width() < asked.width()) size.setHeight(std::min(asked.height() + bar, free.height()));
  }
  const int right = free.x() + free.width() - size.width();
  const int bottom = free.y() + free.height() - size.height();
  const int x = std::max(std::min(twips_to_pixels(f.left_), right), free.x());
  const int y = std::max(std::min(twips_to_pixels(f.top_), bottom), free.y());
  impl.fitting = true;
  if (size == asked) {
    const bool was_scrolled = impl.scroll != nullptr;
    end_scrolling(f);
    // Kept in the twips last set where they stand.
    const int left = x == twips_to_pixels(f.left_) ? f.left_ : pixels_to_twips(x);
    const int top = y == twips_to_pixels(f.top_) ? f.top_ : pixels_to_twips(y);
    if (was_scrolled) f.Move(left, top, pixels_to_twips(asked.width()), pixels_to_twips(asked.height()));
    else if (left != f.left_ || top != f.top_) f.Move(left, top, f.width_, f.height_);
  } else {
    if (fixed) start_scrolling(f, asked);
    f.Move(pixels_to_twips(x), pixels_to_twips(y), pixels_to_twips(size.width()), pixels_to_twips(size.height()));
  }
  impl.fitting = false;
}

// ---------------------------------------------------------------- Form

namespace {
// The default size of a new window, in pixels.
constexpr int kDefaultWidthPx = 320;
constexpr int kDefaultHeightPx = 240;
}  // namespace

namespace {
// The widgets of windows that outlive the application (windows held by static
// slots): without it they cannot be deleted any more, so they are kept here,
// still reachable, for the end of the process to take back.
std::vector<QWidget*>& orphan_widgets() {
  static auto* widgets = new std::vector<QWidget*>;
  return *widgets;
}
}  // namespace

Form::Form() : impl_(std::make_unique<Impl>()) {
  auto* w = new FormWindow(*this);
  impl_->window = w;
  impl_->client = new ClientArea(w);
  w->setCentralWidget(impl_->client);
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  width_ = pixels_to_twips(kDefaultWidthPx);
  height_ = pixels_to_twips(kDefaultHeightPx);
  w->resize(kDefaultWidthPx, kDefaultHeightPx);
  all_forms().push_back(this);
}

Form::~Form() {
  std::erase(all_forms(), this);
  if (g_active == this) g_active = nullptr;
  for (QEventLoop* l : impl_->waits) l->quit();
  if (!impl_->window) return;
  if (QCoreApplication::instance()) delete impl_->window.data();
  else orphan_widgets().push_back(impl_->window.data());
}

QWidget* Form::client_widget() const { return impl_->client; }
QWidget* Form::window_widget() const { return impl_->window; }
Form* Form::active_form() { return g_active; }

void Form::load() {
  if (loaded_ || loading_) return;
  loading_ = true;
  loaded_ = true;
  run_handler("Form_Load", [&] { Form_Load(); });
  loading_ = false;
}

void Form::Show() {
  load();
  if (!loaded_) return;
  QWidget* w = impl_->window;
  const bool hidden = !w->isVisible();
  if (hidden) {
    impl_->shown_at = ++g_window_events;
    FormInternals::fit_in_free_area(*this);
  }
  const int left = left_, top = top_, width = width_, height = height_;
  w->show();
  // A window shown learns its frame only now: the place and the outer size
  // set by code stand, frame included, instead of moving and growing by it.
  // A window sized by its client area keeps that area, and so grows by its frame.
  if (hidden && (left_ != left || top_ != top || width_ != width || height_ != height)) {
    if (client_sized_) Move(left, top, width_, height_);
    else Move(left, top, width, height);
  }
  w->raise();
  if (!w->testAttribute(Qt::WA_ShowWithoutActivating)) w->activateWindow();
}

void Form::Show(bool modal) {
  if (!modal) {
    Show();
    return;
  }
  QWidget* w = impl_->window;
  w->setWindowModality(Qt::ApplicationModal);
  Show();
  wait_while_visible();
  if (impl_->window) impl_->window->setWindowModality(Qt::NonModal);
}

void Form::Hide() {
  impl_->window->hide();
  // A hidden window is no longer the active one, whether or not the window
  // system activates another: shown again, it is activated anew.
  if (g_active == this) {
    g_active = nullptr;
    if (loaded_) FormInternals::fire_deactivate(*this);
  }
}

bool Form::Unload() {
  if (!loaded_) return true;
  int cancel = 0;
  run_handler("Form_QueryUnload", [&] { Form_QueryUnload(cancel, vbFormCode); });
  if (cancel != 0) return false;
  run_handler("Form_Unload", [&] { Form_Unload(cancel); });
  if (cancel != 0) return false;
  loaded_ = false;
  impl_->window->hide();
  if (g_active == this) g_active = nullptr;
  return true;
}

void Form::Refresh() {
  show_deferred_text();
  impl_->window->repaint();
}

void Form::wait_while_visible() {
  QWidget* w = impl_->window;
  if (!w || !w->isVisible()) return;
  QEventLoop loop;
  impl_->waits.push_back(&loop);
  QTimer watchdog;
  if (testing::under_test()) {
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [this, &loop] {
      report_fault("window \"" + caption_ + "\" still visible after 10 s of waiting: hidden by the test hook");
      if (impl_->window) impl_->window->hide();
      loop.quit();
    });
    watchdog.start(kTestWaitLimitMs);
  }
  loop.exec();
  std::erase(impl_->waits, &loop);
}

void wait_until(const std::function<bool()>& done) {
  if (done()) return;
  QEventLoop loop;
  // The dispatcher says when the loop is about to sleep: every event that
  // came has run by then.
  const QMetaObject::Connection veille =
      QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
        if (done()) loop.quit();
      });
  QTimer watchdog;
  if (testing::under_test()) {
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&loop] {
      report_fault("a wait still unfinished after 10 s: given up by the test hook");
      loop.quit();
    });
    watchdog.start(kTestWaitLimitMs);
  }
  loop.exec();
  QObject::disconnect(veille);
}

void Form::set_Caption(const std::string& c) {
  caption_ = c;
  impl_->window->setWindowTitle(to_qstring(c));
}

bool Form::Enabled() const { return impl_->window->isEnabled(); }
void Form::set_Enabled(bool e) {
  QWidget* w = impl_->window;
  if (!e && w->isEnabled()) {
    impl_->focus_while_disabled = w->focusWidget();
    impl_->disabled_at = ++g_window_events;
  }
  w->setEnabled(e);
  if (!e) return;
  // Enabled again, the window gives the focus back to the control that held
  // it, so that the typing goes on there once the window is active.
  QWidget* f = impl_->focus_while_disabled;
  impl_->focus_while_disabled = nullptr;
  if (f && f->isEnabled() && f->isVisibleTo(w) && !w->focusWidget()) f->setFocus(Qt::OtherFocusReason);
}
bool Form::Visible() const { return impl_->window->isVisible(); }
void Form::set_Visible(bool v) {
  if (v) {
    Show();
  } else {
    Hide();
  }
}

int Form::Left() const { return left_; }
int Form::Top() const { return top_; }
int Form::Width() const { return width_; }
int Form::Height() const { return height_; }

void Form::Move(int left, int top, int width, int height) {
  if (width != width_ || height != height_) {
    client_sized_ = false;
    // Sized anew by code: the window is laid out for that size.
    if (!impl_->fitting) FormInternals::end_scrolling(*this);
  }
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  QWidget* w = impl_->window;
  // The frame's extra size is known once the window has been shown.
  const QRect fg = w->frameGeometry();
  const QRect g = w->geometry();
  const int extra_w = fg.width() - g.width();
  const int extra_h = fg.height() - g.height();
  // Kept within what a window can take: its rectangle adds its size to its place.
  auto place = [](int px) { return std::clamp(px, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
  const QSize inner(std::clamp(twips_to_pixels(width_) - extra_w, 1, QWIDGETSIZE_MAX),
                    std::clamp(twips_to_pixels(height_) - extra_h, 1, QWIDGETSIZE_MAX));
  impl_->frame_extra = QSize(extra_w, extra_h);
  impl_->inner_asked = inner;
  if (impl_->scroll) {
    // The controls keep the room the code gave the window, the window shows
    // what the screen has room for.
    const QSize full = impl_->full_outer - impl_->frame_extra - QSize(0, menu_height(*impl_->window));
    impl_->client->setFixedSize(full.expandedTo(QSize(1, 1)));
  }
  // The geometry events that moving and sizing send meanwhile carry half-done
  // states: the values set here stand.
  moving_ = true;
  w->move(place(twips_to_pixels(left)), place(twips_to_pixels(top)));
  if (border_ == BorderStyle::Fixed) {
    w->setFixedSize(inner);  // code may size a window the user cannot
  } else {
    w->resize(inner);
  }
  moving_ = false;
}
void Form::set_client_size(int width, int height) {
  FormInternals::end_scrolling(*this);
  FormWindow* w = impl_->window;
  const QRect fg = w->frameGeometry();
  const QRect g = w->geometry();
  // The menu bar above the client area, when the window has one.
  const int menu_h = w->menuWidget() ? w->menuWidget()->sizeHint().height() : 0;
  const QSize inner(std::clamp(twips_to_pixels(width), 1, QWIDGETSIZE_MAX),
                    std::clamp(twips_to_pixels(height) + menu_h, 1, QWIDGETSIZE_MAX));
  moving_ = true;
  if (border_ == BorderStyle::Fixed) {
    w->setFixedSize(inner);
  } else {
    w->resize(inner);
  }
  moving_ = false;
  impl_->frame_extra = fg.size() - g.size();
  impl_->inner_asked = inner;
  width_ = pixels_to_twips(inner.width() + fg.width() - g.width());
  height_ = pixels_to_twips(inner.height() + fg.height() - g.height());
  client_sized_ = true;
}

void Form::set_Left(int t) { Move(t, top_, width_, height_); }
void Form::set_Top(int t) { Move(left_, t, width_, height_); }
void Form::set_Width(int t) { Move(left_, top_, t, height_); }
void Form::set_Height(int t) { Move(left_, top_, width_, t); }

void Form::centre_on_screen() {
  // In the screen's free area, the top-left corner inside it.
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect free = s ? s->availableGeometry() : QRect();
  const int x = pixels_to_twips(free.x()), y = pixels_to_twips(free.y());
  const int left = std::max(x + (pixels_to_twips(free.width()) - width_) / 2, x);
  const int top = std::max(y + (pixels_to_twips(free.height()) - height_) / 2, y);
  Move(left, top, width_, height_);
}

int Form::ScaleWidth() const { return from_pixels(impl_->client->width()); }
int Form::ScaleHeight() const { return from_pixels(impl_->client->height()); }

WindowState Form::windowState() const {
  const Qt::WindowStates s = impl_->window->windowState();
  if (s & Qt::WindowMinimized) return WindowState::Minimized;
  if (s & Qt::WindowMaximized) return WindowState::Maximized;
  return WindowState::Normal;
}
void Form::set_WindowState(WindowState s) {
  QWidget* w = impl_->window;
  switch (s) {
    case WindowState::Normal: w->setWindowState(Qt::WindowNoState); break;
    case WindowState::Minimized: w->setWindowState(Qt::WindowMinimized); break;
    case WindowState::Maximized: w->setWindowState(Qt::WindowMaximized); break;
  }
}

void Form::set_BackColor(Colour c) {
  back_ = c;
  apply_colours(impl_->client, -1, c);
}

namespace {
void set_flag(QWidget* w, Qt::WindowType flag, bool on) {
  const bool shown = w->isVisible();
  w->setWindowFlag(flag, on);
  if (shown) w->show();  // changing flags hides a window
}
}  // namespace

void Form::set_BorderStyle(BorderStyle b) {
  border_ = b;
  QWidget* w = impl_->window;
  set_flag(w, Qt::FramelessWindowHint, b == BorderStyle::None);
  if (b == BorderStyle::Fixed) {
    w->setFixedSize(w->size());
  } else {
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void Form::set_ControlBox(bool shown) {
  impl_->control_box = shown;
  QWidget* w = impl_->window;
  set_flag(w, Qt::CustomizeWindowHint, !shown);
  set_flag(w, Qt::WindowCloseButtonHint, shown);
  set_flag(w, Qt::WindowMinMaxButtonsHint, shown);
  set_flag(w, Qt::WindowSystemMenuHint, shown);
}

void Form::set_way_out(CommandButton& button) { impl_->way_out = &button; }
void Form::set_ShowInTaskbar(bool shown) { set_flag(impl_->window, Qt::Tool, !shown); }
void Form::set_topmost(bool on) { set_flag(impl_->window, Qt::WindowStaysOnTopHint, on); }
void Form::set_no_activate(bool on) { impl_->window->setAttribute(Qt::WA_ShowWithoutActivating, on); }

bool grab_png(const Form& form, const std::string& path) {
  QWidget* w = form.window_widget();
  if (!w) return false;
  if (!w->testAttribute(Qt::WA_WState_Polished)) w->ensurePolished();
  const QPixmap pm = w->grab();
  return pm.save(qstring_du_nom(path), "PNG");
}

}  // namespace platform
