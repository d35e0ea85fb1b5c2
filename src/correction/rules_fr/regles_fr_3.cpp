// Built-in French rule tables of the third step, two tables: first letters and punctuation ("Il" after
// a full stop, "d'", "n'", "]" read for "l", "0" read for "o", "o/o"), then numbers written with
// letters.
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_fr/regles_fr.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;
constexpr auto kSansCasse = Comparaison::sans_casse;

}  // namespace

const Table_regles& table_regles_fr_3_1() {
  static const Table_regles table = table_depuis_utf8({
      // 1-6: "Il" after a full stop and a space, and "il" after a comma and a space, written "1l", "1I" or "lI".
      {". 1l", ". Il"},
      {". 1I", ". Il"},
      {". lI", ". Il"},
      {", 1l", ", il"},
      {", 1I", ", il"},
      {", lI", ", il"},

      // 7-10: "eux" and "eau" before a space or "¤", with "x" read as "a" or "a" read as "x".
      {"eua ", "eux "},
      {"eua¤", "eux¤"},
      {"exu ", "eau "},
      {"exu¤", "eau¤"},

      // 11-12: "d'" read as "dl" (any case) or as "dI" (capital I only).
      {"dl", "d'"},
      {"dI", "d'", kExacte},

      // 13-16: "1" read for "i" after a, b, d and p.
      {"a1", "ai"},
      {"b1", "bi"},
      {"d1", "di"},
      {"p1", "pi"},

      // 17-22: The same "Il" and "il" when "¤" stands in place of the space after the full stop or comma.
      {".¤1l", ".¤Il"},
      {".¤1I", ".¤Il"},
      {".¤lI", ".¤Il"},
      {",¤1l", ",¤il"},
      {",¤1I", ",¤il"},
      {",¤lI", ",¤il"},

      // 23-27: "n'" before o, a, i or e, and the word "ni", read with "l" after the "n", after a space.
      {" nlo", " n'o"},
      {" nla", " n'a"},
      {" nli", " n'i"},
      {" nle", " n'e"},
      {" nl ", " ni "},

      // 28-43: "]" read for "l" in the words "la", "là" and "le" (the last also as "]c"), between spaces and "¤"
      //   in the four combinations.
      {" ]a ", " la "},
      {"¤]a ", "¤la "},
      {" ]a¤", " la¤"},
      {"¤]a¤", "¤la¤"},
      {" ]à ", " là "},
      {"¤]à ", "¤là "},
      {" ]à¤", " là¤"},
      {"¤]à¤", "¤là¤"},
      {" ]e ", " le "},
      {"¤]e ", "¤le "},
      {" ]e¤", " le¤"},
      {"¤]e¤", "¤le¤"},
      {" ]c ", " le "},
      {"¤]c ", "¤le "},
      {" ]c¤", " le¤"},
      {"¤]c¤", "¤le¤"},

      // 44-50: The same "n'" and "ni" after "¤", and "ni" followed by "¤".
      {"¤nlo", "¤n'o"},
      {"¤nla", "¤n'a"},
      {"¤nli", "¤n'i"},
      {"¤nle", "¤n'e"},
      {"¤nl ", "¤ni "},
      {"¤nl¤", "¤ni¤"},
      {" nl¤", " ni¤"},

      // 51-54: The word "il" read as "ii".
      {" ii ", " il "},
      {"¤ii ", "¤il "},
      {"¤ii¤", "¤il¤"},
      {" ii¤", " il¤"},

      // 55-59: Single repairs: "tili" read with "i" for "l", "nier" read with "!" for "i" and "8" for "e", an
      //   apostrophe that ends a line, a double exclamation mark.
      {"tiii", "tili"},
      {"n!8r", "nier"},
      {"'\r\n", ",\r\n"},
      {"l.l.", "!!"},
      {"i.i.", "!!"},

      // 60-61: "]]" and "][" read for "ll".
      {"]]", "ll", kExacte},
      {"][", "ll", kExacte},

      // 62-78: The digit "0" read for the letter "o" after or before a letter.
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

      // 79: "1" read for "i" after a small "r".
      {"r1", "ri", kExacte},

      // 80-82: The per cent sign read as "o/o" with either "o" possibly read as "0".
      {"o/o", "%", kExacte},
      {"0/o", "%", kExacte},
      {"o/0", "%", kExacte},

      // 83: "lit" read with "l" for "i".
      {"llt", "lit", kExacte},
  });
  return table;
}

const Table_regles& table_regles_fr_3_2() {
  static const Table_regles table = table_depuis_utf8({
      // 1-7: "100" written with "o" for the zeros and "1", "i" or "l" for the one, before a space, "¤" or "%".
      {"1oo ", "100 "},
      {"1oo¤", "100¤"},
      {"ioo ", "100 "},
      {"ioo¤", "100¤"},
      {"loo ", "100 "},
      {"loo¤", "100¤"},
      {"1oo%", "100%"},

      // 8-20: The letter "o" read for the digit 0 after the digits 0 and 2 to 7, then before the digits 2 to 7.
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

      // 21-32: The letter "I" read for the digit 1 after, then before, the digits 2 to 7.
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
  });
  return table;
}

void regles_fr_3(std::string& texte) {
  // The second table starts once the first is done; the first is not swept again.
  appliquer_regles(texte, table_regles_fr_3_1());
  appliquer_regles(texte, table_regles_fr_3_2());
}
