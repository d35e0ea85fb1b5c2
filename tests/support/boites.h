#pragma once
// Where each character of a drawn page lies: its ink box in page pixels, as
// the page maker knows it from the text it drew, and the box file that goes
// beside every page it writes, so that a reader of the page (a teacher, an
// error count) can tell which characters a group of ink holds.
//
// The box file of `page.bmp` is `page.boxes.tsv`: a header line
//   char	x0	y0	x1	y1	line
// then one row per character of the ground truth that is not white space, in
// the order of the ground truth: the character (UTF-8), its ink box (x1 and
// y1 exclusive; all four 0 for a character that drew no ink) and the number
// of its line in the ground truth, from 1. Lines end in LF.
//
// Header only: the end-to-end tests, the test fixtures and the page
// benchmark share it, and the benchmark is built without the test tree.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp1252.h"
#include "platform/fonts.h"
#include "platform/picture.h"

namespace fixtures {

struct Boite_caractere {
  char caractere = 0;  // Windows-1252
  // Ink box in page pixels; x1 and y1 exclusive. Empty (all 0) without ink.
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  int ligne = 0;  // line of the ground truth, from 1

  bool vide() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const Boite_caractere&) const = default;
};

// White space, which has no box: what the error rate folds.
inline bool blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// A grey level below this is ink: the page maker's 50 % threshold.
inline constexpr int kSeuilEncre = 128;

inline bool pixel_encre(uint32_t pixel) { return static_cast<int>(pixel & 0xFF) < kSeuilEncre; }
// The same for a coverage of ink over white, 0..255 (grey = 255 - coverage).
inline bool couverture_encre(int couverture) { return couverture >= 256 - kSeuilEncre; }

// The box file's path beside a page: its extension replaced by `.boxes.tsv`.
inline std::string chemin_boites(const std::string& chemin_page) {
  return std::filesystem::path(chemin_page).replace_extension(".boxes.tsv").string();
}

inline constexpr std::string_view kEnteteBoites = "char\tx0\ty0\tx1\ty1\tline";

inline std::string texte_boites(const std::vector<Boite_caractere>& boites) {
  std::ostringstream s;
  s << kEnteteBoites << '\n';
  for (const Boite_caractere& b : boites) {
    s << cp1252::to_utf8(std::string(1, b.caractere)) << '\t' << b.x0 << '\t' << b.y0 << '\t' << b.x1 << '\t' << b.y1
      << '\t' << b.ligne << '\n';
  }
  return s.str();
}

inline bool ecrire_boites(const std::string& chemin, const std::vector<Boite_caractere>& boites) {
  std::ofstream f(chemin, std::ios::binary);
  f << texte_boites(boites);
  return static_cast<bool>(f);
}

// The rows of a box file's text; nothing when the header is missing or a row
// is not a character (one Windows-1252 byte in UTF-8) and five whole numbers.
// A CR before each LF is accepted.
inline std::optional<std::vector<Boite_caractere>> analyser_boites(std::string_view texte) {
  std::vector<Boite_caractere> boites;
  std::istringstream s{std::string(texte)};
  std::string ligne;
  bool entete = true;
  while (std::getline(s, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (entete) {
      if (ligne != kEnteteBoites) return std::nullopt;
      entete = false;
      continue;
    }
    if (ligne.empty()) continue;
    const std::size_t tab = ligne.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    const std::string car = cp1252::from_utf8(ligne.substr(0, tab));
    if (car.size() != 1 || cp1252::to_utf8(car) != ligne.substr(0, tab)) return std::nullopt;
    Boite_caractere b;
    b.caractere = car[0];
    std::istringstream champs(ligne.substr(tab + 1));
    std::string reste;
    if (!(champs >> b.x0 >> b.y0 >> b.x1 >> b.y1 >> b.ligne) || (champs >> reste)) return std::nullopt;
    boites.push_back(b);
  }
  if (entete) return std::nullopt;
  return boites;
}

inline std::optional<std::vector<Boite_caractere>> lire_boites(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream s;
  s << f.rdbuf();
  return analyser_boites(s.str());
}

// The characters of one font, each drawn alone, as Picture::print_text
// draws a text from its top-left corner: where a character drawn from a pen
// position puts its ink, and how much of each pixel it covers.
//
// With a finesse f above 1, positions are in f-ths of a pixel: a character
// is drawn at f times its size from its pen's fraction of a pixel and
// averaged down, f x f fine pixels a pixel, as a scanner's sensor averages
// the light over each cell. Each instance of a letter then covers the pixels
// its place on the page gives it, not one drawing repeated.
class Glyphes {
 public:
  explicit Glyphes(const platform::FontSpec& police, int finesse = 1)
      : police_(police), finesse_(std::max(1, finesse)) {
    police_fine_ = police;
    police_fine_.size *= finesse_;
    glyphes_.resize(static_cast<std::size_t>(256) * finesse_ * finesse_);
  }

  int finesse() const { return finesse_; }
  // The font's line height, pixels.
  int hauteur_ligne() const { return platform::font_metrics(police_).height; }

  // The ink box of `c` drawn from (x, y), in f-ths of a pixel; empty without ink.
  Boite_caractere boite(char c, int x, int y) {
    const Glyphe& g = glyphe(c, reste(x), reste(y));
    Boite_caractere b;
    b.caractere = c;
    if (g.vide) return b;
    b.x0 = entier(x) + g.x0;
    b.y0 = entier(y) + g.y0;
    b.x1 = entier(x) + g.x1;
    b.y1 = entier(y) + g.y1;
    return b;
  }

  // The pen position of each character of a line drawn from x (f-ths of a
  // pixel): where the line's advance up to it, kerning included, puts it. The
  // layer rounds each advance, where the drawing of a whole line keeps
  // fractions: there, a character may lie a pixel off.
  std::vector<int> plumes(std::string_view ligne, int x) {
    std::vector<int> p(ligne.size());
    for (std::size_t i = 0; i < ligne.size(); ++i) {
      const std::string seul(1, ligne[i]);
      p[i] = x + platform::text_width(ligne.substr(0, i + 1), police_fine_) - platform::text_width(seul, police_fine_);
    }
    return p;
  }

  // The boxes of a line drawn from (x, y) (f-ths of a pixel) one character
  // at a time at plumes(), its white space left out.
  void boites_ligne(std::string_view ligne, int x, int y, int numero, std::vector<Boite_caractere>& sortie) {
    const std::vector<int> p = plumes(ligne, x);
    for (std::size_t i = 0; i < ligne.size(); ++i) {
      if (blanc(ligne[i])) continue;
      Boite_caractere b = boite(ligne[i], p[i], y);
      b.ligne = numero;
      sortie.push_back(b);
    }
  }

  // The boxes of a line that print_text drew whole from (x, y) on `page`
  // (finesse 1): each character is put where its own drawing best matches
  // the page's ink, within kCalage pixels of its pen position.
  void boites_ligne_dessinee(const platform::Picture& page, std::string_view ligne, int x, int y, int numero,
                             std::vector<Boite_caractere>& sortie) {
    const std::vector<int> p = plumes(ligne, x);
    for (std::size_t i = 0; i < ligne.size(); ++i) {
      if (blanc(ligne[i])) continue;
      const Glyphe& g = glyphe(ligne[i], 0, 0);
      int meilleur_dx = 0;
      long meilleur = -1;
      for (int d = 0; d <= 2 * kCalage && !g.vide; ++d) {
        const int dx = (d + 1) / 2 * (d % 2 == 1 ? 1 : -1);  // 0, 1, -1, 2, -2 ...
        const long accord = accord_avec(page, g, p[i] + dx, y);
        if (accord > meilleur) {
          meilleur = accord;
          meilleur_dx = dx;
        }
      }
      Boite_caractere b = boite(ligne[i], p[i] + meilleur_dx, y);
      b.ligne = numero;
      sortie.push_back(b);
    }
  }

  // Lays a line's characters, drawn from (x, y) (f-ths of a pixel) at
  // plumes(), onto a plane of coverage (0..255, `largeur` bytes a row): where
  // two cover one pixel, the ink of one covers what the other left.
  void composer_ligne(std::vector<uint8_t>& couverture, int largeur, std::string_view ligne, int x, int y) {
    const int hauteur = static_cast<int>(couverture.size() / static_cast<std::size_t>(largeur));
    const std::vector<int> p = plumes(ligne, x);
    for (std::size_t i = 0; i < ligne.size(); ++i) {
      if (blanc(ligne[i])) continue;
      const Glyphe& g = glyphe(ligne[i], reste(p[i]), reste(y));
      for (int gy = 0; gy < g.hauteur; ++gy) {
        const int py = entier(y) + g.origine_y + gy;
        if (py < 0 || py >= hauteur) continue;
        for (int gx = 0; gx < g.largeur; ++gx) {
          const int px = entier(p[i]) + g.origine_x + gx;
          const int a = g.couverture[static_cast<std::size_t>(gy) * g.largeur + gx];
          if (px < 0 || px >= largeur || a == 0) continue;
          uint8_t& c = couverture[static_cast<std::size_t>(py) * largeur + px];
          c = static_cast<uint8_t>(255 - (255 - c) * (255 - a) / 255);
        }
      }
    }
  }

  const platform::FontSpec& police() const { return police_; }

  // How far from its pen position a character of a whole line may lie, pixels.
  static constexpr int kCalage = 2;

 private:
  struct Glyphe {
    bool connu = false;
    // The drawing: coverage 0..255, `largeur` bytes a row, its top-left
    // corner at (origine_x, origine_y) pixels from the pen's whole pixel.
    int origine_x = 0, origine_y = 0, largeur = 0, hauteur = 0;
    std::vector<uint8_t> couverture;
    // The ink box (coverage at or past half) from the pen's whole pixel.
    bool vide = true;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

  // A position in f-ths of a pixel: its whole pixel, and the fraction left.
  int entier(int v) const { return v >= 0 ? v / finesse_ : -((-v + finesse_ - 1) / finesse_); }
  int reste(int v) const { return v - entier(v) * finesse_; }

  // Pixels of the glyph's ink box where its ink and the page's agree.
  static long accord_avec(const platform::Picture& page, const Glyphe& g, int x, int y) {
    long accord = 0;
    for (int yy = g.y0; yy < g.y1; ++yy) {
      const int py = y + yy;
      if (py < 0 || py >= page.height()) continue;
      const uint32_t* rangee = page.row(py);
      for (int xx = g.x0; xx < g.x1; ++xx) {
        const int px = x + xx;
        if (px < 0 || px >= page.width()) continue;
        const bool encre_glyphe =
            couverture_encre(g.couverture[static_cast<std::size_t>(yy - g.origine_y) * g.largeur + (xx - g.origine_x)]);
        accord += encre_glyphe == pixel_encre(rangee[px]);
      }
    }
    return accord;
  }

  const Glyphe& glyphe(char c, int fx, int fy) {
    Glyphe& g = glyphes_[(static_cast<std::size_t>(static_cast<unsigned char>(c)) * finesse_ + fy) * finesse_ + fx];
    if (g.connu) return g;
    g.connu = true;
    // Room around the pen for overhangs (italics, accents, descenders),
    // whole pixels: twice as much again while the ink reaches the edge.
    for (int marge = std::max(4, hauteur_ligne() / 4); !dessiner(g, c, fx, fy, marge); marge *= 2) {
    }
    return g;
  }

  // Draws the glyph with `marge` pixels around the pen's cell; false when
  // its ink reaches the edge of the drawing.
  bool dessiner(Glyphe& g, char c, int fx, int fy, int marge) const {
    const std::string texte(1, c);
    const int f = finesse_;
    const int avance = platform::text_width(texte, police_fine_);
    g.largeur = (avance + f - 1) / f + 2 * marge + 1;
    g.hauteur = (platform::font_metrics(police_fine_).height + f - 1) / f + 2 * marge + 1;
    g.origine_x = -marge;
    g.origine_y = -marge;
    platform::Picture p(g.largeur * f, g.hauteur * f, platform::rgb(255, 255, 255));
    p.print_text(marge * f + fx, marge * f + fy, texte, police_fine_, 0);
    g.couverture.assign(static_cast<std::size_t>(g.largeur) * g.hauteur, 0);
    int x0 = g.largeur, y0 = g.hauteur, x1 = 0, y1 = 0;
    bool bord = false;
    std::vector<int> sommes(static_cast<std::size_t>(g.largeur));
    for (int yy = 0; yy < g.hauteur; ++yy) {
      std::fill(sommes.begin(), sommes.end(), 0);
      for (int sy = 0; sy < f; ++sy) {
        const uint32_t* rangee = p.row(yy * f + sy);
        for (int xx = 0; xx < g.largeur * f; ++xx)
          sommes[static_cast<std::size_t>(xx / f)] += 255 - static_cast<int>(rangee[xx] & 0xFF);
      }
      for (int xx = 0; xx < g.largeur; ++xx) {
        const int part_encre = (sommes[static_cast<std::size_t>(xx)] + f * f / 2) / (f * f);
        g.couverture[static_cast<std::size_t>(yy) * g.largeur + xx] = static_cast<uint8_t>(part_encre);
        if (part_encre == 0) continue;
        bord |= xx == 0 || yy == 0 || xx == g.largeur - 1 || yy == g.hauteur - 1;
        if (!couverture_encre(part_encre)) continue;
        x0 = std::min(x0, xx);
        x1 = std::max(x1, xx + 1);
        y0 = std::min(y0, yy);
        y1 = std::max(y1, yy + 1);
      }
    }
    g.vide = x1 <= x0;
    if (!g.vide) {
      g.x0 = x0 - marge;
      g.y0 = y0 - marge;
      g.x1 = x1 - marge;
      g.y1 = y1 - marge;
    }
    return !bord;
  }

  platform::FontSpec police_;
  platform::FontSpec police_fine_;  // the font at f times its size
  int finesse_;
  std::vector<Glyphe> glyphes_;  // by character, then fraction of a pixel down and across
};

// The characters of the boxes in order: the ground truth without its white space.
inline std::string caracteres_des_boites(const std::vector<Boite_caractere>& boites) {
  std::string s;
  s.reserve(boites.size());
  for (const Boite_caractere& b : boites) s.push_back(b.caractere);
  return s;
}

}  // namespace fixtures
