#include "correction/construction_texte.h"

#include <algorithm>
#include <array>

#include "common/cp1252.h"
#include "correction/mise_en_texte_internal.h"

namespace {

// The page's gaps narrower than the gap / this count towards the first rule.
constexpr double kDiviseurPetitsEcarts = 2.5;
// The first rule holds only when at least n / this of the gaps are small.
constexpr double kDiviseurCompte = 2.0;
constexpr int kNonReconnu = 255;

// Letters, on the character of a box's first code (lower-cased where a class
// takes both cases).
bool parmi(unsigned char c, std::string_view lettres) {
  return lettres.find(static_cast<char>(c)) != std::string_view::npos;
}

bool etroit_comme_suivant(unsigned char c) { return parmi(cp1252::lower(c), "rij") || parmi(c, "ltf.,-'`"); }
// The hyphen is narrow only as the box after the gap.
bool etroit_comme_precedent(unsigned char c) { return parmi(cp1252::lower(c), "rij") || parmi(c, "ltf.,'`"); }
bool petit(unsigned char c) { return parmi(cp1252::lower(c), "ace") || parmi(c, "mnosuvwxz"); }
bool fin(unsigned char c) { return cp1252::lower(c) == 'i' || parmi(c, "l,'"); }
bool elance(unsigned char c) { return parmi(cp1252::lower(c), "ij") || parmi(c, "l.,'`"); }

// A raised grave accent, comma or full stop taller than a following small
// letter of these is the cross stroke of a "t".
bool marque_de_t(unsigned char c) { return parmi(c, "`,."); }
bool petite_apres_t(unsigned char c) { return parmi(c, "pxqzasgvco"); }

enum class Lettres { toutes, pas_deux_etroites, pas_deux_etroites_une_petite, pas_deux_fines, pas_deux_elancees };

enum class Marque { espace, douteuse };

// One gap rule: the gap against the width of each box, the shape of the
// boxes (a multiple of w against h), the letters, and the mark appended.
struct Regle_ecart {
  double facteur_ecart;
  bool ecart_inclusif;  // gap x factor >= width, else >
  double facteur_forme;
  bool forme_inclusive;  // w x factor >= h, else >
  bool forme_chacune;    // both boxes, else at least one
  Lettres lettres;
  Marque marque;
  bool si_compte;  // only when enough of the page's gaps are small
};

// Tried in order; the first whose conditions all hold decides.
constexpr std::array<Regle_ecart, 11> kReglesEcart = {{
    {2.0, true, 2.5, false, false, Lettres::pas_deux_etroites_une_petite, Marque::douteuse, true},
    {2.0, false, 2.5, false, true, Lettres::pas_deux_etroites, Marque::espace, false},
    {1.5, false, 1.6, false, true, Lettres::pas_deux_etroites, Marque::espace, false},
    {1.4, false, 1.4, false, true, Lettres::pas_deux_etroites, Marque::espace, false},
    {2.0, false, 2.0, true, false, Lettres::toutes, Marque::douteuse, false},
    {2.0, false, 2.4, true, false, Lettres::pas_deux_fines, Marque::douteuse, false},
    {1.8, false, 2.0, true, false, Lettres::pas_deux_elancees, Marque::douteuse, false},
    {1.6, false, 1.7, true, false, Lettres::pas_deux_elancees, Marque::douteuse, false},
    {1.4, false, 1.6, true, false, Lettres::pas_deux_etroites, Marque::douteuse, false},
    {1.2, false, 1.5, true, false, Lettres::pas_deux_etroites, Marque::douteuse, false},
    {1.1, false, 1.4, true, false, Lettres::pas_deux_etroites, Marque::douteuse, false},
}};

int largeur_pixels(const Caractere& c) { return c.car_x2 - c.car_x1 + 1; }
int largeur(const Caractere& c) { return c.car_x2 - c.car_x1; }
int hauteur(const Caractere& c) { return c.car_y2 - c.car_y1; }

bool code_present(int16_t code) { return code != 0 && code != kNonReconnu; }

// The character a code writes; codes outside one byte write nothing.
bool caractere_du_code(int16_t code, unsigned char& c) {
  if (code <= 0 || code > 255) return false;
  c = static_cast<unsigned char>(code);
  return true;
}

unsigned char caractere(const Caractere& c) {
  unsigned char ch = 0;
  return caractere_du_code(c.car_codes[0], ch) ? ch : 0;
}

bool lettres_admises(Lettres l, unsigned char a, unsigned char b) {
  const bool deux_etroites = etroit_comme_suivant(b) && etroit_comme_precedent(a);
  switch (l) {
    case Lettres::toutes: return true;
    case Lettres::pas_deux_etroites: return !deux_etroites;
    case Lettres::pas_deux_etroites_une_petite: return !deux_etroites && (petit(a) || petit(b));
    case Lettres::pas_deux_fines: return !(fin(a) && fin(b));
    case Lettres::pas_deux_elancees: return !(elance(a) && elance(b));
  }
  return false;
}

bool forme_admise(const Regle_ecart& r, const Caractere& c) {
  const double w = r.facteur_forme * largeur(c);
  const double h = hauteur(c);
  return r.forme_inclusive ? w >= h : w > h;
}

bool ecart_admis(const Regle_ecart& r, double g, const Caractere& c) {
  const double e = r.facteur_ecart * g;
  const double W = largeur_pixels(c);
  return r.ecart_inclusif ? e >= W : e > W;
}

// The page's gaps that are not negative, in increasing order, to count those
// below a bound without a pass over the table per gap.
class Ecarts_tries {
 public:
  explicit Ecarts_tries(const std::vector<double>& ecarts) {
    for (double e : ecarts)
      if (e >= 0) tries_.push_back(e);
    std::sort(tries_.begin(), tries_.end());
  }
  // How many gaps e satisfy 0 <= e < borne.
  size_t sous(double borne) const {
    return static_cast<size_t>(std::lower_bound(tries_.begin(), tries_.end(), borne) - tries_.begin());
  }

 private:
  std::vector<double> tries_;
};

// The gap a box pair is measured by: background pixels, scaled up when
// either box holds several characters (doubled, tripled or quadrupled).
float ecart_mesure(const Caractere& a, const Caractere& b) {
  float g = static_cast<float>(b.car_x1 - a.car_x2 - 1);
  auto une_des_deux = [&](int k) { return code_present(a.car_codes[k]) || code_present(b.car_codes[k]); };
  if (une_des_deux(1)) g = g * 2;
  if (une_des_deux(2)) g = g * 3 / 2;
  if (une_des_deux(3)) g = g * 4 / 3;
  return g;
}

}  // namespace

std::string construire_texte(const table_car_t& table, int n, const std::vector<double>& ecarts,
                             const Options_construction& options) {
  n = std::clamp(n, 0, static_cast<int>(table.size()));
  const std::vector<int> rang = rangs_lecture(table, n);
  const Ecarts_tries tries(ecarts);
  const char douteuse = options.niveau_orthographe != 0 ? kEspaceDouteux : ' ';

  std::string texte;
  for (int i = 0; i < n; ++i) {
    if (rang[i] < 0) continue;
    const Caractere& a = table[rang[i]];
    if (a.car_ligne == 1) texte += "\r\n";
    unsigned char ch = 0;
    if (code_present(a.car_codes[0]) && caractere_du_code(a.car_codes[0], ch)) texte += static_cast<char>(ch);
    for (int k = 1; k < 10; ++k)
      if (caractere_du_code(a.car_codes[k], ch)) texte += static_cast<char>(ch);
    if (!premier_code_present(a)) continue;

    // The gap after a is measured to the next box that holds a character.
    for (int t = 1; i + t < n && rang[i + t] >= 0; ++t) {
      const Caractere& b = table[rang[i + t]];
      if (hauteur(b) < hauteur(a) && marque_de_t(caractere(a)) && petite_apres_t(caractere(b)) && !texte.empty())
        texte.back() = 't';
      if (options.sans_espaces) break;
      if (!premier_code_present(b)) continue;

      const float g = ecart_mesure(a, b);
      if (g <= 0) break;  // touching, overlapping or back to the left
      const size_t compte = tries.sous(g / kDiviseurPetitsEcarts);
      const unsigned char ca = caractere(a);
      const unsigned char cb = caractere(b);
      for (const Regle_ecart& r : kReglesEcart) {
        if (r.si_compte && compte < n / kDiviseurCompte) continue;
        if (!ecart_admis(r, g, a) || !ecart_admis(r, g, b)) continue;
        const bool forme =
            r.forme_chacune ? forme_admise(r, a) && forme_admise(r, b) : forme_admise(r, a) || forme_admise(r, b);
        if (!forme || !lettres_admises(r.lettres, ca, cb)) continue;
        texte += r.marque == Marque::espace ? ' ' : douteuse;
        break;
      }
      break;
    }
  }
  return texte;
}
