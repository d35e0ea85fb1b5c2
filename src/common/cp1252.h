#pragma once
// Windows-1252, the encoding of every engine string and every file.
// The tables are explicit so that case folding and conversions never depend
// on the locale of the machine.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp1252 {

// The Unicode code point of each byte. The five bytes that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same value, as Windows does, so that all 256 bytes round-trip.
char32_t to_unicode(uint8_t byte);

// The byte of a code point, or nothing when Windows-1252 has no such character.
std::optional<uint8_t> from_unicode(char32_t cp);

// UTF-8 <-> Windows-1252. Characters with no byte become '?'.
std::string from_utf8(std::string_view utf8);
std::string to_utf8(std::string_view bytes);

namespace detail {
struct Case_tables {
  std::array<uint8_t, 256> up{};
  std::array<uint8_t, 256> low{};
};

constexpr Case_tables make_case_tables() {
  Case_tables t;
  for (int i = 0; i < 256; ++i) t.up[i] = t.low[i] = static_cast<uint8_t>(i);
  auto pair = [&t](int small, int capital) {
    t.up[small] = static_cast<uint8_t>(capital);
    t.low[capital] = static_cast<uint8_t>(small);
  };
  for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 32);
  for (int c = 0xE0; c <= 0xFE; ++c)
    if (c != 0xF7) pair(c, c - 32);
  pair(0x9A, 0x8A);  // š Š
  pair(0x9C, 0x8C);  // œ Œ
  pair(0x9E, 0x8E);  // ž Ž
  pair(0xFF, 0x9F);  // ÿ Ÿ
  return t;
}

inline constexpr Case_tables kCases = make_case_tables();

}  // namespace detail

// Case of one byte as the original's UCase/LCase under Windows-1252:
// a-z, the accented letters E0..FE (not F7), and š œ ž ÿ. Inline over tables
// built at compile time: case folding sits in the spelling passes' inner loops.
inline uint8_t upper(uint8_t c) { return detail::kCases.up[c]; }
inline uint8_t lower(uint8_t c) { return detail::kCases.low[c]; }
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// The order of the program's sorted lists: byte by byte after folding each
// byte to its capital, a shorter text that begins the longer one first;
// texts equal but for case compare equal (<0, 0, >0).
int comparer_ordre_liste(std::string_view a, std::string_view b);

// Whether the two texts are equal but for case.
inline bool egaux_sans_casse(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper(static_cast<uint8_t>(a[i])) != upper(static_cast<uint8_t>(b[i]))) return false;
  return true;
}

// Whether the text holds no capital (no byte that lower() changes).
inline bool sans_majuscules(std::string_view s) {
  for (char c : s)
    if (lower(static_cast<uint8_t>(c)) != static_cast<uint8_t>(c)) return false;
  return true;
}

}  // namespace cp1252

// Folds the 21 accented capitals À Á Â Ä Ç È É Ê Ë Í Ì Ï Î Ò Ó Ô Ö Ù Ú Û Ü
// to A, C, E, I, O, U; every other byte is kept (Ã, Å, Ñ, Õ, Ý included).
std::string desaccentuer_majuscules(std::string_view texte);
