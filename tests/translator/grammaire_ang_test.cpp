// article_an and ordre_mots_ang over small expression lists: the cases of
// both phases, the walk's resumptions, the stop, and the pair index against
// the literal walk through the list on random texts.
#include "translator/grammaire_ang.h"

#include <gtest/gtest.h>

#include <random>

#include "fenetre_essai.h"
#include "reference_ang.h"
#include "translator/grammaire_ang_internal.h"

namespace {

// The stage run over `texte` with the English sides given (their French
// sides are "x"); the window's stop after `arret` tests (-1 never).
struct Essai {
  // The window, boxes and state are declared before c, so they are destroyed after the context
  // built on them. The stage writes its result into this boites, where texte() reads it.
  essai_trad::Fenetre_essai fenetre;
  Boites_trad boites;
  Etat_traducteur etat;
  std::unique_ptr<Contexte_trad> c;

  // The word list stays empty: only expressions feed these stages here. The text is in the English
  // box before the context is made, and the window is visible so that a stage is not stopped from
  // the start.
  Essai(const std::vector<std::string>& anglais, const std::string& texte, long arret = -1) {
    std::vector<Trad_enr> expressions;
    for (const std::string& a : anglais) expressions.push_back({"x", a});
    fenetre.visible = true;
    fenetre.arret_apres_tests = arret;
    boites.anglais.ecrire(texte);
    c = std::make_unique<Contexte_trad>(fenetre, boites, construire_listes(expressions, {}), "/nonexistent/", etat);
  }
  const std::string& texte() const { return boites.anglais.texte(); }
};

TEST(ArticleAn, TheCasesOfItsSweeps) {
  struct Cas {
    std::string texte, attendu;
    const char* pourquoi;
  };
  // In "Canada a apple" the last letter of Canada, the space and the lone "a" already look like an
  // article before a vowel. That match is refused because a letter precedes it, and the good "a
  // apple" further on is then left unchanged.
  const Cas cas[] = {
      {"a apple", "an apple", "a vowel after one space"},
      {"A orange", "An orange", "the a keeps its case, the n is small"},
      {"a yacht", "an yacht", "y counts as a vowel"},
      {"a egg is here", "an egg is here", "at the very start of the text"},
      {"I saw A Egg and a ice", "I saw An Egg and an ice", "any case; a new sweep after each change"},
      {"a year, a uniform", "an year, an uniform", "only the first letter is looked at"},
      {"Canada a apple", "Canada a apple", "the first occurrence follows a letter: the string is done"},
      {"a  apple", "a  apple", "two spaces"},
      {"a\r\napple", "a\r\napple", "a line break is not the space"},
      {"(a orange) a apple", "(an orange) an apple", "after a non-letter"},
      {"", "", "an empty box"},
  };
  // Each case goes through both overloads, the one returning a string and the one working on the
  // box, so that they cannot drift apart.
  for (const Cas& k : cas) {
    EXPECT_EQ(article_an(k.texte), k.attendu) << k.pourquoi;
    Essai e({}, k.texte);
    article_an(*e.c);
    EXPECT_EQ(e.texte(), k.attendu) << "in the box: " << k.pourquoi;
  }
}

// The "hocat" case traced: "house big cat" becomes "big house cat", and the walk resumes at offset
// 6, the length of "house ". It then reads "use" and "cat", finds "cat use" held and swaps them,
// which gives "big ho" + "cat use".
TEST(OrdreMotsAng, PairsDoubledWordsResumptionsAndStop) {
  // In the doubled-word cases a removal or a kept pair clears the previous word. So "the the the
  // dog" loses one copy, not two: the third "the" has nothing to be compared with.
  struct Cas {
    // The English sides of the expressions. With none, no swapped order can be held, so those
    // cases show the doubled-word phase alone.
    std::vector<std::string> liste;
    std::string texte, attendu;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {{"a big house"}, "house big", "big house", "only the swapped order is held"},
      {{"a big house", "house big"}, "house big", "house big", "both orders held"},
      {{"big houses"}, "house big", "house big", "neither held as whole words"},
      {{"Big House!"}, "HOUSE big", "big HOUSE", "case ignored in the list, each word keeps its own"},
      {{"dog big"}, "big dog's bone", "dog big's bone", "the apostrophe ends the second word"},
      {{"bone dog's"}, "big dog's bone", "big bone dog's", "the next first word keeps its apostrophe"},
      {{"big house", "cat use"}, "house big cat", "big hocat use",
       "after a swap the walk resumes after the old separator, inside the new text"},
      {{"big house"}, "house, big house", "house, big house", "a mark stops the first word"},
      {{"big house"}, "house  big", "house  big", "two spaces make no pair"},
      {{}, "the the dog", "the dog", "a doubled word loses its second copy"},
      {{"the theory"}, "the the dog", "the dog", "the theory does not hold the the"},
      {{"yes the the"}, "the the dog", "the the dog", "held doubled"},
      {{}, "it was the the.", "it was the.", "the character after the copy stays"},
      {{}, "The the dog", "The the dog", "case counts"},
      {{}, "the  the dog", "the  the dog", "two spaces: no previous word"},
      {{}, "the, the dog", "the, the dog", "punctuation: no previous word"},
      {{}, "ends with the the", "ends with the the", "a word that ends the text is never compared"},
      {{}, "the the the dog", "the the dog", "after a removal the next word has no previous word"},
      {{"is is"}, "is is is x", "is is is x", "after a kept doubled word too"},
      {{}, "", "", "an empty box"},
  };
  // clang-format on
  for (const Cas& k : cas) {
    // A stage rewrites its box, so every case needs a session of its own.
    Essai e(k.liste, k.texte);
    ordre_mots_ang(*e.c);
    EXPECT_EQ(e.texte(), k.attendu) << k.pourquoi;
  }
}

TEST(OrdreMotsAng, AStopAfterAnElementKeepsTheChangesAndSkipsPhaseTwo) {
  // Two elements: every lookup that finds nothing yields twice.
  std::vector<std::string> liste = {"big house"};
  // With "big house" already in the list, this makes one entry more than an element holds, so the
  // last one opens a second element.
  for (int i = 0; i < kEntreesParElement; ++i) liste.push_back(std::string("w").append(std::to_string(i)));
  struct Cas {
    long arret;
    std::string attendu;
    const char* pourquoi;
  };
  // The text has one change for each phase: "house big" to swap and "the the" to shorten. What
  // remains of each tells how far the stage got before the stop.
  const Cas cas[] = {
      {1, "house big the the.", "stopped after the first element of the first lookup: nothing applied"},
      {2, "big house the the.", "the first pair swapped, stopped in the next lookup: phase 2 never runs"},
      {-1, "big house the.", "not stopped"},
  };
  for (const Cas& k : cas) {
    Essai e(liste, "house big the the.", k.arret);
    ordre_mots_ang(*e.c);
    EXPECT_EQ(e.texte(), k.attendu) << k.pourquoi;
  }
}

TEST(OrdreMotsAng, ThePairIndexFindsWhatTheLiteralWalkFinds) {
  // "dog" beside "dog's" and "the" beside "The" make the random texts meet the apostrophe and
  // letter-case rules often.
  const std::vector<std::string> mots = {"the", "big", "house", "dog's", "dog", "a", "The", "BIG", "is"};
  // A fixed seed makes a failing text come back on the next run.
  std::mt19937 hasard(107);
  const auto pioche = [&](size_t n) { return mots[hasard() % n]; };
  // The single space fills three of the seven places, so pairs are common; the other separators
  // are there to break them.
  const char* const kSeparateurs[] = {" ", " ", " ", "  ", ", ", "\r\n", "-"};
  for (int essai = 0; essai < 300; ++essai) {
    std::vector<std::string> liste;
    const size_t n_liste = hasard() % 8;
    for (size_t i = 0; i < n_liste; ++i) {
      std::string cote = pioche(mots.size());
      // Each listed side has one to four words, and the list has zero to seven sides, so the empty
      // list is drawn too.
      for (size_t j = hasard() % 4; j > 0; --j) cote += kSeparateurs[hasard() % 7] + pioche(mots.size());
      liste.push_back(cote);
    }
    std::string texte = pioche(mots.size());
    for (size_t j = hasard() % 12; j > 0; --j) texte += kSeparateurs[hasard() % 7] + pioche(mots.size());

    // Both sessions get the same list and text but separate boxes, since the first run changes its
    // own. The second is given the literal search explicitly and serves as the reference.
    Essai rapide(liste, texte);
    ordre_mots_ang(*rapide.c);
    Essai litteral(liste, texte);
    reference_ang::Porteurs_litteraux porteurs(litteral.c->listes());
    ordre_mots_ang(*litteral.c, porteurs);
    ASSERT_EQ(rapide.texte(), litteral.texte()) << texte;
  }
}

}  // namespace
