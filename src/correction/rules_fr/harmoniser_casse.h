#pragma once
// The closing step of the French chain. Twelve letters (c f i j l o s u v w x
// z) have small and capital shapes that look alike, so their case in the
// recognised text is often wrong; one left-to-right pass gives each of them
// the case its neighbours show. Only ASCII letters decide or change; the
// length of the text never changes and a text under three characters is left
// as it is.
#include <string>

void harmoniser_casse(std::string& texte);
