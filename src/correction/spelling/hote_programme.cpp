/*
 * Relays progress, messages and yielding to the program's own services, and reports a stop once
 * the extraction is no longer running.
 */
#include "correction/spelling/hote_programme.h"

#include "common/program.h"
#include "common/progress.h"

void Hote_programme::etape(const std::string& texte) { avancement().etape(texte); }
void Hote_programme::pourcentage(int valeur) { avancement().pourcentage(valeur); }
void Hote_programme::montrer_texte(const std::string& texte) {
  if (montrer_) montrer_(texte);
}
// Without the leading colons this would call itself forever.
void Hote_programme::ceder() { ::ceder(); }
bool Hote_programme::arret_demande() { return !extraction_en_cours(); }
void Hote_programme::informer(const std::string& texte, const std::string& titre) {
  dialogue_.informer(texte, titre, Dialogue_dico::Icone::aucune);
}
