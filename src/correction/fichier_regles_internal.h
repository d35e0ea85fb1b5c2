#pragma once
// The pieces of the rule-file interpreter that tests reach directly.
#include <optional>
#include <string>
#include <string_view>

// The six modes of a record; the number on the mode line selects one.
enum class Mode_regle {
  partout_sans_casse = 0,  // every occurrence, ignoring case
  partout_exact = 1,       // every occurrence, exact
  debut_mot = 2,           // at the text start and after each of the ten separators
  fin_mot = 3,             // at the text end and before each of the ten separators
  mot_entier = 4,          // between two separators (the text ends do not count)
  debut_mot_blanc = 5,     // as debut_mot, with space, LF and CR only
};

// The mode of a mode line: a decimal number read from the start of the line,
// blanks ignored, ending at the first character that cannot belong to it; a
// line without a number reads 0. Nothing when the number is not one of 0 to 5
// (the record then does nothing).
std::optional<Mode_regle> lire_mode_regle(std::string_view ligne);

// One record applied to texte. An empty find text changes nothing.
void appliquer_regle_fichier(std::string& texte, std::string_view cherche, std::string_view remplace, Mode_regle mode);

// The records of a whole rule file held in memory (CR LF lines, a lone LF
// accepted), applied in order.
void appliquer_contenu_regles(std::string& texte, std::string_view contenu);
