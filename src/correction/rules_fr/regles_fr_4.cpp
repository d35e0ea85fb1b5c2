// Built-in French rule table of the fourth step: apostrophes read for "i", "D" read for "o", "e" read
// for "c" before "h", "s'" and "l'" at word starts, "1" read for "l" in the articles.
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_fr/regles_fr.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;
constexpr auto kSansCasse = Comparaison::sans_casse;
constexpr auto kPartout = Ancrage::partout;

}  // namespace

const Table_regles& table_regles_fr_4() {
  static const Table_regles table = table_depuis_utf8({
      // 1-8: An apostrophe read for "i" before a consonant. Rule 1 writes a capital "I"; rules 2 to 8 write a
      //   small "i".
      {"'l", "Il"},
      {"'p", "ip"},
      {"'s", "is"},
      {"'d", "id"},
      {"'f", "if"},
      {"'c", "ic"},
      {"'m", "im"},
      {"'n", "in"},

      // 9-13: Letter groups compared exactly: an apostrophe read for "l" after "ia", "n" read for "ri" after
      //   "mp", "!" read for "l" after a "c" that begins a word, and an apostrophe read for "l" between "p" and
      //   "u".
      {"ia'", "ial", kExacte},
      {"mpn", "mpri", kExacte},
      {" c!", " cl", kExacte},
      {"¤c!", "¤cl", kExacte},
      {"p'u", "plu", kExacte},

      // 14-16: "c" read for "e" after "d", "t" or "l" at the end of a line (before CR).
      {"dc\r", "de\r"},
      {"tc\r", "te\r"},
      {"lc\r", "le\r"},

      // 17-20: "]" read for "l" in "il" after an apostrophe: before a space or the mark, then after "s'" and
      //   "qu'" whatever follows.
      {"'i] ", "'il "},
      {"'i]¤", "'il¤"},
      {"s'i]", "s'il"},
      {"qu'i]", "qu'il"},

      // 21-29: "D" read for "o" in "vot", "ion" and "pon", compared exactly. The "o" is small unless both of its
      //   neighbours are capitals; the one exception is "pDN", which becomes "PON" with its "p" made a capital too
      //   (while "vDT" becomes "voT").
      {"vDt", "vot", kExacte},
      {"VDt", "Vot", kExacte},
      {"vDT", "voT", kExacte},
      {"VDT", "VOT", kExacte},
      {"iDn", "ion", kExacte},
      {"IDn", "Ion", kExacte},
      {"pDn", "pon", kExacte},
      {"pDN", "PON", kExacte},
      {"PDN", "PON", kExacte},

      // 30-35: "8" read for "s" in "ose", and "1" read for "i" after "f".
      {"o8e", "ose"},
      {"f1n", "fin"},
      {"f1c", "fic"},
      {"f1e", "fie"},
      {"f1é", "fié"},
      {"f1è", "fiè"},

      // 36-55: "e" read for "c" before "h" and a vowel, compared exactly. After a small "h" the result is all
      //   small, even where the vowel was a capital. After a capital "H" the "c" and the "h" are capitals; a small
      //   "a" or "e" after it stays small, while a small "i", "o" or "u" becomes a capital.
      {"eha", "cha", kExacte},
      {"ehe", "che", kExacte},
      {"ehi", "chi", kExacte},
      {"eho", "cho", kExacte},
      {"ehu", "chu", kExacte},
      {"eHa", "CHa", kExacte},
      {"eHe", "CHe", kExacte},
      {"eHi", "CHI", kExacte},
      {"eHo", "CHO", kExacte},
      {"eHu", "CHU", kExacte},
      {"eHA", "CHA", kExacte},
      {"eHE", "CHE", kExacte},
      {"eHI", "CHI", kExacte},
      {"eHO", "CHO", kExacte},
      {"eHU", "CHU", kExacte},
      {"ehA", "cha", kExacte},
      {"ehE", "che", kExacte},
      {"ehI", "chi", kExacte},
      {"ehO", "cho", kExacte},
      {"ehU", "chu", kExacte},

      // 56-70: "l" read for the apostrophe of "s'" at the start of a word (after a space, the mark or a line
      //   feed) before "ai", "ap", "ad", "af" and "am". Each rule takes the place of its first 3 characters only
      //   (the separator, "s" and "l") and writes the same separator, "s" and the apostrophe; the two letters
      //   after them stay as they were.
      {" slai", " s'", kSansCasse, kPartout, 3},
      {" slap", " s'", kSansCasse, kPartout, 3},
      {" slad", " s'", kSansCasse, kPartout, 3},
      {" slaf", " s'", kSansCasse, kPartout, 3},
      {" slam", " s'", kSansCasse, kPartout, 3},
      {"¤slai", "¤s'", kSansCasse, kPartout, 3},
      {"¤slap", "¤s'", kSansCasse, kPartout, 3},
      {"¤slad", "¤s'", kSansCasse, kPartout, 3},
      {"¤slaf", "¤s'", kSansCasse, kPartout, 3},
      {"¤slam", "¤s'", kSansCasse, kPartout, 3},
      {"\nslai", "\ns'", kSansCasse, kPartout, 3},
      {"\nslap", "\ns'", kSansCasse, kPartout, 3},
      {"\nslad", "\ns'", kSansCasse, kPartout, 3},
      {"\nslaf", "\ns'", kSansCasse, kPartout, 3},
      {"\nslam", "\ns'", kSansCasse, kPartout, 3},

      // 71-85: "1" read for "l" in the articles "le", "la" and "les": after a space or the mark and before a
      //   space, after a space and before the mark, then after a hyphen and before a space or the mark.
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

      // 86-97: "i" read for "l" in a final "ble", and "1" read for "i" or "l" inside words: "l" after "b" before
      //   "e" and "a", "i" everywhere else.
      {"bie¤", "ble¤"},
      {"bie ", "ble "},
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

      // 98-103: "l" read for the apostrophe of "l'" at the start of a word, after a space or the mark, before
      //   "i", "a" and "e".
      {" lli", " l'i"},
      {"¤lli", "¤l'i"},
      {" lla", " l'a"},
      {"¤lla", "¤l'a"},
      {" lle", " l'e"},
      {"¤lle", "¤l'e"},

      // 104-115: "i" read for the final "t" of "oint", "mant", "nant" and "ment", before a space, the mark or a
      //   full stop.
      {"oini ", "oint "},
      {"oini¤", "oint¤"},
      {"oini.", "oint."},
      {"mani ", "mant "},
      {"mani¤", "mant¤"},
      {"mani.", "mant."},
      {"nani ", "nant "},
      {"nani¤", "nant¤"},
      {"nani.", "nant."},
      {"meni ", "ment "},
      {"meni¤", "ment¤"},
      {"meni.", "ment."},

      // 116-211: "l'" after the word "a" or "à" and a space or the mark, before "in", "an", "en", "im", "am" and
      //   "em", with its "l" read as "i". Four forms, in this order: the apostrophe read as a comma (rules 116 to
      //   139), the apostrophe right (140 to 163), a space after the apostrophe (164 to 187), the mark after the
      //   apostrophe (188 to 211). The replacement keeps the separator between "a" or "à" and "l'", and drops the
      //   gap after the apostrophe.
      {"a i,in", "a l'in"},
      {"a i,an", "a l'an"},
      {"a i,en", "a l'en"},
      {"à i,in", "à l'in"},
      {"à i,an", "à l'an"},
      {"à i,en", "à l'en"},
      {"a¤i,in", "a¤l'in"},
      {"a¤i,an", "a¤l'an"},
      {"a¤i,en", "a¤l'en"},
      {"à¤i,in", "à¤l'in"},
      {"à¤i,an", "à¤l'an"},
      {"à¤i,en", "à¤l'en"},
      {"a i,im", "a l'im"},
      {"a i,am", "a l'am"},
      {"a i,em", "a l'em"},
      {"à i,im", "à l'im"},
      {"à i,am", "à l'am"},
      {"à i,em", "à l'em"},
      {"a¤i,im", "a¤l'im"},
      {"a¤i,am", "a¤l'am"},
      {"a¤i,em", "a¤l'em"},
      {"à¤i,im", "à¤l'im"},
      {"à¤i,am", "à¤l'am"},
      {"à¤i,em", "à¤l'em"},
      {"a i'in", "a l'in"},
      {"a i'an", "a l'an"},
      {"a i'en", "a l'en"},
      {"à i'in", "à l'in"},
      {"à i'an", "à l'an"},
      {"à i'en", "à l'en"},
      {"a¤i'in", "a¤l'in"},
      {"a¤i'an", "a¤l'an"},
      {"a¤i'en", "a¤l'en"},
      {"à¤i'in", "à¤l'in"},
      {"à¤i'an", "à¤l'an"},
      {"à¤i'en", "à¤l'en"},
      {"a i'im", "a l'im"},
      {"a i'am", "a l'am"},
      {"a i'em", "a l'em"},
      {"à i'im", "à l'im"},
      {"à i'am", "à l'am"},
      {"à i'em", "à l'em"},
      {"a¤i'im", "a¤l'im"},
      {"a¤i'am", "a¤l'am"},
      {"a¤i'em", "a¤l'em"},
      {"à¤i'im", "à¤l'im"},
      {"à¤i'am", "à¤l'am"},
      {"à¤i'em", "à¤l'em"},
      {"a i' in", "a l'in"},
      {"a i' an", "a l'an"},
      {"a i' en", "a l'en"},
      {"à i' in", "à l'in"},
      {"à i' an", "à l'an"},
      {"à i' en", "à l'en"},
      {"a¤i' in", "a¤l'in"},
      {"a¤i' an", "a¤l'an"},
      {"a¤i' en", "a¤l'en"},
      {"à¤i' in", "à¤l'in"},
      {"à¤i' an", "à¤l'an"},
      {"à¤i' en", "à¤l'en"},
      {"a i' im", "a l'im"},
      {"a i' am", "a l'am"},
      {"a i' em", "a l'em"},
      {"à i' im", "à l'im"},
      {"à i' am", "à l'am"},
      {"à i' em", "à l'em"},
      {"a¤i' im", "a¤l'im"},
      {"a¤i' am", "a¤l'am"},
      {"a¤i' em", "a¤l'em"},
      {"à¤i' im", "à¤l'im"},
      {"à¤i' am", "à¤l'am"},
      {"à¤i' em", "à¤l'em"},
      {"a i'¤in", "a l'in"},
      {"a i'¤an", "a l'an"},
      {"a i'¤en", "a l'en"},
      {"à i'¤in", "à l'in"},
      {"à i'¤an", "à l'an"},
      {"à i'¤en", "à l'en"},
      {"a¤i'¤in", "a¤l'in"},
      {"a¤i'¤an", "a¤l'an"},
      {"a¤i'¤en", "a¤l'en"},
      {"à¤i'¤in", "à¤l'in"},
      {"à¤i'¤an", "à¤l'an"},
      {"à¤i'¤en", "à¤l'en"},
      {"a i'¤im", "a l'im"},
      {"a i'¤am", "a l'am"},
      {"a i'¤em", "a l'em"},
      {"à i'¤im", "à l'im"},
      {"à i'¤am", "à l'am"},
      {"à i'¤em", "à l'em"},
      {"a¤i'¤im", "a¤l'im"},
      {"a¤i'¤am", "a¤l'am"},
      {"a¤i'¤em", "a¤l'em"},
      {"à¤i'¤im", "à¤l'im"},
      {"à¤i'¤am", "à¤l'am"},
      {"à¤i'¤em", "à¤l'em"},
  });
  return table;
}

void regles_fr_4(std::string& texte) { appliquer_regles(texte, table_regles_fr_4()); }
