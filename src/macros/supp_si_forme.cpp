#include "macros/supp_si_forme.h"

#include "memory_editors/editer_suppression.h"
#include "page/reglages_extraction.h"
#include "recognition/extraction_poste.h"

namespace macros {

std::optional<Issue_ecriture> macro_supp_si_forme(double numero, const std::string& texte,
                                                  const std::vector<std::string>& img_lignes) {
  const Reconnaissance_forme r =
      reconnaitre_forme(img_lignes, reglages_extraction().options(), etat_extraction().formes_adaptees != 0);
  if (r.texte != texte || r.score != 0) return std::nullopt;
  return effacer_texte(numero, img_lignes);
}

}  // namespace macros
