// The layout walk with fixed metrics: where each character goes, where the
// caret bar stands, where a click puts the caret, and the cached walk against
// the walk exactly as the editor describes it.
#include "rtf/disposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "mesure_fixe.h"

namespace {

using essai_rtf::appliquer_forme;
using essai_rtf::cadre;
using essai_rtf::document;
using essai_rtf::Mesure_fixe;

// An expected glyph corner: x is the pen before the character and y the top of the character
// itself, which can be lower than its line's top when the line is taller.
struct Place {
  int position;  // 1-based character
  double x;
  double y;
};

// Sizes here are pixels: a character of size p is p wide and its line p + 2 high.
TEST(Disposition, CharactersStandWhereTheWalkPutsThem) {
  struct Cas {
    const char* pourquoi;
    std::string texte;
    double largeur;
    // Characters not listed here count as size 10: 10 wide, 12 high, a space 5 wide.
    std::vector<std::pair<int, float>> tailles;  // position, size
    std::vector<std::pair<int, int>> decalages;  // paragraph, level
    std::vector<int16_t> arrets;                 // paragraph 0
    std::vector<Place> places;
  };
  // clang-format off
  const Cas cas[] = {
      {"a line wraps at the right edge; the space still fits, the next word goes to x = 0 one line lower",
       "abcd efgh", 45, {}, {}, {}, {{1, 0, 0}, {4, 30, 0}, {5, 40, 0}, {6, 0, 12}, {9, 30, 12}}},
      {"continuation lines start at x = 0 without the paragraph's indent", "abcdef", 45, {}, {{0, 1}}, {},
       {{1, 20, 0}, {2, 30, 0}, {3, 0, 12}, {6, 30, 12}}},
      {"a wrapped paragraph's first line is as tall as its tallest character; each later line as its own tallest "
       "from its start on",
       "abcd", 25, {{3, 20}}, {}, {}, {{1, 0, 8}, {2, 10, 8}, {3, 0, 22}, {4, 0, 44}}},
      {"indents of 4, 8 and 12 spaces, each of its paragraph", "a\r\nb\r\nc\r\nd", 200, {},
       {{0, 1}, {1, 2}, {2, 3}}, {}, {{1, 20, 0}, {4, 40, 12}, {7, 60, 24}, {10, 0, 36}}},
      {"a tab goes to the first stop beyond the pen; with no further stop it is drawn as a character", "a\tb\tc\td",
       200, {}, {}, {0, 0, 0, 0, 0, 0, 25, 50}, {{1, 0, 0}, {3, 25, 0}, {5, 50, 0}, {6, 60, 0}, {7, 70, 0}}},
      {"a stop the pen has reached already is passed over", "abc\td", 200, {}, {}, {0, 0, 0, 0, 0, 0, 30, 45},
       {{5, 45, 0}}},
      {"a character wider than the text area stays on its line at the start, and wraps after another one", "WaW",
       45, {}, {}, {}, {{1, 0, 0}, {2, 0, 12}, {3, 0, 24}}},
      {"two CR LF make an empty line as high as the second break character", "a\r\n\r\nb", 200, {{4, 30}}, {}, {},
       {{1, 0, 0}, {6, 0, 44}}},
      {"a character's bottom lies a fifth of the height difference above the line's bottom", "aB", 200, {{2, 30}},
       {}, {}, {{1, 0, 16}, {2, 10, 0}}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    Document_rtf d = document(c.texte);
    appliquer_forme(d, c.tailles, c.decalages, c.arrets);
    Mesure_fixe m;
    Cache_mesure cache(m);
    const Disposition r = disposer(d, cadre(c.largeur), cache, 1e9);
    for (const Place& p : c.places) {
      // Glyphs are searched by character and corner rather than by index, since line breaks and
      // tabs that reach a stop leave no glyph and shift the numbering.
      const auto it = std::find_if(r.glyphes.begin(), r.glyphes.end(), [&](const Glyphe& g) {
        return g.c == d.car(p.position) && std::abs(g.x - p.x) < 0.01 && std::abs(g.y - p.y) < 0.01;
      });
      EXPECT_NE(it, r.glyphes.end()) << c.pourquoi << ": character " << p.position << " ('" << d.car(p.position)
                                     << "') at (" << p.x << ", " << p.y << ")";
    }
  }
}

// ---------------------------------------------------------------- the walk as described

struct Glyphe_ref {
  double x, y;
  uint8_t c;
};
struct Reference {
  std::vector<Glyphe_ref> glyphes;
  int largeur_texte_max = 0;
  double y_stylo = 0;
  double h = 0;
};

// Every visual line measured from its start to the end of its run, every
// character measured anew, everything drawn.
Reference marche_litterale(const Document_rtf& d, const Cadre_marche& c, Mesure& m) {
  const int n = d.longueur();
  Reference r;
  // Widths are measured with bold and italic, heights without, so callers choose through styles;
  // face and pixel size stay the same either way.
  auto police = [&](int k, double points, bool styles) {
    const Cellule_rtf& cel = d.cellule(k);
    return Police_mesure{cel.police, static_cast<int16_t>(pixels_police(points)), styles && cel.gras == 1,
                         styles && cel.italique == 1};
  };
  auto taille = [&](int k) { return d.cellule(k).taille * c.echelle * 1.1; };
  auto hauteur_ligne = [&](int i) {
    // A line that starts past the text, as after a final CR LF or in an empty text, takes the
    // height of a space in cell n + 1.
    if (i > n) return static_cast<double>(m.mesurer(police(i, taille(i), false), " ").hauteur);
    double h = 0;
    for (int k = i; k <= n; ++k) {
      char ch = static_cast<char>(d.car(k));
      if (ch == 13 || ch == 10) ch = ' ';
      h = std::max(h, static_cast<double>(m.mesurer(police(k, taille(k), false), std::string(1, ch)).hauteur));
      // The run ends at the CR, not where the line wraps, so a tall character further down the
      // paragraph also raises this line. The CR itself is measured first, which gives a blank line
      // its height.
      if (d.car(k) == 13) break;
    }
    return h;
  };
  int i = 1;
  int ligne = 0;
  double y = c.haut;
  double h = 0;
  double x = c.origine_x;
  int pen = 0;  // the cell the pen's face and styles come from
  // The old height is added to y before h is replaced; with h at 0 the first call leaves y at the
  // top margin. The new height is measured from i, so i must already stand on the new line's first
  // character.
  auto nouvelle = [&](bool retrait) {
    y += h;
    h = hauteur_ligne(i);
    if (!retrait) return;
    // Levels outside 1 to 3 add no indent. The width is measured with the cell under pen, which
    // after a line break is still the CR's cell, not the new paragraph's first.
    const int niveau = d.decalage_de(ligne);
    if (niveau >= 1 && niveau <= 3)
      x += m.mesurer(police(pen, c.points_retrait, true), std::string(4 * niveau, ' ')).largeur;
    r.largeur_texte_max = std::max(r.largeur_texte_max, static_cast<int>(std::nearbyint(x + 10)));
  };
  r.y_stylo = c.haut;
  nouvelle(true);
  while (i <= n) {
    pen = i;
    const uint8_t ch = d.car(i);
    // Only the pair starts a paragraph; a lone CR or LF falls through to the test below, which
    // skips it without moving the pen.
    if (ch == 13 && d.car(i + 1) == 10) {
      ++ligne;
      i += 2;
      x = c.origine_x;
      nouvelle(true);
      continue;
    }
    bool ordinaire = true;
    if (ch == 9) {
      Tabulations_ligne t = d.tabulations_de(ligne);
      std::sort(t.begin(), t.end());
      for (const int16_t s : t) {
        // The comparison is strict: with stops at 30 and 45 and the pen at 30, the tab goes to 45.
        // Stops below 1 count as unset, and if none qualifies ordinaire stays true and the tab is
        // measured and drawn.
        if (s >= 1 && c.origine_x + s * c.echelle_tabs > x) {
          x = c.origine_x + s * c.echelle_tabs;
          ordinaire = false;
          break;
        }
      }
    } else if (ch == 0 || ch == 10 || ch == 13) {
      ordinaire = false;
    }
    if (ordinaire) {
      const double w = m.mesurer(police(i, taille(i), true), std::string(1, static_cast<char>(ch))).largeur;
      const double hc = m.mesurer(police(i, taille(i), false), std::string(1, static_cast<char>(ch))).hauteur;
      // A character that ends exactly at the edge stays: in a width of 45 a space from 40 to 45
      // fits, and the next letter wraps. At the origin nothing wraps, so a character wider than
      // the area is placed there instead of leaving an empty line above it.
      if ((x - c.origine_x) + w > c.largeur_zone && x != c.origine_x && !c.sans_coupure) {
        x = c.origine_x;
        nouvelle(false);
      }
      r.y_stylo = y + h - hc - h / 5 + hc / 5;
      r.glyphes.push_back({x, r.y_stylo, ch});
      x += w;
      r.largeur_texte_max = std::max(r.largeur_texte_max, static_cast<int>(std::nearbyint(x + 10)));
    }
    ++i;
  }
  r.h = h;
  return r;
}

// Random texts, sizes, indents, stops and frames go through both walks, which must agree on every
// visible glyph and on the totals. The seed is fixed, so a failing run number can be repeated.
TEST(Disposition, TheCachedWalkEqualsTheWalkAsDescribed) {
  std::mt19937 hasard(20240601);
  const std::string lettres = "abcdeW   \t,.";
  for (int essai = 0; essai < 300; ++essai) {
    std::string texte;
    const int longueur = std::uniform_int_distribution<int>(0, 400)(hasard);
    for (int k = 0; k < longueur; ++k) {
      const int tirage = std::uniform_int_distribution<int>(0, 40)(hasard);
      if (tirage == 0) texte += "\r\n";
      else if (tirage == 1) texte += '\r';  // a CR alone ends a height run, not a paragraph
      else texte += lettres[static_cast<size_t>(tirage) % lettres.size()];
    }
    Document_rtf d = document(texte);
    // Cell 0 is the pen's cell before the first character, and the cell after the last one gives
    // the height of a line that starts past the text; both need values too.
    for (int p = 0; p <= d.longueur() + 1; ++p) {
      Cellule_rtf& cel = d.cellules[static_cast<size_t>(p)];
      cel.taille = static_cast<float>(std::uniform_int_distribution<int>(4, 30)(hasard));
      cel.gras = std::uniform_int_distribution<int>(0, 3)(hasard) == 0;
      cel.italique = std::uniform_int_distribution<int>(0, 5)(hasard) == 0;
    }
    for (int l = 0; l < 20; ++l) {
      // Levels 0 and 4 are drawn as well, to check that they give no indent.
      d.set_decalage(l, static_cast<int16_t>(std::uniform_int_distribution<int>(0, 4)(hasard)));
      for (int k = 1; k <= 8; ++k)
        if (std::uniform_int_distribution<int>(0, 2)(hasard) == 0)
          d.set_tabulation(l, k, static_cast<int16_t>(std::uniform_int_distribution<int>(0, 300)(hasard)));
      std::sort(d.tabulations[static_cast<size_t>(l)].begin(), d.tabulations[static_cast<size_t>(l)].end());
    }
    Cadre_marche c = cadre(std::uniform_int_distribution<int>(-20, 400)(hasard),
                           std::uniform_int_distribution<int>(0, 9)(hasard) == 0);
    c.echelle = essai_rtf::kZoomPixels * std::uniform_real_distribution<double>(0.3, 3)(hasard);
    c.echelle_tabs = std::uniform_real_distribution<double>(0.3, 3)(hasard);
    c.origine_x = std::uniform_int_distribution<int>(0, 1)(hasard) * 40;
    c.haut = std::uniform_int_distribution<int>(0, 1)(hasard) * 80;
    Mesure_fixe m;
    const Reference attendu = marche_litterale(d, c, m);
    const double visible = std::uniform_int_distribution<int>(0, 1)(hasard) ? 1e9 : 60;
    Cache_mesure cache(m);
    const Disposition r = disposer(d, c, cache, visible);
    size_t attendus = 0;
    // Glyphs at or below the limit are passed over, and attendus counts the others, so it is also
    // the index of the matching glyph in the result.
    for (const Glyphe_ref& g : attendu.glyphes) {
      if (g.y >= visible) continue;
      ASSERT_LT(attendus, r.glyphes.size()) << "essai " << essai;
      const Glyphe& obtenu = r.glyphes[attendus++];
      ASSERT_EQ(obtenu.c, g.c) << "essai " << essai;
      ASSERT_NEAR(obtenu.x, g.x, 1e-3) << "essai " << essai;
      ASSERT_NEAR(obtenu.y, g.y, 1e-3) << "essai " << essai;
    }
    EXPECT_EQ(attendus, r.glyphes.size()) << "essai " << essai << ": nothing is kept below the visible part";
    // The totals are compared with the whole reference walk even when drawing stops at 60, so
    // disposer must go on to the end of the text.
    EXPECT_EQ(r.largeur_texte_max, attendu.largeur_texte_max) << "essai " << essai;
    EXPECT_NEAR(r.y_stylo, attendu.y_stylo, 1e-6) << "essai " << essai;
    EXPECT_NEAR(r.h, attendu.h, 1e-6) << "essai " << essai;
  }
}

TEST(Disposition, ATextAreaWithNoRoomDrawsNothingAndEndsTheWalk) {
  Document_rtf d = document("abc\r\n\tde");
  d.set_tabulation(1, 1, 5);
  for (const double largeur : {0.0, -30.0}) {
    Mesure_fixe m;
    Cache_mesure cache(m);
    const Disposition r = disposer(d, cadre(largeur), cache, 0);
    EXPECT_TRUE(r.glyphes.empty()) << "no height: nothing is drawn";
    // a, b and c stand at 0, 12 and 24; the second paragraph starts at 36, where the tab moves the
    // pen to 5, so d wraps to 48 and e to 60.
    EXPECT_EQ(r.y_stylo, 5 * 12) << "every character on a line of its own";
    EXPECT_TRUE(placer_barre(d, cadre(largeur), cache, 3).hauteur > 0);
    EXPECT_EQ(position_clic(d, cadre(largeur), cache, 0, 1000), d.longueur());
  }
}

// ---------------------------------------------------------------- the caret bar

TEST(Disposition, TheCaretBarStandsBeforeTheCharacterAfterTheCaret) {
  struct Cas {
    const char* pourquoi;
    std::string texte;
    // The number of characters before the caret: 0 is the start of the text, and cell curseur + 1
    // gives the bar its font.
    int curseur;
    std::vector<std::pair<int, int>> decalages;
    std::vector<std::pair<int, float>> tailles;
    double gauche, haut, hauteur;
  };
  // clang-format off
  const Cas cas[] = {
      {"an empty text: at the first line's indent, as high as the empty cell 1", "", 0, {{0, 2}}, {{1, 20}}, 40, 0,
       22},
      {"at the end of a line that holds characters: right after its last one", "ab\r\ncd", 2, {}, {}, 20, 0, 12},
      {"inside a line: before the next character", "abc", 1, {}, {}, 10, 0, 12},
      {"at the start of a paragraph: at its indent", "ab\r\ncd", 4, {{1, 1}}, {}, 20, 12, 12},
      {"at the end of the text: after the last character, in the font of the cell after it, which may rise above "
       "the line",
       "ab", 2, {}, {{3, 20}}, 20, 12 - 22 - 12 / 5.0 + 22 / 5.0, 22},
      {"after a final line break: on the new empty line", "ab\r\n", 4, {}, {}, 0, 12, 12},
      {"placed in the font of the character after the caret", "ab", 1, {}, {{2, 20}}, 10, 0, 22},
  };
  // clang-format on
  for (const Cas& c : cas) {
    Document_rtf d = document(c.texte);
    appliquer_forme(d, c.tailles, c.decalages);
    Mesure_fixe m;
    Cache_mesure cache(m);
    const Barre_curseur b = placer_barre(d, cadre(200), cache, c.curseur);
    EXPECT_DOUBLE_EQ(b.gauche, c.gauche) << c.pourquoi;
    // For the end of the text with size 20 in cell 3 the bar is 22 high in a line of 12, so its
    // top is 12 - 22 - 2.4 + 4.4 = -8.
    EXPECT_DOUBLE_EQ(b.haut, c.haut) << c.pourquoi;
    EXPECT_DOUBLE_EQ(b.hauteur, c.hauteur) << c.pourquoi;
  }
}

TEST(Disposition, TheLineEndTestOfTheCaretUsesTheCharacterBeforeIt) {
  // "abcd" in 35 pixels: d wraps. With the caret before d the test is made
  // with c's width, which still ends the line at 30 + 10 > 35.
  Document_rtf d = document("abcd");
  Mesure_fixe m;
  Cache_mesure cache(m);
  const Barre_curseur b = placer_barre(d, cadre(35), cache, 3);
  EXPECT_DOUBLE_EQ(b.gauche, 0);
  EXPECT_DOUBLE_EQ(b.haut, 12);
  // Right after a tab stop the test is made with nothing: the bar stays on the stop.
  Document_rtf t = document("a\tb");
  t.set_tabulation(0, 1, 34);
  // b would end at 34 + 10 = 44 and wraps, so a test made with b's width would put the bar at the
  // start of the next line.
  const Barre_curseur apres_tab = placer_barre(t, cadre(35), cache, 2);
  EXPECT_DOUBLE_EQ(apres_tab.gauche, 34);
  EXPECT_DOUBLE_EQ(apres_tab.haut, 0);
}

// ---------------------------------------------------------------- the click

TEST(Disposition, AClickPutsTheCaretWhereTheTableSays) {
  struct Cas {
    const char* pourquoi;
    std::string texte;
    std::vector<std::pair<int, int>> decalages;
    double largeur;
    double x, y;
    // The caret as a count of characters before it; nullopt would mean that the click leaves the
    // caret where it is.
    std::optional<int> position;
  };
  // Lines are 12 high; characters 10 wide, spaces 5.
  // clang-format off
  const Cas cas[] = {
      {"left of the text area: the start of that visual line, a wrapped one too", "abcd efgh", {}, 45, 0, 15, 5},
      {"left of the text area on the first line: the start of the text", "abcd efgh", {}, 45, 0, 3, 0},
      {"right of the text area: the end of the first paragraph that reaches below", "ab\r\ncd\r\nef", {}, 200, 200,
       15, 6},
      {"in the top margin: the end of the first paragraph", "ab\r\ncd\r\nef", {}, 200, 200, -5, 2},
      {"beside the last paragraph, below the top of its last character: the end of the text", "ab\r\ncd", {}, 200,
       200, 20, 6},
      {"in the bottom margin: the end of the text", "ab\r\ncd\r\nef", {}, 200, 200, 500, 10},
      {"below the last line, inside the text area: the end of the text", "ab cd", {}, 200, 30, 100, 5},
      {"on the left half of a character: after it", "abc", {}, 200, 12, 5, 2},
      {"on the right half of a character: after it", "abc", {}, 200, 19, 5, 2},
      {"right of the last character of a paragraph: its end", "abc\r\nde", {}, 200, 150, 5, 3},
      {"in the first paragraph's indent: after its first character", "abc", {{0, 1}}, 200, 5, 5, 1},
      {"in another paragraph's indent: at its start", "ab\r\ncd", {{1, 1}}, 200, 5, 15, 4},
      {"on a blank line right of its indent: in the next paragraph, as on its first line", "ab\r\n\r\ncd", {}, 200, 5,
       15, 7},
      {"on a blank line at its left edge: its start", "ab\r\n\r\ncd", {}, 200, 0, 15, 4},
      {"right of a wrapped line's end: after the first character of the next visual line that reaches x",
       "ab Wcd", {}, 48, 30, 5, 4},
      {"right of a wrapped line's end and of the next one: the paragraph's end", "abcd efgh\r\nx", {}, 48, 46, 5, 9},
  };
  // clang-format on
  for (const Cas& c : cas) {
    Document_rtf d = document(c.texte);
    appliquer_forme(d, {}, c.decalages);
    Mesure_fixe m;
    Cache_mesure cache(m);
    // In "ab Wcd" the first line ends at 25, so a click at x = 30 goes on to the next one, where
    // W, character 4, reaches 30: the answer is 4. In "abcd efgh" neither line reaches 46, the
    // second ending at 40, and the answer is the paragraph's end, 9.
    EXPECT_EQ(position_clic(d, cadre(c.largeur), cache, c.x, c.y), c.position) << c.pourquoi;
  }
}

TEST(Disposition, AClickAboveTheLastCharacterBesideTheLastParagraphLeavesTheCaret) {
  // The last line is tall because of its first character; its last one
  // stands low in it. A release right of the line, above that character's
  // top, finds nothing.
  Document_rtf d = document("ab\r\nDc");
  d.cellules[5].taille = 40;
  Mesure_fixe m;
  Cache_mesure cache(m);
  EXPECT_EQ(position_clic(d, cadre(200), cache, 200, 20), std::nullopt);
  EXPECT_EQ(position_clic(d, cadre(200), cache, 200, 40), 6) << "below its top: the end of the text";
}

}  // namespace
