#include "correction/chaine_correction.h"

#include <algorithm>

#include "common/cp1252.h"
#include "common/langue.h"
#include "common/progress.h"
#include "correction/construction_texte.h"

namespace {

// The language chain runs twice: the second round mends what the first one's
// rewrites (and its case harmonisation) brought together.
constexpr int kToursChaine = 2;

void tour_de_chaine(std::string& texte, const Etapes_correction& etapes) {
  const int francais = langue_correction().francais;
  etapes.fichier_regles(texte, francais);
  for (const Etape_chaine& etape : etapes.regles(francais)) etape.executer(texte);
}

bool niveau_avec_passe(int niveau) {
  return std::find(kNiveauxAvecPasse.begin(), kNiveauxAvecPasse.end(), niveau) != kNiveauxAvecPasse.end();
}

}  // namespace

void chaine_correction(std::string& texte_travail, Texte_resultat& resultat, int niveau_orthographe,
                       const Etapes_correction& etapes) {
  resultat.definir(texte_travail);
  for (int tour = 0; tour < kToursChaine; ++tour) tour_de_chaine(texte_travail, etapes);
  etapes.remplacements(texte_travail, langue_correction().francais);
  texte_travail = desaccentuer_majuscules(texte_travail);
  // The built-in rules write uncertain gaps of their own (a word gap they
  // find missing); only a spelling pass turns them into spaces, so without
  // one they would stand in the text as "¤".
  const bool passe = niveau_avec_passe(niveau_orthographe);
  if (!passe) std::replace(texte_travail.begin(), texte_travail.end(), kEspaceDouteux, ' ');

  resultat.definir(texte_travail);
  texte_travail.clear();

  if (passe) etapes.orthographe(niveau_orthographe, resultat);
  etapes.mise_en_forme(resultat);

  avancement().etape(cp1252::from_utf8("Terminé"));
  avancement().pourcentage(100);
}
