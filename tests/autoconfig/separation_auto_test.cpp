/*
 * Checks how the automatic separation cuts a page's ink into characters, each giving one 400-byte
 * record and one box in the table. Most tests draw a small page and pass it to separer, which runs
 * separer_auto in memory with a table of its own. The first and last tests also call
 * separation_caracteres_auto, whose records are read back from OCR1.tmp in a temporary program
 * folder. Pages are drawn with pixels counted from 0, but boxes count x from 1 and y from 0, both
 * ends included, so ink at column 5 gives x = 6.
 */
#include "autoconfig/separation_auto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page/reglages_extraction.h"
#include "recognition/forme.h"
#include "recognition/separation.h"
#include "support/fixtures.h"
#include "support/page_binaire.h"

namespace {

using namespace fixtures::separation;

struct Sortie {
  Resultat_separation_auto r;
  table_car_t table;
};
Sortie separer(const Page_binaire& c, Options_extraction o = {}) {
  Sortie s;
  // The table gets its rows before the call because the separation fills them in place; the last
  // test checks that its size is unchanged.
  s.table.assign(kCaracteresMax, Caractere{});
  Entree_separation_auto e;
  e.options = o;
  e.largeur_page = c.largeur;
  e.hauteur_page = c.hauteur;
  s.r = separer_auto(c.octets, e, s.table);
  return s;
}

TEST(SeparationAuto, RecordsAreDrawnAsTheMainSeparationDrawsThem) {
  struct Cas {
    const char* pourquoi;
    int w, h;
    Image_car image;
  };
  // The scale fits the tighter side of the 80 x 40 image: 40 x 10 allows 80 / 40 = 2 across and 40
  // / 10 = 4 down, so f = 2. The last column stops at 79 and, for the single pixel, the last row
  // stops at 39.
  const Cas cas[] = {
      {"one pixel: f = 40", 1, 1, bloc(1, 39, 1, 40)},
      {"40 x 10: f = 2, column 80 not set", 40, 10, bloc(1, 20, 1, 79)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    fixtures::Program_folder dossier;
    Page_binaire m = page_vide(60, 20);
    encrer(m, 5, 3, c.w, c.h);
    Reglages_extraction r;
    r.definir(valeur::kPointsMini, 100);  // below 25001 points no limit drops a patch
    const Resultat_separation_auto s = separation_caracteres_auto(m.octets, r, m.largeur, m.hauteur);
    ASSERT_EQ(s.caracteres, 1);
    EXPECT_EQ(fixtures::read_file(dossier.file("OCR1.tmp")), std::string(c.image.chaine()));
    EXPECT_EQ(boite(table_car()[0]), (Boite_table{6, 3, 5 + c.w, 2 + c.h})) << "x from 1, y from 0";
  }
}

TEST(SeparationAuto, GroupsAndGlue) {
  // The dot ends in row 2 and the stem starts in row 4, leaving one blank row; i_loin moves the
  // start to row 5, one row too far for the glue.
  const std::vector<std::string> i_pointe = {"          ", "   ##     ", "   ##     ", "          ",
                                             "   ##     ", "   ##     ", "   ##     ", "          "};
  const std::vector<std::string> i_loin = {"          ", "   ##     ", "   ##     ", "          ",
                                           "          ", "   ##     ", "   ##     ", "          "};
  struct Cas {
    const char* pourquoi;
    std::vector<std::string> art;
    Options_extraction options;
    std::vector<Boite_table> boites;
  };
  // clang-format off
  const Cas cas[] = {
      {"diagonal strokes make one character", {"      ", " #    ", "  #   ", "   #  ", "  #   ", "      "}, {},
       {{2, 1, 4, 4}}},
      {"stem 2 rows below the dot is glued", i_pointe, coller(6, 6), {{4, 1, 5, 6}}},
      {"stem 3 rows below is not", i_loin, coller(6, 6), {{4, 1, 5, 2}, {4, 5, 5, 6}}},
      {"no glue without Coller", i_pointe, {}, {{4, 1, 5, 2}, {4, 4, 5, 6}}},
      {"a one-pixel dot glues nothing", {"          ", "    #     ", "          ", "   ###    ", "   ###    ", "          "},
       coller(6, 6), {{5, 1, 5, 1}, {4, 3, 6, 4}}},
      // The glued pixel joins the group: the box reaches the lone pixel below.
      {"a glued single pixel is in the box", {"          ", "   ###    ", "   ###    ", "          ", "     #    ", "          "},
       coller(6, 6), {{4, 1, 6, 4}}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    const Sortie s = separer(page_de(c.art), c.options);
    ASSERT_EQ(s.r.caracteres, static_cast<int>(c.boites.size()));
    for (size_t k = 0; k < c.boites.size(); ++k) EXPECT_EQ(boite(s.table[k]), c.boites[k]) << k;
    // This value lives outside the returned result, so it is checked after every case.
    EXPECT_EQ(forme_trouvee(), 0.0f);
  }
}

TEST(SeparationAuto, AGluedPixelIsInTheRecord) {
  // A 2 x 2 block and a lone pixel two rows below: the pixel is glued and drawn.
  const Sortie s =
      separer(page_de({"        ", "  ##    ", "  ##    ", "        ", "   #    ", "        "}), coller(6, 6));
  ASSERT_EQ(s.r.caracteres, 1);
  Image_car attendu;
  // w = 1, h = 3: f = 10; pixel (dx, dy) covers cells 10 dx .. 10 dx + 10, 10 dy .. 10 dy + 10.
  for (int r = 1; r <= 39; ++r)
    for (int c = 1; c <= 20; ++c) {
      // Cells count from 1, so cell 0 of the formula falls outside the image. The block's dy = 1
      // ends at row 20; the pixel, at dx = 1 and dy = 3, starts at column 10 and row 30, and the
      // loop bound keeps row 40 blank.
      const bool bloc_haut = r <= 20;
      const bool pixel_bas = r >= 30 && c >= 10;
      if (bloc_haut || pixel_bas) attendu.poser(c, r, true);
    }
  EXPECT_EQ(s.r.enregistrements, std::string(attendu.chaine()));
}

TEST(SeparationAuto, AtMostFiveFragments) {
  std::vector<std::string> art(30, std::string(12, ' '));
  // Seven bars stand in rows 2, 4, ... 14, each within reach of the next. The first character
  // takes five, rows 2 to 10, and the bars of rows 12 and 14 form the second.
  for (int k = 0; k < 7; ++k) art[2 + 2 * k][5] = art[2 + 2 * k][6] = '#';
  const Sortie s = separer(page_de(art), coller(6, 6));
  ASSERT_EQ(s.r.caracteres, 2);
  EXPECT_EQ(boite(s.table[0]), (Boite_table{6, 2, 7, 10}));
}

TEST(SeparationAuto, SizeLimitsOnlyBeyond25000Points) {
  Options_extraction exigeant;
  exigeant.rapport_mini = 100;
  exigeant.points_mini = 5000;
  exigeant.points_maxi = 10000;
  {
    SCOPED_TRACE("a 30 x 40 patch is kept whatever the minima");
    Page_binaire m = page_vide(50, 50);
    // 1200 points, far below the minimum of 5000, yet the patch is kept.
    encrer(m, 5, 5, 30, 40);
    EXPECT_EQ(separer(m, exigeant).r.caracteres, 1);
  }
  {
    SCOPED_TRACE("a patch past 25001 points that fails a test is dropped; the box stays in row 0");
    Page_binaire m = page_vide(200, 200);
    // 32400 points, over both the 25001 threshold and the maximum of 10000. The 3 x 3 patch is
    // below the threshold, so it survives and takes the row the dropped patch would have had.
    encrer(m, 5, 5, 180, 180);
    encrer(m, 195, 195, 3, 3);
    const Sortie s = separer(m, exigeant);
    ASSERT_EQ(s.r.caracteres, 1);
    EXPECT_EQ(boite(s.table[0]), (Boite_table{196, 195, 198, 197}));
  }
}

TEST(SeparationAuto, NoInkAndTooManySpecks) {
  fixtures::Program_folder dossier;
  Reglages_extraction r;
  const Page_binaire vide = page_vide(30, 10);
  EXPECT_EQ(separation_caracteres_auto(vide.octets, r, vide.largeur, vide.hauteur).caracteres, 0);
  EXPECT_EQ(fixtures::read_file(dossier.file("OCR1.tmp")), "");

  // One speck every other pixel of every other row: 250 x 150 = 37500 of them.
  Page_binaire m = page_vide(502, 302);
  // No two specks touch, even diagonally, so each is a character of its own and the count must
  // stop at kCaracteresMax, the number of rows in the table.
  for (int y = 1; y < 301; y += 2)
    for (int x = 1; x < 501; x += 2) m.octets[static_cast<size_t>(y) * m.largeur + x] = 1;
  table_car_t table(kCaracteresMax);
  Entree_separation_auto e;
  e.largeur_page = m.largeur;
  e.hauteur_page = m.hauteur;
  const Resultat_separation_auto s = separer_auto(m.octets, e, table);
  EXPECT_EQ(s.caracteres, kCaracteresMax);
  EXPECT_EQ(s.enregistrements.size(), static_cast<size_t>(kCaracteresMax) * 400);
  EXPECT_EQ(table.size(), static_cast<size_t>(kCaracteresMax));
}

}  // namespace
