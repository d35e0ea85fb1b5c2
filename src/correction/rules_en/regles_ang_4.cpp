// Built-in English rule table of the fourth step: spaced dots, "taille", "il" read as "l!", "$" read
// for an "s" of a double s, "]" and "1" read for "l" or "i", a capital "D" read for "o", "loi", "iez"
// and "et".
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_en/regles_ang.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;

}  // namespace

const Table_regles& table_regles_ang_4() {
  static const Table_regles table = table_depuis_utf8({
      // 1-12: Three dots with a space or "¤" between each two, joined into "..."; the six-character forms, which
      //   also take away a space or "¤" before the first dot, come first.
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

      // 13-17: "ll" read as "ii" in "taille".
      {"taiiie ", "taille "},
      {"taiiie¤", "taille¤"},
      {"taiiie\r", "taille\r"},
      {"taiiies", "tailles"},
      {"taiiier", "tailler"},

      // 18-19: "D" read for "o" in "rson"; "8" read for "s" in "ese".
      {"rsDn", "rson"},
      {"e8e", "ese"},

      // 20-40: "il" read as "l!", a word of its own: "Il" after a full stop or a colon and a gap, "il" after a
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

      // 41-90: "$" read for one "s" of a double s between a vowel (o, u, a, e, i) and "i", "e", "é", "u" or "a",
      //   the "$" first before the "s", then after it.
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

      // 91-96: "!" read for "l" after a "c" that begins a word, exactly; "]" read for "l" in "'il", "s'il",
      //   "qu'il".
      {" c!", " cl", kExacte},
      {"¤c!", "¤cl", kExacte},
      {"'i] ", "'il "},
      {"'i]¤", "'il¤"},
      {"s'i]", "s'il"},
      {"qu'i]", "qu'il"},

      // 97-105: A capital "D" read for "o" in "vot", "ion" and "pon", exactly, each mix of cases with its own
      //   replacement.
      {"vDt", "vot", kExacte},
      {"VDt", "Vot", kExacte},
      {"vDT", "voT", kExacte},
      {"VDT", "VOT", kExacte},
      {"iDn", "ion", kExacte},
      {"IDn", "Ion", kExacte},
      {"pDn", "pon", kExacte},
      {"pDN", "PON", kExacte},
      {"PDN", "PON", kExacte},

      // 106-109: "8" read for "s" in "ose"; "1" read for "i" after "f".
      {"o8e", "ose"},
      {"f1n", "fin"},
      {"f1c", "fic"},
      {"f1e", "fie"},

      // 110-124: "1" read for "l" in the words "le", "la" and "les" after a space, "¤" or a hyphen.
      {" 1e ", " le "},
      {" 1a ", " la "},
      {" 1es ", " les "},
      {"¤1e ", "¤le "},
      {"¤1a ", "¤la "},
      {"¤1es ", "¤les "},
      {" 1e¤", " le¤"},
      {" 1a¤", " la¤"},
      {" 1es¤", " les¤"},
      {"-1e ", "-le "},
      {"-1a ", "-la "},
      {"-1es ", "-les "},
      {"-1e¤", "-le¤"},
      {"-1a¤", "-la¤"},
      {"-1es¤", "-les¤"},

      // 125-134: "1" read for "i" or "l" after "b" and "d", in "quoi" and in "filt".
      {"b1c", "bic"},
      {"b1e", "ble"},
      {"b1a", "bla"},
      {"d1c", "dic"},
      {"d1e", "die"},
      {"d1a", "dia"},
      {"d1o", "dio"},
      {"quo1¤", "quoi¤"},
      {"quo1 ", "quoi "},
      {"f1lt", "filt"},

      // 135-137: "loi" read as "i0i" at the start of a word.
      {"¤i0i", "¤loi"},
      {" i0i", " loi"},
      {"\ni0i", "\nloi"},

      // 138-141: "2" read for "z" in the ending "iez".
      {"ie2 ", "iez "},
      {"ie2¤", "iez¤"},
      {"ie2.", "iez."},
      {"ie2,", "iez,"},

      // 142-147: The word "et" read as "e1".
      {" e1 ", " et "},
      {"¤e1 ", "¤et "},
      {" e1¤", " et¤"},
      {"¤e1¤", "¤et¤"},
      {"\ne1 ", "\net "},
      {"\ne1¤", "\net¤"},

      // 148-156: "]" read for "l" between vowels, and in "l'" at the start of a word, exactly.
      {"o]e", "ole", kExacte},
      {"a]e", "ale", kExacte},
      {"u]e", "ule", kExacte},
      {"o]a", "ola", kExacte},
      {"a]a", "ala", kExacte},
      {"i]e", "ile", kExacte},
      {"i]a", "ila", kExacte},
      {"¤]'", "¤l'", kExacte},
      {" ]'", " l'", kExacte},
  });
  return table;
}

void regles_ang_4(std::string& texte) { appliquer_regles(texte, table_regles_ang_4()); }
