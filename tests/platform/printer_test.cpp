/*
 * Exercises the printer layer from three sides: the backend that writes PDF files, the recording
 * double, and the common dialog that sets a printer up. The PDF tests print into a temporary
 * folder, end the document, then read the file back to count its pages or inflate its streams.
 * Printing calls return nothing, so a failure shows in end_document and last_failure. Tests that
 * go through platform::printer() install their own object with use_printer and must take it off
 * again before that object dies.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <regex>

#include "platform/dialogs.h"
#include "platform/testing.h"
#include "support/fixtures.h"
#include "support/pdf.h"

namespace {

// The page descriptions of a PDF written by Qt: its streams, inflated.
std::string inflated_streams(const std::string& pdf) {
  std::string all;
  // The pattern also matches the tail of "endstream" and its line end. What follows there is not
  // zlib data, so uncompress refuses it and the piece is dropped.
  const std::regex stream("stream\r?\n");
  for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), stream); it != std::sregex_iterator(); ++it) {
    const size_t start = static_cast<size_t>(it->position() + it->length());
    const size_t end = pdf.find("endstream", start);
    if (end == std::string::npos) break;
    // One MiB is the ceiling: a stream that inflates to more makes uncompress fail and is left out
    // of the result.
    std::string out(1 << 20, '\0');
    // Goes in as the room available and comes back as the bytes written, which is why only that
    // many are appended.
    uLongf size = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(pdf.data() + start),
                   end - start) == Z_OK)
      all.append(out, 0, size);
  }
  return all;
}

TEST(Printer, PdfBackendWritesEveryPage) {
  fixtures::Program_folder folder;
  const std::string path = folder.file("sortie.pdf");
  {
    // The block destroys the printer before the file is read back.
    const std::unique_ptr<platform::Printer> p = platform::make_pdf_printer(path);
    const platform::PageSize size = p->page_size();
    EXPECT_GT(size.width, 5 * platform::kTwipsPerInch);
    EXPECT_GT(size.height, size.width) << "portrait";
    platform::FontSpec font;
    font.name = "DejaVu Serif";
    font.size = 12;
    // One inch from the left and from the top; the text is Windows-1252, where E8 is an e with a
    // grave accent.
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
  // One new_page between the prints makes two pages: neither the second print on page one nor the
  // repeated end_document adds another.
  EXPECT_EQ(fixtures::pdf_pages(pdf), 2) << "two pages";
}

TEST(Printer, TextMeasuresInTwipsFollowTheFont) {
  fixtures::Program_folder folder;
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
  // Exact widths depend on the fonts installed, so only their order is checked: more characters,
  // then a larger size, must measure wider.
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
  // Taken off before the first ASSERT, which returns from the test when it fails and would leave
  // the program pointing at a dead local.
  platform::use_printer(nullptr);
  ASSERT_EQ(rec.texts.size(), 2u);
  EXPECT_EQ(rec.texts[0].page, 1);
  EXPECT_EQ(rec.texts[1].page, 2);
  EXPECT_EQ(rec.texts[1].x, 300);
  EXPECT_EQ(rec.texts[1].text, "deux");
  // Two calls to end_document but one document: the second had nothing pending.
  EXPECT_EQ(rec.documents, 1);
  EXPECT_EQ(rec.pages, 2);
}

TEST(Printer, TextPrintsInItsColour) {
  fixtures::Program_folder folder;
  const std::string path = folder.file("couleurs.pdf");
  {
    const std::unique_ptr<platform::Printer> p = platform::make_pdf_printer(path);
    p->print_text(1440, 1440, "rouge", {}, platform::rgb(255, 0, 0));
    p->print_text(1440, 2000, "bleu", {}, platform::rgb(0, 0, 255));
    p->print_text(1440, 2600, "noir", {});
    EXPECT_TRUE(p->end_document());
  }
  const std::string page = inflated_streams(fixtures::read_file(path));
  // In a page description "scn" sets the fill colour from components between 0 and 1, so rgb(255,
  // 0, 0) is written "1 0 0 scn".
  const size_t red = page.find("1 0 0 scn");
  const size_t blue = page.find("0 0 1 scn");
  ASSERT_NE(red, std::string::npos) << page;
  ASSERT_NE(blue, std::string::npos) << page;
  EXPECT_LT(red, blue);
  // The search starts at the blue text, so a black set earlier on the page cannot satisfy it.
  EXPECT_NE(page.find("0 0 0 scn", blue), std::string::npos) << "black by default";
}

TEST(Printer, APdfFileThatCannotBeMadeSaysWhy) {
  fixtures::Program_folder folder;
  struct Cas {
    std::string path;
    platform::PrintFailure failure;
    const char* pourquoi;
  };
  const Cas cases[] = {
      {folder.file("absent/sortie.pdf"), platform::PrintFailure::folder_missing, "a folder that does not exist"},
      {folder.path(), platform::PrintFailure::is_folder, "the name of a folder"},
      {"/proc/scrivok.pdf", platform::PrintFailure::not_writable, "a folder where no file can be made, even by root"},
      {folder.file("bon.pdf"), platform::PrintFailure::none, "a file that can be made"},
  };
  for (const Cas& c : cases) {
    const std::unique_ptr<platform::Printer> p = platform::make_pdf_printer(c.path);
    // A printer is handed back even for a path that cannot be made, and it still reports that
    // path.
    EXPECT_EQ(p->pdf_file(), c.path) << c.pourquoi;
    p->print_text(0, 0, "texte", {});
    EXPECT_EQ(p->end_document(), c.failure == platform::PrintFailure::none) << c.pourquoi;
    EXPECT_EQ(p->last_failure(), c.failure) << c.pourquoi;
    // The failed document is dropped by the first end_document; this second call succeeds and also
    // sets last_failure back to none.
    EXPECT_TRUE(p->end_document()) << c.pourquoi;
    EXPECT_EQ(p->last_failure(), platform::PrintFailure::none)
        << c.pourquoi << ": nothing more to send, nothing failed";
  }
}

TEST(Printer, ADocumentThatCannotStartFailsOnceAndTheNextOneTriesAgain) {
  fixtures::Program_folder folder;
  const std::unique_ptr<platform::Printer> p = platform::make_pdf_printer(folder.file("absent/sortie.pdf"));
  EXPECT_EQ(p->name(), "PDF");
  p->print_text(0, 0, "perdu", {});
  // Printing and turning the page after the failure must be harmless, and the whole document
  // counts as one failure.
  p->new_page();
  EXPECT_FALSE(p->end_document()) << "the file cannot be made";
  EXPECT_TRUE(p->end_document()) << "nothing more to send";

  const std::string path = folder.file("sortie.pdf");
  // The same object gets a new target: the second field is the PDF file, and the earlier failure
  // does not stick to it.
  p->choose({"", path});
  p->print_text(0, 0, "retrouv\xE9", {});
  EXPECT_TRUE(p->end_document());
  EXPECT_EQ(fixtures::pdf_pages(fixtures::read_file(path)), 1);

  p->choose({"", ""});
  EXPECT_EQ(p->name(), "") << "no file and no printer: nothing to print on";
  EXPECT_EQ(platform::make_pdf_printer("")->name(), "");
}

TEST(Printer, ThePrinterDialogSetsUpTheProgramsPrinter) {
  fixtures::Program_folder folder;
  const std::unique_ptr<platform::Printer> own = platform::make_pdf_printer("");
  // use_printer returns the printer installed before, kept here to be put back.
  platform::Printer* before = platform::use_printer(own.get());
  const std::string path = folder.file("choisi.pdf");
  {
    platform::testing::Dialogs dialogs;
    // The answers are used in order: the first ShowPrinter gets the choice, the second a cancel.
    dialogs.answer_printer(platform::PrinterChoice{"", path}).answer_printer(false);
    platform::CommonDialog d;
    EXPECT_TRUE(d.ShowPrinter());
    EXPECT_EQ(own->name(), "PDF");
    EXPECT_FALSE(d.ShowPrinter());
    EXPECT_TRUE(d.Cancelled());
    EXPECT_EQ(own->name(), "PDF") << "a cancel keeps the choice";
  }
  platform::printer().print_text(1440, 1440, "sur le choix", {});
  EXPECT_TRUE(platform::printer().end_document());
  // Put back before own is destroyed at the end of the test.
  platform::use_printer(before);
  EXPECT_EQ(fixtures::pdf_pages(fixtures::read_file(path)), 1);
}

}  // namespace
