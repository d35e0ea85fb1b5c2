// Composed characters: the joins of a mark to its base, in the order in
// which they are tried. Every geometric test needs the two boxes to share a
// column, so the bases of a mark are looked for among the rows whose columns
// meet the mark's (an index of the table by strips of columns), visited in
// ascending row order like a scan of the whole table.
#include "correction/caracteres_composes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/cp1252.h"
#include "common/pourcentage.h"
#include "common/program.h"
#include "common/progress.h"
#include "correction/boites_caracteres.h"
#include "correction/caracteres_composes_ensemble.h"

namespace {

// The codes of a row that the joins read and write (the first five).
constexpr int kCodesLus = 5;
// Width of one strip of the column index, in pixels (a power of two).
constexpr int kDecalageBande = 4;
// A box spanning more strips than this is kept in a list of wide boxes that
// every mark visits, so that a rule drawn across the page costs one entry.
constexpr int kBandesMaximum = 64;

// Strokes a dot or a circumflex may stand on.
constexpr Ensemble_codes kTiges = {'\'', '(', ')', '1', 'I', '[', ']', 'i', 'l', '|'};
// Small marks a dot or an accent may be recognised as.
constexpr Ensemble_codes kPointsA = {'\'', ',', '-', '.', '/', '0', '?', 'O', '\\', '`', 'd', 'o', '\xa8' /* ¨ */};
constexpr Ensemble_codes kPointsB = kPointsA.sans('\xa8' /* ¨ */);
constexpr Ensemble_codes kPointsC = kPointsA.sans('?');
constexpr Ensemble_codes kPointsD = kPointsA.sans('d');
// What a grave accent may be recognised as.
constexpr Ensemble_codes kGraves = {'\'', ',', '-', '.', '/', '0', '?', 'I', 'O', '\\', '`', 'i', 'l', 'o', '|'};
// What an acute accent may be recognised as.
constexpr Ensemble_codes kAigus = {'\'', ',', '-', '.', '/', '0', '?', 'O', 'o', 'r'};
// Letters that may follow a base in one box (a stem touching a t), compared
// in lower case.
constexpr Ensemble_codes kCompagnons = {'l', 'b', 'd', 'f', 't', 'a', 'z', 'c', 'g', 'h', 'm', 'n', 'v', 's'};
constexpr Ensemble_codes kBasesA = {'A', 'a', '\xc0' /* À */, '\xc2' /* Â */, '\xe0' /* à */, '\xe2' /* â */};
constexpr Ensemble_codes kBasesE = {'C', 'E', 'c', 'e'};

bool compagnon(int16_t code) {
  const int minuscule = (code >= 'A' && code <= 'Z') ? code + ('a' - 'A') : code;
  return kCompagnons.contient(minuscule);
}

bool compagnon_ou_rien(int16_t code) { return code == 0 || compagnon(code); }

using boites::seule;

// How a base's codes are tested, and which of its codes the join writes.
enum class Forme {
  Seule,                // first code in the set, no further code (join on an s)
  Avec_compagnon,       // first code in the set, then nothing or one companion letter
  Deuxieme_du_groupe,   // a companion, then a code of the set, then nothing or a companion
  Troisieme_du_groupe,  // two companions, then a stem
};

bool base_convient(const Caractere& c, Forme forme, const Ensemble_codes& ensemble) {
  const auto& k = c.car_codes;
  switch (forme) {
    case Forme::Seule: return ensemble.contient(k[0]) && seule(c);
    case Forme::Avec_compagnon:
      return ensemble.contient(k[0]) && compagnon_ou_rien(k[1]) && k[2] == 0 && k[3] == 0 && k[4] == 0;
    case Forme::Deuxieme_du_groupe:
      return compagnon(k[0]) && ensemble.contient(k[1]) && compagnon_ou_rien(k[2]) && k[3] == 0 && k[4] == 0;
    case Forme::Troisieme_du_groupe:
      return compagnon(k[0]) && compagnon(k[1]) && ensemble.contient(k[2]) && k[3] == 0 && k[4] == 0;
  }
  return false;
}

// Where the base must lie with respect to the mark.
enum class Position {
  Point_dessous,  // the point of ? or !: the mark under the base
  Deux_points,    // the upper point of a colon above the lower one
  Point_du_i,
  Point_du_j,
  Circonflexe_i,  // may reach down past the top of the stem
  Accent,
  Point_groupe,  // over one letter of a box holding several
  Morceau_de_s,  // a stray piece lying on an s (the s is the "mark")
};

struct Boite {
  int32_t gauche, haut, droite, bas;
};

Boite boite_de(const Caractere& c) { return {c.car_x1, c.car_y1, c.car_x2, c.car_y2}; }

bool chevauche_strict(const Boite& b, const Boite& m) { return b.gauche < m.droite && b.droite > m.gauche; }
bool chevauche(const Boite& b, const Boite& m) { return b.gauche <= m.droite && b.droite >= m.gauche; }

// The size tests compare heights as bottom - top (one less than the pixel
// count); the reach tests count the mark's height in pixels (hM + 1). The
// divisions of the sizes are written as products so that they stay exact.
bool position_convient(Position p, const Boite& m, const Boite& b) {
  const int32_t hm = m.bas - m.haut;
  const int32_t hb = b.bas - b.haut;
  const int32_t pas = hm + 1;
  switch (p) {
    case Position::Point_dessous:
      return b.bas < m.haut && b.bas > m.haut - 3 * pas && chevauche_strict(b, m) && hb > 2 * hm;
    case Position::Deux_points:
      return b.haut > m.bas && b.haut < m.bas + 3 * pas && chevauche_strict(b, m) && 2 * hb > hm;
    case Position::Point_du_i: return b.haut > m.bas && b.haut <= m.bas + 5 * pas && chevauche(b, m) && hb > 2 * hm;
    case Position::Point_du_j: return b.haut > m.bas && b.haut <= m.bas + 3 * pas && chevauche(b, m) && hb > 3 * hm;
    case Position::Circonflexe_i:
      return b.haut > m.haut && b.haut < m.bas + 2 * pas && chevauche_strict(b, m) && hb > 2 * hm;
    case Position::Accent: return b.haut > m.bas && b.haut < m.bas + 2 * pas && chevauche_strict(b, m) && hb > 2 * hm;
    case Position::Point_groupe:
      return b.haut > m.bas && b.haut <= m.bas + 3 * pas && chevauche(b, m) && 2 * hb > 5 * hm;
    case Position::Morceau_de_s: {
      // m is the s, b the piece: within half the s's height above or below.
      const int32_t hs = hm;
      return 2 * b.bas > 2 * m.haut - hs && 2 * b.haut <= 2 * m.bas + hs && chevauche(b, m);
    }
  }
  return false;
}

struct Jonction {
  Ensemble_codes marque;  // the mark's first code
  Forme forme;
  Ensemble_codes base;
  Position position;
  char resultat;  // written into the base; 0 for the stray piece
};

// The code of the base that a join writes.
int code_ecrit(Forme forme) {
  switch (forme) {
    case Forme::Deuxieme_du_groupe: return 1;
    case Forme::Troisieme_du_groupe: return 2;
    default: return 0;
  }
}

// In the order they are tried: a mark is taken by the first join that finds
// a base for it. The composed letter is small whatever the base's case.
// clang-format off
const std::array<Jonction, 24> kJonctions = {{
    {{'s', 'S'}, Forme::Seule, {'`', '\'', ','}, Position::Morceau_de_s, 0},
    {kPointsA, Forme::Avec_compagnon, {'?'}, Position::Point_dessous, '?'},
    {kPointsB, Forme::Avec_compagnon, kTiges, Position::Point_dessous, '!'},
    {{'-', '.', '?'}, Forme::Avec_compagnon, {'0', 'O', 'o'}, Position::Deux_points, ':'},
    {{'-', '.', '0', '?', 'O', 'o'}, Forme::Avec_compagnon, {'-', '.'}, Position::Deux_points, ':'},
    {kPointsA, Forme::Avec_compagnon, kTiges, Position::Point_du_i, 'i'},
    {kPointsC, Forme::Avec_compagnon, {'J', 'j'}, Position::Point_du_j, 'j'},
    {{'A', '^'}, Forme::Avec_compagnon, kTiges.avec({'/', '\\'}), Position::Circonflexe_i, '\xee' /* î */},
    {kGraves, Forme::Avec_compagnon, kBasesA, Position::Accent, '\xe0' /* à */},
    {{'^'}, Forme::Avec_compagnon, kBasesA, Position::Accent, '\xe2' /* â */},
    {{'\xa8' /* ¨ */}, Forme::Avec_compagnon, {'A', 'a', '\xc4' /* Ä */, '\xe4' /* ä */}, Position::Accent, '\xe4' /* ä */},
    {kGraves, Forme::Avec_compagnon, {'U', 'u', '\xd9' /* Ù */, '\xf9' /* ù */}, Position::Accent, '\xf9' /* ù */},
    {{'A', '^'}, Forme::Avec_compagnon, {'U', 'u', '\xdb' /* Û */, '\xfb' /* û */}, Position::Accent, '\xfb' /* û */},
    {{'\xa8' /* ¨ */}, Forme::Avec_compagnon, {'U', 'u', '\xfc' /* ü */}, Position::Accent, '\xfc' /* ü */},
    {kAigus, Forme::Avec_compagnon, kBasesE.avec({'\xe9' /* é */}), Position::Accent, '\xe9' /* é */},
    {{'I', '\\', '`', 'i', 'l', '|'}, Forme::Avec_compagnon, kBasesE.avec({'\xc8' /* È */, '\xe8' /* è */}), Position::Accent, '\xe8' /* è */},
    {{'A', '^'}, Forme::Avec_compagnon, kBasesE.avec({'\xea' /* ê */}), Position::Accent, '\xea' /* ê */},
    {{'\xa8' /* ¨ */}, Forme::Avec_compagnon, kBasesE.avec({'\xeb' /* ë */}), Position::Accent, '\xeb' /* ë */},
    {{'?', 'A', '^'}, Forme::Avec_compagnon, {'0', 'O', 'o', '\xf4' /* ô */}, Position::Accent, '\xf4' /* ô */},
    {{'\xa8' /* ¨ */}, Forme::Avec_compagnon, {'0', 'O', 'o', '\xf6' /* ö */}, Position::Accent, '\xf6' /* ö */},
    {kPointsD, Forme::Deuxieme_du_groupe, kTiges, Position::Point_groupe, 'i'},
    {kPointsD, Forme::Deuxieme_du_groupe, kBasesE.avec({'\xe9' /* é */}), Position::Accent, '\xe9' /* é */},
    {kPointsD, Forme::Deuxieme_du_groupe, kBasesE.avec({'\xe8' /* è */}), Position::Accent, '\xe8' /* è */},
    {kPointsD, Forme::Troisieme_du_groupe, kTiges, Position::Point_groupe, 'i'},
}};
// clang-format on

// The rows whose columns may meet a given box's, by strips of columns. The
// boxes do not move during the step, so the index is built once.
class Index_colonnes {
 public:
  Index_colonnes(const table_car_t& t, int n) : vu_(n, -1) {
    if (n == 0) return;
    int32_t xmin = INT32_MAX, xmax = INT32_MIN;
    for (int i = 0; i < n; ++i) {
      xmin = std::min({xmin, int32_t{t[i].car_x1}, int32_t{t[i].car_x2}});
      xmax = std::max({xmax, int32_t{t[i].car_x1}, int32_t{t[i].car_x2}});
    }
    origine_ = xmin;
    bandes_.resize(static_cast<size_t>(bande(xmax)) + 1);
    for (int i = 0; i < n; ++i) {
      const auto [premiere, derniere] = etendue(t[i]);
      if (derniere - premiere >= kBandesMaximum) {
        larges_.push_back(i);
        continue;
      }
      for (int b = premiere; b <= derniere; ++b) bandes_[b].push_back(i);
    }
  }

  // Every row that shares a column with row m (and some that do not), in
  // ascending order; all n rows when m itself is wide.
  const std::vector<int>& candidats(const table_car_t& t, int m) {
    candidats_.clear();
    const auto [premiere, derniere] = etendue(t[m]);
    if (derniere - premiere >= kBandesMaximum) {
      for (int i = 0; i < static_cast<int>(vu_.size()); ++i) candidats_.push_back(i);
      return candidats_;
    }
    for (int b = premiere; b <= derniere; ++b) ajouter(bandes_[b], m);
    ajouter(larges_, m);
    std::sort(candidats_.begin(), candidats_.end());
    return candidats_;
  }

 private:
  int bande(int32_t x) const { return static_cast<int>((x - origine_) >> kDecalageBande); }
  std::pair<int, int> etendue(const Caractere& c) const {
    const int32_t a = c.car_x1, b = c.car_x2;
    return {bande(std::min(a, b)), bande(std::max(a, b))};
  }
  void ajouter(const std::vector<int>& lignes, int m) {
    for (int i : lignes) {
      if (vu_[i] == m) continue;
      vu_[i] = m;
      candidats_.push_back(i);
    }
  }

  int32_t origine_ = 0;
  std::vector<std::vector<int>> bandes_;
  std::vector<int> larges_;
  std::vector<int> vu_;  // the last mark each row was listed for
  std::vector<int> candidats_;
};

// Tries every join of the table with row i as the mark.
void joindre(table_car_t& t, int i, Index_colonnes& index) {
  const std::vector<int>* candidats = nullptr;
  for (const Jonction& jonction : kJonctions) {
    if (!jonction.marque.contient(t[i].car_codes[0]) || !seule(t[i])) continue;
    if (!candidats) candidats = &index.candidats(t, i);
    const Boite m = boite_de(t[i]);
    const int code = code_ecrit(jonction.forme);
    // The scan goes on after a join: every base that passes is joined to
    // the same mark, although the mark's first code is already 0.
    for (int j : *candidats) {
      Caractere& base = t[j];
      if (!base_convient(base, jonction.forme, jonction.base)) continue;
      if (!position_convient(jonction.position, m, boite_de(base))) continue;
      if (jonction.position == Position::Morceau_de_s) {
        base.car_codes[0] = 0;
      } else {
        base.car_codes[code] = static_cast<unsigned char>(jonction.resultat);
        t[i].car_codes[0] = 0;
      }
    }
  }
}

}  // namespace

bool caracteres_composes(table_car_t& table, int n) {
  n = std::clamp(n, 0, static_cast<int>(table.size()));
  avancement().etape(cp1252::from_utf8("Caractères composés"));
  avancement().pourcentage(0);
  int jauge = 0;
  Index_colonnes index(table, n);
  for (int i = 0; i < n; ++i) {
    joindre(table, i, index);
    ceder();
    if (!extraction_en_cours()) return false;
    if (jauge_monte(jauge, pourcentage(i, n, Arrondi_pourcentage::entier))) avancement().pourcentage(jauge);
  }
  return true;
}
