#include <gtest/gtest.h>

#include <algorithm>

#include "correction/mise_en_texte.h"
#include "correction/mise_en_texte_internal.h"
#include "mise_en_texte_cas.h"

namespace {

Zone_colonne zone(double gauche, double haut, double largeur, double hauteur) {
  return {gauche, haut, largeur, hauteur};
}

struct Coins {
  int x1, y1, x2, y2;
  bool operator==(const Coins&) const = default;
};
Coins coins(const Caractere& c) { return {c.car_x1, c.car_y1, c.car_x2, c.car_y2}; }

std::ostream& operator<<(std::ostream& o, const Coins& c) {
  return o << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
}

// Two columns side by side under a title: the left one drawn as zone 2, the
// right one as zone 1. The left zone starts at the page's margin, so the
// right column's boxes, once at x = 10, lie outside it (a moved box that
// lands in a later zone is moved again).
struct Deux_colonnes {
  Colonnes colonnes;
  table_car_t table;
  Deux_colonnes() {
    colonnes.nombre = 2;
    colonnes.zones[1] = zone(30, 50, 100, 100);   // zone 2, left
    colonnes.zones[0] = zone(200, 50, 100, 100);  // zone 1, right
    // clang-format off
    table = {
        boite(50, 10, 60, 20, "T"),     // title, in no zone
        boite(40, 60, 50, 70, "G"),     // left column, first line
        boite(210, 60, 220, 70, "D"),   // right column, first line
        boite(40, 100, 50, 110, "H"),   // left column, second line
        boite(210, 100, 220, 110, "E"), // right column, second line
    };
    // clang-format on
  }
};

TEST(MiseEnColonne, ZoneUnAvantZoneDeuxSousLesBoitesHorsZone) {
  Deux_colonnes p;
  mise_en_colonne(p.table, 5, p.colonnes);
  // The title's bottom (20) is zone 1's new top; zone 1's lowest bottom
  // (110 - 50 + 20 = 80) is zone 2's new top; each zone's left edge at x = 0.
  EXPECT_EQ(coins(p.table[0]), (Coins{50, 10, 60, 20}));
  EXPECT_EQ(coins(p.table[2]), (Coins{10, 60 - 50 + 20, 20, 70 - 50 + 20}));
  EXPECT_EQ(coins(p.table[4]), (Coins{10, 100 - 50 + 20, 20, 110 - 50 + 20}));
  EXPECT_EQ(coins(p.table[1]), (Coins{10, 60 - 50 + 80, 20, 70 - 50 + 80}));
  EXPECT_EQ(coins(p.table[3]), (Coins{10, 100 - 50 + 80, 20, 110 - 50 + 80}));
}

TEST(MiseEnColonne, SeulementQuandLeCompteNEstPasNul) {
  Extraction_en_cours run;
  for (int nombre : {2, 1, 0}) {
    Deux_colonnes p;
    p.colonnes.nombre = nombre;
    Texte_resultat resultat;
    Etapes_assemblage etapes;
    etapes.correction = etapes_neutres();
    ASSERT_TRUE(mise_en_texte(p.table, 5, {p.colonnes}, resultat, etapes));
    if (nombre != 0) {
      // Every zone is tested whatever the count: with 1, zone 2 still moves.
      // The stacked rows are then put in page order: find the boxes by code.
      const auto boite_de = [&p](const char* code) {
        return *std::find_if(p.table.begin(), p.table.begin() + 5,
                             [code](const Caractere& c) { return codes_de(c) == code; });
      };
      EXPECT_EQ(coins(boite_de("D")), (Coins{10, 30, 20, 40})) << nombre;
      EXPECT_EQ(coins(boite_de("G")), (Coins{10, 90, 20, 100})) << nombre;
    } else {
      EXPECT_EQ(coins(p.table[2]), (Coins{210, 60, 220, 70})) << "count 0: nothing moves";
      EXPECT_EQ(coins(p.table[1]), (Coins{40, 60, 50, 70})) << "count 0: nothing moves";
      EXPECT_EQ(resultat.texte, "T\r\nG D\r\nH E") << "count 0: the page read across";
    }
  }
}

TEST(MiseEnColonne, BordsDesZones) {
  struct Cas_bord {
    Caractere boite;
    Coins attendu;
    const char* pourquoi;
  };
  // Zone 1 spans x 100..150, y 100..140; an outside box reaches y 30.
  const std::vector<Cas_bord> cas = {
      {boite(100, 100, 150, 140), {0, 30, 50, 70}, "exactly on the zone's edges: moved"},
      {boite(100, 100, 150, 141), {100, 100, 150, 141}, "one pixel past the bottom: not moved"},
      {boite(100, 100, 151, 140), {100, 100, 151, 140}, "one pixel past the right: not moved"},
      {boite(99, 100, 150, 140), {99, 100, 150, 140}, "one pixel left of the zone: not moved"},
      {boite(100, 99, 150, 140), {100, 99, 150, 140}, "one pixel above the zone: not moved"},
      {boite(120, 110, 125, 115), {20, 40, 25, 45}, "inside: left edge to 0, top to the outside bottom"},
  };
  for (const Cas_bord& c : cas) {
    Colonnes colonnes;
    colonnes.nombre = 1;
    colonnes.zones[0] = zone(100, 100, 50, 40);
    colonnes.zones[1] = zone(500, 500, 10, 10);
    colonnes.zones[2] = zone(500, 500, 10, 10);
    for (int k = 3; k < Colonnes::kZones; ++k) colonnes.zones[k] = zone(500, 500, 10, 10);
    table_car_t table = {boite(400, 10, 410, 30), c.boite};
    mise_en_colonne(table, 2, colonnes);
    EXPECT_EQ(coins(table[1]), c.attendu) << c.pourquoi;
    EXPECT_EQ(coins(table[0]), (Coins{400, 10, 410, 30})) << c.pourquoi;
  }
}

TEST(MiseEnColonne, OrdreEtPlacesDesZones) {
  struct Cas_zones {
    std::vector<std::pair<int, Zone_colonne>> zones;  // zone number, rectangle
    table_car_t boites;
    std::vector<Coins> attendus;
    const char* pourquoi;
  };
  const std::vector<Cas_zones> cas = {
      {{{2, zone(300, 90, 50, 50)}},
       {boite(0, 0, 10, 20), boite(310, 100, 320, 110)},
       {{0, 0, 10, 20}, {10, 10, 20, 20}},
       "zone 1 holds no box: zone 2 is placed from y = 0, over the outside boxes"},
      {{{1, zone(300, 100, 50, 50)}, {2, zone(0, 0, 40, 40)}},
       {boite(310, 100, 320, 110)},
       {{10, 10, 20, 20}},
       "every box in zones: zone 1's top goes to 0; the box moved lies in zone 2 and is moved again"},
      {{{1, zone(100.5, 100, 50, 50)}},
       {boite(101, 100, 103, 110), boite(102, 100, 104, 110)},
       {{0, 0, 2, 10}, {2, 0, 4, 10}},
       "a fractional zone edge: the new coordinates rounded half to even"},
      {{{1, zone(-40000, 0, 80000, 100)}},
       {boite(30000, 10, 30010, 20)},
       {{70000, 10, 70010, 20}},
       "a zone far off the page: the boxes moved past 32767 pixels"},
      {{{1, zone(-3e9, 0, 4e9, 100)}},
       {boite(30000, 10, 30010, 20)},
       {{INT32_MAX, 10, INT32_MAX, 20}},
       "a zone farther than 32 bits reach: the coordinates kept within 32 bits"},
  };
  for (const Cas_zones& c : cas) {
    Colonnes colonnes;
    colonnes.nombre = 1;  // every zone is tested whatever the count
    for (auto& z : colonnes.zones) z = zone(-5000, -5000, 1, 1);
    for (const auto& [k, r] : c.zones) colonnes.zones[k - 1] = r;
    table_car_t table = c.boites;
    mise_en_colonne(table, static_cast<int>(table.size()), colonnes);
    for (size_t i = 0; i < c.attendus.size(); ++i) EXPECT_EQ(coins(table[i]), c.attendus[i]) << c.pourquoi;
  }
}

TEST(MiseEnColonne, AvancementParZone) {
  Avancement_enregistre suivi;
  Deux_colonnes p;
  mise_en_colonne(p.table, 5, p.colonnes);
  EXPECT_EQ(suivi.etapes, std::vector<std::string>{"Mise en colonne"});
  EXPECT_EQ(suivi.pourcentages, (std::vector<int>{0, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

}  // namespace
