// The editor's "Imprimer" and "Configuration de l'imprimante": the page goes
// at once to the program's printer, which the printer dialog chooses, and a
// print that cannot be made says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editeur_essai.h"
#include "platform/printer.h"
#include "support/pdf.h"

namespace {

namespace script = platform::testing;

// The accented letter and the quotation marks are single Windows-1252 bytes, written as escapes so
// that the expected text does not depend on the encoding of the source.
const std::string kPasImprime =
    "L'impression n'a pas pu se faire : aucune imprimante n'est pr\xEAte. Choisissez-en une par "
    "\xAB Configuration de l'imprimante \xBB.";

class ImpressionEditeur : public essai_rtf::EditeurRtf {
 protected:
  // Runs once the test body has ended and its local printers are destroyed, so the program must be
  // given its former printer back here, before the base class's own destructor runs.
  ~ImpressionEditeur() override { platform::use_printer(avant_); }
  // Keeps only the printer it replaces last: a second call without putting avant_ back in between
  // would lose the original.
  void utiliser(platform::Printer& p) { avant_ = platform::use_printer(&p); }

  platform::Printer* avant_ = nullptr;
};

TEST_F(ImpressionEditeur, ImprimerPrintsThePageAtOnce) {
  platform::RecordingPrinter p;
  utiliser(p);
  rtf& w = ouvrir("Bonjour\r\nle monde");
  // A copy, so that the comparisons at the end would show a change made to the document by
  // printing.
  const Document_rtf avant = w.document();
  script::pick(w.imprimer);
  EXPECT_EQ(dialogues_.shown().size(), 1u) << "no dialog but the opening's question";
  EXPECT_EQ(p.documents, 1);
  ASSERT_FALSE(p.texts.empty());
  std::string imprime;
  for (const auto& t : p.texts) imprime += t.text;
  // The pieces are joined without a separator, and the line break itself is not printed, hence
  // "Bonjourle monde".
  EXPECT_EQ(imprime, "Bonjourle monde");
  // The default page of 840 x 1188 units with margins of 40 and 80 on A4's printable area.
  EXPECT_EQ(p.texts[0].x, 567);
  // Both margins go through the same scale of 14.175: 40 gives 567 across and 80 gives 1134 down.
  EXPECT_EQ(p.texts[0].y, 1134);
  EXPECT_EQ(w.document().texte, avant.texte);
  EXPECT_EQ(w.document().page, avant.page);
}

TEST_F(ImpressionEditeur, APrintThatCannotBeMadeSaysWhy) {
  platform::RecordingPrinter aucune;
  aucune.printer_name = "";
  const std::string absent = dossier_.file("absent/page.pdf");
  const std::unique_ptr<platform::Printer> sans_fichier = platform::make_pdf_printer("");
  const std::unique_ptr<platform::Printer> sans_dossier = platform::make_pdf_printer(absent);
  const std::unique_ptr<platform::Printer> sur_dossier = platform::make_pdf_printer(dossier_.path());
  const std::string autre = " Choisissez un autre fichier par \xAB Configuration de l'imprimante \xBB.";
  // The printers are held as plain pointers, so their owners are declared above and outlive the
  // table.
  struct Cas {
    const char* pourquoi;
    platform::Printer* imprimante;
    std::string message;
  };
  const Cas cas[] = {
      {"no printer", &aucune, kPasImprime},
      {"Qt's fallback without a file: a machine with no printer", sans_fichier.get(), kPasImprime},
      {"a PDF file in a folder that does not exist", sans_dossier.get(),
       "L'impression n'a pas pu se faire : le dossier du fichier \xAB " + absent + " \xBB n'existe pas." + autre},
      {"a PDF file named as a folder", sur_dossier.get(),
       "L'impression n'a pas pu se faire : \xAB " + dossier_.path() + " \xBB est un dossier, pas un fichier." + autre},
  };
  rtf& w = ouvrir("texte");
  for (const Cas& c : cas) {
    utiliser(*c.imprimante);
    // The expected message has to be scripted before the command that shows it. Nothing left
    // pending afterwards proves that it did appear.
    dialogues_.expect_message(c.message, platform::vbOK, "Imprimer");
    script::pick(w.imprimer);
    EXPECT_EQ(dialogues_.pending(), 0) << c.pourquoi;
    // Puts the original printer back before the next case; otherwise the next utiliser() would
    // store this case's printer in avant_, and the destructor would hand it back after its
    // destruction.
    platform::use_printer(avant_);
  }
  EXPECT_TRUE(aucune.texts.empty());
}

TEST_F(ImpressionEditeur, ThePrinterDialogsChoiceTakesTheNextPrint) {
  const std::unique_ptr<platform::Printer> imprimante = platform::make_pdf_printer("");
  utiliser(*imprimante);
  // Seven characters, the line breaks included. Cells are numbered from 1, so the loop below runs
  // from 1 to longueur() and enlarges the breaks too.
  rtf& w = ouvrir("A\r\nB\r\nC");
  // Characters so tall that a sheet holds one line: three sheets.
  for (int k = 1; k <= w.document().longueur(); ++k) w.document().cellules[static_cast<size_t>(k)].taille = 300;
  // The printer has no file yet, so the first print must fail. That makes the later success the
  // work of the dialog's choice.
  dialogues_.expect_message(kPasImprime, platform::vbOK, "Imprimer");
  script::pick(w.imprimer);

  const std::string chemin = dossier_.file("page.pdf");
  // The answer names no printer, just a file. The same command as before then writes its three
  // sheets there, without the editor being opened again.
  dialogues_.answer_printer(platform::PrinterChoice{"", chemin});
  script::pick(w.imprim_config);
  script::pick(w.imprimer);
  EXPECT_EQ(dialogues_.pending(), 0);
  EXPECT_EQ(fixtures::pdf_pages(fixtures::read_file(chemin)), 3);
}

}  // namespace
