// Random texts over random small lists: each stage gives the text of its
// literal reference.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "reference_fr.h"
#include "seance_fr.h"
#include "translator/french/etapes_fr.h"

namespace {

using essai_fr::enregistrement;
using essai_fr::operator+;
using essai_fr::Seance_fr;

// clang-format off
const std::vector<std::string> kMots = {
    "chat",   "Chat",  "maison", "pomme", "avion", "ami",   "enfant", "noir",    "rouge",   "ballon", "mange",
    "mangeons", "manger", "mangent", "MANGE", "peux", "nous", "NOUS",  "il",     "ils",     "tu",     "vous",
    "je",     "que",   "elle",   "puis",  "c\x9C" "ur", "\xE9t\xE9", "porte", "tr\xE8s", "jeudi", "sommes",
    "es",     "ta",    "t'aime", "voil\xE0", "mode", "etc.", "\xFF" "nous", "pas", "ne", "quoi", "contre-attaque", "contre", "attaquons"};
// clang-format on
const std::vector<std::string> kDeterminants = {"un", "une", "le", "la",  "les",  "sa",  "son", "ce", "cette", "de",
                                                "du", "des", "au", "aux", "\xE0", "mon", "ma",  "Le", "DE",    "Un"};
// Masculine and feminine forms side by side, so that the sides drawn can speak for both genders of
// the same noun.
const std::vector<std::string> kGenres = {"le", "la", "ce", "cette", "un", "une"};
// Two nouns are enough: with so few, the random sides and the random texts meet often, and the
// gender decision gets both yes and no answers.
const std::vector<std::string> kNoms = {"chat", "garde"};
// In "le chat garde " the second word is compared as "garde " with its space, so the side "la
// garde " matches and "la garde" does not; at the end of a text it is the reverse.
const std::vector<std::string> kFins = {"", " "};
// The single space stands four times among twelve entries, so a third of the draws give
// neighbouring words that the pair rules can work on.
const std::vector<std::string> kSeparateurs = {" ", " ", " ", " ", "  ", ", ", ". ", " ? ", "\r\n", "-", "'", "\""};

// The imperative shares its infinitive with the present and has empty persons, one verb has a
// hyphen inside its forms, and the last entry puts loose lines and a header without forms between
// or after the records.
const std::vector<std::string> kConjugaisons[] = {
    enregistrement("manger", "present", {"mange", "manges", "mange", "mangeons", "mangez", "mangent"}),
    enregistrement("manger", "imperatif", {"", "mange", "", "mangeons", "mangez", ""}),
    enregistrement("pouvoir", "present", {"peux", "peux", "peut", "pouvons", "pouvez", "peuvent"}),
    enregistrement("\xEAtre", "present", {"suis", "es", "est", "sommes", "\xEAtes", "sont"}),
    enregistrement("contre-attaquer", "present",
                   {"contre-attaque", "contre-attaques", "contre-attaque", "contre-attaquons", "contre-attaquez",
                    "contre-attaquent"}),
    {"une ligne hors d'un enregistrement", "[vide]", ""},
};

TEST(EquivalenceFr, EachStageGivesTheTextOfItsLiteralReference) {
  // A fixed seed, so that a failing text comes back when the same build is run again.
  std::mt19937 hasard(38);
  // The list must not be empty, since its size is the divisor. The reference returned points into
  // the list itself.
  const auto un = [&](const std::vector<std::string>& v) -> const std::string& { return v[hasard() % v.size()]; };
  const auto mot = [&] {
    const unsigned r = hasard() % 6;
    // Of six draws, three give a general word, two a determiner and one a noun.
    return r < 3 ? un(kMots) : r < 5 ? un(kDeterminants) : un(kNoms);
  };
  const std::vector<std::pair<const char*, std::pair<essai_fr::Etape, essai_fr::Etape>>> etapes = {
      {"accord_determinant", {accord_determinant, reference_fr::accord_determinant}},
      {"genre_article", {genre_article, reference_fr::genre_article}},
      {"contractions_fr", {contractions_fr, reference_fr::contractions_fr}},
      {"conjugaison_fr", {conjugaison_fr, reference_fr::conjugaison_fr}},
      {"elision_fr", {elision_fr, reference_fr::elision_fr}},
  };
  int textes = 0;
  std::map<std::string, int> changes;  // texts each stage changed
  // 150 lists with 20 texts each give the 3000 texts checked at the end.
  for (int liste = 0; liste < 150; ++liste) {
    std::vector<std::string> cotes;
    // From 0 to 15 sides, so the empty expression list is covered as well.
    const int n = static_cast<int>(hasard() % 16);
    for (int i = 0; i < n; ++i) {
      std::string cote = hasard() % 2 ? un(kDeterminants) + " " + un(kMots) : un(kMots) + " " + un(kMots);
      if (hasard() % 3 == 0) cote += " " + mot();
      // Sides that are whole texts the article gender compares with: a
      // determiner and a word with the character that ends it.
      if (hasard() % 2 == 0) cote = un(kGenres) + " " + un(kNoms) + un(kFins);
      cotes.push_back(cote);
    }
    std::vector<std::string> conjugaisons;
    // Each block is kept two times out of three, in the order of the table; a list may end up with
    // none.
    for (const auto& e : kConjugaisons)
      if (hasard() % 3) conjugaisons = conjugaisons + e;
    // Both sessions get the same lists and serve all 20 texts, so a stage that kept something from
    // an earlier text would drift from its reference.
    Seance_fr rapide(cotes, conjugaisons);
    Seance_fr litterale(cotes, conjugaisons);
    for (int t = 0; t < 20; ++t, ++textes) {
      std::string texte;
      const int longueur = 4 + static_cast<int>(hasard() % 20);
      for (int i = 0; i < longueur; ++i) {
        // Now and then a determiner of the article gender and two nouns.
        if (hasard() % 4 == 0) texte += un(kGenres) + " " + un(kNoms) + " " + un(kNoms) + " ";
        // The last word gets a separator only half the time, because the stages treat a word that
        // touches the end of the text differently.
        texte += mot() + (i + 1 < longueur || hasard() % 2 ? un(kSeparateurs) : "");
      }
      const int coche1 = hasard() % 4 ? 1 : 0;
      rapide.fenetre.coches[0] = litterale.fenetre.coches[0] = coche1;
      for (const auto& [nom, paire] : etapes) {
        // Each stage starts from the same random text and not from the previous stage's result, so
        // a difference belongs to the stage named.
        const std::string attendu = litterale.passer(paire.second, texte);
        ASSERT_EQ(rapide.passer(paire.first, texte), attendu) << nom << " on \"" << texte << "\"";
        changes[nom] += attendu != texte;
      }
    }
  }
  EXPECT_EQ(textes, 3000);
  // Equality alone would also hold if no text were ever changed; more than 100 changed texts out
  // of 3000 show that the rules were reached.
  for (const auto& [nom, paire] : etapes) EXPECT_GT(changes[nom], 100) << nom << ": the texts give it work";
}

}  // namespace
