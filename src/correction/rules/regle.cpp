/*
 * Converts rules written in UTF-8 into the Windows-1252 table the engine sweeps, keeping their
 * order.
 */
#include "correction/rules/regle.h"

#include "common/cp1252.h"

Table_regles table_depuis_utf8(std::initializer_list<Regle_utf8> regles) {
  Table_regles table;
  table.reserve(regles.size());
  for (const Regle_utf8& r : regles) {
    Regle regle;
    regle.cherche = cp1252::from_utf8(r.cherche);
    regle.remplace = cp1252::from_utf8(r.remplace);
    regle.comparaison = r.comparaison;
    regle.ancrage = r.ancrage;
    // Counted after conversion: "dé]à" gives 4 here, though its UTF-8 form takes 6 bytes.
    regle.longueur_remplacee = r.longueur_remplacee == 0 ? regle.cherche.size() : r.longueur_remplacee;
    table.push_back(std::move(regle));
  }
  return table;
}
