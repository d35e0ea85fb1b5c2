#pragma once
// The record and slot numbers of the editors' number boxes.
#include <string>
#include <string_view>

// The number the box's text begins with, 0 when it begins with none (an empty box).
double numero_de(std::string_view texte);

// A number as the editors write it into a number box: a whole number in
// plain decimal ("12", "-3"), any other with its fraction ("2.5").
std::string texte_de_numero(double n);
