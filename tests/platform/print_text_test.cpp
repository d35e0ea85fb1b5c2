// A plain text on the printer: lines, pages, lines wider than the page, and
// no printer at all.
#include <gtest/gtest.h>

#include "platform/printer.h"
#include "platform/testing.h"

namespace {

// The recording printer's texts as "page:y:text".
std::vector<std::string> imprime(const platform::RecordingPrinter& p) {
  std::vector<std::string> r;
  for (const auto& t : p.texts) r.push_back(std::to_string(t.page) + ":" + std::to_string(t.y) + ":" + t.text);
  return r;
}

TEST(PrintPlainText, LinesPagesAndLinesWiderThanThePage) {
  const platform::FontSpec police{"DejaVu Sans", 10};
  struct Cas {
    std::string texte;
    platform::PageSize page;  // the recording printer: 100 twips a character, 300 a line
    std::vector<std::string> attendu;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"ab\r\nc", {11906, 16838}, {"1:0:ab", "1:300:c"}, "two lines"},
      {"a\n\nb\rc", {11906, 16838}, {"1:0:a", "1:600:b", "1:900:c"}, "any line end; an empty line keeps its place"},
      {"a\r\nb\r\nc", {1000, 600}, {"1:0:a", "1:300:b", "2:0:c"}, "a line that does not fit starts a page"},
      {"un deux trois", {800, 16838}, {"1:0:un deux", "1:300:trois"}, "cut at the last space that fits"},
      {"abcdefghij", {400, 16838}, {"1:0:abcd", "1:300:efgh", "1:600:ij"}, "no space: cut where it overflows"},
  };
  for (const Cas& c : cas) {
    platform::RecordingPrinter p;
    p.size = c.page;
    EXPECT_TRUE(platform::print_plain_text(p, c.texte, police)) << c.pourquoi;
    EXPECT_EQ(imprime(p), c.attendu) << c.pourquoi;
    EXPECT_EQ(p.documents, 1) << c.pourquoi;
    for (const auto& t : p.texts) EXPECT_EQ(t.font.name, "DejaVu Sans");
  }
}

TEST(PrintPlainText, WithoutAPrinterNothingIsPrintedAndNothingAsked) {
  platform::testing::Dialogs dialogs;  // fails on any dialog
  platform::RecordingPrinter p;
  p.printer_name = "";
  EXPECT_TRUE(platform::print_plain_text(p, "texte", {}));
  EXPECT_TRUE(p.texts.empty());
  EXPECT_EQ(p.documents, 0);
}

}  // namespace
