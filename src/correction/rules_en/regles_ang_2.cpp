// Built-in English rule tables of the second step, two tables: letters read as brackets, parentheses,
// digits or "!", and "c" read for "e" (rules that the French second and third steps hold too, here
// without accents), then letters read in numbers.
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_en/regles_ang.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;

}  // namespace

const Table_regles& table_regles_ang_2_1() {
  static const Table_regles table = table_depuis_utf8({
      // 1-6: "]" read for "l" or "j" and "c" for "e" in "dela" and "deja", written without accents.
      {"de]à", "dela"},
      {"dc]à", "dela"},
      {"dé]à", "deja"},
      {"dé]a", "dela"},
      {"de]a", "dela"},
      {"dc]a", "dela"},

      // 7-13: "c" read for "e" beside a doubled consonant, and before "nt".
      {"cll", "ell"},
      {"llc", "lle"},
      {"mmc", "mme"},
      {"nnc", "nne"},
      {"ppc", "ppe"},
      {"ttc", "tte"},
      {"cnt", "ent"},

      // 14-22: "ble" with its "e" read as "c", its "l" read as "]", "[", ")" or "(", or both.
      {"blc", "ble"},
      {"b]c", "ble"},
      {"b[c", "ble"},
      {"b)c", "ble"},
      {"b(c", "ble"},
      {"b]e", "ble"},
      {"b[e", "ble"},
      {"b)e", "ble"},
      {"b(e", "ble"},

      // 23-29: "c" read for "e" before "r" followed by d, l, p, m, n, a space or "¤".
      {"crd", "erd"},
      {"crl", "erl"},
      {"crp", "erp"},
      {"crm", "erm"},
      {"crn", "ern"},
      {"cr ", "er "},
      {"cr¤", "er¤"},

      // 30-45: "8" read for "e", "!" read for "i", "1" read for "l"; rule 44 is rule 34 again, so that one sweep
      //   mends two "t!o".
      {"v8r", "ver"},
      {"l8m", "lem"},
      {"m8n", "men"},
      {"c8n", "cen"},
      {"t!o", "tio"},
      {"p!e", "pie"},
      {"r!n", "rin"},
      {"p1u", "plu"},
      {"l8s", "les"},
      {"r8s", "res"},
      {"d8s", "des"},
      {"d8 ", "de "},
      {"d8¤", "de¤"},
      {"m!n", "min"},
      {"t!o", "tio"},
      {"r!s", "ris"},

      // 46-57: "elle" as "e", a bracket or parenthesis, "i", "l" or "1", then "c"; those with "l" compare
      //   exactly.
      {"e]ic", "elle"},
      {"e]lc", "elle", kExacte},
      {"e]1c", "elle"},
      {"e[ic", "elle"},
      {"e[lc", "elle", kExacte},
      {"e[1c", "elle"},
      {"e)ic", "elle"},
      {"e)lc", "elle", kExacte},
      {"e)1c", "elle"},
      {"e(ic", "elle"},
      {"e(lc", "elle", kExacte},
      {"e(1c", "elle"},

      // 58-69: The same with "c" first and "e" last.
      {"c]ie", "elle"},
      {"c]le", "elle", kExacte},
      {"c]1e", "elle"},
      {"c[ie", "elle"},
      {"c[le", "elle", kExacte},
      {"c[1e", "elle"},
      {"c)ie", "elle"},
      {"c)le", "elle", kExacte},
      {"c)1e", "elle"},
      {"c(ie", "elle"},
      {"c(le", "elle", kExacte},
      {"c(1e", "elle"},

      // 70-83: The same with "e" at both ends, and "e1ie", "e1le".
      {"e]ie", "elle"},
      {"e]le", "elle", kExacte},
      {"e]1e", "elle"},
      {"e[ie", "elle"},
      {"e[le", "elle", kExacte},
      {"e[1e", "elle"},
      {"e)ie", "elle"},
      {"e)le", "elle", kExacte},
      {"e)1e", "elle"},
      {"e(ie", "elle"},
      {"e(le", "elle", kExacte},
      {"e(1e", "elle"},
      {"e1ie", "elle"},
      {"e1le", "elle"},

      // 84-89: "Il" after a full stop and a space, and "il" after a comma and a space, written "1l", "1I" or
      //   "lI".
      {". 1l", ". Il"},
      {". 1I", ". Il"},
      {". lI", ". Il"},
      {", 1l", ", il"},
      {", 1I", ", il"},
      {", lI", ", il"},

      // 90-93: "1" read for "i" after a, b, d and p.
      {"a1", "ai"},
      {"b1", "bi"},
      {"d1", "di"},
      {"p1", "pi"},

      // 94-99: The same "Il" and "il" after the mark.
      {".¤1l", ".¤Il"},
      {".¤1I", ".¤Il"},
      {".¤lI", ".¤Il"},
      {",¤1l", ",¤il"},
      {",¤1I", ",¤il"},
      {",¤lI", ",¤il"},

      // 100-111: "]" read for "l" in the words "la" and "le" between two gaps.
      {" ]a ", " la "},
      {"¤]a ", "¤la "},
      {" ]a¤", " la¤"},
      {"¤]a¤", "¤la¤"},
      {" ]e ", " le "},
      {"¤]e ", "¤le "},
      {" ]e¤", " le¤"},
      {"¤]e¤", "¤le¤"},
      {" ]c ", " le "},
      {"¤]c ", "¤le "},
      {" ]c¤", " le¤"},
      {"¤]c¤", "¤le¤"},

      // 112-114: "n!8r" read for "nier"; "]]" and "][" read for "ll", exactly.
      {"n!8r", "nier"},
      {"]]", "ll", kExacte},
      {"][", "ll", kExacte},

      // 115-131: "0" read for "o" beside a letter.
      {"n0", "no"},
      {"r0", "ro"},
      {"t0", "to"},
      {"m0", "mo"},
      {"v0", "vo"},
      {"u0", "uo"},
      {"c0", "co"},
      {"f0", "fo"},
      {"p0", "po"},
      {"b0", "bo"},
      {"s0", "so"},
      {"0r", "or"},
      {"0c", "oc"},
      {"0g", "og"},
      {"0u", "ou"},
      {"0n", "on"},
      {"0e", "oe"},

      // 132-135: "1" read for "i" after "r", and "%" read as "o/o", "0/o" or "o/0", exactly.
      {"r1", "ri", kExacte},
      {"o/o", "%", kExacte},
      {"0/o", "%", kExacte},
      {"o/0", "%", kExacte},
  });
  return table;
}

const Table_regles& table_regles_ang_2_2() {
  static const Table_regles table = table_depuis_utf8({
      // 1-12: "I" read for "1" beside a digit from 2 to 7.
      {"2I", "21"},
      {"3I", "31"},
      {"4I", "41"},
      {"5I", "51"},
      {"6I", "61"},
      {"7I", "71"},
      {"I2", "12"},
      {"I3", "13"},
      {"I4", "14"},
      {"I5", "15"},
      {"I6", "16"},
      {"I7", "17"},

      // 13-28: "o" read for "0" in numbers.
      {"1oo ", "100 "},
      {"1oo¤", "100¤"},
      {"1oo%", "100%"},
      {"0o", "00"},
      {"2o", "20"},
      {"3o", "30"},
      {"4o", "40"},
      {"5o", "50"},
      {"6o", "60"},
      {"7o", "70"},
      {"o2", "02"},
      {"o3", "03"},
      {"o4", "04"},
      {"o5", "05"},
      {"o6", "06"},
      {"o7", "07"},
  });
  return table;
}

void regles_ang_2(std::string& texte) {
  appliquer_regles(texte, table_regles_ang_2_1());
  appliquer_regles(texte, table_regles_ang_2_2());
}
