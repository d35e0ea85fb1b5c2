#pragma once
// The definition as the aid window shows it: wrapped to the width of its
// label, ten lines at a time, and the word under a click.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The width of a line of text in the label's font, in twips.
using Mesure_texte = std::function<int(std::string_view)>;

// A line is broken once its width + this margin reaches the label's width.
inline constexpr int kMargeDecoupage = 30;  // twips
// Lines shown at once.
inline constexpr int kLignesMontrees = 10;

struct Definition_decoupee {
  std::string texte;  // the definition with the CR LF of its breaks inserted
  int lignes = 0;     // the line ends (CR) of the wrapped text: the last first line reachable
};

// Wraps the text so that every line but its trailing space is narrower than
// the label's width minus the margin: a line is broken after ")", "]", "}",
// a space, ",", "?", ";", ".", ":", "!" or "-", or before "(", "[" or "{", at
// the last such place before the character that overflowed (the space or
// mark stays at the end of the line); an overflowing space stays where it is
// and the line is broken after it; a line without a break is cut before the
// character that overflowed. A single character wider than the label stays
// alone on its line.
Definition_decoupee paginer_definition(std::string_view texte, const Mesure_texte& largeur, int largeur_etiquette);

// The ten lines from line `premiere` (1-based), each with its CR LF; fewer at
// the end of the text.
std::string lignes_montrees(std::string_view texte, int premiere);

// The word under a click at (x, y) twips from the label's top-left corner in
// `lignes` (the lines shown), one line being `hauteur_ligne` twips high: the
// scan starts at the clicked line (the first line when it is below the last)
// and measures the line character by character; once the width passes x, the
// next separator ends the word under way (letters, "-" and "'"; digits and
// other marks are skipped). Nothing when the end of the clicked line comes
// first.
std::optional<std::string> mot_clique(std::string_view lignes, int x, int y, int hauteur_ligne,
                                      const Mesure_texte& largeur);
