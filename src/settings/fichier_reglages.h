#pragma once
// scrivok.ini: the 17 window lines, the current extraction options and ten
// named configurations, one value a line, CR LF line ends. Complete, it has
// 335 lines:
//   1..17    Reglages_fenetre
//   18..45   the 28 values of the current Options_extraction
//   46..335  configuration k (1..10): its name on line 46 + 29 (k - 1), its
//            28 values on the 28 lines after it
//
// The functions here work on the file's lines as read, each line keeping its
// own end, so that a rewrite copies every line it does not change byte for
// byte. They never fail: a missing line reads as the default of its value (an
// empty name for a configuration), and a rewrite of a file shorter than the
// layout completes it with default lines instead of repeating the last one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

namespace ini {

constexpr int kLignesFenetre = 17;
constexpr int kValeurs = Options_extraction::kNombre;
constexpr int kPremiereLigneOptions = kLignesFenetre + 1;  // 18
constexpr int kLignesConfiguration = 1 + kValeurs;         // 29
constexpr int kConfigurations = 10;
constexpr int kPremiereLigneConfigurations = kLignesFenetre + kValeurs + 1;                                  // 46
constexpr int kLignesCompletes = kPremiereLigneConfigurations - 1 + kConfigurations * kLignesConfiguration;  // 335

// Line number (1-based) of configuration k's name, k in 1..10.
constexpr int ligne_nom_configuration(int k) { return kPremiereLigneConfigurations + kLignesConfiguration * (k - 1); }

// The lines of a file, each with the end it had ("\r\n", "\n" or none for a
// last line without one). Lines are Windows-1252 bytes.
using Lignes = std::vector<std::string>;
Lignes decouper(std::string_view contenu);
// Line n (1-based) without its end; empty when the file has no such line.
std::string texte_ligne(const Lignes& lignes, int n);

// Readings of one line.
// A number line of the window settings: the number it starts with
// (nombre_en_tete, common/nombres.h), 0 when there is none.
double lire_nombre(std::string_view ligne);
// A yes/no line: false only for "faux" in any mix of capitals and small letters.
bool lire_oui_non(std::string_view ligne);
// A value line of an options block: the number rounded half to even, or
// nothing (the value keeps its default) when the line holds none.
std::optional<int> lire_valeur(std::string_view ligne);

// The 17 window lines, read as the start-up reads them (defaults of
// Reglages_fenetre for missing lines) and written as the quit writes them:
// numbers in decimal, yes/no as "Vrai" / "Faux", line 3 as read.
Reglages_fenetre lire_fenetre(const Lignes& lignes);
std::vector<std::string> ecrire_fenetre(const Reglages_fenetre& r);

// The 28 values of a block as written: one decimal number a line.
std::vector<std::string> ecrire_valeurs(const Options_extraction& o);

// The current block (lines 18..45): defaults, then every value that can be read.
Options_extraction lire_options(const Lignes& lignes);
// Configuration n's block; n below 1 reads configuration 1, above 10 gives
// the defaults.
Options_extraction lire_configuration(const Lignes& lignes, int n);
// The ten names in file order, empty for missing lines.
std::vector<std::string> noms_configurations(const Lignes& lignes);

// New contents of the file. Each copies the lines it does not change; a line
// missing from a short file is written as its default (window defaults,
// default values, an empty name), so the result has at least the complete
// layout.
// The current block replaced; every line after it copied to the end.
std::string remplacer_options(const Lignes& lignes, const Options_extraction& o);
// Configuration n's name and block replaced (no block when n is not 1..10);
// nothing after configuration 10 is kept. CR and LF in the name become spaces.
std::string remplacer_configuration(const Lignes& lignes, int n, std::string_view nom, const Options_extraction& o);
// The 17 window lines replaced, line 3 copied as it was; the rest copied.
std::string remplacer_fenetre(const Lignes& lignes, const Reglages_fenetre& r);

}  // namespace ini
