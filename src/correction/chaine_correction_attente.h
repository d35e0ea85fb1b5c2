#pragma once
// STAND-INS, to be deleted when the real steps land on main.
//
// The rule-file interpreter, the standard replacements and the case
// restoration (correction/fichier_regles.h, correction/remplacements.h,
// correction/mise_en_forme.h) and the spelling passes (correction/spelling/)
// are being written beside the text assembly. Until they land, these entry
// points, under their agreed names, leave the text as it is, so that the
// chain already calls its steps in the real order. When the real headers
// arrive: delete this file and chaine_correction_attente.cpp, and include the
// real headers in chaine_correction_etapes.cpp instead (the calls there are
// the only ones).
#include <functional>
#include <string>

// Shows the result text at the yields of the long steps.
using Montrer_texte = std::function<void(const std::string&)>;

// corect_f.qvx (francais nonzero) or corect_e.qvx over the working text.
void appliquer_fichier_regles(std::string& texte, int francais);
// rempls_f.zub (francais nonzero) or rempls_E.zub over the working text.
void appliquer_remplacements(std::string& texte, int francais);
// The spelling pass of niveau (2 .. 100) over the result text.
void passe_orthographe(int niveau, std::string& texte, const Montrer_texte& montrer);
// The case restoration of the result text.
void mise_en_forme(std::string& texte, const Montrer_texte& montrer);
