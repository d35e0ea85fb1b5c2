#include "correction/spelling/confusions_tolerees.h"

#include <cstring>

#include "common/cp1252.h"

bool Ensemble_car::contient(uint8_t c) const {
  if (c == 0) return false;
  if (tout) return true;
  if (std::strchr(exacts, c)) return true;
  const uint8_t petite = cp1252::lower(c);
  return std::strchr(sans_casse, petite) != nullptr;
}

namespace {

// Level 5: e and c, and i, l, t against thin marks.
// clang-format off
constexpr Rangee_confusion kNiveau5[] = {
    {{"", "c"}, {"", "e"}, 0},
    {{"", "e"}, {"", "c"}, 0},
    {{"", "i"}, {",'", ""}, 0},
    {{",'", ""}, {"", "i"}, 0},
    {{"", "l"}, {",()'!", "it"}, 0},
    {{",()'!", "it"}, {"", "l"}, 0},
};
// clang-format on

// Level 10: level 5, j against i, l and thin marks, u against v.
// clang-format off
constexpr Rangee_confusion kNiveau10[] = {
    {{"", "c"}, {"", "e"}, 0},
    {{"", "e"}, {"", "c"}, 0},
    {{"", "i"}, {",'", ""}, 0},
    {{",'", ""}, {"", "i"}, 0},
    {{",'", "il"}, {"", "j"}, 1},
    {{"", "j"}, {",'", "il"}, 1},
    {{"", "l"}, {",()'!", "it"}, 0},
    {{",()'!", "it"}, {"", "l"}, 0},
    {{"", "v"}, {"", "u"}, 0},
    {{"", "u"}, {"", "v"}, 0},
};
// clang-format on

// Level 15: e against 8 or B, j against a small t, the o, 0, n group.
// clang-format off
constexpr Rangee_confusion kNiveau15[] = {
    {{"", "c"}, {"", "e"}, 0},
    {{"8B", ""}, {"", "e"}, 1},
    {{"", "e"}, {"", "c"}, 0},
    {{"", "e"}, {"8B", ""}, 1},
    {{"", "i"}, {",'", ""}, 0},
    {{",'", ""}, {"", "i"}, 0},
    {{",t'", "il"}, {"", "j"}, 1},
    {{"", "j"}, {",t'", "il"}, 1},
    {{"", "l"}, {",()'!", "it"}, 0},
    {{",()'!", "it"}, {"", "l"}, 0},
    {{"0n", "o"}, {"0n", "o"}, 1},
    {{"", "v"}, {"", "u"}, 0},
    {{"", "u"}, {"", "v"}, 0},
};
// clang-format on

// Level 20: i, r and t for one another, the apostrophe against r; no o, 0, n.
// clang-format off
constexpr Rangee_confusion kNiveau20[] = {
    {{"", "c"}, {"", "e"}, 0},
    {{"8B", ""}, {"", "e"}, 1},
    {{"", "e"}, {"", "c"}, 0},
    {{"", "e"}, {"8B", ""}, 1},
    {{"", "i"}, {",'", "rt"}, 0},
    {{",'", "rt"}, {"", "i"}, 0},
    {{",t'", "il"}, {"", "j"}, 1},
    {{"", "j"}, {",t'", "il"}, 1},
    {{"", "l"}, {",()'!", "it"}, 0},
    {{",()'!", "it"}, {"", "l"}, 0},
    {{"", "r"}, {"'", "t"}, 0},
    {{"'", "t"}, {"", "r"}, 0},
    {{"", "v"}, {"", "u"}, 0},
    {{"", "u"}, {"", "v"}, 0},
};
// clang-format on

// Level 25: c against t, f against the thin letters and marks, o, 0, n again.
// clang-format off
constexpr Rangee_confusion kNiveau25[] = {
    {{"", "t"}, {"", "c"}, 0},
    {{"", "c"}, {"", "t"}, 0},
    {{"", "c"}, {"", "e"}, 0},
    {{"8B", ""}, {"", "e"}, 1},
    {{"", "e"}, {"", "c"}, 0},
    {{"", "e"}, {"8B", ""}, 1},
    {{"", "f"}, {",'r", "ilt"}, 0},
    {{",'r", "ilt"}, {"", "f"}, 0},
    {{"", "i"}, {",'", "rt"}, 0},
    {{",'", "rt"}, {"", "i"}, 0},
    {{",t'", "il"}, {"", "j"}, 1},
    {{"", "j"}, {",t'", "il"}, 1},
    {{"", "l"}, {",()'!", "it"}, 0},
    {{",()'!", "it"}, {"", "l"}, 0},
    {{"0n", "o"}, {"0n", "o"}, 1},
    {{"", "r"}, {"'", "t"}, 0},
    {{"'", "t"}, {"", "r"}, 0},
    {{"", "v"}, {"", "u"}, 0},
    {{"", "u"}, {"", "v"}, 0},
};
// clang-format on

// Level 30, after its rows for a gap, a space of the entry and a "?": digits
// and marks read for letters.
// clang-format off
constexpr Rangee_confusion kNiveau30[] = {
    {{"+_,.", ""}, {"-", ""}, 0},
    {{"',", "il"}, {"1|", ""}, 0},
    {{"1|", ""}, {"',", "il"}, 0},
    {{"8", ""}, {"", "a"}, 0},
    {{"", "a"}, {"8", ""}, 0},
    {{"68", "h"}, {"", "b"}, 0},
    {{"", "b"}, {"68", "h"}, 0},
    {{"e", ""}, {"", "c"}, 0},
    {{"", "ot"}, {"", "c"}, 1},
    {{"", "c"}, {"e", ""}, 0},
    {{"", "c"}, {"", "ot"}, 1},
    {{"8B", ""}, {"", "e"}, 0},
    {{"", "e"}, {"8B", ""}, 0},
    {{"", "f"}, {",'r", "t"}, 0},
    {{",'r", "t"}, {"", "f"}, 0},
    {{"i,t'", "lj"}, {"", "ij"}, 0},
    {{"r-.", ""}, {"", "ij"}, 1},
    {{"", "ij"}, {",t'", "lj"}, 0},
    {{"", "ij"}, {"-.", ""}, 1},
    {{"", "l"}, {"`,()'][!", "t"}, 1},
    {{"`,()'][!", "t"}, {"", "l"}, 1},
    {{"0n", "o"}, {"0n", "o"}, 0},
    {{"", "r"}, {",'", "ift"}, 1},
    {{"',", "ift"}, {"", "r"}, 1},
    {{"", "s"}, {"$5", ""}, 0},
    {{"$5", ""}, {"", "s"}, 0},
    {{"", "v"}, {"", "u"}, 0},
    {{"", "u"}, {"", "v"}, 0},
    {{"", "z"}, {"2", ""}, 0},
    {{"2", ""}, {"", "z"}, 0},
};
// clang-format on

constexpr uint8_t kEspaceDouteux = 0xA4;  // "¤"

// What a text "?" costs, by the dictionary character in capitals.
int8_t cout_point_interrogation(uint8_t d) {
  const uint8_t m = cp1252::upper(d);
  if (m == 0) return kCoutPointInterrogationSansEntree;
  if (std::strchr("GKESA", m)) return 1;
  if (std::strchr("CFMQNRWZX", m)) return 2;
  if (std::strchr("YTPHBD", m)) return 3;
  if (std::strchr("JLVU", m)) return 4;
  return kCoutPointInterrogationSansEntree;
}

}  // namespace

std::span<const Rangee_confusion> rangees_niveau(int niveau) {
  switch (niveau) {
    case 5: return kNiveau5;
    case 10: return kNiveau10;
    case 15: return kNiveau15;
    case 20: return kNiveau20;
    case 25: return kNiveau25;
    default: return {};
  }
}

bool paire_egale(uint8_t d, uint8_t t) {
  return cp1252::upper(d) == cp1252::upper(t) || (t == kEspaceDouteux && d == ' ');
}

Table_confusions::Table_confusions(std::span<const Rangee_confusion> rangees) {
  for (int d = 0; d < 256; ++d) {
    for (int t = 0; t < 256; ++t) {
      int8_t c = -1;
      if (paire_egale(static_cast<uint8_t>(d), static_cast<uint8_t>(t))) {
        c = 0;
      } else {
        for (const auto& r : rangees) {
          if (r.d.contient(static_cast<uint8_t>(d)) && r.t.contient(static_cast<uint8_t>(t))) {
            c = static_cast<int8_t>(r.cout);
            break;
          }
        }
      }
      couts_[d * 256 + t] = c;
    }
  }
}

const Table_confusions& table_niveau(int niveau) {
  static const Table_confusions t2(rangees_niveau(2)), t5(rangees_niveau(5)), t10(rangees_niveau(10)),
      t15(rangees_niveau(15)), t20(rangees_niveau(20)), t25(rangees_niveau(25));
  switch (niveau) {
    case 5: return t5;
    case 10: return t10;
    case 15: return t15;
    case 20: return t20;
    case 25: return t25;
    default: return t2;
  }
}

Paire_30 paire_30(uint8_t d, uint8_t t) {
  if (paire_egale(d, t)) return {0, 1, 1};
  if (d != ' ' && t == kEspaceDouteux) return {0, 0, 1};  // the gap stands for nothing
  if (d == ' ') return {0, 1, 0};                         // the entry's space is not in the text
  if (t == '?') return {cout_point_interrogation(d), 1, 1};
  for (const auto& r : kNiveau30)
    if (r.d.contient(d) && r.t.contient(t)) return {static_cast<int8_t>(r.cout), 1, 1};
  return {};
}

const std::array<Paire_30, 256 * 256>& table_30() {
  static const auto table = [] {
    std::array<Paire_30, 256 * 256> t{};
    for (int d = 0; d < 256; ++d)
      for (int x = 0; x < 256; ++x) t[d * 256 + x] = paire_30(static_cast<uint8_t>(d), static_cast<uint8_t>(x));
    return t;
  }();
  return table;
}
