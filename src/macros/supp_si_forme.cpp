/*
 * Blanks a record of the exact-character file once the shape search has given its picture the same
 * text with a score of 0.
 */
#include "macros/supp_si_forme.h"

#include "memory_editors/editer_suppression.h"
#include "page/etat_extraction.h"
#include "page/reglages_extraction.h"

namespace macros {

std::optional<Issue_ecriture> macro_supp_si_forme(const Etat_extraction& e, const Reglages_extraction& r, double numero,
                                                  const std::string& texte,
                                                  const std::vector<std::string>& img_lignes) {
  const Reconnaissance_forme forme = reconnaitre_forme(img_lignes, r.options(), e.formes_adaptees != 0);
  // The right text with any other score still keeps the record.
  if (forme.texte != texte || forme.score != 0) return std::nullopt;
  return effacer_texte(numero, img_lignes);
}

}  // namespace macros
