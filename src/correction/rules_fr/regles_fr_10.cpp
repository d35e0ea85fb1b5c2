// Built-in French rule table of the tenth step: circumflexes read apart, "qu" read as "qii", "une",
// commas after "é" and "è", "l" read as "i" or an apostrophe in "les", "ils", "télé", "il" read as
// "i'" or "l!", the apostrophe of "d'", "8" read for "s", and words run together.
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_fr/regles_fr.h"

const Table_regles& table_regles_fr_10() {
  static const Table_regles table = table_depuis_utf8({
      // 1-10: A circumflex read as a "^" of its own beside its vowel: "t^a" is "tâ", "e^t" is "êt".
      {"t^a", "tâ"},
      {"l^a", "lâ"},
      {"f^a", "fâ"},
      {"t^e", "tê"},
      {"l^e", "lê"},
      {"f^e", "fê"},
      {"e^t", "êt"},
      {"e^l", "êl"},
      {"e^f", "êf"},
      {"a^c", "âc"},

      // 11-22: "u" read as "ii", "li" or "il" after "q", before "i", "a", "o" or "e".
      {"qiii", "qui"},
      {"qiia", "qua"},
      {"qiio", "quo"},
      {"qiie", "que"},
      {"qlii", "qui"},
      {"qlia", "qua"},
      {"qlio", "quo"},
      {"qlie", "que"},
      {"qili", "qui"},
      {"qila", "qua"},
      {"qilo", "quo"},
      {"qile", "que"},

      // 23-25: "d'un" run into the next word beginning "ri", "fi" or "ti"; the gap is written as "¤".
      {"d'unri", "d'un¤ri"},
      {"d'unfi", "d'un¤fi"},
      {"d'unti", "d'un¤ti"},

      // 26-31: "arest" and "erest" ending a word (before a space, "¤" or CR), split before "est".
      {"arest ", "ar¤est "},
      {"arest¤", "ar¤est¤"},
      {"arest\r", "ar¤est\r"},
      {"erest ", "er¤est "},
      {"erest¤", "er¤est¤"},
      {"erest\r", "er¤est\r"},

      // 32-43: "b" read for "e" in the word "une" after "d'", "l'", a space or "¤", before a space, "¤" or CR.
      {"d'unb ", "d'une "},
      {"d'unb¤", "d'une¤"},
      {"d'unb\r", "d'une\r"},
      {"l'unb ", "l'une "},
      {"l'unb¤", "l'une¤"},
      {"l'unb\r", "l'une\r"},
      {" unb ", " une "},
      {" unb¤", " une¤"},
      {" unb\r", " une\r"},
      {"¤unb ", "¤une "},
      {"¤unb¤", "¤une¤"},
      {"¤unb\r", "¤une\r"},

      // 44-55: An apostrophe or a backtick read for a comma after "é" or "è" ending a word.
      {"é' ", "é, "},
      {"é'¤", "é,¤"},
      {"é'\r", "é,\r"},
      {"é` ", "é, "},
      {"é`¤", "é,¤"},
      {"é`\r", "é,\r"},
      {"è' ", "è, "},
      {"è'¤", "è,¤"},
      {"è'\r", "è,\r"},
      {"è` ", "è, "},
      {"è`¤", "è,¤"},
      {"è`\r", "è,\r"},

      // 56: An apostrophe read for "l" in "eule".
      {"eu'e", "eule"},

      // 57-65: The word "les" with its "l" read as an apostrophe, between a space, "¤" or LF and a space, "¤" or
      //   CR.
      {" 'es ", " les "},
      {"¤'es ", "¤les "},
      {"\n'es ", "\nles "},
      {" 'es¤", " les¤"},
      {"¤'es¤", "¤les¤"},
      {"\n'es¤", "\nles¤"},
      {" 'es\r", " les\r"},
      {"¤'es\r", "¤les\r"},
      {"\n'es\r", "\nles\r"},

      // 66-68: "télé" at the start of a word with its "l" read as "i".
      {" téié", " télé"},
      {"¤téié", "¤télé"},
      {"\ntéié", "\ntélé"},

      // 69-77: "8" read for "s" between two of "e", "é" and "è".
      {"e8e", "ese"},
      {"e8é", "esé"},
      {"e8è", "esè"},
      {"é8e", "ése"},
      {"é8é", "ésé"},
      {"é8è", "ésè"},
      {"è8e", "èse"},
      {"è8é", "èsé"},
      {"è8è", "èsè"},

      // 78-95: The words "les" and "ils" with their "l" read as "i", between a space, "¤" or LF and a space, "¤"
      //   or CR.
      {" ies ", " les "},
      {"¤ies ", "¤les "},
      {"\nies ", "\nles "},
      {" ies¤", " les¤"},
      {"¤ies¤", "¤les¤"},
      {"\nies¤", "\nles¤"},
      {" ies\r", " les\r"},
      {"¤ies\r", "¤les\r"},
      {"\nies\r", "\nles\r"},
      {" iis ", " ils "},
      {"¤iis ", "¤ils "},
      {"\niis ", "\nils "},
      {" iis¤", " ils¤"},
      {"¤iis¤", "¤ils¤"},
      {"\niis¤", "\nils¤"},
      {" iis\r", " ils\r"},
      {"¤iis\r", "¤ils\r"},
      {"\niis\r", "\nils\r"},

      // 96-119: "il" read as "i'" before a word beginning with "d" or "b"; each rule stands twice so that one
      //   sweep mends two occurrences.
      {" i' d", " il d"},
      {"¤i' d", "¤il d"},
      {"\ni' d", "\nil d"},
      {" i' d", " il d"},
      {"¤i' d", "¤il d"},
      {"\ni' d", "\nil d"},
      {" i'¤d", " il¤d"},
      {"¤i'¤d", "¤il¤d"},
      {"\ni'¤d", "\nil¤d"},
      {" i'¤d", " il¤d"},
      {"¤i'¤d", "¤il¤d"},
      {"\ni'¤d", "\nil¤d"},
      {" i' b", " il b"},
      {"¤i' b", "¤il b"},
      {"\ni' b", "\nil b"},
      {" i' b", " il b"},
      {"¤i' b", "¤il b"},
      {"\ni' b", "\nil b"},
      {" i'¤b", " il¤b"},
      {"¤i'¤b", "¤il¤b"},
      {"\ni'¤b", "\nil¤b"},
      {" i'¤b", " il¤b"},
      {"¤i'¤b", "¤il¤b"},
      {"\ni'¤b", "\nil¤b"},

      // 120-123: "lisi" and "lise" at the start of a word with their "l" read as "i".
      {" iisi", " lisi"},
      {"¤iisi", "¤lisi"},
      {" iise", " lise"},
      {"¤iise", "¤lise"},

      // 124-141: The apostrophe of "d'" read as a gap, an "i" or an "l" at the start of a word.
      {" d augm", " d'augm"},
      {"¤d augm", "¤d'augm"},
      {"\nd augm", "\nd'augm"},
      {" d¤augm", " d'augm"},
      {"¤d¤augm", "¤d'augm"},
      {"\nd¤augm", "\nd'augm"},
      {" diaug", " d'aug"},
      {"¤diaug", "¤d'aug"},
      {"\ndiaug", "\nd'aug"},
      {" dlau", " d'au"},
      {"¤dlau", "¤d'au"},
      {"\ndlau", "\nd'au"},
      {" diau ", " d'au "},
      {"¤diau ", "¤d'au "},
      {"\ndiau ", "\nd'au "},
      {" diau¤", " d'au¤"},
      {"¤diau¤", "¤d'au¤"},
      {"\ndiau¤", "\nd'au¤"},

      // 142-162: "il" read as "l!", a word of its own: "Il" after a full stop or a colon and a gap, "il" after a
      //   comma and a gap or at the start of a line.
      {". l!¤", ". Il¤"},
      {".¤l!¤", ".¤Il¤"},
      {"\nl!¤", "\nil¤"},
      {". l! ", ". Il "},
      {".¤l! ", ".¤Il "},
      {"\nl! ", "\nil "},
      {". l!\r", ". Il\r"},
      {".¤l!\r", ".¤Il\r"},
      {"\nl!\r", "\nil\r"},
      {", l!¤", ", il¤"},
      {",¤l!¤", ",¤il¤"},
      {", l! ", ", il "},
      {",¤l! ", ",¤il "},
      {", l!\r", ", il\r"},
      {",¤l!\r", ",¤il\r"},
      {": l!¤", ": Il¤"},
      {":¤l!¤", ":¤Il¤"},
      {": l! ", ": Il "},
      {":¤l! ", ":¤Il "},
      {": l!\r", ": Il\r"},
      {":¤l!\r", ":¤Il\r"},

      // 163: "l" read as "i" in "bolis".
      {"boiis", "bolis"},

      // 164-166: "lan" at the start of a word with its "l" read as "i".
      {" ian", " lan"},
      {"¤ian", "¤lan"},
      {"\nian", "\nlan"},

      // 167-175: "la" and "les" run into the next word at the start of a word; the gap is written as "¤".
      {" iaba", " la¤ba"},
      {"¤iaba", "¤la¤ba"},
      {"\niaba", "\nla¤ba"},
      {" iesm", " les¤m"},
      {"¤iesm", "¤les¤m"},
      {"\niesm", "\nles¤m"},
      {" lesm", " les¤m"},
      {"¤lesm", "¤les¤m"},
      {"\nlesm", "\nles¤m"},

      // 176-177: An apostrophe read for "i" in "anties"; the next rule, in the same sweep, splits "urant les".
      {"ant'es", "anties"},
      {"uranties", "urant¤les"},

      // 178-182: "ux" and "on" run into the next word; the gap is written as "¤".
      {"uxde", "ux¤de"},
      {"uxle", "ux¤le"},
      {"onpe", "on¤pe"},
      {"onpo", "on¤po"},
      {"onpa", "on¤pa"},

      // 183: "o" read as "d" in "nomm".
      {"ndmm", "nomm"},

      // 184-186: "d'" read as "d." before "un" at the start of a word.
      {" d.un", " d'un"},
      {"¤d.un", "¤d'un"},
      {"\nd.un", "\nd'un"},
  });
  return table;
}

void regles_fr_10(std::string& texte) { appliquer_regles(texte, table_regles_fr_10()); }
