// Built-in English rule table of the fifth and last step: a comma read for a full stop before a
// capital, stray "^" and "¨", accents taken off the small vowels, and "des" and "les" with "8" for
// "s" as the last word of the text.
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_en/regles_ang.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;
constexpr auto kSansCasse = Comparaison::sans_casse;
constexpr auto kFinTexte = Ancrage::fin_texte;

}  // namespace

const Table_regles& table_regles_ang_5() {
  static const Table_regles table = table_depuis_utf8({
      // 1-10: A comma read for a full stop before one space and a capital, exactly; the other capitals, a small
      //   letter, two spaces or the mark leave it.
      {", E", ". E", kExacte},
      {", A", ". A", kExacte},
      {", B", ". B", kExacte},
      {", Q", ". Q", kExacte},
      {", M", ". M", kExacte},
      {", H", ". H", kExacte},
      {", N", ". N", kExacte},
      {", G", ". G", kExacte},
      {", R", ". R", kExacte},
      {", T", ". T", kExacte},

      // 11-12: Stray marks: "^" becomes a full stop, the spacing diaeresis two.
      {"^", ".", kExacte},
      {"¨", "..", kExacte},

      // 13-26: Accents taken off the small vowels, one letter at a time; "ç" and the capitals stay.
      {"â", "a", kExacte},
      {"ä", "a", kExacte},
      {"à", "a", kExacte},
      {"ê", "e", kExacte},
      {"ë", "e", kExacte},
      {"é", "e", kExacte},
      {"è", "e", kExacte},
      {"î", "i", kExacte},
      {"ï", "i", kExacte},
      {"ô", "o", kExacte},
      {"ö", "o", kExacte},
      {"û", "u", kExacte},
      {"ü", "u", kExacte},
      {"ù", "u", kExacte},

      // 27-28: "8" read for "s" in "des" and "les" ending the whole text, in any case.
      {"de8", "des", kSansCasse, kFinTexte},
      {"le8", "les", kSansCasse, kFinTexte},
  });
  return table;
}

void regles_ang_5(std::string& texte) { appliquer_regles(texte, table_regles_ang_5()); }
