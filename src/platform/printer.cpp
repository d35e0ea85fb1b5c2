#include "platform/printer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/systeme_fichiers.h"
#include "platform/form_internal.h"
#include "platform/printer_internal.h"
#include "platform/text.h"

namespace platform {

namespace {

// The system's print dialog on `printer`, opened with `copies` (at least one);
// confirmed, `copies` receives the count chosen.
bool exec_print_dialog(QPrinter& printer, QWidget* parent, int& copies) {
  printer.setCopyCount(std::max(1, copies));
  QPrintDialog dlg(&printer, parent);
  if (dlg.exec() != QDialog::Accepted) return false;
  copies = printer.copyCount();
  return true;
}

// The system's name of the PDF file `printer` writes (its print dialog may
// have chosen it); empty when no single name can be told (several entries of
// its folder show as Qt names it).
std::string nom_pdf(const QPrinter& printer) {
  return nom_du_qstring(printer.outputFileName()).value_or(std::string());
}

class QtPrinter : public Printer {
 public:
  explicit QtPrinter(const std::string* pdf_path) : printer_(QPrinter::HighResolution) {
    if (pdf_path) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setOutputFileName(qstring_du_nom(*pdf_path));
    }
  }
  ~QtPrinter() override { end_document(); }

  std::string name() const override {
    // Qt falls back to a PDF file when the system has no printer: without a
    // file name there is nothing to print on.
    if (printer_.outputFormat() == QPrinter::PdfFormat) return printer_.outputFileName().isEmpty() ? "" : "PDF";
    return from_qstring(printer_.printerName());
  }

  PageSize page_size() const override {
    const QRectF r = printer_.pageLayout().paintRect(QPageLayout::Inch);
    return {static_cast<int>(std::lround(r.width() * kTwipsPerInch)),
            static_cast<int>(std::lround(r.height() * kTwipsPerInch))};
  }

  void print_text(int x, int y, std::string_view text, const FontSpec& font, Colour colour) override {
    if (!begin()) return;
    const QFont f = printer_font(font);
    painter_.setFont(f);
    painter_.setPen(to_qcolor(colour));
    const QFontMetrics m(f, &printer_);
    painter_.drawText(QPointF(to_device(x, printer_.resolution()), to_device(y, printer_.resolution()) + m.ascent()),
                      to_qstring(text));
  }

  int text_width(std::string_view text, const FontSpec& font) const override {
    const QFontMetrics m(printer_font(font), const_cast<QPrinter*>(&printer_));
    return to_twips(m.horizontalAdvance(to_qstring(text)), printer_.resolution());
  }

  int text_height(std::string_view text, const FontSpec& font) const override {
    const QFontMetrics m(printer_font(font), const_cast<QPrinter*>(&printer_));
    return to_twips(m.height(), printer_.resolution());
  }

  void new_page() override {
    if (begin()) printer_.newPage();
  }

  bool end_document() override {
    const bool failed = failed_;
    failed_ = false;
    if (!painter_.isActive()) {
      if (!failed) last_failure_ = PrintFailure::none;
      return !failed;
    }
    last_failure_ = painter_.end() ? PrintFailure::none : why_failed();
    return last_failure_ == PrintFailure::none;
  }

  PrintFailure last_failure() const override { return last_failure_; }

  std::string pdf_file() const override {
    return printer_.outputFormat() == QPrinter::PdfFormat ? nom_pdf(printer_) : std::string();
  }

  void choose(const PrinterChoice& c) override {
    if (painter_.isActive()) return;  // never in the middle of a document
    if (!c.pdf_file.empty()) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setOutputFileName(qstring_du_nom(c.pdf_file));
      return;
    }
    printer_.setOutputFileName(QString());
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(to_qstring(c.printer));
  }

  // The system's dialog on this very printer, so that what it sets (the
  // printer, a file, the paper) is what the next document uses.
  bool run_dialog(QWidget* parent, int& copies) {
    if (painter_.isActive()) return false;
    return exec_print_dialog(printer_, parent, copies);
  }

 private:
  bool begin() {
    if (painter_.isActive()) return true;
    if (failed_) return false;
    failed_ = !painter_.begin(&printer_);
    last_failure_ = failed_ ? why_failed() : PrintFailure::none;
    return !failed_;
  }

  // Qt says only that the document did not start or end; a PDF file's name
  // tells why.
  PrintFailure why_failed() const {
    if (printer_.outputFormat() != QPrinter::PdfFormat) return PrintFailure::refused;
    const std::string nom = nom_pdf(printer_);
    // No name, or none that can be told: nothing to say of a folder.
    if (nom.empty()) return PrintFailure::not_writable;
    std::error_code erreur;
    if (systeme::est_dossier(nom, erreur)) return PrintFailure::is_folder;
    // The folder as Qt cleans the name: ".." takes away the component before
    // it, and a trailing "/" goes.
    std::filesystem::path propre = std::filesystem::path(systeme::chemin_absolu(nom, erreur)).lexically_normal();
    if (!propre.has_filename() && propre.has_relative_path()) propre = propre.parent_path();
    if (!systeme::est_dossier(propre.parent_path().string(), erreur)) return PrintFailure::folder_missing;
    return PrintFailure::not_writable;
  }

  // Fonts on paper are sized in points at the printer's resolution.
  static QFont printer_font(const FontSpec& font) {
    QFont f = to_qfont(font);
    f.setPointSizeF(font.size > 0 ? font.size : 1);
    return f;
  }
  static double to_device(int twips, int dpi) { return static_cast<double>(twips) * dpi / kTwipsPerInch; }
  static int to_twips(double device, int dpi) {
    return dpi > 0 ? static_cast<int>(std::lround(device * kTwipsPerInch / dpi)) : 0;
  }

  QPrinter printer_;
  QPainter painter_;
  bool failed_ = false;  // the document could not be started
  PrintFailure last_failure_ = PrintFailure::none;
};

Printer* g_printer = nullptr;

}  // namespace

bool run_printer_dialog(Printer& p, QWidget* parent, int& copies) {
  if (auto* qt = dynamic_cast<QtPrinter*>(&p)) return qt->run_dialog(parent, copies);
  // Another kind of printer takes the choice made on a printer of Qt's.
  QPrinter choice;
  if (!exec_print_dialog(choice, parent, copies)) return false;
  if (choice.outputFormat() == QPrinter::PdfFormat) p.choose({"", nom_pdf(choice)});
  else p.choose({from_qstring(choice.printerName()), ""});
  return true;
}

std::unique_ptr<Printer> make_system_printer() { return std::make_unique<QtPrinter>(nullptr); }
std::unique_ptr<Printer> make_pdf_printer(const std::string& path) { return std::make_unique<QtPrinter>(&path); }

std::string default_printer_name() { return from_qstring(QPrinterInfo::defaultPrinterName()); }

void RecordingPrinter::print_text(int x, int y, std::string_view text, const FontSpec& font, Colour colour) {
  started_ = true;
  texts.push_back({page_, x, y, std::string(text), font, colour});
}

void RecordingPrinter::choose(const PrinterChoice& c) {
  chosen = c;
  printer_name = c.pdf_file.empty() ? c.printer : "PDF";
}

int RecordingPrinter::text_width(std::string_view text, const FontSpec&) const {
  return 100 * static_cast<int>(text.size());
}

int RecordingPrinter::text_height(std::string_view, const FontSpec&) const { return 300; }

bool RecordingPrinter::end_document() {
  if (started_) {
    ++documents;
    pages = page_;
  }
  started_ = false;
  page_ = 1;
  return true;
}

Printer& printer() {
  // Never destroyed: a printer must not outlive the application object it
  // was made under, and the program ends with the application object.
  static Printer* const system = make_system_printer().release();
  return g_printer ? *g_printer : *system;
}

Printer* use_printer(Printer* p) {
  Printer* previous = &printer();
  g_printer = p;
  return previous;
}

}  // namespace platform
