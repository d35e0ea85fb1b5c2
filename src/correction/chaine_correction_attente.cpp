// STAND-INS, to be deleted when the real steps land on main (see the header).
#include "correction/chaine_correction_attente.h"

void appliquer_fichier_regles(std::string&, int) {}
void appliquer_remplacements(std::string&, int) {}
void passe_orthographe(int, std::string&, const Montrer_texte&) {}
void mise_en_forme(std::string&, const Montrer_texte&) {}
