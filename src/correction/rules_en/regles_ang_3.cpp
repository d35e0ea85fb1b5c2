// Built-in English rule table of the third step: "$" read for "s" in "ions", "!" read for "l'" at
// word starts, "g" and "8" read for "e", "iiii" for "illi", "8" for "s" in "des", a capital "D" read
// for "o" and "2" read for "z".
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_en/regles_ang.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;

}  // namespace

const Table_regles& table_regles_ang_3() {
  static const Table_regles table = table_depuis_utf8({
      // 1-4: "$" read for "s" in the ending "ions" before a space, "¤", a full stop or a comma.
      {"ion$ ", "ions "},
      {"ion$¤", "ions¤"},
      {"ion$.", "ions."},
      {"ion$,", "ions,"},

      // 5-49: "!" read for "l'" at the start of a word (after a space, "¤" or LF) before "or", "on", "od", "om",
      //   "os", "ar", "an", "ad", "am", "as", "er", "en", "ed", "em" and "es".
      {" !or", " l'or"},
      {"¤!or", "¤l'or"},
      {"\n!or", "\nl'or"},
      {" !on", " l'on"},
      {"¤!on", "¤l'on"},
      {"\n!on", "\nl'on"},
      {" !od", " l'od"},
      {"¤!od", "¤l'od"},
      {"\n!od", "\nl'od"},
      {" !om", " l'om"},
      {"¤!om", "¤l'om"},
      {"\n!om", "\nl'om"},
      {" !os", " l'os"},
      {"¤!os", "¤l'os"},
      {"\n!os", "\nl'os"},
      {" !ar", " l'ar"},
      {"¤!ar", "¤l'ar"},
      {"\n!ar", "\nl'ar"},
      {" !an", " l'an"},
      {"¤!an", "¤l'an"},
      {"\n!an", "\nl'an"},
      {" !ad", " l'ad"},
      {"¤!ad", "¤l'ad"},
      {"\n!ad", "\nl'ad"},
      {" !am", " l'am"},
      {"¤!am", "¤l'am"},
      {"\n!am", "\nl'am"},
      {" !as", " l'as"},
      {"¤!as", "¤l'as"},
      {"\n!as", "\nl'as"},
      {" !er", " l'er"},
      {"¤!er", "¤l'er"},
      {"\n!er", "\nl'er"},
      {" !en", " l'en"},
      {"¤!en", "¤l'en"},
      {"\n!en", "\nl'en"},
      {" !ed", " l'ed"},
      {"¤!ed", "¤l'ed"},
      {"\n!ed", "\nl'ed"},
      {" !em", " l'em"},
      {"¤!em", "¤l'em"},
      {"\n!em", "\nl'em"},
      {" !es", " l'es"},
      {"¤!es", "¤l'es"},
      {"\n!es", "\nl'es"},

      // 50-94: The same rules again, so that one sweep mends two occurrences of each.
      {" !or", " l'or"},
      {"¤!or", "¤l'or"},
      {"\n!or", "\nl'or"},
      {" !on", " l'on"},
      {"¤!on", "¤l'on"},
      {"\n!on", "\nl'on"},
      {" !od", " l'od"},
      {"¤!od", "¤l'od"},
      {"\n!od", "\nl'od"},
      {" !om", " l'om"},
      {"¤!om", "¤l'om"},
      {"\n!om", "\nl'om"},
      {" !os", " l'os"},
      {"¤!os", "¤l'os"},
      {"\n!os", "\nl'os"},
      {" !ar", " l'ar"},
      {"¤!ar", "¤l'ar"},
      {"\n!ar", "\nl'ar"},
      {" !an", " l'an"},
      {"¤!an", "¤l'an"},
      {"\n!an", "\nl'an"},
      {" !ad", " l'ad"},
      {"¤!ad", "¤l'ad"},
      {"\n!ad", "\nl'ad"},
      {" !am", " l'am"},
      {"¤!am", "¤l'am"},
      {"\n!am", "\nl'am"},
      {" !as", " l'as"},
      {"¤!as", "¤l'as"},
      {"\n!as", "\nl'as"},
      {" !er", " l'er"},
      {"¤!er", "¤l'er"},
      {"\n!er", "\nl'er"},
      {" !en", " l'en"},
      {"¤!en", "¤l'en"},
      {"\n!en", "\nl'en"},
      {" !ed", " l'ed"},
      {"¤!ed", "¤l'ed"},
      {"\n!ed", "\nl'ed"},
      {" !em", " l'em"},
      {"¤!em", "¤l'em"},
      {"\n!em", "\nl'em"},
      {" !es", " l'es"},
      {"¤!es", "¤l'es"},
      {"\n!es", "\nl'es"},

      // 95-109: The same before "ir", "in", "id", "im" and "is".
      {" !ir", " l'ir"},
      {"¤!ir", "¤l'ir"},
      {"\n!ir", "\nl'ir"},
      {" !in", " l'in"},
      {"¤!in", "¤l'in"},
      {"\n!in", "\nl'in"},
      {" !id", " l'id"},
      {"¤!id", "¤l'id"},
      {"\n!id", "\nl'id"},
      {" !im", " l'im"},
      {"¤!im", "¤l'im"},
      {"\n!im", "\nl'im"},
      {" !is", " l'is"},
      {"¤!is", "¤l'is"},
      {"\n!is", "\nl'is"},

      // 110-125: "g" and "8" read for "e": "que", "que le", "ner", "neme", "feme".
      {"qug", "que"},
      {"que l8 ", "que le "},
      {"que i8 ", "que le "},
      {"que !8 ", "que le "},
      {"que l8\r", "que le\r"},
      {"que i8\r", "que le\r"},
      {"que !8\r", "que le\r"},
      {"n8r ", "ner "},
      {"n8r\r", "ner\r"},
      {"n8m8", "neme"},
      {"nem8", "neme"},
      {"n8me", "neme"},
      {"qu8", "que"},
      {"f8m8", "feme"},
      {"fem8", "feme"},
      {"f8me", "feme"},

      // 126-128: "illi" at the start of a word read as "iiii".
      {" iiii", " illi"},
      {"¤iiii", "¤illi"},
      {"\niiii", "\nilli"},

      // 129-131: "8" read for "s" in "des" ending a word.
      {"de8 ", "des "},
      {"de8¤", "des¤"},
      {"de8\r", "des\r"},

      // 132-135: A capital "D" read for "o" in "sou", exactly; the first letter keeps its case.
      {"sDu", "sou", kExacte},
      {"SDu", "Sou", kExacte},
      {"sDU", "sou", kExacte},
      {"SDU", "Sou", kExacte},

      // 136-147: "2" read for "z" after "de", "te", "fe" and "re" ending a word.
      {"de2 ", "dez "},
      {"de2¤", "dez¤"},
      {"de2\r", "dez\r"},
      {"te2 ", "tez "},
      {"te2¤", "tez¤"},
      {"te2\r", "tez\r"},
      {"fe2 ", "fez "},
      {"fe2¤", "fez¤"},
      {"fe2\r", "fez\r"},
      {"re2 ", "rez "},
      {"re2¤", "rez¤"},
      {"re2\r", "rez\r"},

      // 148-151: A capital "D" read for "o" in "con", exactly; the first letter keeps its case.
      {"cDn", "con", kExacte},
      {"CDn", "Con", kExacte},
      {"cDN", "con", kExacte},
      {"CDN", "Con", kExacte},
  });
  return table;
}

void regles_ang_3(std::string& texte) { appliquer_regles(texte, table_regles_ang_3()); }
