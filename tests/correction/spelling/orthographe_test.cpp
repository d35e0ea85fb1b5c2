// The entry points of the spelling pass: the choice of the pass by level,
// the final clean-up of gaps and spaces with its limit, a stop, and the
// dictionary file of the language.
#include "correction/spelling/orthographe.h"

#include <gtest/gtest.h>

#include <random>

#include "common/langue.h"
#include "common/text_file.h"
#include "correction/dictionary/ligne_dico.h"
#include "poste_test.h"
#include "support/fixtures.h"

namespace {
using test_orthographe::corriger;
using test_orthographe::Poste_orthographe_enregistreur;
using test_orthographe::W;

// Runs whole correction passes through corriger_orthographe, corriger and passe_orthographe, and
// checks the returned text along with what the recording poste was shown. That object also carries
// the hooks by which a test watches the progress and asks for a stop. The tests cover the choice
// of pass by level, the clean-up and its length limit, stopping part way, reading the dictionary
// file and a run over random input. The language setting is shared by the whole program, so the
// test that changes it puts it back.
const std::string kEcart = "\xA4";

// A text of exactly `longueur` characters holding gaps and double spaces.
std::string texte_de_longueur(size_t longueur) {
  std::string t;
  // Fourteen characters, with one gap and one double space for the clean-up to find.
  const std::string ligne = "mot" + kEcart + "mot  mot\r\n";
  while (t.size() + ligne.size() <= longueur) t += ligne;
  // Fills up to the exact length: 30,000 is 2,142 lines and 12 x's. The filler has no space or
  // gap, so it adds nothing to tidy. A length under 14 would give x's only.
  t += std::string(longueur - t.size(), 'x');
  return t;
}

// Level 0 still turns the gap into a space but keeps the double space of the text.
TEST(Orthographe, EachLevelEndsWithNoGapAndNoDoubleSpace) {
  for (int niveau : kNiveauxOrthographe) {
    Poste_orthographe_enregistreur poste;
    const std::string r =
        corriger_orthographe(niveau, "a" + kEcart + "b  c", Dico_orthographe::depuis_entrees({}), poste);
    EXPECT_EQ(r, niveau == 0 ? "a b  c" : "a b c") << "level " << niveau;
  }
  // The dictionary holds "a", which is in the text, yet no space is added after it as a
  // replacement would do.
  EXPECT_EQ(corriger(7, "a" + kEcart + "b", {"a"}), "a b") << "a level that is not one runs no pass";
}

// The entry is found inside "xchcval" and split from the x before it, and the line holding only
// dots disappears.
TEST(Orthographe, LevelsAboveThirtyRunTheirOwnPass) {
  for (int niveau : {35, 50, 75, 100})
    EXPECT_EQ(corriger(niveau, "xchcval\r\n...\r\nx", {"cheval"}), "x cheval \r\nx") << niveau;
}

// The limit is inclusive: exactly 30,000 characters are still tidied, without a message.
TEST(Orthographe, TidiesGapsAndSpacesUpToThirtyThousandCharacters) {
  Poste_orthographe_enregistreur poste;
  const std::string r = corriger_orthographe(2, texte_de_longueur(30000), Dico_orthographe(), poste);
  EXPECT_EQ(r.find(kEcart), std::string::npos);
  EXPECT_EQ(r.find("  "), std::string::npos);
  EXPECT_TRUE(poste.messages.empty());
}

TEST(Orthographe, ALongerTextKeepsItsGapsAndSaysSoOnce) {
  Poste_orthographe_enregistreur poste;
  const std::string texte = texte_de_longueur(30001);
  const std::string r = corriger_orthographe(2, texte, Dico_orthographe(), poste);
  // One character over the limit and nothing is tidied, not even the first part of the text. The
  // empty dictionary ensures that no replacement blurs the comparison.
  EXPECT_EQ(r, texte);
  ASSERT_EQ(poste.messages.size(), 1u);
  EXPECT_EQ(poste.messages[0].texte, W("Le texte extrait est trop long pour être totalement corrigé."));
  EXPECT_EQ(poste.messages[0].titre, W("Corrections d'espaces"));
}

TEST(Orthographe, ShowsItsCaptionAndAProgressInRange) {
  Poste_orthographe_enregistreur poste;
  corriger_orthographe(5, "chcval chcval\r\nchcval", Dico_orthographe::depuis_entrees({"cheval"}), poste);
  EXPECT_EQ(poste.etapes, std::vector<std::string>{"Correction du texte"});
  ASSERT_FALSE(poste.pourcentages.empty());
  EXPECT_EQ(poste.pourcentages.front(), 0);
  // Starts at 1 because each value is compared with the one before it; the first is checked on its
  // own.
  for (size_t i = 1; i < poste.pourcentages.size(); ++i) {
    EXPECT_GE(poste.pourcentages[i], 0);
    EXPECT_LE(poste.pourcentages[i], 100);
    EXPECT_NE(poste.pourcentages[i], poste.pourcentages[i - 1]) << "only a change is shown";
  }
}

TEST(Orthographe, AStopKeepsTheReplacementsMadeAndSkipsTheLineTidying) {
  // Stopped at the end of a step of the walk past half the text.
  std::string texte = "chcval\r\n";
  // The text is 140 characters long, so its middle falls among these lines: the first "chcval" is
  // already replaced when the stop comes and the second isn't reached.
  for (int i = 0; i < 20; ++i) texte += "zzzz\r\n";
  texte += "\r\n\r\nchcval" + kEcart + "x";
  Poste_orthographe_enregistreur poste;
  bool arret = false;
  // Once set, arret stays set, so a later value can't cancel the stop.
  poste.sur_pourcentage = [&](int v) { arret = arret || v >= 50; };
  poste.arret = [&] { return arret; };
  const std::string r = corriger_orthographe(5, texte, Dico_orthographe::depuis_entrees({"cheval"}), poste);
  std::string attendu = "cheval \r\n";
  for (int i = 0; i < 20; ++i) attendu += "zzzz\r\n";
  attendu += "\r\n\r\nchcval x";
  EXPECT_EQ(r, attendu) << "the second word is left, the empty lines stay, the gap still becomes a space";

  // The same text without a stop must come out differently; otherwise the test would pass even if
  // the stop were ignored.
  Poste_orthographe_enregistreur sans_arret;
  EXPECT_NE(corriger_orthographe(5, texte, Dico_orthographe::depuis_entrees({"cheval"}), sans_arret), attendu);
}

TEST(Orthographe, AStopDuringADictionaryScanLeavesThatWord) {
  Poste_orthographe_enregistreur poste;
  // Counts the stop tests: -1 until progress first rises above 0, then 0. The && in arret keeps it
  // from counting earlier. The first counted test brings it to 1 and answers no, the second brings
  // it to 2 and stops the pass.
  int apres = -1;
  poste.sur_pourcentage = [&](int v) {
    if (v > 0 && apres < 0) apres = 0;
  };
  // The first test after the first replacement ends its step; the second is
  // made after the first dictionary line of the next word.
  poste.arret = [&] { return apres >= 0 && ++apres >= 2; };
  // Two entries stand before "cheval" so that the scan for the second word is cut off before
  // reaching it. With "cheval" first, the word could be matched before the stop.
  const auto dico = Dico_orthographe::depuis_entrees({"aaaa", "bbbb", "cheval"});
  EXPECT_EQ(corriger_orthographe(5, "chcval chcval", dico, poste), "cheval chcval");
  Poste_orthographe_enregistreur sans_arret;
  EXPECT_EQ(corriger_orthographe(5, "chcval chcval", dico, sans_arret), "cheval cheval ");
}

TEST(Orthographe, ReadsTheDictionaryOfTheLanguageAndAgainWhenItChanges) {
  fixtures::Program_folder dossier;
  // The language must be set before chemin_dico() is called, because the path depends on it.
  langue_correction().francais = 1;
  Poste_orthographe_enregistreur poste;
  EXPECT_EQ(passe_orthographe(5, "chcval\r\n...\r\nx" + kEcart + "y", poste), "chcval \r\nx y")
      << "no dictionary: nothing replaced, noise lines and gaps still handled";
  EXPECT_TRUE(poste.messages.empty()) << "and nothing said";

  fixtures::write_file(chemin_dico(), ligne_dico_pleine("cheval") + "\r\n");
  EXPECT_EQ(passe_orthographe(5, "chcval", poste), "cheval ");
  // Neither new entry corrects "chcval", so the unchanged word proves that "cheval" is no longer
  // remembered from the first file.
  fixtures::write_file(chemin_dico(), ligne_dico_pleine("chameau") + "\r\n" + ligne_dico_pleine("chcvalier") + "\r\n");
  EXPECT_EQ(passe_orthographe(5, "chcval", poste), "chcval") << "the new file is read";

  // The path changes with the language, so this write goes to another file and leaves the French
  // one as it is.
  langue_correction().francais = 0;
  fixtures::write_file(chemin_dico(), ligne_dico_pleine("horse") + "\r\n");
  EXPECT_EQ(passe_orthographe(5, "horsc", poste), "horse ") << "dico_ang.zub for English";
  // Puts French back for the tests that run after this one in the same process.
  langue_correction().francais = 1;
}

}  // namespace

namespace {

// Checks properties that must hold for whatever comes out, since no exact result is known for
// random input. A crash or an endless loop at some level would also show here.
TEST(Orthographe, AnyTextAndAnyDictionaryEndTidiedWithoutAFault) {
  // Bytes drawn mostly from letters, marks, gaps and line breaks.
  const std::string alphabet = std::string("abcehijlnortuvCEILO0158?!.,;:'`-_^|/ \r\n\r\n") + "\xA4\xA4\xE9\xA8";
  // A fixed seed makes each run draw the same texts, so a failure can be repeated. Adding or
  // removing a draw changes everything drawn after it.
  std::mt19937 alea(7);
  auto tirer = [&](size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += alphabet[alea() % alphabet.size()];
    return s;
  };
  for (int essai = 0; essai < 300; ++essai) {
    std::vector<std::string> entrees;
    for (int i = 0; i < 12; ++i) {
      std::string e = tirer(1 + alea() % 9);
      // An entry is one dictionary line, so it can't hold a line break.
      for (auto& c : e)
        if (c == '\r' || c == '\n') c = 'a';
      entrees.push_back(e);
    }
    // An empty entry ends the level 30 scan, so it comes last, where the twelve drawn entries can
    // still be read before it.
    entrees.push_back("");
    const auto dico = Dico_orthographe::depuis_entrees(entrees);
    // From 0 to 119 characters, so the empty text can occur and the length limit of the clean-up
    // is never reached.
    const std::string texte = tirer(alea() % 120);
    for (int niveau : kNiveauxOrthographe) {
      Poste_orthographe_enregistreur poste;
      const std::string r = corriger_orthographe(niveau, texte, dico, poste);
      ASSERT_EQ(r.find(kEcart), std::string::npos) << niveau << " [" << texte << "]";
      // Level 0 is excepted because it leaves double spaces as they are.
      if (niveau != 0) {
        ASSERT_EQ(r.find("  "), std::string::npos) << niveau << " [" << texte << "]";
      }
    }
  }
}

}  // namespace
