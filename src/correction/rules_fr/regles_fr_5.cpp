// Built-in French rule table of the fifth step: "et" and "des", word starts in "lo", endings in "iez",
// "tion", "ont", "int", "ent", "ant", lost word gaps, capitals after a full stop.
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_fr/regles_fr.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;
constexpr auto kSansCasse = Comparaison::sans_casse;

}  // namespace

const Table_regles& table_regles_fr_5() {
  static const Table_regles table = table_depuis_utf8({
      // 1-3: "ll" read as "li" in "talla"; the same rule stands three times in a row, so that one sweep mends up
      //   to three occurrences.
      {"talia", "talla"},
      {"talia", "talla"},
      {"talia", "talla"},

      // 4-9: The word "et" with its "e" read as "c", after a space, the mark or a line start, before a space or
      //   the mark.
      {" ct ", " et "},
      {"¤ct ", "¤et "},
      {" ct¤", " et¤"},
      {"¤ct¤", "¤et¤"},
      {"\nct ", "\net "},
      {"\nct¤", "\net¤"},

      // 10-27: "l" read as "i" at the start of a word, after the mark, a space or a line start, in this order
      //   for each word start.
      {"¤ioc", "¤loc"},
      {" ioc", " loc"},
      {"\nioc", "\nloc"},
      {"¤iog", "¤log"},
      {" iog", " log"},
      {"\niog", "\nlog"},
      {"¤ioi", "¤loi"},
      {" ioi", " loi"},
      {"\nioi", "\nloi"},
      {"¤ior", "¤lor"},
      {" ior", " lor"},
      {"\nior", "\nlor"},
      {"¤iou", "¤lou"},
      {" iou", " lou"},
      {"\niou", "\nlou"},
      {"¤i0i", "¤loi"},
      {" i0i", " loi"},
      {"\ni0i", "\nloi"},

      // 28-31: "z" read as "2" in the ending "iez", before a space, the mark, a full stop or a comma.
      {"ie2 ", "iez "},
      {"ie2¤", "iez¤"},
      {"ie2.", "iez."},
      {"ie2,", "iez,"},

      // 32-35: "t" read as "i" in the ending "tion", before the same four characters.
      {"iion ", "tion "},
      {"iion¤", "tion¤"},
      {"iion.", "tion."},
      {"iion,", "tion,"},

      // 36-47: The word "et" with its "t" read as "l", then as "1" (the same six places as rules 4 to 9).
      {" el ", " et "},
      {"¤el ", "¤et "},
      {" el¤", " et¤"},
      {"¤el¤", "¤et¤"},
      {"\nel ", "\net "},
      {"\nel¤", "\net¤"},
      {" e1 ", " et "},
      {"¤e1 ", "¤et "},
      {" e1¤", " et¤"},
      {"¤e1¤", "¤et¤"},
      {"\ne1 ", "\net "},
      {"\ne1¤", "\net¤"},

      // 48-50: "des" with its "e" read as "a", and "descri" with its "c" read as "e".
      {" das", " des"},
      {"¤das", "¤des"},
      {" deseri", " descri"},

      // 51-66: The final "t" of "ont", "int", "ent" and "ant" read as "l", then as an apostrophe, before a space
      //   or the mark.
      {"onl ", "ont "},
      {"onl¤", "ont¤"},
      {"inl ", "int "},
      {"inl¤", "int¤"},
      {"enl ", "ent "},
      {"enl¤", "ent¤"},
      {"anl ", "ant "},
      {"anl¤", "ant¤"},
      {"on' ", "ont "},
      {"on'¤", "ont¤"},
      {"in' ", "int "},
      {"in'¤", "int¤"},
      {"en' ", "ent "},
      {"en'¤", "ent¤"},
      {"an' ", "ant "},
      {"an'¤", "ant¤"},

      // 67-70: "i" read as "t" in "sita" and "situ" at the start of a word.
      {" stta", " sita"},
      {" sttu", " situ"},
      {"¤stta", "¤sita"},
      {"¤sttu", "¤situ"},

      // 71-72: A missing word gap, written as `espace_douteux`; both rules look anywhere, inside words too.
      {"emaxi", "e¤maxi"},
      {"umde", "um¤de"},

      // 73-89: Single words: "l" read as "i", "rt" read as "n", an apostrophe read as "i", "f" read as "r".
      //   Rules 73 and 77 look anywhere; the others need a word start before them (a space, the mark or a line
      //   start) or a word end after them (a space, the mark or CR).
      {"ompiet", "omplet"},
      {" panicu", " particu"},
      {"¤panicu", "¤particu"},
      {"\npanicu", "\nparticu"},
      {"éciaies", "éciales"},
      {"éciaie ", "éciale "},
      {"éciaie¤", "éciale¤"},
      {"éciaie\r", "éciale\r"},
      {" diacc", " d'acc"},
      {"¤diacc", "¤d'acc"},
      {"\ndiacc", "\nd'acc"},
      {"piir ", "plir "},
      {"piir¤", "plir¤"},
      {"piir\r", "plir\r"},
      {" richie", " fichie"},
      {"¤richie", "¤fichie"},
      {"\nrichie", "\nfichie"},

      // 90-92: A comma read as an apostrophe after "as" at a word end.
      {"as' ", "as, "},
      {"as'¤", "as,¤"},
      {"as'\r", "as,\r"},

      // 93-95: "l" read as "i" at the start of "lar".
      {" iar", " lar"},
      {"¤iar", "¤lar"},
      {"\niar", "\nlar"},

      // 96: From here to the end every rule compares exactly. A small "u" between capitals.
      {"GAu", "GAU", kExacte},

      // 97-102: "i" read as "l" between two consonants, and as an apostrophe after "p".
      {"blb", "bib", kExacte},
      {"pll", "pil", kExacte},
      {"cll", "cil", kExacte},
      {"sll", "sil", kExacte},
      {"dll", "dil", kExacte},
      {"p'l", "pil", kExacte},

      // 103-108: A capital after a full stop and a space, for the small letters i, p, s, o, u and v only.
      {". i", ". I", kExacte},
      {". p", ". P", kExacte},
      {". s", ". S", kExacte},
      {". o", ". O", kExacte},
      {". u", ". U", kExacte},
      {". v", ". V", kExacte},

      // 109-117: "l" read as "]" between two vowels, then in "l'" after the mark or a space.
      {"o]e", "ole", kExacte},
      {"a]e", "ale", kExacte},
      {"u]e", "ule", kExacte},
      {"o]a", "ola", kExacte},
      {"a]a", "ala", kExacte},
      {"i]e", "ile", kExacte},
      {"i]a", "ila", kExacte},
      {"¤]'", "¤l'", kExacte},
      {" ]'", " l'", kExacte},

      // 118-123: A capital after a full stop and the mark, for the same six letters.
      {".¤i", ".¤I", kExacte},
      {".¤p", ".¤P", kExacte},
      {".¤s", ".¤S", kExacte},
      {".¤o", ".¤O", kExacte},
      {".¤u", ".¤U", kExacte},
      {".¤v", ".¤V", kExacte},

      // 124-125: A capital "I" after a comma becomes small, after a space or the mark.
      {", I", ", i", kExacte},
      {",¤I", ",¤i", kExacte},
  });
  return table;
}

void regles_fr_5(std::string& texte) { appliquer_regles(texte, table_regles_fr_5()); }
