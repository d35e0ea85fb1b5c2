// The ruler's markers under the mouse: which one a press picks up, what its
// drop stores, and the ruler of the editor at 50 %.
#include "rtf/regle_rtf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editeur_essai.h"
#include "platform/testing.h"

namespace {

namespace script = platform::testing;

// Marker widths as the editor draws them: margins 6 pixels, tab circles 8.
constexpr int kMarge = 6;
constexpr int kTab = 8;

// The markers as the layout puts them for `g` at zoom z on a paper at `gauche`.
struct Vue {
  Depot_regle depot;
  Reperes_regle reperes;
};
Vue vue(const Geometrie_page& g, double z, int gauche = 10) {
  const Page_ecran p = page_ecran(g, z);
  Vue v;
  v.depot.z = z;
  v.depot.papier = {gauche, 10, p.papier_largeur, p.papier_hauteur};
  v.depot.zone = p.zone;
  const Reperes r = reperes(v.depot.papier, v.depot.zone, Tailles_reperes{kMarge, kMarge, kTab, 2, kMarge, 2});
  v.reperes[0] = {r.forme1, kMarge};
  v.reperes[1] = {r.forme2, kMarge};
  for (int k = 2; k < kReperesRegle; ++k) v.reperes[static_cast<size_t>(k)] = {r.forme1 - kTab / 2, kTab};
  return v;
}

TEST(RegleRtf, APressPicksTheFirstMarkerThatHoldsThePointerStrictly) {
  Vue v = vue(Geometrie_page{}, 0.5);
  const int bord = v.reperes[0].gauche;  // the text area's left edge
  // Tab stop 3 away from the margin, the others unused (on the left edge).
  v.reperes[4] = {bord + 50 - kTab / 2, kTab};
  const int droite = v.reperes[1].gauche;
  struct Cas {
    double x;
    int etat;
    const char* pourquoi;
  } cas[] = {
      {bord + 1.0, kRepereMargeGauche, "the margin comes before the stops that overlap it"},
      {bord - 1.0, kRepereTabulation1, "left of the margin marker: the first of the unused stops"},
      {bord + 0.0, kRepereTabulation1, "an edge is not inside its marker"},
      {bord + kMarge + 0.0, 0, "the margin marker's right edge, past the stops"},
      {bord + 50.0, 6, "stop 3 on its own"},
      {droite + 3.0, kRepereMargeDroite, "right margin"},
      {droite - 20.0, 0, "bare ruler"},
  };
  for (const Cas& c : cas) EXPECT_EQ(repere_sous(v.reperes, c.x), c.etat) << c.pourquoi;
  // The last two tab markers are Forme11 and Forme12: values 10 and 11.
  v = vue(Geometrie_page{}, 0.5);
  for (int k = 0; k < kReperesRegle; ++k) v.reperes[static_cast<size_t>(k)] = {k * 100, 10};
  EXPECT_EQ(repere_sous(v.reperes, 805), 10);
  EXPECT_EQ(repere_sous(v.reperes, 905), 11);
}

TEST(RegleRtf, AMarginDroppedWhereTheLayoutPutItKeepsItsValueAtEveryZoom) {
  for (double z : {0.1, 0.33, 0.5, 0.66, 0.75, 1.0, 1.5, 4.0}) {
    for (int16_t marge : {40, 41, 57, 0}) {
      Geometrie_page g;
      g.marge_gauche = marge;
      g.marge_droite = static_cast<int16_t>(marge + 3);
      const Vue v = vue(g, z);
      Document_rtf d;
      d.page = g;
      Depot_regle depot = v.depot;
      depot.repere = v.reperes[0];
      deposer_repere(d, kRepereMargeGauche, depot);
      depot.repere = v.reperes[1];
      deposer_repere(d, kRepereMargeDroite, depot);
      EXPECT_EQ(d.page, g) << "zoom " << z << ", margin " << marge;
    }
  }
}

TEST(RegleRtf, AMovedMarginIsReadFromItsMarkersEdge) {
  const Vue v = vue(Geometrie_page{}, 0.5);
  struct Cas {
    int etat;
    int pixels;  // the marker's move, right is positive
    int16_t gauche, droite;
  } cas[] = {
      {kRepereMargeGauche, 20, 40 + 40, 40},
      {kRepereMargeGauche, -20, 40 - 40, 40},
      {kRepereMargeDroite, -20, 40, 40 + 40},
      {kRepereMargeDroite, 1, 40, 40 - 2},
      // Past the paper's edge: the value is stored as it comes, negative too.
      {kRepereMargeGauche, -40, -40, 40},
  };
  for (const Cas& c : cas) {
    Document_rtf d;
    Depot_regle depot = v.depot;
    depot.repere = v.reperes[static_cast<size_t>(place_du_repere(c.etat))];
    depot.repere.gauche += c.pixels;
    deposer_repere(d, c.etat, depot);
    EXPECT_EQ(d.page.marge_gauche, c.gauche) << c.etat << " moved " << c.pixels;
    EXPECT_EQ(d.page.marge_droite, c.droite) << c.etat << " moved " << c.pixels;
    EXPECT_EQ(d.page.largeur, 840);
  }
}

TEST(RegleRtf, ATabStopIsReadFromThePointerForTheCaretsParagraphOnly) {
  const Vue v = vue(Geometrie_page{}, 0.5);
  const int bord = v.depot.papier.gauche + v.depot.zone.gauche;
  Document_rtf d;
  Depot_regle depot = v.depot;
  depot.ligne = 2;
  depot.x = bord + 100;
  deposer_repere(d, kRepereTabulation1, depot);
  // Halves go to the even neighbour: 60.5 gives 60 and 61.5 gives 62.
  depot.x = bord + 30.25;
  deposer_repere(d, 11, depot);
  depot.x = bord + 30.75;
  deposer_repere(d, 5, depot);
  EXPECT_EQ(d.tabulation(2, 1), 200) << "100 pixels at 50 % are 5 cm";
  EXPECT_EQ(d.tabulation(2, 8), 60);
  EXPECT_EQ(d.tabulation(2, 2), 62);
  for (int ligne : {0, 1, 3, 1000})
    for (int k = 1; k <= kTabulations; ++k) EXPECT_EQ(d.tabulation(ligne, k), 0) << ligne << " " << k;

  // What cannot be stored changes nothing.
  depot.x = 1e9;
  deposer_repere(d, kRepereTabulation1, depot);
  EXPECT_EQ(d.tabulation(2, 1), 200) << "beyond 16 bits";
  depot.z = 0;
  depot.x = bord;
  deposer_repere(d, kRepereTabulation1, depot);
  EXPECT_EQ(d.tabulation(2, 1), 200) << "no zoom";
}

// The ruler of the editor, at its opening zoom of 50 %.
class RegleEditeur : public essai_rtf::EditeurRtf {
 protected:
  // The user's mouse at x on the ruler, over whatever marker lies there.
  static void appui(rtf& w, double x, int bouton = platform::vbLeftButton) {
    script::mouse_press_at(w.Image2, x, 7, bouton);
    script::mouse_release_at(w.Image2, x, 7, bouton);
  }
  static void passage(rtf& w, double x) { script::mouse_move_at(w.Image2, x, 7); }
  static int bord(const rtf& w) { return w.Image10.Left() + w.Image3.Left(); }
};

TEST_F(RegleEditeur, ATabMarkerCarriedAndDroppedStoresItsStopForTheCaretsLine) {
  rtf& w = ouvrir("un\r\ndeux\r\ntrois");
  ASSERT_EQ(w.zoom(), 0.5);
  w.Texte2.set_SelStart(6);
  script::click(w.Texte2);
  appui(w, bord(w) - 1);
  EXPECT_EQ(w.etat().etat_regle, kRepereTabulation1) << "just left of the edge: tab stop 1";
  passage(w, bord(w) + 60);
  EXPECT_EQ(w.Forme4.Left(), bord(w) + 60 - w.Forme4.Width() / 2) << "the marker is centred on the pointer";
  EXPECT_EQ(w.document().tabulation(1, 1), 0) << "nothing is stored before the drop";
  appui(w, bord(w) + 100);
  EXPECT_EQ(w.etat().etat_regle, 0);
  const Document_rtf& d = w.document();
  // The layout sorts the stops: the only one used comes last.
  EXPECT_EQ(d.tabulation(1, kTabulations), 200);
  for (int ligne : {0, 2})
    for (int k = 1; k <= kTabulations; ++k) EXPECT_EQ(d.tabulation(ligne, k), 0);
  EXPECT_EQ(w.Forme12.Left(), bord(w) + 100 - w.Forme4.Width() / 2) << "the markers put back from the stored stop";
  EXPECT_EQ(w.Forme4.Left(), bord(w) - w.Forme4.Width() / 2);
}

TEST_F(RegleEditeur, AMarginMarkerKeepsItsMarginUnmovedAndMovesItByTwiceItsPixels) {
  rtf& w = ouvrir("texte");
  script::clear_popups();  // an earlier test of this process may have recorded some
  appui(w, bord(w) + 1);
  EXPECT_EQ(w.etat().etat_regle, kRepereMargeGauche) << "just right of the edge: the margin";
  appui(w, bord(w) + 1);
  EXPECT_EQ(w.document().page.marge_gauche, 40) << "dropped without moving";
  const double centre = bord(w) + w.Forme1.Width() / 2.0;
  appui(w, centre);
  passage(w, centre + 20);
  appui(w, centre + 20);
  EXPECT_EQ(w.document().page.marge_gauche, 80);
  EXPECT_EQ(w.Image3.Left(), 40) << "the page laid out again";

  const double droite = w.Forme2.Left() + w.Forme2.Width() / 2.0;
  appui(w, droite);
  EXPECT_EQ(w.etat().etat_regle, kRepereMargeDroite);
  appui(w, droite - 3);
  EXPECT_EQ(w.document().page.marge_droite, 40) << "a press elsewhere drops an unmoved marker as it lay";
  appui(w, droite);
  passage(w, droite - 20);
  appui(w, droite - 20, platform::vbRightButton);
  EXPECT_EQ(w.document().page.marge_droite, 80) << "the right button drops too";
  EXPECT_TRUE(script::popups().empty()) << "no pop-up while a marker is carried";
  EXPECT_EQ(w.document().page.largeur, 840);
}

TEST_F(RegleEditeur, ARightPressWithNothingPickedUpOpensTheRulersMenu) {
  rtf& w = ouvrir("texte");
  script::clear_popups();
  // The middle of the ruler is bare.
  script::mouse_press(w.Image2, platform::vbRightButton);
  script::mouse_release(w.Image2, platform::vbRightButton);
  ASSERT_EQ(script::popups().size(), 1u);
  EXPECT_EQ(script::popups()[0], "image2_mep");
  EXPECT_EQ(w.etat().etat_regle, 0);
  script::mouse_press(w.Image2);
  script::mouse_release(w.Image2);
  EXPECT_EQ(w.etat().etat_regle, 0) << "a press on the bare ruler picks nothing";
  EXPECT_EQ(script::popups().size(), 1u);
  EXPECT_EQ(w.document().page, Geometrie_page{});
}

}  // namespace
