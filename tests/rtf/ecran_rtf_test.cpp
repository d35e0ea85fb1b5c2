// Where the preview puts the paper, the text area, the rulers' markers and
// the scroll bars.
#include "rtf/ecran_rtf.h"

#include <gtest/gtest.h>

namespace {

TEST(EcranRtf, ThePaperAndTheTextAreaFollowTheZoom) {
  struct Cas {
    double z;
    Page_ecran attendu;
  };
  // The default page is 840 by 1188 with margins 40, 40, 80 and 160. At 0.5 the text area is (840
  // - 80) / 2 = 380 wide and (1188 - 240) / 2 = 474 high. The third case shows rounding to the
  // nearest pixel, since 312.84 becomes 313.
  const Cas cas[] = {
      {0.5, {420, 594, {20, 40, 380, 474}}},
      {1.0, {840, 1188, {40, 80, 760, 948}}},
      {0.33, {277, 392, {13, 26, 251, 313}}},  // 277.2, 392.04, 13.2, 26.4, 250.8, 312.84
  };
  for (const Cas& c : cas) {
    const Page_ecran p = page_ecran(Geometrie_page{}, c.z);
    EXPECT_EQ(p.papier_largeur, c.attendu.papier_largeur) << c.z;
    EXPECT_EQ(p.papier_hauteur, c.attendu.papier_hauteur) << c.z;
    EXPECT_EQ(p.zone, c.attendu.zone) << c.z;
  }
  // 100 - 80 - 40 gives -20: the width is not held at 0, so callers must accept a negative one.
  EXPECT_EQ(page_ecran(Geometrie_page{100, 100, 80, 40, 0, 0}, 1).zone.largeur, -20)
      << "margins wider than the page leave a negative width, which the layout copes with";
  EXPECT_EQ(zoom_de("50%"), 0.5);
  EXPECT_EQ(zoom_de("400%"), 4);
  EXPECT_EQ(zoom_de(""), 1) << "no entry reads as 100 %";
}

TEST(EcranRtf, MarkersStandOnTheMarginsAndThePapersEdges) {
  const Tailles_reperes t{6, 6, 8, 2, 6, 2};
  struct Cas {
    Rectangle_px papier;
    Rectangle_px zone;
    Reperes attendu;
  };
  // The text area's place is relative to the paper, so the paper's own offset is added. In the
  // first case forme1 is 10 + 20 = 30, forme2 is 30 + 380 - 6 = 404 and forme15 is 10 + 40 + 474 =
  // 524. The second case checks the same sums with the paper partly left of and above the view.
  const Cas cas[] = {
      // 50 %: paper 420 x 594 at (10, 10), text area 380 x 474 at (20, 40).
      {{10, 10, 420, 594}, {20, 40, 380, 474}, {30, 404, 22, 8, 430, 44, 524, 8, 604}},
      // 100 %: paper 840 x 1188 at (-100, -50).
      {{-100, -50, 840, 1188}, {40, 80, 760, 948}, {-60, 694, -68, -102, 740, 24, 978, -52, 1138}},
  };
  for (const Cas& c : cas) {
    const Reperes r = reperes(c.papier, c.zone, t);
    EXPECT_EQ(r.forme1, c.attendu.forme1);
    EXPECT_EQ(r.forme2, c.attendu.forme2) << "the right marker's right edge on the text area's right edge";
    EXPECT_EQ(r.tabs, c.attendu.tabs) << "unused tab markers parked left of the left margin";
    EXPECT_EQ(r.forme18, c.attendu.forme18);
    EXPECT_EQ(r.forme19, c.attendu.forme19);
    EXPECT_EQ(r.forme14, c.attendu.forme14);
    EXPECT_EQ(r.forme15, c.attendu.forme15);
    EXPECT_EQ(r.forme20, c.attendu.forme20);
    EXPECT_EQ(r.forme21, c.attendu.forme21);
  }
  // A tab marker is centred on its stop; a stop of 0 sits on the left margin.
  EXPECT_EQ(repere_tabulation(200, 0.5, {10, 10, 420, 594}, {20, 40, 380, 474}, 8), 10 + 20 + 100 - 4);
  // The left margin is at 10 + 20 = 30, and half of the 8 pixel marker is taken off, which gives
  // 26.
  EXPECT_EQ(repere_tabulation(0, 0.5, {10, 10, 420, 594}, {20, 40, 380, 474}, 8), 26);
}

TEST(EcranRtf, ThePaperIsBroughtBackIntoViewAndTheScrollBarsMatchIt) {
  struct Cas {
    const char* pourquoi;
    Rectangle_px avant;
    Rectangle_px apres;
  };
  const int vl = 474, vh = 168;
  // A side is corrected only when the paper is wholly out of view on it. With top -700 the bottom
  // is at -106, so the top becomes 168 - 594 = -426. The other axis keeps its value.
  const Cas cas[] = {
      {"inside the view: it stays", {10, 10, 420, 594}, {10, 10, 420, 594}},
      {"top below the view: back to the top", {10, 200, 420, 594}, {10, 0, 420, 594}},
      {"bottom above the view: its bottom on the view's", {10, -700, 420, 594}, {10, vh - 594, 420, 594}},
      {"left right of the view: its right edge on the view's", {500, 10, 420, 594}, {vl - 420, 10, 420, 594}},
      {"right left of the view: back to the left", {-500, 10, 420, 594}, {0, 10, 420, 594}},
  };
  for (const Cas& c : cas) {
    // The rectangle is changed in place, so each case works on a copy.
    Rectangle_px r = c.avant;
    garder_en_vue(r, vl, vh);
    EXPECT_EQ(r, c.apres) << c.pourquoi;
  }
  // The value runs against the paper's place: it is the maximum less the place less the paper's
  // size. Vertically that is 762 - 10 - 594 = 158.
  const Defilements d = defilements({10, 10, 420, 594}, vl, vh);
  EXPECT_EQ(d.max_h, vl + 420) << "view + paper";
  EXPECT_EQ(d.max_v, vh + 594);
  EXPECT_EQ(d.valeur_h, vl + 420 - 10 - 420);
  EXPECT_EQ(d.valeur_v, vh + 594 - 10 - 594);
  // The inverse takes value and size off the maximum: 762 - 158 - 594 = 10, and with the value 30
  // higher, -20.
  EXPECT_EQ(place_defilee(d.max_v, d.valeur_v, 594), 10) << "the value gives the place back";
  EXPECT_EQ(place_defilee(d.max_v, d.valeur_v + 30, 594), -20) << "a larger value moves the paper up";
}

}  // namespace
