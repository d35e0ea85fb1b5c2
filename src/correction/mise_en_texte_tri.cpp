// Reading order: the character sort, the line detection and the gap table.
// The sort keeps an inverse of car_ordre (the row of each rank) beside the
// ranks, and for each row the list of rows that could ever be put in front of
// it, so that a pass over the table costs what those lists hold instead of a
// rescan of the whole table per row.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/cp1252.h"
#include "common/pourcentage.h"
#include "common/program.h"
#include "common/progress.h"
#include "correction/mise_en_texte_internal.h"

namespace {

// The sort starts again from the first row after more changes than this share
// of the boxes (1 / kPartChangements of n).
constexpr int kPartChangements = 10;
// Entries the candidate lists may hold in all; beyond it the rows that remain
// are scanned without a list (a page of tens of thousands of boxes all on
// one line must not exhaust the memory).
constexpr size_t kCandidatsMaximum = size_t{1} << 24;

class Jauge {
 public:
  Jauge() { avancement().pourcentage(0); }
  void avancer(int fait, int total) {
    if (jauge_monte(valeur_, pourcentage(fait, total, Arrondi_pourcentage::entier))) avancement().pourcentage(valeur_);
  }

 private:
  int valeur_ = 0;
};

// The rows i > a that may be put in front of a: printable, left of a, and
// beginning above a's bottom. Whether one is taken depends on the ranks too
// (car_ordre(i) >= car_ordre(a)), which change as the sort goes.
bool peut_preceder(const Caractere& i, const Caractere& a) {
  return est_imprimable(i) && i.car_x1 < a.car_x1 && i.car_y1 <= a.car_y2;
}

class Tri {
 public:
  Tri(table_car_t& table, int n) : t_(table), n_(n), rang_(rangs_lecture(table, n)), listes_(n), faites_(n, 0) {
    // The sort moves ranks, never rows: the highest tops stay what they are.
    hauts_minimaux(table, 0, n, haut_mini_);
  }

  bool executer() {
    Jauge jauge;
    const double seuil = static_cast<double>(n_) / kPartChangements;
    for (;;) {
      int changements = 0;
      bool recommencer = false;
      for (int a = 0; a < n_ && !recommencer; ++a) {
        if (est_imprimable(t_[a])) {
          // After a change the rows already scanned still fail (their ranks
          // stayed below a's or they fail on their boxes), so the scan goes
          // on after the row just put in front.
          Curseur c{a};
          for (int i; (i = suivant(c)) >= 0;) {
            avant(i, a);
            if (++changements > seuil) {
              recommencer = true;
              break;
            }
          }
          if (recommencer) break;
          ceder();
          if (!extraction_en_cours()) return false;
        }
        jauge.avancer(a, n_);
      }
      if (!recommencer && changements == 0) return true;
    }
  }

 private:
  struct Curseur {
    int a;
    size_t position = 0;  // in a's list, or the next row to scan without one
    bool liste = false;
    bool pret = false;
  };

  // The next row from the cursor that may be put in front of a now.
  int suivant(Curseur& c) {
    if (!c.pret) {
      c.pret = true;
      c.liste = preparer_liste(c.a);
      c.position = c.liste ? 0 : static_cast<size_t>(c.a) + 1;
    }
    const Caractere& ca = t_[c.a];
    if (c.liste) {
      const std::vector<int>& l = listes_[c.a];
      while (c.position < l.size()) {
        const int i = l[c.position++];
        if (t_[i].car_ordre >= ca.car_ordre) return i;
      }
      return -1;
    }
    while (c.position < static_cast<size_t>(n_)) {
      const int i = static_cast<int>(c.position++);
      if (t_[i].car_ordre >= ca.car_ordre && peut_preceder(t_[i], ca)) return i;
    }
    return -1;
  }

  bool preparer_liste(int a) {
    if (faites_[a]) return true;
    if (total_ >= kCandidatsMaximum) return false;
    std::vector<int>& l = listes_[a];
    const int32_t bas = t_[a].car_y2;
    for (int i = a + 1; i < n_ && haut_mini_[i] <= bas; ++i)
      if (peut_preceder(t_[i], t_[a])) l.push_back(i);
    total_ += l.size();
    faites_[a] = 1;
    return true;
  }

  void avant(int i, int a) { lire_avant(t_, rang_, i, a); }

  table_car_t& t_;
  int n_;
  std::vector<int> rang_;
  std::vector<std::vector<int>> listes_;
  std::vector<char> faites_;
  std::vector<int32_t> haut_mini_;  // the highest top of the printable rows from i on
  size_t total_ = 0;
};

}  // namespace

void lire_avant(table_car_t& t, std::vector<int>& rang, int b, int a) {
  const int A = t[a].car_ordre;
  const int B = t[b].car_ordre;
  for (int r = B - 1; r > A; --r) {
    const int k = rang[r];
    rang[r + 1] = k;
    if (k >= 0) t[k].car_ordre = r + 1;
  }
  rang[A] = b;
  t[b].car_ordre = A;
  rang[A + 1] = a;
  t[a].car_ordre = A + 1;
}

std::vector<int> rangs_lecture(const table_car_t& table, int n) {
  std::vector<int> rang(n, -1);
  for (int i = 0; i < n; ++i) {
    const int32_t r = table[i].car_ordre;
    if (r >= 0 && r < n && rang[r] < 0) rang[r] = i;
  }
  return rang;
}

bool tri_caracteres(table_car_t& table, int n, Texte_resultat& resultat) {
  avancement().etape(cp1252::from_utf8("Tri des caractères"));
  avancement().pourcentage(0);
  resultat.definir("");
  return Tri(table, n).executer();
}

bool tri_lignes(table_car_t& table, int n) {
  Jauge jauge;
  avancement().etape("tri des lignes");
  const std::vector<int> rang = rangs_lecture(table, n);
  // The lowest bottom among the printable rows read since the line began.
  // The first printable row of the page continues the first line even when
  // a row without a character (a joined mark) is read before it, so that the
  // text never begins with a line break.
  bool imprimable_lu = false;
  int bas_ligne = 0;
  for (int r = 0; r < n; ++r) {
    const int a = rang[r];
    if (a >= 0 && est_imprimable(table[a])) {
      Caractere& c = table[a];
      if (!imprimable_lu) {
        imprimable_lu = true;
        bas_ligne = c.car_y2;
      } else if (bas_ligne < c.car_y1) {
        c.car_ligne = 1;
        bas_ligne = c.car_y2;
      } else {
        bas_ligne = std::max<int>(bas_ligne, c.car_y2);
      }
    }
    if (r == 0) continue;
    ceder();
    if (!extraction_en_cours()) return false;
    jauge.avancer(r, n);
  }
  return true;
}

std::vector<double> table_ecarts(const table_car_t& table, int n) {
  const std::vector<int> rang = rangs_lecture(table, n);
  std::vector<double> ecarts(n, -1.0);
  for (int r = 0; r + 1 < n; ++r) {
    const int p = rang[r];
    const int q = rang[r + 1];
    if (p < 0 || q < 0) continue;
    if (!premier_code_present(table[p]) || !premier_code_present(table[q])) continue;
    ecarts[r] = static_cast<double>(table[q].car_x1) - table[p].car_x2 - 1;
  }
  return ecarts;
}
