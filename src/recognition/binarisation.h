#pragma once
// Binarisation of the page: every pixel of the full-size page whose colour
// lies within the ink colour plus or minus the colour tolerance, inside the
// extraction zones and outside the exclusion zones, becomes an ink pixel of
// the work picture, scaled by the image-size setting. The result is the
// scratch pixel map OCR.tmp, which separation reads.
//
// OCR.tmp holds one byte a pixel of the work picture (1 = ink, 0 =
// background), pixel (xx, yy) at 1-based position xx + yy * W5 + 1 where W5 is
// the work picture's width; the file is as long as W4 * (H4 + 1) + 80 bytes
// for a page of W4 x H4 pixels, so that it always has room for the whole work
// picture and a margin of zeros after it.
#include <array>
#include <cstdint>
#include <string>

#include "common/pixel_view.h"
#include "common/progress.h"

struct Zones;

// The ink colour and its tolerance: OCR.Texte3(0..2) read as numbers (a text
// that holds no number reads as 0; fractions are kept) and OCR.jauge1.
struct Encre_couleur {
  double rouge = 0;
  double vert = 0;
  double bleu = 0;
  int tolerance = 40;  // percent of 255
};

// Inclusive bounds of each channel (red, green, blue): value +/- tolerance x
// 2.55, the lower one raised to 0; the upper one is not clamped.
struct Bornes_encre {
  std::array<float, 3> bas{};
  std::array<float, 3> haut{};
};
Bornes_encre bornes_encre(const Encre_couleur& encre);
// Whether colour R + 256 G + 65536 B lies within the bounds on all three channels.
bool est_encre(const Bornes_encre& bornes, int32_t couleur);

// One zone in full-size page pixels: left <= x <= left + width and top <= y <=
// top + height, all four bounds included. A slot is in use only when its width
// is above 1 (an unused slot is 1 pixel wide).
struct Zone_page {
  double gauche = 0;
  double haut = 0;
  double largeur = 1;
  double hauteur = 1;

  bool utilisee() const { return largeur > 1; }
  bool contient(int x, int y) const { return gauche <= x && x <= gauche + largeur && haut <= y && y <= haut + hauteur; }
};

// The extraction and exclusion zones of the options window. A count of 0
// means that kind is not used; any other count makes every slot in use (of
// the nine) count, whatever the number.
struct Zones_page {
  static constexpr int kEmplacements = 9;
  std::array<Zone_page, kEmplacements> extraction{};
  std::array<Zone_page, kEmplacements> exclusion{};
  int nb_extraction = 0;  // "Zone:"
  int nb_exclusion = 0;   // "Exclus:"
};

// The zones of the options window's preview in page pixels: each rectangle
// less the left and top of the preview picture.
Zones_page zones_page(const Zones& zones, double apercu_gauche, double apercu_haut);

struct Parametres_binarisation {
  int taille_image = 100;  // percent, 1..100 (filtre1.jauge1)
  Encre_couleur encre;
  Zones_page zones;
  // Rows of one strip (the character view's inner height): the progress bar
  // moves once a strip. Any height gives the same result.
  int hauteur_bande = 40;
};

// The binarised page as it stays in memory for the run: the bytes of OCR.tmp
// and the size of the work picture.
struct Page_binarisee {
  std::string octets;       // the whole of OCR.tmp
  int largeur_travail = 0;  // W5: the row length of OCR.tmp
  int hauteur_travail = 0;  // H5

  bool encre(int xx, int yy) const {
    const int64_t i = xx + static_cast<int64_t>(yy) * largeur_travail;
    return xx >= 0 && yy >= 0 && xx < largeur_travail && yy < hauteur_travail &&
           i < static_cast<int64_t>(octets.size()) && octets[i] != 0;
  }
};

// The work picture's size for a page of w x h pixels at taille percent:
// Fix(w * s) x Fix(h * s) with s = taille / 100 held as a 32-bit float.
int dimension_travail(int dimension_page, int taille_image);

// Binarises `page` (the full-size page picture). Writes the status
// "Analyse de l'image", progress 0 and then, once a strip, 100 * y0 / H4 to
// `progres`. Never yields and never tests for a stop. An empty page gives 80
// zero bytes.
Page_binarisee binariser(const Pixel_view& page, const Parametres_binarisation& p, Avancement& progres);

// Replaces dossier_programme + "OCR.tmp" with the bytes of `page`, written as
// file number 2; every open file is closed before and after. False when the
// file cannot be written (nothing of it is then on disk); `erreur` then
// receives the errno of the failure.
bool ecrire_ocr_tmp(const Page_binarisee& page, int* erreur = nullptr);

// Paints the work picture: white, with every ink pixel black. `travail` must
// be largeur_travail x hauteur_travail pixels.
void peindre_travail(const Page_binarisee& page, const Mutable_pixel_view& travail);
// The same on a picture that is already white (as a new one is): only the
// ink pixels are written.
void peindre_encre(const Page_binarisee& page, const Mutable_pixel_view& travail);

// The binarised page of the current run (what OCR.tmp holds), kept so that
// separation need not read the file back. Emptied when OCR.tmp could not be
// written: separation then finds no ink, as it would in the file.
Page_binarisee& ocr_tmp();
