/*
 * Checks the colour census of a zone against lists worked out by hand and against a slow, literal
 * model of the same algorithm. The census reads a picture tile by tile, gathers colours as decimal
 * text and, above ten distinct ones, merges neighbours in text order at a rising tolerance. Small
 * banded pictures pin down the merge rule, the memory of the last four reads and zones off the
 * page. The random test then asks both implementations for equal lists and equal tolerances.
 */
#include "autoconfig/recensement_couleurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace {

using platform::Colour;
using platform::Picture;
using platform::rgb;

// A picture of vertical bands, each `largeur` pixels wide, of the colours in order.
Picture bandes(const std::vector<Colour>& couleurs, int largeur, int hauteur) {
  Picture p(static_cast<int>(couleurs.size()) * largeur, hauteur);
  for (int x = 0; x < p.width(); ++x)
    for (int y = 0; y < hauteur; ++y) p.set_pixel(x, y, couleurs[static_cast<size_t>(x / largeur)]);
  return p;
}

Rectangle_page tout(const Picture& p) {
  return {0, 0, static_cast<double>(p.width() - 1), static_cast<double>(p.height() - 1)};
}

Resultat_recensement recenser(const Picture& p, const Rectangle_page& zone, Taille_tuile tuile) {
  return recensement_couleurs(view_of(p), zone, tuile);
}

// Sorts as text, like the census, not by value: "120" comes before "20", and "99" after "6553600".
std::vector<std::string> textes(std::vector<Colour> couleurs) {
  std::vector<std::string> t;
  for (Colour c : couleurs) t.push_back(std::to_string(c));
  std::sort(t.begin(), t.end());
  return t;
}

TEST(Recensement, DrawnZones) {
  std::vector<Colour> rouges;
  for (int r = 0; r <= 200; r += 20) rouges.push_back(rgb(r, 0, 0));
  // Ten colours far apart on every channel: multiples of 50 and one pair that
  // are neighbours in text order.
  const std::vector<Colour> eloignees = {100, 12800, 13107200, 150, 200, 250, 25600, 51200, 6553600};
  const Colour paire = rgb(50, 50, 50);  // 3289650
  // Nine distant colours, `paire` and one more make eleven, one above the ten at which merging
  // stops, so a single merge is expected.
  auto avec = [&](Colour autre) {
    std::vector<Colour> v = eloignees;
    v.push_back(paire);
    v.push_back(autre);
    return v;
  };
  // A merge drops the earlier of two neighbours in text order, here `c`. `c` must be present,
  // since erasing at the end iterator of a failed find is undefined.
  auto sans = [](std::vector<Colour> v, Colour c) {
    v.erase(std::find(v.begin(), v.end(), c));
    return textes(v);
  };
  // 99 and 100 are numeric neighbours but never text neighbours here: the
  // first merge is 100 with 130, at t = 30.
  const std::vector<Colour> cent_99 = {100, 130, 13107200, 160, 190, 220, 250, 25600, 51200, 6553600, 99};

  struct Cas {
    const char* pourquoi;
    std::vector<Colour> couleurs;
    Taille_tuile tuile;
    std::vector<std::string> liste;
    // Empty when no merge took place. Zero is a real result: a merge at t = 1 gives 1 / 2.55 =
    // 0.39, rounded to 0.
    std::optional<int> tolerance;
  };
  // clang-format off
  const Cas cas[] = {
      {"eleven reds 20 apart: 100 and 120 merge at t = 20, round(20 / 2.55)", rouges, {7, 5},
       {"0", "120", "140", "160", "180", "20", "200", "40", "60", "80"}, 8},
      {"one colour", {rgb(10, 20, 30)}, {4, 4}, {std::to_string(rgb(10, 20, 30))}, std::nullopt},
      {"two colours however far apart", {0, 0xFFFFFF}, {3, 3}, {"0", "16777215"}, std::nullopt},
      {"blues 1 apart merge at t = 2", avec(paire + 65536), {5, 6}, sans(avec(paire + 65536), paire), 1},
      {"reds 1 apart merge at t = 1", avec(paire + 1), {5, 6}, sans(avec(paire + 1), paire), 0},
      {"99 and 100 not compared", cent_99, {9, 2}, sans(cent_99, 100), 12},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    const Picture p = bandes(c.couleurs, 3, 4);
    // The tiles need not divide the picture: eleven bands make it 33 x 4, and tiles of 7 x 5 run
    // past its right and bottom edges.
    const Resultat_recensement r = recenser(p, tout(p), c.tuile);
    EXPECT_EQ(r.liste, c.liste);
    EXPECT_EQ(r.tolerance, c.tolerance);
  }
}

TEST(Recensement, ColourRepeatedWithinFourReadsOfTheSameOutsideIsNotAdded) {
  const Colour c = rgb(9, 9, 9);
  const Colour a = rgb(1, 0, 0), b = rgb(2, 0, 0), d = rgb(3, 0, 0), f = rgb(4, 0, 0);
  struct Cas {
    const char* pourquoi;
    std::vector<Colour> ligne;  // column 0 lies outside the zone
    std::vector<std::string> liste;
  };
  const Cas cas[] = {
      {"right after", {c, c, a, b, d}, textes({a, b, d})},
      {"four reads after", {c, a, b, d, c}, textes({a, b, d})},
      {"five reads after", {c, a, b, d, f, c}, textes({a, b, c, d, f})},
      // Every read shifts the four, also a read of a colour already among them.
      {"five reads after, four of one colour", {c, a, a, a, a, c}, textes({a, c})},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.pourquoi);
    Picture p(static_cast<int>(k.ligne.size()), 1);
    for (int x = 0; x < p.width(); ++x) p.set_pixel(x, 0, k.ligne[static_cast<size_t>(x)]);
    // The zone starts at column 1 but the 16 x 1 tile at column 0, so column 0 is read and
    // remembered without being added.
    const Rectangle_page zone{1, 0, static_cast<double>(p.width() - 1), 0};
    EXPECT_EQ(recenser(p, zone, {16, 1}).liste, k.liste);
  }
}

// The zones lie to the right of, below, and above and left of a 12 x 4 picture. The list stays
// empty, and so does the tolerance, as nothing is merged.
TEST(Recensement, ZoneOffThePageGivesNothing) {
  const Picture p = bandes({0, 255, 65280}, 4, 4);
  for (const Rectangle_page& zone :
       {Rectangle_page{20, 0, 30, 3}, Rectangle_page{0, 10, 11, 20}, Rectangle_page{-9, -9, -1, -1}}) {
    const Resultat_recensement r = recenser(p, zone, {5, 5});
    EXPECT_TRUE(r.liste.empty());
    EXPECT_EQ(r.tolerance, std::nullopt);
  }
}

// The census as the algorithm states it, literally: a sorted list of strings
// with its duplicates, the pairwise removal, the merge removing entry k.
struct Litteral {
  std::vector<std::string> liste;
  std::optional<int> jauge;
  // Counts additions over the whole run, duplicates included, whereas `entrees` shrinks at each
  // early merge.
  long ajouts = 0;

  // The sorted list box holds its entries in a sorted multiset until a merge reads them.
  std::multiset<std::string> entrees;
  void ajouter(const std::string& s) {
    entrees.insert(s);
    ++ajouts;
  }
  // Red is the lowest byte, then green, then blue: 12800 gives 0, 50, 0 because 12800 / 256 = 50.
  static void composantes(const std::string& s, int& r, int& g, int& b) {
    const long v = std::stol(s);
    r = static_cast<int>(v % 256);
    g = static_cast<int>(v / 256 % 256);
    b = static_cast<int>(v / 65536 % 256);
  }
  // Copies the multiset into `liste`, keeps one of each text, then merges neighbours while t rises
  // from 1 to 255. With ten or fewer distinct texts it returns early and leaves `jauge` alone, so
  // a value set by an earlier merge survives the last call.
  void fusion() {
    liste.assign(entrees.begin(), entrees.end());
    for (int i = static_cast<int>(liste.size()) - 1; i >= 0; --i)
      for (int j = static_cast<int>(liste.size()) - 1; j >= i + 1; --j)
        if (liste[static_cast<size_t>(j)] == liste[static_cast<size_t>(i)]) {
          // An entry goes when an equal one follows it. As i runs downwards, the erase shifts only
          // entries already visited.
          liste.erase(liste.begin() + i);
          break;
        }
    if (liste.size() <= 10) return;
    for (int t = 1; t <= 255; ++t) {
      size_t k = 0;
      // The size is tested after each erase, so merging can stop in the middle of a pass. After an
      // erase k stays put: the entry that moved into its place is compared with its own successor
      // at the same t.
      while (liste.size() > 10 && k + 1 < liste.size()) {
        int r1, g1, b1, r2, g2, b2;
        composantes(liste[k], r1, g1, b1);
        composantes(liste[k + 1], r2, g2, b2);
        // Blue is compared strictly, red and green are not: reds 1 apart merge at t = 1, blues 1
        // apart only at t = 2.
        if (std::abs(r1 - r2) <= t && std::abs(g1 - g2) <= t && std::abs(b1 - b2) < t) {
          liste.erase(liste.begin() + static_cast<long>(k));
          // Turns t from a scale of 255 into a percentage: 20 / 2.55 = 7.84 gives 8. Each merge
          // overwrites the value, so the last one counts.
          jauge = static_cast<int>(std::nearbyint(t / 2.55));
        } else {
          ++k;
        }
      }
    }
  }
  // Tiles are taken row by row, and pixels row by row inside each tile. A tile that touches the
  // zone is read whole, so pixels outside the zone still pass through `derniers` and can keep a
  // colour from being added. The result therefore depends on the tile size, and both
  // implementations must be given the same one.
  void recenser(const Picture& p, const Rectangle_page& z, Taille_tuile tuile) {
    long derniers[4] = {-1, -1, -1, -1};
    for (int y0 = 0; y0 <= p.height(); y0 += tuile.hauteur) {
      if (y0 + tuile.hauteur < z.y1 || y0 > z.y2) continue;
      for (int x0 = 0; x0 <= p.width(); x0 += tuile.largeur) {
        if (x0 + tuile.largeur < z.x1 || x0 > z.x2) continue;
        for (int dy = 0; dy < tuile.hauteur; ++dy)
          for (int dx = 0; dx < tuile.largeur; ++dx) {
            const int x = x0 + dx, y = y0 + dy;
            const long c = p.pixel(x, y);
            if (c != derniers[0] && c != derniers[1] && c != derniers[2] && c != derniers[3]) {
              if (x >= z.x1 && x <= z.x2 && y >= z.y1 && y <= z.y2 && c != -1) {
                ajouter(std::to_string(c));
                // Duplicates count towards this limit. The multiset restarts from the merged list,
                // so colours read later are weighed against the survivors only.
                if (entrees.size() > 30000) {
                  fusion();
                  entrees = {liste.begin(), liste.end()};
                }
              }
            }
            derniers[3] = derniers[2];
            derniers[2] = derniers[1];
            derniers[1] = derniers[0];
            derniers[0] = c;
          }
      }
    }
    fusion();
  }
};

TEST(Recensement, SeededRandomZonesMatchTheLiteralCensus) {
  std::mt19937 alea(20240611);
  // Colours near one another on some channels, so that merges happen at many tolerances.
  std::vector<Colour> palette;
  for (int k = 0; k < 24; ++k)
    palette.push_back(
        rgb(static_cast<int>(alea() % 40) * 3, static_cast<int>(alea() % 6) * 40, static_cast<int>(alea() % 30)));
  Picture p(300, 220);
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) p.set_pixel(x, y, palette[alea() % palette.size()]);
  struct Cas {
    Rectangle_page zone;
    Taille_tuile tuile;
  };
  // The full page has 66000 pixels drawn from 24 colours, so even without the repeats within four
  // reads the additions pass 30000 and force an early merge.
  std::vector<Cas> cas = {{{0, 0, 299, 219}, {36, 35}}};  // more than 30000 additions
  for (int k = 0; k < 12; ++k) {
    // Corners fall between -10 and 309 across and between -10 and 229 down, so a zone may stick
    // out of the page or miss it.
    const double x1 = static_cast<double>(alea() % 320) - 10, y1 = static_cast<double>(alea() % 240) - 10;
    cas.push_back({{x1, y1, x1 + alea() % 120, y1 + alea() % 90},
                   {static_cast<int>(1 + alea() % 40), static_cast<int>(1 + alea() % 40)}});
  }
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.zone.x1 << "," << c.zone.y1 << " " << c.tuile.largeur << "x"
                                      << c.tuile.hauteur);
    Litteral l;
    l.recenser(p, c.zone, c.tuile);
    // Only the first case is sure to be large enough; this check keeps it from silently ceasing to
    // exercise the early merge.
    if (&c == &cas[0]) {
      EXPECT_GT(l.ajouts, 30000);
    }
    const Resultat_recensement r = recenser(p, c.zone, c.tuile);
    EXPECT_EQ(r.liste, l.liste);
    EXPECT_EQ(r.tolerance, l.jauge);
  }
}

}  // namespace
