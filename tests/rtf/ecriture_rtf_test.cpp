// The files the editor writes, byte for byte, and read back by an outside
// reader of RTF (Debian's unrtf).
#include "rtf/ecriture_rtf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sortie_commande.h"
#include "support/fixtures.h"

namespace {

// A font's index in this list is its number in the file, so a cell with police 1 is written with
// \f1, Times New Roman.
const std::vector<std::string> kPolices = {"Arial", "Times New Roman"};
// A fixed creation time keeps the \creatim group, and so the whole expected file, the same on
// every run.
const Horodatage kCreation{1998, 3, 5, 9, 7};

// The table line of the two fonts and the one colour black.
const std::string kTables =
    "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2 Arial;}"
    "{\\f1\\froman\\fcharset0\\fprq2 Times New Roman;}}{\\colortbl;\\blue0\\green0\\red0;}\r\n";

const std::string kExtras =
    "{\\stylesheet{\\f4\\fs20\\lang1036 \\snext0 Normal;}{\\*\\cs10 \\additive Default Paragraph Font;}}"
    "{\\info{\\author SCRIVOK exportation RTF.}{\\creatim\\yr1998\\mo3\\dy5\\hr9\\min7}{\\version1}{\\edmins1}"
    "{\\nofpages0}{\\nofwords0}{\\nofchars0}{\\vern49213}}"
    "\\paperw11902\\paperh16833\\margl566\\margr566\\margt1133\\margb2267"
    "\\deftab708\\widowctrl\\ftnbj\\aenddoc\\hyphhotz425\\hyphcaps0\\formshade \\fet0\\sectd\\linex0\\headery709"
    "\\footery709\\colsx709\\endnhere {\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang"
    "{\\pntxta .}}{\\*\\pnseclvl2\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl3\\pndec"
    "\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxta )}}"
    "{\\*\\pnseclvl5\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl6\\pnlcltr"
    "\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl7\\pnlcrm\\pnstart1\\pnindent720"
    "\\pnhang{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl8\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}"
    "{\\*\\pnseclvl9\\pnlcrm\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}} \r\n";

Document_rtf document(const std::string& texte) {
  Document_rtf d;
  Cellule_rtf defaut;
  defaut.police = 1;
  defaut.taille = 9.75f;
  reinitialiser_document(d, texte, defaut);
  return d;
}

TEST(EcritureRtf, AnEmptyDocumentGivesItsTablesAndOneEmptyParagraph) {
  const Document_rtf d = document("");
  // The header of the first paragraph is written even without text, and the closing \par shares
  // its line with the brace that ends the file.
  const std::string paragraphe = "\\pard \\plain\\f1\\fs19 \\cf1 \r\n\\par }\r\n";
  EXPECT_EQ(contenu_fichier(d, kPolices, "/tmp/vide.rtf", kCreation), kTables + paragraphe);
  EXPECT_EQ(contenu_fichier(d, kPolices, "/tmp/vide.doc", kCreation), kTables + kExtras + paragraphe)
      << "the default page in twips: 11902, 16833, 566, 566, 1133, 2267";
}

TEST(EcritureRtf, RunsParagraphsStopsAndSpecialCharacters) {
  Document_rtf d = document("ab\\{}\xB0\tc\r\nde");
  // Cells count from 1, so 1 and 2 are the letters "ab".
  for (const int p : {1, 2}) d.cellules[static_cast<size_t>(p)].gras = 1;
  // Both paragraphs get the same stops, because the first paragraph and the later ones write them
  // in different layouts. Stops 1 and 2 stay 0 and must not appear in the file.
  for (const int ligne : {0, 1}) {
    d.set_tabulation(ligne, 3, 120);
    d.set_tabulation(ligne, 4, 240);
  }
  // The stops become 120 * 14.17 = 1700.4 and 240 * 14.17 = 3400.8, written 1700 and 3400. The
  // header carries the default look, so the bold start opens a run of its own on a new line, and
  // the return to plain text opens another.
  const std::string attendu = kTables +
                              "\\pard \\plain\\tx1700\\tx3400\\f1\\fs19 \\cf1 \r\n"
                              "\\plain \\f1 \\fs19 \\b \\cf1 ab\r\n"
                              "\\plain \\f1 \\fs19 \\cf1 \\\\\\{\\}\\'b0\\tab c\r\n"
                              "\\par \\pard \\tx1700 \\tx3400 \\plain \r\n"
                              "\\f1 \\fs19 \\cf1 de\r\n"
                              "\\par }\r\n";
  EXPECT_EQ(contenu_fichier(d, kPolices, "lettre.rtf", kCreation), attendu)
      << "stops in paragraph 0 without spaces and after \\par \\pard with them; a plain run after a bold one "
         "starts \\plain; a backslash adds no space to the text";
}

TEST(EcritureRtf, ControlBytesEightBitBytesAndALoneLineFeedAreWrittenAsWords) {
  struct Cas {
    std::string texte;
    std::string ecrit;
    const char* pourquoi;
  };
  // A hex escape in a C++ literal takes every hex digit after it, so the letter behind \x01 has to
  // lie outside a to f. The NUL case passes its length, as the literal would otherwise end at the
  // NUL.
  const Cas cas[] = {
      {"pr\xE8s", "pr\\'e8s", "an accented letter as its Windows-1252 byte in hex"},
      {"\x80\x9C\xA0\xFF", "\\'80\\'9c\\'a0\\'ff", "every byte above 127, the euro and NBSP too"},
      {"a\x01z\x1F", "a\\'01z\\'1f", "control bytes"},
      {"a\x7F", "a\\'7f", "DEL"},
      {std::string("a\0z", 3), "az", "a NUL stands for nothing"},
      {"ligne1\nligne2", "ligne1\\par ligne2", "a lone LF breaks the line"},
      {"a\rz", "a", "a lone CR still ends the paragraph"},
      {"~ !", "~ !", "printable ASCII stays as it is"},
  };
  for (const Cas& c : cas) {
    const std::string fichier = contenu_fichier(document(c.texte), kPolices, "c.rtf", kCreation);
    // With no change of look, the text follows the first paragraph's header directly, so the bytes
    // from there to the next CR LF are what the writer made of it. A lone LF becomes \par without
    // a CR LF, which keeps both halves inside that slice.
    const std::string debut = "\\pard \\plain\\f1\\fs19 \\cf1 ";
    const size_t at = fichier.find(debut);
    ASSERT_NE(at, std::string::npos) << c.pourquoi;
    const size_t fin = fichier.find("\r\n", at);
    EXPECT_EQ(fichier.substr(at + debut.size(), fin - at - debut.size()), c.ecrit) << c.pourquoi;
  }
}

TEST(EcritureRtf, ColoursAreNumberedInOrderOfFirstUse) {
  Document_rtf d = document("abc");
  // The low byte of a colour is red and the third byte is blue: 255 becomes \red255, and 65536 *
  // 128 becomes \blue128.
  d.cellules[1].couleur = 255;          // red
  d.cellules[2].couleur = 65536 * 128;  // dark blue
  d.cellules[3].couleur = 255;
  // Black is colour 1 because the header uses it before any letter. Red and blue follow as 2 and
  // 3, and "c" takes number 2 again instead of adding a second red entry. Each change of colour
  // starts a new run.
  const std::string attendu =
      "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2 Arial;}"
      "{\\f1\\froman\\fcharset0\\fprq2 Times New Roman;}}{\\colortbl;\\blue0\\green0\\red0;\\blue0\\green0\\red255;"
      "\\blue128\\green0\\red0;}\r\n"
      "\\pard \\plain\\f1\\fs19 \\cf1 \r\n"
      "\\plain \\f1 \\fs19 \\cf2 a\r\n"
      "\\plain \\f1 \\fs19 \\cf3 b\r\n"
      "\\plain \\f1 \\fs19 \\cf2 c\r\n"
      "\\par }\r\n";
  EXPECT_EQ(contenu_fichier(d, kPolices, "c.rtf", kCreation), attendu);
}

TEST(EcritureRtf, TheTablesAreWrittenInLinesOfAboutTwoHundredCharacters) {
  std::vector<std::string> polices;
  // The accented byte is expected unchanged inside the font table, whereas in the document's text
  // the same byte is written as \'e8.
  for (int k = 0; k < 8; ++k) polices.push_back("Police de caract\xE8res 0" + std::to_string(k));
  const auto entree = [](int k) {
    return "{\\f" + std::to_string(k) + "\\froman\\fcharset0\\fprq2 Police de caract\xE8res 0" + std::to_string(k) +
           ";}";
  };
  // A line ends once it passes 200 characters: after the fourth entry (251
  // characters with the header), then after the eighth (212).
  const std::string attendu = "{\\rtf1\\ansi \\deff4\\deflang1033{\\fonttbl" + entree(0) + entree(1) + entree(2) +
                              entree(3) + "\r\n" + entree(4) + entree(5) + entree(6) + entree(7) + "\r\n" +
                              "}{\\colortbl;\\blue0\\green0\\red0;}\r\n";
  // One entry is 53 characters. The header's 39 and three entries make 198, still under the limit,
  // so the fourth entry ends the first line; on the second line three entries make 159 and the
  // fourth 212.
  const std::string fichier = contenu_fichier(document(""), polices, "t.rtf", kCreation);
  EXPECT_EQ(fichier.substr(0, attendu.size()), attendu);
}

TEST(EcritureRtf, FaceNamesCannotBreakTheFontTable) {
  // In the font table a semicolon ends the name, so one inside a name is written as the hex word
  // \'3b. Backslashes and braces get a backslash in front, as they do in the text.
  const std::string fichier = contenu_fichier(document(""), {"A;B", "C\\D{E}"}, "t.rtf", kCreation);
  EXPECT_NE(fichier.find("{\\f0\\froman\\fcharset0\\fprq2 A\\'3bB;}"), std::string::npos);
  EXPECT_NE(fichier.find("{\\f1\\froman\\fcharset0\\fprq2 C\\\\D\\{E\\};}"), std::string::npos);
}

TEST(EcritureRtf, TheNameChoosesTheForm) {
  struct Cas {
    const char* nom;
    Forme_fichier forme;
  };
  // clang-format off
  const Cas cas[] = {
      {"lettre", Forme_fichier::document},   {"lettre.doc", Forme_fichier::document},
      {"LETTRE.DOC", Forme_fichier::document}, {"lettre.odt", Forme_fichier::document},
      {"lettre.rtf", Forme_fichier::rtf},    {"lettre.RTF", Forme_fichier::rtf},
      {"lettre.Rtf", Forme_fichier::rtf},    {"lettre.txt", Forme_fichier::texte},
      {"lettre.TXT", Forme_fichier::texte},
  };
  // clang-format on
  const Document_rtf d = document("un\r\ndeux");
  // The extension is compared without regard to case. Only .rtf and .txt choose their own forms;
  // every other name, with or without an extension, gives the document form, recognised here by
  // its style sheet.
  for (const Cas& c : cas) {
    EXPECT_EQ(forme_de(c.nom), c.forme) << c.nom;
    const std::string fichier = contenu_fichier(d, kPolices, c.nom, kCreation);
    EXPECT_EQ(fichier.find("\\stylesheet") != std::string::npos, c.forme == Forme_fichier::document) << c.nom;
    if (c.forme == Forme_fichier::texte) {
      // The text form has no RTF words at all, and its last line gets a CR LF although the text
      // has none.
      EXPECT_EQ(fichier, "un\r\ndeux\r\n") << c.nom;
    }
  }
}

// ---------------------------------------------------------------- read back by unrtf

using essai_rtf::sortie_de;

TEST(EcritureRtf, AnOutsideReaderFindsTheTextItsStylesItsColoursAndTheDocumentInformation) {
  // An empty answer from the shell means the reader is not on the path, so the test is skipped
  // rather than failed.
  if (sortie_de("command -v unrtf").empty()) GTEST_SKIP() << "unrtf is not installed (Debian package unrtf)";
  fixtures::Program_folder dossier;
  Document_rtf d = document("gras penche sous barre rouge\r\nfin");
  // Both ends of a range are included and count from 1: "gras" is 1 to 4, the space is 5, and
  // "penche" is 6 to 11. The spaces between the words keep the default look.
  const auto habiller = [&](int debut, int fin, auto&& f) {
    for (int p = debut; p <= fin; ++p) f(d.cellules[static_cast<size_t>(p)]);
  };
  habiller(1, 4, [](Cellule_rtf& c) { c.gras = 1; });
  habiller(6, 11, [](Cellule_rtf& c) { c.italique = 1; });
  habiller(13, 16, [](Cellule_rtf& c) { c.souligne = 1; });
  habiller(18, 22, [](Cellule_rtf& c) { c.barre = 1; });
  habiller(24, 28, [](Cellule_rtf& c) { c.couleur = 255; });
  for (const char* nom : {"lu.rtf", "lu.doc"}) {
    const std::string chemin = dossier.file(nom);
    // The path serves twice: it names the file and, by its extension, chooses the form written
    // into it.
    fixtures::write_file(chemin, contenu_fichier(d, kPolices, chemin, kCreation));
    const std::string html = sortie_de("unrtf --html '" + chemin + "' 2>/dev/null");
    // The style tag must stand directly before the word, so a style that began too early or too
    // late would fail. Colour 255 must come back as #ff0000, which shows that red and blue are not
    // swapped.
    EXPECT_NE(html.find("<b><font color=\"#000000\">gras"), std::string::npos) << nom << "\n" << html;
    EXPECT_NE(html.find("<i><font color=\"#000000\">penche"), std::string::npos) << nom;
    EXPECT_NE(html.find("<u><font color=\"#000000\">sous"), std::string::npos) << nom;
    EXPECT_NE(html.find("<s><font color=\"#000000\">barre"), std::string::npos) << nom;
    EXPECT_NE(html.find("<font color=\"#ff0000\">rouge"), std::string::npos) << nom;
    EXPECT_NE(html.find("fin"), std::string::npos) << nom;
  }
  // The information group exists only in the document form, so the .doc file is the one read here.
  const std::string texte = sortie_de("unrtf --text '" + dossier.file("lu.doc") + "' 2>/dev/null");
  EXPECT_NE(texte.find("AUTHOR: SCRIVOK exportation RTF."), std::string::npos) << texte;
  EXPECT_NE(texte.find("creation date: 5 March 1998 09:07"), std::string::npos) << texte;
}

TEST(EcritureRtf, AnOutsideReaderReadsAccentsControlBytesAndLineBreaksBack) {
  if (sortie_de("command -v unrtf").empty()) GTEST_SKIP() << "unrtf is not installed (Debian package unrtf)";
  fixtures::Program_folder dossier;
  // The length of 45 counts the NUL; without it the string would stop before "apr\xE8s". A plain
  // char count up to the end gives 18 with the NUL, 30 after "nul", 32 after CR LF, and 45 after
  // "ligne2".
  const std::string texte = std::string("pr\xE8s de l'\xE9t\xE9 \x01\x7F|\0apr\xE8s le nul\r\nligne1\nligne2", 45);
  const std::string chemin = dossier.file("accents.rtf");
  fixtures::write_file(chemin, contenu_fichier(document(texte), kPolices, chemin, kCreation));
  // unrtf writes the text in Latin-1, which holds these letters at the same bytes.
  const std::string lu = sortie_de("unrtf --text '" + chemin + "' 2>/dev/null");
  EXPECT_NE(lu.find("pr\xE8s de l'\xE9t\xE9 \x01\x7F|apr\xE8s le nul\n"), std::string::npos)
      << "accents and control bytes read back, and the text goes on after the NUL:\n"
      << lu;
  // The CR LF before "ligne1" and the lone LF after it both reach the reader as one line break.
  EXPECT_NE(lu.find("\nligne1\nligne2\n"), std::string::npos) << lu;
}

}  // namespace
