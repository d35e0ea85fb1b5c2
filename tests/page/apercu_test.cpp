/*
 * Drives one Apercu through activation, zoom, drags, arrows, clicks and transforms, and checks
 * where the page and the shapes on it end up. Shapes are kept in view pixels, so the tests place
 * them from the corner that a.page() gives and read them back as distances from it. activer comes
 * first: it centres the page and sets the zoom value to 50, which is actual size. definir_zoom and
 * the zoom arrows change only the value; the view follows when a call such as appliquer_zoom or
 * replacer_zones runs. The Reglages_extraction holds the image size, labels and panel that the
 * preview changes.
 */
#include "page/apercu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace valeur;
constexpr Genre_zone kExt = Genre_zone::Extraction;
constexpr Genre_zone kExc = Genre_zone::Exclusion;
constexpr Genre_zone kCol = Genre_zone::Colonne;
// The preview area's inner size in pixels.
constexpr double kVW = 286;
constexpr double kVH = 438;

class ApercuTest : public ::testing::Test {
 protected:
  // r is declared before a because members are built in declaration order and a is given r. The
  // two stay linked: a.activer changes the image size that r.valeur returns.
  Reglages_extraction r;
  Apercu a{r, kVW, kVH};

  // Every shape that follows the page, with distinct places and sizes.
  void dessiner_formes() {
    // Slots count from 1 to kEmplacements inclusive. Extraction slot 4, for example, lies 12 right
    // of and 20 below the page's corner and measures 14 x 11. The offsets are multiples of a half,
    // so moves by whole pixels can be compared exactly.
    for (int k = 1; k <= Zones::kEmplacements; ++k) {
      a.zones.emplacement(kExt, k) = {a.page().gauche + 3.0 * k, a.page().haut + 5.0 * k, 10.0 + k, 7.0 + k, true};
      a.zones.emplacement(kExc, k) = {a.page().gauche + 2.5 * k, a.page().haut + 1.0 * k, 4.0 + k, 9.0, true};
      a.zones.emplacement(kCol, k) = {a.page().gauche + 7.0 * k, a.page().haut + 3.0, 12.0, 1.0 + k, true};
    }
    a.zones.echantillon = {a.page().gauche + 11, a.page().haut + 13, 17, 19, true};
  }
  // Flattens the slots of every kind in storage order, with the sample last. Two calls give the
  // same order, so index i names the same shape before and after a move.
  std::vector<Rectangle_vue> formes() const {
    std::vector<Rectangle_vue> v;
    for (const auto& genre : a.zones.emplacements)
      for (const Rectangle_vue& z : genre) v.push_back(z);
    v.push_back(a.zones.echantillon);
    return v;
  }
};

// The rows imply a bound of 2200 on the width and 3100 on the height. 2480 x 3508 gives round(2200
// / 24.8) = 89, at which the height is still 3122, so the height rule lowers it to round(3100 /
// 35.08) = 88. A value exactly halfway between two integers goes to the even one.
TEST_F(ApercuTest, ActivationClampsTheImageSizeForLargePages) {
  struct Cas {
    int largeur, hauteur, taille_avant, taille_apres;
    std::string pourquoi;
  };
  const std::vector<Cas> cas = {
      {2550, 3300, 100, 86, "width rule: round(86.27)"},
      {2480, 3508, 100, 88, "89 from the width, then 88 from the height"},
      {4400, 3000, 30, 50, "the width rule also raises the value"},
      {2201, 2000, 100, 100, "round(99.95): the work picture stays 2201 wide"},
      {1700, 2200, 73, 73, "a page within bounds keeps its value"},
      {1700, 4000, 100, 78, "height rule alone: 77.5 rounds to the even 78"},
      {1700, 4960, 100, 62, "62.5 rounds to the even 62"},
      {1700, 3100, 100, 100, "3100 high at 100% is not above the bound"},
  };
  for (const Cas& c : cas) {
    // The value must be set before activer, which reads it, bounds it and writes the result back.
    // Without this line a row would start from the previous row's result.
    r.definir(kTailleImage, c.taille_avant);
    a.activer(c.largeur, c.hauteur);
    EXPECT_EQ(r.valeur(kTailleImage), c.taille_apres) << c.pourquoi;
    // The free function gets the value from before activation and must agree with what activer
    // stored.
    EXPECT_EQ(taille_image_bornee(c.largeur, c.hauteur, c.taille_avant), c.taille_apres) << c.pourquoi;
    EXPECT_EQ(r.libelle(1), std::to_string(c.taille_apres) + "%") << c.pourquoi;
  }
  // With a height of 0 only the width rule applies, so the result stays at 89.
  EXPECT_EQ(taille_image_bornee(2480, 0, 100), 89);
  // The value left by the last row is 100, which activer lowers to 86: 2550 x 0.86 = 2193 and 3300
  // x 0.86 = 2838.
  a.activer(2550, 3300);
  EXPECT_EQ(r.etiquette2(), "2193x2838") << "the scaled page size, fractions dropped";
}

// A first page is given counts, a column zone, a sample, edge flags, a zoom and a panel, so that
// the second activation has something to reset or keep in each of them.
TEST_F(ApercuTest, ActivationCentresThePageAtActualSizeAndClearsTwoKinds) {
  a.activer(200, 100);
  a.changer_compteur(kExt, 2);
  a.changer_compteur(kExc, 3);
  a.changer_compteur(kCol, 1);
  a.zones.emplacement(kCol, 1) = {a.page().gauche + 10, a.page().haut + 20, 30, 40, true};
  a.zones.echantillon = {50, 60, 5, 5, true};
  a.zones.bord_gauche_mobile = 1;
  a.zones.bord_haut_mobile = 1;
  a.definir_zoom(70);
  a.appliquer_zoom();
  r.afficher_panneau(Panneau::Rotation);
  // Copied after the zoom, which moves and scales the sample too. The second activation is then
  // compared with the sample as it stood just before it.
  const Rectangle_vue echantillon = a.zones.echantillon;

  a.activer(300, 500);
  // (286 - 300) / 2 = -7 and (438 - 500) / 2 = -31: centring is not clamped to the view's corner.
  EXPECT_EQ(a.page().gauche, (kVW - 300) / 2);
  EXPECT_EQ(a.page().haut, (kVH - 500) / 2) << "negative when the page is taller than the view";
  EXPECT_EQ(a.page().largeur, 300);
  EXPECT_EQ(a.page().hauteur, 500);
  EXPECT_EQ(a.zoom(), 50);
  EXPECT_EQ(a.zones.compteur(kExt), 0);
  EXPECT_EQ(a.zones.compteur(kExc), 0);
  EXPECT_EQ(a.zones.compteur(kCol), 1) << "the column kind stays";
  EXPECT_EQ(a.zones.bord_gauche_mobile, 0);
  EXPECT_EQ(a.zones.bord_haut_mobile, 0);
  EXPECT_EQ(r.panneau(), Panneau::Aucun);
  // The column slot was three times as large at zoom 70. For this to read 10, 20, 40, 60 again,
  // activation must scale the slot back and carry it to the new page's corner.
  const Rectangle_page c = a.zone_en_pixels_page(kCol, 1);
  EXPECT_DOUBLE_EQ(c.x1, 10) << "column slots keep the part of the page they cover, in page pixels";
  EXPECT_DOUBLE_EQ(c.y1, 20);
  EXPECT_DOUBLE_EQ(c.x2, 40);
  EXPECT_DOUBLE_EQ(c.y2, 60);
  EXPECT_EQ(a.zones.echantillon.gauche, echantillon.gauche) << "the sample stays where it was";
  EXPECT_EQ(a.zones.echantillon.largeur, echantillon.largeur);
}

// From 50 up the factor is 1 + (v - 50) / 10, below it the inverse of 1 + (50 - v) / 10. So 55
// gives 1.5, 45 gives 1 / 1.5 and the lowest value, 1, gives 1 / 5.9.
TEST_F(ApercuTest, ZoomFactorOfEachValue) {
  const std::vector<std::pair<int, double>> cas = {{1, 1 / 5.9},  {10, 1 / 5.0}, {20, 1 / 4.0}, {30, 1 / 3.0},
                                                   {40, 1 / 2.0}, {45, 1 / 1.5}, {50, 1.0},     {55, 1.5},
                                                   {60, 2.0},     {70, 3.0},     {90, 5.0},     {100, 6.0}};
  for (const auto& [v, f] : cas) EXPECT_NEAR(facteur_zoom(v), f, 1e-12) << "value " << v;
}

TEST_F(ApercuTest, ZoomArrowsWaitForTheApplyButton) {
  a.activer(200, 100);
  a.changer_compteur(kExt, 2);
  a.changer_compteur(kExc, 1);
  const Cadre avant = a.page();
  // Each call adds 1, so ten of them go from 50 to 60, which is factor 2.
  for (int i = 0; i < 10; ++i) a.monter_zoom();
  EXPECT_EQ(a.zoom(), 60);
  EXPECT_EQ(a.page().largeur, avant.largeur) << "the arrows do not change the view";
  EXPECT_EQ(a.page().gauche, avant.gauche);

  // The page is resized and centred anew: its left edge goes to (286 - 400) / 2 = -57. The height
  // of 200 still fits into 438, so only the horizontal arrows appear.
  a.appliquer_bouton_zoom();
  EXPECT_EQ(a.page().largeur, 400);
  EXPECT_EQ(a.page().hauteur, 200);
  EXPECT_EQ(a.page().gauche, (kVW - 400) / 2);
  EXPECT_EQ(a.page().haut, (kVH - 200) / 2);
  EXPECT_EQ(a.zones.compteur(kExt), 0);
  EXPECT_EQ(a.zones.compteur(kExc), 0);
  EXPECT_TRUE(a.fleches_horizontales()) << "400 wide overflows the view";
  EXPECT_FALSE(a.fleches_verticales());
  EXPECT_TRUE(a.etiquette_vue());
  EXPECT_TRUE(a.bouton_zoom());

  a.definir_zoom(1);
  a.baisser_zoom();
  EXPECT_EQ(a.zoom(), 1) << "the lower bound is 1";
  // At the lowest value the page is about 34 pixels wide and fits the view, which is why the
  // button goes away again.
  a.appliquer_zoom();
  EXPECT_DOUBLE_EQ(a.page().largeur, 200 / 5.9);
  EXPECT_FALSE(a.bouton_zoom()) << "after a zoom, shown only when the page overflows";
  a.definir_zoom(100);
  a.monter_zoom();
  EXPECT_EQ(a.zoom(), 100);
}

// The shapes must stay fixed to the page through a drag, a zoom in and a zoom out. Both zooms
// centre the page, so the drag in between leaves no trace and the shapes return to their first
// coordinates.
TEST_F(ApercuTest, ZoomingInAndBackPutsEveryShapeBackInPlace) {
  a.activer(200, 100);
  dessiner_formes();
  const std::vector<Rectangle_vue> avant = formes();
  const Rectangle_page z1 = a.zone_en_pixels_page(kExt, 4);
  a.glisser(17, -9);
  a.definir_zoom(60);
  a.appliquer_zoom();
  // zone_en_pixels_page measures from the page's corner at the current size and does not divide by
  // the zoom factor. Slot 4 starts at x = 12 at actual size and at 24 here, so its result is in
  // true page pixels only at zoom 50.
  const Rectangle_page z2 = a.zone_en_pixels_page(kExt, 4);
  EXPECT_DOUBLE_EQ(z2.x1, 2 * z1.x1) << "at twice the size the shapes are twice as far from the origin";
  EXPECT_DOUBLE_EQ(z2.y2, 2 * z1.y2);
  a.definir_zoom(50);
  a.appliquer_zoom();
  const std::vector<Rectangle_vue> apres = formes();
  ASSERT_EQ(apres.size(), avant.size());
  // A tolerance is used because the sizes have been multiplied and divided on the way.
  for (size_t i = 0; i < avant.size(); ++i) {
    EXPECT_NEAR(apres[i].gauche, avant[i].gauche, 1e-9) << "shape " << i;
    EXPECT_NEAR(apres[i].haut, avant[i].haut, 1e-9) << "shape " << i;
    EXPECT_NEAR(apres[i].largeur, avant[i].largeur, 1e-9) << "shape " << i;
    EXPECT_NEAR(apres[i].hauteur, avant[i].hauteur, 1e-9) << "shape " << i;
  }
}

TEST_F(ApercuTest, ADragMovesPageAndShapesByExactlyItsDistance) {
  a.activer(200, 100);
  dessiner_formes();
  const std::vector<Rectangle_vue> avant = formes();
  const Cadre page = a.page();
  // The 200 x 100 page has its top edge at 169, so this press lies above it: a drag may start off
  // the page. The distance is (130 - 100, 88 - 100) = (30, -12).
  a.appui(100, 100);
  EXPECT_EQ(a.relache(130, 88), Suite_clic::Glisse);
  EXPECT_EQ(a.page().gauche, page.gauche + 30);
  EXPECT_EQ(a.page().haut, page.haut - 12);
  const std::vector<Rectangle_vue> apres = formes();
  for (size_t i = 0; i < avant.size(); ++i) {
    EXPECT_EQ(apres[i].gauche, avant[i].gauche + 30) << "shape " << i;
    EXPECT_EQ(apres[i].haut, avant[i].haut - 12) << "shape " << i;
    EXPECT_EQ(apres[i].largeur, avant[i].largeur) << "shape " << i;
  }
  EXPECT_TRUE(a.bouton_zoom()) << "after a drag \"<>\" is shown";

  // A press and release at one point, off the page, is a click: no pan.
  a.appui(2, 2);
  // Equal press and release points make the release a click, and a click off the page returns
  // Rien.
  EXPECT_EQ(a.relache(2, 2), Suite_clic::Rien);
  EXPECT_EQ(a.page().gauche, page.gauche + 30);
}

// An arrow moves the page by one pixel as long as part of it is in the view on the side it is
// heading for. The test is made before the step, so a top edge at 437.5 still moves down to 438.5,
// while one at 438 stays.
TEST_F(ApercuTest, PanArrowsStopWhenThePageLeavesTheView) {
  struct Cas {
    std::string fleche;
    void (Apercu::*action)();
    double dx, dy;  // where the page is put first, from the centre
    double bouge_x, bouge_y;
  };
  // Activated once ahead of the table, because its rows need the centred corner: (286 - 100) / 2 =
  // 93 and (438 - 100) / 2 = 169. "up, bottom at the view's top edge" thus moves the page by -269,
  // to a top of -100.
  a.activer(100, 100);
  const double cx = a.page().gauche;
  const double cy = a.page().haut;
  const std::vector<Cas> cas = {
      {"down", &Apercu::fleche_bas, 0, 0, 0, 1},
      {"down, top at the view's bottom edge", &Apercu::fleche_bas, 0, kVH - cy, 0, 0},
      {"down, top just above it", &Apercu::fleche_bas, 0, kVH - cy - 0.5, 0, 1},
      {"up", &Apercu::fleche_haut, 0, 0, 0, -1},
      {"up, bottom at the view's top edge", &Apercu::fleche_haut, 0, -100 - cy, 0, 0},
      {"right", &Apercu::fleche_droite, 0, 0, 1, 0},
      {"right, left edge at the view's right edge", &Apercu::fleche_droite, kVW - cx, 0, 0, 0},
      {"left", &Apercu::fleche_gauche, 0, 0, -1, 0},
      {"left, right edge at the view's left edge", &Apercu::fleche_gauche, -100 - cx, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    // Centres the page again, so that a row's dx and dy do not add to the move of the row before.
    a.activer(100, 100);
    a.glisser(c.dx, c.dy);
    // Placed after the drag, from the page's new corner, so that the arrow alone can change its
    // distance of 5.
    a.zones.echantillon = {a.page().gauche + 5, a.page().haut + 5, 3, 3, true};
    const Cadre avant = a.page();
    (a.*c.action)();
    EXPECT_EQ(a.page().gauche, avant.gauche + c.bouge_x) << c.fleche;
    EXPECT_EQ(a.page().haut, avant.haut + c.bouge_y) << c.fleche;
    EXPECT_EQ(a.zones.echantillon.gauche, a.page().gauche + 5) << c.fleche << ": the sample follows";
    EXPECT_TRUE(a.bouton_zoom()) << c.fleche << ": shown even with the page inside the view";
  }
}

TEST_F(ApercuTest, ClicksAndMovesOffThePageDoNothing) {
  a.activer(100, 100);
  a.changer_compteur(kExt, 1);
  const Cadre p = a.page();
  a.clic(p.gauche - 1, p.haut + 10);
  EXPECT_EQ(a.zones.etat(kExt), Etat_dessin::Attente) << "a click off the page starts nothing";
  // The first click on the page starts the slot at that point; moves then stretch it until a
  // second click.
  a.clic(p.gauche, p.haut);
  EXPECT_EQ(a.zones.etat(kExt), Etat_dessin::Dessin) << "the page's edges belong to it";
  a.deplacement(p.gauche + 40, p.haut + 30);
  // The page is 100 wide, so 101 is just past its right edge and the width keeps the 40 of the
  // move before.
  a.deplacement(p.gauche + 101, p.haut + 60);
  EXPECT_EQ(a.zones.emplacement(kExt, 1).largeur, 40) << "a move off the page leaves the slot";
  a.clic(p.gauche + 200, p.haut);
  EXPECT_EQ(a.zones.etat(kExt), Etat_dessin::Dessin) << "nor does a click off the page end it";
  r.afficher_panneau(Panneau::Defaut);
  a.deplacement(p.gauche + 60, p.haut + 60);
  EXPECT_EQ(a.zones.emplacement(kExt, 1).largeur, 40) << "no stretching while a panel is shown";
  a.clic(p.gauche + 60, p.haut + 60);
  EXPECT_EQ(r.panneau(), Panneau::Aucun) << "a click closes the panels";
}

// At zoom 60 the page is 400 x 200 and a view distance is twice the page distance. The second
// click ends the sample and also brings the view to actual size, which turns the corners (120, 60)
// and (200, 140) into (60, 30) and (100, 70).
TEST_F(ApercuTest, ASampleDrawnAtTwiceTheSizeReachesTheAutoConfigurationInPagePixels) {
  a.activer(200, 100);
  a.definir_zoom(60);
  a.appliquer_zoom();
  const Cadre p = a.page();
  EXPECT_FALSE(a.auto_bouton());
  // Page pixel (60, 30) and then (100, 70), at twice the size.
  EXPECT_EQ(a.clic(p.gauche + 120, p.haut + 60), Suite_clic::Rien);
  EXPECT_EQ(a.zones.mode_echantillon, Mode_echantillon::Etirement);
  EXPECT_TRUE(a.zones.echantillon.visible);
  a.deplacement(p.gauche + 200, p.haut + 140);
  EXPECT_EQ(a.clic(p.gauche + 200, p.haut + 140), Suite_clic::AutoConfiguration);
  EXPECT_EQ(a.zones.mode_echantillon, Mode_echantillon::Aucun);
  EXPECT_EQ(a.zoom(), 50);
  EXPECT_EQ(a.page().largeur, 200) << "back at actual size";
  EXPECT_EQ(r.panneau(), Panneau::Defaut) << "the presets panel is shown";
  const Rectangle_page e = a.echantillon_en_pixels_page();
  EXPECT_DOUBLE_EQ(e.x1, 60);
  EXPECT_DOUBLE_EQ(e.y1, 30);
  EXPECT_DOUBLE_EQ(e.x2, 100);
  EXPECT_DOUBLE_EQ(e.y2, 70);
}

TEST_F(ApercuTest, OkBringsThePageToActualSizeAndHidesUnusedSlots) {
  a.activer(200, 100);
  a.changer_compteur(kExt, 1);
  // Slot 2 lies beyond the count of 1, yet confirmer keeps it: what hides a slot here is its 1 x 1
  // size, not its number.
  a.zones.emplacement(kExt, 2) = {a.page().gauche + 10, a.page().haut + 10, 40, 30, true};
  a.confirmer();
  EXPECT_FALSE(a.zones.emplacement(kExt, 1).visible) << "1 x 1";
  EXPECT_TRUE(a.zones.emplacement(kExt, 2).visible);

  // Zoom and drag put the page and slot 2 elsewhere, so confirmer has to undo both before the
  // zones can be read in page pixels.
  a.definir_zoom(70);
  a.appliquer_zoom();
  a.glisser(25, 25);
  a.confirmer();
  EXPECT_EQ(a.zoom(), 50);
  EXPECT_EQ(a.page().largeur, 200);
  EXPECT_EQ(a.page().gauche, (kVW - 200) / 2);
  const auto zones = a.zones_en_pixels_page(kExt);
  // Slot 1 was hidden by the first confirmer, so the one zone left is slot 2, from x = 10 to 10 +
  // 40.
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_DOUBLE_EQ(zones[0].x1, 10);
  EXPECT_DOUBLE_EQ(zones[0].x2, 50);
}

// The zone starts at (10, 20) and measures 30 x 40 on a 200 x 100 page. A left quarter turn makes
// its old top its new left, 20, and its new top 200 - 10 - 30 = 160, with width and height
// exchanged. The mirrors change one coordinate: MiroirHorizontal the left, to 160, and
// MiroirVertical the top, to 100 - 20 - 40 = 40.
TEST_F(ApercuTest, TransformsCarryEveryZoneWithThePage) {
  struct Cas {
    Transformation t;
    int zoom;
    double gauche, haut, largeur, hauteur;  // relative to the new page's origin, in preview pixels
    std::string pourquoi;
  };
  const std::vector<Cas> cas = {
      {Transformation::QuartGauche, 50, 20, 160, 40, 30, "200 x 100 becomes 100 x 200"},
      {Transformation::QuartDroite, 50, 100 - 20 - 40, 10, 40, 30, "left DW - ry - h, top rx"},
      {Transformation::DemiTour, 50, 200 - 10 - 30, 100 - 20 - 40, 30, 40, ""},
      {Transformation::MiroirVertical, 50, 10, 100 - 20 - 40, 30, 40, ""},
      {Transformation::MiroirHorizontal, 50, 160, 20, 30, 40, "size unchanged"},
      {Transformation::MiroirHorizontal, 60, 400 - 20 - 60, 40, 60, 80, "zoomed in: the size is kept"},
      {Transformation::InversionCouleurs, 50, 10, 20, 30, 40, "nothing moves"},
  };
  for (const Cas& c : cas) {
    a.activer(200, 100);
    a.definir_zoom(c.zoom);
    a.appliquer_zoom();
    const double f = facteur_zoom(c.zoom);
    a.changer_compteur(kCol, 1);
    // Offsets and sizes are multiplied by f because slots hold view pixels. At zoom 60 the zone is
    // 60 x 80 at (20, 40), and its mirrored left is 400 - 20 - 60 = 320.
    for (Genre_zone g : kGenres)
      a.zones.emplacement(g, 3) = {a.page().gauche + 10 * f, a.page().haut + 20 * f, 30 * f, 40 * f, true};
    // The sample gets the same rectangle as the zones, so one expected result serves all four
    // shapes.
    a.zones.echantillon = a.zones.emplacement(kExt, 3);
    // Takes the page off centre, which shows whether a transform centres it again or, like the
    // inversion, leaves it 13 to the right.
    a.glisser(13, 7);
    r.afficher_panneau(Panneau::Rotation);
    a.transformer(c.t);
    EXPECT_EQ(r.panneau(), Panneau::Aucun) << c.pourquoi;
    const bool quart = est_quart_de_tour(c.t);
    EXPECT_EQ(a.largeur_image(), quart ? 100 : 200);
    const std::vector<Rectangle_vue> formes = {a.zones.emplacement(kExt, 3), a.zones.emplacement(kExc, 3),
                                               a.zones.emplacement(kCol, 3), a.zones.echantillon};
    for (const Rectangle_vue& z : formes) {
      EXPECT_DOUBLE_EQ(z.gauche - a.page().gauche, c.gauche) << c.pourquoi;
      EXPECT_DOUBLE_EQ(z.haut - a.page().haut, c.haut) << c.pourquoi;
      EXPECT_DOUBLE_EQ(z.largeur, c.largeur) << c.pourquoi;
      EXPECT_DOUBLE_EQ(z.hauteur, c.hauteur) << c.pourquoi;
    }
    if (c.t != Transformation::InversionCouleurs) {
      EXPECT_EQ(a.page().gauche, (kVW - a.page().largeur) / 2) << "centred again after a turn or a mirror";
    } else {
      EXPECT_EQ(a.page().gauche, (kVW - 200 * f) / 2 + 13) << "after an inversion the page stays where it was";
    }
  }
}

TEST_F(ApercuTest, ReplacingTheZonesAfterATransform) {
  // Factors of the zoom values, the page entering at its full size.
  const std::vector<std::pair<int, double>> facteurs = {
      {1, 1 / 5.9}, {10, 0.2}, {30, 1 / 3.0}, {40, 0.5}, {49, 1 / 1.1}, {50, 1.0}, {51, 1.1}, {60, 2.0}, {100, 6.0}};
  for (const auto& [z, f] : facteurs) {
    a.activer(200, 100);
    a.changer_compteur(kExt, 1);
    a.zones.emplacement(kExt, 1) = {a.page().gauche + 10, a.page().haut + 20, 30, 40, true};
    // The value is set without applying it, so the page is still 200 x 100 when replacer_zones
    // gets it. That call then does the scaling, the centring and the move of the zones.
    a.definir_zoom(z);
    replacer_zones(a, 200, 100);
    EXPECT_NEAR(a.page().largeur, 200 * f, 1e-9) << z;
    EXPECT_NEAR(a.page().gauche, (kVW - 200 * f) / 2, 1e-9) << z << ": centred";
    const Rectangle_vue& e = a.zones.emplacement(kExt, 1);
    EXPECT_NEAR(e.gauche - a.page().gauche, 10 * f, 1e-9) << z << ": the zone about the page's corner";
    EXPECT_NEAR(e.hauteur, 40 * f, 1e-9) << z;
  }

  struct Cas {
    int largeur, hauteur;
    bool h, v;
    Cadre cadre;
    const char* pourquoi;
  };
  // cadre is the part of the page inside the view. A page 300 wide starts at -7 and ends at 293,
  // so its frame is cut to 0 and 286. The arrows need a true overflow: 438 high has none, 439 has.
  const Cas cas[] = {
      {200, 100, false, false, {43, 169, 200, 100}, "inside the view"},
      {200, 438, false, false, {43, 0, 200, 438}, "exactly as high as the view: no vertical arrows"},
      {200, 439, false, true, {43, 0, 200, 438}, "a pixel higher"},
      {300, 100, true, false, {0, 169, 286, 100}, "wider"},
      {600, 900, true, true, {0, 0, 286, 438}, "larger both ways: the frame covers the view"},
  };
  for (const Cas& c : cas) {
    a.activer(c.largeur, c.hauteur);
    replacer_zones(a, c.largeur, c.hauteur);
    EXPECT_EQ(a.fleches_horizontales(), c.h) << c.pourquoi;
    EXPECT_EQ(a.fleches_verticales(), c.v) << c.pourquoi;
    EXPECT_EQ(a.etiquette_vue(), c.h || c.v) << c.pourquoi << ": \"Vue:\"";
    EXPECT_EQ(a.bouton_zoom(), c.h || c.v) << c.pourquoi << ": \"<>\"";
    const Cadre k = a.cadre_visible();
    EXPECT_DOUBLE_EQ(k.gauche, c.cadre.gauche) << c.pourquoi;
    EXPECT_DOUBLE_EQ(k.haut, c.cadre.haut) << c.pourquoi;
    EXPECT_DOUBLE_EQ(k.largeur, c.cadre.largeur) << c.pourquoi;
    EXPECT_DOUBLE_EQ(k.hauteur, c.cadre.hauteur) << c.pourquoi;
  }

  a.activer(1700, 2200);
  // At 100% the label shows the page's own size, unscaled.
  r.definir(kTailleImage, 100);
  replacer_zones(a, 1700, 2200);
  EXPECT_EQ(r.etiquette2(), "1700x2200");
}

}  // namespace
