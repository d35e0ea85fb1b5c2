#include "autoconfig/sortie_auto.h"

#include <algorithm>
#include <cstring>

#include "common/binary_file.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "page/etat_extraction.h"
#include "page/reglages_extraction.h"
#include "recognition/analyse_forme.h"
#include "recognition/cascade.h"
#include "recognition/forme.h"
#include "recognition/separation.h"

namespace {

// The frame of a character image, cells.
constexpr float kLargeurCadre = 80.0f;
constexpr float kHauteurCadre = 40.0f;
// Font learning abandons a record beyond this share of the scaled area.
constexpr float kPartMaxiPolice = 0.95f;
// The code of a character for which nothing was found.
constexpr int16_t kCodeInconnu = '?';
constexpr int kCodesPrecis = 5;
// Rows of the slanted bands, 1-based, and the cells they move by.
constexpr int kFinBandeHaute = 10;
constexpr int kDebutBandeBasse = 31;
constexpr int kDecalage = 2;
// The variants of the main cascade that the trial searches, by their number there.
constexpr int kGras = 1;
constexpr int kMince = 2;
constexpr int kHautGauche = 3;
constexpr int kBasDroite = 5;
constexpr int kPremiereInclinaison = 6;

bool code_vide(const uint8_t* code) {
  for (int i = 0; i < kCodesPrecis; ++i)
    if (code[i]) return false;
  return true;
}

class Cascade_auto {
 public:
  Cascade_auto(Caractere& car, const Entree_sortie_auto& e, const Memoire_essai& m, const Lignes_image& lignes)
      : car_(car), o_(e.options), police_(e.code_police != 0), m_(m), lignes_(lignes) {}

  void executer(Tolerances_auto t) {
    tol_ = t;
    if (o_.rechercher_existants || police_) {
      forme_trouvee() = 0;
      if (exact(Image_car::depuis_lignes(lignes_))) return;
    }
    forme_trouvee() = 0;
    if (o_.forme_commencer || police_) analyse();
    if (car_.car_score == 0) return;

    if (!(tol_.tol_ocr == 0 && tol_.tol_maxi == 0)) proche(lignes_);
    if (police_ || fini()) return;
    if (o_.forme_apres || (o_.recherche_minimale && o_.forme_terminer)) {
      forme_trouvee() = 0;
      analyse();
    }
    if (o_.recherche_minimale || car_.car_score == 0) return;
    if (!variante_si_autre(variante(kGras, lignes_))) return;
    if (fini()) return;
    if (!variante_si_autre(variante(kMince, lignes_))) return;
    if (fini()) return;
    const Lignes_image haut_gauche = variante(kHautGauche, lignes_);
    if (!variante_si_autre(haut_gauche)) return;
    if (fini()) return;
    tol_.tol_ocr *= 2;
    tol_.tol_maxi *= 2;
    if (tol_.tol_ocr != 0) proche(haut_gauche);
    if (fini()) return;
    if (!variante_si_autre(variante(kBasDroite, lignes_))) return;
    if (fini()) return;
    proche(variante(kPremiereInclinaison, lignes_));
    if (fini()) return;
    proche(seconde_inclinaison(lignes_));
    if (fini()) return;
    if (o_.forme_terminer) analyse();
  }

 private:
  bool fini() const { return car_.car_score <= tol_.tol_ocr; }
  void analyse() { analyse_forme(lignes_, car_, tol_.tol_ocr, o_, false); }

  // A variant equal to the character is not searched again; always true, so
  // that the cascade goes on (the conditions are tested by the caller).
  bool variante_si_autre(const Lignes_image& v) {
    if (v != lignes_) proche(v);
    return true;
  }

  // True when found.
  bool exact(const Image_car& image) {
    for (int b = 1; b <= kBanques && banque_cherchable(b, m_.longueur) && car_.car_score != 0; ++b)
      recherche_exacte(b, image, car_);
    if (car_.car_score != 0 && m_.longueur >= kOctetsBanques) {
      const std::string& s = m_.au_dela;
      for (size_t i = 0; i + Image_car::kTaille <= s.size(); i += Enr_precis::kTaille) {
        const auto* enr = reinterpret_cast<const uint8_t*>(s.data() + i);
        if (std::memcmp(enr, image.octets.data(), Image_car::kTaille) != 0) continue;
        const uint8_t* code = enr + Image_car::kTaille;
        if (i + Enr_precis::kTaille > s.size() || code_vide(code)) continue;
        for (int k = 0; k < kCodesPrecis; ++k) car_.car_codes[static_cast<size_t>(k)] = code[k];
        car_.car_score = 0;
        break;
      }
    }
    return car_.car_score == 0;
  }

  void proche(const Lignes_image& v) {
    if (m_.longueur < Enr_precis::kTaille) return;
    const Image_car image = Image_car::depuis_lignes(v);
    for (int b = 1; b <= kBanques && banque_cherchable(b, m_.longueur); ++b) {
      if (b > 1 && fini()) return;
      recherche_proche(b, image, car_, tol_.tol_ocr, tol_.tol_maxi);
    }
    if (m_.longueur < kOctetsBanques || fini()) return;
    const std::string& s = m_.au_dela;
    for (size_t i = 0; i + Enr_precis::kTaille <= s.size(); i += Enr_precis::kTaille) {
      const auto* enr = reinterpret_cast<const uint8_t*>(s.data() + i);
      const int d = distance_cellules(enr, image.octets.data());
      if (static_cast<float>(d) >= car_.car_score || static_cast<float>(d) > tol_.tol_maxi) continue;
      const uint8_t* code = enr + Image_car::kTaille;
      if (code_vide(code)) continue;
      for (int k = 0; k < kCodesPrecis; ++k) car_.car_codes[static_cast<size_t>(k)] = code[k];
      car_.car_score = static_cast<float>(d);
      if (fini()) return;
    }
  }

  Caractere& car_;
  const Options_extraction& o_;
  const bool police_;
  const Memoire_essai& m_;
  const Lignes_image& lignes_;
  Tolerances_auto tol_;
};

}  // namespace

Tolerances_auto tolerances_auto(const Caractere& car, int tolerance_ocr, int tolerance_maxi, bool recherche_minimale,
                                int16_t code_police) {
  Tolerances_auto t;
  const int w = car.car_x2 - car.car_x1;
  const int h = car.car_y2 - car.car_y1;
  if (w <= 0 || h <= 0) return t;
  const float fw = static_cast<float>(w);
  const float fh = static_cast<float>(h);
  const float e = fw / kLargeurCadre > fh / kHauteurCadre ? kLargeurCadre / fw : kHauteurCadre / fh;
  const float a = fh * fw * e;
  if (code_police != 0) {
    t.tol_maxi = a * kPartMaxiPolice * e;
    return t;
  }
  t.tol_ocr = std::max(0.0f, a / 100.0f * static_cast<float>(100 - tolerance_ocr) * e);
  t.tol_maxi = std::max(0.0f, a / 100.0f * static_cast<float>(100 - tolerance_maxi) * e);
  if (recherche_minimale) t.tol_ocr = t.tol_maxi;
  return t;
}

Lignes_image seconde_inclinaison(const Lignes_image& l) {
  const Lignes_image n = lignes_normalisees(l);
  Lignes_image out(Image_car::kLignes, std::string(Image_car::kColonnes, ' '));
  for (int r = 0; r < Image_car::kLignes; ++r) {
    const int d = r < kFinBandeHaute ? kDecalage : r >= kDebutBandeBasse - 1 ? -kDecalage : 0;
    for (int c = 0; c < Image_car::kColonnes; ++c) {
      const int source = c - d;
      if (source >= 0 && source < Image_car::kColonnes)
        out[static_cast<size_t>(r)][static_cast<size_t>(c)] = n[static_cast<size_t>(r)][static_cast<size_t>(source)];
    }
  }
  return out;
}

Memoire_essai Memoire_essai::lire(const std::string& chemin) {
  Memoire_essai m;
  Binary_file f;
  if (!f.open(chemin, Binary_file::Mode::Lecture)) return m;
  m.longueur = f.length();
  // Whole records only: a record cut by the end of the file has a code of
  // NUL bytes past that end, and never matches.
  const int64_t bloc = kBlocLecture / Enr_precis::kTaille * Enr_precis::kTaille;
  for (int64_t p = kDebutHorsBanques; p + Enr_precis::kTaille - 1 <= m.longueur; p += bloc) {
    const std::string lu = f.read_available(p, std::min(bloc, m.longueur - p + 1));
    for (size_t i = 0; i + Enr_precis::kTaille <= lu.size(); i += Enr_precis::kTaille) {
      const auto* enr = reinterpret_cast<const uint8_t*>(lu.data() + i);
      if (!code_vide(enr + Image_car::kTaille)) m.au_dela.append(lu, i, Enr_precis::kTaille);
    }
    if (lu.size() < static_cast<size_t>(bloc)) break;
  }
  return m;
}

std::string reconnaitre_auto(const std::string& enregistrements, table_car_t& table, const Entree_sortie_auto& e,
                             const Memoire_essai& memoire) {
  std::string texte;
  const size_t n = std::min(enregistrements.size() / Image_car::kTaille, table.size());
  for (size_t t = 0; t < n; ++t) {
    Image_car image;
    std::memcpy(image.octets.data(), enregistrements.data() + t * Image_car::kTaille, Image_car::kTaille);
    const Lignes_image lignes = image.lignes();
    Caractere& car = table[t];
    car.car_codes.fill(0);
    car.car_score = Caractere::kRienTrouve;
    const Options_extraction& o = e.options;
    Cascade_auto(car, e, memoire, lignes)
        .executer(tolerances_auto(car, o.tolerance_ocr, o.tolerance_maxi, o.recherche_minimale != 0, e.code_police));
    bool trouve = false;
    for (int k = 0; k < kCodesPrecis; ++k) {
      const int16_t c = car.car_codes[static_cast<size_t>(k)];
      if (c == 0) continue;
      texte += static_cast<char>(c & 0xFF);
      trouve = true;
    }
    if (!trouve) {
      car.car_codes[0] = kCodeInconnu;
      texte += static_cast<char>(kCodeInconnu);
    }
  }
  return texte;
}

Memoire_essai memoire_essai_active() {
  return Memoire_essai::lire(chemin_programme(etat_memoire().fichiers.fichier_precis));
}

std::string sortie_caracteres_auto(const std::string& enregistrements, const Reglages_extraction& r,
                                   const Memoire_essai& memoire) {
  fichiers_ouverts().close_all();
  Entree_sortie_auto e;
  e.options = r.options();
  e.code_police = etat_extraction().code_police;
  return reconnaitre_auto(enregistrements, table_car(), e, memoire);
}
