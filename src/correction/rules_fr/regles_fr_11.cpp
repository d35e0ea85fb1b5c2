// Built-in French rule table of the eleventh step: "$" read for an "s" of a double s, first letters
// of some words read with one character wrong ("rep", "trap", "fich", "Deux", "Cli", "Ins" ...),
// word endings ("bre", "ez", "ation", "teur", "chier" ...) and a few letter groups inside words.
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_fr/regles_fr.h"

const Table_regles& table_regles_fr_11() {
  static const Table_regles table = table_depuis_utf8({
      // 1-10: "$" read for one "s" of a double s between a vowel (o, u, a, e, i) and "i", the "$" first before
      //   the "s", then after it; the vowels are written back small.
      {"o$si", "ossi"},
      {"os$i", "ossi"},
      {"u$si", "ussi"},
      {"us$i", "ussi"},
      {"a$si", "assi"},
      {"as$i", "assi"},
      {"e$si", "essi"},
      {"es$i", "essi"},
      {"i$si", "issi"},
      {"is$i", "issi"},

      // 11-20: The same before "e".
      {"o$se", "osse"},
      {"os$e", "osse"},
      {"u$se", "usse"},
      {"us$e", "usse"},
      {"a$se", "asse"},
      {"as$e", "asse"},
      {"e$se", "esse"},
      {"es$e", "esse"},
      {"i$se", "isse"},
      {"is$e", "isse"},

      // 21-30: The same before "é".
      {"o$sé", "ossé"},
      {"os$é", "ossé"},
      {"u$sé", "ussé"},
      {"us$é", "ussé"},
      {"a$sé", "assé"},
      {"as$é", "assé"},
      {"e$sé", "essé"},
      {"es$é", "essé"},
      {"i$sé", "issé"},
      {"is$é", "issé"},

      // 31-40: The same before "u".
      {"o$su", "ossu"},
      {"os$u", "ossu"},
      {"u$su", "ussu"},
      {"us$u", "ussu"},
      {"a$su", "assu"},
      {"as$u", "assu"},
      {"e$su", "essu"},
      {"es$u", "essu"},
      {"i$su", "issu"},
      {"is$u", "issu"},

      // 41-50: The same before "a".
      {"o$sa", "ossa"},
      {"os$a", "ossa"},
      {"u$sa", "ussa"},
      {"us$a", "ussa"},
      {"a$sa", "assa"},
      {"as$a", "assa"},
      {"e$sa", "essa"},
      {"es$a", "essa"},
      {"i$sa", "issa"},
      {"is$a", "issa"},

      // 51-68: Word starts after a space, "¤" or LF: "rep" with "i" for "r", "trap" and "tron" with "r" for "t",
      //   "frap" with "l" for "f", "Deux" with "o" for the capital, "fich" with "l" for "i".
      {" iep", " rep"},
      {"¤iep", "¤rep"},
      {"\niep", "\nrep"},
      {" rrap", " trap"},
      {"¤rrap", "¤trap"},
      {"\nrrap", "\ntrap"},
      {" lrap", " frap"},
      {"¤lrap", "¤frap"},
      {"\nlrap", "\nfrap"},
      {" rron", " tron"},
      {"¤rron", "¤tron"},
      {"\nrron", "\ntron"},
      {" oeux", " Deux"},
      {"¤oeux", "¤Deux"},
      {"\noeux", "\nDeux"},
      {" flch", " fich"},
      {"¤flch", "¤fich"},
      {"\nflch", "\nfich"},

      // 69-71: The ending "bre" with "c" for "e", before "¤", a space or CR.
      {"brc¤", "bre¤"},
      {"brc ", "bre "},
      {"brc\r", "bre\r"},

      // 72-73: "tible" with "r" for "i"; "iveme" with "c" for "e".
      {"trble", "tible"},
      {"ivcme", "iveme"},

      // 74-76: The ending "ez" with "c" for "e", before "¤", a space or CR.
      {"cz¤", "ez¤"},
      {"cz ", "ez "},
      {"cz\r", "ez\r"},

      // 77-82: Word starts "Cli" and "Cla" with "t" read for the capital C.
      {" tli", " Cli"},
      {"¤tli", "¤Cli"},
      {"\ntli", "\nCli"},
      {" tla", " Cla"},
      {"¤tla", "¤Cla"},
      {"\ntla", "\nCla"},

      // 83-88: The endings "ande" with "c" for "e" and "ation" with "t" for "i", before "¤", a space or CR.
      {"andc¤", "ande¤"},
      {"andc ", "ande "},
      {"andc\r", "ande\r"},
      {"atton¤", "ation¤"},
      {"atton ", "ation "},
      {"atton\r", "ation\r"},

      // 89-91: "gis" with "l" for "i"; "istre" and "istra" with "f" for "r".
      {"gls", "gis"},
      {"istfe", "istre"},
      {"istfa", "istra"},

      // 92-94: The word start "Chois" with "t" read for the capital C.
      {" thois", " Chois"},
      {"¤thois", "¤Chois"},
      {"\nthois", "\nChois"},

      // 95-97: "rogra" with "i" for "r"; "otre" with "f" for "r"; "carte" with "l" for "r".
      {"rogia", "rogra"},
      {"otfe", "otre"},
      {"calte", "carte"},

      // 98-109: The endings "teur" and "teurs" with "i" for "r", "chier" and "chiers" with "l" for "r", before
      //   "¤", a space or CR.
      {"teui¤", "teur¤"},
      {"teui ", "teur "},
      {"teui\r", "teur\r"},
      {"teuis¤", "teurs¤"},
      {"teuis ", "teurs "},
      {"teuis\r", "teurs\r"},
      {"chiel¤", "chier¤"},
      {"chiel ", "chier "},
      {"chiel\r", "chier\r"},
      {"chiels¤", "chiers¤"},
      {"chiels ", "chiers "},
      {"chiels\r", "chiers\r"},

      // 110-118: Word starts "Ins" with "t" read for the capital I, "enreg" with "i" for "r", "log" with "/" for
      //   "l" (its "¤" rule first).
      {" tns", " Ins"},
      {"¤tns", "¤Ins"},
      {"\ntns", "\nIns"},
      {" enieg", " enreg"},
      {"¤enieg", "¤enreg"},
      {"\nenieg", "\nenreg"},
      {"¤/og", "¤log"},
      {" /og", " log"},
      {"\n/og", "\nlog"},

      // 119: "git" with "t" for "i".
      {"gtt", "git"},
  });
  return table;
}

void regles_fr_11(std::string& texte) { appliquer_regles(texte, table_regles_fr_11()); }
