/*
 * Converts text between UTF-8 and single-byte Windows-1252, and folds or compares the single-byte
 * form. Both directions share one table for bytes 0x80 to 0x9F; elsewhere the byte equals its code
 * point. Decoding to bytes can lose characters, which become "?", while the way back accepts every
 * byte.
 */
#include "common/cp1252.h"

#include <algorithm>
#include <array>

namespace cp1252 {
namespace {

// clang-format off
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

void append_utf8(std::string& out, char32_t cp) {
  // The lead byte carries the length and each following byte six bits: 0x20AC gives E2 82 AC.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t to_unicode(uint8_t byte) {
  // Bytes that the code page leaves undefined, such as 0x81, map to themselves in the table, so
  // they survive a round trip.
  if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
  return byte;
}

std::optional<uint8_t> from_unicode(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<uint8_t>(cp);
  // The position in the table gives the byte: 0x20AC is at index 0, hence 0x80.
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return static_cast<uint8_t>(0x80 + i);
  return std::nullopt;
}

std::string from_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<uint8_t>(s[i]);
    char32_t cp = b;
    size_t extra = 0;
    if (b >= 0xF0) {
      cp = b & 0x07;
      extra = 3;
    } else if (b >= 0xE0) {
      cp = b & 0x0F;
      extra = 2;
    } else if (b >= 0xC0) {
      cp = b & 0x1F;
      extra = 1;
    } else if (b >= 0x80) {
      // A continuation byte with no lead before it costs one "?" and decoding resumes at the next
      // byte.
      out += '?';
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text gives a single "?" for all its remaining bytes;
    // this check also keeps the loop below within s.
    if (extra > 0 && i + extra >= s.size()) {
      out += '?';
      break;
    }
    // C3 A9 starts with cp = 3, then 3 x 64 + 0x29 = 0xE9, which is its own byte.
    for (size_t k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<uint8_t>(s[i + k]) & 0x3F);
    i += extra + 1;
    const auto byte = from_unicode(cp);
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

std::string to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) append_utf8(out, to_unicode(static_cast<uint8_t>(c)));
  return out;
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(upper(static_cast<uint8_t>(c)));
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(lower(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace cp1252

std::string desaccentuer_majuscules(std::string_view texte) {
  // Built once, at the first call. Bytes not listed, lowercase accented letters included, stay as
  // they are, and the length never changes.
  static const auto table = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(i);
    for (int c : {0xC0, 0xC1, 0xC2, 0xC4}) t[c] = 'A';
    t[0xC7] = 'C';
    for (int c : {0xC8, 0xC9, 0xCA, 0xCB}) t[c] = 'E';
    for (int c : {0xCC, 0xCD, 0xCE, 0xCF}) t[c] = 'I';
    for (int c : {0xD2, 0xD3, 0xD4, 0xD6}) t[c] = 'O';
    for (int c : {0xD9, 0xDA, 0xDB, 0xDC}) t[c] = 'U';
    return t;
  }();
  std::string out(texte);
  for (auto& c : out) c = static_cast<char>(table[static_cast<uint8_t>(c)]);
  return out;
}

namespace cp1252 {

// Order is by byte value after upper(), not by dictionary rules: an accented capital such as 0xC9
// sorts after "Z" (0x5A).
int comparer_ordre_liste(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const uint8_t x = upper(static_cast<uint8_t>(a[i]));
    const uint8_t y = upper(static_cast<uint8_t>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // With the common part equal, the shorter text comes first: "ab" against "ABC" gives -1.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace cp1252
