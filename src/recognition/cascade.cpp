#include "recognition/cascade.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/binary_file.h"
#include "common/program.h"
#include "memory/memoire_precise.h"
#include "recognition/analyse_forme.h"
#include "recognition/cascade_internal.h"
#include "recognition/forme.h"

namespace {

// Codes of a script record.
constexpr int kCodesScript = 10;
// Records searched past the banks or in the script between two yields and
// stop tests.
constexpr int64_t kEnregistrementsParCession = 100;
// Frame of the scaled character, in cells.
constexpr float kLargeurCadre = 80.0f;
constexpr float kHauteurCadre = 40.0f;
// Each tolerance is this many times the scaled area left by its gauge.
constexpr float kFacteurTolerance = 1.5f;
// Font learning abandons a record beyond this share of the scaled area.
constexpr float kPartMaxiPolice = 0.95f;
// Distance above any pair of images (3200 cells).
constexpr int kDistanceMaxi = Image_car::kTaille * 8;

Observateur_cascade& observateur() {
  static Observateur_cascade o;
  return o;
}

void signaler(Etape_cascade etape, int variante, const Etat_sortie& e) {
  if (observateur()) observateur()(etape, variante, e);
}

const uint8_t* octets(const std::string& s, size_t debut = 0) {
  return reinterpret_cast<const uint8_t*>(s.data()) + debut;
}

bool tous_nuls(const uint8_t* p, int n) {
  for (int i = 0; i < n; ++i)
    if (p[i]) return false;
  return true;
}

void poser_codes(Caractere& car, const uint8_t* code, int n) {
  for (int i = 0; i < n; ++i) car.car_codes[i] = code[i];
}

class Cascade {
 public:
  Cascade(Etat_sortie& e, Caractere& car, const Reglages_cascade& r) : e_(e), car_(car), r_(r), o_(r.options) {}

  // False on a stop.
  bool executer() {
    etapes();
    return !arret_;
  }

 private:
  bool police() const { return r_.code_police != 0; }
  bool trouve_exact() const { return car_.car_score == 0; }
  bool assez_proche() const { return car_.car_score <= e_.tol_ocr; }

  // The stop test; true once the run flag is down.
  bool arretee() {
    if (!extraction_en_cours()) arret_ = true;
    return arret_;
  }
  bool ceder_et_tester() {
    ceder();
    return arretee();
  }

  void analyse() {
    signaler(Etape_cascade::Forme, 0, e_);
    analyse_forme(e_.img_lignes, car_, e_.tol_ocr, o_, r_.formes_adaptees);
  }

  void etapes() {
    bool exact_fait = false;
    if (o_.rechercher_existants || police()) {
      exact_fait = true;
      if (etage_exact() || arret_) return;
    }
    forme_trouvee() = 0;
    if (police() || o_.forme_commencer) analyse();
    if (trouve_exact()) return;
    if (e_.tol_ocr != 0 || e_.tol_maxi != 0) {
      etage_proche(0);
    } else if (!exact_fait) {
      etage_exact();
    }
    if (arret_) return;
    if (police() || assez_proche()) return;

    forme_trouvee() = 0;
    if (o_.forme_apres || (o_.forme_terminer && o_.recherche_minimale)) analyse();
    if (o_.recherche_minimale || trouve_exact()) return;

    for (int v = 1; v <= kNombreVariantes; ++v) {
      if (v > 1 && assez_proche()) return;
      if (v == kVarianteTolerancesDoublees) {
        // The image stays the one variant 3 left.
        e_.tol_ocr *= 2;
        e_.tol_maxi *= 2;
        if (e_.tol_ocr == 0) continue;
      } else {
        e_.img_variante = variante(v, e_.img_lignes);
        if (variante_si_differente(v) && e_.img_variante == e_.img_lignes) continue;
      }
      etage_proche(v);
      if (arret_) return;
    }
    if (assez_proche()) return;
    if (o_.forme_terminer) analyse();
  }

  // True when found (car_score 0).
  bool etage_exact() {
    signaler(Etape_cascade::Exacte, 0, e_);
    e_.img_chaine = Image_car::depuis_lignes(e_.img_variante);
    if (banque_cherchable(1, e_.long_memoire)) {
      int b = 1;
      for (;; ++b) {
        recherche_exacte(b, e_.img_chaine, car_);
        if (trouve_exact()) return true;
        if (b == kBanques || !banque_cherchable(b + 1, e_.long_memoire)) break;
      }
      if (b == kBanques) {
        if (ceder_et_tester()) return false;
        if (exact_hors_banques()) return true;
        if (arret_) return false;
      }
    }
    return exact_script();
  }

  // The records past the banks, record 15001 numbered 1, searched in the
  // memory's copy of them (`chercher` over a range of them). A record that
  // the file no longer holds, cut since the run took its length, has no code
  // and so is found by neither search. The scan yields after record 1 and
  // then after every 100th.
  template <class Chercher>
  bool hors_banques(Chercher chercher) {
    const int64_t n =
        e_.long_memoire >= kDebutHorsBanques ? (e_.long_memoire - kDebutHorsBanques) / Enr_precis::kTaille + 1 : 0;
    if (n == 0) return false;
    const int64_t tenus = hors_banques_a_jour();
    for (int64_t premier = 1; premier <= n;) {
      const int64_t dernier =
          std::min(n, premier + (kEnregistrementsParCession - (premier - 1) % kEnregistrementsParCession) %
                                    kEnregistrementsParCession);
      if (premier <= tenus && chercher(premier, std::min(dernier, tenus))) return true;
      if ((dernier - 1) % kEnregistrementsParCession == 0 && ceder_et_tester()) return false;
      premier = dernier + 1;
    }
    return false;
  }

  bool exact_hors_banques() {
    return hors_banques([this](int64_t premier, int64_t dernier) {
      return recherche_exacte_hors_banques(e_.img_chaine, premier, dernier, car_);
    });
  }

  bool exact_script() {
    const std::string& s = e_.script;
    const uint8_t* image = e_.img_chaine.octets.data();
    for (size_t i = 0; i < s.size(); i += Enr_script::kTaille) {
      const uint8_t* enr = octets(s, i);
      if (std::memcmp(enr, image, Image_car::kTaille) == 0 && !tous_nuls(enr + Image_car::kTaille, kCodesScript)) {
        poser_codes(car_, enr + Image_car::kTaille, kCodesScript);
        car_.car_score = 0;
        return true;
      }
      if (i % (kEnregistrementsParCession * Enr_script::kTaille) == 0 && ceder_et_tester()) return false;
    }
    return false;
  }

  void etage_proche(int v) {
    signaler(Etape_cascade::Proche, v, e_);
    e_.img_chaine = Image_car::depuis_lignes(e_.img_variante);
    if (banque_cherchable(1, e_.long_memoire)) {
      int b = 1;
      for (;; ++b) {
        recherche_proche(b, e_.img_chaine, car_, e_.tol_ocr, e_.tol_maxi);
        if (arretee() || assez_proche()) return;
        if (b == kBanques || !banque_cherchable(b + 1, e_.long_memoire)) break;
      }
      if (b == kBanques && e_.long_memoire >= kOctetsBanques) {
        if (proche_hors_banques() || arret_) return;
      }
    }
    proche_script();
  }

  // A record that survives with a code becomes the best; true once the best
  // is near enough.
  bool proposer(const uint8_t* image, const uint8_t* code, int n_codes) {
    const int d = distance_cellules(image, e_.img_chaine.octets.data(), limite_survie(car_.car_score, e_.tol_maxi));
    if (d > limite_survie(car_.car_score, e_.tol_maxi) || tous_nuls(code, n_codes)) return false;
    poser_codes(car_, code, n_codes);
    car_.car_score = static_cast<float>(d);
    return assez_proche();
  }

  bool proche_hors_banques() {
    return hors_banques([this](int64_t premier, int64_t dernier) {
      return recherche_proche_hors_banques(e_.img_chaine, premier, dernier, car_, e_.tol_ocr, e_.tol_maxi);
    });
  }

  void proche_script() {
    const std::string& s = e_.script;
    for (size_t i = 0; i < s.size(); i += Enr_script::kTaille) {
      const uint8_t* enr = octets(s, i);
      if (proposer(enr, enr + Image_car::kTaille, kCodesScript)) return;
      if (i % (kEnregistrementsParCession * Enr_script::kTaille) == 0 && ceder_et_tester()) return;
    }
  }

  Etat_sortie& e_;
  Caractere& car_;
  const Reglages_cascade& r_;
  const Options_extraction& o_;
  bool arret_ = false;
};

}  // namespace

Etat_sortie& etat_sortie() {
  static Etat_sortie e;
  return e;
}

void observer_cascade(Observateur_cascade o) { observateur() = std::move(o); }

int limite_survie(float car_score, float tol_maxi) {
  int limite = kDistanceMaxi;
  // d < car_score, for a whole d, is d <= ceil(car_score) - 1.
  if (car_score <= static_cast<float>(kDistanceMaxi))
    limite = std::min(limite, static_cast<int>(std::max(std::ceil(car_score) - 1.0f, -1.0f)));
  if (tol_maxi < static_cast<float>(kDistanceMaxi))
    limite = std::min(limite, static_cast<int>(std::max(std::floor(tol_maxi), -1.0f)));
  return std::max(0, limite);
}

Tolerances_caractere tolerances_caractere(const Caractere& car, int tolerance_ocr, int tolerance_maxi,
                                          int16_t code_police, float echelle_precedente) {
  Tolerances_caractere t;
  t.echelle_car = echelle_precedente;
  const int w = car.car_x2 - car.car_x1;
  const int h = car.car_y2 - car.car_y1;
  if (w <= 0 || h <= 0) {
    // A one-pixel line: no area, so only exact matches. The scale is still
    // that of its one long side.
    if (w > 0) t.echelle_car = kLargeurCadre / static_cast<float>(w);
    if (h > 0) t.echelle_car = kHauteurCadre / static_cast<float>(h);
    return t;
  }
  const float fw = static_cast<float>(w);
  const float fh = static_cast<float>(h);
  t.echelle_car = fw / kLargeurCadre > fh / kHauteurCadre ? kLargeurCadre / fw : kHauteurCadre / fh;
  t.surface_car = fh * fw * t.echelle_car;
  if (code_police == 0) {
    t.tol_ocr = t.surface_car / 100.0f * static_cast<float>(100 - tolerance_ocr) * t.echelle_car * kFacteurTolerance;
    t.tol_maxi = t.surface_car / 100.0f * static_cast<float>(100 - tolerance_maxi) * t.echelle_car * kFacteurTolerance;
  } else {
    t.tol_ocr = 0;
    t.tol_maxi = t.surface_car * kPartMaxiPolice * t.echelle_car;
  }
  // A gauge outside 0..100 never makes a search accept more than nothing.
  t.tol_ocr = std::max(t.tol_ocr, 0.0f);
  t.tol_maxi = std::max(t.tol_maxi, 0.0f);
  return t;
}

bool reconnaitre_caractere(Etat_sortie& e, Caractere& car, const Reglages_cascade& r) {
  return Cascade(e, car, r).executer();
}

void relire_script(Etat_sortie& e) {
  e.script.clear();
  Open_files& f = fichiers_ouverts();
  if (!f.is_open(3)) return;
  Binary_file& script = f.file(3);
  const int64_t longueur = script.length();
  if (longueur <= 0) return;
  // A record cut by the end of the file reads as NUL bytes past it.
  const int64_t enregistrements = (longueur + Enr_script::kTaille - 1) / Enr_script::kTaille;
  e.script = script.read(1, enregistrements * Enr_script::kTaille);
}
