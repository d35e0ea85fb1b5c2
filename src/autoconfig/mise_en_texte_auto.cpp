// The trial's text assembly: marks joined to their bases, reading order,
// line starts, then the codes written with their word gaps.
//
// Every lookup of "the box of rank r" goes through an index from rank to row
// kept beside the ranks; the reading-order scan for a row stops where no
// later printable row begins above that row's bottom. Neither changes which
// rows are examined first or what any step gives.
#include "autoconfig/mise_en_texte_auto.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "autoconfig/mise_en_texte_auto_internal.h"
#include "autoconfig/remplacements_auto.h"
#include "common/cp1252.h"
#include "correction/boites_caracteres.h"
#include "correction/mise_en_texte_internal.h"
#include "correction/spelling/orthographe_internal.h"
#include "recognition/separation.h"

namespace {

// ---------------------------------------------------------------- marks

class Codes {
 public:
  Codes(std::initializer_list<int> codes) {
    for (int c : codes) bits_.set(static_cast<unsigned char>(c));
  }
  bool contient(int16_t code) const { return code >= 0 && code < 256 && bits_.test(static_cast<size_t>(code)); }
  Codes et(const Codes& autres) const {
    Codes r = *this;
    r.bits_ |= autres.bits_;
    return r;
  }
  Codes sans(const Codes& autres) const {
    Codes r = *this;
    r.bits_ &= ~autres.bits_;
    return r;
  }

 private:
  std::bitset<256> bits_;
};

// Where a mark must lie from its base.
enum class Geometrie {
  dessous,         // under the base, within 3 of its own heights
  deux_points,     // over the base, within 3 heights, no smaller than half of it
  point,           // over the base within 3 heights, touching edges counting as overlap
  accent,          // over the base within 2 heights
  accent_sommets,  // its top above the base's top, within 2 heights
};

struct Regle_marque {
  Codes marques;
  Codes bases;
  Geometrie geometrie;
  float diviseur;  // the base's height over this must exceed the mark's
  char code;       // what the base becomes
};

const std::vector<Regle_marque>& regles_marques() {
  static const std::vector<Regle_marque> regles = [] {
    const Codes morceaux{'?', '0', 'O', 'o', '.', ',', '-', '`', '\'', '/', '\\'};
    const Codes tiges{'(', ')', '\'', 'I', 'i', 'l', '|', '[', ']', '1'};
    const Codes traits{'l', 'i', 'I', '|'};
    const Codes trema{'\xa8' /* ¨ */};
    const Codes circonflexe_ou_a{'^', 'A'};
    const Codes a{'a', '\xe0' /* à */, 'A', '\xc0' /* À */, '\xe2' /* â */, '\xc2' /* Â */};
    using G = Geometrie;
    return std::vector<Regle_marque>{
        {morceaux.et(trema), {'?'}, G::dessous, 2.0f, '?'},
        {morceaux, tiges, G::dessous, 2.0f, '!'},
        {{'?', '.', '-'}, {'O', 'o', '0'}, G::deux_points, 0.0f, ':'},
        {{'?', '0', 'O', 'o', '.', '-'}, {'.', '-'}, G::deux_points, 0.0f, ':'},
        {morceaux.et(trema), tiges, G::point, 2.5f, 'i'},
        {morceaux.sans({'?'}).et(trema), {'j', 'J'}, G::point, 3.0f, 'j'},
        {circonflexe_ou_a, tiges, G::accent_sommets, 2.0f, '\xee' /* î */},
        {traits.et(morceaux), a, G::accent, 2.0f, '\xe0' /* à */},
        {{'^'}, a, G::accent, 2.0f, '\xe2' /* â */},
        {trema, {'a', '\xe4' /* ä */, '\xc4' /* Ä */, 'A'}, G::accent, 2.0f, '\xe4' /* ä */},
        {traits.et(morceaux), {'\xf9' /* ù */, 'u', 'U', '\xd9' /* Ù */}, G::accent, 2.0f, '\xf9' /* ù */},
        {circonflexe_ou_a, {'u', '\xfb' /* û */, 'U', '\xdb' /* Û */}, G::accent, 2.0f, '\xfb' /* û */},
        {trema, {'u', '\xfc' /* ü */, 'U'}, G::accent, 2.0f, '\xfc' /* ü */},
        {morceaux.sans({'`', '\\'}).et({'r'}), {'e', '\xe9' /* é */, 'c', 'C', 'E'}, G::accent, 2.0f, '\xe9' /* é */},
        {traits.et({'`', '\\'}), {'\xe8' /* è */, 'e', 'c', 'C', 'E', '\xc8' /* È */}, G::accent, 2.0f, '\xe8' /* è */},
        {circonflexe_ou_a, {'\xea' /* ê */, 'e', 'c', 'C', 'E'}, G::accent, 2.0f, '\xea' /* ê */},
        {trema, {'\xeb' /* ë */, 'e', 'c', 'C', 'E'}, G::accent, 2.0f, '\xeb' /* ë */},
        {{'?', '^', 'A'}, {'\xf4' /* ô */, 'o', 'O', '0'}, G::accent, 2.0f, '\xf4' /* ô */},
        {trema, {'\xf6' /* ö */, 'o', 'O', '0'}, G::accent, 2.0f, '\xf6' /* ö */},
    };
  }();
  return regles;
}

bool se_chevauchent(const Caractere& m, const Caractere& b) { return b.car_x1 < m.car_x2 && m.car_x1 < b.car_x2; }

bool place_de_marque(const Caractere& m, const Caractere& b, const Regle_marque& r) {
  const int32_t hm = boites::hauteur(m), hb = boites::hauteur(b);
  const int32_t Hm = hm + 1;
  const bool petite = static_cast<float>(hb) / r.diviseur > static_cast<float>(hm);
  switch (r.geometrie) {
    case Geometrie::dessous:
      return b.car_y2 < m.car_y1 && b.car_y2 > m.car_y1 - 3 * Hm && se_chevauchent(m, b) && petite;
    case Geometrie::deux_points:
      return m.car_y2 < b.car_y1 && b.car_y1 < m.car_y2 + 3 * Hm && se_chevauchent(m, b) && hm < 2 * hb;
    case Geometrie::point:
      return m.car_y2 < b.car_y1 && b.car_y1 <= m.car_y2 + 3 * Hm && b.car_x1 <= m.car_x2 && m.car_x1 <= b.car_x2 &&
             petite;
    case Geometrie::accent:
      return m.car_y2 < b.car_y1 && b.car_y1 < m.car_y2 + 2 * Hm && se_chevauchent(m, b) && petite;
    case Geometrie::accent_sommets:
      return m.car_y1 < b.car_y1 && b.car_y1 < m.car_y2 + 2 * Hm && se_chevauchent(m, b) && petite;
  }
  return false;
}

// The rows sorted by top and by bottom, so that a mark's scan visits only the
// boxes that lie in the band its geometries allow, in row order.
class Bandes {
 public:
  Bandes(const table_car_t& t, int n) : par_haut_(n), par_bas_(n) {
    for (int i = 0; i < n; ++i) par_haut_[i] = par_bas_[i] = i;
    std::sort(par_haut_.begin(), par_haut_.end(), [&](int a, int b) { return t[a].car_y1 < t[b].car_y1; });
    std::sort(par_bas_.begin(), par_bas_.end(), [&](int a, int b) { return t[a].car_y2 < t[b].car_y2; });
    for (int i : par_haut_) hauts_.push_back(t[i].car_y1);
    for (int i : par_bas_) bas_.push_back(t[i].car_y2);
  }

  // The rows that may take mark m under a rule of this geometry: every box
  // the geometry can accept lies in them, in row order; m itself never does.
  void candidats(const Caractere& m, Geometrie g, std::vector<int>& rows) const {
    rows.clear();
    const int32_t Hm = boites::hauteur(m) + 1;
    // A mark of no height lies within no distance of anything.
    if (Hm < 1) return;
    const bool dessous = g == Geometrie::dessous;
    // dessous: the base's bottom in [y1(m) - 3 Hm + 1, y1(m) - 1];
    // the others: the base's top in [y1(m) + 1, y2(m) + 3 Hm].
    const int32_t de = dessous ? m.car_y1 - 3 * Hm + 1 : m.car_y1 + 1;
    const int32_t a = dessous ? m.car_y1 - 1 : m.car_y2 + 3 * Hm;
    const std::vector<int32_t>& cles = dessous ? bas_ : hauts_;
    const std::vector<int>& ordre = dessous ? par_bas_ : par_haut_;
    auto debut = std::lower_bound(cles.begin(), cles.end(), de);
    auto fin = std::upper_bound(debut, cles.end(), a);
    for (auto k = debut; k != fin; ++k) rows.push_back(ordre[k - cles.begin()]);
    std::sort(rows.begin(), rows.end());
  }

 private:
  std::vector<int> par_haut_, par_bas_;
  std::vector<int32_t> hauts_, bas_;
};

void joindre_marques(table_car_t& t, int n) {
  const Bandes bandes(t, n);
  std::vector<int> rows;
  for (int m = 0; m < n; ++m) {
    for (const Regle_marque& r : regles_marques()) {
      // Tested once per rule: a mark that joined keeps joining within the rule.
      if (!r.marques.contient(t[m].car_codes[0]) || !boites::seule(t[m])) continue;
      bandes.candidats(t[m], r.geometrie, rows);
      for (int b : rows) {
        if (r.bases.contient(t[b].car_codes[0]) && boites::seule(t[b]) && place_de_marque(t[m], t[b], r)) {
          t[b].car_codes[0] = static_cast<unsigned char>(r.code);
          t[m].car_codes[0] = 0;
        }
      }
    }
  }
}

// -------------------------------------------------------- reading order

constexpr int kPartDeplacements = 10;

class Ordre {
 public:
  Ordre(table_car_t& t, int n) : t_(t), n_(n), rang_(rangs_lecture(t, n)), imprimable_(n) {
    for (int i = 0; i < n; ++i) imprimable_[i] = est_imprimable(t[i]);
    // Ranks move, boxes do not: the highest top from each row on stays.
    hauts_minimaux(t, 0, n, haut_mini_);
  }

  Bilan_ordre ordonner() {
    Bilan_ordre bilan;
    const double seuil = static_cast<double>(n_) / kPartDeplacements;
    for (;;) {
      ++bilan.passes;
      int deplacements = 0;
      bool recommencer = false;
      for (int a = 0; a < n_ && !recommencer; ++a) {
        if (!imprimable_[a]) continue;
        for (int b; (b = premier_devant(a)) >= 0;) {
          lire_avant(t_, rang_, b, a);
          ++bilan.deplacements;
          if (++deplacements > seuil) {
            recommencer = true;
            break;
          }
        }
      }
      if (!recommencer && deplacements == 0) return bilan;
    }
  }

 private:
  // The first row b from a on that is read after a, starts left of it and
  // begins above its bottom; -1 when there is none.
  int premier_devant(int a) const {
    const Caractere& ca = t_[a];
    for (int b = a; b < n_ && haut_mini_[b] < ca.car_y2; ++b) {
      const Caractere& cb = t_[b];
      if (cb.car_ordre > ca.car_ordre && imprimable_[b] && cb.car_x1 < ca.car_x1 && cb.car_y1 < ca.car_y2) return b;
    }
    return -1;
  }

  table_car_t& t_;
  int n_;
  std::vector<int> rang_;
  std::vector<char> imprimable_;
  std::vector<int32_t> haut_mini_;
};

// A printable box whose top lies below the bottom of every printable box of
// the current line begins a new line; the box of rank 0 never does.
void debuts_de_ligne(table_car_t& t, const std::vector<int>& rang, int n) {
  bool ligne_vide = true;  // no printable box read since the line began
  int32_t bas_ligne = 0;   // the lowest bottom of the line's printable boxes
  for (int r = 0; r < n; ++r) {
    Caractere& a = t[rang[r]];
    if (!est_imprimable(a)) continue;
    if (r > 0 && (ligne_vide || bas_ligne < a.car_y1)) {
      a.car_ligne = 1;
      bas_ligne = a.car_y2;
    } else {
      bas_ligne = ligne_vide ? a.car_y2 : std::max<int32_t>(bas_ligne, a.car_y2);
    }
    ligne_vide = false;
  }
}

// -------------------------------------------------------------- writing

bool parmi(int16_t code, std::string_view caracteres) {
  return code > 0 && code < 256 && caracteres.find(static_cast<char>(code)) != std::string_view::npos;
}

// Narrow boxes: a gap beside two of them is no word gap.
constexpr std::string_view kEtroitsSuivant2 = "iIl.,-'`";
constexpr std::string_view kEtroitsEcrit2 = "iIl.,'`";
constexpr std::string_view kEtroitsSuivant3 = "rRiIjJltf.,-'`";
constexpr std::string_view kEtroitsEcrit3 = "rRiIjJltf.,'`";
// A mark read before one of these short letters was the stroke of a "t".
constexpr std::string_view kLettresBassesT = "pxqzasgvco";

bool code_lu(int16_t code) { return code != 0 && code != 255; }

// The gap mark between the written box a and the next recognised box q, or
// 0 for none.
char ecart(const Caractere& a, const Caractere& q, int niveau) {
  const int32_t blanc = int32_t{q.car_x1} - a.car_x2 - 1;
  if (blanc <= 0) return 0;
  const Caractere& large = boites::largeur(q) > boites::largeur(a) ? q : a;
  const double W = static_cast<double>(boites::largeur(large)) + 1;
  const double g = blanc;
  const char douteux = niveau != 0 ? kEspaceDouteux : ' ';
  const int16_t ca = a.car_codes[0], cq = q.car_codes[0];
  if (g * 1.4 > W) return ' ';
  if (g * 2 > W) return parmi(cq, kEtroitsSuivant2) && parmi(ca, kEtroitsEcrit2) ? 0 : douteux;
  if (g * 3 > W && niveau != 0) return parmi(cq, kEtroitsSuivant3) && parmi(ca, kEtroitsEcrit3) ? 0 : kEspaceDouteux;
  if (g * 5.5 > W && code_lu(large.car_codes[1])) return douteux;
  if (g * 8 > W && code_lu(large.car_codes[1]) && code_lu(large.car_codes[2])) return douteux;
  return 0;
}

void ajouter_code(std::string& texte, int16_t code) {
  if (code > 0 && code < 256) texte += static_cast<char>(code);
}

std::string ecrire(const table_car_t& t, const std::vector<int>& rang, int n, bool sans_espaces, int niveau) {
  std::string texte;
  for (int p = 0; p < n; ++p) {
    const Caractere& a = t[rang[p]];
    // A text never begins with a line break.
    if (a.car_ligne == 1 && !texte.empty()) texte += "\r\n";
    if (premier_code_present(a)) ajouter_code(texte, a.car_codes[0]);
    for (int k = 1; k < static_cast<int>(a.car_codes.size()); ++k) ajouter_code(texte, a.car_codes[k]);
    if (!premier_code_present(a)) continue;
    for (int r = p + 1; r < n; ++r) {
      const Caractere& q = t[rang[r]];
      if (boites::hauteur(q) < boites::hauteur(a) && parmi(a.car_codes[0], ",.`") &&
          parmi(q.car_codes[0], kLettresBassesT))
        texte.back() = 't';
      if (sans_espaces) break;
      if (!premier_code_present(q)) continue;
      if (!parmi(q.car_codes[0], ".',`")) {
        const char marque = ecart(a, q, niveau);
        if (marque != 0) texte += marque;
      }
      break;
    }
  }
  return texte;
}

}  // namespace

Bilan_ordre ordre_lecture_auto(table_car_t& table, int n) { return Ordre(table, n).ordonner(); }

std::string mise_en_texte_auto(table_car_t& table, int count, bool sans_espaces, int niveau) {
  const int lignes = static_cast<int>(std::min<size_t>(table.size(), kCaracteresMax));
  for (int i = 0; i < lignes; ++i) {
    table[i].car_ordre = i;
    table[i].car_ligne = 0;
  }
  const int n = std::clamp(count, 0, lignes);
  joindre_marques(table, n);
  ordre_lecture_auto(table, n);
  const std::vector<int> rang = rangs_lecture(table, n);
  debuts_de_ligne(table, rang, n);
  std::string texte = ecrire(table, rang, n, sans_espaces, niveau);
  texte = casse_auto(confusions_auto(std::move(texte)));
  return desaccentuer_majuscules(texte);
}
