/*
 * Turns macro steps into writes on the settings object the caller passes in. A command number
 * selects one case, which parses the parameter text and sets one option, or an option and its
 * scroll bar. The returned bool tells the interpreter whether the command belonged here, not
 * whether a value was accepted. The default filter is a separate entry that applies a whole preset
 * and keeps one setting out of it.
 */
#include "macros/etapes_reglages.h"

#include <string>

#include "macros/commandes_macro.h"
#include "page/fichier_options.h"
#include "page/prereglages.h"

namespace macros {

namespace {

// The option buttons take any nonzero as chosen.
constexpr int kChoisi = -1;
constexpr int32_t kCouleurMaxi = 16777215;  // white: 255 + 256 × 255 + 65536 × 255

int oui_non(std::string_view p) { return lire_oui_non(p) ? 1 : 0; }

// A step that chooses an option and then sets a scroll bar.
void option_puis(Reglages_extraction& r, int option, int valeur_defilement, std::string_view p) {
  // The option goes first, then its scroll bar; the same bar serves several options, as
  // kLargeurFiltre does for "et", "ou" and "coller".
  r.definir(option, kChoisi);
  r.definir(valeur_defilement, lire_nombre(p));
}

}  // namespace

bool appliquer_etape_reglage(int commande, std::string_view p, Reglages_extraction& r) {
  using namespace valeur;
  switch (commande) {
    // "Caractères existants" is "Rechercher les caractères existants".
    case kMacroCaracteresExistants: r.definir(kRechercherExistants, oui_non(p)); return true;
    case kMacroCommencerParForme: r.definir(kFormeCommencer, kChoisi); return true;
    case kMacroConfigFiltre:
      // A parameter that cannot be read changes nothing, yet the step still returns true: false
      // would send the command on to the interpreter's own switch.
      if (const auto n = lire_configuration(p)) charger_configuration(*n, r);
      return true;
    case kMacroCorrectionTexte:
      if (const auto n = lire_niveau_orthographe(p)) r.definir(kOrthographe, *n);
      return true;
    case kMacroCouleur:
      if (const auto c = couleur_etape(p)) r.definir_couleur_encre(*c);
      return true;
    case kMacroDeroulement: r.definir(kAfficherDeroulement, oui_non(p)); return true;
    case kMacroFiltreAndH: option_puis(r, kFiltreEt, kLargeurFiltre, p); return true;
    case kMacroFiltreAndV: option_puis(r, kFiltreEt, kHauteurFiltre, p); return true;
    case kMacroFiltreOrH: option_puis(r, kFiltreOu, kLargeurFiltre, p); return true;
    case kMacroFiltreOrV: option_puis(r, kFiltreOu, kHauteurFiltre, p); return true;
    case kMacroFiltreSans: r.definir(kFiltreAucun, kChoisi); return true;
    case kMacroFiltreCollerH: option_puis(r, kFiltreColler, kLargeurFiltre, p); return true;
    case kMacroFiltreCollerV: option_puis(r, kFiltreColler, kHauteurFiltre, p); return true;
    // Both answers choose an option button: yes takes kFormeApres, no takes kFormeCommencer, the
    // one kMacroCommencerParForme sets.
    case kMacroFormeApresAnalyse: r.definir(lire_oui_non(p) ? kFormeApres : kFormeCommencer, kChoisi); return true;
    case kMacroFormesAdaptees: r.definir(kFormesAdaptees, oui_non(p)); return true;
    case kMacroLargeurHauteurMaxi: r.definir(kRapportMaxi, lire_nombre(p)); return true;
    case kMacroLargeurHauteurMini: r.definir(kRapportMini, lire_nombre(p)); return true;
    case kMacroPasParPas: r.definir(kPasAPas, lire_oui_non(p) ? kChoisi : 0); return true;
    case kMacroPointsMaxi: r.definir(kPointsMaxi, lire_nombre(p)); return true;
    case kMacroPointsMini: r.definir(kPointsMini, lire_nombre(p)); return true;
    case kMacroSansEspace: r.definir(kSansEspaces, oui_non(p)); return true;
    case kMacroTailleImage: r.definir(kTailleImage, lire_nombre(p)); return true;
    case kMacroTerminerParForme: r.definir(kFormeTerminer, kChoisi); return true;
    // Each tolerance step sets the gauge its label names.
    case kMacroToleranceOcr: r.definir(kToleranceOcr, lire_nombre(p)); return true;
    case kMacroToleranceMaxi: r.definir(kToleranceMaxi, lire_nombre(p)); return true;
    default: return false;
  }
}

std::optional<int32_t> couleur_etape(std::string_view parametre) {
  const int c = lire_nombre(parametre);
  // 16777215 passes; 16777216 and -1 give nothing, and the step then leaves the ink colour alone.
  if (c < 0 || c > kCouleurMaxi) return std::nullopt;
  return c;
}

void filtre_par_defaut(Reglages_extraction& r) {
  // Read before the preset is applied, since the preset may overwrite it, and put back last.
  const int sans_espaces = r.valeur(valeur::kSansEspaces);
  int standard = 0;
  // Without a legend "Standard" the index stays 0 and the first preset is applied; if several bore
  // it, the last would win, as the loop runs to the end.
  for (size_t i = 0; i < prereglages().size(); ++i)
    if (std::string(prereglages()[i].legende) == "Standard") standard = static_cast<int>(i);
  appliquer_prereglage(r, standard);
  r.definir(valeur::kSansEspaces, sans_espaces);
}

}  // namespace macros
