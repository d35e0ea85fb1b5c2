// The character and group confusion comparators.
#include <array>
#include <cstring>

#include "common/cp1252.h"
#include "correction/spelling/confusions.h"
#include "correction/spelling/confusions_internal.h"
#include "correction/spelling/confusions_tolerees.h"

namespace {

// The accented letters of the rows, written apart so that no hexadecimal
// escape runs into the letter after it.
// clang-format off
#define A_ACCENTS "\xE4" "\xE2" "\xE0"
#define E_ACCENTS "\xE9" "\xE8" "\xEB" "\xEA"
#define O_ACCENTS "\xF4" "\xF6"
#define I_ACCENTS "\xEF" "\xEE"
#define U_ACCENTS "\xF9" "\xFB" "\xFC"
// clang-format on

// A row that looks further than the pair itself.
enum class Condition {
  aucune,
  // T is the last character, or D differs from T+1.
  fin_ou_autre_suivant,
  // The marks that stand for almost anything, at a cost of one.
  marque_forte,
  marque_faible,
  // "^" then "a" for an "a": both text characters are consumed.
  chapeau_puis_a,
};

struct Rangee_car {
  Ensemble_car d;
  Ensemble_car t;
  int8_t cout;
  Condition condition = Condition::aucune;
};

constexpr Ensemble_car kTout{"", "", true};

// clang-format off
const Rangee_car kRangees[] = {
    {{"/\\)([]'`!.tbdfg", ""}, {"/\\", ""}, 0},
    {{"/\\", ""}, {"/\\'`!.tbdfg", ""}, 0},
    {{"+-_,.", ""}, {"+_-", ""}, 0},
    {{"", "tnuesbo" O_ACCENTS}, {";:!.'`,^", ""}, 1, Condition::fin_ou_autre_suivant},
    {{";:!-`.'_,", ""}, {";:!.'`,^", ""}, 0},
    {kTout, kTout, 1, Condition::marque_forte},
    {kTout, kTout, 1, Condition::marque_faible},
    {{"}]|')({", "ilf"}, {"1|", ""}, 0},
    {{"1|", ""}, {"}]|')({iIlf", ""}, 0},
    {{"}]|')({", "il"}, {"3", ""}, 0},
    {{"3", ""}, {"}]|')({l", "i"}, 0},
    {{"8", "o"}, {"", "a" A_ACCENTS}, 1},
    {{"^", A_ACCENTS}, {"", "a" A_ACCENTS}, 0},
    {{"", "a" A_ACCENTS}, {"^", ""}, 0, Condition::chapeau_puis_a},
    {{"", "a" A_ACCENTS}, {"8", "o"}, 1},
    {{"", "a" A_ACCENTS}, {"^", A_ACCENTS}, 0},
    {{"68", "h"}, {"", "b"}, 0},
    {{"[`')(l", ""}, {"", "b"}, 1},
    {{"", "eus"}, {"", "b"}, 2},
    {{"", "b"}, {"68", "h"}, 0},
    {{"", "b"}, {"`'][)(l", ""}, 1},
    {{"", "b"}, {"", "esu"}, 1},
    {{"[{(<" E_ACCENTS "e", "g"}, {"", "c"}, 0},
    {{"", "tlo"}, {"", "c"}, 1},
    {{"", "c"}, {"[{(<" E_ACCENTS "e", "g"}, 0},
    {{"", "c"}, {"", "tlo"}, 1},
    {{"", "d"}, {"\xE0" "nG", "u"}, 1},
    {{"", "d"}, {"0#", "o"}, 0},
    {{"\xE0" "nG", "u"}, {"", "d"}, 1},
    {{"0#", "o"}, {"", "d"}, 0},
    {{"6'8G", "i"}, {"", "e" E_ACCENTS}, 1},
    {{E_ACCENTS, "e"}, {"", "e" E_ACCENTS}, 0},
    {{"", "e" E_ACCENTS}, {"6'8g", "i"}, 1},
    {{"", "e" E_ACCENTS}, {E_ACCENTS, "e"}, 0},
    {{"", "f"}, {"", "tgp"}, 1},
    {{"", "f"}, {",'r", ""}, 0},
    {{",'r", "tgp"}, {"", "f"}, 0},
    {{"", "g"}, {"9", "s"}, 0},
    {{"9", "s"}, {"", "g"}, 0},
    {{",'(!|[]})/it", "l" I_ACCENTS "j"}, {"", I_ACCENTS "ji"}, 0},
    {{"-.Tdu", ""}, {"", I_ACCENTS "ji"}, 1},
    {{"", I_ACCENTS "ji"}, {",'(!|[]})/t", "l" I_ACCENTS "j"}, 0},
    {{"", I_ACCENTS "ji"}, {"-.Tdu", ""}, 1},
    {{"r", ""}, {"l", ""}, 1},
    {{"l", ""}, {"r", ""}, 1},
    {{"", "l"}, {"`,()'][!/.-", "tg"}, 1},
    {{"`,()'][!/.-", "tg"}, {"", "l"}, 1},
    {{"_-.", ""}, {"", "m"}, 1},
    {{"", "m"}, {"_-.", ""}, 1},
    {{"", "hu"}, {"", "n"}, 1},
    {{"", "n"}, {"", "hu"}, 1},
    {{"0#", "o" O_ACCENTS "\xF2" "ngu"}, {"0#", "o" O_ACCENTS "\xF2" "ngu"}, 0},
    {{"", "r"}, {",'", "ftp"}, 1},
    {{"',", "ftp"}, {"", "r"}, 1},
    {{"", "s"}, {"6$589", ""}, 0},
    {{"6$589", ""}, {"", "s"}, 0},
    {{"", "v" U_ACCENTS}, {"", "u"}, 0},
    {{"", "u"}, {"", "v" U_ACCENTS}, 0},
    {{"", "ry"}, {"", "v"}, 0},
    {{"", "v"}, {"", "ry"}, 0},
    {{"", "w"}, {"_-.", ""}, 1},
    {{"_-.", ""}, {"", "w"}, 1},
    {{"", "x"}, {"a", ""}, 1},
    {{"a", ""}, {"", "x"}, 1},
    {{"", "z"}, {"2", ""}, 0},
    {{"2", ""}, {"", "z"}, 0},
};
// clang-format on

bool dans(const char* ensemble, char c) { return c != 0 && std::strchr(ensemble, c) != nullptr; }

// Shared first condition of the two rows of marks.
bool marque(char d, char t) { return dans("+;:", t) || dans("!.,`'^", d); }

bool tient(const Rangee_car& r, char d, char t) {
  switch (r.condition) {
    case Condition::marque_forte:
      return marque(d, t) && (dans("tgf", t) || dans("EB", d) ||
                              dans("so" O_ACCENTS, static_cast<char>(cp1252::lower(static_cast<uint8_t>(d)))));
    case Condition::marque_faible:
      return marque(d, t) &&
             (dans("!;:", d) || dans("o" O_ACCENTS, static_cast<char>(cp1252::lower(static_cast<uint8_t>(t)))));
    default: return true;
  }
}

// The rows in order for the pair (d, t); `contexte(condition)` answers the
// two conditions on the character after T. Returns the deciding row, or -1.
template <class Contexte>
int rangee_decisive(char d, char t, Contexte&& contexte) {
  for (int i = 0; i < static_cast<int>(std::size(kRangees)); ++i) {
    const Rangee_car& r = kRangees[i];
    if (!r.d.contient(static_cast<uint8_t>(d)) || !r.t.contient(static_cast<uint8_t>(t))) continue;
    if (!tient(r, d, t)) continue;
    if (r.condition == Condition::fin_ou_autre_suivant || r.condition == Condition::chapeau_puis_a) {
      if (!contexte(r.condition)) continue;
    }
    return i;
  }
  return -1;
}

bool condition_suivant(Condition c, char d, std::string_view reste, int pos_texte) {
  const bool dernier = pos_texte == static_cast<int>(reste.size());
  const char suivant = dernier ? 0 : reste[pos_texte];
  if (c == Condition::fin_ou_autre_suivant) return dernier || d != suivant;
  return !dernier && cp1252::lower(static_cast<uint8_t>(suivant)) == 'a';
}

// The rows looked up: for each pair, what they give when the condition on
// the character after T fails, and when it holds.
struct Paire_car {
  int8_t sans = -1;  // cost, -1: no row
  int8_t avec = -1;
  bool selon_suivant = false;
  bool avance = false;  // with the condition holding
};

const std::array<Paire_car, 256 * 256>& table_car() {
  static const auto table = [] {
    std::array<Paire_car, 256 * 256> t{};
    for (int d = 0; d < 256; ++d) {
      for (int x = 0; x < 256; ++x) {
        const char cd = static_cast<char>(d), ct = static_cast<char>(x);
        const int sans = rangee_decisive(cd, ct, [](Condition) { return false; });
        const int avec = rangee_decisive(cd, ct, [](Condition) { return true; });
        Paire_car& p = t[d * 256 + x];
        p.sans = sans < 0 ? -1 : kRangees[sans].cout;
        p.avec = avec < 0 ? -1 : kRangees[avec].cout;
        p.selon_suivant = avec != sans;
        p.avance = avec >= 0 && kRangees[avec].condition == Condition::chapeau_puis_a;
      }
    }
    return t;
  }();
  return table;
}

bool hors_limites(std::string_view mot, std::string_view reste, int pos_mot, int pos_texte) {
  return pos_mot < 0 || pos_mot >= static_cast<int>(mot.size()) || pos_texte < 1 ||
         pos_texte > static_cast<int>(reste.size());
}

}  // namespace

bool confusion_car_reference(std::string_view mot, std::string_view reste, int pos_mot, int& pos_texte, int& nb) {
  if (hors_limites(mot, reste, pos_mot, pos_texte)) return false;
  const char d = mot[pos_mot];
  const char t = reste[pos_texte - 1];
  const int i = rangee_decisive(d, t, [&](Condition c) { return condition_suivant(c, d, reste, pos_texte); });
  if (i < 0) return false;
  nb += kRangees[i].cout;
  if (kRangees[i].condition == Condition::chapeau_puis_a) ++pos_texte;
  return true;
}

bool confusion_car(std::string_view mot, std::string_view reste, int pos_mot, int& pos_texte, int& nb) {
  if (hors_limites(mot, reste, pos_mot, pos_texte)) return false;
  const char d = mot[pos_mot];
  const Paire_car& p = table_car()[static_cast<uint8_t>(d) * 256 + static_cast<uint8_t>(reste[pos_texte - 1])];
  int8_t cout = p.sans;
  bool avance = false;
  if (p.selon_suivant) {
    // Only one of the two conditions can concern a given D.
    const Condition c = p.avance ? Condition::chapeau_puis_a : Condition::fin_ou_autre_suivant;
    if (condition_suivant(c, d, reste, pos_texte)) {
      cout = p.avec;
      avance = p.avance;
    }
  }
  if (cout < 0) return false;
  nb += cout;
  if (avance) ++pos_texte;
  return true;
}

namespace {

template <size_t N>
bool paire_parmi(std::string_view paire, const char* const (&liste)[N]) {
  for (const char* x : liste)
    if (paire == x) return true;
  return false;
}

// Thin characters that two of which may stand for an "n" or a "u".
bool jambage(char c) {
  return dans("r!'f", c) || dans("ilt", static_cast<char>(cp1252::lower(static_cast<uint8_t>(c))));
}
// Thin marks and letters that two of which may stand for an "i" or a mark.
bool trait(char c) {
  return dans("!()[].'-_,`", c) || dans("ilj", static_cast<char>(cp1252::lower(static_cast<uint8_t>(c))));
}

constexpr const char* kPairesA[] = {"'a", "`a", "^a", "d_", "d-", "d'", "_d", "-d", "'d"};
constexpr const char* kPairesE[] = {"L`", "r-"};
constexpr const char* kPairesM[] = {"rn", "ro", "rO", "r0", "fn", "fo", "fO", "f0"};
constexpr const char* kPairesS[] = {"-b", "'b", "`b", "b_", "b-", "b'", "_b", "b`"};
constexpr const char* kPairesBP[] = {"'o", "io", "lo"};
constexpr const char* kPairesQ[] = {"o'", "oi", "ol"};
constexpr const char* kPairesEBarre[] = {"F_", "F-"};
constexpr const char* kPairesGuillemet[] = {"''", "..", ".'", "'.", "``", "`'", "'`", "<<", ">>", ",.", ",,", ".,"};

constexpr int kCoutAccentLu = 1;      // "'a" for "à"
constexpr int kCoutELu = 3;           // "L`", "r-" for "e"
constexpr int kCoutMCoupe = 2;        // "rn" for "m"
constexpr int kCoutJambages = 2;      // "ri" for "n"
constexpr int kCoutSLu = 3;           // "-b" for "s"
constexpr int kCoutBoucleCoupee = 2;  // "lo" for "b", "p"; "ol" for "q"
constexpr int kCoutEBarre = 2;        // "F_" for "e"

}  // namespace

bool confusion_groupe(std::string_view mot, std::string_view reste, int pos_mot, int& pos_texte, int& nb) {
  if (hors_limites(mot, reste, pos_mot, pos_texte) || pos_texte >= static_cast<int>(reste.size())) return false;
  const char d = mot[pos_mot];
  const char dp = static_cast<char>(cp1252::lower(static_cast<uint8_t>(d)));
  const std::string_view paire = reste.substr(pos_texte - 1, 2);
  const std::string paire_petite = cp1252::lower(paire);
  int cout = -1;
  if (dans("a\xE0\xE2", dp) && paire_parmi(paire, kPairesA)) cout = kCoutAccentLu;
  else if (dans("e" E_ACCENTS, dp) && paire_parmi(paire, kPairesE)) cout = kCoutELu;
  else if (dp == 'm' && paire_parmi(paire, kPairesM)) cout = kCoutMCoupe;
  else if (dans("nu", dp) && jambage(paire[0]) && jambage(paire[1])) cout = kCoutJambages;
  else if (dp == 's' && paire_parmi(paire, kPairesS)) cout = kCoutSLu;
  else if ((dans("ij", dp) || dans("!:\xAB\xBB\"", d)) && trait(paire[0]) && trait(paire[1])) cout = 0;
  else if ((dp == 'b' || dp == 'p') && paire_parmi(paire_petite, kPairesBP)) cout = kCoutBoucleCoupee;
  else if (dp == 'q' && paire_parmi(paire_petite, kPairesQ)) cout = kCoutBoucleCoupee;
  else if (dans("e" E_ACCENTS, dp) && paire_parmi(paire, kPairesEBarre)) cout = kCoutEBarre;
  else if (dans("\"\xAB\xBB;:", d) && paire_parmi(paire, kPairesGuillemet)) cout = 0;
  if (cout < 0) return false;
  nb += cout;
  ++pos_texte;
  return true;
}
