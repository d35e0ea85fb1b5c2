// The pronoun counts and the politeness rewrite, through the conjugation
// stage over an english4.zub without records (or with être) and without
// elision.
#include "translator/french/politesse_fr.h"

#include <gtest/gtest.h>

#include "seance_fr.h"
#include "translator/french/etapes_fr.h"

namespace {

using essai_fr::Seance_fr;

TEST(PolitesseFr, CountsOnlyWholeWords) {
  // Words such as "projet", "ville", "bon" and "fils" hold a pronoun's letters and must not count,
  // since these counts decide which rewrite runs.
  const Compte_pronoms n = compter_pronoms("Je, JE je. tu Il on ELLE elles ils nous vous \"x\" projet ville bon fils");
  EXPECT_EQ(n.nb_je, 3);
  EXPECT_EQ(n.nb_tu, 1);
  EXPECT_EQ(n.nb_il, 3) << "il, on and elle; not elles, ville or bon";
  EXPECT_EQ(n.nb_ils, 2) << "ils and elles; not fils";
  EXPECT_EQ(n.nb_nous, 1);
  EXPECT_EQ(n.nb_vous, 1);
  EXPECT_EQ(n.nb_guillemets, 2);
}

TEST(PolitesseFr, EdgeCases) {
  struct Cas {
    std::string avant, apres;
    const char* pourquoi;
    // Without the record the verb keeps its form, which shows the rewrite alone; with it, "Vous
    // es" goes on to "Vous êtes".
    bool etre = false;  // a record for être in english4.zub
  };
  // The formal rewrite comes first and the familiar one second, both chosen from counts taken
  // before either. In the last row "tu" thus becomes "vous" and then "tu" again.
  const Cas cas[] = {
      {"Tu es l\xE0. Tu viens ?", "Vous es l\xE0. Tu viens ?", "no je: the first tu only"},
      {"Tu es l\xE0. Tu viens ?", "Vous \xEAtes l\xE0. Tu viens ?", "then the conjugation writes person 5", true},
      {"TU VIENS", "VOUS VIENS", "capitals"},
      {"Tu", "Vous", "a capital T"},
      {"tU", "vous", "a small t"},
      {"ta maison", "votre maison", "ta"},
      {"Ta maison", "Votre maison", "Ta"},
      {"C'est TA.", "C'est VOTRE.", "TA between a space and a full stop"},
      {"TA MAISON", "Votre MAISON", "TA at the start of the text"},
      {"Je t'aime", "Je t'aime", "one je: the familiar rewrite only, and no vous"},
      {"t'aime", "vous aime", "t' with a space after vous"},
      {"Je vous aime", "Je te aime", "je vous: te"},
      {"Je vais avec vous.", "Je vais avec toi.", "a full stop after it: toi"},
      {"Je vous?", "Je te?", "a question mark keeps te"},
      {"Asseyez-vous, je pars.", "Asseyez-tu, je pars.", "the hyphen before it blocks toi"},
      {"\"Je pars\" et \"je reste\", vous et tu.", "\"Je pars\" et \"je reste\", vous et vous.",
       "two je within four quotation marks: the formal rewrite only"},
      {"projet vous", "projet vous", "no je in projet: nothing familiar"},
      {"Je sais que tu viens", "Je sais que tu viens", "both rewrites: the familiar one turns back the vous"},
  };
  const auto etre = essai_fr::enregistrement("\xEAtre", "present", {"suis", "es", "est", "sommes", "\xEAtes", "sont"});
  for (const Cas& c : cas) {
    // An empty list of lines, not a missing file: without the file the conjugation skips the
    // politeness rewrites and these rows would test nothing.
    Seance_fr s({}, c.etre ? etre : std::vector<std::string>{});
    // Coche1 off keeps the closing elision away from results such as "Je te aime", which are
    // expected as the rewrite leaves them.
    s.fenetre.coches[0] = 0;
    EXPECT_EQ(s.passer(conjugaison_fr, c.avant), c.apres) << c.pourquoi;
  }
}

}  // namespace
