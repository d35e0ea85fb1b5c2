#pragma once
// The rows of confusion_car tested one by one, as the reference that its
// looked-up form is checked against.
#include <string_view>

bool confusion_car_reference(std::string_view mot_dico, std::string_view reste_ligne, int pos_mot, int& pos_texte,
                             int& nb_differences);
