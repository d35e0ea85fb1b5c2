#pragma once
// The printer: text in fonts at positions in twips (1440 to the inch, 15 to
// a pixel at 96 dots per inch) on pages. The document starts with the first
// text or page break and goes to the printer at end_document.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"  // kTwipsPerPixel
#include "platform/picture.h"

namespace platform {

constexpr int kTwipsPerInch = 1440;

struct PageSize {
  int width = 0;  // twips: the printable area
  int height = 0;
};

// What the printer dialog chooses: one of the system's printers by name, or
// printing into a PDF file.
struct PrinterChoice {
  std::string printer;   // a system printer's name; empty: none
  std::string pdf_file;  // when not empty, the document goes into this file (the system's name)
  bool operator==(const PrinterChoice&) const = default;
};

// Why the last document could not be printed.
enum class PrintFailure {
  none,
  folder_missing,  // the PDF file's folder does not exist
  is_folder,       // the PDF file's name is a folder's
  not_writable,    // the PDF file cannot be made (rights, a read-only disk)
  refused,         // the printer did not take the document
};

class Printer {
 public:
  virtual ~Printer() = default;
  // The printer's name; empty when there is none.
  virtual std::string name() const = 0;
  virtual PageSize page_size() const = 0;
  // Text (Windows-1252, one line) with its top-left corner at (x, y) twips
  // from the printable area's corner, in `colour`.
  virtual void print_text(int x, int y, std::string_view text, const FontSpec& font, Colour colour = 0) = 0;
  // The width and height of a text in the printer's twips.
  virtual int text_width(std::string_view text, const FontSpec& font) const = 0;
  virtual int text_height(std::string_view text, const FontSpec& font) const = 0;
  // Ends the page; what follows goes onto a new one.
  virtual void new_page() = 0;
  // Sends the document. False when it could not be printed, also when the
  // printer could not start it (the next document tries again); true when
  // nothing was printed (there is nothing to send).
  virtual bool end_document() = 0;
  // After end_document answered false: why; none after a document that went.
  virtual PrintFailure last_failure() const { return PrintFailure::none; }
  // The PDF file the documents go into; empty when they go to a printer.
  virtual std::string pdf_file() const { return {}; }
  // Prints from now on where the printer dialog chose; not kept after the run.
  virtual void choose(const PrinterChoice& choice) = 0;
};

// The default printer of the system, or a PDF file written at end_document
// (how tests print). Need the application object.
std::unique_ptr<Printer> make_system_printer();
std::unique_ptr<Printer> make_pdf_printer(const std::string& path);

// The name of the system's default printer; empty when there is none.
std::string default_printer_name();

// Records what is printed; for tests. Pages are counted from 1; a text's
// width is 100 twips a character, its height 300 twips a line.
class RecordingPrinter : public Printer {
 public:
  struct Text {
    int page;
    int x, y;
    std::string text;
    FontSpec font;
    Colour colour;
  };
  std::string name() const override { return printer_name; }
  PageSize page_size() const override { return size; }
  void print_text(int x, int y, std::string_view text, const FontSpec& font, Colour colour = 0) override;
  int text_width(std::string_view text, const FontSpec& font) const override;
  int text_height(std::string_view text, const FontSpec& font) const override;
  void new_page() override { ++page_; }
  bool end_document() override;
  // Takes the chosen printer's name ("PDF" for a file) and keeps the choice.
  void choose(const PrinterChoice& c) override;

  std::optional<PrinterChoice> chosen;
  std::string printer_name = "Imprimante de test";
  PageSize size{11906, 16838};  // A4
  std::vector<Text> texts;
  int documents = 0;  // documents ended with something printed
  int pages = 0;      // pages of the last of them, a page begun after its last text too

 private:
  int page_ = 1;
  bool started_ = false;
};

// Prints a plain text on `p`: its lines (CR LF, a lone CR or a lone LF end a
// line) one under the other in `font` from the top of the first page, then a
// line end, then ends the document. A new page starts when a line does not
// fit under the last one. A line wider than the page goes on over the next
// printed lines, cut at the last space that fits (the space itself is not
// printed), else where it overflows, so that the whole text reaches the
// paper. With no printer (an empty name) nothing is printed. Returns
// end_document's answer, true when nothing was printed.
bool print_plain_text(Printer& p, std::string_view text, const FontSpec& font);

// The program's printer: the system's default one unless a test put another in place.
Printer& printer();
Printer* use_printer(Printer* p);

}  // namespace platform
