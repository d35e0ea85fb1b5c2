#pragma once
// The near words of the aid window's "Homonymes" list: the lines of the base
// whose spelling is close to the current word, found in ten stages, one per
// tick of the window's timer.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "writing_aid/instantane_base.h"

inline constexpr int kEtapesHomonymes = 10;

// The lines (numbers, in line order) that stage `etape` (1..10) finds for the
// word `mot` in small letters (lines and word compared in small letters):
//   1  one character more or less at an end (a full stop added or taken at
//      the end does not count);
//   2..7  one "l" read for "i", "i" for "l", "i" for "y", "y" for "i",
//      "o" for "au", "au" for "o" (one of the first four occurrences);
//   8  one inner character missing or added;
//   9  one character from the third on doubled;
//   10 one inner character different.
// Every line found is returned, the word itself and empty lines included:
// the listing rule (Liste_homonymes) leaves them out.
std::vector<uint32_t> lignes_etape_homonymes(const Base_mots& base, std::string_view mot, int etape);

// The list as the window shows it: lines as stored, in the order found, each
// once (capitals and accents count), never the current word in any capitals,
// never an empty line.
class Liste_homonymes {
 public:
  // True when `ligne` (as stored) was added at the end.
  bool ajouter(std::string_view ligne, std::string_view mot_cherche);
  void vider();
  const std::vector<std::string>& entrees() const { return entrees_; }

 private:
  std::vector<std::string> entrees_;
  std::unordered_set<std::string> vues_;  // the same, for the repeat test
};
