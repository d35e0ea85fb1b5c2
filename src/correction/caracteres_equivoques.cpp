// Look-alike characters: the neighbour rules as tables, tried in order. The
// rows of each reading rank are found through an index built once (the ranks
// do not change during the step), in ascending row order as a scan of the
// table from row 0 would find them.
#include "correction/caracteres_equivoques.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "common/cp1252.h"
#include "common/pourcentage.h"
#include "common/program.h"
#include "common/progress.h"
#include "correction/boites_caracteres.h"
#include "correction/caracteres_composes_ensemble.h"
#include "correction/proportions.h"

namespace {

constexpr int16_t kO = 111;
constexpr int16_t kI = 105;
constexpr int16_t kL = 108;
constexpr int16_t kF = 102;
constexpr int16_t kR = 114;
constexpr int16_t kApostrophe = 39;
constexpr int16_t kVirgule = 44;

// D O 0
constexpr Ensemble_codes kOvales = {68, 79, 48};
// a e m n
constexpr Ensemble_codes kPetites = {97, 101, 109, 110};
constexpr Ensemble_codes kPetitesEtI = kPetites.avec({105});
// P b d f t p q h
constexpr Ensemble_codes kGrandes = {80, 98, 100, 102, 116, 112, 113, 104};
constexpr Ensemble_codes kGrandesEtA = kGrandes.avec({65});
// ! | I l ' , `
constexpr Ensemble_codes kTraits = {33, 124, 73, 108, 39, 44, 96};
constexpr Ensemble_codes kTraitsEtI = kTraits.avec({105});
constexpr Ensemble_codes kTraitsEtISansExclamation = kTraitsEtI.sans(33);
// | I i ' , ` r
constexpr Ensemble_codes kTiges = {124, 73, 105, 39, 44, 96, 114};
constexpr Ensemble_codes kTigesSansR = kTiges.sans(114);
constexpr Ensemble_codes kTigesSansBarre = kTiges.sans(124);
// Letters the eye passes over: a look-alike is also compared with the box
// read before them (C c I i J j L l O o P p S s U u V v W w X x Z z).
constexpr Ensemble_codes kPasseOutre = {67, 99,  73, 105, 74, 106, 76, 108, 79, 111, 80, 112,
                                        83, 115, 85, 117, 86, 118, 87, 119, 88, 120, 90, 122};
// Letters that reach below the line or as high as a mark: p P q f g z j
constexpr Ensemble_codes kJambages = {112, 80, 113, 102, 103, 122, 106};
// What a full stop is not turned into an o after: | . , I o O 0
constexpr Ensemble_codes kAvantPointRond = {124, 46, 44, 73, 111, 79, 48};
constexpr Ensemble_codes kPoint = {46};

// How the relabelled box R is measured against its neighbour N.
enum class Taille {
  Fenetre,          // bas x h(R) < h(N) < haut x h(R)
  Voisin_petit,     // h(N) < bas x h(R)
  Moins_de_moitie,  // 2 h(R) < h(N)
  Point_rond,       // 1.5 h(R) > h(N) and 1.5 w(R) > w(N)
};

enum class Nouveau {
  Code,                   // the rule's code
  F_ou_l,                 // f when the box is an r, otherwise l
  Apostrophe_ou_virgule,  // apostrophe when R ends high enough above N's bottom
};

struct Regle {
  // The box relabelled: the later box of the pair, or the box read before it
  // (the earlier box, or the box two or three back).
  bool posterieure;
  Ensemble_codes codes;
  bool seule;
  Ensemble_codes voisin;
  bool voisin_exclu;  // N's code must be none of `voisin`
  bool voisin_seule;
  Taille taille;
  double bas, haut;
  Nouveau nouveau;
  int16_t code;
};

constexpr bool kPost = true;
constexpr bool kAnt = false;
// Factors of the size tests.
constexpr double kPeu = 0.8, kAssez = 1.2, kBien = 1.6, kPointRond = 1.5;

// The earlier box and the later box.
// clang-format off
const std::array<Regle, 15> kReglesPaire = {{
    {kPost, kOvales, true, kPetites, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::Code, kO},
    {kAnt, kOvales, true, kPetites, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::Code, kO},
    {kPost, kOvales, true, kGrandesEtA, false, true, Taille::Fenetre, kAssez, kBien, Nouveau::Code, kO},
    {kAnt, kOvales, true, kGrandes, false, true, Taille::Fenetre, kAssez, kBien, Nouveau::Code, kO},
    {kPost, kTraits, true, kPetites, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::Code, kI},
    {kPost, kTiges, true, kPetitesEtI, false, true, Taille::Voisin_petit, kPeu, 0, Nouveau::F_ou_l, 0},
    {kAnt, kTraits, true, kPetites, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::Code, kI},
    {kAnt, kTiges, true, kPetites, false, true, Taille::Voisin_petit, kPeu, 0, Nouveau::F_ou_l, 0},
    {kPost, kTraits, true, kGrandesEtA, false, true, Taille::Fenetre, kAssez, kBien, Nouveau::Code, kI},
    {kPost, kTiges, true, kGrandes, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::F_ou_l, 0},
    {kAnt, kTraits, true, kGrandes, false, true, Taille::Fenetre, kAssez, kBien, Nouveau::Code, kI},
    {kAnt, kTiges, true, kGrandes, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::F_ou_l, 0},
    {kAnt, kTraitsEtI, false, kJambages, true, false, Taille::Moins_de_moitie, 0, 0,
     Nouveau::Apostrophe_ou_virgule, 0},
    {kPost, kTraitsEtISansExclamation, false, kJambages, true, false, Taille::Moins_de_moitie, 0, 0,
     Nouveau::Apostrophe_ou_virgule, 0},
    {kPost, kPoint, false, kAvantPointRond, true, false, Taille::Point_rond, kPointRond, 0, Nouveau::Code, kO},
}};
// clang-format on

// The box two back and the later box.
const std::array<Regle, 6> kReglesDeuxAvant = {{
    {kAnt, kTraits, true, kPetites, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::Code, kI},
    {kAnt, kTiges, true, kPetites, false, true, Taille::Voisin_petit, kPeu, 0, Nouveau::F_ou_l, 0},
    {kPost, kTraits, true, kPetites, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::Code, kI},
    {kPost, kTiges, true, kPetitesEtI, false, true, Taille::Voisin_petit, kPeu, 0, Nouveau::F_ou_l, 0},
    {kAnt, kTraits, true, kGrandes, false, true, Taille::Fenetre, kAssez, kBien, Nouveau::Code, kI},
    {kAnt, kTigesSansR, true, kGrandes, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::Code, kL},
}};

// The box three back and the later box.
const std::array<Regle, 6> kReglesTroisAvant = {{
    {kAnt, kTraits, true, kPetites, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::Code, kI},
    {kAnt, kTiges, true, kPetites, false, true, Taille::Voisin_petit, kPeu, 0, Nouveau::F_ou_l, 0},
    {kPost, kTraits, true, kPetites, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::Code, kI},
    {kPost, kTigesSansBarre, true, kPetitesEtI, false, true, Taille::Voisin_petit, kPeu, 0, Nouveau::F_ou_l, 0},
    {kAnt, kTraits, true, kGrandes, false, true, Taille::Fenetre, kAssez, kBien, Nouveau::Code, kI},
    {kAnt, kTiges, true, kGrandes, false, true, Taille::Fenetre, kPeu, kAssez, Nouveau::Code, kL},
}};

using boites::hauteur;
using boites::largeur;
using boites::seule;

bool taille_convient(const Regle& r, const Caractere& R, const Caractere& N) {
  const double hr = hauteur(R), hn = hauteur(N);
  switch (r.taille) {
    case Taille::Fenetre: return r.bas * hr < hn && hn < r.haut * hr;
    case Taille::Voisin_petit: return hn < r.bas * hr;
    case Taille::Moins_de_moitie: return 2 * hauteur(R) < hauteur(N);
    case Taille::Point_rond: return r.bas * hr > hn && r.bas * largeur(R) > largeur(N);
  }
  return false;
}

void appliquer(const Regle& r, Caractere& avant, Caractere& apres) {
  Caractere& R = r.posterieure ? apres : avant;
  const Caractere& N = r.posterieure ? avant : apres;
  if (!r.codes.contient(R.car_codes[0]) || (r.seule && !seule(R))) return;
  if (r.voisin.contient(N.car_codes[0]) == r.voisin_exclu || (r.voisin_seule && !seule(N))) return;
  if (!taille_convient(r, R, N)) return;
  int16_t& code = R.car_codes[0];
  switch (r.nouveau) {
    case Nouveau::Code: code = r.code; break;
    case Nouveau::F_ou_l: code = code == kR ? kF : kL; break;
    case Nouveau::Apostrophe_ou_virgule:
      code = int32_t{R.car_y2} + hauteur(R) < N.car_y2 ? kApostrophe : kVirgule;
      break;
  }
}

void appliquer_toutes(std::span<const Regle> regles, Caractere& avant, Caractere& apres) {
  for (const Regle& r : regles) appliquer(r, avant, apres);
}

// The rows of each rank 0 to n - 1 among rows 0 to n - 1, ascending.
class Rangs {
 public:
  Rangs(const table_car_t& t, int n) : debut_(static_cast<size_t>(n) + 1, 0) {
    auto rang = [&](int i) { return t[i].car_ordre; };
    for (int i = 0; i < n; ++i)
      if (rang(i) >= 0 && rang(i) < n) ++debut_[rang(i) + 1];
    for (int r = 0; r < n; ++r) debut_[r + 1] += debut_[r];
    lignes_.resize(debut_[n]);
    std::vector<int> place(debut_.begin(), debut_.end() - 1);
    for (int i = 0; i < n; ++i)
      if (rang(i) >= 0 && rang(i) < n) lignes_[place[rang(i)]++] = i;
  }
  std::span<const int> lignes(int rang) const {
    return std::span<const int>(lignes_).subspan(debut_[rang], debut_[rang + 1] - debut_[rang]);
  }

 private:
  std::vector<int> debut_;
  std::vector<int> lignes_;
};

// Rank k: the earlier and the later box, then the boxes two and three back
// when the eye passes over the earlier one.
void comparer_rang(table_car_t& t, const Rangs& rangs, int k) {
  int avant = -1;
  for (int i : rangs.lignes(k - 1))
    if (t[i].car_codes[0] != 0) {
      avant = i;
      break;
    }
  if (avant < 0 || rangs.lignes(k).empty()) return;
  Caractere& apres = t[rangs.lignes(k).front()];
  appliquer_toutes(kReglesPaire, t[avant], apres);
  if (k < 2 || !kPasseOutre.contient(t[avant].car_codes[0])) return;
  for (int i : rangs.lignes(k - 2)) appliquer_toutes(kReglesDeuxAvant, t[i], apres);
  if (k < 3) return;
  for (int d : rangs.lignes(k - 2)) {
    if (!kPasseOutre.contient(t[d].car_codes[0])) continue;
    for (int i : rangs.lignes(k - 3)) appliquer_toutes(kReglesTroisAvant, t[i], apres);
  }
}

}  // namespace

bool caracteres_equivoques(table_car_t& table, int n) {
  n = std::clamp(n, 0, static_cast<int>(table.size()));
  avancement().etape(cp1252::from_utf8("Caractères équivoques"));
  avancement().pourcentage(0);
  int jauge = 0;
  const Rangs rangs(table, n);
  for (int k = 1; k < n; ++k) {
    comparer_rang(table, rangs, k);
    ceder();
    if (!extraction_en_cours()) return false;
    if (jauge_monte(jauge, pourcentage(k, n, Arrondi_pourcentage::entier))) avancement().pourcentage(jauge);
  }
  equivoques_par_ligne(table, n);
  return true;
}
