/*
 * Builds the program's controls on Qt widgets. The control's own fields hold the state and the
 * widget shows it: a setter stores the value, then writes the widget, with signals blocked or a
 * flag set where Qt would report the write as a user's change. User actions come back through Qt
 * signals or handle_event, update the fields and run the program's handlers through run_handler.
 * Many setters run the same handler as the user's action does, so a handler that sets its own
 * control is called again. Timer holds a QTimer instead of a widget.
 */
#include "platform/controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

#include "platform/deferred_text.h"
#include "platform/form_internal.h"
#include "platform/text.h"

namespace platform {

namespace {
// Default sizes of new controls, in pixels.
constexpr int kLabelW = 65, kLabelH = 17;
constexpr int kTextW = 100, kTextH = 21;
constexpr int kButtonW = 81, kButtonH = 25;
constexpr int kCheckW = 100, kCheckH = 17;
constexpr int kFrameW = 120, kFrameH = 80;
constexpr int kShapeW = 65, kShapeH = 65;
constexpr int kBarLong = 120, kBarShort = 17;
constexpr int kSpinW = 17, kSpinH = 33;
constexpr int kPictureW = 100, kPictureH = 100;

// "&&" is one "&"; a single "&" marks the accelerator and is not shown.
QString without_accelerators(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    // An "&" at the very end has nothing to mark and is kept: "R&&D &x&" becomes "R&D x&".
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
    }
    out += caption[i];
  }
  return to_qstring(out);
}

// The type is tested first because the cast is valid for mouse events only. Qt sends the release
// to the widget that got the press, even when the pointer has left it; such a release outside is
// no click.
bool is_click_release(QEvent* e, QWidget* w) {
  if (e->type() != QEvent::MouseButtonRelease) return false;
  auto* m = static_cast<QMouseEvent*>(e);
  return m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint());
}
}  // namespace

// ---------------------------------------------------------------- Label

Label::Label(Container& c, const std::string& caption) : Control(c, new QLabel(c.client_widget()), kLabelW, kLabelH) {
  auto* l = static_cast<QLabel*>(widget_);
  // Without this QLabel would guess the format and could read a caption with tags as rich text.
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  set_Caption(caption);
}

void Label::set_Caption(const std::string& c) {
  // The stored caption keeps its "&" marks; only the widget's text loses them. An automatic size
  // is fitted before Change runs, so the handler sees the new size. Change runs even when the
  // caption is the same as before.
  caption_ = c;
  static_cast<QLabel*>(widget_)->setText(without_accelerators(c));
  if (autosize_) fit();
  if (Change) run_handler("Label.Change", Change);
}

void Label::set_Alignment(Alignment a) {
  Qt::Alignment q = Qt::AlignTop;
  q |= a == Alignment::Right ? Qt::AlignRight : a == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
  static_cast<QLabel*>(widget_)->setAlignment(q);
}

void Label::set_AutoSize(bool on) {
  autosize_ = on;
  if (on) fit();
}

void Label::fit() {
  const QSize s = widget_->sizeHint();
  adopt_pixel_size(s.width(), s.height());
}

void Label::set_BorderStyle(int style) {
  static_cast<QLabel*>(widget_)->setFrameStyle(style == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}
void Label::set_WordWrap(bool on) { static_cast<QLabel*>(widget_)->setWordWrap(on); }
void Label::set_BackStyle(int style) { widget_->setAutoFillBackground(style == 1); }

// Gives the width of the widest line, in twips whatever the container's scale mode. The text is
// measured as given, so an "&" counts as a character here although a caption would not show it.
int Label::TextWidth(std::string_view text) const {
  const QFontMetrics m(widget_->font());
  int width = 0;
  for (const std::string_view line : text_lines(text))
    width = std::max(width, static_cast<int>(m.horizontalAdvance(to_qstring(line))));
  return pixels_to_twips(width);
}

int Label::TextHeight(std::string_view text) const {
  const QFontMetrics m(widget_->font());
  return pixels_to_twips(static_cast<int>(text_lines(text).size()) * m.height());
}

// Runs MouseDown or MouseUp first, then Click or DblClick, and only then the common handling. Qt
// sends a double-click event in place of the second press, so MouseDown does not run for that
// press, but the release after it still runs MouseUp and Click.
bool Label::handle_event(QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    const auto& fn = e->type() == QEvent::MouseButtonPress ? MouseDown : MouseUp;
    if (fn) {
      // The pointer's position comes in pixels and is handed on in the units of the label's
      // container.
      const double scale = container_->ScaleMode_() == ScaleMode::Pixels ? 1.0 : kTwipsPerPixel;
      const QPointF pos = m->position();
      run_handler("Label mouse",
                  [&] { fn(button_of(m->button()), shift_of(m->modifiers()), pos.x() * scale, pos.y() * scale); });
    }
  }
  if (is_click_release(e, widget_) && Click) run_handler("Label.Click", Click);
  if (e->type() == QEvent::MouseButtonDblClick && DblClick) run_handler("Label.DblClick", DblClick);
  return Control::handle_event(e);
}

// ---------------------------------------------------------------- TextBox

namespace {
// Single-line boxes show CR and LF as these private characters, one for one,
// so that positions in the widget are positions in the model.
constexpr char16_t kShownCR = 0xE00D;
constexpr char16_t kShownLF = 0xE00A;

// Where `old` and `now` differ: the length of their common start and, after
// it, of their common end.
struct Difference {
  qsizetype prefix = 0;
  qsizetype suffix = 0;
};
// Example: "abcd" against "abXd" gives prefix 2 and suffix 1, so only "c" was replaced by "X". The
// suffix may not reach back into the prefix: "aa" against "aaa" gives prefix 2 and suffix 0, which
// reads as one "a" inserted at 2.
Difference difference(const QString& old, const QString& now) {
  Difference d;
  qsizetype& p = d.prefix;
  qsizetype& s = d.suffix;
  while (p < old.size() && p < now.size() && old[p] == now[p]) ++p;
  while (s < old.size() - p && s < now.size() - p && old[old.size() - 1 - s] == now[now.size() - 1 - s]) ++s;
  return d;
}
}  // namespace

// Exactly one of line and plain is set, by the constructor, and it stays so; the code tests line
// or plain to tell the two kinds of box apart. The static functions convert texts and positions
// between the model, where a line end may take two bytes, and the widget, where it takes one
// character.
struct TextBox::Impl {
  QLineEdit* line = nullptr;
  QPlainTextEdit* plain = nullptr;
  QString shown;              // what the widget holds, as last seen
  bool updating = false;      // the layer is writing the widget
  bool double_click = false;  // the widget is handling a double-click the layer passed on

  QString widget_text() const { return line ? line->text() : plain->toPlainText(); }

  // In a multi-line box CR LF, a lone CR and a lone LF each become one "\n". In a single-line box
  // each byte keeps a place of its own. So "a\r\nb" shows as three characters in the first and
  // four in the second.
  static QString display(const std::string& model, bool multi) {
    QString out;
    out.reserve(static_cast<qsizetype>(model.size()));
    for (size_t i = 0; i < model.size(); ++i) {
      const char c = model[i];
      if (c == '\r' || c == '\n') {
        if (!multi) {
          out += QChar(c == '\r' ? kShownCR : kShownLF);
          continue;
        }
        if (c == '\r' && i + 1 < model.size() && model[i + 1] == '\n') ++i;
        out += QChar('\n');
        continue;
      }
      out += to_qstring(std::string_view(&model[i], 1));
    }
    return out;
  }

  // The way back from display(). A line end typed in a multi-line box becomes CR LF, so a lone CR
  // or LF in the model cannot be recovered from the widget's text; the caller therefore converts
  // only the part that changed.
  static std::string to_model(const QString& typed, bool multi) {
    std::string out;
    for (const QChar ch : typed) {
      const char16_t u = ch.unicode();
      if (!multi && u == kShownCR) out += '\r';
      else if (!multi && u == kShownLF) out += '\n';
      else if (multi && (u == '\n' || u == 0x2029)) out += "\r\n";
      else out += from_qstring(QString(ch));
    }
    return out;
  }

  // Model byte position of a widget position.
  static int model_pos(const std::string& model, int widget_pos, bool multi) {
    if (!multi) return std::clamp(widget_pos, 0, static_cast<int>(model.size()));
    // Walks the model one shown character at a time. In "a\r\nb" widget position 2 goes from 0 to
    // 1 and then over the pair to 3, the "b". A position past the end stops at the model's size.
    size_t i = 0;
    for (int w = 0; w < widget_pos && i < model.size(); ++w) {
      if (model[i] == '\r' && i + 1 < model.size() && model[i + 1] == '\n') i += 2;
      else ++i;
    }
    return static_cast<int>(i);
  }

  // Widget position of a model position; inside a CR LF pair gives the pair's start.
  static int widget_pos(const std::string& model, int pos, bool multi) {
    pos = std::clamp(pos, 0, static_cast<int>(model.size()));
    if (!multi) return pos;
    int w = 0;
    size_t i = 0;
    while (i < static_cast<size_t>(pos)) {
      const size_t step = (model[i] == '\r' && i + 1 < model.size() && model[i + 1] == '\n') ? 2 : 1;
      // In "a\r\nb" position 2 lies between CR and LF: the step would reach 3, so the walk stops
      // and gives widget position 1. Position 3 gives 2.
      if (i + step > static_cast<size_t>(pos)) break;
      i += step;
      ++w;
    }
    return w;
  }
};

TextBox::TextBox(Container& c, bool multi_line)
    : Control(c,
              multi_line ? static_cast<QWidget*>(new QPlainTextEdit(c.client_widget()))
                         : static_cast<QWidget*>(new QLineEdit(c.client_widget())),
              kTextW, kTextH),
      impl_(std::make_unique<Impl>()),
      multi_line_(multi_line) {
  // Takes a user's edit into the model by replacing only the changed span, which keeps lone CR or
  // LF elsewhere in the text as they were. Example: the model is "a\r\nb" and "X" is typed at the
  // end: the common start is 3 characters, model position 4, and "X" is inserted there. This
  // relies on impl_->shown being what the widget held before the edit.
  auto on_change = [this] {
    // The layer's own writes have already changed the model, so they must not be taken for edits.
    if (impl_->updating) return;
    const QString now = impl_->widget_text();
    const QString& old = impl_->shown;
    const auto [p, s] = difference(old, now);
    const int from = Impl::model_pos(text_, static_cast<int>(p), multi_line_);
    const int to = Impl::model_pos(text_, static_cast<int>(old.size() - s), multi_line_);
    std::string updated = text_;
    updated.replace(from, to - from, Impl::to_model(now.mid(p, now.size() - s - p), multi_line_));
    // Only an edit that makes the text longer is refused. A text the program set beyond the limit
    // can therefore still be shortened by the user. The limit counts model bytes, so a line end in
    // a multi-line box counts as two.
    if (max_length_ > 0 && static_cast<int>(updated.size()) > max_length_ && updated.size() > text_.size()) {
      // Over the limit: the typing is refused, as the original's box does.
      const int caret = static_cast<int>(p);
      // The widget has already taken the edit, so the former text is written back and the caret
      // put where the edit began. shown and text_ were not touched and still match.
      impl_->updating = true;
      if (impl_->line) {
        impl_->line->setText(old);
        impl_->line->setCursorPosition(caret);
      } else {
        impl_->plain->setPlainText(old);
        QTextCursor cur = impl_->plain->textCursor();
        cur.setPosition(std::min<int>(caret, static_cast<int>(old.size())));
        impl_->plain->setTextCursor(cur);
      }
      impl_->updating = false;
      return;
    }
    text_ = std::move(updated);
    impl_->shown = now;
    if (Change) run_handler("TextBox.Change", Change);
  };
  if (multi_line) {
    impl_->plain = static_cast<QPlainTextEdit*>(widget_);
    impl_->plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    impl_->plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    impl_->plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse events in a QPlainTextEdit go to its viewport, not to the box itself, so the viewport
    // has to be filtered as well.
    filter_events_of(impl_->plain->viewport());
    QObject::connect(impl_->plain, &QPlainTextEdit::textChanged, widget_, on_change);
  } else {
    impl_->line = static_cast<QLineEdit*>(widget_);
    QObject::connect(impl_->line, &QLineEdit::textChanged, widget_, on_change);
  }
}

TextBox::~TextBox() {
  // The deferred list still names this box and would otherwise show its text after its end.
  if (text_pending_) forget_deferred_text(*this);
}

void TextBox::set_Text(const std::string& t) {
  // Compared before text_ is overwritten. text_ is up to date as soon as this returns, also when
  // the widget is written later, and Change runs in both cases.
  const bool same = t == text_;
  text_ = t;
  if (impl_->line && text_display_deferred()) {
    // The box is entered in the list once, however often its text changes before it is shown; only
    // the last text reaches the widget.
    if (!text_pending_) defer_text_display(*this);
    text_pending_ = true;
  } else {
    show_text(same);
  }
  if (Change) run_handler("TextBox.Change", Change);
}

// Writes a deferred text into the widget now. Selection, typing and events work on what the widget
// holds, so they call this first; without it their positions would refer to an older text. It is
// const because the getters need it, hence the cast.
void TextBox::show_pending_text() const {
  if (!text_pending_) return;
  auto* self = const_cast<TextBox*>(this);
  forget_deferred_text(*self);
  self->text_pending_ = false;
  self->show_text(false);
}

// A multi-line box given the text it already has is left alone, which keeps its caret and
// selection. A single-line box is rewritten even then, and its caret goes to the start.
void TextBox::show_text(bool same) {
  if (!same || impl_->line) {
    const QString shown = Impl::display(text_, multi_line_);
    impl_->updating = true;
    if (impl_->line) {
      impl_->line->setText(shown);
      impl_->line->setCursorPosition(0);
    } else {
      // Only the span that changed is written, so that a long text written
      // again at every keystroke costs what the keystroke changed.
      const QString& old = impl_->shown;
      const auto [p, s] = difference(old, shown);
      QTextDocument* doc = impl_->plain->document();
      // What the program writes is no edit of the user's to undo.
      const bool undo = doc->isUndoRedoEnabled();
      // Switching undo off also empties the history, so the user's earlier edits can no longer be
      // undone after a program's write.
      doc->setUndoRedoEnabled(false);
      QTextCursor c(doc);
      c.setPosition(static_cast<int>(p));
      // KeepAnchor selects the former span from the common start to the common end, and insertText
      // replaces that selection.
      c.setPosition(static_cast<int>(old.size() - s), QTextCursor::KeepAnchor);
      c.insertText(shown.mid(p, shown.size() - s - p));
      doc->setUndoRedoEnabled(undo);
      // A text written anew starts with the caret at its start.
      QTextCursor start(impl_->plain->document());
      impl_->plain->setTextCursor(start);
    }
    // old above refers to shown, so shown is replaced only after the difference has been written.
    // Both shown and updating must be right before the next edit by the user.
    impl_->shown = shown;
    impl_->updating = false;
  }
}

// 1 is the horizontal bar, 2 the vertical one, 3 both, and other values neither. A single-line box
// ignores the call.
void TextBox::set_ScrollBars(int bars) {
  if (!impl_->plain) return;
  const bool h = bars == 1 || bars == 3;
  const bool v = bars == 2 || bars == 3;
  impl_->plain->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  impl_->plain->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // With a horizontal bar lines run on; without one they wrap at the box's width.
  impl_->plain->setLineWrapMode(h ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::set_Locked(bool on) {
  locked_ = on;
  if (impl_->line) impl_->line->setReadOnly(on);
  else impl_->plain->setReadOnly(on);
}

// 0 means no limit, and a negative number counts as 0. The limit is applied to edits in the
// widget; set_Text does not check it, and a text already longer is not cut.
void TextBox::set_MaxLength(int n) { max_length_ = std::max(0, n); }

void TextBox::set_Alignment(Alignment a) {
  if (!impl_->line) return;
  impl_->line->setAlignment(a == Alignment::Right    ? Qt::AlignRight
                            : a == Alignment::Center ? Qt::AlignHCenter
                                                     : Qt::AlignLeft);
}

void TextBox::set_PasswordChar(char c) {
  if (!impl_->line) return;
  // Only whether c is 0 matters: the character that masks the text is the one of Qt's style, not
  // c.
  impl_->line->setEchoMode(c == 0 ? QLineEdit::Normal : QLineEdit::Password);
}

void TextBox::set_BorderStyle(int style) {
  border_style_ = style == 0 ? 0 : 1;
  if (impl_->line) impl_->line->setFrame(border_style_ == 1);
  else impl_->plain->setFrameShape(border_style_ == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
}

namespace {
// Gives the selection in widget positions, end not included; with no selection both are the caret.
// In a single-line box the caret may stand at either end of a selection, so the start is asked for
// separately.
void widget_selection(const TextBox::Impl& impl, int& start, int& end) {
  if (impl.line) {
    if (impl.line->hasSelectedText()) {
      start = impl.line->selectionStart();
      end = start + static_cast<int>(impl.line->selectedText().size());
    } else {
      start = end = impl.line->cursorPosition();
    }
  } else {
    const QTextCursor c = impl.plain->textCursor();
    start = c.selectionStart();
    end = c.selectionEnd();
  }
}
}  // namespace

int TextBox::SelStart() const {
  show_pending_text();
  int s = 0, e = 0;
  widget_selection(*impl_, s, e);
  return Impl::model_pos(text_, s, multi_line_);
}

int TextBox::SelLength() const {
  show_pending_text();
  int s = 0, e = 0;
  widget_selection(*impl_, s, e);
  // Taken as a difference of model positions because a selected line end counts two bytes: all of
  // "a\r\nb" in a multi-line box is 3 characters in the widget and 4 here.
  return Impl::model_pos(text_, e, multi_line_) - Impl::model_pos(text_, s, multi_line_);
}

std::string TextBox::SelText() const { return text_.substr(SelStart(), SelLength()); }

namespace {
void select_widget(TextBox::Impl& impl, int start, int end) {
  if (impl.line) {
    impl.line->setSelection(start, end - start);
    if (end == start) impl.line->setCursorPosition(start);
  } else {
    QTextCursor c = impl.plain->textCursor();
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    impl.plain->setTextCursor(c);
  }
}
}  // namespace

// Collapses the selection to a caret, so a program that wants a selection sets the start first and
// the length after it.
void TextBox::set_SelStart(int pos) {
  show_pending_text();
  const int w = Impl::widget_pos(text_, pos, multi_line_);
  select_widget(*impl_, w, w);
}

void TextBox::set_SelLength(int len) {
  const int start = SelStart();
  // A negative length counts as 0 and one past the end stops at the end. In a multi-line box an
  // end between CR and LF maps to the pair's start, which leaves that line end out of the
  // selection.
  const int end = std::clamp(start + std::max(0, len), start, static_cast<int>(text_.size()));
  select_widget(*impl_, Impl::widget_pos(text_, start, multi_line_), Impl::widget_pos(text_, end, multi_line_));
}

void TextBox::set_SelText(const std::string& t) {
  // Start and length are read before set_Text, which moves the caret. With "abcd", start 1 and
  // length 2, the text "XYZ" gives "aXYZd" and the caret goes to 4. Change runs inside set_Text,
  // before the caret is placed.
  const int start = SelStart();
  const int len = SelLength();
  std::string updated = text_;
  updated.replace(start, len, t);
  set_Text(updated);
  set_SelStart(start + static_cast<int>(t.size()));
}

void TextBox::AppendText(const std::string& t) {
  // A CR LF pair cut between the old text and the new one is shown as one
  // line end: show the whole text again in that case only.
  const bool pair_cut = !text_.empty() && text_.back() == '\r' && !t.empty() && t.front() == '\n';
  // Single-line boxes take this way too, which lets their display be deferred.
  if (pair_cut || !impl_->plain) {
    set_Text(text_ + t);
    return;
  }
  text_ += t;
  const QString piece = Impl::display(t, multi_line_);
  // shown grows with the widget; otherwise the next edit would be compared with a text lacking
  // this piece.
  impl_->shown += piece;
  impl_->updating = true;
  // A cursor of its own writes at the end, so a selection in the box is not replaced by the new
  // piece.
  QTextCursor c(impl_->plain->document());
  c.movePosition(QTextCursor::End);
  c.insertText(piece);
  impl_->updating = false;
  if (Change) run_handler("TextBox.Change", Change);
}

// Edits the widget as the user's typing does: updating stays false, so the change handler checks
// the limit, updates text_ and runs Change. Code 8 deletes backwards, 13 is a line end and other
// codes are inserted as one character.
void TextBox::type_character(int key_ascii) {
  show_pending_text();
  // Qt's read-only setting stops the user's keys but not edits made by code, so the lock is tested
  // here.
  if (locked_) return;
  if (key_ascii == 8) {
    if (impl_->line) impl_->line->backspace();
    else impl_->plain->textCursor().deletePreviousChar();
    return;
  }
  QString s;
  if (key_ascii == 13) {
    if (!multi_line_) return;
    s = QStringLiteral("\n");
  } else {
    const char b = static_cast<char>(key_ascii);
    s = to_qstring(std::string_view(&b, 1));
  }
  if (impl_->line) impl_->line->insert(s);
  else impl_->plain->insertPlainText(s);
}

bool TextBox::handle_event(QEvent* e) {
  // An event must meet the current text, or an edit would be compared with an older one.
  show_pending_text();
  if (is_click_release(e, widget_) && Click) run_handler("TextBox.Click", Click);
  if (e->type() == QEvent::MouseButtonDblClick && DblClick && !impl_->double_click) {
    // The box selects the word under the pointer before DblClick runs, as a
    // desktop's text box does: the handler sees that word as the selection.
    QWidget* target = impl_->plain ? impl_->plain->viewport() : widget_;
    // sendEvent brings the same event back into this method. The flag makes that second pass skip
    // this branch and go to the common handling, so the handler does not run twice and the calls
    // do not nest without end.
    impl_->double_click = true;
    QCoreApplication::sendEvent(target, e);
    impl_->double_click = false;
    run_handler("TextBox.DblClick", DblClick);
    // The widget has had the event already; passing it on would handle the double-click a second
    // time.
    return true;
  }
  return Control::handle_event(e);
}

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(Container& c, const std::string& caption)
    : Control(c, new QPushButton(c.client_widget()), kButtonW, kButtonH) {
  auto* b = static_cast<QPushButton*>(widget_);
  // Keeps Qt from making the focused button a dialog's default by itself; the form's default is
  // the one recorded by set_Default.
  b->setAutoDefault(false);
  // Without tracking Qt reports moves only while a button is held, and MouseMove would not run for
  // a plain hover.
  b->setMouseTracking(true);
  QObject::connect(b, &QPushButton::clicked, widget_, [this] {
    if (Click) run_handler("CommandButton.Click", Click);
  });
  set_Caption(caption);
}

// The form keeps bare pointers to its default and cancel buttons, so they are dropped here. The
// form's Impl must therefore still exist when a button is destroyed.
CommandButton::~CommandButton() {
  Form::Impl& impl = FormInternals::impl(container_->form());
  if (impl.default_button == this) impl.default_button = nullptr;
  if (impl.cancel_button == this) impl.cancel_button = nullptr;
}

void CommandButton::set_Caption(const std::string& c) {
  caption_ = c;
  static_cast<QPushButton*>(widget_)->setText(to_qstring(c));
}

// The last button switched on is the form's default. Switching off a button that is not the
// default leaves the form's choice as it is.
void CommandButton::set_Default(bool on) {
  Form::Impl& impl = FormInternals::impl(container_->form());
  if (on) impl.default_button = this;
  else if (impl.default_button == this) impl.default_button = nullptr;
  static_cast<QPushButton*>(widget_)->setDefault(on);
}

void CommandButton::set_Cancel(bool on) {
  Form::Impl& impl = FormInternals::impl(container_->form());
  if (on) impl.cancel_button = this;
  else if (impl.cancel_button == this) impl.cancel_button = nullptr;
}

// Setting true acts as a click and runs the handler at once; false does nothing. No pressed state
// is stored.
void CommandButton::set_Value(bool pressed) {
  if (pressed && Click) run_handler("CommandButton.Click", Click);
}

void CommandButton::set_Picture(const Picture& p) {
  auto* b = static_cast<QPushButton*>(widget_);
  if (p.empty()) {
    b->setIcon(QIcon());
    return;
  }
  b->setIcon(QIcon(QPixmap::fromImage(p.image())));
  // An icon is otherwise drawn at the style's icon size, which would shrink a larger picture.
  b->setIconSize(QSize(p.width(), p.height()));
}

bool CommandButton::handle_event(QEvent* e) {
  if (e->type() == QEvent::MouseMove && MouseMove) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QPointF pos = m->position();
    int buttons = 0;
    // buttons() tells which buttons are held; button() says nothing useful for a move. Both bits
    // are set when both buttons are down.
    if (m->buttons() & Qt::LeftButton) buttons |= vbLeftButton;
    if (m->buttons() & Qt::RightButton) buttons |= vbRightButton;
    run_handler("CommandButton.MouseMove", [&] {
      MouseMove(buttons, shift_of(m->modifiers()), container_->from_pixels(static_cast<int>(pos.x())),
                container_->from_pixels(static_cast<int>(pos.y())));
    });
  }
  return Control::handle_event(e);
}

Button3D::Button3D(Container& c, const std::string& caption) : CommandButton(c, caption) {
  static_cast<QPushButton*>(widget_)->setFlat(true);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Container& c, const std::string& caption)
    : Control(c, new QCheckBox(c.client_widget()), kCheckW, kCheckH) {
  auto* b = static_cast<QCheckBox*>(widget_);
  // A user's click goes between checked and unchecked only; greyed comes from code.
  QObject::connect(b, &QCheckBox::clicked, widget_, [this, b] {
    // The new value comes from value_, not from the widget, which has already toggled itself: 0
    // goes to 1, 1 to 0, and greyed 2 to 1. The widget is then set to match.
    value_ = value_ == 1 ? 0 : 1;
    const QSignalBlocker block(b);
    b->setTristate(false);
    b->setCheckState(value_ == 1 ? Qt::Checked : Qt::Unchecked);
    if (Click) run_handler("CheckBox.Click", Click);
  });
  set_Caption(caption);
}

void CheckBox::set_Caption(const std::string& c) {
  caption_ = c;
  static_cast<QCheckBox*>(widget_)->setText(to_qstring(c));
}

int CheckBox::Value() const { return value_; }

void CheckBox::set_Value(int v) {
  // Any value but 0 and 2 counts as checked, so -1 is stored as 1.
  value_ = (v == 0 || v == 2) ? v : 1;
  auto* b = static_cast<QCheckBox*>(widget_);
  {
    const QSignalBlocker block(b);
    b->setCheckState(value_ == 0 ? Qt::Unchecked : value_ == 1 ? Qt::Checked : Qt::PartiallyChecked);
    // Qt turns the three-state mode on by itself when a box is partially checked, so it has to be
    // switched off again when greyed ends.
    if (value_ != 2) b->setTristate(false);
  }
  // Runs also when the value did not change, so a Click handler must expect calls from code.
  if (Click) run_handler("CheckBox.Click", Click);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Container& c, const std::string& caption)
    : Control(c, new QRadioButton(c.client_widget()), kCheckW, kCheckH) {
  auto* b = static_cast<QRadioButton*>(widget_);
  // The group is the layer's: Qt's own would also take buttons of frames inside.
  b->setAutoExclusive(false);
  // Lets set_quietly find the OptionButton behind a sibling widget. It must point to a live
  // control for as long as the widget exists.
  b->setProperty("scrivok_option", QVariant::fromValue(static_cast<void*>(this)));
  QObject::connect(b, &QRadioButton::clicked, widget_, [this, b] {
    // Qt has already toggled the widget when this runs, so the state before the click is known
    // from value_ only. A click on a button already set changes nothing and runs no handler.
    const bool was_set = value_;
    {
      const QSignalBlocker block(b);
      b->setChecked(true);  // a click never clears an option button
    }
    if (was_set) return;
    set_quietly(true);
    if (Click) run_handler("OptionButton.Click", Click);
  });
  set_Caption(caption);
}

void OptionButton::set_Caption(const std::string& c) {
  caption_ = c;
  static_cast<QRadioButton*>(widget_)->setText(to_qstring(c));
}

// True is -1 here, not 1; compare with 0.
int OptionButton::Value() const { return value_ ? -1 : 0; }

// Sets the button without running any Click. Setting it on clears the other option buttons with
// the same parent widget, also without their handlers; setting it off leaves them alone, so a
// group may end with none set.
void OptionButton::set_quietly(bool on) {
  value_ = on;
  auto* b = static_cast<QRadioButton*>(widget_);
  {
    const QSignalBlocker block(b);
    b->setChecked(on);
  }
  if (!on) return;
  // Clears the other option buttons of the same container.
  for (QObject* child : widget_->parentWidget()->children()) {
    auto* other = qobject_cast<QRadioButton*>(child);
    if (!other || other == b) continue;
    const QVariant owner = other->property("scrivok_option");
    // A radio button without the property gives a null pointer and is left as it is.
    if (auto* o = static_cast<OptionButton*>(owner.value<void*>())) {
      o->value_ = false;
      const QSignalBlocker block(other);
      other->setChecked(false);
    }
  }
}

void OptionButton::set_Value(bool on) {
  set_quietly(on);
  // Unlike a user's click, setting a button that is already set runs Click again.
  if (on && Click) run_handler("OptionButton.Click", Click);
}

bool OptionButton::handle_event(QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick && DblClick) run_handler("OptionButton.DblClick", DblClick);
  return Control::handle_event(e);
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Container& c, const std::string& caption)
    : Control(c, new QGroupBox(c.client_widget()), kFrameW, kFrameH) {
  set_Caption(caption);
}

void Frame::set_Caption(const std::string& c) {
  caption_ = c;
  static_cast<QGroupBox*>(widget_)->setTitle(to_qstring(c));
}

bool Frame::handle_event(QEvent* e) {
  if (is_click_release(e, widget_) && Click) run_handler("Frame.Click", Click);
  return Control::handle_event(e);
}

// ---------------------------------------------------------------- Shape

namespace {
// Numbers without a case of their own, 1 among them, draw a solid line.
Qt::PenStyle pen_style(int style) {
  switch (style) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

// A widget whose painting is a function.
class PaintedWidget : public QWidget {
 public:
  PaintedWidget(QWidget* parent, bool mouse_transparent) : QWidget(parent) {
    // Shapes and lines lie over other widgets; the mouse has to reach what is under them.
    if (mouse_transparent) setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  std::function<void(QPainter&)> painter;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (painter) painter(p);
  }
};
}  // namespace

struct Shape::Painter {
  static void paint(const Shape& s, QPainter& p, QRect r) {
    const int bw = s.border_style_ == 0 ? 0 : std::max(1, s.border_width_);
    // Pulls the outline in so that the pen stays inside the widget. A width of 3 moves the left
    // and top by 1 and the right and bottom by 2: a 65 pixel side becomes 62, and the pen's 3 fill
    // it again.
    r.adjust(bw / 2, bw / 2, -(bw + 1) / 2, -(bw + 1) / 2);
    if (s.kind_ == ShapeKind::Square || s.kind_ == ShapeKind::Circle || s.kind_ == ShapeKind::RoundedSquare) {
      // The shapes with equal sides take the shorter side and stand in the middle: in 100 by 60
      // the side is 60, with 20 left free on each side.
      const int side = std::min(r.width(), r.height());
      r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    }
    auto draw = [&](QPainter& q) {
      switch (s.kind_) {
        case ShapeKind::Oval:
        case ShapeKind::Circle: q.drawEllipse(r); break;
        case ShapeKind::RoundedRectangle:
        case ShapeKind::RoundedSquare: q.drawRoundedRect(r, 15, 15, Qt::RelativeSize); break;
        default: q.drawRect(r); break;
      }
    };
    // The background is painted first, in the shape's own outline and without a pen; the fill and
    // the border go over it. A negative colour counts as none set.
    if (s.back_style_ == 1 && s.BackColor() >= 0) {
      p.setPen(Qt::NoPen);
      p.setBrush(to_qcolor(s.BackColor()));
      draw(p);
    }
    QPen pen(to_qcolor(s.border_colour_));
    pen.setWidth(bw);
    pen.setStyle(pen_style(s.border_style_));
    p.setPen(pen);
    // Fill style 1 leaves the inside open, so the background or what lies under the widget shows;
    // other styles fill solid.
    p.setBrush(s.fill_style_ == 1 ? QBrush(Qt::NoBrush) : QBrush(to_qcolor(s.fill_colour_)));
    draw(p);
  }
};

Shape::Shape(Container& c, ShapeKind kind)
    : Control(c, new PaintedWidget(c.client_widget(), true), kShapeW, kShapeH), kind_(kind) {
  static_cast<PaintedWidget*>(widget_)->painter = [this](QPainter& p) { Painter::paint(*this, p, widget_->rect()); };
}

void Shape::set_Shape(ShapeKind k) {
  kind_ = k;
  widget_->update();
}
void Shape::set_BorderColor(Colour c) {
  border_colour_ = c;
  widget_->update();
}
void Shape::set_BorderWidth(int px) {
  border_width_ = std::max(1, px);
  widget_->update();
}
void Shape::set_BorderStyle(int style) {
  border_style_ = style;
  widget_->update();
}
void Shape::set_FillColor(Colour c) {
  fill_colour_ = c;
  widget_->update();
}
void Shape::set_FillStyle(int style) {
  fill_style_ = style;
  widget_->update();
}
void Shape::set_BackStyle(int style) {
  back_style_ = style;
  widget_->update();
}

// ---------------------------------------------------------------- Line

struct Line::Painter {
  static void paint(const Line& l, QPainter& p) {
    QPen pen(to_qcolor(l.colour_));
    pen.setWidth(l.border_width_);
    p.setPen(pen);
    // The ends are kept in the container's coordinates while the painter starts at the widget's
    // corner, so the widget's position is taken off.
    const QPoint origin = l.widget_->pos();
    const Container& c = *l.container_;
    p.drawLine(QPoint(c.to_pixels(l.x1_), c.to_pixels(l.y1_)) - origin,
               QPoint(c.to_pixels(l.x2_), c.to_pixels(l.y2_)) - origin);
  }
};

Line::Line(Container& c) : Control(c, new PaintedWidget(c.client_widget(), true), 1, 1) {
  static_cast<PaintedWidget*>(widget_)->painter = [this](QPainter& p) { Painter::paint(*this, p); };
  place();
}

// Gives the widget the smallest box around both ends plus a margin of the line's width, so that a
// thick line is not cut at the widget's edge. From pixel (10, 20) to (30, 20) with width 1 the
// widget starts at (9, 19) and is 23 by 3. It has to run after a change of an end or of the width.
void Line::place() {
  const Container& c = *container_;
  const int margin = border_width_;
  const int xa = c.to_pixels(std::min(x1_, x2_)) - margin;
  const int ya = c.to_pixels(std::min(y1_, y2_)) - margin;
  const int xb = c.to_pixels(std::max(x1_, x2_)) + margin;
  const int yb = c.to_pixels(std::max(y1_, y2_)) + margin;
  widget_->setGeometry(xa, ya, xb - xa + 1, yb - ya + 1);
  widget_->update();
}

void Line::set_X1(int v) {
  x1_ = v;
  place();
}
void Line::set_Y1(int v) {
  y1_ = v;
  place();
}
void Line::set_X2(int v) {
  x2_ = v;
  place();
}
void Line::set_Y2(int v) {
  y2_ = v;
  place();
}
// Sets the four values before placing, so the widget is not moved through positions in between.
void Line::set_points(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  place();
}
void Line::set_BorderColor(Colour c) {
  colour_ = c;
  widget_->update();
}
void Line::set_BorderWidth(int px) {
  border_width_ = std::max(1, px);
  place();
}

// ---------------------------------------------------------------- ScrollBar

struct ScrollBar::Impl {
  QScrollBar* bar = nullptr;
  bool syncing = false;
  int value_at_press = 0;
};

namespace {
// A click on a bar's track pages by LargeChange, as the original's bars do,
// whatever the desktop's style would make of it (some jump to the point).
class PagingBarStyle : public QProxyStyle {
 public:
  // Answers one style question itself and leaves the others to the base style.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == QStyle::SH_ScrollBar_LeftClickAbsolutePosition) return 0;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }
};
QStyle* paging_bar_style() {
  // One for the program, gone with the application object.
  static QPointer<PagingBarStyle> style;
  // QPointer turns null when the application object deletes the style, its child, so a later
  // application object gets a new one instead of a dangling pointer.
  if (!style) {
    style = new PagingBarStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}
}  // namespace

ScrollBar::ScrollBar(Container& c, bool vertical)
    : Control(c, new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, c.client_widget()),
              vertical ? kBarShort : kBarLong, vertical ? kBarLong : kBarShort),
      impl_(std::make_unique<Impl>()) {
  impl_->bar = static_cast<QScrollBar*>(widget_);
  impl_->bar->setStyle(paging_bar_style());
  // A click or Tab gives the bar the focus, where the arrow keys step it by
  // SmallChange and Page Up / Page Down by LargeChange.
  impl_->bar->setFocusPolicy(Qt::StrongFocus);
  // While the slider is dragged Scroll runs at each step and Change waits for the release. Other
  // moves, such as the arrows or the track, run Change at once.
  QObject::connect(impl_->bar, &QScrollBar::valueChanged, widget_, [this](int v) {
    if (impl_->syncing) return;
    value_ = v;
    if (impl_->bar->isSliderDown()) {
      if (Scroll) run_handler("ScrollBar.Scroll", Scroll);
    } else if (Change) {
      run_handler("ScrollBar.Change", Change);
    }
  });
  QObject::connect(impl_->bar, &QScrollBar::sliderPressed, widget_, [this] { impl_->value_at_press = value_; });
  QObject::connect(impl_->bar, &QScrollBar::sliderReleased, widget_, [this] {
    // A drag that ends where it began runs no Change.
    if (value_ != impl_->value_at_press && Change) run_handler("ScrollBar.Change", Change);
  });
  sync();
}

ScrollBar::~ScrollBar() = default;

// Copies the fields to the bar. Qt wants the smaller bound first, so Min 100 and Max 0 become the
// range 0 to 100 with the bar inverted, which keeps Min at its starting end. syncing covers the
// whole copy because a new range alone can already move the bar's value.
void ScrollBar::sync() {
  impl_->syncing = true;
  impl_->bar->setRange(std::min(min_, max_), std::max(min_, max_));
  impl_->bar->setInvertedAppearance(min_ > max_);
  impl_->bar->setInvertedControls(min_ > max_);
  impl_->bar->setSingleStep(small_);
  impl_->bar->setPageStep(large_);
  impl_->bar->setValue(value_);
  impl_->syncing = false;
}

void ScrollBar::set_Min(int v) {
  min_ = v;
  // The value is pulled into the new range without running Change; only set_Value and the user's
  // moves run it.
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
  sync();
}
void ScrollBar::set_Max(int v) {
  max_ = v;
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
  sync();
}
void ScrollBar::set_Value(int v) {
  // The bar's own signal is held back by sync(), so Change runs once from here, also when the
  // value is the same.
  value_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  sync();
  if (Change) run_handler("ScrollBar.Change", Change);
}
bool ScrollBar::handle_event(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return Control::handle_event(e);
  // Towards Max is forward, also on a bar whose Min exceeds its Max.
  const int forward = max_ >= min_ ? 1 : -1;
  // With Min 100, Max 0 and SmallChange 1, forward is -1 and the right arrow takes 50 to 49,
  // nearer to Max. Keys without a meaning for the bar go straight to the common handling.
  std::optional<int> target;
  switch (static_cast<QKeyEvent*>(e)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: target = value_ - forward * small_; break;
    case Qt::Key_Right:
    case Qt::Key_Down: target = value_ + forward * small_; break;
    case Qt::Key_PageUp: target = value_ - forward * large_; break;
    case Qt::Key_PageDown: target = value_ + forward * large_; break;
    case Qt::Key_Home: target = min_; break;
    case Qt::Key_End: target = max_; break;
    default: return Control::handle_event(e);
  }
  // KeyDown runs first and may drop the key.
  if (Control::handle_event(e)) return true;
  const int v = std::clamp(*target, std::min(min_, max_), std::max(min_, max_));
  if (v != value_) impl_->bar->setValue(v);  // runs Change, as a user's change does
  // The key is used up here; the bar would otherwise step a second time by its own key handling.
  return true;
}

void ScrollBar::set_SmallChange(int v) {
  // A step of 0 or less would leave the arrows without effect or turn them round, so 1 is the
  // least.
  small_ = std::max(1, v);
  sync();
}
void ScrollBar::set_LargeChange(int v) {
  large_ = std::max(1, v);
  sync();
}

// ---------------------------------------------------------------- Timer

struct Timer::Impl {
  QTimer timer;
};

Timer::Timer(Container& c, int interval_ms) : impl_(std::make_unique<Impl>()), interval_(interval_ms) {
  QObject::connect(&impl_->timer, &QTimer::timeout, &impl_->timer, [this] {
    // A Tick handler that lets events run could be entered again by the next timeout. Timeouts
    // that come while it is still running are dropped, not saved up.
    if (running_ || !Tick) return;
    running_ = true;
    run_handler("Timer", Tick);
    running_ = false;
  });
  restart();
}

Timer::~Timer() = default;

void Timer::restart() {
  impl_->timer.stop();
  // An interval of 0 stops the timer; QTimer itself would fire at 0 as often as the event loop
  // allows. Each restart begins a full interval, so setting the interval or enabling again puts
  // the next Tick off.
  if (enabled_ && interval_ > 0) impl_->timer.start(interval_);
}
void Timer::set_Interval(int ms) {
  interval_ = std::max(0, ms);
  restart();
}
void Timer::set_Enabled(bool on) {
  enabled_ = on;
  restart();
}

// ---------------------------------------------------------------- Gauge, ProgressBar

Gauge::Gauge(Container& c) : Control(c, new QProgressBar(c.client_widget()), kBarLong, kBarShort) {
  static_cast<QProgressBar*>(widget_)->setTextVisible(true);
  sync();
}

// The range goes in before the value because QProgressBar ignores a value outside its range. A
// maximum below the minimum counts as equal to it.
void Gauge::sync() {
  auto* b = static_cast<QProgressBar*>(widget_);
  b->setRange(min_, std::max(min_, max_));
  b->setValue(value_);
  // Qt replaces "%v" by the value, so value 42 with the suffix " pages" shows "42 pages". The
  // suffix is part of the format, and Qt's other marks in it would be replaced too.
  b->setFormat(QStringLiteral("%v") + to_qstring(suffix_));
}
void Gauge::set_Value(int v) {
  // With Min 0 and Max 100, 130 is stored as 100. Change runs here even when the value stays the
  // same; set_Min and set_Max move the value without running it.
  value_ = std::clamp(v, min_, std::max(min_, max_));
  sync();
  if (Change) run_handler("Gauge.Change", Change);
}
void Gauge::set_Min(int v) {
  min_ = v;
  value_ = std::clamp(value_, min_, std::max(min_, max_));
  sync();
}
void Gauge::set_Max(int v) {
  max_ = v;
  value_ = std::clamp(value_, min_, std::max(min_, max_));
  sync();
}
void Gauge::set_suffix(const std::string& s) {
  suffix_ = s;
  sync();
}
void Gauge::set_text_shown(bool on) { static_cast<QProgressBar*>(widget_)->setTextVisible(on); }

ProgressBar::ProgressBar(Container& c) : Control(c, new QProgressBar(c.client_widget()), kBarLong, kBarShort) {
  static_cast<QProgressBar*>(widget_)->setTextVisible(false);
  sync();
}
// Works as the gauge's does, range before value, but shows no text; this control runs no Change.
void ProgressBar::sync() {
  auto* b = static_cast<QProgressBar*>(widget_);
  b->setRange(min_, std::max(min_, max_));
  b->setValue(value_);
}
void ProgressBar::set_Value(int v) {
  value_ = std::clamp(v, min_, std::max(min_, max_));
  sync();
}
void ProgressBar::set_Min(int v) {
  min_ = v;
  value_ = std::clamp(value_, min_, std::max(min_, max_));
  sync();
}
void ProgressBar::set_Max(int v) {
  max_ = v;
  value_ = std::clamp(value_, min_, std::max(min_, max_));
  sync();
}

// ---------------------------------------------------------------- SpinButton

struct SpinButton::Impl {
  QToolButton* up = nullptr;
  QToolButton* down = nullptr;
  bool vertical = true;
  int wheel = 0;  // wheel turn not yet a whole notch
};

SpinButton::SpinButton(Container& c, bool vertical)
    : Control(c, new QWidget(c.client_widget()), vertical ? kSpinW : kSpinH, vertical ? kSpinH : kSpinW),
      impl_(std::make_unique<Impl>()) {
  impl_->vertical = vertical;
  impl_->up = new QToolButton(widget_);
  impl_->down = new QToolButton(widget_);
  impl_->up->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
  impl_->down->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
  // Holding an arrow repeats its click, and each click makes one step. Without focus of their own
  // the arrows leave it where it was, for instance in the text box they belong to.
  for (QToolButton* b : {impl_->up, impl_->down}) {
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    filter_events_of(b);  // the wheel over an arrow
  }
  QObject::connect(impl_->up, &QToolButton::clicked, widget_, [this] { press_up(); });
  QObject::connect(impl_->down, &QToolButton::clicked, widget_, [this] { press_down(); });
  set_Delay(delay_);
  // The arrows did not exist while the base class was being built, so their first layout is asked
  // for here.
  on_geometry_changed();
}

SpinButton::~SpinButton() = default;

void SpinButton::set_Delay(int ms) {
  delay_ = ms;
  // A delay below 1 ms is used as 1, while delay_ keeps the number given. The same time serves for
  // the wait before the first repeat and between repeats.
  const int used = std::max(1, ms);
  for (QToolButton* b : {impl_->up, impl_->down}) {
    b->setAutoRepeatDelay(used);
    b->setAutoRepeatInterval(used);
  }
}

void SpinButton::press_up() {
  if (SpinUp) run_handler("SpinButton.SpinUp", SpinUp);
}
void SpinButton::press_down() {
  if (SpinDown) run_handler("SpinButton.SpinDown", SpinDown);
}

bool SpinButton::handle_event(QEvent* e) {
  if (e->type() != QEvent::Wheel) return Control::handle_event(e);
  // One notch of a wheel is 120 eighths of a degree; a finer wheel adds up.
  constexpr int kNotch = 120;
  const QPoint d = static_cast<QWheelEvent*>(e)->angleDelta();
  // A wheel that reports no vertical turn is read by its horizontal one. Three turns of 50 add up
  // to 150: one SpinUp runs and 30 stay for the next turn. Turning back works the same way below
  // -120.
  impl_->wheel += d.y() != 0 ? d.y() : d.x();
  while (impl_->wheel >= kNotch) {
    impl_->wheel -= kNotch;
    press_up();
  }
  while (impl_->wheel <= -kNotch) {
    impl_->wheel += kNotch;
    press_down();
  }
  return true;
}

void SpinButton::on_geometry_changed() {
  // May be called before the constructor has made the arrows; there is nothing to lay out then.
  if (!impl_ || !impl_->up) return;
  const int w = widget_->width();
  const int h = widget_->height();
  if (impl_->vertical) {
    // The second arrow takes what the first leaves, so an odd size has no gap: a height of 33
    // gives 16 above and 17 below. In a horizontal control the up arrow is the right one.
    impl_->up->setGeometry(0, 0, w, h / 2);
    impl_->down->setGeometry(0, h / 2, w, h - h / 2);
  } else {
    impl_->down->setGeometry(0, 0, w / 2, h);
    impl_->up->setGeometry(w / 2, 0, w - w / 2, h);
  }
}

// ---------------------------------------------------------------- PictureBox

struct PictureBox::Painter {
  static void paint(PictureBox& b, QPainter& p, const QRect& exposed) {
    // The drawing stands inside the border, as the box's scale counts it
    // (ScaleWidth): its first row and column are not under the frame.
    const QRect r = static_cast<const QFrame*>(b.widget_)->contentsRect();
    // Only the part asked for is filled, over the widget's full area; the frame is drawn over it
    // afterwards.
    p.fillRect(exposed.intersected(b.widget_->rect()),
               b.BackColor() >= 0 ? to_qcolor(b.BackColor()) : QColor(Qt::white));
    p.save();
    // The clip keeps pictures and glyphs off the border, and the shift makes (0, 0) the first
    // pixel inside it.
    p.setClipRect(r);
    p.translate(r.topLeft());
    // The exposed area is moved into the same coordinates, so that glyphs can be compared with it:
    // with a border of 1, pixel 5 becomes 4.
    const QRect inside = exposed.translated(-r.topLeft());
    if (!b.picture_.empty()) {
      if (b.stretch_) p.drawImage(QRect(QPoint(0, 0), r.size()), b.picture_.image());
      else p.drawImage(QPoint(0, 0), b.picture_.image());
    }
    b.glyphs_painted_ = b.glyphs_ ? paint_glyphs(*b.glyphs_, p, inside) : 0;
    p.restore();
  }

  // Draws the glyphs that touch the exposed area and returns how many. Fonts and ascents are
  // prepared once for each call, so the loop does not build a font for each glyph.
  static int paint_glyphs(const GlyphList& list, QPainter& p, const QRect& exposed) {
    std::vector<QFont> fonts;
    std::vector<int> ascents;
    fonts.reserve(list.fonts.size());
    for (const FontSpec& f : list.fonts) {
      fonts.push_back(to_qfont(f));
      ascents.push_back(QFontMetrics(fonts.back()).ascent());
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    int painted = 0;
    int font = -1;
    Colour colour = -1;
    for (const PlacedGlyph& g : list.glyphs) {
      // A glyph whose font is not in the list is skipped, as there is no font or ascent to draw it
      // with.
      if (g.font >= fonts.size()) continue;
      // A glyph of no width or height is given 1 pixel, since an empty rectangle would intersect
      // nothing and the glyph would not be drawn.
      const QRectF where(g.x, g.y, std::max<int>(1, g.width), std::max<int>(1, g.height));
      if (!where.intersects(exposed)) continue;
      // Font and pen are set only when they differ from the glyph before, which saves work in runs
      // of like glyphs. The start value -1 makes the first glyph set its font.
      if (g.font != font) {
        font = g.font;
        p.setFont(fonts[font]);
      }
      if (g.colour != colour) {
        colour = g.colour;
        p.setPen(to_qcolor(colour));
      }
      const char c = static_cast<char>(g.character);
      // drawText wants the baseline while g.y is the top: y 10 with an ascent of 9 is drawn at 19.
      p.drawText(QPointF(g.x, g.y + ascents[font]), to_qstring(std::string_view(&c, 1)));
      ++painted;
    }
    return painted;
  }
};

namespace {
class PictureWidget : public QFrame {
 public:
  // Moves are wanted without a button held too, so tracking is on from the start.
  explicit PictureWidget(QWidget* parent) : QFrame(parent) { setMouseTracking(true); }
  std::function<void(QPainter&, const QRect&)> painter;

 protected:
  void paintEvent(QPaintEvent* e) override {
    {
      // The painter must be gone before QFrame paints its border, since Qt allows one painter at a
      // time on a widget; hence the inner block.
      QPainter p(this);
      if (painter) painter(p, e->rect());
    }
    QFrame::paintEvent(e);
  }
};
}  // namespace

PictureBox::PictureBox(Container& c) : Control(c, new PictureWidget(c.client_widget()), kPictureW, kPictureH) {
  static_cast<PictureWidget*>(widget_)->painter = [this](QPainter& p, const QRect& exposed) {
    Painter::paint(*this, p, exposed);
    // Runs during the paint event, after the box's own drawing.
    if (Paint) run_handler("PictureBox.Paint", Paint);
  };
  set_BorderStyle(1);
}

PictureBox::~PictureBox() {
  // The form's list of aligned boxes holds bare pointers, so a box leaves it before it goes.
  if (align_ != AlignTo::None) std::erase(FormInternals::impl(container_->form()).aligned, this);
}

void PictureBox::set_Picture(const Picture& p) {
  picture_ = p;
  if (auto_size_) fit_to_picture();
  widget_->update();
}

// An empty picture leaves the size as it was, so clearing the picture does not collapse the box.
void PictureBox::fit_to_picture() {
  if (!picture_.empty()) adopt_pixel_size(picture_.width(), picture_.height());
}

void PictureBox::set_AutoSize(bool on) {
  auto_size_ = on;
  if (on) fit_to_picture();
}

void PictureBox::set_Stretch(bool on) {
  stretch_ = on;
  widget_->update();
}

void PictureBox::set_BorderStyle(int style) {
  static_cast<PictureWidget*>(widget_)->setFrameStyle(style == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void PictureBox::Cls() {
  // A box without a back colour of its own is cleared to white.
  const Colour back = BackColor() >= 0 ? BackColor() : 0xFFFFFF;
  // A picture of the box's size is cleared in place: no new one each time.
  if (picture_.width() == widget_->width() && picture_.height() == widget_->height()) picture_.fill(back);
  else picture_ = Picture(widget_->width(), widget_->height(), back);
  widget_->update();
}

void PictureBox::PaintPicture(const Picture& source, int x, int y, int width, int height) {
  if (source.empty()) return;
  // There must be an image to draw into: an empty box first gets one of its own size. The drawing
  // goes into picture_, so it is still there at the next repaint.
  if (picture_.empty()) Cls();
  QPainter p(&picture_.image());
  // Scaled pixels are taken as they are, without blending neighbours.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRect(to_pixels(x), to_pixels(y), to_pixels(width), to_pixels(height)), source.image());
  // The painter is ended before the repaint is asked for, so it no longer works on the image.
  p.end();
  widget_->update();
}

void PictureBox::set_glyphs(std::shared_ptr<const GlyphList> glyphs) {
  glyphs_ = std::move(glyphs);
  widget_->update();
}

void PictureBox::set_Align(AlignTo a) {
  auto& aligned = FormInternals::impl(container_->form()).aligned;
  // Taken out before being added again, so a box is in the list at most once and a newly aligned
  // one comes last. The layout runs for None as well, so that the other boxes can take up the
  // room.
  std::erase(aligned, this);
  align_ = a;
  if (a != AlignTo::None) aligned.push_back(this);
  FormInternals::layout_aligned(container_->form());
}

void PictureBox::place_aligned(int x, int y, int width_px) {
  // The layout gives position and width in pixels, converted here to the container's units; the
  // box keeps its own height.
  Move(container_->from_pixels(x), container_->from_pixels(y), container_->from_pixels(width_px), Height());
}

// The inside of the border only: a box 100 pixels wide with a frame of 1 has 98, converted to the
// box's own units.
int PictureBox::ScaleWidth() const { return from_pixels(widget_->contentsRect().width()); }
int PictureBox::ScaleHeight() const { return from_pixels(widget_->contentsRect().height()); }

// Runs the mouse handlers with positions in the box's own scale. pressed_buttons_ remembers which
// buttons are down, because MouseMove is told the held ones; it is updated before MouseDown and
// MouseUp run. A disabled box still clears the bit on release, so no button seems held once it is
// enabled again.
bool PictureBox::handle_event(QEvent* e) {
  auto mouse = [&](const std::function<void(int, int, double, double)>& fn, int button) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (!fn) return;
    const QPointF pos = m->position();
    const double scale = scale_mode_ == ScaleMode::Pixels ? 1.0 : kTwipsPerPixel;
    run_handler("PictureBox mouse", [&] { fn(button, shift_of(m->modifiers()), pos.x() * scale, pos.y() * scale); });
  };
  const QEvent::Type t = e->type();
  const bool souris = t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease ||
                      t == QEvent::MouseButtonDblClick;
  if (souris && !widget_->isEnabled()) {
    // A disabled box runs none of its handlers: the event goes on to its
    // container, as a disabled control's mouse does (a picture that follows
    // the mouse is disabled so that the view under it gets the moves).
    if (t == QEvent::MouseButtonRelease) pressed_buttons_ &= ~button_of(static_cast<QMouseEvent*>(e)->button());
    return false;
  }
  switch (t) {
    case QEvent::MouseButtonPress: {
      const int b = button_of(static_cast<QMouseEvent*>(e)->button());
      pressed_buttons_ |= b;
      mouse(MouseDown, b);
      break;
    }
    case QEvent::MouseMove: mouse(MouseMove, pressed_buttons_); break;
    case QEvent::MouseButtonRelease: {
      const int b = button_of(static_cast<QMouseEvent*>(e)->button());
      pressed_buttons_ &= ~b;
      mouse(MouseUp, b);
      // Click comes after MouseUp, for the left button only, and only when the release is still
      // inside the box.
      if (Click && b == vbLeftButton && widget_->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
        run_handler("PictureBox.Click", Click);
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (DblClick) run_handler("PictureBox.DblClick", DblClick);
      break;
    default: break;
  }
  // The box under the pointer takes the mouse: its container's handlers do
  // not run for it again (Qt would pass an event the widget ignores upwards).
  if (souris) return true;
  return Control::handle_event(e);
}

// Behaves as a PictureBox; the border that the base constructor switched on is taken off again.
Image::Image(Container& c) : PictureBox(c) { set_BorderStyle(0); }

}  // namespace platform
