/*
 * Turns small colour pages into pictures of one byte per pixel, nonzero for ink, and checks them
 * down to the bytes of OCR.tmp. The ink colour and its tolerance give bounds per channel, the
 * zones decide which ink is kept, and the page is worked through in strips that report progress.
 * The result then goes one of two ways: written to disk by ecrire_ocr_tmp, or drawn on a picture
 * by peindre_travail or peindre_encre. Expected positions are 1-based, x + y * work width + 1.
 */
#include "recognition/binarisation.h"

#include <gtest/gtest.h>

#include "binarisation_test_support.h"
#include "common/binary_file.h"
#include "common/program.h"
#include "page/zones.h"
#include "support/fixtures.h"

namespace {

using page_test::kBlanc;
using page_test::kNoir;
using page_test::Page;
using page_test::rgb;
using page_test::Suivi;

struct Point {
  int x, y;
};

// The 1-based positions of the nonzero bytes.
std::vector<int> positions_encre(const std::string& octets) {
  std::vector<int> p;
  for (size_t i = 0; i < octets.size(); ++i)
    if (octets[i] != 0) p.push_back(static_cast<int>(i) + 1);
  return p;
}

// For tests that look at the picture alone: the progress reported to suivi is dropped.
Page_binarisee binariser_page(const Page& page, const Parametres_binarisation& p) {
  Suivi suivi;
  return binariser(page.view(), p, suivi);
}

// Black ink, with both the tolerance and the size in percent.
Parametres_binarisation noir(int tolerance, int taille = 100) {
  Parametres_binarisation p;
  p.encre = {0, 0, 0, tolerance};
  p.taille_image = taille;
  return p;
}

// Two sizes are at play. The length follows the page, w and h, whatever the scale, while the
// distance between two rows of ink is the work width w5. An 8 x 6 page at half size thus has 8 * 7
// + 80 = 136 bytes, but its rows are 4 bytes apart.
struct Cas_ocr_tmp {
  const char* pourquoi;
  int w, h;
  bool tout_noir;
  std::vector<Point> noirs;
  int taille;
  size_t longueur;  // W4 * (H4 + 1) + 80
  std::vector<int> encre;
  int w5, h5;
};

// At half size, work pixel (x, y) is read from source pixel (2x, 2y), and row 0 and column 0 stay
// without ink. On the 3 x 3 page, source (2, 2) goes to (1, 1) with a work width of 1: position 1
// + 1 * 1 + 1 = 3, which the length of 92 taken from the page still holds.
TEST(Binarisation, OcrTmpBytes) {
  // clang-format off
  const std::vector<Cas_ocr_tmp> cas = {
      {"two black pixels at actual size: (1,1) at 1 + 1*4 + 1, (3,2) at 3 + 2*4 + 1", 4, 3, false,
       {{1, 1}, {3, 2}}, 100, 4 * 4 + 80, {6, 12}, 4, 3},
      {"actual size reads row 0 and column 0", 4, 3, true, {}, 100, 96, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 4, 3},
      {"half size reads source rows and columns 2, 4, 6 onto 1, 2, 3 of a 4-wide picture", 8, 6, true, {}, 50,
       8 * 7 + 80, {1 + 1 * 4 + 1, 2 + 4 + 1, 3 + 4 + 1, 1 + 2 * 4 + 1, 2 + 8 + 1, 3 + 8 + 1}, 4, 3},
      {"half size of an odd width: the last column lands one past the work row", 3, 3, true, {}, 50, 3 * 4 + 80,
       {1 + 1 * 1 + 1}, 1, 1},
      {"a single pixel at half size is never read", 1, 1, true, {}, 50, 1 * 2 + 80, {}, 0, 0},
      {"no black pixel: only the zeros", 5, 2, false, {}, 100, 5 * 3 + 80, {}, 5, 2},
      {"a page of no pixels still gets the margin", 0, 0, false, {}, 100, 80, {}, 0, 0},
  };
  // clang-format on
  for (const auto& c : cas) {
    Page page(c.w, c.h);
    if (c.tout_noir) page.fill(kNoir);
    for (const auto& p : c.noirs) page.set(p.x, p.y, kNoir);
    const Page_binarisee r = binariser_page(page, noir(0, c.taille));
    EXPECT_EQ(r.octets.size(), c.longueur) << c.pourquoi;
    EXPECT_EQ(positions_encre(r.octets), c.encre) << c.pourquoi;
    EXPECT_EQ(r.largeur_travail, c.w5) << c.pourquoi;
    EXPECT_EQ(r.hauteur_travail, c.h5) << c.pourquoi;
  }
}

// The precision of the product matters. 100 times the 32-bit 0.29 is about 28.9999992, which is
// cut to 28; held in 32 bits the product would round to 29, and likewise 1 instead of 0 for 1 %.
// Doing the sum in another type would change the width of the work picture, and with it the place
// of its ink.
TEST(Binarisation, ScaleOfTheWorkPicture) {
  struct Cas {
    int page, taille, attendu;
    const char* pourquoi;
  };
  const std::vector<Cas> cas = {
      {2480, 100, 2480, "actual size"},
      {2481, 50, 1240, "the fraction is dropped"},
      {100, 29, 28, "0.29 as a 32-bit float is a little under, and the product is not rounded back"},
      {100, 1, 0, "0.01 as a 32-bit float is under 0.01: 100 pixels at 1 % give none"},
      {0, 50, 0, "no page"},
  };
  for (const auto& c : cas) EXPECT_EQ(dimension_travail(c.page, c.taille), c.attendu) << c.pourquoi;
}

// Each channel admits its ink value plus or minus tolerance * 2.55, bounds included, and a pixel
// is ink only if all three channels agree. For {200, 10, 10, 10} the margin is 25.5: red runs from
// 174.5 to 225.5, green and blue from 0 to 35.5, since 10 - 25.5 is negative.
TEST(Binarisation, InkBounds) {
  struct Cas {
    Encre_couleur encre;
    int32_t couleur;
    bool encre_attendue;
    const char* pourquoi;
  };
  const std::vector<Cas> cas = {
      {{0, 0, 0, 40}, rgb(102, 102, 102), true, "40 x 2.55 = 102 is inside"},
      {{0, 0, 0, 40}, rgb(103, 0, 0), false, "one step past the bound on red"},
      {{0, 0, 0, 40}, rgb(0, 0, 103), false, "one step past the bound on blue"},
      {{0, 0, 0, 0}, rgb(0, 0, 0), true, "no tolerance admits the colour itself"},
      {{0, 0, 0, 0}, rgb(1, 0, 0), false, "and nothing else"},
      {{200, 10, 10, 10}, rgb(225, 35, 0), true, "below 225.5 and 35.5"},
      {{200, 10, 10, 10}, rgb(226, 10, 10), false, "above 225.5"},
      {{200, 10, 10, 10}, rgb(174, 10, 10), false, "below 174.5"},
      {{250, 250, 250, 10}, rgb(255, 255, 255), true, "an upper bound above 255 admits up to 255"},
      {{0, 0, 0, 100}, rgb(255, 255, 255), true, "full tolerance admits every colour"},
  };
  for (const auto& c : cas) EXPECT_EQ(est_encre(bornes_encre(c.encre), c.couleur), c.encre_attendue) << c.pourquoi;

  const Bornes_encre b = bornes_encre({200, 10, 10, 10});
  EXPECT_FLOAT_EQ(b.bas[0], 174.5f);
  EXPECT_FLOAT_EQ(b.haut[0], 225.5f);
  for (int c : {1, 2}) {
    EXPECT_FLOAT_EQ(b.bas[c], 0.0f) << "a negative lower bound is raised to 0";
    EXPECT_FLOAT_EQ(b.haut[c], 35.5f);
  }
  const Bornes_encre n = bornes_encre({0, 0, 0, 40});
  EXPECT_FLOAT_EQ(n.haut[0], 102.0f);
}

// At full size a row is tested many pixels at a time: every pixel must still
// get the answer of the bounds, at each channel's edges, past the last whole
// step of a row, and when a channel admits nothing.
TEST(Binarisation, EveryPixelOfAFullSizeRowAgainstTheBounds) {
  // The last ink has red 300, so its lower bound is 300 - 25.5 = 274.5: no red value reaches it
  // and no pixel may be ink. {128, 64, 192, 0} is the opposite edge, where one exact colour is
  // admitted.
  const Encre_couleur encres[] = {
      {0, 0, 0, 40}, {200, 10, 10, 10}, {250, 250, 250, 10}, {128, 64, 192, 0}, {0, 0, 0, 100}, {300, 0, 0, 10},
  };
  // Values round each bound that these inks give, on each channel in turn.
  const int valeurs[] = {0,   1,   34,  35,  36,  50,  51,  52,  63,  64,  65,  101, 102, 103,
                         127, 128, 129, 174, 175, 191, 192, 193, 224, 225, 226, 254, 255};
  for (const Encre_couleur& e : encres) {
    const int n = static_cast<int>(std::size(valeurs));
    // With 27 values the width is 86, five steps of sixteen and 6 pixels left over.
    Page page(3 * n + 5, 3);  // three channels, and a width that is no multiple of sixteen
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < page.width(); ++x) {
        const int v = valeurs[x % n];
        const int autre = valeurs[(x * 7 + y * 3) % n];
        // Each run of 27 pixels walks through the values on one channel, and the next run or row
        // moves to the next channel. The other two share a value picked with a stride of 7, which
        // has no common factor with 27 and so reaches all the values too.
        const int canal = (x / n + y) % 3;
        page.set(x, y, rgb(canal == 0 ? v : autre, canal == 1 ? v : autre, canal == 2 ? v : autre));
      }
    Parametres_binarisation p;
    p.encre = e;
    const Page_binarisee r = binariser_page(page, p);
    // est_encre, asked one pixel at a time, is the reference for the whole row.
    const Bornes_encre b = bornes_encre(e);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < page.width(); ++x)
        ASSERT_EQ(r.encre(x, y), est_encre(b, page.get(x, y)))
            << "ink " << e.rouge << "," << e.vert << "," << e.bleu << " +/- " << e.tolerance << " at " << x << "," << y;
  }
}

TEST(Binarisation, InkColourOfThePageRuns) {
  // Alternating colours defeat the cache of the last colour; a run shares it.
  Page page(6, 1);
  // An answer kept after its colour has changed would show: black's would mark pixel 3, and that
  // of (30, 30, 30) would mark pixel 6, whose red of 90 is past 51.
  const int32_t rangee[6] = {kNoir, kNoir, kBlanc, rgb(30, 30, 30), rgb(30, 30, 30), rgb(90, 0, 0)};
  for (int x = 0; x < 6; ++x) page.set(x, 0, rangee[x]);
  const Page_binarisee r = binariser_page(page, noir(20));  // 0 .. 51
  EXPECT_EQ(positions_encre(r.octets), (std::vector<int>{1, 2, 4, 5}));
}

Zone_page zone(double gauche, double haut, double largeur, double hauteur) { return {gauche, haut, largeur, hauteur}; }

struct Cas_zones {
  const char* pourquoi;
  Zones_page zones;
  std::vector<Point> encre;  // the ink pixels expected, row by row
};

// Both kinds of zone include their borders, from gauche to gauche + largeur and from haut to haut
// + hauteur. The zone (2, 1, 2, 2) therefore keeps 3 x 3 pixels, and the exclusion (1, 0, 7, 1)
// removes x 1 to 8 on rows 0 and 1.
TEST(Binarisation, ZonesDecideWhichInkIsKept) {
  // A 10 x 8 all-black page; strips of 3 rows so that zones cross strips.
  auto z = [](std::vector<Zone_page> ext, int n_ext, std::vector<Zone_page> exc, int n_exc) {
    Zones_page zp;
    for (size_t k = 0; k < ext.size(); ++k) zp.extraction[k] = ext[k];
    for (size_t k = 0; k < exc.size(); ++k) zp.exclusion[k] = exc[k];
    // The counts are set apart from the slots filled because they act as a switch, not as a limit.
    // At 0 the extraction slots are ignored; at 1 a zone in the third slot still counts.
    zp.nb_extraction = n_ext;
    zp.nb_exclusion = n_exc;
    return zp;
  };
  // clang-format off
  const std::vector<Cas_zones> cas = {
      {"an extraction zone keeps its borders: x 2..4, y 1..3", z({zone(2, 1, 2, 2)}, 1, {}, 0),
       {{2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}}},
      {"an exclusion zone loses its borders", z({zone(0, 0, 9, 1)}, 1, {zone(1, 0, 7, 1)}, 1),
       {{0, 0}, {9, 0}, {0, 1}, {9, 1}}},
      {"a count above 0 with every slot 1 pixel wide gives no ink", z({}, 3, {}, 0), {}},
      {"fractional bounds keep the whole pixels between them", z({zone(6.5, 6.2, 1.4, 1.7)}, 1, {}, 0), {{7, 7}}},
      {"a zone on row 7 only, past the first strips", z({zone(8, 7, 5, 0)}, 1, {}, 0), {{8, 7}, {9, 7}}},
      {"slots are tried in turn: a later one counts too", z({{}, {}, zone(0, 5, 2, 0)}, 1, {}, 0), {{0, 5}, {1, 5}, {2, 5}}},
      {"exclusion alone: the extraction slot drawn counts for nothing at a count of 0",
       z({zone(0, 0, 1, 1)}, 0, {zone(0, 0, 9, 6)}, 2), {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7},
                                                               {7, 7}, {8, 7}, {9, 7}}},
  };
  // clang-format on
  for (const auto& c : cas) {
    Page page(10, 8, kNoir);
    Parametres_binarisation p = noir(0);
    p.zones = c.zones;
    p.hauteur_bande = 3;
    const Page_binarisee r = binariser_page(page, p);
    std::vector<int> attendu;
    // positions_encre goes up through the bytes, so the expected points must be listed row by row,
    // left to right.
    for (const auto& q : c.encre) attendu.push_back(q.x + q.y * 10 + 1);
    EXPECT_EQ(positions_encre(r.octets), attendu) << c.pourquoi;
  }
}

// The corner (10, 20) is subtracted from positions and sizes stay as they are: 30 - 10 = 20 and 40
// - 20 = 20. A zone that begins above the picture keeps its negative top, 14 - 20 = -6.
// emplacement counts from 1 and the arrays from 0, so slot 2 arrives in extraction[1].
TEST(Binarisation, ZonesOfThePreviewAreMovedByThePicturesCorner) {
  Zones z;
  z.emplacement(Genre_zone::Extraction, 2) = {30, 40, 5, 6, true};
  z.emplacement(Genre_zone::Exclusion, 1) = {12, 14, 2, 3, true};
  z.compteurs = {2, 1, 4};
  const Zones_page p = zones_page(z, 10, 20);
  EXPECT_EQ(p.nb_extraction, 2);
  EXPECT_EQ(p.nb_exclusion, 1);
  EXPECT_DOUBLE_EQ(p.extraction[1].gauche, 20);
  EXPECT_DOUBLE_EQ(p.extraction[1].haut, 20);
  EXPECT_DOUBLE_EQ(p.extraction[1].largeur, 5);
  EXPECT_DOUBLE_EQ(p.exclusion[0].gauche, 2);
  EXPECT_DOUBLE_EQ(p.exclusion[0].haut, -6);
  EXPECT_FALSE(p.extraction[0].utilisee()) << "an untouched slot stays unused";
}

// A strip shows its first row as a percentage of the height: row 4 of 10 gives 40. Starts run up
// to and including the height, hence the 100 for 8 rows in strips of 4. The opening 0 does not
// depend on the first strip being worked on, as the case of skipped strips shows, and a height of
// 0 must give it too.
TEST(Binarisation, ProgressOncePerStripNeverDividingByZero) {
  struct Cas {
    const char* pourquoi;
    int w, h, bande;
    Zones_page zones;
    std::vector<int> pourcentages;
  };
  Zones_page bas;  // a zone only in rows 8..9
  bas.extraction[0] = zone(0, 8, 3, 1);
  bas.nb_extraction = 1;
  const std::vector<Cas> cas = {
      {"strips at 0, 4, 8 of 10 rows; the first shows 0 and is not repeated", 4, 10, 4, {}, {0, 40, 80}},
      {"a last strip starting on the row past the page shows 100", 4, 8, 4, {}, {0, 50, 100}},
      {"skipped strips show nothing", 4, 10, 4, bas, {0, 80}},
      {"a one-row page", 3, 1, 4, {}, {0}},
      {"an empty page", 0, 0, 4, {}, {0}},
  };
  for (const auto& c : cas) {
    Page page(c.w, c.h, kNoir);
    Parametres_binarisation p = noir(0);
    p.hauteur_bande = c.bande;
    p.zones = c.zones;
    Suivi suivi;
    binariser(page.view(), p, suivi);
    EXPECT_EQ(suivi.pourcentages, c.pourcentages) << c.pourquoi;
    EXPECT_EQ(suivi.etapes, std::vector<std::string>{"Analyse de l'image"}) << c.pourquoi;
  }
}

TEST(Binarisation, OcrTmpIsWrittenByteForByteAsFileTwo) {
  fixtures::Program_folder folder;
  fixtures::write_file(folder.file("OCR.tmp"), std::string(500, '\x07'));
  fichiers_ouverts().open(1, folder.file("autre.bin"));
  Page page(4, 3);
  page.set(1, 1, kNoir);
  page.set(3, 2, kNoir);
  const Page_binarisee r = binariser_page(page, noir(0));
  ASSERT_TRUE(ecrire_ocr_tmp(r));
  std::string attendu(96, '\0');
  // Offsets in the file count from 0: (1, 1) is at 1 + 1 * 4 = 5 and (3, 2) at 3 + 2 * 4 = 11.
  attendu[5] = 1;
  attendu[11] = 1;
  EXPECT_EQ(fixtures::read_file(folder.file("OCR.tmp")), attendu) << "a longer old file is replaced, not overwritten";
  // Number 1 was opened above on another file, and it too must be closed after the write.
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(fichiers_ouverts().is_open(n)) << n;
}

TEST(Binarisation, OcrTmpThatCannotBeWritten) {
  fixtures::Program_folder folder;
  definir_dossier_programme(folder.path() + "missing-folder/");
  EXPECT_FALSE(ecrire_ocr_tmp(binariser_page(Page(2, 2, kNoir), noir(0))));
  // The program folder is a setting of the whole process, so it is put back. The check above is an
  // EXPECT, which lets a failing test still reach this line.
  definir_dossier_programme(folder.path());
}

TEST(Binarisation, WorkPictureIsBlackInkOnWhite) {
  Page page(4, 4);
  page.set(0, 0, kNoir);
  page.set(2, 2, kNoir);
  page.set(3, 3, kNoir);
  const Page_binarisee r = binariser_page(page, noir(0, 50));  // reads (2,2) only, onto (1,1)
  ASSERT_EQ(r.largeur_travail, 2);
  // Starting from red shows up a pixel that peindre_travail leaves unpainted, which a white
  // picture would hide.
  Page travail(2, 2, rgb(255, 0, 0));
  peindre_travail(r, travail.mutable_view());
  EXPECT_EQ(travail.get(0, 0), kBlanc);
  EXPECT_EQ(travail.get(1, 0), kBlanc);
  EXPECT_EQ(travail.get(0, 1), kBlanc);
  EXPECT_EQ(travail.get(1, 1), kNoir);
  EXPECT_TRUE(r.encre(1, 1));
  EXPECT_FALSE(r.encre(2, 1)) << "outside the work picture";
  // On a picture already white only the ink is written: the same picture.
  Page blanche(2, 2, kBlanc);
  peindre_encre(r, blanche.mutable_view());
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(blanche.get(x, y), travail.get(x, y)) << x << "," << y;
  Page rouge(2, 2, rgb(255, 0, 0));
  peindre_encre(r, rouge.mutable_view());
  EXPECT_EQ(rouge.get(0, 0), rgb(255, 0, 0)) << "background left as it was";
  EXPECT_EQ(rouge.get(1, 1), kNoir);
  // A wide row: ink met after runs of background, and in the last bytes.
  Page large(21, 2);
  // Row 0 stays without ink and 20 is the last column. The width of 21 leaves a remainder after
  // steps of 8 or 16 bytes, and at actual size the drawing must equal the page itself.
  for (int x : {0, 9, 17, 20}) large.set(x, 1, kNoir);
  const Page_binarisee rl = binariser_page(large, noir(0));
  Page dessin(21, 2, kBlanc);
  peindre_encre(rl, dessin.mutable_view());
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 21; ++x) EXPECT_EQ(dessin.get(x, y), large.get(x, y)) << x << "," << y;
}

}  // namespace
