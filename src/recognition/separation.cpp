#include "recognition/separation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "common/binary_file.h"
#include "common/buffered_file.h"
#include "common/cp1252.h"
#include "common/grande_memoire.h"
#include "common/pourcentage.h"
#include "common/program.h"
#include "common/progress.h"
#include "page/reglages_extraction.h"
#include "recognition/binarisation.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"
#include "recognition/groupe_encre.h"

namespace {

// Background is skipped this many bytes at a time; also the guard written past the page.
constexpr int64_t kOctetsBloc = 80;
// During font learning a group of at most this many points (tail) is kept whatever the limits.
constexpr int kPointsApprentissage = 25000;

// The colour word of a rejected group's box on the work picture (colour 65280).
constexpr uint32_t kPixelVert = 0xFF00FF00u;

// Marks outside the picture are dropped.
void poser(const Mutable_pixel_view& v, int x, int y, uint32_t mot) {
  if (v.pixels && x >= 0 && y >= 0 && x < v.width && y < v.height) v.row(y)[x] = mot;
}

class Separateur {
 public:
  Separateur(std::vector<uint8_t>& page, int64_t n, int64_t longueur, const Entree_separation& e,
             const std::function<void(const Image_car&, int64_t)>& ecrire)
      : n_(n), longueur_(longueur), e_(e), ecrire_(ecrire), groupe_(page, n, e.image.width, e.image) {}

  Resultat_separation balayer(std::vector<uint8_t>& b);

 private:
  // Returns false when the run was stopped.
  bool composante(int64_t q);
  void encadrer(const Caractere& c) const;
  // Yield, then the stop test: true when the run goes on.
  static bool ceder_et_continuer() {
    ceder();
    return extraction_en_cours();
  }
  bool avancer(int64_t p);

  const int64_t n_;         // scan limit
  const int64_t longueur_;  // length of OCR.tmp once guarded
  const Entree_separation& e_;
  const std::function<void(const Image_car&, int64_t)>& ecrire_;
  Groupe_encre groupe_;
  int barre_ = 0;
  int32_t t_ = 0;
  bool table_pleine_ = false;
};

bool Separateur::avancer(int64_t p) {
  // Positions run from 1, so rounding down is the truncation the bar has always had.
  if (!jauge_change(barre_, pourcentage(p, longueur_, Arrondi_pourcentage::plancher))) return true;
  avancement().pourcentage(barre_);
  return ceder_et_continuer();
}

Resultat_separation Separateur::balayer(std::vector<uint8_t>& b) {
  Resultat_separation r;
  int64_t p = 1;
  while (p <= n_) {
    const uint8_t* debut = b.data() + p;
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

bool Separateur::composante(int64_t q) {
  const Options_extraction& o = e_.options;
  groupe_.construire(q, o.filtre_coller && e_.code_police == 0, o.largeur_filtre, o.hauteur_filtre);
  forme_trouvee() = static_cast<float>(groupe_.fragments());
  const int queue = groupe_.queue();
  const Caractere boite = groupe_.boite(e_.image.width, e_.image.height);
  table_car_t& table = *e_.table_car;
  if (t_ < kCaracteresMax) {
    table[t_].car_x1 = boite.car_x1;
    table[t_].car_y1 = boite.car_y1;
    table[t_].car_x2 = boite.car_x2;
    table[t_].car_y2 = boite.car_y2;
  }

  const int w = boite.car_x2 - boite.car_x1;
  const int h = boite.car_y2 - boite.car_y1;
  const bool dans_les_limites = w >= o.rapport_mini - 1 && h >= o.rapport_mini - 1 && w <= o.rapport_maxi &&
                                h <= o.rapport_maxi && o.points_mini <= queue && queue <= o.points_maxi;
  const bool garde = dans_les_limites || (e_.code_police != 0 && queue <= kPointsApprentissage);
  if (!garde) {
    encadrer(boite);
    return true;
  }
  if (t_ >= kCaracteresMax) {
    table_pleine_ = true;
    return false;
  }
  const Image_car image = groupe_.image(boite);
  ecrire_(image, static_cast<int64_t>(t_) * Image_car::kTaille + 1);
  ++t_;
  return true;
}

}  // namespace

std::string message_table_pleine() {
  return cp1252::from_utf8("La page contient plus de 32001 caractères : seuls les 32001 premiers seront reconnus.");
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
  avancement().etape(
      cp1252::from_utf8(e.options.filtre_coller ? "Séparation car. + filtre" : "Séparation des caractères"));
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
    const auto taille = static_cast<size_t>(longueur + w + 2 * kOctetsBloc + 2);
    std::vector<uint8_t> b;
    reserver_grandes_pages(b, taille);
    b.resize(taille, 0);
    std::memcpy(b.data() + 1, ocr_tmp.data(), static_cast<size_t>(l - 1));
    // The first and the last column of every row never hold ink, so that no
    // group reaches round the page's edge.
    for (int64_t p = 1; p <= n; p += w) {
      b[p] = 0;
      b[p + w - 1] = 0;
    }
    Separateur s(b, n, longueur, e, ecrire);
    r = s.balayer(b);
    std::string reste;
    reserver_grandes_pages(reste, static_cast<size_t>(longueur));
    reste.assign(reinterpret_cast<const char*>(b.data()) + 1, static_cast<size_t>(longueur));
    ocr_tmp.swap(reste);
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
  Open_files& fichiers = fichiers_ouverts();
  fichiers.close(1);
  fichiers.close(2);
  fichiers.open(1, chemin_programme("OCR.tmp"));
  fichiers.open(2, chemin_programme("OCR1.tmp"));
  raz_ecriture2();
  Binary_file& page = fichiers.file(1);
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

Resultat_separation separation_caracteres(Etat_extraction& etat, const Reglages_extraction& reglages,
                                          Poste_extraction& poste) {
  Entree_separation e;
  e.options = reglages.options();
  e.code_police = etat.code_police;
  // The page view has shown the work picture since binarisation: painting
  // the groups on a picture both hold would first copy it whole, so they are
  // painted on the one the view holds.
  platform::Picture* montree = poste.page_montree();
  const bool partagee =
      montree && !etat.image5.empty() && std::as_const(*montree).row(0) == std::as_const(etat.image5).row(0);
  if (partagee) etat.image5 = platform::Picture();
  platform::Picture& travail = partagee ? *montree : etat.image5;
  e.image = mutable_view_of(travail);
  e.table_car = &table_car();
  e.reconnaissance_active = &etat.reconnaissance_active;
  Page_binarisee& binarisee = ocr_tmp();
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
