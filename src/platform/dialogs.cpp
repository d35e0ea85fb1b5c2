#include "platform/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "common/cp1252.h"
#include "platform/form_internal.h"
#include "platform/printer_internal.h"
#include "platform/testing.h"
#include "platform/text.h"

namespace platform {

namespace {
std::string g_title = "Scrivok";
bool g_hourglass = false;

QWidget* dialog_parent() {
  Form* f = Form::active_form();
  return f ? f->window_widget() : nullptr;
}

const std::string& title_or_default(const std::string& t) { return t.empty() ? g_title : t; }

// Scripted answers under a test; nullopt means "show the real dialog".
// `answer` is set to nullopt too when the script had no answer (cancel).
bool scripted(const testing::Shown& s, std::optional<testing::Dialogs::Answer>& answer) {
  testing::Dialogs* d = testing::Dialogs::current();
  if (!d && !testing::under_test()) return false;
  if (d) {
    answer = d->take(s);
  } else {
    testing::report_failure(std::string("a ") + testing::kind_name(s.kind) + " appeared with no scripted answer: \"" +
                            cp1252::to_utf8(s.text) + "\", title \"" + cp1252::to_utf8(s.title) + "\"");
    answer.reset();
  }
  return true;
}

struct BoxButton {
  const char* caption;  // UTF-8
  int answer;
  QMessageBox::ButtonRole role;
};

std::vector<BoxButton> buttons_of(int set) {
  switch (set) {
    case vbOKCancel: return {{"OK", vbOK, QMessageBox::AcceptRole}, {"Annuler", vbCancel, QMessageBox::RejectRole}};
    case vbAbortRetryIgnore:
      return {{"&Abandonner", vbAbort, QMessageBox::RejectRole},
              {"&Recommencer", vbRetry, QMessageBox::AcceptRole},
              {"&Ignorer", vbIgnore, QMessageBox::AcceptRole}};
    case vbYesNoCancel:
      return {{"&Oui", vbYes, QMessageBox::YesRole},
              {"&Non", vbNo, QMessageBox::NoRole},
              {"Annuler", vbCancel, QMessageBox::RejectRole}};
    case vbYesNo: return {{"&Oui", vbYes, QMessageBox::YesRole}, {"&Non", vbNo, QMessageBox::NoRole}};
    case vbRetryCancel:
      return {{"&Recommencer", vbRetry, QMessageBox::AcceptRole}, {"Annuler", vbCancel, QMessageBox::RejectRole}};
    default: return {{"OK", vbOK, QMessageBox::AcceptRole}};
  }
}
}  // namespace

void set_application_title(const std::string& title) { g_title = title; }
const std::string& application_title() { return g_title; }

int cancel_answer(int buttons_and_icon) {
  switch (buttons_and_icon & 7) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel: return vbCancel;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNo: return vbNo;
    default: return vbOK;
  }
}

int msgbox(const std::string& text, int buttons_and_icon, const std::string& title) {
  const std::string& t = title_or_default(title);
  std::optional<testing::Dialogs::Answer> a;
  if (scripted({testing::DialogKind::Message, text, t, buttons_and_icon}, a))
    return a ? a->number : cancel_answer(buttons_and_icon);

  QMessageBox box(dialog_parent());
  box.setWindowTitle(to_qstring(t));
  box.setText(to_qstring(text));
  switch (buttons_and_icon & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  const std::vector<BoxButton> boxes = buttons_of(buttons_and_icon & 7);
  std::vector<QPushButton*> made;
  for (const BoxButton& s : boxes) made.push_back(box.addButton(QString::fromUtf8(s.caption), s.role));
  const size_t def = static_cast<size_t>((buttons_and_icon >> 8) & 3);
  box.setDefaultButton(made[def < made.size() ? def : 0]);
  const int on_escape = cancel_answer(buttons_and_icon);
  for (size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i].answer == on_escape) box.setEscapeButton(made[i]);
  box.exec();
  for (size_t i = 0; i < made.size(); ++i)
    if (box.clickedButton() == made[i]) return boxes[i].answer;
  return on_escape;
}

std::optional<std::string> inputbox(const std::string& prompt, const std::string& title, const std::string& default_text) {
  const std::string& t = title_or_default(title);
  std::optional<testing::Dialogs::Answer> a;
  if (scripted({testing::DialogKind::Input, prompt, t, 0}, a)) return a ? a->typed : std::nullopt;
  bool ok = false;
  const QString typed = QInputDialog::getText(dialog_parent(), to_qstring(t), to_qstring(prompt), QLineEdit::Normal,
                                              to_qstring(default_text), &ok);
  if (!ok) return std::nullopt;
  return from_qstring(typed);
}

namespace {
// "Texte (*.txt)|*.txt|Tous (*.*)|*.*" -> Qt's filters, one per pair.
QStringList qt_filters(const std::string& filter) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : filter) {
    if (c == '|') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  QStringList out;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = to_qstring(parts[i + 1]).replace(';', ' ');
    out << to_qstring(parts[i]) + " (" + patterns + ")";
  }
  return out;
}

// A name saved without an extension takes the dialog's default one: the
// scripted answer gets it as the real dialog's typed name does.
std::string with_default_extension(const std::string& path, const std::string& extension) {
  if (extension.empty()) return path;
  const size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || name.find('.') != std::string::npos) return path;
  return path + "." + extension;
}

bool file_dialog(CommonDialog& d, bool save) {
  const testing::DialogKind kind = save ? testing::DialogKind::Save : testing::DialogKind::Open;
  std::optional<testing::Dialogs::Answer> a;
  if (scripted({kind, d.Filter, d.DialogTitle, 0}, a)) {
    if (!a || !a->typed) return false;
    d.FileName = save ? with_default_extension(*a->typed, d.DefaultExt) : *a->typed;
    const size_t slash = d.FileName.find_last_of('/');
    d.FileTitle = slash == std::string::npos ? d.FileName : d.FileName.substr(slash + 1);
    if (a->number > 0) d.FilterIndex = a->number;
    return true;
  }
  QFileDialog dlg(dialog_parent(), to_qstring(d.DialogTitle));
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = qt_filters(d.Filter);
  if (!filters.isEmpty()) {
    dlg.setNameFilters(filters);
    const int i = d.FilterIndex - 1;
    if (i >= 0 && i < filters.size()) dlg.selectNameFilter(filters[i]);
  }
  if (save && !d.DefaultExt.empty()) dlg.setDefaultSuffix(to_qstring(d.DefaultExt));
  const QFileInfo initial(to_qstring(d.FileName));
  if (!d.FileName.empty() && initial.path() != ".") {
    dlg.setDirectory(initial.path());
  } else if (!d.InitDir.empty()) {
    dlg.setDirectory(to_qstring(d.InitDir));
  }
  if (!d.FileName.empty()) dlg.selectFile(initial.fileName());
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
  const QString chosen_path = dlg.selectedFiles().first();
  d.FileName = save ? with_default_extension(from_qstring(chosen_path), d.DefaultExt) : from_qstring(chosen_path);
  const size_t slash = d.FileName.find_last_of('/');
  d.FileTitle = slash == std::string::npos ? d.FileName : d.FileName.substr(slash + 1);
  const int chosen = static_cast<int>(filters.indexOf(dlg.selectedNameFilter()));
  if (chosen >= 0) d.FilterIndex = chosen + 1;
  return true;
}
}  // namespace

bool CommonDialog::ShowOpen() {
  cancelled_ = !file_dialog(*this, false);
  return !cancelled_;
}

bool CommonDialog::ShowSave() {
  cancelled_ = !file_dialog(*this, true);
  return !cancelled_;
}

bool CommonDialog::ShowColor() {
  std::optional<testing::Dialogs::Answer> a;
  if (scripted({testing::DialogKind::Color, "", DialogTitle, 0}, a)) {
    cancelled_ = !a || !a->ok;
    if (!cancelled_) Color = a->number;
    return !cancelled_;
  }
  const QColor c = QColorDialog::getColor(to_qcolor(Color), dialog_parent(), to_qstring(DialogTitle));
  cancelled_ = !c.isValid();
  if (!cancelled_) Color = from_qcolor(c);
  return !cancelled_;
}

bool CommonDialog::ShowFont() {
  std::optional<testing::Dialogs::Answer> a;
  if (scripted({testing::DialogKind::Font, FontName, DialogTitle, 0}, a)) {
    cancelled_ = !a || !a->font;
    if (!cancelled_) {
      FontName = a->font->name;
      FontSize = a->font->size;
      FontBold = a->font->bold;
      FontItalic = a->font->italic;
      FontUnderline = a->font->underline;
      FontStrikethru = a->font->strikeout;
    }
    return !cancelled_;
  }
  QFont initial(to_qstring(FontName));
  if (FontSize > 0) initial.setPointSizeF(FontSize);
  initial.setBold(FontBold);
  initial.setItalic(FontItalic);
  initial.setUnderline(FontUnderline);
  initial.setStrikeOut(FontStrikethru);
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, initial, dialog_parent(), to_qstring(DialogTitle));
  cancelled_ = !ok;
  if (ok) {
    FontName = from_qstring(f.family());
    FontSize = f.pointSizeF();
    FontBold = f.bold();
    FontItalic = f.italic();
    FontUnderline = f.underline();
    FontStrikethru = f.strikeOut();
  }
  return ok;
}

bool CommonDialog::ShowPrinter() {
  std::optional<testing::Dialogs::Answer> a;
  if (scripted({testing::DialogKind::Printer, "", DialogTitle, 0}, a)) {
    cancelled_ = !a || !a->ok;
    if (!cancelled_ && a->printer) printer().choose(*a->printer);
    return !cancelled_;
  }
  // The dialog sets up the program's own printer, which the next document uses.
  cancelled_ = !run_printer_dialog(printer(), dialog_parent(), Copies);
  return !cancelled_;
}

void set_hourglass(bool on) {
  if (on == g_hourglass) return;
  g_hourglass = on;
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

bool hourglass() { return g_hourglass; }

}  // namespace platform
