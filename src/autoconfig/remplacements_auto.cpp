// The two replacement tables of the trial text, as data swept by the rule
// engine. Where two rules undo each other (in the confusions "I2" against
// "a1" on "a12", "dI" against "'l" on "d'l"; in the case table "lM" against
// "eL", "oL" against "rO", "sE" against "eS", "uR" against "eU"), the text
// turns back and forth between two forms and the engine's sweep cut-off ends
// it; every sweep of such a pair leaves the same text, so where the cut-off
// falls does not change the result.
#include "autoconfig/remplacements_auto.h"

namespace {

constexpr Comparaison kSansCasse = Comparaison::sans_casse;
constexpr Comparaison kExacte = Comparaison::exacte;

}  // namespace

const Table_regles& table_confusions_auto() {
  // clang-format off
  static const Table_regles table = table_depuis_utf8({
      // An elision read with a comma.
      {"l,i", "l'i", kSansCasse}, {"d,i", "d'i", kSansCasse}, {"l,e", "l'e", kSansCasse},
      {"d,e", "d'e", kSansCasse}, {"l,a", "l'a", kSansCasse}, {"d,a", "d'a", kSansCasse},
      {"l,o", "l'o", kSansCasse}, {"d,o", "d'o", kSansCasse}, {"l,u", "l'u", kSansCasse},
      {"d,u", "d'u", kSansCasse},
      // "rn" for "m".
      {"rnp", "mp", kSansCasse}, {"rnb", "mb", kSansCasse},
      // "8" for "e", "!" for "i".
      {"v8r", "ver", kSansCasse}, {"l8m", "lem", kSansCasse}, {"m8n", "men", kSansCasse},
      {"c8n", "cen", kSansCasse}, {"t!o", "tio", kSansCasse}, {"p!e", "pie", kSansCasse},
      {"r!n", "rin", kSansCasse},
      // An apostrophe that ends a word after "t", "r" or "e" is a comma.
      {"t' ", "t, ", kSansCasse}, {"t'¤", "t,¤", kSansCasse}, {"r' ", "r, ", kSansCasse},
      {"r'¤", "r,¤", kSansCasse}, {"e' ", "e, ", kSansCasse}, {"e'¤", "e,¤", kSansCasse},
      // "c" for "e".
      {"sc ", "se ", kSansCasse}, {"sc¤", "se¤", kSansCasse}, {"scu", "seu", kSansCasse},
      {"dc ", "de ", kSansCasse}, {"tc ", "te ", kSansCasse}, {"dc¤", "de¤", kSansCasse},
      {"tc¤", "te¤", kSansCasse},
      // "i" or "1" for "l" inside words.
      {"eie", "ele", kSansCasse}, {"eié", "elé", kSansCasse}, {"eiè", "elè", kSansCasse},
      {"cct", "cet", kSansCasse}, {"piu", "plu", kSansCasse}, {"p1u", "plu", kSansCasse},
      {"l8s", "les", kSansCasse}, {"r8s", "res", kSansCasse}, {"d8s", "des", kSansCasse},
      {"d8 ", "de ", kSansCasse}, {"d8¤", "de¤", kSansCasse}, {"m!n", "min", kSansCasse},
      {"t!o", "tio", kSansCasse}, {"r!s", "ris", kSansCasse},
      // "le", "la" read with "i" for "l"; "s'" alone is "si".
      {" ie ", " le ", kSansCasse}, {" ia ", " la ", kSansCasse}, {" ia¤", " la¤", kSansCasse},
      {"¤ia ", "¤la ", kSansCasse}, {"¤ia¤", "¤la¤", kSansCasse}, {" s' ", " si ", kSansCasse},
      {"eiie", "elle", kSansCasse}, {"eile", "elle", kSansCasse}, {"elie", "elle", kSansCasse},
      {"oiié", "ollé", kSansCasse}, {"oilé", "ollé", kSansCasse}, {"olié", "ollé", kSansCasse},
      {"e1ie", "elle", kSansCasse}, {"e1le", "elle", kSansCasse}, {"o1ié", "ollé", kSansCasse},
      {"o1lé", "ollé", kSansCasse}, {"ei1e", "elle", kSansCasse}, {"el1e", "elle", kSansCasse},
      {"oi1é", "ollé", kSansCasse}, {"ol1é", "ollé", kSansCasse},
      // "Il" after a full stop, "il" after a comma.
      {". 1l", ". Il", kSansCasse}, {". 1I", ". Il", kSansCasse}, {". lI", ". Il", kSansCasse},
      {", 1l", ", il", kSansCasse}, {", 1I", ", il", kSansCasse}, {", lI", ", il", kSansCasse},
      // "d'" read as "dl"; only a capital I after a small d.
      {"dl", "d'", kSansCasse}, {"dI", "d'", kExacte},
      // "I" among digits is "1".
      {"2I", "21", kSansCasse}, {"3I", "31", kSansCasse}, {"4I", "41", kSansCasse},
      {"5I", "51", kSansCasse}, {"6I", "61", kSansCasse}, {"7I", "71", kSansCasse},
      {"I2", "12", kSansCasse}, {"I3", "13", kSansCasse}, {"I4", "14", kSansCasse},
      {"I5", "15", kSansCasse}, {"I6", "16", kSansCasse}, {"I7", "17", kSansCasse},
      // "1" after a letter is "i".
      {"a1", "ai", kSansCasse}, {"b1", "bi", kSansCasse}, {"d1", "di", kSansCasse},
      {"p1", "pi", kSansCasse},
      {".¤1l", ".¤Il", kSansCasse}, {".¤1I", ".¤Il", kSansCasse}, {".¤lI", ".¤Il", kSansCasse},
      {",¤1l", ",¤il", kSansCasse}, {",¤1I", ",¤il", kSansCasse}, {",¤lI", ",¤il", kSansCasse},
      // An apostrophe read for an "I" or an "i".
      {"'l", "Il", kSansCasse}, {"'p", "ip", kSansCasse}, {"'s", "is", kSansCasse},
      {"'d", "id", kSansCasse}, {"'f", "if", kSansCasse}, {"'c", "ic", kSansCasse},
      {"'m", "im", kSansCasse}, {"'n", "in", kSansCasse},
      // "n'" read as "nl"; "nl" alone is "ni".
      {" nlo", " n'o", kSansCasse}, {" nla", " n'a", kSansCasse}, {" nli", " n'i", kSansCasse},
      {" nle", " n'e", kSansCasse}, {" nl ", " ni ", kSansCasse}, {"¤nlo", "¤n'o", kSansCasse},
      {"¤nla", "¤n'a", kSansCasse}, {"¤nli", "¤n'i", kSansCasse}, {"¤nle", "¤n'e", kSansCasse},
      {"¤nl ", "¤ni ", kSansCasse}, {"¤nl¤", "¤ni¤", kSansCasse}, {" nl¤", " ni¤", kSansCasse},
      // "il" read as "ii".
      {" ii ", " il ", kSansCasse}, {"¤ii ", "¤il ", kSansCasse}, {"¤ii¤", "¤il¤", kSansCasse},
      {" ii¤", " il¤", kSansCasse}, {"tiii", "tili", kSansCasse}, {"n!8r", "nier", kSansCasse},
      // "o" among digits is "0".
      {"2o", "20", kSansCasse}, {"3o", "30", kSansCasse}, {"4o", "40", kSansCasse},
      {"5o", "50", kSansCasse}, {"6o", "60", kSansCasse}, {"7o", "70", kSansCasse},
      {"o2", "02", kSansCasse}, {"o3", "03", kSansCasse}, {"o4", "04", kSansCasse},
      {"o5", "05", kSansCasse}, {"o6", "06", kSansCasse}, {"o7", "07", kSansCasse},
      // An apostrophe that ends a line is a comma.
      {"'\r\n", ",\r\n", kSansCasse},
  });
  // clang-format on
  return table;
}

const Table_regles& table_casse_auto() {
  // clang-format off
  static const Table_regles table = table_depuis_utf8({
      // A small letter before a capital is a capital; a capital after a
      // small letter is small.
      {"lM", "LM", kExacte}, {"lN", "LN", kExacte}, {"cH", "CH", kExacte}, {"oL", "OL", kExacte},
      {"sE", "SE", kExacte}, {"nV", "nv", kExacte}, {"eZ", "ez", kExacte}, {"eS", "es", kExacte},
      {"eL", "el", kExacte}, {"eP", "ep", kExacte}, {"eF", "ef", kExacte}, {"eU", "eu", kExacte},
      {"uR", "UR", kExacte}, {"aZ", "az", kExacte}, {"aS", "as", kExacte}, {"aL", "al", kExacte},
      {"aP", "ap", kExacte}, {"aF", "af", kExacte}, {"aU", "au", kExacte},
      // "O" or "0" after "r", "t" or "m" is "o"; "I" or "1" after "r" is "i".
      {"rO", "ro", kExacte}, {"r0", "ro", kExacte}, {"tO", "to", kExacte}, {"t0", "to", kExacte},
      {"mO", "mo", kExacte}, {"m0", "mo", kExacte}, {"rI", "ri", kExacte}, {"r1", "ri", kExacte},
      // "l" read for "i".
      {"llt", "lit", kExacte}, {"GAu", "GAU", kExacte}, {"blb", "bib", kExacte}, {"pll", "pil", kExacte},
      {"cll", "cil", kExacte}, {"sll", "sil", kExacte}, {"dll", "dil", kExacte}, {"p'l", "pil", kExacte},
      // A capital after a full stop.
      {". i", ". I", kExacte}, {". p", ". P", kExacte}, {". s", ". S", kExacte}, {". o", ". O", kExacte},
      {". u", ". U", kExacte}, {". v", ". V", kExacte},
      // "v" inside a word after "a" or "e".
      {"a¤vO", "a¤vo", kExacte}, {"a¤v0", "a¤vo", kExacte}, {"a¤Ve", "a¤ve", kExacte},
      {"a¤Vo", "a¤vo", kExacte}, {"e¤vO", "e¤vo", kExacte}, {"e¤v0", "e¤vo", kExacte},
      {"e¤Ve", "e¤ve", kExacte}, {"e¤Vo", "e¤vo", kExacte}, {"a vO", "a vo", kExacte},
      {"a v0", "a vo", kExacte}, {"a Ve", "a ve", kExacte}, {"a Vo", "a vo", kExacte},
      {"e vO", "e vo", kExacte}, {"e v0", "e vo", kExacte}, {"e Ve", "e ve", kExacte},
      {"e Vo", "e vo", kExacte},
      {".¤i", ".¤I", kExacte}, {".¤p", ".¤P", kExacte}, {".¤s", ".¤S", kExacte}, {".¤o", ".¤O", kExacte},
      {".¤u", ".¤U", kExacte}, {".¤v", ".¤V", kExacte},
      // A small letter after a comma.
      {", I", ", i", kExacte}, {",¤I", ",¤i", kExacte},
      // A circumflex read on its own before its "a".
      {"t^a", "tâ", kExacte}, {"l^a", "lâ", kExacte}, {"f^a", "fâ", kExacte},
  });
  // clang-format on
  return table;
}

std::string confusions_auto(std::string texte) {
  appliquer_regles(texte, table_confusions_auto());
  return texte;
}

std::string casse_auto(std::string texte) {
  appliquer_regles(texte, table_casse_auto());
  return texte;
}
