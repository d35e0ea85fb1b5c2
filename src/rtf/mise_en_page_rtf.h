#pragma once
// What the page set-up dialog shows and writes: the page and the margins
// and the eight tab stops of a chosen range of paragraphs, typed in
// centimetres (40 quarter millimetres to the centimetre).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rtf/document_rtf.h"

// The dialog's line numbers: paragraph L - 1 is dialog line L.
inline constexpr int kLignePremiere = 1;
inline constexpr int kLigneDerniere = 1000;

// The scope box's entries, by index: to which paragraphs "&OK" writes the stops.
enum Portee_tabulations : int {
  kPourTout = 0,        // "Pour tout"
  kPourCetteLigne = 1,  // "Pour cette ligne"
  kAPartirDeCetteLigne = 2,
  kJusquACetteLigne = 3,
  kEtSuivante = 4,    // "Cette ligne+suivante"
  kEtPrecedente = 5,  // "Cette ligne+précédente"
};
inline constexpr int kPortees = 6;

// A stored value as a field shows it: centimetres, the shortest decimal text,
// with the decimal comma (1188 shows as "29,7").
std::string texte_centimetres(int16_t quarts);
// A field's value as stored: its leading number ("," or "." before the
// decimals) x 40, rounded half to even; nothing when the text starts with no
// number or the value does not fit 16 bits.
std::optional<int16_t> quarts_de(std::string_view texte);

// The dialog line of the caret: 1 + the CR among the first sel_start characters.
int ligne_du_curseur(std::string_view texte, int sel_start);
// The line field's text made a line number: the integer part of its leading
// number (0 when it starts with none), brought within 1 to 1000.
std::string texte_ligne(std::string_view texte);

// The paragraphs a scope writes for dialog line L, in the order written;
// an unknown scope, or "+suivante" at the last line and "+précédente" at the
// first, writes none.
std::vector<int> paragraphes_de_portee(int portee, int ligne);

// The dialog's fields as "&OK" reads them.
struct Saisie_mise_en_page {
  // Width, height, left, right, top and bottom margins.
  std::array<std::string, 6> feuille;
  std::array<std::string, kTabulations> tabulations;
  std::string ligne;  // the line field
  int portee = kPourCetteLigne;
};

// "&OK": each page value and each stop read from its own field; a field that
// gives no value leaves the value as it was (a stop, in every paragraph of
// the scope). Nothing ties the values together.
void appliquer_mise_en_page(Document_rtf& d, const Saisie_mise_en_page& s);
