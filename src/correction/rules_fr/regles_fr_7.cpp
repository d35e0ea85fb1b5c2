// Built-in French rule table of the seventh step: "8" read for "e", "i" read for "l" in short words,
// "elle" split by a doubtful gap, lost gaps after "un".
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_fr/regles_fr.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;
constexpr auto kSansCasse = Comparaison::sans_casse;

}  // namespace

const Table_regles& table_regles_fr_7() {
  static const Table_regles table = table_depuis_utf8({
      // 1-6: "e" read as "8" in "que le", its "l" right or read as "i" or "!", before a space, then before the
      //   line end.
      {"que l8 ", "que le "},
      {"que i8 ", "que le "},
      {"que !8 ", "que le "},
      {"que l8\r", "que le\r"},
      {"que i8\r", "que le\r"},
      {"que !8\r", "que le\r"},

      // 7-8: "i" read as "!" or "l" after "ss".
      {"ss!", "ssi"},
      {"ssl", "ssi"},

      // 9-10: A stray full stop inside "port", alone or followed by the mark; both go.
      {"p.rt", "port"},
      {"p.¤rt", "port"},

      // 11-16: A comma read as an apostrophe after "c" before the word "le"; the last rule also writes a space
      //   in place of the mark that follows the comma.
      {"c' le ", "c, le "},
      {"c' le\r", "c, le\r"},
      {"c'¤le ", "c,¤le "},
      {"c'¤le\r", "c,¤le\r"},
      {"c' le¤", "c, le¤"},
      {"c'¤le¤", "c, le¤"},

      // 17-25: "e" read as "8" in "ner" at a word end, in "neme", "que" and "feme".
      {"n8r ", "ner "},
      {"n8r\r", "ner\r"},
      {"n8m8", "neme"},
      {"nem8", "neme"},
      {"n8me", "neme"},
      {"qu8", "que"},
      {"f8m8", "feme"},
      {"fem8", "feme"},
      {"f8me", "feme"},

      // 26: "rr" read as "rf".
      {"rfeme", "rreme"},

      // 27-30: An apostrophe read as "i" in "n'ont", then "i" read as an apostrophe in "riée" and "fiée".
      {" niont", " n'ont"},
      {"¤niont", "¤n'ont"},
      {"r'ée", "riée"},
      {"f'ée", "fiée"},

      // 31-36: "il" read as "ii" and run into "vous"; the missing gap is written as the mark.
      {" iivous ", " il¤vous "},
      {"¤iivous ", "¤il¤vous "},
      {" iivous¤", " il¤vous¤"},
      {"¤iivous¤", "¤il¤vous¤"},
      {"¤iivous\r", "¤il¤vous\r"},
      {" iivous\r", " il¤vous\r"},

      // 37: "l" read as "i" in "alor".
      {"aior", "alor"},

      // 38-55: The words "le" and "la" with their "l" read as "i": after a space, the mark or a line start (in
      //   this order), first before a space, then before the mark, then before the line end.
      {" ie ", " le "},
      {"¤ie ", "¤le "},
      {"\nie ", "\nle "},
      {" ie¤", " le¤"},
      {"¤ie¤", "¤le¤"},
      {"\nie¤", "\nle¤"},
      {" ie\r", " le\r"},
      {"¤ie\r", "¤le\r"},
      {"\nie\r", "\nle\r"},
      {" ia ", " la "},
      {"¤ia ", "¤la "},
      {"\nia ", "\nla "},
      {" ia¤", " la¤"},
      {"¤ia¤", "¤la¤"},
      {"\nia¤", "\nla¤"},
      {" ia\r", " la\r"},
      {"¤ia\r", "¤la\r"},
      {"\nia\r", "\nla\r"},

      // 56-61: "l'" read as "i'" before "on", "or" and "om", after a space, then after the mark.
      {" i'on", " l'on"},
      {" i'or", " l'or"},
      {" i'om", " l'om"},
      {"¤i'on", "¤l'on"},
      {"¤i'or", "¤l'or"},
      {"¤i'om", "¤l'om"},

      // 62-70: At a word start (after a space, the mark or a line start): "c" read as "e" in "cou" and "docu",
      //   and "l" read as "i" in "plac".
      {" eou", " cou"},
      {"¤eou", "¤cou"},
      {"\neou", "\ncou"},
      {" doeu", " docu"},
      {"¤doeu", "¤docu"},
      {"\ndoeu", "\ndocu"},
      {" piac", " plac"},
      {"¤piac", "¤plac"},
      {"\npiac", "\nplac"},

      // 71-74: Inside words, anywhere: "r" read as "f", "l" read as "i", and "i" read as "l".
      {"itfe", "itre"},
      {"souie", "soule"},
      {"vercie", "vercle"},
      {"mercle", "mercie"},

      // 75-86: The word "elle" split by the mark, with both, the first, the second or neither of its "l" read as
      //   "i"; after a space or a line start, before a space or the line end.
      {" ei¤ie ", " elle "},
      {" ei¤ie\r", " elle\r"},
      {"\nei¤ie ", "\nelle "},
      {" ei¤le ", " elle "},
      {" ei¤le\r", " elle\r"},
      {"\nei¤le ", "\nelle "},
      {" el¤ie ", " elle "},
      {" el¤ie\r", " elle\r"},
      {"\nel¤ie ", "\nelle "},
      {" el¤le ", " elle "},
      {" el¤le\r", " elle\r"},
      {"\nel¤le ", "\nelle "},

      // 87-98: An apostrophe read as "i" or "l" after "d" or "s" at a word start.
      {" diun", " d'un"},
      {"¤diun", "¤d'un"},
      {"\ndiun", "\nd'un"},
      {" dlun", " d'un"},
      {"¤dlun", "¤d'un"},
      {"\ndlun", "\nd'un"},
      {" siai", " s'ai"},
      {"¤siai", "¤s'ai"},
      {"\nsiai", "\ns'ai"},
      {" diall", " d'all"},
      {"¤diall", "¤d'all"},
      {"\ndiall", "\nd'all"},

      // 99-101: "l" read as "i" at the start of "len".
      {" ien", " len"},
      {"¤ien", "¤len"},
      {"\nien", "\nlen"},

      // 102-122: A missing gap after the word "un" before "pe", "pr", "pa", "pu", "po", "pi" and "pl" (in this
      //   order), written as the mark.
      {" unpe", " un¤pe"},
      {"¤unpe", "¤un¤pe"},
      {"\nunpe", "\nun¤pe"},
      {" unpr", " un¤pr"},
      {"¤unpr", "¤un¤pr"},
      {"\nunpr", "\nun¤pr"},
      {" unpa", " un¤pa"},
      {"¤unpa", "¤un¤pa"},
      {"\nunpa", "\nun¤pa"},
      {" unpu", " un¤pu"},
      {"¤unpu", "¤un¤pu"},
      {"\nunpu", "\nun¤pu"},
      {" unpo", " un¤po"},
      {"¤unpo", "¤un¤po"},
      {"\nunpo", "\nun¤po"},
      {" unpi", " un¤pi"},
      {"¤unpi", "¤un¤pi"},
      {"\nunpi", "\nun¤pi"},
      {" unpl", " un¤pl"},
      {"¤unpl", "¤un¤pl"},
      {"\nunpl", "\nun¤pl"},

      // 123-125: "l" read as "i" at the start of "lui".
      {" iui", " lui"},
      {"¤iui", "¤lui"},
      {"\niui", "\nlui"},
  });
  return table;
}

void regles_fr_7(std::string& texte) { appliquer_regles(texte, table_regles_fr_7()); }
