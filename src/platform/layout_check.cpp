// What the tests look at on screen (testing.h): a control as its window last
// painted it, and the check of a window's layout: what the style leaves a
// control for its text against what its font needs, and the places of the
// controls of one container against each other and against the container.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>
#include <algorithm>
#include <typeinfo>

#include "common/cp1252.h"
#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/testing.h"
#include "platform/text.h"

namespace platform::testing {

namespace {

constexpr int kShared = 2;  // pixels

Control* control_of(const QWidget* w) { return static_cast<Control*>(w->property("scrivok_control").value<void*>()); }

const char* kind_of(const Control& c) {
  if (dynamic_cast<const Label*>(&c)) return "Label";
  if (dynamic_cast<const CheckBox*>(&c)) return "CheckBox";
  if (dynamic_cast<const OptionButton*>(&c)) return "OptionButton";
  if (dynamic_cast<const CommandButton*>(&c)) return "CommandButton";
  if (dynamic_cast<const Frame*>(&c)) return "Frame";
  if (dynamic_cast<const TextBox*>(&c)) return "TextBox";
  if (dynamic_cast<const ComboBox*>(&c)) return "ComboBox";
  if (dynamic_cast<const ListBox*>(&c)) return "ListBox";
  if (dynamic_cast<const Image*>(&c)) return "Image";
  if (dynamic_cast<const PictureBox*>(&c)) return "PictureBox";
  if (dynamic_cast<const Shape*>(&c)) return "Shape";
  if (dynamic_cast<const Line*>(&c)) return "Line";
  if (dynamic_cast<const ScrollBar*>(&c)) return "ScrollBar";
  if (dynamic_cast<const SpinButton*>(&c)) return "SpinButton";
  if (dynamic_cast<const Gauge*>(&c)) return "Gauge";
  if (dynamic_cast<const ProgressBar*>(&c)) return "ProgressBar";
  return "Control";
}

std::string caption_of(const Control& c) {
  if (auto* l = dynamic_cast<const Label*>(&c)) return l->Caption();
  if (auto* b = dynamic_cast<const CheckBox*>(&c)) return b->Caption();
  if (auto* b = dynamic_cast<const OptionButton*>(&c)) return b->Caption();
  if (auto* b = dynamic_cast<const CommandButton*>(&c)) return b->Caption();
  if (auto* f = dynamic_cast<const Frame*>(&c)) return f->Caption();
  return {};
}

std::string name_of(const Control& c) {
  std::string name = kind_of(c);
  const std::string caption = caption_of(c);
  if (!caption.empty()) name += " \"" + caption.substr(0, 40) + (caption.size() > 40 ? "..." : "") + "\"";
  return name + " " + std::to_string(c.Left()) + "," + std::to_string(c.Top()) + " " + std::to_string(c.Width()) + "x" +
         std::to_string(c.Height());
}

// The text a caption shows: "&" marks the accelerator, "&&" is one "&".
QString shown(const QString& caption) {
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

// The size the text needs in the widget's font, one line per line break.
QSize needed(const QWidget* w, const QString& text) {
  const QFontMetrics m(w->font());
  int width = 0;
  const QStringList lines = text.split('\n');
  for (const QString& l : lines) width = std::max(width, static_cast<int>(m.horizontalAdvance(l)));
  return {width, static_cast<int>(lines.size() - 1) * m.lineSpacing() + m.height()};
}

// Whether the caption of the widget shows whole in the room the style gives it.
bool caption_fits(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty()) return true;
    const QRect room = l->contentsRect();
    if (l->wordWrap()) {
      const QFontMetrics m(l->font());
      const QRect r = m.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, l->text());
      return r.width() <= room.width() && r.height() <= room.height();
    }
    const QSize n = needed(l, l->text());
    return n.width() <= room.width() && n.height() <= room.height();
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    if (b->text().isEmpty()) return true;
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const QStyle::SubElement e = qobject_cast<const QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                                 : qobject_cast<const QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                                        : QStyle::SE_PushButtonContents;
    const QRect room = b->style()->subElementRect(e, &o, b);
    const QSize n = needed(b, shown(b->text()));
    return n.width() <= room.width() && n.height() <= std::min(room.height(), b->height());
  }
  if (auto* b = qobject_cast<const QComboBox*>(w)) {
    if (b->currentText().isEmpty()) return true;
    QStyleOptionComboBox o;
    o.initFrom(b);
    o.editable = b->isEditable();
    o.currentText = b->currentText();
    const QRect room = b->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, b);
    const QSize n = needed(b, b->currentText());
    return n.width() <= room.width() && n.height() <= room.height();
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().isEmpty()) return true;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const QSize n = needed(g, shown(g->title()));
    return label.left() + n.width() <= g->width() && n.height() <= g->height();
  }
  return true;
}

// Shown as far as its window goes: not hidden itself nor inside a hidden container.
bool shown_in_window(const QWidget* w) { return !w->isHidden() && w->isVisibleTo(w->window()); }

// The controls of one container, and of the containers inside it. A hidden
// control shows its caption in its time (the step panel's buttons, a mode's
// controls), so every caption is measured; places are compared between the
// controls the user sees.
void check_container(const QWidget* parent, bool seen, std::vector<LayoutFault>& faults) {
  std::vector<std::pair<const QWidget*, const Control*>> children;
  const QRect inside = parent->rect();
  for (const QObject* o : parent->children()) {
    auto* w = qobject_cast<const QWidget*>(o);
    if (!w) continue;
    const Control* c = control_of(w);
    if (!c) {
      // A widget of the layer between a container and its controls (a
      // picture box's drawing surface): its children belong to the container.
      check_container(w, seen, faults);
      continue;
    }
    if (!caption_fits(w)) faults.push_back({"coupe", name_of(*c), ""});
    // Hidden, or parked wholly outside its container the original's way:
    // the user sees none of it.
    const bool shown = seen && shown_in_window(w) && inside.intersects(w->geometry());
    check_container(w, shown, faults);
    // Figures take no input and are drawn around or across controls on
    // purpose (a frame round a group, a rule under a heading).
    if (!shown || dynamic_cast<const Shape*>(c) || dynamic_cast<const Line*>(c)) continue;
    children.emplace_back(w, c);
  }
  for (size_t i = 0; i < children.size(); ++i) {
    const auto [w, c] = children[i];
    const Control* holder = control_of(parent);
    // A picture inside a picture box larger than it is a view scrolled over
    // it (a page zoomed in a viewer): cut by its viewer on purpose.
    const bool view = dynamic_cast<const PictureBox*>(c) && holder && dynamic_cast<const PictureBox*>(holder);
    if (!inside.contains(w->geometry()) && !view) {
      faults.push_back({"depasse", name_of(*c), holder ? name_of(*holder) : "la fenetre"});
    }
    for (size_t j = i + 1; j < children.size(); ++j) {
      const auto [v, d] = children[j];
      // Places in twips round to pixels: neighbours may share a pixel or two.
      const QRect common = w->geometry().intersected(v->geometry());
      if (common.width() > kShared && common.height() > kShared)
        faults.push_back({"recouvre", name_of(*c), name_of(*d)});
    }
  }
}

}  // namespace

std::string LayoutFault::text() const {
  return cp1252::to_utf8(kind + ": " + control + (other.empty() ? "" : " / " + other));
}

Picture on_screen(const Control& control) {
  QWidget* w = control.widget();
  QWidget* top = w->window();
  if (!top->windowHandle() || !top->screen()) return Picture();
  // Inside the control's border: where its drawing stands.
  const QRect inner = w->contentsRect();
  const QPoint at = w->mapTo(top, inner.topLeft());
  const QPixmap shown = top->screen()->grabWindow(top->winId(), at.x(), at.y(), inner.width(), inner.height());
  return Picture(shown.toImage());
}

std::vector<LayoutFault> layout_faults(Form& form) {
  std::vector<LayoutFault> faults;
  check_container(form.client_widget(), true, faults);
  return faults;
}

}  // namespace platform::testing
