/*
 * Draws pages from one French text and checks each against what its generator promises: size and
 * scale, ground truth, margins, colours and character boxes. The helpers at the top supply the
 * text and the fonts, and the tests share no page: each draws its own, so they can run in any
 * order. Screen pages go through faire_page and scanner-like ones through faire_page_scan; both
 * return a picture with its expected text and boxes, which are then compared with the pixels. The
 * box file is also written, read back and fed malformed rows.
 */
#include "e2e/pages.h"

#include <gtest/gtest.h>

#include <string>

#include "e2e/taux_erreur.h"
#include "platform/fonts.h"
#include "support/boites.h"
#include "support/fixtures.h"

namespace {

// Antialiasing is off because the line-breaking test measures with this font directly, whereas
// faire_page turns it off itself.
platform::FontSpec police_essai() {
  platform::FontSpec p;
  p.name = "DejaVu Sans";
  p.size = 12;
  p.antialias = false;
  return p;
}

std::string texte_essai() { return e2e::lire_texte_utf8(std::string(SCRIVOK_E2E_DATA) + "/texte_fr.txt"); }

// Whether any pixel darker than mid-grey lies in the rectangle.
bool encre_dans(const platform::Picture& image, int x1, int y1, int x2, int y2) {
  // The rectangle is half-open and clamped to the picture, so callers may pass zones that run past
  // an edge; an empty or wholly outside rectangle gives false.
  for (int y = std::max(0, y1); y < std::min(image.height(), y2); ++y) {
    for (int x = std::max(0, x1); x < std::min(image.width(), x2); ++x) {
      // One byte is enough because black, white and grey have equal channels. On the grey page ink
      // and specks stay at 16 to 79 and paper at 184 to 231, on either side of 128.
      if ((image.pixel(x, y) & 0xFF) < 128) return true;
    }
  }
  return false;
}

TEST(PagesFaites, TextFileIsFrenchWithItsAccentsInWindows1252) {
  const std::string texte = texte_essai();
  // An unreadable file comes back as an empty string, so it stops the test here instead of failing
  // once for each accent.
  ASSERT_GT(texte.size(), 1500u);
  for (const char* accent : {"à", "ç", "é", "è", "ê", "ï", "ù"}) {
    EXPECT_NE(texte.find(cp1252::from_utf8(accent)), std::string::npos) << accent;
  }
  // The text file must hold no question mark of its own, or this fails too.
  EXPECT_EQ(texte.find('?'), std::string::npos) << "every character has a Windows-1252 byte";
}

TEST(PagesFaites, LinesStayWithinTheWidthAndKeepEveryWord) {
  const platform::FontSpec police = police_essai();
  // At width 1 the first word is taken without being measured, since the line is still empty.
  // Adding "deux" is then too wide, so "un" is pushed and "deux" starts the next line.
  struct Cas {
    std::string texte;
    int largeur;
    std::vector<std::string> lignes;
    const char* pourquoi;
  } cas[] = {
      {"", 100, {}, "no text, no line"},
      {"  \r\n ", 100, {}, "white space alone is no line"},
      {"un deux trois", 10000, {"un deux trois"}, "all on one line"},
      {"un deux trois", 1, {"un", "deux", "trois"}, "a word wider than the line stands alone"},
      {"un\r\ndeux   trois", 10000, {"un deux trois"}, "line ends of the source are word gaps"},
  };
  for (const Cas& c : cas) EXPECT_EQ(e2e::couper_lignes(c.texte, police, c.largeur), c.lignes) << c.pourquoi;

  const int largeur = 300;
  const std::vector<std::string> lignes = e2e::couper_lignes(texte_essai(), police, largeur);
  ASSERT_GT(lignes.size(), 10u);
  // This holds only while no single word of the text is wider than 300 pixels, as such a word
  // would keep a line of its own.
  for (const std::string& l : lignes) EXPECT_LE(platform::text_width(l, police), largeur) << l;
  // The lines break elsewhere than in the file, so both sides go through replier_blancs before
  // they are compared.
  EXPECT_EQ(e2e::replier_blancs(e2e::joindre_lignes(lignes)), e2e::replier_blancs(texte_essai()));
}

TEST(PagesFaites, EveryKindHoldsTheWholeTextOnAtLeastAnA4Sheet) {
  const std::string texte = texte_essai();
  struct Cas {
    e2e::Genre_page genre;
    double echelle;
  } cas[] = {
      {e2e::Genre_page::nette, 1.0},
      {e2e::Genre_page::dpi300, 300.0 / 96.0},
      {e2e::Genre_page::grise, 1.0},
      {e2e::Genre_page::colonnes, 1.0},
  };
  for (const Cas& c : cas) {
    const e2e::Page_faite page = e2e::faire_page(c.genre, texte, police_essai());
    SCOPED_TRACE(e2e::nom_page(c.genre));
    EXPECT_DOUBLE_EQ(page.echelle, c.echelle);
    // The expected width is rounded as the generator rounds it: at 300 dpi, 794 * 3.125 = 2481.25
    // gives 2481. The height is only a lower bound, because a long text makes the page grow.
    EXPECT_EQ(page.image.width(), static_cast<int>(std::lround(e2e::kLargeurA4 * c.echelle)));
    EXPECT_GE(page.image.height(), static_cast<int>(std::lround(e2e::kHauteurA4 * c.echelle)));
    EXPECT_EQ(e2e::replier_blancs(page.verite), e2e::replier_blancs(texte)) << "the same words, in reading order";
    if (c.genre != e2e::Genre_page::grise) {  // the grey page's specks lie anywhere
      // Text starts at the scaled margin, 48 or 150 pixels; stopping one pixel short leaves room
      // for a glyph that begins slightly before its origin.
      const int marge = static_cast<int>(e2e::kMarge * c.echelle) - 1;
      EXPECT_FALSE(encre_dans(page.image, 0, 0, page.image.width(), marge)) << "nothing above the top margin";
      EXPECT_FALSE(encre_dans(page.image, 0, 0, marge, page.image.height())) << "nothing left of the margin";
    }
    // Without this, a blank page would pass the margin checks.
    EXPECT_TRUE(encre_dans(page.image, 0, 0, page.image.width(), page.image.height()));
  }
}

TEST(PagesFaites, CleanPagesAreBilevelAndTheGreyPageIsNot) {
  for (const e2e::Genre_page genre : e2e::kGenresPage) {
    const e2e::Page_faite page = e2e::faire_page(genre, texte_essai(), police_essai());
    int blancs = 0;
    int noirs = 0;
    for (int y = 0; y < page.image.height(); ++y) {
      for (int x = 0; x < page.image.width(); ++x) {
        const platform::Colour c = page.image.pixel(x, y);
        blancs += c == platform::rgb(255, 255, 255);
        noirs += c == 0;
      }
    }
    const int tous = page.image.width() * page.image.height();
    if (genre == e2e::Genre_page::grise) {
      // Paper levels end at 231, so one white pixel means that some of the page missed the
      // greying.
      EXPECT_EQ(blancs, 0) << "paper is grey";
      EXPECT_LT(noirs, tous / 100) << "ink is grey too";
    } else {
      // No pixel can count as both, so the sum reaches the total only when there is no third
      // colour.
      EXPECT_EQ(blancs + noirs, tous) << e2e::nom_page(genre);
    }
  }
}

TEST(PagesFaites, GreyPageNoiseFollowsTheSeed) {
  const std::string texte = texte_essai();
  const std::string une = e2e::faire_page(e2e::Genre_page::grise, texte, police_essai(), 7).image.bmp_bytes();
  const std::string encore = e2e::faire_page(e2e::Genre_page::grise, texte, police_essai(), 7).image.bmp_bytes();
  const std::string autre = e2e::faire_page(e2e::Genre_page::grise, texte, police_essai(), 8).image.bmp_bytes();
  // The generator is rebuilt from the seed on each call, so nothing carries over from one page to
  // the next.
  EXPECT_EQ(une, encore);
  EXPECT_NE(une, autre);
}

TEST(PagesFaites, TwoColumnsEachInItsZoneWithAnEmptyGutter) {
  const e2e::Page_faite page = e2e::faire_page(e2e::Genre_page::colonnes, texte_essai(), police_essai());
  ASSERT_EQ(page.colonnes.size(), 2u);
  const e2e::Rectangle_page& g = page.colonnes[0];
  const e2e::Rectangle_page& d = page.colonnes[1];
  EXPECT_EQ(g.haut, d.haut);
  // Each column is 329 pixels wide and its zone 369. The left zone spans 28 to 397 and the right
  // one starts at 397, so they meet in the middle of the gutter.
  EXPECT_LT(g.gauche + g.largeur, d.gauche + e2e::kGouttiere) << "zones side by side";
  EXPECT_TRUE(encre_dans(page.image, g.gauche, g.haut, g.gauche + g.largeur, g.haut + g.hauteur));
  EXPECT_TRUE(encre_dans(page.image, d.gauche, d.haut, d.gauche + d.largeur, d.haut + d.hauteur));
  // No ink outside the two zones.
  EXPECT_FALSE(encre_dans(page.image, 0, g.haut + g.hauteur + 1, page.image.width(), page.image.height()));
  // The right zone ends at 766, half a gutter past its text.
  EXPECT_FALSE(encre_dans(page.image, d.gauche + d.largeur + 1, 0, page.image.width(), page.image.height()));
  // The gutter between the columns' text holds no ink.
  const int x_gouttiere = d.gauche + e2e::kGouttiere / 2 - e2e::kGouttiere;
  // x_gouttiere is the left column's right edge, 397 + 20 - 40 = 377, and the gutter runs to 417.
  // Two pixels are spared on each side for glyphs that overhang their column.
  EXPECT_FALSE(encre_dans(page.image, x_gouttiere + 2, 0, x_gouttiere + e2e::kGouttiere - 2, page.image.height()));
}

// Antialiasing is left unset: faire_page_scan turns it on for its own drawing, and the letter
// comparison turns it off.
platform::FontSpec police_imprimee() {
  platform::FontSpec p;
  p.name = "DejaVu Serif";
  p.size = 12;
  return p;
}

struct Page_essai {
  const char* nom;
  e2e::Page_faite page;
  bool bilevel;  // black and white only, noise-free: the boxes hold every ink pixel
  // Pixels by which a character's ink may pass its box: the kinds drawn a
  // line at a time put some characters at a fraction of a pixel and join
  // some pairs (the hook of an f reaches further before an l), which the
  // drawing of a character alone cannot show.
  int debord = 0;
};

std::vector<Page_essai> toutes_les_pages(const std::string& texte) {
  std::vector<Page_essai> pages;
  for (const e2e::Genre_page g : e2e::kGenresPage) {
    // The grey page is not bilevel here: its specks fall anywhere, outside the boxes too.
    pages.push_back({e2e::nom_page(g), e2e::faire_page(g, texte, police_essai()), g != e2e::Genre_page::grise,
                     fixtures::Glyphes::kCalage});
  }
  // Scans compose each character on its own at its place, so their boxes need no overhang and
  // debord stays 0.
  pages.push_back({"scan 300 dpi", e2e::faire_page_scan(texte, police_imprimee()), true});
  pages.push_back({"scan 150 dpi", e2e::faire_page_scan(texte, police_imprimee(), {.dpi = 150}), true});
  // Thresholded to black and white, yet marked false: the boxes are taken from the unblurred
  // characters, and blur may move ink across their edges.
  pages.push_back({"scan, blurred", e2e::faire_page_scan(texte, police_imprimee(), {.flou = 1}), false});
  pages.push_back({"scan, grey paper, blur, noise",
                   e2e::faire_page_scan(texte, police_imprimee(), {.papier_gris = true, .flou = 1, .bruit = true}),
                   false});
  return pages;
}

// Whether the pixel lies in a box widened by `marge` pixels on each side.
bool dans_une_boite(const std::vector<fixtures::Boite_caractere>& boites, int x, int y, int marge) {
  // Boxes are half-open, so the margin widens both sides equally: x0 = 10, x1 = 12 with a margin
  // of 1 accepts x from 9 to 12.
  for (const fixtures::Boite_caractere& b : boites) {
    if (x >= b.x0 - marge && x < b.x1 + marge && y >= b.y0 - marge && y < b.y1 + marge) return true;
  }
  return false;
}

// The box of every character, read in order, is the ground truth without
// its white space, each on its line; the boxes of a bilevel page hold all its
// ink and each touches ink on its four sides (they are the ink's own boxes).
TEST(PagesFaites, EveryPageHasTheBoxOfEachOfItsCharacters) {
  const std::string texte = texte_essai();
  for (const Page_essai& p : toutes_les_pages(texte)) {
    SCOPED_TRACE(p.nom);
    std::string attendu;
    for (const char c : p.page.verite) {
      if (!fixtures::blanc(c)) attendu.push_back(c);
    }
    EXPECT_EQ(cp1252::to_utf8(fixtures::caracteres_des_boites(p.page.boites)), cp1252::to_utf8(attendu));
    // Line numbers: the ground truth's lines, from 1.
    std::vector<std::string> lignes(1);
    // Starting from one empty line, each LF opens the next and CR is dropped. In the two-column
    // page the right column's numbers go on from the left's, as its lines do in the joined text.
    for (const char c : p.page.verite) {
      if (c == '\n') lignes.emplace_back();
      else if (c != '\r') lignes.back().push_back(c);
    }
    std::size_t k = 0;
    for (std::size_t l = 0; l < lignes.size(); ++l) {
      for (const char c : lignes[l]) {
        // k runs on across lines, in step with the characters that have a box. The bound avoids
        // reading past the end when boxes are missing, which the comparison above has already
        // reported without stopping the test.
        if (fixtures::blanc(c) || k >= p.page.boites.size()) continue;
        EXPECT_EQ(p.page.boites[k].ligne, static_cast<int>(l) + 1) << k;
        ++k;
      }
    }
    if (!p.bilevel) continue;
    const platform::Picture& im = p.page.image;
    int hors = 0;
    for (int y = 0; y < im.height(); ++y) {
      for (int x = 0; x < im.width(); ++x) {
        // The ink test comes first so that the search through all the boxes runs for ink pixels
        // only.
        if (fixtures::pixel_encre(im.row(y)[x]) && !dans_une_boite(p.page.boites, x, y, p.debord)) ++hors;
      }
    }
    EXPECT_EQ(hors, 0) << "ink pixels outside every box";
    int laches = 0;
    for (const fixtures::Boite_caractere& b : p.page.boites) {
      // An empty box covers no pixel, so the strips below would wrongly count it as loose.
      if (b.vide()) continue;
      // Looks for ink in the box's outermost column or row on each side. A box of x 10 to 30 and y
      // 20 to 60 is tested at x = 10, x = 29, y = 20 and y = 59, and counts once however many
      // sides are bare.
      laches += !encre_dans(im, b.x0, b.y0, b.x0 + 1, b.y1) || !encre_dans(im, b.x1 - 1, b.y0, b.x1, b.y1) ||
                !encre_dans(im, b.x0, b.y0, b.x1, b.y0 + 1) || !encre_dans(im, b.x0, b.y1 - 1, b.x1, b.y1);
    }
    EXPECT_EQ(laches, 0) << "boxes wider than their ink";
  }
}

TEST(PagesFaites, BoxFileComesBackAsWrittenAndRefusesWhatIsNotOne) {
  // Characters are held as Windows-1252 bytes but written as UTF-8, so byte E9 must appear as é in
  // the file. The last box has no area and must keep its zeros.
  const std::vector<fixtures::Boite_caractere> boites = {
      {'L', 10, 20, 30, 60, 1}, {'\xE9', 32, 25, 50, 60, 1}, {'\xAB', 0, 0, 0, 0, 2}};
  const std::string texte = fixtures::texte_boites(boites);
  EXPECT_EQ(texte, "char\tx0\ty0\tx1\ty1\tline\nL\t10\t20\t30\t60\t1\né\t32\t25\t50\t60\t1\n«\t0\t0\t0\t0\t2\n");
  EXPECT_EQ(fixtures::analyser_boites(texte), boites);
  // A file is accepted only with its header and, in each row, exactly six tab-separated fields,
  // the first a single character that Windows-1252 can hold.
  struct Cas {
    const char* texte;
    bool lu;
    const char* pourquoi;
  } cas[] = {
      {"char\tx0\ty0\tx1\ty1\tline\r\nL\t1\t2\t3\t4\t1\r\n", true, "CR LF line ends"},
      {"char\tx0\ty0\tx1\ty1\tline\n", true, "a page without characters"},
      {"", false, "no header"},
      {"L\t1\t2\t3\t4\t1\n", false, "rows without their header"},
      {"char\tx0\ty0\tx1\ty1\tline\nL\t1\t2\t3\t4\n", false, "a field missing"},
      {"char\tx0\ty0\tx1\ty1\tline\nL\t1\t2\t3\t4\t1\t9\n", false, "a field too many"},
      {"char\tx0\ty0\tx1\ty1\tline\nab\t1\t2\t3\t4\t1\n", false, "two characters in one row"},
      {"char\tx0\ty0\tx1\ty1\tline\n€\t1\t2\t3\t4\t1\n", true, "the euro sign has a Windows-1252 byte"},
      {"char\tx0\ty0\tx1\ty1\tline\n→\t1\t2\t3\t4\t1\n", false, "an arrow has none"},
  };
  for (const Cas& c : cas) EXPECT_EQ(fixtures::analyser_boites(c.texte).has_value(), c.lu) << c.pourquoi;

  const fixtures::Program_folder dossier;
  const e2e::Page_faite page = e2e::faire_page(e2e::Genre_page::nette, "Un mot", police_essai());
  const std::string chemin = dossier.file("page.bmp");
  ASSERT_TRUE(e2e::enregistrer_page(page, chemin));
  EXPECT_EQ(fixtures::chemin_boites(chemin), dossier.file("page.boxes.tsv"));
  EXPECT_EQ(fixtures::lire_boites(dossier.file("page.boxes.tsv")), page.boites);
  // A missing file gives no value, whereas a header without rows is still a valid, empty page.
  EXPECT_EQ(fixtures::lire_boites(dossier.file("absent.boxes.tsv")), std::nullopt);
}

TEST(PagesFaites, ScannerLikePagesAreA4AtTheirResolutionAndThresholdedUnlessGrey) {
  // Kept short so that the text fits on one sheet: the page grows downwards otherwise, and the
  // exact heights below would fail. One byte is one character here, so the cut cannot split one.
  const std::string texte = texte_essai().substr(0, 300);
  struct Cas {
    const char* pourquoi;
    e2e::Reglages_scan reglages;
    // A4 is 210 x 297 mm: 210 / 25.4 * 300 = 2480.3 and 297 / 25.4 * 300 = 3507.9, rounded to 2480
    // and 3508.
    int largeur, hauteur;
    bool noir_et_blanc;
  } cas[] = {
      {"300 dpi", {}, 2480, 3508, true},
      {"150 dpi", {.dpi = 150}, 1240, 1754, true},
      {"blurred and noisy, still thresholded", {.flou = 2, .bruit = true}, 2480, 3508, true},
      {"grey paper", {.papier_gris = true}, 2480, 3508, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    const e2e::Page_faite page = e2e::faire_page_scan(texte, police_imprimee(), c.reglages);
    EXPECT_EQ(page.image.width(), c.largeur);
    EXPECT_EQ(page.image.height(), c.hauteur);
    EXPECT_DOUBLE_EQ(page.echelle, c.reglages.dpi / 96.0);
    EXPECT_EQ(e2e::replier_blancs(page.verite), e2e::replier_blancs(texte));
    int blancs = 0, noirs = 0;
    for (int y = 0; y < page.image.height(); ++y) {
      const uint32_t* rangee = page.image.row(y);
      for (int x = 0; x < page.image.width(); ++x) {
        // Raw row values carry FF in their top byte, so it is masked off before comparing.
        blancs += (rangee[x] & 0xFFFFFF) == 0xFFFFFF;
        noirs += (rangee[x] & 0xFFFFFF) == 0;
      }
    }
    const int tous = page.image.width() * page.image.height();
    if (c.noir_et_blanc) {
      EXPECT_EQ(blancs + noirs, tous);
    } else {
      EXPECT_EQ(blancs, 0) << "the paper is grey";
    }
    // Full ink on the grey page is level 40, never 0, so the added 1 waives the check there; a
    // thresholded page must show some black.
    EXPECT_GT(noirs + (c.noir_et_blanc ? 0 : 1), 0);
  }
  // The same seed draws the same noise.
  const e2e::Reglages_scan bruit{.papier_gris = true, .bruit = true, .graine = 3};
  EXPECT_EQ(e2e::faire_page_scan("abc", police_imprimee(), bruit).image.bmp_bytes(),
            e2e::faire_page_scan("abc", police_imprimee(), bruit).image.bmp_bytes());
}

// The letters of a scanner-like page are not those font learning draws: the
// text is smoothed, then cut at half grey.
TEST(PagesFaites, ScannerLikeLettersDifferFromTheFontLearningDrawing) {
  const e2e::Page_faite scan = e2e::faire_page_scan("mot", police_imprimee());
  platform::FontSpec dure = police_imprimee();
  // 12 points at 300 dpi become 37.5, the size at which the scan's letters are composed, so that
  // only the smoothing and threshold differ.
  dure.size = e2e::points_a_la_resolution(dure.size, e2e::kDpiScanner);
  dure.antialias = false;
  fixtures::Glyphes glyphes(dure);
  const fixtures::Boite_caractere& m = scan.boites.at(0);
  const fixtures::Boite_caractere d = glyphes.boite('m', 0, 0);
  // The four spare pixels leave room for a scanned box slightly larger than this one.
  platform::Picture dessin(d.x1 + 4, d.y1 + 4, platform::rgb(255, 255, 255));
  dessin.print_text(0, 0, "m", dure, 0);
  int differents = 0;
  for (int y = 0; y < m.y1 - m.y0; ++y) {
    for (int x = 0; x < m.x1 - m.x0; ++x) {
      // Both letters are read from their own box's top-left corner, so a different position on the
      // page does not count as a difference.
      differents += fixtures::pixel_encre(scan.image.row(m.y0 + y)[m.x0 + x]) !=
                    fixtures::pixel_encre(static_cast<uint32_t>(dessin.pixel(d.x0 + x, d.y0 + y)));
    }
  }
  EXPECT_GT(differents, 0);
}

}  // namespace
