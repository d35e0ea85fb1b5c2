#pragma once
// The recognition confusions that the spelling passes of levels 2 to 30
// tolerate between a dictionary character D and a text character T, as rows
// tested in order, and the same rows folded into one 256 x 256 table per level
// for the comparison loop. Helpers of the passes and their tests.
#include <array>
#include <cstdint>
#include <span>

// A set of characters: those of `exacts` as they are, and those whose small
// letter (Windows-1252 case table) is in `sans_casse`; every character when
// `tout`. The NUL byte is in none.
struct Ensemble_car {
  const char* exacts = "";
  const char* sans_casse = "";
  bool tout = false;
  bool contient(uint8_t c) const;
};

struct Rangee_confusion {
  Ensemble_car d;  // the dictionary character
  Ensemble_car t;  // the text character
  uint8_t cout;    // added to nb_differences
};

// The rows of levels 2, 5, 10, 15, 20 and 25, in their order (empty at 2, and
// for any other value).
std::span<const Rangee_confusion> rangees_niveau(int niveau);

// A pair that matches outright: equal in capitals, or T "¤" against a space.
bool paire_egale(uint8_t d, uint8_t t);

// Levels 2 to 25: for every pair, -1 when the entry is rejected there,
// otherwise the cost of the pair (0 for a pair that matches outright).
class Table_confusions {
 public:
  explicit Table_confusions(std::span<const Rangee_confusion> rangees);
  int8_t cout(uint8_t d, uint8_t t) const { return couts_[d * 256 + t]; }

 private:
  std::array<int8_t, 256 * 256> couts_;
};
const Table_confusions& table_niveau(int niveau);

// Level 30: what the context-free rows (the outright match, then the rows
// for a gap of the text, a space of the entry, a "?" and the character
// confusions) make of a pair whose dictionary character exists. `cout` < 0:
// none of them holds and the rows that look at the neighbours decide.
struct Paire_30 {
  int8_t cout = -1;
  int8_t avance_mot = 1;    // characters of the entry consumed
  int8_t avance_texte = 1;  // characters of the text consumed
};
// Row by row.
Paire_30 paire_30(uint8_t d, uint8_t t);
// The same, looked up.
const std::array<Paire_30, 256 * 256>& table_30();
// A text "?" with the entry used up.
constexpr int8_t kCoutPointInterrogationSansEntree = 5;
