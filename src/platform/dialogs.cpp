#include "platform/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <memory>
#include <vector>

#include "common/cp1252.h"
#include "common/systeme_fichiers.h"
#include "platform/dialogue_police_internal.h"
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

std::optional<std::string> inputbox(const std::string& prompt, const std::string& title,
                                    const std::string& default_text) {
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

// The name without its folder.
std::string title_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The real file dialog. Qt shows names in Unicode and hands back what it
// shows: a name whose bytes are not UTF-8 is left out of its lists, and one
// typed as Qt would show it (U+FFFD for the bytes) names no file, so that Qt
// would call it missing or make a new file beside it. Such a name is
// resolved here to the entry of its folder whose bytes it stands for before
// Qt checks it. An opening is checked here too, so that a name Qt cannot
// see still opens (the dialog runs in AnyFile mode).
class Dialogue_fichiers : public QFileDialog {
 public:
  Dialogue_fichiers(QWidget* parent, const QString& caption, bool save) : QFileDialog(parent, caption), save_(save) {}
  // The system's name of the file chosen, once accepted.
  const std::string& choisi() const { return choisi_; }

 protected:
  void accept() override {
    const QStringList s = selectedFiles();
    if (s.size() != 1) {
      QFileDialog::accept();
      return;
    }
    const std::optional<std::string> nom = nom_du_qstring(s.first());
    if (!nom) {
      // Shown as nom_affiche shows a name: U+FFFD, as every character that
      // Windows-1252 lacks, becomes "?".
      msgbox(cp1252::from_utf8("Plusieurs fichiers de ce dossier ont un nom qui s'affiche ") +
                 title_of(from_qstring(s.first())) +
                 cp1252::from_utf8(" : le programme ne peut pas savoir lequel vous avez choisi. Renommez-les, puis "
                                   "choisissez à nouveau."),
             vbOKOnly + vbExclamation);
      return;
    }
    std::error_code erreur;
    const bool existe = systeme::existe(*nom, erreur);
    // A folder is gone into, as Qt does.
    if (systeme::est_dossier(*nom, erreur)) {
      QFileDialog::accept();
      return;
    }
    if (!save_ && !existe) {
      msgbox(cp1252::from_utf8("Le fichier ") + systeme::nom_affiche(title_of(*nom)) +
                 cp1252::from_utf8(" est introuvable : vérifiez son nom."),
             vbOKOnly + vbExclamation);
      return;
    }
    if (!s.first().contains(QChar::ReplacementCharacter)) {
      QFileDialog::accept();
      return;
    }
    if (save_ && existe &&
        msgbox(cp1252::from_utf8("Le fichier ") + systeme::nom_affiche(title_of(*nom)) +
                   cp1252::from_utf8(" existe déjà. Voulez-vous le remplacer ?"),
               vbYesNo + vbExclamation) != vbYes)
      return;
    choisi_ = *nom;
    QDialog::accept();
  }

 private:
  bool save_;
  std::string choisi_;
};

bool file_dialog(CommonDialog& d, bool save) {
  const testing::DialogKind kind = save ? testing::DialogKind::Save : testing::DialogKind::Open;
  std::optional<testing::Dialogs::Answer> a;
  if (scripted({kind, d.Filter, d.DialogTitle, 0}, a) && !(a && a->real)) {
    if (!a || !a->typed) return false;
    d.FileName = save ? with_default_extension(*a->typed, d.DefaultExt) : *a->typed;
    d.FileTitle = title_of(d.FileName);
    if (a->number > 0) d.FilterIndex = a->number;
    return true;
  }
  Dialogue_fichiers dlg(dialog_parent(), to_qstring(d.DialogTitle), save);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(QFileDialog::AnyFile);
  const QStringList filters = qt_filters(d.Filter);
  if (!filters.isEmpty()) {
    dlg.setNameFilters(filters);
    const int i = d.FilterIndex - 1;
    if (i >= 0 && i < filters.size()) dlg.selectNameFilter(filters[i]);
  }
  if (save && !d.DefaultExt.empty()) dlg.setDefaultSuffix(to_qstring(d.DefaultExt));
  // The names in and out are the system's: Qt takes and gives them through
  // the one conversion of the layer.
  const size_t slash = d.FileName.find_last_of('/');
  if (slash != std::string::npos) {
    dlg.setDirectory(qstring_du_nom(slash == 0 ? std::string("/") : d.FileName.substr(0, slash)));
  } else if (!d.InitDir.empty()) {
    dlg.setDirectory(qstring_du_nom(d.InitDir));
  }
  if (!d.FileName.empty()) dlg.selectFile(qstring_du_nom(title_of(d.FileName)));
  if (dlg.exec() != QDialog::Accepted) return false;
  std::string chosen = dlg.choisi();
  if (chosen.empty()) {
    if (dlg.selectedFiles().isEmpty()) return false;
    const std::optional<std::string> nom = nom_du_qstring(dlg.selectedFiles().first());
    if (!nom) return false;
    chosen = *nom;
  }
  d.FileName = save ? with_default_extension(chosen, d.DefaultExt) : chosen;
  d.FileTitle = title_of(d.FileName);
  const int index = static_cast<int>(filters.indexOf(dlg.selectedNameFilter()));
  if (index >= 0) d.FilterIndex = index + 1;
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

namespace detail {

// The largest size the size box takes, points, as Qt's own box does.
constexpr double kTailleMaxi = 512;

std::optional<double> taille_saisie(const std::string& texte) {
  std::string t = texte;
  for (char& c : t) {
    if (c == ',') c = '.';
  }
  bool ok = false;
  const QString q = QString::fromStdString(t).trimmed();
  static const QRegularExpression forme(QStringLiteral("^\\d+(\\.\\d*)?$|^\\.\\d+$"));
  if (!forme.match(q).hasMatch()) return std::nullopt;
  const double v = q.toDouble(&ok);
  if (!ok || v <= 0 || v > kTailleMaxi) return std::nullopt;
  return v;
}

namespace {
// Qt's size box is the dialog's one line box that checks whole numbers.
QLineEdit* boite_taille(const QFontDialog& dialogue) {
  for (QLineEdit* e : dialogue.findChildren<QLineEdit*>()) {
    if (qobject_cast<const QIntValidator*>(e->validator())) return e;
  }
  return nullptr;
}
}  // namespace

void accepter_tailles_decimales(QFontDialog& dialogue) {
  QLineEdit* e = boite_taille(dialogue);
  if (!e) return;
  e->setProperty("scrivok_taille", true);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}([.,]\\d{0,2})?")), e));
}

std::optional<double> taille_du_dialogue(const QFontDialog& dialogue) {
  for (const QLineEdit* e : dialogue.findChildren<QLineEdit*>()) {
    if (e->property("scrivok_taille").toBool()) return taille_saisie(from_qstring(e->text()));
  }
  return std::nullopt;
}

QString style_ordinaire(const QString& famille, bool italique, bool gras) {
  QString choisi;
  for (const QString& s : QFontDatabase::styles(famille)) {
    const QFont f = QFontDatabase::font(famille, s, 12);
    const bool est_gras = f.weight() >= QFont::DemiBold;
    const bool poids_courant = f.weight() == QFont::Normal || f.weight() == QFont::Bold;
    if (f.italic() != italique || est_gras != gras || !poids_courant) continue;
    if (choisi.isEmpty() || s.size() < choisi.size()) choisi = s;
  }
  return choisi;
}

void garder_style_ordinaire(QFontDialog& dialogue, const QFont& initial) {
  struct Suivi {
    QString famille;  // the family the dialog shows
    QString style;    // the style it was put on, by Qt or here
    bool italique = false;
    bool gras = false;
    bool dedans = false;
  };
  auto suivi = std::make_shared<Suivi>();
  const auto poser = [&dialogue, suivi](const QFont& f, const QString& style) {
    if (!style.isEmpty() && style != f.styleName()) {
      QFont voulu = f;
      voulu.setStyleName(style);
      suivi->dedans = true;
      dialogue.setCurrentFont(voulu);
      suivi->dedans = false;
    }
    suivi->famille = dialogue.currentFont().family();
    suivi->style = dialogue.currentFont().styleName();
  };
  const auto appliquer = [suivi, poser](const QFont& f) {
    if (suivi->dedans) return;
    if (f.family() != suivi->famille) {
      poser(f, style_ordinaire(f.family(), suivi->italique, suivi->gras));
    } else if (f.styleName() != suivi->style) {
      suivi->style = f.styleName();
      suivi->italique = f.italic();
      suivi->gras = f.weight() >= QFont::DemiBold;
    }
  };
  // The preset opens on its own slant and weight, but they are not the
  // user's choice: the label's first font is bold, and every family picked
  // after it would start bold too.
  const QFont ouvert = dialogue.currentFont();
  poser(ouvert, style_ordinaire(ouvert.family(), initial.italic(), initial.bold()));
  QObject::connect(&dialogue, &QFontDialog::currentFontChanged, &dialogue, appliquer);
}

void preparer_dialogue_police(QFontDialog& dialogue, const QFont& initial) {
  dialogue.setOption(QFontDialog::DontUseNativeDialog);
  accepter_tailles_decimales(dialogue);
  garder_style_ordinaire(dialogue, initial);
}

}  // namespace detail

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
  QFontDialog dlg(initial, dialog_parent());
  if (!DialogTitle.empty()) dlg.setWindowTitle(to_qstring(DialogTitle));
  detail::preparer_dialogue_police(dlg, initial);
  const bool ok = dlg.exec() == QDialog::Accepted;
  cancelled_ = !ok;
  if (ok) {
    const QFont f = dlg.selectedFont();
    FontName = from_qstring(f.family());
    FontSize = detail::taille_du_dialogue(dlg).value_or(f.pointSizeF());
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
