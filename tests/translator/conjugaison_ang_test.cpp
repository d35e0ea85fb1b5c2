// conjugaison_ang over small conjugation files and over the shipped
// english5.zub, the stop, the missing file, the word count that passes over
// absent forms against the literal walk, and the stages in the driver.
#include <gtest/gtest.h>

#include <random>

#include "common/text_file.h"
#include "fenetre_essai.h"
#include "reference_ang.h"
#include "support/fixtures.h"
#include "translator/grammaire_ang.h"
#include "translator/grammaire_ang_internal.h"
#include "translator/traduction.h"

namespace {

// The trailing slash matters: file names such as "english5.zub" are appended straight onto this
// string.
const std::string kLivres = std::string(SCRIVOK_PROGRAM_DIR) + "/";

// Each record takes eight lines: the infinitive in brackets, the tense, then six forms read as
// rows 0 to 5. Row 2 is the one after "he", "she" or "it", so [go] has "goes" there and [be] has
// "is". The expected texts below all rest on that row order.
const std::vector<std::string> kGoBe = {"[go]", "present", "go", "go",  "goes", "go",  "go",  "go",
                                        "[be]", "present", "am", "are", "is",   "are", "are", "are"};

// The stage over `texte` in a folder whose english5.zub holds `lignes`
// (none: no file), or over the shipped file when `dossier` is given.
struct Essai {
  // The context works on the window and boxes declared above it, and `apres` reads the result back
  // from `boites`. Declaring `c` last means it is destroyed first, before the objects it was
  // given.
  fixtures::Program_folder dossier;
  essai_trad::Fenetre_essai fenetre;
  Boites_trad boites;
  Etat_traducteur etat;
  std::unique_ptr<Contexte_trad> c;

  explicit Essai(const std::optional<std::vector<std::string>>& lignes, const std::string& texte,
                 const std::string& ailleurs = "") {
    // With `nullopt` the folder stays without english5.zub, which is how the missing-file case is
    // made. The file must be written before `apres` runs the stage.
    if (lignes) fixtures::write_file(dossier.file("english5.zub"), join_lines(*lignes));
    fenetre.visible = true;
    boites.anglais.ecrire(texte);
    // The word lists are empty, so a change in the text comes from the conjugation file alone.
    c = std::make_unique<Contexte_trad>(fenetre, boites, construire_listes({}, {}),
                                        ailleurs.empty() ? dossier.path() : ailleurs, etat);
  }
  // One call is one run of the stage over whatever the English box holds, so an `Essai` can be
  // reused by writing a new text into the box first, as the random test does.
  std::string apres() {
    conjugaison_ang(*c);
    return boites.anglais.texte();
  }
};

// `a` is taken by value, so appending to it leaves the shared constants such as kGoBe untouched.
std::vector<std::string> avec(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ConjugaisonAng, TheCasesOfTheRowChoiceWithGoAndBe) {
  const std::vector<std::string> kChanter = {"[sing]", "imperatif", "s1", "s2", "s3", "s4", "s5", "s6"};
  const std::vector<std::string> kChanterPresent = {"[sing]", "present", "s1", "s2", "s3", "s4", "s5", "s6"};
  // Each case gives a conjugation file, the text before and the text after. In "sing, we we you"
  // the imperative record counts "we" twice and "you" once, so row 3 wins and "s4" is written, as
  // "S4" because the text starts there. The same rows under "present" give the infinitive instead.
  struct Cas {
    std::vector<std::string> fichier;
    std::string texte, attendu;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {kGoBe, "he go home", "he goes home", "the text begins with he and one space"},
      {kGoBe, "I goes", "I go", "I at the start; go inside goes is no whole word"},
      {kGoBe, "the dog go", "the dog goes", "row 0 keeps go, row 1 finds it again and the default chooses 3"},
      {kGoBe, "the dogs go", "the dogs go", "a word in s before it: the plural"},
      {kGoBe, "The cats is", "The cats are", "the plural rule, the case of the occurrence"},
      {kGoBe, "Is you?", "Are you?", "a pronoun after it, the capital initial carried over"},
      {kGoBe, "HE GO", "HE GOES", "an occurrence in capitals gives a form in capitals"},
      {kGoBe, "He left. go home", "He left. go home", "after a full stop: the infinitive"},
      {kGoBe, "It rains\r\ngoes home", "It rains\r\ngo home", "at a line start: the infinitive"},
      {kGoBe, "so we go, it is", "so we go, it is", "a pronoun inside the text before the form"},
      {kGoBe, "she go and it go", "she goes and it goes", "he inside she does not count; it does"},
      {kGoBe, "go", "Go", "the form alone: every count is 0, the infinitive, a capital at the text's start"},
      {kChanter, "sing, we we you", "S4, we we you", "imperative at the start: the person counted most"},
      {kChanterPresent, "sing, we we you", "Sing, we we you", "the same in another tense"},
      {{"[go]", "present", "go", "go"}, "he go home", "he go home",
       "a record cut short has empty rows, and an empty row is never written"},
      {avec({"stray", "[]", "present"}, kGoBe), "he go", "he goes",
       "a stray line and a record without infinitive are passed over"},
      {{"[go]", "", "go", "go", "goes", "go", "go", "go"}, "he go", "he go", "a record without tense line"},
  };
  // clang-format on
  for (const Cas& k : cas) {
    Essai e(k.fichier, k.texte);
    EXPECT_EQ(e.apres(), k.attendu) << k.pourquoi;
    // The literal walk is held to the same expected text. That matters later, where it serves as
    // the reference for random texts with no expected result written by hand.
    EXPECT_EQ(reference_ang::conjugaison_litterale(k.texte, k.fichier), k.attendu) << "literal: " << k.pourquoi;
  }
}

TEST(ConjugaisonAng, AMissingFileChangesNothingAndAStopKeepsWhatWasDone) {
  EXPECT_EQ(Essai(std::nullopt, "he go").apres(), "he go");
  Essai e(kGoBe, "he go, they is");
  e.fenetre.arret_apres_tests = 0;  // hidden at the yield after the first record
  // "he go" is mended by the [go] record. "they is" needs the [be] record, which the stop keeps
  // from being reached, so it stays as it was.
  EXPECT_EQ(e.apres(), "he goes, they is");
}

TEST(ConjugaisonAng, TheShippedTableMendsHaveAndBeAndNamesOnlyVerbsOfTheWordFile) {
  EXPECT_EQ(Essai(std::nullopt, "he have", kLivres).apres(), "he has");
  EXPECT_EQ(Essai(std::nullopt, "they is", kLivres).apres(), "they are");

  const auto lignes = read_lines(kLivres + "english5.zub");
  const auto mots = lire_paires(kLivres + "english1.zub");
  // Both reads give optionals that are dereferenced just below, so a missing file has to end the
  // test here.
  ASSERT_TRUE(lignes && mots);
  std::set<std::string> anglais;
  for (const Trad_enr& p : *mots) anglais.insert(p.anglais);
  Lecteur_conjug lecteur(*lignes);
  Etape_conjug etape;
  std::set<std::string> infinitifs;
  int enregistrements = 0;
  while (lecteur.suivante(etape)) {
    ASSERT_TRUE(etape.enregistrement) << etape.lignes[0];
    ++enregistrements;
    const Conjug_enr& r = etape.enr;
    EXPECT_TRUE(anglais.count(r.infinitif)) << r.infinitif << " is the English side of a word pair";
    infinitifs.insert(r.infinitif);
    // "be" is the one infinitive let off the pattern checked below, since its forms are not the
    // infinitive plus one form in s.
    if (r.infinitif == "be") continue;
    EXPECT_EQ(r.temps, "present") << r.infinitif;
    // Row 2 is left out of the list on purpose; it is the row that must end in s, checked on the
    // next line.
    for (size_t i : {0, 1, 3, 4, 5}) EXPECT_EQ(r.formes[i], r.infinitif);
    EXPECT_EQ(r.formes[2].back(), 's') << r.infinitif;
  }
  // An empty or misread file would pass the loop without a single check, so a minimum number of
  // records is required.
  EXPECT_GT(enregistrements, 300);
  for (const char* modal : {"can", "may", "must", "shall", "will"}) EXPECT_FALSE(infinitifs.count(modal)) << modal;
  for (const char* verbe : {"be", "have", "do", "go"}) EXPECT_TRUE(infinitifs.count(verbe)) << verbe;
}

TEST(ConjugaisonAng, PassingOverAbsentFormsGivesTheLiteralWalksText) {
  // [have been] is a form of two words. The word list below holds "have", "has" and "been"
  // separately, so the form turns up only when the draw puts them side by side with a single space
  // between.
  const std::vector<std::string> fichier =
      avec(kGoBe, {"[cry]", "present", "cry", "cry", "cries", "cry", "cry", "cry", "[have been]", "present",
                   "have been", "have been", "has been", "have been", "have been", "have been"});
  const std::vector<std::string> mots = {"he",  "He",  "they",  "I",    "go",  "goes", "GO",   "is",
                                         "are", "cry", "cries", "dogs", "has", "have", "been", "am"};
  const char* const kSeparateurs[] = {" ", " ", " ", ", ", ". ", "\r\n", "  "};
  // A fixed seed lets a failing text come up again when the same build is run again; the assertion
  // prints it.
  std::mt19937 hasard(108);
  Essai e(fichier, "");
  for (int essai = 0; essai < 300; ++essai) {
    std::string texte = mots[hasard() % mots.size()];
    // The first word is followed by 0 to 9 more, so a text has 1 to 10 words. A plain space fills
    // three of the seven separator slots, which keeps pronouns and verbs adjacent often enough to
    // matter.
    for (size_t j = hasard() % 10; j > 0; --j) texte += kSeparateurs[hasard() % 7] + mots[hasard() % mots.size()];
    e.boites.anglais.ecrire(texte);
    ASSERT_EQ(e.apres(), reference_ang::conjugaison_litterale(texte, fichier)) << texte;
  }
}

TEST(EtapesAng, TheFrenchToEnglishRunCallsThemOnceInstalled) {
  // The table of stages is shared by the whole program. It is copied, emptied so that only the
  // stages installed here can run, and put back at the end for the tests that follow.
  const Etapes_trad avant = etapes_trad();
  etapes_trad() = {};
  installer_etapes_ang();
  essai_trad::Seance s({"un", "a", "pomme", "apple", "il", "he", "aller", "go"}, {});
  fixtures::write_file(s.dossier.file("english5.zub"), join_lines(kGoBe));
  s.fenetre.coches = {1, 1, 0};
  s.boites.francais.ecrire("un pomme, il aller");
  traduire_en_anglais(s.c(), "un pomme, il aller");
  // The word pairs alone would give "a apple, he go". "an" and "goes" can only come from the
  // installed stages, so both show that the driver called them.
  EXPECT_EQ(s.boites.anglais.texte(), "an apple, he goes");
  etapes_trad() = avant;
}

}  // namespace
