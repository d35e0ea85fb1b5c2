// STAND-IN, to be deleted when the spelling passes land on main (see the header).
#include "correction/chaine_correction_attente.h"

void passe_orthographe(int, std::string&, const std::function<void(const std::string&)>&) {}
