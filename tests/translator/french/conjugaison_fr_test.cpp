// The conjugation stage over an english4.zub with records for manger
// (present and imperative), être and pouvoir, each case run through the stage
// and through its literal reference.
#include <gtest/gtest.h>

#include "reference_fr.h"
#include "seance_fr.h"
#include "translator/french/etapes_fr.h"

namespace {

using essai_fr::enregistrement;
using essai_fr::Seance_fr;
using essai_fr::operator+;

// Runs conjugaison_fr over short texts with records built here instead of a full verb file. The
// stage finds forms of a known verb, works out the person from pronouns, endings and neighbouring
// words, and puts that person's form in place; later come the pass for modal verbs and the
// elision. The tables differ in the records they supply, and the last tests stop the stage early
// or leave the records out.
const std::vector<std::string> kManger =
    enregistrement("manger", "present", {"mange", "manges", "mange", "mangeons", "mangez", "mangent"});
// Forms are known by position, so the persons without an imperative keep an empty string. Leaving
// them out would turn mange into person 1.
const std::vector<std::string> kMangerImperatif =
    enregistrement("manger", "imperatif", {"", "mange", "", "mangeons", "mangez", ""});
const std::vector<std::string> kEtre =
    enregistrement("\xEAtre", "present", {"suis", "es", "est", "sommes", "\xEAtes", "sont"});
const std::vector<std::string> kPouvoir =
    enregistrement("pouvoir", "present", {"peux", "peux", "peut", "pouvons", "pouvez", "peuvent"});

struct Cas {
  std::string avant, apres;
  const char* pourquoi;
};

TEST(ConjugaisonFr, EdgeCases) {
  // The subject decides, not the form found: "Les chats mangeons" gets person 6 from the s before
  // the space, and "Le chat mangeons" falls back to person 3. Where no subject pronoun is in the
  // text, or ne pas or a modal form stands before, the infinitive is written instead, so "Mange !"
  // becomes "Manger !".
  const Cas cas[] = {
      {"je manger", "je mange", "the infinitive found, je gives person 1"},
      {"Je MANGER", "Je MANGE", "the case of the occurrence"},
      {"Nous mange.", "Nous mangeons.", "nous at the start of the text"},
      {"Il vous mangez", "Il vous mange", "il vous at the start decides, not vous"},
      {"il ne pas mange", "il ne pas manger", "after ne pas: the infinitive"},
      {"je peux mangeons", "je peux manger", "after a form of pouvoir"},
      {"peux mangeons", "Pouvoir manger", "a modal form at the start counts; peux itself has no subject"},
      {"Le chat mangeons", "Le chat mange", "nothing to go by: person 3"},
      {"Les chats mangeons", "Les chats mangent", "the ending s and a space: person 6"},
      {"Puis mangeons", "Puis mangeons", "puis at the start is no plural subject"},
      {"Mange-nous ?", "Mangeons-nous ?", "a pronoun joined by a hyphen"},
      {"Mange-nous", "Manger-nous", "nothing after -nous: the hyphen rule does not apply"},
      {"Et mange il ?", "Et mange-t-il ?", "a pronoun after the form, joined with -t-"},
      {"Et mangent ils ?", "Et mangent-ils ?", "ils, joined with -"},
      {"Et mange ils ?", "Et mangent-ils ?", "il before s is not il; ils gives person 6"},
      {"mange il ?", "Mange-t-il ?", "at the start of the text the first letter becomes a capital"},
      {"Mange !", "Manger !", "no subject pronoun in the text: the infinitive"},
      {"Mangeons jeudi, il pleut.", "Manger jeudi, il pleut.", "je before u is no pronoun: rule 12"},
      {"le mangeable", "le mangeable", "only inside a longer word"},
      {"Tu es l\xE0", "Vous \xEAtes l\xE0", "the formal rewrite, then person 5"},
      {"Je veux que mangeons les pains", "Je veux que mangent les pains", "after que, les gives person 6"},
      {"Je veux que mangeons du pain", "Je veux que manger du pain", "after que, du gives the infinitive"},
      {"MANGE-NOUS ? Mange-nous ?", "MANGEONS-NOUS ? MANGEONS-nous ?", "a form once in capitals stays so"},
  };
  // Être is needed for "Tu es", which turns into "Vous êtes", and pouvoir for the rows with peux;
  // without their records those forms would not be known as verbs.
  const auto fichier = kManger + kEtre + kPouvoir;
  for (const Cas& c : cas)
    essai_fr::verifier(conjugaison_fr, reference_fr::conjugaison_fr, Seance_fr::fichiers({}, fichier), c.avant, c.apres,
                       c.pourquoi);
}

// The imperative record leaves persons 1, 3 and 6 empty: an empty form is
// never written over an occurrence, and at the start of the text the
// counters choose its person.
TEST(ConjugaisonFr, ImperativeRecords) {
  // Both records of manger are in the file, so the present can still act: "je manger" becomes "je
  // mange" through it, and the empty first person of the imperative must not wipe that out.
  const Cas cas[] = {
      {"Il mange.", "Il mange.", "person 3 of the imperative is empty: the form stays"},
      {"je manger", "je mange", "so is person 1"},
      {"mange il ?", "Mange-t-il ?", "and person 3 after -t-il"},
      {"Mange-nous", "Mangeons-nous", "the infinitive at the start, nous the only pronoun: person 4"},
      {"Mangez, vous !", "Mangez, vous !", "vous the only pronoun: person 5"},
      {"Mange, tu !", "Mange, vous !", "tu the only pronoun counted: person 2 (the formal rewrite ran first)"},
  };
  for (const Cas& c : cas)
    essai_fr::verifier(conjugaison_fr, reference_fr::conjugaison_fr,
                       Seance_fr::fichiers({}, kManger + kMangerImperatif), c.avant, c.apres, c.pourquoi);
}

// The order of the passes shows in what is left undone when the work ends between them.
TEST(ConjugaisonFr, AStopInTheModalPassKeepsTheChangesAndRunsNoElision) {
  // A count of 0 makes the first stop test end the work. By then Mange has become Mangeons, but
  // "je peux mangeons" has not become "je peux manger", and "le avion" keeps its le because the
  // elision comes later.
  essai_fr::verifier(conjugaison_fr, reference_fr::conjugaison_fr, Seance_fr::fichiers({}, kManger + kPouvoir),
                     "Mange-nous le avion ? je peux mangeons", "Mangeons-nous le avion ? je peux mangeons",
                     "the first stop test is the modal pass's", 0, 0);
}

TEST(ConjugaisonFr, WithoutItsFileOnlyTheElisionRuns) {
  // No conjugation lines are given here, so "tu manger" stays as it is; with the record it would
  // be rewritten to vous and a form of person 5. The changed "l'avion" shows that the stage did
  // not simply return at once.
  essai_fr::verifier(conjugaison_fr, reference_fr::conjugaison_fr, Seance_fr::fichiers({}), "tu manger le avion",
                     "tu manger l'avion", "no politeness, no conjugation, the elision");
}

}  // namespace
