#include "recognition/separation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/binary_file.h"
#include "common/buffered_file.h"
#include "common/cp1252.h"
#include "common/program.h"
#include "common/progress.h"
#include "page/reglages_extraction.h"
#include "recognition/binarisation.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"

namespace {

// Queue entries 0..32000: byte positions of OCR.tmp waiting to be looked around.
constexpr int kDerniereEntree = 32000;
// Compaction of a full queue: entries from kDebutGarde on move down to
// kDebutCopie, dropping the block between, and the tail restarts at kQueueCompactee.
constexpr int kDebutGarde = 10001;
constexpr int kDebutCopie = 3001;
constexpr int kQueueCompactee = 25001;
// Background is skipped this many bytes at a time; also the guard written past the page.
constexpr int64_t kOctetsBloc = 80;
// A component holds at most this many fragments: the first and four glued ones.
constexpr int kFragmentsMax = 5;
// During font learning a group of at most this many points (tail) is kept whatever the limits.
constexpr int kPointsApprentissage = 25000;
// The character grid.
constexpr int kLignesGrille = Image_car::kLignes;
constexpr int kColonnesGrille = Image_car::kColonnes;

// Colour words of the marks on the work picture.
constexpr uint32_t kPixelRouge = 0xFFFF0000u;  // colour 255
constexpr uint32_t kPixelVert = 0xFF00FF00u;   // colour 65280

// Marks outside the picture are dropped.
void poser(const MutablePixelView& v, int x, int y, uint32_t mot) {
  if (v.pixels && x >= 0 && y >= 0 && x < v.width && y < v.height) v.row(y)[x] = mot;
}

// One row of the grid as its 10 packed bytes.
using LigneImage = std::array<uint8_t, Image_car::kOctetsLigne>;

class Separateur {
 public:
  Separateur(std::vector<uint8_t>& page, int64_t n, int64_t longueur, const Entree_separation& e,
             const std::function<void(const Image_car&, int64_t)>& ecrire)
      : b_(page), n_(n), longueur_(longueur), w_(e.image.width), e_(e), ecrire_(ecrire),
        file_(kDerniereEntree + 1) {}

  Resultat_separation balayer();

 private:
  // Returns false when the run was stopped.
  bool composante(int64_t q);
  void remplir();
  void stocker(int64_t p);
  bool coller();
  void peindre(int64_t p) const {
    if (!e_.image.pixels) return;
    poser(e_.image, static_cast<int>((p - 1) % w_), static_cast<int>((p - 1) / w_), kPixelRouge);
  }
  void encadrer(const Caractere& c) const;
  Image_car mettre_a_l_echelle(const Caractere& c, int w, int h);
  // Yield, then the stop test: true when the run goes on.
  static bool ceder_et_continuer() {
    ceder();
    return extraction_en_cours();
  }
  bool avancer(int64_t p);

  std::vector<uint8_t>& b_;  // b_[p] is the byte at 1-based position p
  const int64_t n_;          // scan limit
  const int64_t longueur_;   // length of OCR.tmp once guarded
  const int64_t w_;
  const Entree_separation& e_;
  const std::function<void(const Image_car&, int64_t)>& ecrire_;

  std::vector<int64_t> file_;
  int tete_ = -1;
  int queue_ = 0;
  int fragments_ = 0;
  int barre_ = 0;
  int32_t t_ = 0;
  bool table_pleine_ = false;

  // Scaling scratch, reused from group to group.
  std::vector<uint64_t> lignes_de_dy_;
  std::vector<LigneImage> colonnes_de_dx_;
  std::vector<LigneImage> encre_de_dy_;
};

bool Separateur::avancer(int64_t p) {
  const int valeur = static_cast<int>(std::trunc(static_cast<double>(p) / static_cast<double>(longueur_) * 100.0));
  if (valeur == barre_) return true;
  barre_ = valeur;
  avancement().pourcentage(valeur);
  return ceder_et_continuer();
}

Resultat_separation Separateur::balayer() {
  Resultat_separation r;
  int64_t p = 1;
  while (p <= n_) {
    const uint8_t* debut = b_.data() + p;
    const void* trouve = std::memchr(debut, 1, kOctetsBloc);
    if (!trouve) {
      const int64_t dernier = p + kOctetsBloc - 1;
      p += kOctetsBloc;
      if (!avancer(dernier)) {
        r.arretee = true;
        break;
      }
      continue;
    }
    const int64_t q = p + (static_cast<const uint8_t*>(trouve) - debut);
    if (!composante(q)) {
      r.arretee = !table_pleine_;
      break;
    }
    if (!ceder_et_continuer() || !avancer(q)) {
      r.arretee = true;
      break;
    }
    p = q + 1;
  }
  r.caracteres = t_;
  r.table_pleine = table_pleine_;
  if (table_pleine_) r.avertissement = message_table_pleine();
  return r;
}

void Separateur::stocker(int64_t p) {
  ++queue_;
  // An entry past the last one has no room: the pixel is taken but not counted.
  if (queue_ <= kDerniereEntree) file_[queue_] = p;
  b_[p] = 0;
  peindre(p);
}

void Separateur::remplir() {
  for (;;) {
    do {
      ++tete_;
      const int64_t p = file_[tete_];
      const int64_t haut = p - w_ - 1;
      const int64_t milieu = p - 1;
      const int64_t bas = p + w_ - 1;
      // A strip is read only when it starts inside the scan limit.
      const bool lire_haut = haut > 0 && haut < n_;
      const bool lire_milieu = milieu > 0 && milieu < n_;
      const bool lire_bas = bas > 0 && bas < n_;
      const std::array<int64_t, 8> voisins = {p - 1, p + 1, p + w_, p + w_ - 1, p + w_ + 1, p - w_, p - w_ - 1, p - w_ + 1};
      const std::array<bool, 8> lus = {
          lire_milieu && b_[p - 1], lire_milieu && b_[p + 1], lire_bas && b_[p + w_], lire_bas && b_[p + w_ - 1],
          lire_bas && b_[p + w_ + 1], lire_haut && b_[p - w_], lire_haut && b_[p - w_ - 1], lire_haut && b_[p - w_ + 1],
      };
      for (int i = 0; i < 8; ++i)
        if (lus[i]) stocker(voisins[i]);
    } while (queue_ > tete_ && queue_ < kDerniereEntree);
    if (queue_ < kDerniereEntree) return;
    std::copy(file_.begin() + kDebutGarde, file_.begin() + kDerniereEntree + 1, file_.begin() + kDebutCopie);
    queue_ = kQueueCompactee;
    tete_ = -1;
  }
}

bool Separateur::coller() {
  const Options_extraction& o = e_.options;
  const int64_t h = o.largeur_filtre;
  const int64_t v = o.hauteur_filtre;
  if (fragments_ >= kFragmentsMax || !o.filtre_coller || e_.code_police != 0 || h <= 0 || v <= 0) return false;
  for (int i = 1; i <= queue_ && i <= kDerniereEntree; ++i) {
    const int64_t p = file_[i];
    const int64_t colonne = (p - 1) % w_;
    const int64_t ligne = (p - 1) / w_;
    // The window is clipped to the row it lies on, so that it never reaches
    // round the page's edge into the row above or below.
    const int64_t c0 = std::max<int64_t>(0, colonne - h / 2);
    const int64_t c1 = std::min<int64_t>(w_ - 1, colonne - h / 2 + h - 1);
    if (c0 > c1) continue;
    for (int64_t r = 0; r < v; ++r) {
      const int64_t y = ligne - v / 2 + r;
      if (y < 0) continue;
      const int64_t s = y * w_ + c0 + 1;
      if (s > n_ - w_) break;
      const void* trouve = std::memchr(b_.data() + s, 1, static_cast<size_t>(c1 - c0 + 1));
      if (!trouve) continue;
      const int64_t g = s + (static_cast<const uint8_t*>(trouve) - (b_.data() + s));
      stocker(g);
      ++fragments_;
      tete_ = queue_ - 1;
      return true;
    }
  }
  return false;
}

void Separateur::encadrer(const Caractere& c) const {
  if (!e_.image.pixels) return;
  const int x1 = c.car_x1 - 1;
  const int x2 = c.car_x2 - 1;
  for (int x = x1; x <= x2; ++x) {
    poser(e_.image, x, c.car_y1, kPixelVert);
    poser(e_.image, x, c.car_y2, kPixelVert);
  }
  for (int y = c.car_y1; y <= c.car_y2; ++y) {
    poser(e_.image, x1, y, kPixelVert);
    poser(e_.image, x2, y, kPixelVert);
  }
}

// Every pixel covers a block of about f + 1 cells a side, anchored at the
// box's top-left corner; row 0 and column 0 of the grid are never set.
Image_car Separateur::mettre_a_l_echelle(const Caractere& c, int w, int h) {
  const float f = w > 2 * h ? 80.0f / static_cast<float>(w + 1) : 40.0f / static_cast<float>(h + 1);
  lignes_de_dy_.assign(static_cast<size_t>(h) + 1, 0);
  colonnes_de_dx_.assign(static_cast<size_t>(w) + 1, LigneImage{});
  encre_de_dy_.assign(static_cast<size_t>(h) + 1, LigneImage{});
  for (int dy = 0; dy <= h; ++dy) {
    const float debut = f * static_cast<float>(dy);
    const float fin = debut + f;
    for (float u = debut; u <= fin && u < kLignesGrille; u += 1.0f)
      if (u >= 1.0f) lignes_de_dy_[dy] |= uint64_t{1} << static_cast<int>(u);
  }
  for (int dx = 0; dx <= w; ++dx) {
    const float debut = f * static_cast<float>(dx);
    const float fin = debut + f;
    for (float v = debut; v <= fin && v < kColonnesGrille; v += 1.0f) {
      if (v < 1.0f) continue;
      const int col = static_cast<int>(v);
      colonnes_de_dx_[dx][col / 8] = static_cast<uint8_t>(colonnes_de_dx_[dx][col / 8] | (0x80 >> (col % 8)));
    }
  }
  for (int i = 0; i <= queue_; ++i) {
    const int64_t p = file_[i];
    const int dx = static_cast<int>(p - (p - 1) / w_ * w_) - c.car_x1;
    const int dy = static_cast<int>((p - 1) / w_) - c.car_y1;
    for (int k = 0; k < Image_car::kOctetsLigne; ++k) encre_de_dy_[dy][k] |= colonnes_de_dx_[dx][k];
  }
  Image_car image;
  for (int dy = 0; dy <= h; ++dy) {
    const uint64_t lignes = lignes_de_dy_[dy];
    if (!lignes) continue;
    for (int u = 1; u < kLignesGrille; ++u) {
      if (!((lignes >> u) & 1)) continue;
      for (int k = 0; k < Image_car::kOctetsLigne; ++k) image.octets[u * Image_car::kOctetsLigne + k] |= encre_de_dy_[dy][k];
    }
  }
  return image;
}

bool Separateur::composante(int64_t q) {
  file_[0] = q;
  b_[q] = 0;
  peindre(q);
  fragments_ = 1;
  tete_ = -1;
  queue_ = 0;
  do remplir();
  while (coller());
  forme_trouvee() = static_cast<float>(fragments_);

  Caractere boite;
  boite.car_x1 = e_.image.width;
  boite.car_x2 = 0;
  boite.car_y1 = e_.image.height;
  boite.car_y2 = 0;
  for (int i = 0; i <= queue_; ++i) {
    const int64_t p = file_[i];
    const auto x = static_cast<int32_t>(p - (p - 1) / w_ * w_);
    const auto y = static_cast<int32_t>((p - 1) / w_);
    boite.car_x1 = std::min(boite.car_x1, x);
    boite.car_x2 = std::max(boite.car_x2, x);
    boite.car_y1 = std::min(boite.car_y1, y);
    boite.car_y2 = std::max(boite.car_y2, y);
  }
  table_car_t& table = *e_.table_car;
  if (t_ < kCaracteresMax) {
    table[t_].car_x1 = boite.car_x1;
    table[t_].car_y1 = boite.car_y1;
    table[t_].car_x2 = boite.car_x2;
    table[t_].car_y2 = boite.car_y2;
  }

  const Options_extraction& o = e_.options;
  const int w = boite.car_x2 - boite.car_x1;
  const int h = boite.car_y2 - boite.car_y1;
  const bool dans_les_limites = w >= o.rapport_mini - 1 && h >= o.rapport_mini - 1 && w <= o.rapport_maxi &&
                                h <= o.rapport_maxi && o.points_mini <= queue_ && queue_ <= o.points_maxi;
  const bool garde = dans_les_limites || (e_.code_police != 0 && queue_ <= kPointsApprentissage);
  if (!garde) {
    encadrer(boite);
    return true;
  }
  if (t_ >= kCaracteresMax) {
    table_pleine_ = true;
    return false;
  }
  const Image_car image = mettre_a_l_echelle(boite, w, h);
  ecrire_(image, static_cast<int64_t>(t_) * Image_car::kTaille + 1);
  ++t_;
  return true;
}

}  // namespace

std::string message_table_pleine() {
  return cp1252::from_utf8(
      "La page contient plus de 32001 caractères : seuls les 32001 premiers seront reconnus.");
}

Resultat_separation separer_caracteres(std::string& ocr_tmp, const Entree_separation& e,
                                       const std::function<void(const Image_car&, int64_t)>& ecrire) {
  table_car_t& table = *e.table_car;
  if (table.size() < static_cast<size_t>(kCaracteresMax)) table.resize(kCaracteresMax);
  for (Caractere& c : table) {
    c.car_x1 = c.car_y1 = c.car_x2 = c.car_y2 = 0;
    c.car_ordre = 0;
    c.car_ligne = 0;
    c.car_codes.fill(0);
  }
  avancement().etape(cp1252::from_utf8(e.options.filtre_coller ? "Séparation car. + filtre" : "Séparation des caractères"));
  avancement().pourcentage(0);

  Resultat_separation r;
  const int64_t w = e.image.width;
  const auto l = static_cast<int64_t>(ocr_tmp.size());
  if (w > 0 && l > 0) {
    // Guard bytes: 80 zeros written from the file's last byte on (that byte
    // included), then a row of zeros, so that every read of the scan and of
    // the fill stays inside the file.
    const int64_t n = l + kOctetsBloc - 1;
    const int64_t longueur = n + w - 1;
    // 1-based in memory, with room for the reads that reach past the file's end.
    std::vector<uint8_t> b(static_cast<size_t>(longueur + w + 2 * kOctetsBloc + 2), 0);
    std::memcpy(b.data() + 1, ocr_tmp.data(), static_cast<size_t>(l - 1));
    // The first and the last column of every row never hold ink, so that no
    // group reaches round the page's edge.
    for (int64_t p = 1; p <= n; p += w) {
      b[p] = 0;
      b[p + w - 1] = 0;
    }
    Separateur s(b, n, longueur, e, ecrire);
    r = s.balayer();
    ocr_tmp.assign(reinterpret_cast<const char*>(b.data()) + 1, static_cast<size_t>(longueur));
  }
  if (r.arretee) return r;
  forme_trouvee() = 0;
  if (e.reconnaissance_active) {
    if (e.code_police == 0) {
      if (r.caracteres != 0) *e.reconnaissance_active = 1;
    } else if (r.caracteres != 1) {
      *e.reconnaissance_active = 0;
    }
  }
  return r;
}

Resultat_separation separation_caracteres(const Entree_separation& e, std::string* en_memoire) {
  OpenFiles& fichiers = fichiers_ouverts();
  fichiers.close(1);
  fichiers.close(2);
  fichiers.open(1, chemin_programme("OCR.tmp"));
  fichiers.open(2, chemin_programme("OCR1.tmp"));
  raz_ecriture2();
  BinaryFile& page = fichiers.file(1);
  std::string lu;
  std::string& octets = en_memoire ? *en_memoire : lu;
  if (!en_memoire && page.is_open()) lu = page.read(1, page.length());
  const auto ecrire = [](const Image_car& image, int64_t position) { ecrire_tampon2(image.chaine(), position); };
  Resultat_separation r = separer_caracteres(octets, e, ecrire);
  if (page.is_open() && !octets.empty()) page.write(1, octets);
  if (!r.arretee) ecrire_tampon2({}, -1);
  fichiers.close_all();
  return r;
}

Resultat_separation separation_caracteres(PosteExtraction& poste) {
  EtatExtraction& etat = etat_extraction();
  Entree_separation e;
  e.options = reglages_extraction().options();
  e.code_police = etat.code_police;
  // The page view has shown the work picture since binarisation: painting
  // the groups on a picture both hold would first copy it whole, so they are
  // painted on the one the view holds.
  platform::Picture* montree = poste.page_montree();
  const bool partagee = montree && !etat.image5.empty() &&
                        std::as_const(*montree).row(0) == std::as_const(etat.image5).row(0);
  if (partagee) etat.image5 = platform::Picture();
  platform::Picture& travail = partagee ? *montree : etat.image5;
  e.image = mutable_view_of(travail);
  e.table_car = &table_car();
  e.reconnaissance_active = &etat.reconnaissance_active;
  PageBinarisee& binarisee = ocr_tmp();
  const bool en_memoire = !binarisee.octets.empty() && binarisee.largeur_travail == travail.width();
  Resultat_separation r = separation_caracteres(e, en_memoire ? &binarisee.octets : nullptr);
  if (partagee) etat.image5 = travail;
  if (!r.arretee) poste.montrer_page(etat.image5);
  return r;
}

table_car_t& table_car() {
  static table_car_t table(kCaracteresMax);
  return table;
}
