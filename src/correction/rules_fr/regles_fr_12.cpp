// Built-in French rule table of the twelfth step: "r", "t" and "f" read for "i", "d'" and "l'" read
// with a full stop, "2" read for "z" and "B" for "e" in word endings, confusions inside words mended
// in small letters only, a comma read for a full stop before a capital, and the same repairs carried
// to the first and the last word of the text, which no gap surrounds.
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
// The anchored rules compare the text's first or last characters, lower-cased unless exact.
#include "correction/rules_fr/regles_fr.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;
constexpr auto kSansCasse = Comparaison::sans_casse;
constexpr auto kDebutTexte = Ancrage::debut_texte;
constexpr auto kFinTexte = Ancrage::fin_texte;

}  // namespace

const Table_regles& table_regles_fr_12() {
  static const Table_regles table = table_depuis_utf8({
      // 1-3: "1" read for "i" in "ssier" and "lis", and "t" read for "i" in "nnio".
      {"ss1er", "ssier"},
      {"l1s", "lis"},
      {"nnto", "nnio"},

      // 4-6: "r" read for "i" in "inte" at the start of a word.
      {" rnte", " inte"},
      {"¤rnte", "¤inte"},
      {"\nrnte", "\ninte"},

      // 7-16: "d'" read as "d." at the start of a line, before im, in, an, en, on, or, ir, ar, er and éd.
      {"\nd.im", "\nd'im"},
      {"\nd.in", "\nd'in"},
      {"\nd.an", "\nd'an"},
      {"\nd.en", "\nd'en"},
      {"\nd.on", "\nd'on"},
      {"\nd.or", "\nd'or"},
      {"\nd.ir", "\nd'ir"},
      {"\nd.ar", "\nd'ar"},
      {"\nd.er", "\nd'er"},
      {"\nd.éd", "\nd'éd"},

      // 17-26: "l'" read as "l." at the start of a line, before the same ten word starts.
      {"\nl.im", "\nl'im"},
      {"\nl.in", "\nl'in"},
      {"\nl.an", "\nl'an"},
      {"\nl.en", "\nl'en"},
      {"\nl.on", "\nl'on"},
      {"\nl.or", "\nl'or"},
      {"\nl.ir", "\nl'ir"},
      {"\nl.ar", "\nl'ar"},
      {"\nl.er", "\nl'er"},
      {"\nl.éd", "\nl'éd"},

      // 27-29: "lieu" read as "iieu" at the start of a word.
      {"\niieu", "\nlieu"},
      {" iieu", " lieu"},
      {"¤iieu", "¤lieu"},

      // 30-35: "nnais" and "nnai" with "r" read for "i", before a space, "¤" or CR.
      {"nnars ", "nnais "},
      {"nnars¤", "nnais¤"},
      {"nnars\r", "nnais\r"},
      {"nnar ", "nnai "},
      {"nnar¤", "nnai¤"},
      {"nnar\r", "nnai\r"},

      // 36-38: "nnio" with "r", "t" or "f" read for "i"; rule 37 is rule 3 again.
      {"nnro", "nnio"},
      {"nnto", "nnio"},
      {"nnfo", "nnio"},

      // 39-47: "raient", "rait" and "nait" with "r" read for "i", before a space, "¤" or CR.
      {"rarent ", "raient "},
      {"rarent¤", "raient¤"},
      {"rarent\r", "raient\r"},
      {"rart ", "rait "},
      {"rart¤", "rait¤"},
      {"rart\r", "rait\r"},
      {"nart ", "nait "},
      {"nart¤", "nait¤"},
      {"nart\r", "nait\r"},

      // 48-53: "ssia" and "ssio" with "r", "t" or "f" read for "i".
      {"ssra", "ssia"},
      {"ssta", "ssia"},
      {"ssfa", "ssia"},
      {"ssro", "ssio"},
      {"ssto", "ssio"},
      {"ssfo", "ssio"},

      // 54-55: "ontrô" and "ontro" with "l" read for "t".
      {"onlrô", "ontrô"},
      {"onlro", "ontro"},

      // 56-59: "goniro" and "onirom" with "t" read for "i", written without the circumflex also when the "o" was
      //   read as "ô".
      {"gontro", "goniro"},
      {"gontrô", "goniro"},
      {"ontrom", "onirom"},
      {"ontrôm", "onirom"},

      // 60-64: "i" read as "t" or "r" in "ind", "opri", "cution" and "uniq", and "opri" read as "opir".
      {"tnd", "ind"},
      {"oprr", "opri"},
      {"opir", "opri"},
      {"cutron", "cution"},
      {"unrq", "uniq"},

      // 65-68: "s" read for "5" in "50000", "8" read for "B" in "Bien" and "Bd.", a comma read for "i" in
      //   "mpris".
      {"s0000", "50000"},
      {"8ien", "Bien"},
      {"8d.", "Bd."},
      {"mpr,s", "mpris"},

      // 69-83: Word endings before a space, "¤" or CR: "vez" with "B" for "e", "nez" and "vez" with "2" for "z",
      //   "ble" with "B" for "e", "ail" with "i" for "l".
      {"vBz ", "vez "},
      {"vBz¤", "vez¤"},
      {"vBz\r", "vez\r"},
      {"ne2 ", "nez "},
      {"ne2¤", "nez¤"},
      {"ne2\r", "nez\r"},
      {"ve2 ", "vez "},
      {"ve2¤", "vez¤"},
      {"ve2\r", "vez\r"},
      {"blB ", "ble "},
      {"blB¤", "ble¤"},
      {"blB\r", "ble\r"},
      {"aii ", "ail "},
      {"aii¤", "ail¤"},
      {"aii\r", "ail\r"},

      // 84-91: "d'" and "l'" read as "d." and "l." after "¤" or a space, before "im" and "éd", small letters
      //   only.
      {"¤d.im", "¤d'im", kExacte},
      {" d.im", " d'im", kExacte},
      {"¤l.im", "¤l'im", kExacte},
      {" l.im", " l'im", kExacte},
      {"¤d.éd", "¤d'éd", kExacte},
      {" d.éd", " d'éd", kExacte},
      {"¤l.éd", "¤l'éd", kExacte},
      {" l.éd", " l'éd", kExacte},

      // 92-95: Small letters only: "i" read for "r" in "sera", "h" for "b" in "ubi", "i" for "!" and "o" for "n"
      //   after "ration".
      {"seia", "sera", kExacte},
      {"uhi", "ubi", kExacte},
      {"rationi", "ration!", kExacte},
      {"rationo", "rationn", kExacte},

      // 96-99: "fich" and "fichier" with "t" or "l" read for "f", small letters only.
      {"¤tich", "¤fich", kExacte},
      {" tich", " fich", kExacte},
      {"tichier", "fichier", kExacte},
      {"lichier", "fichier", kExacte},

      // 100-107: Small letters only: "h" read for "b" in "mb" and "sibl", "i" for "r" in "nombre", "e" for "c"
      //   in "scrit", a comma for "é" or "i" after "poss", "r" for "i" and "l" in "ovible" and for "i" in "vibre".
      {"mh", "mb", kExacte},
      {"sihl", "sibl", kExacte},
      {"nombie", "nombre", kExacte},
      {"serit", "scrit", kExacte},
      {"poss,e", "possé", kExacte},
      {"poss,b", "possib", kExacte},
      {"ovrbre", "ovible", kExacte},
      {"vrbre", "vibre", kExacte},

      // 108-111: A stray hyphen or full stop inside "tion" and "édit", small letters only.
      {"t-ion", "tion", kExacte},
      {"éd-it", "édit", kExacte},
      {"t.ion", "tion", kExacte},
      {"éd.it", "édit", kExacte},

      // 112-121: A comma read for a full stop before a space and one of the capitals E, A, B, Q, M, H, N, G, R,
      //   T.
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

      // 122-131: At the very start of the text, where no gap precedes the first word: "inte", "d'" and "l'"
      //   before "éd" and "im", "fich", "fichier", the pronoun "Il" read as "1l" or "1i", and "en" read as "cn"
      //   (small letters only).
      {"rnte", "inte", kSansCasse, kDebutTexte},
      {"d.éd", "d'éd", kSansCasse, kDebutTexte},
      {"l.éd", "l'éd", kSansCasse, kDebutTexte},
      {"d.im", "d'im", kSansCasse, kDebutTexte},
      {"l.im", "l'im", kSansCasse, kDebutTexte},
      {"tich", "fich", kSansCasse, kDebutTexte},
      {"lichier", "fichier", kSansCasse, kDebutTexte},
      {"1l", "Il", kSansCasse, kDebutTexte},
      {"1i", "Il", kSansCasse, kDebutTexte},
      {"cn", "en", kExacte, kDebutTexte},

      // 132-137: At the very end of the text: the words "la" and "le" read as "ia" and "ie".
      {" ia", " la", kSansCasse, kFinTexte},
      {"¤ia", "¤la", kSansCasse, kFinTexte},
      {"\nia", "\nla", kSansCasse, kFinTexte},
      {" ie", " le", kSansCasse, kFinTexte},
      {"¤ie", "¤le", kSansCasse, kFinTexte},
      {"\nie", "\nle", kSansCasse, kFinTexte},

      // 138-140: At the very end of the text: "che", "des" and "les" with "c" read for "e" and "8" read for "s".
      {"chc", "che", kSansCasse, kFinTexte},
      {"de8", "des", kSansCasse, kFinTexte},
      {"le8", "les", kSansCasse, kFinTexte},

      // 141-150: At the very end of the text, where no gap follows the last word: the word endings of rules 30
      //   to 47 and 69 to 83.
      {"nnar", "nnai", kSansCasse, kFinTexte},
      {"nnars", "nnais", kSansCasse, kFinTexte},
      {"rarent", "raient", kSansCasse, kFinTexte},
      {"rart", "rait", kSansCasse, kFinTexte},
      {"nart", "nait", kSansCasse, kFinTexte},
      {"aii", "ail", kSansCasse, kFinTexte},
      {"vbz", "vez", kSansCasse, kFinTexte},
      {"ve2", "vez", kSansCasse, kFinTexte},
      {"ne2", "nez", kSansCasse, kFinTexte},
      {"blb", "ble", kSansCasse, kFinTexte},
  });
  return table;
}

void regles_fr_12(std::string& texte) { appliquer_regles(texte, table_regles_fr_12()); }
