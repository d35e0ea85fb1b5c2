/*
 * Hands each call of the spelling pass on to the program or to the two objects given at
 * construction.
 */
#include "correction/spelling/poste_programme.h"

#include "common/program.h"
#include "common/progress.h"

void Poste_programme::etape(const std::string& texte) { avancement().etape(texte); }
void Poste_programme::pourcentage(int valeur) { avancement().pourcentage(valeur); }
// The test is needed because calling an empty std::function throws.
void Poste_programme::montrer_texte(const std::string& texte) {
  if (montrer_) montrer_(texte);
}
void Poste_programme::ceder() { ::ceder(); }
bool Poste_programme::arret_demande() { return !extraction_en_cours(); }
void Poste_programme::informer(const std::string& texte, const std::string& titre) {
  dialogue_.informer(texte, titre, Poste_dico::Icone::aucune);
}
