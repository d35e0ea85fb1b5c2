// The word loop and both drivers over small word files: the word step's
// cascade, case, brackets, the options, normalisation, the passes of the
// stages (through spies in the hook table), stops and long texts; and the
// fast lookups against the literal ones.
#include "translator/traduction.h"

#include <gtest/gtest.h>

#include <random>

#include "fenetre_essai.h"
#include "reference_trad.h"
#include "translator/traduction_internal.h"

namespace {

using essai_trad::Seance;

// The hook table emptied for a test and put back after it.
class Etapes_vides {
 public:
  // The table is copied in the initializer list, before the body empties it; the other order would
  // save an empty table. Because the destructor puts it back, a test that leaves early on a failed
  // ASSERT still hands the next test its stages.
  Etapes_vides() : avant_(etapes_trad()) { etapes_trad() = {}; }
  ~Etapes_vides() { etapes_trad() = avant_; }

 private:
  // A copy, not a reference: a reference would follow the global table and put back what the test
  // left in it.
  Etapes_trad avant_;
};

// A run as the window starts it: the source in its box, then the driver.
void anglais(Seance& s, const std::string& source) {
  // The source goes both into its box and to the driver as an argument. The result is read from
  // the other box, so a test can also check that the source box was left alone.
  s.boites.francais.ecrire(source);
  traduire_en_anglais(s.c(), source);
}
void francais(Seance& s, const std::string& source) {
  s.boites.anglais.ecrire(source);
  traduire_en_francais(s.c(), source);
}

// Flat lists of pairs, French at the even places and English at the odd ones. Several entries
// serve a case on purpose: "pomme" is also the start of the expression "pomme de terre", and
// "chien" has an empty translation among the expressions but "dog" among the words.
const std::vector<std::string> kMots = {"pomme", "apple", "chat", "cat", "chien", "dog", "caf", "coffee"};
const std::vector<std::string> kExpressions = {"pomme de terre", "potato", "chien", ""};
const std::vector<std::string> kIdentiques = {"taxi", "radio"};

TEST(Traduction, FrenchToEnglishWordStep) {
  Etapes_vides vides;
  // One source and two of the three options, with the text expected in the English box; `pourquoi`
  // is printed when the case fails.
  struct Cas {
    std::string source;
    int coche1, coche3;
    std::string attendu;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {"Pomme de terre", 0, 0, "Potato", "the expression list first, its match used over the word list's"},
      {"CHAT chat Chat", 0, 0, "CAT cat Cat", "the case of the source"},
      {"chats", 0, 0, "[chats]", "a letter after the match refuses it"},
      {"chats", 0, 1, "[chats]", "whatever Coche3 says"},
      {"Paris \xE0 \xE9t\xE9", 0, 0, "Paris \xE0 [\xE9t\xE9]", "unknown words: capital A-Z first, one character, accented first"},
      {"taxis", 0, 1, "taxis", "Coche3: taxi from english2.zub, then the single letter s"},
      {"taxis", 0, 0, "[taxis]", "without Coche3 the identical word is refused"},
      {"chien", 0, 0, "[chien]", "an empty translation: unknown, and the word list is not tried"},
      {"caf\xE9", 0, 1, "coffee\xE9", "with Coche3 an entry may end before an accented letter"},
      {"Ligne\r\nsuite", 1, 0, "Line [suite]", "joined with Coche1"},
      {"Ligne\r\nsuite", 0, 0, "Line\r\n[suite]", "kept without"},
      {"Fin.\r\nSuite", 1, 0, "Fin. \r\nSuite", "a capital after the break keeps it"},
      {"\r\nchat  chat\r\nchien", 1, 0, "\r\ncat cat\r\n[chien]", "a text beginning with CR LF keeps its breaks"},
      {"a\nb\rc", 0, 0, "ab\r\nc", "a lone LF dropped, every CR written CR LF"},
      {"3 chats, 2 chiens.", 0, 0, "3 [chats], 2 [chiens].", "digits and marks copied"},
      {"l'", 0, 0, "the ", "the'"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    // The lists are the common ones except for two sources that need a pair of their own. Each
    // replacement drops the whole word list, so "suite" is unknown in the "Ligne" cases and comes
    // out in brackets.
    std::vector<std::string> mots = kMots;
    if (c.source == "l'") mots = {"l'", "the'"};
    if (c.source.rfind("Ligne", 0) == 0) mots = {"ligne", "line"};
    Seance s(mots, kExpressions, kIdentiques);
    // Coche2 stays at 0 in this table. The stages are emptied as well, so what is compared comes
    // from the word loop, the normalisation and the final passes alone.
    s.fenetre.coches = {c.coche1, 0, c.coche3};
    anglais(s, c.source);
    EXPECT_EQ(s.boites.anglais.texte(), c.attendu) << c.pourquoi;
    EXPECT_EQ(s.boites.francais.texte(), c.source) << "the source box keeps its text";
  }
}

TEST(Traduction, NormalisationJoinsLinesInsideSentences) {
  struct Cas {
    std::string avant, apres;
  };
  // A break becomes a single space when a small letter follows and no full stop precedes, even a
  // double break: "fin", two breaks, "suite" gives "fin suite". A full stop before it or a capital
  // after it keeps it, and a text that begins with a break keeps all of its breaks. A break at the
  // very end also becomes a space.
  const Cas cas[] = {
      {"a  b   c", "a b c"},
      {"fin,\r\nsuite", "fin, suite"},
      {"fin\r\n\r\nsuite", "fin suite"},
      {"fin.\r\n\r\nsuite", "fin.\r\n\r\nsuite"},
      {"fin.\r\nsuite", "fin.\r\nsuite"},
      {"fin\r\nSuite", "fin\r\nSuite"},
      {"fin\r\n", "fin "},
      {"\r\nfin\r\nsuite", "\r\nfin\r\nsuite"},
      {"fin\nsuite", "fin suite"},
      {"\nfin\nsuite", "\nfin\nsuite"},
  };
  for (const Cas& c : cas) EXPECT_EQ(normaliser_texte_trad(c.avant), c.apres) << c.avant;
}

TEST(Traduction, CaseOfTheMatchAndApostrophes) {
  struct Cas {
    std::string m, t, attendu;
  };
  // The match decides: all capitals give capitals, all small letters give small ones, and a
  // capital initial with anything but capitals after it gives a capital initial, so "ChAT" turns
  // "cat" into "Cat". A small initial with a capital further on leaves the translation as the list
  // has it, here "New York".
  const Cas cas[] = {{"CHAT", "cat", "CAT"},           {"chat", "Cat", "cat"}, {"Chat", "cat", "Cat"},
                     {"cHat", "New York", "New York"}, {"ChAT", "cat", "Cat"}, {"'", "X", "X"}};
  for (const Cas& c : cas) EXPECT_EQ(appliquer_casse_trad(c.m, c.t), c.attendu) << c.m;
  struct Apo {
    std::string avant, apres;
  };
  // An apostrophe after "the", "of" or "from", in either case, becomes a space; a space already
  // there stays, hence the two after "of". Only the end of the word counts, so "thereof'" is
  // changed too, while "them'" and "fro'" are not.
  const Apo apos[] = {{"THE'x of' From'", "THE x of  From "}, {"thereof'", "thereof "}, {"them' fro'", "them' fro'"}};
  for (const Apo& a : apos) {
    std::string t = a.avant;
    // The correction edits its argument in place, so it works on a copy and leaves the table's
    // text for the failure message.
    corriger_apostrophes_ang(t);
    EXPECT_EQ(t, a.apres) << a.avant;
  }
}

TEST(Traduction, EnglishToFrenchRefusesAnEntryEndingBeforeAnAccentedLetter) {
  Etapes_vides vides;
  // The same spelling on both sides lets one list serve both directions, so the two runs differ by
  // the direction alone.
  Seance s({"caf", "caf"}, {});
  s.fenetre.coches = {0, 0, 1};
  francais(s, "caf\xE9");
  EXPECT_EQ(s.boites.francais.texte(), "[caf\xE9]");
  // Here "caf" is accepted before the accented letter, which then passes as a single character. In
  // the other direction the entry is refused and the whole word is put in brackets.
  anglais(s, "caf\xE9");
  EXPECT_EQ(s.boites.anglais.texte(), "caf\xE9") << "used from French to English";
}

// The stages called, in order, as "name@pass".
struct Espions {
  // Shared by all the spies of one Espions, so it gives the order of calls across different stages
  // and not just a count for each.
  std::vector<std::string> appels;
  int passe = 1;
  // What each call writes into its box (nothing: the box unchanged).
  std::function<void(Contexte_trad&, const std::string&)> effet;

  // The spy records its name before it runs `effet`, so a call is listed even when its effect
  // stops the run. It keeps `this`: the Espions has to outlive any run that may call it.
  Etape_trad espion(const std::string& nom) {
    return [this, nom](Contexte_trad& c) {
      appels.push_back(nom);
      if (effet) effet(c, nom);
    };
  }
  // This writes into the global table, so a test creates its Etapes_vides first to have the table
  // put back at the end.
  void installer() {
    Etapes_trad& e = etapes_trad();
    e.article_an = espion("article_an");
    e.ordre_mots_ang = espion("ordre_mots_ang");
    e.conjugaison_ang = espion("conjugaison_ang");
    e.accord_determinant = espion("accord_determinant");
    e.genre_article = espion("genre_article");
    e.contractions_fr = espion("contractions_fr");
    e.conjugaison_fr = espion("conjugaison_fr");
  }
};

TEST(Traduction, PassesCallTheStagesOfEachOptionUntilAPassChangesNothing) {
  Etapes_vides vides;
  struct Cas {
    bool vers_francais;
    int coche1, coche2;
    // 5 is more than the passes a run makes, so such a case shows the upper limit: three passes
    // even though each one changed the box.
    int changements;  // passes that change the box
    std::vector<std::string> appels;
  };
  // clang-format off
  const Cas cas[] = {
      {true, 1, 1, 0, {"accord_determinant", "genre_article", "contractions_fr", "conjugaison_fr"}},
      {true, 1, 0, 1, {"accord_determinant", "genre_article", "contractions_fr", "accord_determinant", "contractions_fr"}},
      {true, 0, 1, 5, {"conjugaison_fr", "conjugaison_fr", "conjugaison_fr"}},
      {true, 0, 0, 5, {}},
      {false, 1, 1, 1, {"article_an", "ordre_mots_ang", "conjugaison_ang", "article_an", "ordre_mots_ang", "conjugaison_ang"}},
      {false, 1, 0, 5, {"article_an", "ordre_mots_ang", "article_an", "ordre_mots_ang", "article_an", "ordre_mots_ang"}},
  };
  // clang-format on
  for (const Cas& c : cas) {
    // Coche1 brings in the article, agreement and word order stages, Coche2 the conjugation. In
    // the second case the first pass writes an "x", so a second one runs and, changing nothing, is
    // the last; genre_article is called in the first pass only.
    Seance s({"chat", "cat"}, {});
    s.fenetre.coches = {c.coche1, c.coche2, 0};
    Espions espions;
    int changes = 0;
    // The last stage of a pass changes the box while changes are left.
    espions.effet = [&](Contexte_trad& ctx, const std::string& nom) {
      // With Coche2 the conjugation closes a pass; without it contractions_fr or ordre_mots_ang
      // does. Writing at the last stage alone gives at most one change a pass, so `changes` counts
      // passes.
      if ((nom == "contractions_fr" && !c.coche2) || nom == "conjugaison_fr" ||
          (nom == "ordre_mots_ang" && !c.coche2) || nom == "conjugaison_ang") {
        // The count rises at each pass end, written or not. With `changements` at 1 the first pass
        // sees 0 and writes, the second sees 1 and leaves the box alone. The "x" goes into the
        // result box, the one whose change calls for another pass.
        if (changes++ < c.changements) (c.vers_francais ? ctx.francais() : ctx.anglais()).ajouter("x");
      }
    };
    espions.installer();
    if (c.vers_francais) francais(s, "cat");
    else anglais(s, "chat");
    EXPECT_EQ(espions.appels, c.appels) << c.vers_francais << c.coche1 << c.coche2;
    EXPECT_EQ(s.fenetre.etapes.back(), "Correction finale...");
    EXPECT_FALSE(s.fenetre.charge) << "a normal end unloads travail";
    EXPECT_EQ(s.etat.traduction_en_cours, 0);
  }
  Seance s({"chat", "cat"}, {});
  anglais(s, "chat");
  EXPECT_EQ(s.fenetre.etapes, (std::vector<std::string>{"Traductions...", "Correction finale..."}))
      << "neither option: one empty pass, then the final passes";
}

TEST(Traduction, StopsDuringTheWordLoopAndDuringAPass) {
  Etapes_vides vides;
  // During the word loop: what was written stays, travail stays loaded and
  // hidden with the run flag at 1, and no stage runs.
  for (bool vers_francais : {false, true}) {
    Seance s({"chat", "cat"}, {});
    s.fenetre.coches = {1, 1, 0};
    // Three steps get through before the stop: a word, a space, a word. That is why the text
    // expected below has two words and no space after the second.
    s.fenetre.arret_apres_tests = 3;
    // These spies have no effect set; they are there to prove that an interrupted word loop goes
    // on to no stage.
    Espions espions;
    espions.installer();
    if (vers_francais) francais(s, "cat cat cat");
    else anglais(s, "chat chat chat");
    EXPECT_EQ((vers_francais ? s.boites.francais : s.boites.anglais).texte(), vers_francais ? "chat chat" : "cat cat");
    EXPECT_TRUE(s.fenetre.charge);
    EXPECT_FALSE(s.fenetre.visible);
    EXPECT_EQ(s.etat.traduction_en_cours, 1);
    EXPECT_TRUE(espions.appels.empty());
  }
  // During an English-to-French conjugation pass: the passes and the final
  // passes still run, and the run ends as a normal one.
  Seance s({"chat", "cat"}, {});
  s.fenetre.coches = {0, 1, 0};
  Espions espions;
  // Hiding the window is how a stop is asked for. The "!" makes each pass change the box, so if
  // the stop had no effect the passes would go on to their limit of three, which is what this
  // direction is expected to do.
  espions.effet = [&s](Contexte_trad& c, const std::string&) {
    s.fenetre.visible = false;
    c.francais().ajouter("!");
  };
  espions.installer();
  francais(s, "cat");
  EXPECT_EQ(espions.appels, (std::vector<std::string>{"conjugaison_fr", "conjugaison_fr", "conjugaison_fr"}));
  EXPECT_FALSE(s.fenetre.charge);
  EXPECT_EQ(s.etat.traduction_en_cours, 0);
  // French to English: a stop during a pass ends the run at the next pass's start.
  Seance s2({"chat", "cat"}, {});
  s2.fenetre.coches = {0, 1, 0};
  Espions e2;
  // The same stop and the same change as above, so that the single call expected here comes from
  // the direction and from nothing else.
  e2.effet = [&s2](Contexte_trad& c, const std::string&) {
    s2.fenetre.visible = false;
    c.anglais().ajouter("!");
  };
  e2.installer();
  anglais(s2, "chat");
  EXPECT_EQ(e2.appels, (std::vector<std::string>{"conjugaison_ang"}));
  EXPECT_TRUE(s2.fenetre.charge);
  EXPECT_EQ(s2.etat.traduction_en_cours, 1);
}

TEST(Traduction, ALongSourceIsTranslatedToItsEndAndTheBarOnlyRises) {
  Etapes_vides vides;
  Seance s({"chat", "cat"}, {});
  std::string source;
  while (source.size() < 40000) source += "chat ";
  // The source is 8,000 times "chat ", exactly 40,000 characters, well beyond what one step
  // handles.
  anglais(s, source);
  std::string attendu;
  // 5 is the length of "chat " with its space, so the division gives the number of words.
  for (size_t i = 0; i < source.size() / 5; ++i) attendu += "cat ";
  EXPECT_EQ(s.boites.anglais.texte(), attendu);
  // The position counts from 1 and ends one past the last character: 40,001 here.
  EXPECT_EQ(s.etat.position_trad, static_cast<int64_t>(source.size()) + 1);
  // An ASSERT, because back() on an empty vector below would be undefined behaviour.
  ASSERT_FALSE(s.fenetre.jauges.empty());
  // Equal neighbours pass is_sorted: the bar may stand still between two characters but may not go
  // back.
  EXPECT_TRUE(std::is_sorted(s.fenetre.jauges.begin(), s.fenetre.jauges.end()));
  EXPECT_EQ(s.fenetre.jauges.back(), 100);
  EXPECT_FALSE(s.fenetre.jauge_visible);
  // 100 only at the last character: a text of 200 characters reaches 99 at 199.
  Seance court({}, {});
  // The stop comes before the last character, so the last value recorded belongs to an unfinished
  // text.
  court.fenetre.arret_apres_tests = 198;
  anglais(court, std::string(200, '.'));
  EXPECT_EQ(court.fenetre.jauges.back(), 99);
}

// Random texts over random small lists: the fast lookups give the literal ones' text.
TEST(Traduction, FastLookupsGiveTheLiteralResult) {
  Etapes_vides vides;
  // A fixed seed, so that a failure comes back on the next run of the same program.
  std::mt19937 hasard(36);
  // Few and short syllables make entries that collide, begin one another or differ by case alone.
  // The accented letters in both cases and the apostrophe bring in the rules on where an entry may
  // end.
  const std::vector<std::string> syllabes = {"ca", "Ch", "at", "\xE9t", "\xC9", "e", "E", "'", "pa", "ri", "s"};
  const auto mot = [&] {
    std::string m;
    // One to three syllables, so no word is empty.
    const int n = 1 + static_cast<int>(hasard() % 3);
    for (int i = 0; i < n; ++i) m += syllabes[hasard() % syllabes.size()];
    return m;
  };
  for (int essai = 0; essai < 50; ++essai) {
    std::vector<std::string> mots, expressions, identiques;
    for (int i = 0; i < 12; ++i) {
      mots.push_back(mot());
      // About one translation in five is empty, to reach the rule that such an entry leaves the
      // word unknown.
      mots.push_back(hasard() % 5 ? mot() : "");
      expressions.push_back(mot() + " " + mot());
      expressions.push_back(mot());
      identiques.push_back(mot());
    }
    std::string source;
    // Three separators in four are spaces; the rest is shared between line breaks and full stops.
    for (int i = 0; i < 30; ++i) source += mot() + (hasard() % 4 ? " " : hasard() % 2 ? "\r\n" : ".");
    for (bool vers_francais : {false, true})
      for (int coche3 = 0; coche3 <= 1; ++coche3) {
        // Each side has its own boxes and folder, made from the same lists, so neither run can
        // lean on what the other left.
        Seance rapide(mots, expressions, identiques);
        Seance litterale(mots, expressions, identiques);
        // Coche1 and Coche2 stay off because they do not bear on the lookups; Coche3 changes which
        // endings are accepted, so both of its values are tried.
        rapide.fenetre.coches = litterale.fenetre.coches = {0, 0, coche3};
        // The literal lookup rereads english2.zub from this path, which must be the folder of the
        // session it serves.
        reference_trad::Recherche_litterale lente(litterale.dossier.file("english2.zub"));
        (vers_francais ? rapide.boites.anglais : rapide.boites.francais).ecrire(source);
        (vers_francais ? litterale.boites.anglais : litterale.boites.francais).ecrire(source);
        if (vers_francais) {
          traduire_en_francais(rapide.c(), source);
          traduire_en_francais(litterale.c(), source, lente);
        } else {
          traduire_en_anglais(rapide.c(), source);
          traduire_en_anglais(litterale.c(), source, lente);
        }
        // Both boxes are compared, the source one included. The first difference ends the test and
        // prints the text that caused it.
        ASSERT_EQ(rapide.boites.anglais.texte(), litterale.boites.anglais.texte()) << source;
        ASSERT_EQ(rapide.boites.francais.texte(), litterale.boites.francais.texte()) << source;
      }
  }
}

}  // namespace
