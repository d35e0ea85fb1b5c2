// Built-in French rule table of the eighth step: "l" read as "i" or an apostrophe, lost word gaps,
// "form", "sou" and "sau" in exact case, "qu'il".
// Texts are UTF-8 here and Windows-1252 once built; "\n" is LF, "\r" is CR, "¤" the doubtful word gap.
// Each entry: find text, replacement [, comparison [, anchoring [, characters replaced]]];
// by default case-insensitive, anywhere, the whole find text replaced. Order is sweep order.
#include "correction/rules_fr/regles_fr.h"

namespace {

constexpr auto kExacte = Comparaison::exacte;
constexpr auto kSansCasse = Comparaison::sans_casse;

}  // namespace

const Table_regles& table_regles_fr_8() {
  static const Table_regles table = table_depuis_utf8({
      // 1-9: A small l read as i in words beginning "illi"
      {" iiii", " illi"},
      {"¤iiii", "¤illi"},
      {"\niiii", "\nilli"},
      {" iili", " illi"},
      {"¤iili", "¤illi"},
      {"\niili", "\nilli"},
      {" ilii", " illi"},
      {"¤ilii", "¤illi"},
      {"\nilii", "\nilli"},

      // 10-19: A word gap lost after "un" before "ri", "fi" or "ti", and between "est" and "un"
      {" unri", " un¤ri"},
      {"¤unri", "¤un¤ri"},
      {"\nunri", "\nun¤ri"},
      {" unfi", " un¤fi"},
      {"¤unfi", "¤un¤fi"},
      {"\nunfi", "\nun¤fi"},
      {" unti", " un¤ti"},
      {"¤unti", "¤un¤ti"},
      {"\nunti", "\nun¤ti"},
      {"estun", "est¤un"},

      // 20-25: f read as r or t in words beginning "form"
      {" rorm", " form"},
      {"¤rorm", "¤form"},
      {"\nrorm", "\nform"},
      {" torm", " form"},
      {"¤torm", "¤form"},
      {"\ntorm", "\nform"},

      // 26-29: A small l read as i or as an apostrophe in "filet" and "filer"
      {"fiiet", "filet"},
      {"fi'et", "filet"},
      {"fiier", "filer"},
      {"fi'er", "filer"},

      // 30-38: The word "le" with its l read as an apostrophe, before " ", "¤" or CR
      {" 'e ", " le "},
      {"¤'e ", "¤le "},
      {"\n'e ", "\nle "},
      {" 'e¤", " le¤"},
      {"¤'e¤", "¤le¤"},
      {"\n'e¤", "\nle¤"},
      {" 'e\r", " le\r"},
      {"¤'e\r", "¤le\r"},
      {"\n'e\r", "\nle\r"},

      // 39-41: s read as 8 at the end of words ending "des"
      {"de8 ", "des "},
      {"de8¤", "des¤"},
      {"de8\r", "des\r"},

      // 42-49: A small l read as an apostrophe or as i in "balis", "plat" and "cale"
      {"ba'is", "balis"},
      {" piat", " plat"},
      {"¤piat", "¤plat"},
      {"\npiat", "\nplat"},
      {"caie.", "cale."},
      {"caie¤", "cale¤"},
      {"caie ", "cale "},
      {"caie\r", "cale\r"},

      // 50-57: a read as a small d and o read as a capital D after s: one exact-case rule for each of the eight
      //   capitalisations of the three letters; the first letter keeps its case, the other two come out small
      {"sdu", "sau", kExacte},
      {"Sdu", "Sau", kExacte},
      {"sdU", "sau", kExacte},
      {"SdU", "Sau", kExacte},
      {"sDu", "sou", kExacte},
      {"SDu", "Sou", kExacte},
      {"sDU", "sou", kExacte},
      {"SDU", "Sou", kExacte},

      // 58-63: A small l read as i in words beginning "plac" and "lap"
      {" piac", " plac"},
      {"¤piac", "¤plac"},
      {"\npiac", "\nplac"},
      {" iap", " lap"},
      {"¤iap", "¤lap"},
      {"\niap", "\nlap"},

      // 64-66: A word gap lost between "la" and a word beginning "pia"
      {" lapia", " la¤pia"},
      {"¤lapia", "¤la¤pia"},
      {"\nlapia", "\nla¤pia"},

      // 67-70: A small l read as i in "oilà" and in "el" at a word end
      {"oiià", "oilà"},
      {"ei ", "el "},
      {"ei¤", "el¤"},
      {"ei\r", "el\r"},

      // 71: A word gap lost between "oir" and "un"
      {"oirun", "oir¤un"},

      // 72-74: A word gap lost between "la" and "pia", with the i read as an apostrophe
      {" lap'a", " la¤pia"},
      {"¤lap'a", "¤la¤pia"},
      {"\nlap'a", "\nla¤pia"},

      // 75-80: A small l read as an apostrophe in words beginning "plac" and "la"
      {" p'ac", " plac"},
      {"¤p'ac", "¤plac"},
      {"\np'ac", "\nplac"},
      {" 'a", " la"},
      {"¤'a", "¤la"},
      {"\n'a", "\nla"},

      // 81-83: A word gap lost between "est" and a word beginning with p
      {" estp", " est¤p"},
      {"¤estp", "¤est¤p"},
      {"\nestp", "\nest¤p"},

      // 84-119: "qu'il" with its apostrophe read as a word gap (" " or "¤"), its l read as an apostrophe (rules
      //   84–101) or kept (rules 102–119), before " ", "¤" or CR
      {" qu i' ", " qu'il "},
      {"¤qu i' ", "¤qu'il "},
      {"\nqu i' ", "\nqu'il "},
      {" qu¤i' ", " qu'il "},
      {"¤qu¤i' ", "¤qu'il "},
      {"\nqu¤i' ", "\nqu'il "},
      {" qu i'¤", " qu'il¤"},
      {"¤qu i'¤", "¤qu'il¤"},
      {"\nqu i'¤", "\nqu'il¤"},
      {" qu¤i'¤", " qu'il¤"},
      {"¤qu¤i'¤", "¤qu'il¤"},
      {"\nqu¤i'¤", "\nqu'il¤"},
      {" qu i'\r", " qu'il\r"},
      {"¤qu i'\r", "¤qu'il\r"},
      {"\nqu i'\r", "\nqu'il\r"},
      {" qu¤i'\r", " qu'il\r"},
      {"¤qu¤i'\r", "¤qu'il\r"},
      {"\nqu¤i'\r", "\nqu'il\r"},
      {" qu il ", " qu'il "},
      {"¤qu il ", "¤qu'il "},
      {"\nqu il ", "\nqu'il "},
      {" qu¤il ", " qu'il "},
      {"¤qu¤il ", "¤qu'il "},
      {"\nqu¤il ", "\nqu'il "},
      {" qu il¤", " qu'il¤"},
      {"¤qu il¤", "¤qu'il¤"},
      {"\nqu il¤", "\nqu'il¤"},
      {" qu¤il¤", " qu'il¤"},
      {"¤qu¤il¤", "¤qu'il¤"},
      {"\nqu¤il¤", "\nqu'il¤"},
      {" qu il\r", " qu'il\r"},
      {"¤qu il\r", "¤qu'il\r"},
      {"\nqu il\r", "\nqu'il\r"},
      {" qu¤il\r", " qu'il\r"},
      {"¤qu¤il\r", "¤qu'il\r"},
      {"\nqu¤il\r", "\nqu'il\r"},

      // 120-131: z read as 2 at the end of words ending "dez", "tez", "fez" and "rez"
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

      // 132-134: A small l read as i in words beginning "cliq"
      {" ciiq", " cliq"},
      {"¤ciiq", "¤cliq"},
      {"\nciiq", "\ncliq"},

      // 135-140: Misreadings of "valid"
      {"vaiid", "valid"},
      {"vaild", "valid"},
      {"vatid", "valid"},
      {"vaitd", "valid"},
      {"varid", "valid"},
      {"vaird", "valid"},

      // 141-152: An apostrophe read as a comma in "d'" and "l'" before é or è
      {" d,é", " d'é"},
      {"¤d,é", "¤d'é"},
      {"\nd,é", "\nd'é"},
      {" d,è", " d'è"},
      {"¤d,è", "¤d'è"},
      {"\nd,è", "\nd'è"},
      {" l,é", " l'é"},
      {"¤l,é", "¤l'é"},
      {"\nl,é", "\nl'é"},
      {" l,è", " l'è"},
      {"¤l,è", "¤l'è"},
      {"\nl,è", "\nl'è"},

      // 153-164: A capital F read as E at a word start before "ai" (exact case): a capital A gives "FAI", a
      //   small a gives "Fai", whatever the case of the i
      {" Eai", " Fai", kExacte},
      {"¤Eai", "¤Fai", kExacte},
      {"\nEai", "\nFai", kExacte},
      {" EAi", " FAI", kExacte},
      {"¤EAi", "¤FAI", kExacte},
      {"\nEAi", "\nFAI", kExacte},
      {" EaI", " Fai", kExacte},
      {"¤EaI", "¤Fai", kExacte},
      {"\nEaI", "\nFai", kExacte},
      {" EAI", " FAI", kExacte},
      {"¤EAI", "¤FAI", kExacte},
      {"\nEAI", "\nFAI", kExacte},

      // 165-166: A small l read as an apostrophe in "oule"; "in" read as m in "nfin"
      {"ou'e", "oule"},
      {"nfm", "nfin"},
  });
  return table;
}

void regles_fr_8(std::string& texte) { appliquer_regles(texte, table_regles_fr_8()); }
