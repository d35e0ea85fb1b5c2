/*
 * Paces the spelling pass: each call can yield, then asks whether to stop.
 */
#include "correction/spelling/orthographe_internal.h"

bool Veille::apres_lignes(size_t n) {
  lignes_ += n;
  if (lignes_ >= kLignesParCession) {
    lignes_ = 0;
    ceder();
  }
  return poste_.arret_demande();
}

bool Veille::apres_iteration() {
  ceder();
  return poste_.arret_demande();
}

void Veille::ceder() {
  // A change made within the display delay stays marked, so a later yield shows it.
  if (modifie_) {
    const auto maintenant = std::chrono::steady_clock::now();
    if (maintenant - affiche_ >= kDelaiAffichage) {
      poste_.montrer_texte(texte_);
      modifie_ = false;
      affiche_ = maintenant;
    }
  }
  poste_.ceder();
}
