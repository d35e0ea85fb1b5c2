#pragma once
// STAND-IN, to be deleted when the spelling passes land on main.
//
// The dictionary spelling passes (correction/spelling/) are being written
// beside the text assembly. Until they land, this entry point, under its
// agreed name, leaves the text as it is, so that the chain already calls its
// steps in the real order. When the real header arrives: delete this file and
// chaine_correction_attente.cpp, and include the real header in
// chaine_correction_etapes.cpp instead (the call there is the only one).
#include <functional>
#include <string>

// The spelling pass of niveau (2 .. 100) over the result text, showing the
// text through montrer at its yields.
void passe_orthographe(int niveau, std::string& texte, const std::function<void(const std::string&)>& montrer);
