/*
 * Drives the page layout from the character table to the corrected text, and supplies the row
 * tests and the box count. Ranks and line flags are reset first, then each step reworks the same
 * table in place, so their order matters: rows are moved before ranks are sorted, and lines are
 * found from the sorted ranks. The text is built only once no step has reported a stop.
 */
#include "correction/mise_en_texte.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/binary_file.h"
#include "common/program.h"
#include "correction/construction_texte.h"
#include "correction/mise_en_texte_internal.h"

namespace {

// Bytes of one box's image record in OCR1.tmp.
constexpr int64_t kOctetsParBoite = Image_car::kTaille;

// The first code that is a printable character.
constexpr int kPremierCodeImprimable = 32;
// The code of a box that was not recognised.
constexpr int16_t kCodeNonReconnu = 255;
// The codes that decide whether a row is printable.
constexpr int kCodesImprimables = 5;

}  // namespace

// A box coded 255 passes here though premier_code_present refuses it, so unrecognised boxes still
// take part in the layout.
bool est_imprimable(const Caractere& c) {
  for (int k = 0; k < kCodesImprimables; ++k)
    if (c.car_codes[k] >= kPremierCodeImprimable) return true;
  return false;
}

void hauts_minimaux(const table_car_t& table, int a, int n, std::vector<int32_t>& haut_mini) {
  haut_mini.resize(static_cast<size_t>(n) + 1);
  haut_mini[n] = INT32_MAX;
  // Going backwards carries the minimum along: tops 40, 10, unprintable, 25 give 10, 10, 25, 25,
  // then INT32_MAX. Entries before a are left as they were.
  for (int i = n - 1; i >= a; --i)
    haut_mini[i] = std::min(haut_mini[i + 1], est_imprimable(table[i]) ? int32_t{table[i].car_y1} : INT32_MAX);
}

bool premier_code_present(const Caractere& c) { return c.car_codes[0] != 0 && c.car_codes[0] != kCodeNonReconnu; }

void initialiser_ordre(table_car_t& table) {
  for (size_t i = 0; i < table.size(); ++i) {
    table[i].car_ordre = static_cast<int32_t>(i);
    table[i].car_ligne = 0;
  }
}

int nombre_boites_ocr1() {
  fichiers_ouverts().close_all();
  int64_t longueur = 0;
  {
    Binary_file f;
    if (f.open(chemin_programme("OCR1.tmp"), Binary_file::Mode::LectureEcriture)) longueur = f.length();
  }
  fichiers_ouverts().close_all();
  // The division drops an incomplete last record (1000 bytes give 2 boxes), and the cap keeps the
  // cast within int.
  return static_cast<int>(std::min<int64_t>(longueur / kOctetsParBoite, 1 << 30));
}

bool mise_en_texte(table_car_t& table, int n, const Reglages_assemblage& reglages, Texte_resultat& resultat,
                   const Etapes_assemblage& etapes) {
  n = std::clamp(n, 0, static_cast<int>(table.size()));

  initialiser_ordre(table);
  if (reglages.colonnes.nombre != 0) {
    mise_en_colonne(table, n, reglages.colonnes);
    ordonner_apres_colonnes(table, n);
  }
  if (etapes.caracteres_composes) etapes.caracteres_composes(table, n);
  if (!hors_alignement(table, n, resultat)) return false;
  if (!tri_caracteres(table, n, resultat)) return false;
  if (!tri_lignes(table, n)) return false;
  // The gaps are indexed by reading rank, so they are measured after tri_caracteres has settled
  // the ranks.
  const std::vector<double> ecarts = table_ecarts(table, n);
  if (etapes.caracteres_equivoques) etapes.caracteres_equivoques(table, n);

  resultat.definir("");
  std::string texte_travail = construire_texte(table, n, ecarts, {reglages.sans_espaces, reglages.niveau_orthographe});
  chaine_correction(texte_travail, resultat, reglages.niveau_orthographe, etapes.correction);
  return true;
}
