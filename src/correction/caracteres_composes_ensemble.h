#pragma once
// A set of Windows-1252 codes, as the classes of marks, bases and look-alike
// characters of the text assembly are written: built at compile time from a
// list of codes, tested in one lookup. A code outside 0 to 255 (a box with no
// character, a bad table) belongs to no set. The lists may be written as
// character literals: '\xe9' is the byte 233 whatever the sign of char.
#include <array>
#include <initializer_list>

class Ensemble_codes {
 public:
  constexpr Ensemble_codes(std::initializer_list<int> codes) {
    for (int c : codes) membres_[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool contient(int code) const { return code >= 0 && code < 256 && membres_[code]; }
  constexpr Ensemble_codes sans(int code) const {
    Ensemble_codes e = *this;
    e.membres_[static_cast<unsigned char>(code)] = false;
    return e;
  }
  constexpr Ensemble_codes avec(std::initializer_list<int> codes) const {
    Ensemble_codes e = *this;
    for (int c : codes) e.membres_[static_cast<unsigned char>(c)] = true;
    return e;
  }

 private:
  std::array<bool, 256> membres_{};
};
