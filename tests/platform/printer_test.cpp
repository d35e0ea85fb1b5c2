#include "platform/printer.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace {

size_t count_of(const std::string& hay, const std::string& needle) {
  size_t n = 0;
  for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
  return n;
}

TEST(Printer, PdfBackendWritesEveryPage) {
  fixtures::ProgramFolder folder;
  const std::string path = folder.file("sortie.pdf");
  {
    const std::unique_ptr<platform::Printer> p = platform::make_pdf_printer(path);
    const platform::PageSize size = p->page_size();
    EXPECT_GT(size.width, 5 * platform::kTwipsPerInch);
    EXPECT_GT(size.height, size.width) << "portrait";
    platform::FontSpec font;
    font.name = "DejaVu Serif";
    font.size = 12;
    p->print_text(1440, 1440, "Premi\xE8re page", font);
    font.bold = true;
    p->print_text(1440, 2000, "en gras", font);
    p->new_page();
    p->print_text(1440, 1440, "Seconde page", font);
    EXPECT_TRUE(p->end_document());
    EXPECT_TRUE(p->end_document()) << "ending twice sends nothing more";
  }
  const std::string pdf = fixtures::read_file(path);
  ASSERT_GT(pdf.size(), 500u);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(count_of(pdf, "/Type /Page\n") + count_of(pdf, "/Type /Page\r") + count_of(pdf, "/Type /Page "), 2u)
      << "two pages";
}

TEST(Printer, TextMeasuresInTwipsFollowTheFont) {
  fixtures::ProgramFolder folder;
  const std::unique_ptr<platform::Printer> p = platform::make_pdf_printer(folder.file("m.pdf"));
  platform::FontSpec f;
  f.size = 12;
  platform::FontSpec big = f;
  big.size = 24;
  const int h = p->text_height("x", f);
  // A 12-point line is at least 12 points (240 twips) high and well under twice that.
  EXPECT_GE(h, 240);
  EXPECT_LT(h, 480);
  EXPECT_GT(p->text_height("x", big), h);
  EXPECT_LT(p->text_width("a", f), p->text_width("aaaa", f));
  EXPECT_LT(p->text_width("aaaa", f), p->text_width("aaaa", big));
  EXPECT_TRUE(p->end_document()) << "nothing printed: nothing to send";
}

TEST(Printer, TheDoubleRecordsPagesAndDocuments) {
  platform::RecordingPrinter rec;
  platform::use_printer(&rec);
  platform::Printer& p = platform::printer();
  p.print_text(100, 200, "un", {});
  p.new_page();
  p.print_text(300, 400, "deux", {});
  EXPECT_TRUE(p.end_document());
  EXPECT_TRUE(p.end_document());
  platform::use_printer(nullptr);
  ASSERT_EQ(rec.texts.size(), 2u);
  EXPECT_EQ(rec.texts[0].page, 1);
  EXPECT_EQ(rec.texts[1].page, 2);
  EXPECT_EQ(rec.texts[1].x, 300);
  EXPECT_EQ(rec.texts[1].text, "deux");
  EXPECT_EQ(rec.documents, 1);
}

}  // namespace
