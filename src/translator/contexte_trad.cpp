/*
 * Keeps the two text models and the translator window in step during a run. Stages change a model
 * and call ceder(). When a pass is due, that call pushes the changed boxes, yields to the window
 * and restarts the interval; in either case it returns the stop test.
 */
#include "translator/contexte_trad.h"

void Boite_trad::ecrire(std::string texte) {
  texte_ = std::move(texte);
  // A new text of the same length would pass the size test of a_pousser(), so the flag marks it.
  reecrite_ = true;
}

void Boite_trad::ajouter(std::string_view piece) { texte_.append(piece); }

Etat_traducteur& etat_traducteur() {
  static Etat_traducteur etat;
  return etat;
}

Etapes_trad& etapes_trad() {
  static Etapes_trad etapes;
  return etapes;
}

// A null list set is replaced by one built from empty arguments, because listes() dereferences the
// pointer.
Contexte_trad::Contexte_trad(Fenetre_trad& fenetre, Boites_trad& boites, std::shared_ptr<const Listes_trad> listes,
                             std::string dossier, Etat_traducteur& etat)
    : fenetre_(fenetre),
      boites_(boites),
      listes_(listes ? std::move(listes) : construire_listes({}, {})),
      dossier_(std::move(dossier)),
      etat_(etat),
      derniere_passe_(std::chrono::steady_clock::now()) {}

bool Contexte_trad::passe_due() const {
  return std::chrono::steady_clock::now() - derniere_passe_ >= std::chrono::milliseconds(kIntervallePasseMs);
}

bool Contexte_trad::ceder() {
  if (passe_due()) {
    pousser();
    fenetre_.ceder();
    derniere_passe_ = std::chrono::steady_clock::now();
  }
  return fenetre_.travail_visible();
}

void Contexte_trad::pousser() {
  if (boites_.francais.a_pousser()) {
    fenetre_.pousser(true, boites_.francais);
    boites_.francais.marquer_poussee();
  }
  if (boites_.anglais.a_pousser()) {
    fenetre_.pousser(false, boites_.anglais);
    boites_.anglais.marquer_poussee();
  }
}
