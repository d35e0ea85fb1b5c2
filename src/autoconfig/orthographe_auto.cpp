#include "autoconfig/orthographe_auto.h"

std::string orthographe_25_auto(std::string texte, const Dico_orthographe&, Hote_essai&) { return texte; }
std::string orthographe_50_auto(std::string texte, const Dico_orthographe&, Hote_essai&) { return texte; }
std::string orthographe_75_auto(std::string texte, const Dico_orthographe&, Hote_essai&) { return texte; }
std::string orthographe_100_auto(std::string texte, const Dico_orthographe&, Hote_essai&) { return texte; }
