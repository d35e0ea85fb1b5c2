// Built-in French rule table of the ninth step: "l" read for a final "t", "can" and "con" in exact
// case, elisions, lost gaps after "les", "tes", "qui", spaced dots, "taille", "appli".
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_fr/regles_fr.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;
constexpr auto kSansCasse = Comparaison::sans_casse;

}  // namespace

const Table_regles& table_regles_fr_9() {
  static const Table_regles table = table_depuis_utf8({
      // 1-16: "l" read for "t" in the endings "nant", "nent", "mant" and "ment", before a full stop, a space,
      //   "¤" or CR.
      {"nanl.", "nant."},
      {"nanl ", "nant "},
      {"nanl¤", "nant¤"},
      {"nanl\r", "nant\r"},
      {"nenl.", "nent."},
      {"nenl ", "nent "},
      {"nenl¤", "nent¤"},
      {"nenl\r", "nent\r"},
      {"manl.", "mant."},
      {"manl ", "mant "},
      {"manl¤", "mant¤"},
      {"manl\r", "mant\r"},
      {"menl.", "ment."},
      {"menl ", "ment "},
      {"menl¤", "ment¤"},
      {"menl\r", "ment\r"},

      // 17-24: "d" read for "a" and "D" read for "o" between "c" and "n", in exact case: the "c" keeps its case
      //   and a capital "N" becomes "n".
      {"cdn", "can", kExacte},
      {"Cdn", "Can", kExacte},
      {"cdN", "can", kExacte},
      {"CdN", "Can", kExacte},
      {"cDn", "con", kExacte},
      {"CDn", "Con", kExacte},
      {"cDN", "con", kExacte},
      {"CDN", "Con", kExacte},

      // 25-36: Elisions at the start of a word (after a space, "¤" or LF): "d'" read as "di" before "amél" and
      //   "améi", "l'" read as "ii" before "ima" and "ex".
      {" diamél", " d'amél"},
      {"¤diamél", "¤d'amél"},
      {"\ndiamél", "\nd'amél"},
      {" diaméi", " d'améi"},
      {"¤diaméi", "¤d'améi"},
      {"\ndiaméi", "\nd'améi"},
      {" iiima", " l'ima"},
      {"¤iiima", "¤l'ima"},
      {"\niiima", "\nl'ima"},
      {" iiex", " l'ex"},
      {"¤iiex", "¤l'ex"},
      {"\niiex", "\nl'ex"},

      // 37: "l" read as "i" in "élior", anywhere in a word.
      {"éiior", "élior"},

      // 38-46: "f" read as "l", "i" or "r" at the start of a word in "faudr" (after a space, "¤" or LF).
      {" laudr", " faudr"},
      {"¤laudr", "¤faudr"},
      {"\nlaudr", "\nfaudr"},
      {" iaudr", " faudr"},
      {"¤iaudr", "¤faudr"},
      {"\niaudr", "\nfaudr"},
      {" raudr", " faudr"},
      {"¤raudr", "¤faudr"},
      {"\nraudr", "\nfaudr"},

      // 47-58: Missing word gap after "les" (its "l" read as "i" or "f") and after "tes" (also with its "t" read
      //   as "r") before "m", at the start of a word; the gap is written as "¤".
      {" iesm", " les¤m"},
      {"¤iesm", "¤les¤m"},
      {"\niesm", "\nles¤m"},
      {" fesm", " les¤m"},
      {"¤fesm", "¤les¤m"},
      {"\nfesm", "\nles¤m"},
      {" resm", " tes¤m"},
      {"¤resm", "¤tes¤m"},
      {"\nresm", "\ntes¤m"},
      {" tesm", " tes¤m"},
      {"¤tesm", "¤tes¤m"},
      {"\ntesm", "\ntes¤m"},

      // 59-73: Missing word gap after "qui" before "v", "m", "s", "b" and "u", at the start of a word; the gap
      //   is written as "¤".
      {" quiv", " qui¤v"},
      {"¤quiv", "¤qui¤v"},
      {"\nquiv", "\nqui¤v"},
      {" quim", " qui¤m"},
      {"¤quim", "¤qui¤m"},
      {"\nquim", "\nqui¤m"},
      {" quis", " qui¤s"},
      {"¤quis", "¤qui¤s"},
      {"\nquis", "\nqui¤s"},
      {" quib", " qui¤b"},
      {"¤quib", "¤qui¤b"},
      {"\nquib", "\nqui¤b"},
      {" quiu", " qui¤u"},
      {"¤quiu", "¤qui¤u"},
      {"\nquiu", "\nqui¤u"},

      // 74-85: Three dots with a space or "¤" between each two, joined into "..."; the six-character forms,
      //   which also take away a space or "¤" before the first dot, come first.
      {"¤.¤.¤.", "..."},
      {" .¤.¤.", "..."},
      {"¤. .¤.", "..."},
      {"¤.¤. .", "..."},
      {" . .¤.", "..."},
      {" .¤. .", "..."},
      {"¤. . .", "..."},
      {" . . .", "..."},
      {".¤.¤.", "..."},
      {". .¤.", "..."},
      {".¤. .", "..."},
      {". . .", "..."},

      // 86-139: Six misspellings of "taille" ("taiiie", "tailie", "taiile", "taliie", "tallie", "talile"), each
      //   followed by a space, "¤", CR, "s", "r", "n", "m", "u" or "v"; a "v" after the word is read as "u".
      {"taiiie ", "taille "},
      {"taiiie¤", "taille¤"},
      {"taiiie\r", "taille\r"},
      {"taiiies", "tailles"},
      {"taiiier", "tailler"},
      {"taiiien", "taillen"},
      {"taiiiem", "taillem"},
      {"taiiieu", "tailleu"},
      {"taiiiev", "tailleu"},
      {"tailie ", "taille "},
      {"tailie¤", "taille¤"},
      {"tailie\r", "taille\r"},
      {"tailies", "tailles"},
      {"tailier", "tailler"},
      {"tailien", "taillen"},
      {"tailiem", "taillem"},
      {"tailieu", "tailleu"},
      {"tailiev", "tailleu"},
      {"taiile ", "taille "},
      {"taiile¤", "taille¤"},
      {"taiile\r", "taille\r"},
      {"taiiles", "tailles"},
      {"taiiler", "tailler"},
      {"taiilen", "taillen"},
      {"taiilem", "taillem"},
      {"taiileu", "tailleu"},
      {"taiilev", "tailleu"},
      {"taliie ", "taille "},
      {"taliie¤", "taille¤"},
      {"taliie\r", "taille\r"},
      {"taliies", "tailles"},
      {"taliier", "tailler"},
      {"taliien", "taillen"},
      {"taliiem", "taillem"},
      {"taliieu", "tailleu"},
      {"taliiev", "tailleu"},
      {"tallie ", "taille "},
      {"tallie¤", "taille¤"},
      {"tallie\r", "taille\r"},
      {"tallies", "tailles"},
      {"tallier", "tailler"},
      {"tallien", "taillen"},
      {"talliem", "taillem"},
      {"tallieu", "tailleu"},
      {"talliev", "tailleu"},
      {"talile ", "taille "},
      {"talile¤", "taille¤"},
      {"talile\r", "taille\r"},
      {"taliles", "tailles"},
      {"taliler", "tailler"},
      {"talilen", "taillen"},
      {"talilem", "taillem"},
      {"talileu", "tailleu"},
      {"talilev", "tailleu"},

      // 140-151: "appli" at the start of a word (after a space, "¤" or LF) whose "li" came out as "ii", "'i",
      //   "il" or "'l".
      {" appii", " appli"},
      {"¤appii", "¤appli"},
      {"\nappii", "\nappli"},
      {" app'i", " appli"},
      {"¤app'i", "¤appli"},
      {"\napp'i", "\nappli"},
      {" appil", " appli"},
      {"¤appil", "¤appli"},
      {"\nappil", "\nappli"},
      {" app'l", " appli"},
      {"¤app'l", "¤appli"},
      {"\napp'l", "\nappli"},

      // 152: "d" or "D" read for "o" in "rson", case-insensitive.
      {"rsDn", "rson"},
  });
  return table;
}

void regles_fr_9(std::string& texte) { appliquer_regles(texte, table_regles_fr_9()); }
