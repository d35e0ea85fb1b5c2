/*
 * Stores four French stage functions in the hook table that etapes_trad() returns.
 */
#include "translator/french/etapes_fr.h"

void installer_etapes_francaises() {
  Etapes_trad& e = etapes_trad();
  e.accord_determinant = accord_determinant;
  e.genre_article = genre_article;
  e.contractions_fr = contractions_fr;
  e.conjugaison_fr = conjugaison_fr;
}
