/*
 * Collects one connected group of ink pixels from a map, optionally glues nearby fragments to it,
 * and measures and scales the result. construire() alternates remplir(), which spreads from the
 * listed positions, and coller(), which appends one pixel of another fragment for the next fill to
 * start from. The position list file_, with its head tete_ and tail queue_, is the state they
 * share. boite() and image() read that list afterwards, so they describe the last group built and
 * must come after construire().
 */
#include "recognition/groupe_encre.h"

#include <algorithm>
#include <cstring>

namespace {

// Compaction of a full list: places from kDebutGarde on move down to
// kDebutCopie, dropping the block between, and the tail restarts at kQueueCompactee.
constexpr int kDebutGarde = 10001;
constexpr int kDebutCopie = 3001;
constexpr int kQueueCompactee = 25001;
constexpr int kLignesGrille = Image_car::kLignes;
constexpr int kColonnesGrille = Image_car::kColonnes;
// The colour word of a pixel taken, on the painted picture (colour 255).
constexpr uint32_t kPixelRouge = 0xFFFF0000u;

}  // namespace

// The map is held by reference: it must outlive this object and loses its ink as groups are taken.
// The list is allocated once and reused by each construire(). A zero width gives an inverse of 0
// instead of a division by zero.
Groupe_encre::Groupe_encre(std::vector<uint8_t>& carte, int64_t limite, int64_t largeur, Mutable_pixel_view peinture)
    : b_(carte),
      n_(limite),
      w_(largeur),
      inverse_w_(largeur > 0 ? 1.0 / static_cast<double>(largeur) : 0.0),
      peinture_(peinture),
      file_(kDerniereEntree + 1) {}

void Groupe_encre::stocker(int64_t p) {
  ++queue_;
  // A place past the last one has no room: the pixel is taken but not counted.
  if (queue_ <= kDerniereEntree) file_[static_cast<size_t>(queue_)] = p;
  b_[static_cast<size_t>(p)] = 0;
  if (peinture_.pixels) {
    const Rangee_colonne rc = situer(p);
    const int x = static_cast<int>(rc.colonne);
    const int y = static_cast<int>(rc.rangee);
    // Positions outside the picture are skipped, since the view may be smaller than the map.
    if (x < peinture_.width && y < peinture_.height) peinture_.row(y)[x] = kPixelRouge;
  }
}

void Groupe_encre::construire(int64_t q, bool coller_actif, int h, int v) {
  file_[0] = q;
  // Starting at -1 makes stocker() put the seed at place 0; the head, also at -1, is advanced
  // before its first read.
  queue_ = -1;
  stocker(q);
  fragments_ = 1;
  tete_ = -1;
  do remplir();
  while (coller_actif && coller(h, v));
}

void Groupe_encre::remplir() {
  for (;;) {
    do {
      ++tete_;
      const int64_t p = file_[static_cast<size_t>(tete_)];
      const int64_t haut = p - w_ - 1;
      const int64_t milieu = p - 1;
      const int64_t bas = p + w_ - 1;
      // A strip is read only when it starts inside the scan limit.
      const bool lire_haut = haut > 0 && haut < n_;
      const bool lire_milieu = milieu > 0 && milieu < n_;
      const bool lire_bas = bas > 0 && bas < n_;
      // Same order as `lus` below, which is indexed in parallel. It also fixes the order of the
      // list, and so which fragment coller() meets first.
      const std::array<int64_t, 8> voisins = {p - 1,      p + 1,  p + w_,     p + w_ - 1,
                                              p + w_ + 1, p - w_, p - w_ - 1, p - w_ + 1};
      const auto a = [this](int64_t k) { return b_[static_cast<size_t>(k)] != 0; };
      // clang-format off
      const std::array<bool, 8> lus = {
          lire_milieu && a(p - 1), lire_milieu && a(p + 1), lire_bas && a(p + w_), lire_bas && a(p + w_ - 1),
          lire_bas && a(p + w_ + 1), lire_haut && a(p - w_), lire_haut && a(p - w_ - 1), lire_haut && a(p - w_ + 1),
      };
      // clang-format on
      for (int i = 0; i < 8; ++i)
        if (lus[static_cast<size_t>(i)]) stocker(voisins[static_cast<size_t>(i)]);
    } while (queue_ > tete_ && queue_ < kDerniereEntree);
    // Below the last place, the loop can only have ended because the head caught the tail: the
    // group is complete.
    if (queue_ < kDerniereEntree) return;
    // Places 10001..32000 land on 3001..25000, and the former 3001..10000 leave the list. Copying
    // forwards is right for this overlap because the destination starts first.
    std::copy(file_.begin() + kDebutGarde, file_.begin() + kDerniereEntree + 1, file_.begin() + kDebutCopie);
    queue_ = kQueueCompactee;
    // The walk restarts at place 0; pixels already taken are zero in the map, so only new ones are
    // added.
    tete_ = -1;
  }
}

bool Groupe_encre::coller(int h, int v) {
  if (fragments_ >= kFragmentsMax || h <= 0 || v <= 0) return false;
  for (int i = 1; i <= queue_ && i <= kDerniereEntree; ++i) {
    const int64_t p = file_[static_cast<size_t>(i)];
    const auto [ligne, colonne] = situer(p);
    // The window is clipped to the row it lies on, so that it never reaches
    // round the page's edge into the row above or below.
    const int64_t c0 = std::max<int64_t>(0, colonne - h / 2);
    // With h = 5 and column 10 the window is columns 8..12; at column 0 it shrinks to 0..2.
    const int64_t c1 = std::min<int64_t>(w_ - 1, colonne - h / 2 + h - 1);
    if (c0 > c1) continue;
    for (int64_t r = 0; r < v; ++r) {
      const int64_t y = ligne - v / 2 + r;
      if (y < 0) continue;
      const int64_t s = y * w_ + c0 + 1;
      // Rows only go down from here, so once a strip starts too near the scan limit the later ones
      // would too.
      if (s > n_ - w_) break;
      // The group's own pixels are already cleared, so a 1 found here belongs to another fragment.
      const void* trouve = std::memchr(b_.data() + s, 1, static_cast<size_t>(c1 - c0 + 1));
      if (!trouve) continue;
      // The pixel found is appended after the tail: it belongs to the group.
      stocker(s + (static_cast<const uint8_t*>(trouve) - (b_.data() + s)));
      ++fragments_;
      // remplir() advances the head first, so the fill resumes on the glued pixel; the earlier
      // places have been explored.
      tete_ = queue_ - 1;
      return true;
    }
  }
  return false;
}

Caractere Groupe_encre::boite(int32_t largeur_depart, int32_t hauteur_depart) const {
  Caractere c;
  c.car_x1 = largeur_depart;
  c.car_x2 = 0;
  c.car_y1 = hauteur_depart;
  c.car_y2 = 0;
  for (int i = 0; i <= queue_ && i <= kDerniereEntree; ++i) {
    const Rangee_colonne rc = situer(file_[static_cast<size_t>(i)]);
    // With rows of 100, position 205 is row 2, column 4, hence x = 5 and y = 2.
    const auto x = static_cast<int32_t>(rc.colonne + 1);
    const auto y = static_cast<int32_t>(rc.rangee);
    c.car_x1 = std::min(c.car_x1, x);
    c.car_x2 = std::max(c.car_x2, x);
    c.car_y1 = std::min(c.car_y1, y);
    c.car_y2 = std::max(c.car_y2, y);
  }
  return c;
}

Image_car Groupe_encre::image(const Caractere& c) {
  const int w = c.car_x2 - c.car_x1;
  const int h = c.car_y2 - c.car_y1;
  // w and h are one less than the box's sides: w = 99, h = 9 gives 80 / 100 = 0.8, and w = 19, h =
  // 19 gives 40 / 20 = 2.
  const float f = w > 2 * h ? 80.0f / static_cast<float>(w + 1) : 40.0f / static_cast<float>(h + 1);
  lignes_de_dy_.assign(static_cast<size_t>(h) + 1, 0);
  colonnes_de_dx_.assign(static_cast<size_t>(w) + 1, Ligne_image{});
  encre_de_dy_.assign(static_cast<size_t>(h) + 1, Ligne_image{});
  for (int dy = 0; dy <= h; ++dy) {
    const float debut = f * static_cast<float>(dy);
    const float fin = debut + f;
    // Both ends count: with f = 2, box row 3 covers grid rows 6, 7 and 8, so neighbouring rows
    // overlap.
    for (float u = debut; u <= fin && u < kLignesGrille; u += 1.0f)
      if (u >= 1.0f) lignes_de_dy_[static_cast<size_t>(dy)] |= uint64_t{1} << static_cast<int>(u);
  }
  for (int dx = 0; dx <= w; ++dx) {
    const float debut = f * static_cast<float>(dx);
    const float fin = debut + f;
    Ligne_image& l = colonnes_de_dx_[static_cast<size_t>(dx)];
    for (float u = debut; u <= fin && u < kColonnesGrille; u += 1.0f) {
      if (u < 1.0f) continue;
      const int col = static_cast<int>(u);
      // Column 0 is the highest bit of its byte: column 10 sets 0x20 in byte 1, the order
      // lire_grille reads.
      l[static_cast<size_t>(col / 8)] = static_cast<uint8_t>(l[static_cast<size_t>(col / 8)] | (0x80 >> (col % 8)));
    }
  }
  for (int i = 0; i <= queue_ && i <= kDerniereEntree; ++i) {
    const Rangee_colonne rc = situer(file_[static_cast<size_t>(i)]);
    // `c` must enclose every listed position, as dx and dy index the tables unchecked.
    const int dx = static_cast<int>(rc.colonne + 1) - c.car_x1;
    const int dy = static_cast<int>(rc.rangee) - c.car_y1;
    Ligne_image& e = encre_de_dy_[static_cast<size_t>(dy)];
    const Ligne_image& l = colonnes_de_dx_[static_cast<size_t>(dx)];
    // Ink is merged per box row first, then copied to each grid row it covers, which avoids
    // painting a block for each pixel.
    for (int k = 0; k < Image_car::kOctetsLigne; ++k) e[static_cast<size_t>(k)] |= l[static_cast<size_t>(k)];
  }
  Image_car image;
  for (int dy = 0; dy <= h; ++dy) {
    const uint64_t lignes = lignes_de_dy_[static_cast<size_t>(dy)];
    if (!lignes) continue;
    const Ligne_image& e = encre_de_dy_[static_cast<size_t>(dy)];
    for (int u = 1; u < kLignesGrille; ++u) {
      if (!((lignes >> u) & 1)) continue;
      for (int k = 0; k < Image_car::kOctetsLigne; ++k)
        image.octets[static_cast<size_t>(u * Image_car::kOctetsLigne + k)] |= e[static_cast<size_t>(k)];
    }
  }
  return image;
}
