#include "recognition/binarisation.h"

#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstring>
#include <filesystem>
#include <vector>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "common/grande_memoire.h"
#include "common/pourcentage.h"
#include "common/program.h"
#include "common/systeme_fichiers.h"
#include "page/zones.h"

namespace {

// Half-width of the ink band per percent of tolerance, in channel steps (255 / 100).
constexpr double kPasParPourcent = 2.55;
// Zero bytes after the page's rows of OCR.tmp.
constexpr int64_t kMargeOcrTmp = 80;
// Pixel words of the work picture.
constexpr uint32_t kMotBlanc = 0xFFFFFFFFu;
constexpr uint32_t kMotNoir = 0xFF000000u;

// The scale as the settings hold it: a 32-bit float.
float echelle(int taille_image) { return static_cast<float>(taille_image / 100.0); }

// Fix(v * s): the product is taken in double, as a whole number times a
// 32-bit float always was, then truncated toward zero.
int cible(int v, float s) { return static_cast<int>(std::trunc(static_cast<double>(v) * static_cast<double>(s))); }

// Of the source rows (or columns) that land on one target row, only the first
// is read: v is read when Fix((v - 1) * s) differs from Fix(v * s).
struct Lecture {
  std::vector<int> source;
  std::vector<int> destination;
};
// Whether every one of the n columns is read, each onto itself.
bool colonnes_identite(const Lecture& l, int n) {
  if (static_cast<int>(l.source.size()) != n) return false;
  for (int v = 0; v < n; ++v)
    if (l.source[v] != v || l.destination[v] != v) return false;
  return true;
}

Lecture lignes_lues(int n, float s) {
  Lecture l;
  for (int v = 0; v < n; ++v) {
    const int c = cible(v, s);
    if (cible(v - 1, s) == c) continue;
    l.source.push_back(v);
    l.destination.push_back(c);
  }
  return l;
}

// Which pixels of a row pass the zone tests, for the zones that cover it.
class Filtre_zones {
 public:
  Filtre_zones(const Zones_page& z, int largeur) : z_(z), largeur_(largeur) {}

  bool extraction_utilisee() const { return z_.nb_extraction != 0; }
  bool sans_zone() const { return z_.nb_extraction == 0 && z_.nb_exclusion == 0; }

  // Whether an extraction zone in use reaches into rows y0..y1.
  bool bande_atteinte(int y0, int y1) const {
    for (const auto& zone : z_.extraction)
      if (zone.utilisee() && zone.haut <= y1 && zone.haut + zone.hauteur >= y0) return true;
    return false;
  }

  // The mask of row y (1 = a pixel there may be ink); nullptr when no pixel of
  // the row can be.
  const uint8_t* masque(int y) {
    uint32_t cle = 0;
    for (int k = 0; k < Zones_page::kEmplacements; ++k) {
      if (couvre(z_.extraction[k], y)) cle |= 1u << k;
      if (couvre(z_.exclusion[k], y)) cle |= 1u << (k + Zones_page::kEmplacements);
    }
    if (extraction_utilisee() && (cle & 0x1FFu) == 0) return nullptr;
    if (!pret_ || cle != cle_) construire(cle);
    return masque_.data();
  }

 private:
  static bool couvre(const Zone_page& zone, int y) {
    return zone.utilisee() && zone.haut <= y && y <= zone.haut + zone.hauteur;
  }

  // Whole columns of [gauche, gauche + largeur] within the row.
  void marquer(const Zone_page& zone, uint8_t valeur) {
    const double debut = std::max(0.0, std::ceil(zone.gauche));
    const double fin = std::min(static_cast<double>(largeur_ - 1), std::floor(zone.gauche + zone.largeur));
    for (int x = static_cast<int>(debut); x <= fin; ++x) masque_[x] = valeur;
  }

  void construire(uint32_t cle) {
    masque_.assign(largeur_, extraction_utilisee() ? 0 : 1);
    if (extraction_utilisee())
      for (int k = 0; k < Zones_page::kEmplacements; ++k)
        if (cle & (1u << k)) marquer(z_.extraction[k], 1);
    if (z_.nb_exclusion != 0)
      for (int k = 0; k < Zones_page::kEmplacements; ++k)
        if (cle & (1u << (k + Zones_page::kEmplacements))) marquer(z_.exclusion[k], 0);
    cle_ = cle;
    pret_ = true;
  }

  const Zones_page& z_;
  int largeur_;
  std::vector<uint8_t> masque_;
  uint32_t cle_ = 0;
  bool pret_ = false;
};

// Per-channel tables of the ink bounds, over pixel words.
class Test_encre {
 public:
  explicit Test_encre(const Bornes_encre& b) {
    for (int c = 0; c < 3; ++c)
      for (int v = 0; v < 256; ++v) table_[c][v] = b.bas[c] <= v && v <= b.haut[c];
    intervalles();
  }
  bool operator()(uint32_t mot) const {
    return table_[0][(mot >> 16) & 0xFFu] && table_[1][(mot >> 8) & 0xFFu] && table_[2][mot & 0xFFu];
  }
  // 1 for ink, 0 for background, without a branch.
  uint8_t octet(uint32_t mot) const {
    return static_cast<uint8_t>(table_[0][(mot >> 16) & 0xFFu] & table_[1][(mot >> 8) & 0xFFu] &
                                table_[2][mot & 0xFFu]);
  }

  // Each word of a whole row to 1 or 0, as octet() does.
  void rangee(const uint32_t* source, int n, char* dest) const {
    int x = 0;
#ifdef __SSE2__
    if (!intervalles_) {
      // A channel that no value passes: no ink anywhere (the row stays 0).
      std::memset(dest, 0, static_cast<size_t>(n));
      return;
    }
    // The bounds of the three channels, per byte of a word (blue, green, red,
    // then the alpha byte, which every value passes): a word is ink when each
    // of its bytes lies within them. Sixteen words a step.
    const __m128i bas = _mm_set1_epi32(static_cast<int>(bas_));
    const __m128i haut = _mm_set1_epi32(static_cast<int>(haut_));
    const __m128i tous = _mm_set1_epi32(-1);
    const __m128i un = _mm_set1_epi8(1);
    const auto dedans = [&](const uint32_t* p) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i octets =
          _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(v, bas), v), _mm_cmpeq_epi8(_mm_min_epu8(v, haut), v));
      return _mm_cmpeq_epi32(octets, tous);
    };
    for (; x + 16 <= n; x += 16) {
      const __m128i a = _mm_packs_epi32(dedans(source + x), dedans(source + x + 4));
      const __m128i b = _mm_packs_epi32(dedans(source + x + 8), dedans(source + x + 12));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + x), _mm_and_si128(_mm_packs_epi16(a, b), un));
    }
#endif
    for (; x < n; ++x) dest[x] = static_cast<char>(octet(source[x]));
  }

 private:
  // Each channel's table holds one run of accepted values, since its bounds
  // are an interval: its first and last, per byte of a pixel word.
  void intervalles() {
    bas_ = 0;
    haut_ = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
      int premier = -1;
      int dernier = -1;
      for (int v = 0; v < 256; ++v)
        if (table_[c][v]) {
          if (premier < 0) premier = v;
          dernier = v;
        }
      if (premier < 0) {
        intervalles_ = false;
        return;
      }
      const int decalage = 8 * (2 - c);  // red is the word's third byte, blue its first
      bas_ |= static_cast<uint32_t>(premier) << decalage;
      haut_ |= static_cast<uint32_t>(dernier) << decalage;
    }
    intervalles_ = true;
  }

  bool table_[3][256];
  bool intervalles_ = false;  // false: some channel accepts no value
  uint32_t bas_ = 0;
  uint32_t haut_ = 0;
};

}  // namespace

Bornes_encre bornes_encre(const Encre_couleur& e) {
  Bornes_encre b;
  const double valeurs[3] = {e.rouge, e.vert, e.bleu};
  for (int c = 0; c < 3; ++c) {
    const double ecart = e.tolerance * kPasParPourcent;
    b.haut[c] = static_cast<float>(valeurs[c] + ecart);
    b.bas[c] = static_cast<float>(valeurs[c] - ecart);
    if (b.bas[c] < 0) b.bas[c] = 0;
  }
  return b;
}

bool est_encre(const Bornes_encre& b, int32_t couleur) {
  const int v[3] = {couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF};
  for (int c = 0; c < 3; ++c)
    if (!(b.bas[c] <= v[c] && v[c] <= b.haut[c])) return false;
  return true;
}

Zones_page zones_page(const Zones& zones, double apercu_gauche, double apercu_haut) {
  Zones_page z;
  const auto convertir = [&](Genre_zone g, std::array<Zone_page, Zones_page::kEmplacements>& dest) {
    const auto& source = zones.emplacements[static_cast<int>(g)];
    for (int k = 0; k < Zones_page::kEmplacements; ++k)
      dest[k] = {source[k].gauche - apercu_gauche, source[k].haut - apercu_haut, source[k].largeur, source[k].hauteur};
  };
  convertir(Genre_zone::Extraction, z.extraction);
  convertir(Genre_zone::Exclusion, z.exclusion);
  z.nb_extraction = zones.compteurs[static_cast<int>(Genre_zone::Extraction)];
  z.nb_exclusion = zones.compteurs[static_cast<int>(Genre_zone::Exclusion)];
  return z;
}

int dimension_travail(int dimension_page, int taille_image) {
  return std::max(0, cible(dimension_page, echelle(taille_image)));
}

Page_binarisee binariser(const Pixel_view& page, const Parametres_binarisation& p, Avancement& progres) {
  const int w4 = page.empty() ? 0 : page.width;
  const int h4 = page.empty() ? 0 : page.height;
  const float s = echelle(p.taille_image);

  Page_binarisee r;
  r.largeur_travail = dimension_travail(w4, p.taille_image);
  r.hauteur_travail = dimension_travail(h4, p.taille_image);
  const auto taille = static_cast<size_t>(static_cast<int64_t>(w4) * (h4 + 1) + kMargeOcrTmp);
  reserver_grandes_pages(r.octets, taille);
  r.octets.assign(taille, '\0');

  progres.pourcentage(0);
  progres.etape("Analyse de l'image");
  if (w4 == 0 || h4 == 0) return r;

  const Test_encre encre(bornes_encre(p.encre));
  const Lecture colonnes = lignes_lues(w4, s);
  const Lecture lignes = lignes_lues(h4, s);
  std::vector<int> cible_ligne(h4, -1);
  for (size_t k = 0; k < lignes.source.size(); ++k) cible_ligne[lignes.source[k]] = lignes.destination[k];

  Filtre_zones zones(p.zones, w4);
  // At full size the work picture is the page: column x is read onto column x.
  const bool pleine_taille = r.largeur_travail == w4 && colonnes_identite(colonnes, w4);
  const int th = std::max(1, p.hauteur_bande);
  const size_t n = colonnes.source.size();
  const int* xs = colonnes.source.data();
  const int* xxs = colonnes.destination.data();
  char* sortie = r.octets.data();

  // The decision of the last colour tested, so that runs of one colour cost one test.
  uint32_t dernier = 0;
  bool dernier_encre = encre(dernier);
  int montre = 0;

  for (int y0 = 0; y0 <= h4; y0 += th) {
    const int y1 = std::min(y0 + th - 1, h4 - 1);
    if (zones.extraction_utilisee() && !zones.bande_atteinte(y0, y0 + th - 1)) continue;
    for (int y = y0; y <= y1; ++y) {
      const int yy = cible_ligne[y];
      if (yy < 0) continue;
      const uint8_t* masque = nullptr;
      if (!zones.sans_zone()) {
        masque = zones.masque(y);
        if (masque == nullptr) continue;
      }
      const uint32_t* source = page.row(y);
      char* dest = sortie + static_cast<int64_t>(yy) * r.largeur_travail;
      if (pleine_taille && masque == nullptr) {
        // Every pixel read, each onto its own place: one pass along the row.
        encre.rangee(source, w4, dest);
        continue;
      }
      for (size_t k = 0; k < n; ++k) {
        const int x = xs[k];
        const uint32_t mot = source[x] & 0xFFFFFFu;
        if (mot != dernier) {
          dernier = mot;
          dernier_encre = encre(mot);
        }
        if (dernier_encre && (masque == nullptr || masque[x])) dest[xxs[k]] = 1;
      }
    }
    // 100 y0 / H4 in that order: the quotient first would round some halves
    // otherwise (23 / 40 gives 57.49999... there, and 57 in place of 58).
    const int v = static_cast<int>(std::nearbyint(100.0 * y0 / h4));
    if (jauge_change(montre, v)) progres.pourcentage(v);
  }
  return r;
}

bool ecrire_ocr_tmp(const Page_binarisee& page, int* erreur) {
  auto& fichiers = fichiers_ouverts();
  fichiers.close_all();
  const std::string chemin = chemin_programme("OCR.tmp");
  std::error_code ec;
  systeme::supprimer(chemin, ec);
  bool ok = fichiers.open(2, chemin);
  if (ok) ok = fichiers.file(2).write(1, page.octets);
  if (!ok && erreur) *erreur = fichiers.file(2).error();
  fichiers.close_all();
  // A file that could not be written whole is not left for separation.
  if (!ok) systeme::supprimer(chemin, ec);
  return ok;
}

void peindre_travail(const Page_binarisee& page, const Mutable_pixel_view& travail) {
  if (travail.empty()) return;
  const int w = std::min(travail.width, page.largeur_travail);
  const int h = std::min(travail.height, page.hauteur_travail);
  for (int y = 0; y < travail.height; ++y) {
    uint32_t* ligne = travail.row(y);
    for (int x = 0; x < travail.width; ++x) ligne[x] = kMotBlanc;
    if (y >= h) continue;
    const char* octets = page.octets.data() + static_cast<int64_t>(y) * page.largeur_travail;
    for (int x = 0; x < w; ++x)
      if (octets[x] != 0) ligne[x] = kMotNoir;
  }
}

void peindre_encre(const Page_binarisee& page, const Mutable_pixel_view& travail) {
  if (travail.empty()) return;
  const int w = std::min(travail.width, page.largeur_travail);
  const int h = std::min(travail.height, page.hauteur_travail);
  for (int y = 0; y < h; ++y) {
    uint32_t* ligne = travail.row(y);
    const char* octets = page.octets.data() + static_cast<int64_t>(y) * page.largeur_travail;
    int x = 0;
    while (x < w) {
      // Background eight bytes at a time: most of a page holds no ink.
      uint64_t huit = 0;
      if (x + 8 <= w) std::memcpy(&huit, octets + x, sizeof huit);
      if (x + 8 <= w && huit == 0) {
        x += 8;
        continue;
      }
      if (octets[x] != 0) ligne[x] = kMotNoir;
      ++x;
    }
  }
}

Page_binarisee& ocr_tmp() {
  static Page_binarisee p;
  return p;
}
