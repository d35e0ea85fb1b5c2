/*
 * Checks the zone slots a user draws on a page: counters, locks, slash buttons, rubber band,
 * sample mode, and the rectangles read from them afterwards. Several tests start from neuves and
 * replay a list of Pas through jouer, which calls the functions under test in order on one Zones.
 * Changing a counter picks the slot to draw, clicks and moves then fill it, and rectangles_page
 * turns slots into page coordinates. The state of a kind decides whether a click or move acts on
 * it, so the order of the steps matters.
 */
#include "page/zones.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr Genre_zone kExt = Genre_zone::Extraction;
constexpr Genre_zone kExc = Genre_zone::Exclusion;
constexpr Genre_zone kCol = Genre_zone::Colonne;
constexpr Etat_dessin A = Etat_dessin::Attente;
constexpr Etat_dessin D = Etat_dessin::Dessin;
constexpr Etat_dessin V = Etat_dessin::Verrouille;

// One user action on the zones.
struct Pas {
  enum Op { Compteur, Monter, Baisser, Bascule, Clic, Deplace, Double, Auto } op;
  Genre_zone genre = kExt;
  // Holds a counter or a coordinate; jouer converts it back to int for a counter. Auto and Double
  // read neither a nor b.
  double a = 0;  // counter value, or x
  double b = 0;  // y
};
// The cast is needed because braces do not allow an int variable to narrow to double.
Pas compteur(Genre_zone g, int n) { return {Pas::Compteur, g, static_cast<double>(n)}; }
Pas monter(Genre_zone g) { return {Pas::Monter, g}; }
Pas baisser(Genre_zone g) { return {Pas::Baisser, g}; }
Pas bascule(Genre_zone g) { return {Pas::Bascule, g}; }
Pas clic(double x, double y) { return {Pas::Clic, kExt, x, y}; }
Pas deplace(double x, double y) { return {Pas::Deplace, kExt, x, y}; }

void jouer(Zones& z, const std::vector<Pas>& pas) {
  for (const Pas& p : pas) {
    switch (p.op) {
      case Pas::Compteur: changer_compteur(z, p.genre, static_cast<int>(p.a)); break;
      case Pas::Monter: monter_compteur(z, p.genre); break;
      case Pas::Baisser: baisser_compteur(z, p.genre); break;
      case Pas::Bascule: basculer(z, p.genre); break;
      // Clicks and moves ignore genre: the states held in z pick the slots that react.
      case Pas::Clic: clic_emplacements(z, p.a, p.b); break;
      case Pas::Deplace: deplacer_emplacements(z, p.a, p.b); break;
      case Pas::Double: double_clic_zones(z); break;
      case Pas::Auto: bouton_auto(z); break;
    }
  }
}

Zones neuves() {
  Zones z;
  // Setting 0 is not skipped as unchanged: the change handling runs and leaves the kind's slots
  // empty and hidden.
  for (Genre_zone g : kGenres) changer_compteur(z, g, 0);
  return z;
}

struct Rouge {
  Genre_zone genre;
  // Slots count from 1; the red one carries the number of its kind's counter.
  int emplacement;
};

TEST(Zones, CountersLocksAndSlashButtons) {
  struct Cas {
    std::string pourquoi;
    std::vector<Pas> pas;
    // These arrays are indexed by the Genre_zone value: extraction, exclusion, column.
    std::array<int, 3> compteurs;
    std::array<Etat_dessin, 3> etats;  // of the kinds in use (a kind's state means nothing at counter 0)
    std::array<bool, 3> bascules;
    // After compteur(kExt, 2) and compteur(kExc, 1), extraction is locked and exclusion slot 1 is
    // red. bascule(kExt) reverses this: extraction waits with slot 2 red, and exclusion is locked,
    // as is the unused column kind. Empty when no slot is expected to be red.
    std::optional<Rouge> rouge;  // the one red slot
  };
  // clang-format off
  const std::vector<Cas> cas = {
      {"raising Zone: from 0 shows slot 1 red and enables no slash", {monter(kExt)}, {1, 0, 0}, {A, A, A},
       {false, false, false}, Rouge{kExt, 1}},
      {"the kind changed last draws, the other in use is locked",
       {compteur(kExt, 2), compteur(kExc, 1)}, {2, 1, 0}, {V, A, A}, {true, true, false}, Rouge{kExc, 1}},
      {"slash of the locked kind makes it the one drawn and locks both others",
       {compteur(kExt, 2), compteur(kExc, 1), bascule(kExt)}, {2, 1, 0}, {A, V, V}, {true, true, false},
       Rouge{kExt, 2}},
      {"slash of a kind not locked does nothing",
       {compteur(kExt, 2), compteur(kExc, 1), bascule(kExt), bascule(kExt)}, {2, 1, 0}, {A, V, V},
       {true, true, false}, Rouge{kExt, 2}},
      {"the other slash switches back",
       {compteur(kExt, 2), compteur(kExc, 1), bascule(kExt), bascule(kExc)}, {2, 1, 0}, {V, A, V},
       {true, true, false}, Rouge{kExc, 1}},
      {"lowering Zone: to 0 unlocks the other kinds; their slashes stay enabled",
       {compteur(kExt, 1), compteur(kExc, 1), compteur(kCol, 1), compteur(kExt, 0)}, {0, 1, 1}, {A, A, A},
       {false, true, true}, Rouge{kCol, 1}},
      {"with both waiting a click starts a slot of each",
       {compteur(kExt, 1), compteur(kExc, 1), compteur(kCol, 1), compteur(kExt, 0), clic(30, 40)}, {0, 1, 1},
       {A, D, D}, {false, true, true}, Rouge{kCol, 1}},
      {"a slash while neither is locked does nothing",
       {compteur(kExt, 1), compteur(kExc, 1), compteur(kCol, 1), compteur(kExt, 0), bascule(kExc)}, {0, 1, 1},
       {A, A, A}, {false, true, true}, Rouge{kCol, 1}},
      {"a kind left alone disables the slashes", {compteur(kExt, 2), compteur(kExc, 1), compteur(kExc, 0)},
       {2, 0, 0}, {A, A, A}, {false, false, false}, std::nullopt},
      {"the arrows stop at 9 and the change handling does not run there",
       {compteur(kExt, 9), clic(5, 5), monter(kExt)}, {9, 0, 0}, {D, A, A}, {false, false, false}, Rouge{kExt, 9}},
      {"the arrows stop at 0", {baisser(kExc)}, {0, 0, 0}, {A, A, A}, {false, false, false}, std::nullopt},
      {"a counter set to its own value runs its handling again",
       {compteur(kExt, 3), clic(5, 5), compteur(kExt, 3)}, {3, 0, 0}, {A, A, A}, {false, false, false},
       Rouge{kExt, 3}},
      {"a value outside 0..9 is refused", {compteur(kExt, 4), compteur(kExt, 10), compteur(kExt, -1)}, {4, 0, 0},
       {A, A, A}, {false, false, false}, Rouge{kExt, 4}},
      {"&Auto. makes a locked extraction kind wait",
       {compteur(kExt, 1), compteur(kExc, 1), {Pas::Auto}}, {1, 1, 0}, {A, A, A}, {true, true, false},
       Rouge{kExc, 1}},
      {"&Auto. paints every extraction border blue", {compteur(kExt, 1), {Pas::Auto}}, {1, 0, 0}, {A, A, A},
       {false, false, false}, std::nullopt},
      {"a double-click clears every kind",
       {compteur(kExt, 1), compteur(kExc, 2), compteur(kCol, 3), clic(5, 5), {Pas::Double}}, {0, 0, 0},
       {A, A, A}, {false, false, false}, std::nullopt},
  };
  // clang-format on
  for (const Cas& c : cas) {
    Zones z = neuves();
    jouer(z, c.pas);
    EXPECT_EQ(z.compteurs, c.compteurs) << c.pourquoi;
    for (Genre_zone g : kGenres)
      if (z.compteur(g) != 0) {
        EXPECT_EQ(z.etat(g), c.etats[static_cast<int>(g)]) << c.pourquoi << " kind " << int(g);
      }
    EXPECT_EQ(z.bascules, c.bascules) << c.pourquoi;
    for (Genre_zone g : kGenres)
      for (int k = 1; k <= Zones::kEmplacements; ++k) {
        const Rectangle_vue& r = z.emplacement(g, k);
        // Tests c.rouge first, since reading through an empty optional is undefined.
        const bool rouge = c.rouge && c.rouge->genre == g && c.rouge->emplacement == k;
        const Couleur_zone attendu = rouge       ? kBordCourant
                                     : g == kExt ? kBordExtraction
                                     : g == kExc ? kBordExclusion
                                                 : kBordColonne;
        // Colours are painted by a counter change only; before any, slots keep their default.
        if (z.compteur(g) != 0 || rouge) {
          EXPECT_EQ(r.bord, attendu) << c.pourquoi << " kind " << int(g) << " slot " << k;
        }
        if (g == kExc && z.compteur(g) != 0) {
          EXPECT_EQ(r.hachure, rouge ? kBordCourant : kBordExclusion) << c.pourquoi;
        }
        // Visibility goes by kind, not by slot: a counter of 1 already shows the kind's slots up
        // to kEmplacements.
        EXPECT_EQ(r.visible, z.compteur(g) != 0) << c.pourquoi << " kind " << int(g) << " slot " << k;
      }
  }
}

TEST(Zones, AKindSetToZeroEmptiesEverySlot) {
  Zones z = neuves();
  // Zero arrives while slot 4 is still being drawn, from (20, 30) to (60, 90).
  jouer(z, {compteur(kExc, 4), clic(20, 30), deplace(60, 90), compteur(kExc, 0)});
  for (int k = 1; k <= Zones::kEmplacements; ++k) {
    const Rectangle_vue& r = z.emplacement(kExc, k);
    EXPECT_EQ(r.gauche, 0);
    EXPECT_EQ(r.haut, 0);
    // An empty slot measures 1 by 1, not 0, which agrees with rectangles_page counting only slots
    // wider than 1.
    EXPECT_EQ(r.largeur, 1);
    EXPECT_EQ(r.hauteur, 1);
    EXPECT_FALSE(r.visible);
  }
}

TEST(Zones, ClicksDrawTheCurrentSlotAndAThirdClickStartsItAgain) {
  Zones z = neuves();
  jouer(z, {compteur(kExt, 1), clic(110, 60), deplace(210, 160), clic(210, 160)});
  // A reference into z, so the checks after later steps see the slot as it then stands.
  const Rectangle_vue& r = z.emplacement(kExt, 1);
  EXPECT_EQ(z.etat(kExt), A);
  EXPECT_EQ(r.gauche, 110);
  EXPECT_EQ(r.haut, 60);
  EXPECT_EQ(r.largeur, 100);
  EXPECT_EQ(r.hauteur, 100);
  jouer(z, {deplace(300, 300)});
  EXPECT_EQ(r.largeur, 100) << "a move between two drawings stretches nothing";
  jouer(z, {clic(40, 50)});
  EXPECT_EQ(z.etat(kExt), D);
  EXPECT_EQ(r.gauche, 40);
  EXPECT_EQ(r.haut, 50);
  EXPECT_EQ(r.largeur, 1);
  EXPECT_EQ(r.hauteur, 1);
  EXPECT_EQ(z.emplacement(kExt, 2).largeur, 1) << "the other slots keep what they hold";
}

TEST(Zones, TheRubberBandMovesTheEdgeThePointerLastCrossed) {
  struct Cas {
    std::string pourquoi;
    std::vector<double> xs;  // pointer moves after the first corner at x = 10
    double gauche, droite;
  };
  const std::vector<Cas> cas = {
      {"to the right: the left edge stays", {50}, 10, 50},
      {"back inside: the right edge follows", {50, 30}, 10, 30},
      {"past the left edge: the left edge follows, the right stays", {50, 30, 5}, 5, 30},
      {"to the left first", {4}, 4, 11},
      {"left, then far right: the right edge follows again", {4, 40}, 4, 40},
  };
  for (const Cas& c : cas) {
    Rectangle_vue r{10, 10, 1, 1, true};
    // etirer keeps in these which edge follows the pointer, so they start at 0 and last for a
    // whole drag.
    int gauche_mobile = 0;
    int haut_mobile = 0;
    // In the third case the right edge goes to 50 and then 30; 5 is left of the edge at 10, so the
    // left edge moves to 5 and the width becomes 25. Starting with 4 leaves the right edge at 10 +
    // 1 = 11.
    for (double x : c.xs) etirer(r, x, 20, gauche_mobile, haut_mobile);
    EXPECT_DOUBLE_EQ(r.gauche, c.gauche) << c.pourquoi;
    EXPECT_DOUBLE_EQ(r.gauche + r.largeur, c.droite) << c.pourquoi;
    EXPECT_GT(r.largeur, 0) << c.pourquoi;
    EXPECT_GT(r.hauteur, 0) << c.pourquoi;
  }
}

TEST(Zones, AutoShowsItsMessageOnlyOnTheSecondPress) {
  Zones z = neuves();
  EXPECT_FALSE(bouton_auto(z));
  EXPECT_EQ(z.mode_echantillon, Mode_echantillon::PremierCoin);
  // True comes back only when the mode was already PremierCoin; the press from Aucun and the one
  // from Etirement both give false.
  EXPECT_TRUE(bouton_auto(z));
  EXPECT_EQ(z.mode_echantillon, Mode_echantillon::PremierCoin);
  z.mode_echantillon = Mode_echantillon::Etirement;
  z.echantillon.visible = true;
  EXPECT_FALSE(bouton_auto(z)) << "the sample being stretched is given up";
  EXPECT_EQ(z.mode_echantillon, Mode_echantillon::Aucun);
  EXPECT_FALSE(z.echantillon.visible);
  EXPECT_FALSE(bouton_auto(z)) << "from no sample again: no message";
}

TEST(Zones, ADoubleClickWaitingForTheSampleLeavesTheSampleMode) {
  Zones z = neuves();
  changer_compteur(z, kExt, 2);
  bouton_auto(z);
  // Here the double-click ends the sample mode and stops there; with no sample awaited the same
  // call resets the counters to 0.
  double_clic_zones(z);
  EXPECT_EQ(z.mode_echantillon, Mode_echantillon::Aucun);
  EXPECT_FALSE(z.echantillon.visible);
  EXPECT_EQ(z.compteur(kExt), 2) << "the counters stay";
}

TEST(Zones, ReadersTakeSlotsRelativeToThePageOrigin) {
  // Drawn from view (110, 60) to (210, 160) with the page's origin at (-40, 20).
  const Rectangle_vue r{110, 60, 100, 100, true};
  // The page position is the view position minus the origin: 110 - (-40) = 150 and 60 - 20 = 40,
  // with the far ends at 250 and 140.
  const Rectangle_page p = rectangle_page(r, -40, 20);
  EXPECT_EQ(p.x1, 150);
  EXPECT_EQ(p.x2, 250);
  EXPECT_EQ(p.y1, 40);
  EXPECT_EQ(p.y2, 140);
  EXPECT_TRUE(p.contient(150, 40)) << "both ends belong to the zone";
  EXPECT_TRUE(p.contient(250, 140));
  EXPECT_FALSE(p.contient(251, 100));
  // The last argument is a percentage: 50 halves 150 to 75 and 140 to 70.
  const Rectangle_page t = rectangle_travail(r, -40, 20, 50);
  EXPECT_EQ(t.x1, 150 * 0.5);
  EXPECT_EQ(t.y2, 140 * 0.5);

  Zones z = neuves();
  z.emplacement(kCol, 2) = {10, 10, 30, 30, true};
  z.emplacement(kCol, 5) = {10, 10, 1, 30, true};
  EXPECT_TRUE(rectangles_page(z, kCol, 0, 0).empty()) << "counter 0: the kind is not used";
  // Assigned directly, so no change handling touches the slots set above. Slot 2 is read although
  // the counter is 1: a nonzero counter enables the kind, it does not limit the slots.
  z.compteurs[static_cast<int>(kCol)] = 1;
  const auto v = rectangles_page(z, kCol, 5, 5);
  ASSERT_EQ(v.size(), 1u) << "only slots wider than 1 count";
  EXPECT_EQ(v[0].x1, 5);
  EXPECT_EQ(v[0].x2, 35);
}

TEST(Zones, OkHidesTheSlotsNotInUse) {
  Zones z = neuves();
  z.emplacement(kExt, 1) = {10, 10, 1, 80, true};
  z.emplacement(kExt, 2) = {20, 20, 40, 30, true};
  z.emplacement(kCol, 3) = {20, 20, 40, 1, true};
  // A slot is hidden when either side is 1, as with 1 x 80 and 40 x 1.
  masquer_emplacements_inutilises(z);
  EXPECT_FALSE(z.emplacement(kExt, 1).visible);
  EXPECT_TRUE(z.emplacement(kExt, 2).visible);
  EXPECT_FALSE(z.emplacement(kCol, 3).visible);
}

}  // namespace
