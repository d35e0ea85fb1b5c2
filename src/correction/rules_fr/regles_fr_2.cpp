// Built-in French rule table of the second step: "c" read for "e", brackets read for "l", "rn" read
// for "m", "!" read for "i", "8" read for "e", commas and apostrophes swapped, and the misread "elle"
// and "ollé".
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_fr/regles_fr.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;
constexpr auto kSansCasse = Comparaison::sans_casse;

}  // namespace

const Table_regles& table_regles_fr_2() {
  static const Table_regles table = table_depuis_utf8({
      // 1-6: "]" read for "l" after "de", "dé" or "dc" ("c" read for "e") before "à" or "a", and for "j" in
      //   "déjà".
      {"de]à", "delà"},
      {"dc]à", "delà"},
      {"dé]à", "déjà"},
      {"dé]a", "déla"},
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

      // 14-23: "ble" with its "e" read as "c", its "l" read as "]", "[", ")", "(" or an apostrophe, or both.
      {"blc", "ble"},
      {"b]c", "ble"},
      {"b[c", "ble"},
      {"b)c", "ble"},
      {"b(c", "ble"},
      {"b]e", "ble"},
      {"b[e", "ble"},
      {"b)e", "ble"},
      {"b(e", "ble"},
      {"b'e", "ble"},

      // 24-32: "c" read for "e" before "r" followed by s, t, d, l, p, m, n, a space or "¤".
      {"crs", "ers"},
      {"crt", "ert"},
      {"crd", "erd"},
      {"crl", "erl"},
      {"crp", "erp"},
      {"crm", "erm"},
      {"crn", "ern"},
      {"cr ", "er "},
      {"cr¤", "er¤"},

      // 33-37: "le" read as "]c" before s, p, t, d and n.
      {"]cs", "les"},
      {"]cp", "lep"},
      {"]ct", "let"},
      {"]cd", "led"},
      {"]cn", "len"},

      // 38-74: "c" read for "e" between m, t, c, s, l or d and a following r, s, p, t, d or n, one run for each
      //   following letter; the run for "s" also holds "trc" → "tre", which compares exactly.
      {"mcr", "mer"},
      {"tcr", "ter"},
      {"ccr", "cer"},
      {"scr", "ser"},
      {"lcr", "ler"},
      {"dcr", "der"},
      {"mcs", "mes"},
      {"tcs", "tes"},
      {"trc", "tre", kExacte},
      {"ccs", "ces"},
      {"scs", "ses"},
      {"lcs", "les"},
      {"dcs", "des"},
      {"mcp", "mep"},
      {"tcp", "tep"},
      {"ccp", "cep"},
      {"scp", "sep"},
      {"lcp", "lep"},
      {"dcp", "dep"},
      {"mct", "met"},
      {"tct", "tet"},
      {"cct", "cet"},
      {"sct", "set"},
      {"lct", "let"},
      {"dct", "det"},
      {"mcd", "med"},
      {"tcd", "ted"},
      {"ccd", "ced"},
      {"scd", "sed"},
      {"lcd", "led"},
      {"dcd", "ded"},
      {"mcn", "men"},
      {"tcn", "ten"},
      {"ccn", "cen"},
      {"scn", "sen"},
      {"lcn", "len"},
      {"dcn", "den"},

      // 75-76: "c" read for "e" at the start of a word, before "n".
      {" cn", " en"},
      {"¤cn", "¤en"},

      // 77-86: A comma read for the apostrophe of "l'" and "d'" before a vowel.
      {"l,i", "l'i"},
      {"d,i", "d'i"},
      {"l,e", "l'e"},
      {"d,e", "d'e"},
      {"l,a", "l'a"},
      {"d,a", "d'a"},
      {"l,o", "l'o"},
      {"d,o", "d'o"},
      {"l,u", "l'u"},
      {"d,u", "d'u"},

      // 87-88: "rn" read for "m" before "p" and "b"; the text becomes one character shorter.
      {"rnp", "mp"},
      {"rnb", "mb"},

      // 89-92: "8" read for "e".
      {"v8r", "ver"},
      {"l8m", "lem"},
      {"m8n", "men"},
      {"c8n", "cen"},

      // 93-95: "!" read for "i".
      {"t!o", "tio"},
      {"p!e", "pie"},
      {"r!n", "rin"},

      // 96-101: An apostrophe read for a comma after "t", "r" or "e" at the end of a word, before a space or
      //   "¤".
      {"t' ", "t, "},
      {"t'¤", "t,¤"},
      {"r' ", "r, "},
      {"r'¤", "r,¤"},
      {"e' ", "e, "},
      {"e'¤", "e,¤"},

      // 102-108: "c" read for the final "e" of a word ending in "se", "de" or "te", and in "seu".
      {"sc ", "se "},
      {"sc¤", "se¤"},
      {"scu", "seu"},
      {"dc ", "de "},
      {"tc ", "te "},
      {"dc¤", "de¤"},
      {"tc¤", "te¤"},

      // 109-111: "i" read for "l" between "e" and "e", "é" or "è".
      {"eie", "ele"},
      {"eié", "elé"},
      {"eiè", "elè"},

      // 112: "c" read for "e" in "cet", a second time in the sweep (the same rule as rule 59).
      {"cct", "cet"},

      // 113-114: "i" or "1" read for "l" in "plu".
      {"piu", "plu"},
      {"p1u", "plu"},

      // 115-119: "8" read for "e" in "les", "res" and "des", and in a final "de".
      {"l8s", "les"},
      {"r8s", "res"},
      {"d8s", "des"},
      {"d8 ", "de "},
      {"d8¤", "de¤"},

      // 120-122: "!" read for "i"; rule 121 is the same rule as rule 93.
      {"m!n", "min"},
      {"t!o", "tio"},
      {"r!s", "ris"},

      // 123: An apostrophe read for "i" in the word "si" between spaces.
      {" s' ", " si "},

      // 124-138: "elle" with its last "e" read as "c": the "ll" read as a bracket followed by "i", "l" or "1"
      //   (the bracket followed by "l" compares exactly), then as "ii", "il" or "li".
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
      {"eiic", "elle"},
      {"eilc", "elle"},
      {"elic", "elle"},

      // 139-153: "elle" with its first "e" read as "c", the "ll" misread in the same ways and order.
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
      {"ciie", "elle"},
      {"cile", "elle"},
      {"clie", "elle"},

      // 154-168: "elle" with both "e" read right, the "ll" misread in the same ways and order.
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
      {"eiie", "elle"},
      {"eile", "elle"},
      {"elie", "elle"},

      // 169-179: "ollé" with its "ll" read as "ii", "il" or "li"; then "elle" and "ollé" with one "l" read as
      //   "1" and the other read as "i" or right.
      {"oiié", "ollé"},
      {"oilé", "ollé"},
      {"olié", "ollé"},
      {"e1ie", "elle"},
      {"e1le", "elle"},
      {"o1ié", "ollé"},
      {"o1lé", "ollé"},
      {"ei1e", "elle"},
      {"el1e", "elle"},
      {"oi1é", "ollé"},
      {"ol1é", "ollé"},
  });
  return table;
}

void regles_fr_2(std::string& texte) { appliquer_regles(texte, table_regles_fr_2()); }
