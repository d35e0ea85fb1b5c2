// Rows out of alignment: separation numbers the boxes in the order their top
// pixels are met, so a letter standing left of an apostrophe and entirely
// below it is found after it. Such a row is moved in front of the box it
// belongs before, among the boxes that begin above the bottom of the box
// before them.
#include <cstdint>
#include <vector>

#include "common/cp1252.h"
#include "common/pourcentage.h"
#include "common/program.h"
#include "common/progress.h"
#include "correction/mise_en_texte_internal.h"

namespace {

// A move takes the whole row: box, score and all ten codes together (a
// result of six to ten characters is never split between two boxes). The
// rank and the line flag belong to the index.
void poser_ligne(Caractere& destination, const Caractere& source) {
  const int32_t ordre = destination.car_ordre;
  const int16_t ligne = destination.car_ligne;
  destination = source;
  destination.car_ordre = ordre;
  destination.car_ligne = ligne;
}

// One pass for row a, with `bas` the bottom of the row before it. In index
// order from a, each row e that begins above bas takes in front of itself,
// in their order, every later row m (not yet taken) that also begins above
// bas, stands left of e and begins below e's bottom. A row taken is not
// looked at again in this pass. Returns whether anything moved.
//
// This is the row-by-row rule (for each i, the first such m is moved to i
// and the search goes on with the former row i at i + 1) done in one sweep:
// the candidates are the rows that begin above bas, found once; only they
// can take or be taken, so the other rows only keep their order between.
struct Passe_alignement {
  std::vector<int> candidats;  // rows >= a that are printable and begin above bas
  std::vector<char> pris;      // indexed by row
  std::vector<int> devant;     // for each row taken, the row it goes in front of
  std::vector<int> ordre;      // the new order of rows a .. n - 1
  std::vector<Caractere> copie;
  // The highest top of the printable rows from each row on: the search for
  // candidates stops where every row left begins below bas.
  std::vector<int32_t> haut_mini;

  void preparer(const table_car_t& table, int n) {
    pris.assign(n, 0);
    devant.assign(n, -1);
    hauts_minimaux(table, 0, n, haut_mini);
  }

  bool executer(table_car_t& table, int a, int n) {
    const int bas = table[a - 1].car_y2;
    candidats.clear();
    for (int i = a; i < n && haut_mini[i] <= bas; ++i)
      if (est_imprimable(table[i]) && table[i].car_y1 <= bas) candidats.push_back(i);
    if (candidats.size() < 2) return false;

    bool deplace = false;
    for (size_t j = 0; j < candidats.size(); ++j) {
      const int e = candidats[j];
      if (pris[e]) continue;
      const Caractere& ce = table[e];
      if (ce.car_y2 >= bas) continue;
      for (size_t k = j + 1; k < candidats.size(); ++k) {
        const int m = candidats[k];
        if (pris[m]) continue;
        const Caractere& cm = table[m];
        if (cm.car_x1 < ce.car_x1 && ce.car_y2 < cm.car_y1) {
          pris[m] = 1;
          devant[m] = e;
          deplace = true;
        }
      }
    }
    if (!deplace) return false;

    // Each row not taken, in index order, with the rows taken in front of it
    // just before it, in the order they were taken (increasing rows).
    std::vector<std::vector<int>> avant(n - a);
    for (int m : candidats)
      if (pris[m]) avant[devant[m] - a].push_back(m);
    ordre.clear();
    for (int e = a; e < n; ++e) {
      if (pris[e]) continue;
      for (int m : avant[e - a]) ordre.push_back(m);
      ordre.push_back(e);
    }
    copie.assign(table.begin() + a, table.begin() + n);
    for (size_t k = 0; k < ordre.size(); ++k) poser_ligne(table[a + k], copie[ordre[k] - a]);
    for (int m : candidats) {
      pris[m] = 0;
      devant[m] = -1;
    }
    hauts_minimaux(table, a, n, haut_mini);
    return true;
  }
};

}  // namespace

bool hors_alignement(table_car_t& table, int n, Texte_resultat& resultat) {
  avancement().etape(cp1252::from_utf8("Caractères hors alignement"));
  avancement().pourcentage(0);
  resultat.definir("");

  Passe_alignement passe;
  passe.preparer(table, n);
  int jauge = 0;
  for (int a = 0; a < n; ++a) {
    if (a >= 1 && est_imprimable(table[a])) passe.executer(table, a, n);
    if (est_imprimable(table[a])) {
      ceder();
      if (!extraction_en_cours()) return false;
    }
    if (jauge_monte(jauge, pourcentage(a, n, Arrondi_pourcentage::entier))) avancement().pourcentage(jauge);
  }
  return true;
}
