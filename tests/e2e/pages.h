#pragma once
// Page pictures made from a text, for the end-to-end tests and the page
// benchmark, each with the box of every character it holds.
//
// Four kinds are drawn by the same routine as font learning (text without
// antialiasing, so that a learnt character and a page character are the
// same pixels): a clean bilevel page at screen resolution in the learnt font
// and size; the same page drawn at 300 dots per inch, to be brought back to
// the learnt size by the image-size option; the clean page on grey, uneven
// paper in dark grey ink with specks of dirt (seeded, so every run draws the
// same page); and the text laid out in two columns side by side, to be read
// through column zones. Each is at least an A4 sheet at its resolution, the
// text drawn from the top-left margin.
//
// Scanner-like pages are drawn another way, as a bilevel scan of print
// looks: an A4 sheet at 300 (or 150) dots per inch, the text in a font and
// size as printed, drawn with antialiasing and thresholded at 50 % grey, with
// optional blur and noise; or left grey, on grey paper.
//
// The expected text is the lines as drawn, joined by CR LF, the left column
// before the right one; the boxes follow it, white space left out.
//
// Header only: the end-to-end tests and the page benchmark share it, and the
// benchmark is built without the test tree.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../support/boites.h"
#include "common/cp1252.h"
#include "platform/fonts.h"
#include "platform/picture.h"

namespace e2e {

enum class Genre_page { nette, dpi300, grise, colonnes };
inline constexpr std::array<Genre_page, 4> kGenresPage = {Genre_page::nette, Genre_page::dpi300, Genre_page::grise,
                                                          Genre_page::colonnes};

// File-name stem of each kind.
inline const char* nom_page(Genre_page genre) {
  switch (genre) {
    case Genre_page::nette: return "nette";
    case Genre_page::dpi300: return "dpi300";
    case Genre_page::grise: return "grise";
    case Genre_page::colonnes: return "colonnes";
  }
  return "";
}

// Screen resolution, at which the learnt font is drawn.
inline constexpr double kDpiEcran = 96;
inline constexpr double kDpiScanner = 300;
// A4 in pixels at 96 dots per inch.
inline constexpr int kLargeurA4 = 794;
inline constexpr int kHauteurA4 = 1123;
// Pixels at 96 dots per inch around the text, on every side.
inline constexpr int kMarge = 48;
// Line pitch as a multiple of the font's height.
inline constexpr double kInterligne = 1.5;
// Pixels at 96 dots per inch between the two columns.
inline constexpr int kGouttiere = 40;
// Grey paper: each pixel's grey level drawn in [kPapierBas, kPapierBas + kPapierEcart).
inline constexpr int kPapierBas = 184;
inline constexpr int kPapierEcart = 48;
// Ink: each ink pixel's grey level drawn in [kEncreBas, kEncreBas + kEncreEcart),
// well inside the default ink tolerance around black.
inline constexpr int kEncreBas = 16;
inline constexpr int kEncreEcart = 64;
// One paper pixel in kTacheUnSur becomes a dark speck.
inline constexpr uint32_t kTacheUnSur = 1500;

struct Rectangle_page {
  int gauche = 0;
  int haut = 0;
  int largeur = 0;
  int hauteur = 0;
};

struct Page_faite {
  platform::Picture image;
  // Windows-1252, lines joined by CR LF.
  std::string verite;
  // Pixels of the picture per pixel of the learnt size: 1, or 300 / 96.
  double echelle = 1;
  // The two columns' rectangles in the picture's pixels (two-column page only).
  std::vector<Rectangle_page> colonnes;
  // Every character of `verite` that is not white space, in its order.
  std::vector<fixtures::Boite_caractere> boites;
};

// The page saved as a 24-bit BMP with its box file beside it; false when
// either cannot be written.
inline bool enregistrer_page(const Page_faite& page, const std::string& chemin_bmp) {
  return page.image.save_bmp(chemin_bmp) && fixtures::ecrire_boites(fixtures::chemin_boites(chemin_bmp), page.boites);
}

// A UTF-8 text file as Windows-1252; empty when it cannot be read.
inline std::string lire_texte_utf8(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return cp1252::from_utf8(s.str());
}

// The words of the text (split at white space) laid into lines no wider
// than `largeur` pixels in the font; a word wider than a line has a line of
// its own.
inline std::vector<std::string> couper_lignes(std::string_view texte, const platform::FontSpec& police, int largeur) {
  std::vector<std::string> lignes;
  std::string ligne;
  std::size_t i = 0;
  while (i < texte.size()) {
    while (i < texte.size() && static_cast<unsigned char>(texte[i]) <= ' ') ++i;
    std::size_t fin = i;
    while (fin < texte.size() && static_cast<unsigned char>(texte[fin]) > ' ') ++fin;
    if (fin == i) break;
    const std::string mot(texte.substr(i, fin - i));
    const std::string essai = ligne.empty() ? mot : ligne + " " + mot;
    if (!ligne.empty() && platform::text_width(essai, police) > largeur) {
      lignes.push_back(ligne);
      ligne = mot;
    } else {
      ligne = essai;
    }
    i = fin;
  }
  if (!ligne.empty()) lignes.push_back(ligne);
  return lignes;
}

inline std::string joindre_lignes(const std::vector<std::string>& lignes) {
  std::string texte;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (i > 0) texte += "\r\n";
    texte += lignes[i];
  }
  return texte;
}

namespace detail {

inline platform::FontSpec police_nette(platform::FontSpec police, double echelle) {
  police.antialias = false;
  police.size *= echelle;
  return police;
}

inline int a_echelle(double pixels, double echelle) { return static_cast<int>(std::lround(pixels * echelle)); }

// Draws the lines in black from (gauche, haut), one pitch apart, and adds
// their boxes, the first line numbered `premiere`.
inline void tracer_lignes(Page_faite& page, const std::vector<std::string>& lignes, const platform::FontSpec& police,
                          int gauche, int haut, int pas, int premiere) {
  fixtures::Glyphes glyphes(police);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const int y = haut + static_cast<int>(i) * pas;
    page.image.print_text(gauche, y, lignes[i], police, 0);
    glyphes.boites_ligne_dessinee(page.image, lignes[i], gauche, y, premiere + static_cast<int>(i), page.boites);
  }
}

inline platform::Colour gris(int niveau) { return platform::rgb(niveau, niveau, niveau); }

// Grey paper and grey ink from a bilevel page: black stays ink, white
// becomes paper, with seeded noise. Only the generator's own output is used,
// which the standard fixes for every library.
inline void salir_page(platform::Picture& page, uint32_t graine) {
  std::mt19937 aleatoire(graine);
  for (int y = 0; y < page.height(); ++y) {
    uint32_t* ligne = page.row(y);
    for (int x = 0; x < page.width(); ++x) {
      const bool encre = (ligne[x] & 0xFFFFFF) == 0;
      const uint32_t tirage = aleatoire();
      int niveau = 0;
      if (encre) {
        niveau = kEncreBas + static_cast<int>(tirage % kEncreEcart);
      } else if (aleatoire() % kTacheUnSur == 0) {
        niveau = kEncreBas + static_cast<int>(tirage % kEncreEcart);
      } else {
        niveau = kPapierBas + static_cast<int>(tirage % kPapierEcart);
      }
      ligne[x] = 0xFF000000u | static_cast<uint32_t>(niveau * 0x010101);
    }
  }
}

}  // namespace detail

// One page of the given kind from a Windows-1252 text, in the learnt font
// (its size in points at 96 dots per inch). `graine` seeds the grey page's noise.
inline Page_faite faire_page(Genre_page genre, std::string_view texte, const platform::FontSpec& police,
                             uint32_t graine = 1) {
  Page_faite page;
  page.echelle = genre == Genre_page::dpi300 ? kDpiScanner / kDpiEcran : 1.0;
  const double e = page.echelle;
  // The lines are settled at the learnt size, so that every kind holds the same lines.
  const platform::FontSpec a_taille = detail::police_nette(police, 1.0);
  const platform::FontSpec dessin = detail::police_nette(police, e);
  const int hauteur_ligne = platform::font_metrics(a_taille).height;
  const int pas = std::max(1, static_cast<int>(std::lround(hauteur_ligne * kInterligne)));
  const int largeur_texte = kLargeurA4 - 2 * kMarge;

  if (genre == Genre_page::colonnes) {
    const int largeur_colonne = (largeur_texte - kGouttiere) / 2;
    const std::vector<std::string> lignes = couper_lignes(texte, a_taille, largeur_colonne);
    const std::size_t moitie = (lignes.size() + 1) / 2;
    const std::vector<std::string> gauche(lignes.begin(), lignes.begin() + static_cast<std::ptrdiff_t>(moitie));
    const std::vector<std::string> droite(lignes.begin() + static_cast<std::ptrdiff_t>(moitie), lignes.end());
    const int hauteur_colonne = pas * static_cast<int>(moitie);
    const int hauteur = std::max(kHauteurA4, hauteur_colonne + 2 * kMarge);
    page.image = platform::Picture(kLargeurA4, hauteur, platform::rgb(255, 255, 255));
    const int x_droite = kMarge + largeur_colonne + kGouttiere;
    detail::tracer_lignes(page, gauche, dessin, kMarge, kMarge, pas, 1);
    detail::tracer_lignes(page, droite, dessin, x_droite, kMarge, pas, static_cast<int>(gauche.size()) + 1);
    // Each zone reaches half-way into the gutter, so that no ink lies on its edge.
    const int demi_gouttiere = kGouttiere / 2;
    page.colonnes = {
        {kMarge - demi_gouttiere, kMarge - demi_gouttiere, largeur_colonne + kGouttiere, hauteur_colonne + kGouttiere},
        {x_droite - demi_gouttiere, kMarge - demi_gouttiere, largeur_colonne + kGouttiere,
         hauteur_colonne + kGouttiere},
    };
    page.verite = joindre_lignes(gauche) + "\r\n" + joindre_lignes(droite);
    return page;
  }

  const std::vector<std::string> lignes = couper_lignes(texte, a_taille, largeur_texte);
  const int hauteur = std::max(kHauteurA4, pas * static_cast<int>(lignes.size()) + 2 * kMarge);
  page.image =
      platform::Picture(detail::a_echelle(kLargeurA4, e), detail::a_echelle(hauteur, e), platform::rgb(255, 255, 255));
  const int marge = detail::a_echelle(kMarge, e);
  // Lines at the scaled pitch from the scaled margin: the 300 dpi page is the
  // clean page enlarged, line for line.
  fixtures::Glyphes glyphes(dessin);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const int y = marge + detail::a_echelle(static_cast<double>(i) * pas, e);
    page.image.print_text(marge, y, lignes[i], dessin, 0);
    glyphes.boites_ligne_dessinee(page.image, lignes[i], marge, y, static_cast<int>(i) + 1, page.boites);
  }
  if (genre == Genre_page::grise) detail::salir_page(page.image, graine);
  page.verite = joindre_lignes(lignes);
  return page;
}

// How a scanner-like page looks.
struct Reglages_scan {
  double dpi = kDpiScanner;
  // Grey, slightly uneven paper and dark grey ink, left grey for the
  // program's own binarisation; otherwise thresholded to black and white.
  bool papier_gris = false;
  // White paper with the edges left grey as smoothing drew them, as a drawing
  // program (ImageMagick, a word processor's export) renders text; no threshold.
  bool bords_lisses = false;
  // Passes of a 3 x 3 box blur over the ink before it is thresholded or laid
  // on the paper, as a scanner's optics soften edges.
  int flou = 0;
  // Grey-level noise over every pixel (on a bilevel page it roughens the
  // edges the threshold cuts) and specks of dirt.
  bool bruit = false;
  uint32_t graine = 1;  // seeds the noise
};

// A4 in millimetres, and the margin of a scanner-like page on every side.
inline constexpr double kLargeurA4Mm = 210;
inline constexpr double kHauteurA4Mm = 297;
inline constexpr double kMargeScanMm = 20;
inline constexpr double kMmParPouce = 25.4;
// Line pitch of a scanner-like page as a multiple of the font's height:
// printed text is set tighter than the screen pages.
inline constexpr double kInterligneScan = 1.25;
// Grey levels of a grey scanner-like page: the paper, the ink, and the
// half-width of the noise around them.
inline constexpr int kPapierScan = 212;
inline constexpr int kEncreScan = 40;
inline constexpr int kBruitScan = 24;
// Fine pixels a pixel, across and down, at which a scanner-like page is drawn
// before it is averaged down.
inline constexpr int kFinesseScan = 4;
// Half-width of the noise over the ink's coverage (0..255) of a bilevel page
// before its threshold.
inline constexpr int kBruitCouverture = 40;

// The size in points to draw, or to learn, a font printed at `points` for
// a page at `dpi`: the layer draws at 96 dots per inch.
inline double points_a_la_resolution(double points, double dpi) { return points * dpi / kDpiEcran; }

namespace detail {

// One pass of a 3 x 3 box blur over a plane of bytes, edges repeated.
inline void flouter(std::vector<uint8_t>& plan, int largeur, int hauteur) {
  std::vector<uint16_t> lignes(plan.size());
  for (int y = 0; y < hauteur; ++y) {
    const uint8_t* r = &plan[static_cast<std::size_t>(y) * largeur];
    uint16_t* o = &lignes[static_cast<std::size_t>(y) * largeur];
    for (int x = 0; x < largeur; ++x) {
      o[x] = static_cast<uint16_t>(r[std::max(0, x - 1)] + r[x] + r[std::min(largeur - 1, x + 1)]);
    }
  }
  for (int y = 0; y < hauteur; ++y) {
    const uint16_t* h = &lignes[static_cast<std::size_t>(std::max(0, y - 1)) * largeur];
    const uint16_t* m = &lignes[static_cast<std::size_t>(y) * largeur];
    const uint16_t* b = &lignes[static_cast<std::size_t>(std::min(hauteur - 1, y + 1)) * largeur];
    uint8_t* o = &plan[static_cast<std::size_t>(y) * largeur];
    for (int x = 0; x < largeur; ++x) o[x] = static_cast<uint8_t>((h[x] + m[x] + b[x] + 4) / 9);
  }
}

}  // namespace detail

// A scanner-like page of the text in the font as printed (`police.size` in
// points), on an A4 sheet at `r.dpi`; the page grows downwards when the text
// needs more room. The lines are settled in the drawing font itself.
inline Page_faite faire_page_scan(std::string_view texte, const platform::FontSpec& police,
                                  const Reglages_scan& r = {}) {
  Page_faite page;
  page.echelle = r.dpi / kDpiEcran;
  platform::FontSpec dessin = police;
  dessin.size = points_a_la_resolution(police.size, r.dpi);
  dessin.antialias = true;
  const auto pixels = [&r](double mm) { return static_cast<int>(std::lround(mm / kMmParPouce * r.dpi)); };
  const int largeur = pixels(kLargeurA4Mm);
  const int marge = pixels(kMargeScanMm);
  // Lines and pitch in fine pixels, where the characters are placed.
  const int f = kFinesseScan;
  platform::FontSpec fine = dessin;
  fine.size *= f;
  const double pas_fin = platform::font_metrics(fine).height * kInterligneScan;
  const std::vector<std::string> lignes = couper_lignes(texte, fine, (largeur - 2 * marge) * f);
  const int hauteur =
      std::max(pixels(kHauteurA4Mm), static_cast<int>(pas_fin * static_cast<double>(lignes.size()) / f) + 2 * marge);

  // The ink's coverage, 0..255: each character drawn on its own at a
  // finer grid and averaged down at its place, a fraction of a pixel as the
  // line puts it, so that its box is exactly where its ink went.
  std::vector<uint8_t> couverture(static_cast<std::size_t>(largeur) * hauteur);
  fixtures::Glyphes glyphes(dessin, f);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const int y = marge * f + static_cast<int>(std::lround(static_cast<double>(i) * pas_fin));
    glyphes.composer_ligne(couverture, largeur, lignes[i], marge * f, y);
    glyphes.boites_ligne(lignes[i], marge * f, y, static_cast<int>(i) + 1, page.boites);
  }
  for (int k = 0; k < r.flou; ++k) detail::flouter(couverture, largeur, hauteur);

  page.image = platform::Picture(largeur, hauteur, platform::rgb(255, 255, 255));
  std::mt19937 aleatoire(r.graine);
  const auto bruit = [&aleatoire](int demi_ecart) {
    return static_cast<int>(aleatoire() % static_cast<uint32_t>(2 * demi_ecart + 1)) - demi_ecart;
  };
  for (int y = 0; y < hauteur; ++y) {
    uint32_t* rangee = page.image.row(y);
    const uint8_t* c = &couverture[static_cast<std::size_t>(y) * largeur];
    for (int x = 0; x < largeur; ++x) {
      const bool tache = r.bruit && aleatoire() % kTacheUnSur == 0;
      int niveau = 0;
      if (r.papier_gris) {
        niveau = kPapierScan - (c[x] * (kPapierScan - kEncreScan) + 127) / 255;
        if (r.bruit) niveau += bruit(kBruitScan);
        if (tache) niveau = kEncreScan;
      } else if (r.bords_lisses) {
        niveau = 255 - c[x];
        if (tache) niveau = 0;
      } else {
        const int couvre = c[x] + (r.bruit ? bruit(kBruitCouverture) : 0);
        niveau = fixtures::couverture_encre(couvre) || tache ? 0 : 255;
      }
      niveau = std::clamp(niveau, 0, 255);
      rangee[x] = 0xFF000000u | static_cast<uint32_t>(niveau * 0x010101);
    }
  }
  page.verite = joindre_lignes(lignes);
  return page;
}

}  // namespace e2e
