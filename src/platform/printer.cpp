#include "platform/printer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "platform/text.h"

namespace platform {

namespace {

class QtPrinter : public Printer {
 public:
  explicit QtPrinter(const std::string* pdf_path) : printer_(QPrinter::HighResolution) {
    if (pdf_path) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setOutputFileName(to_qstring(*pdf_path));
    }
  }
  ~QtPrinter() override { end_document(); }

  std::string name() const override {
    if (printer_.outputFormat() == QPrinter::PdfFormat) return "PDF";
    return from_qstring(printer_.printerName());
  }

  PageSize page_size() const override {
    const QRectF r = printer_.pageLayout().paintRect(QPageLayout::Inch);
    return {static_cast<int>(std::lround(r.width() * kTwipsPerInch)),
            static_cast<int>(std::lround(r.height() * kTwipsPerInch))};
  }

  void print_text(int x, int y, std::string_view text, const FontSpec& font) override {
    if (!begin()) return;
    const QFont f = printer_font(font);
    painter_.setFont(f);
    painter_.setPen(Qt::black);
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
    if (!painter_.isActive()) return !failed_;
    const bool ok = painter_.end();
    failed_ = false;
    return ok;
  }

 private:
  bool begin() {
    if (painter_.isActive()) return true;
    if (failed_) return false;
    failed_ = !painter_.begin(&printer_);
    return !failed_;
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
};

Printer* g_printer = nullptr;

}  // namespace

std::unique_ptr<Printer> make_system_printer() { return std::make_unique<QtPrinter>(nullptr); }
std::unique_ptr<Printer> make_pdf_printer(const std::string& path) { return std::make_unique<QtPrinter>(&path); }

std::string default_printer_name() { return from_qstring(QPrinterInfo::defaultPrinterName()); }

void RecordingPrinter::print_text(int x, int y, std::string_view text, const FontSpec& font) {
  started_ = true;
  texts.push_back({page_, x, y, std::string(text), font});
}

int RecordingPrinter::text_width(std::string_view text, const FontSpec&) const {
  return 100 * static_cast<int>(text.size());
}

int RecordingPrinter::text_height(std::string_view, const FontSpec&) const { return 300; }

bool RecordingPrinter::end_document() {
  if (started_) ++documents;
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
