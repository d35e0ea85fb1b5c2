#include "correction/rules_en/chaines.h"

#include "correction/rules_en/chaine_ang.h"
#include "correction/rules_fr/cas_regles.h"
#include "correction/rules_fr/harmoniser_casse.h"

namespace {

// Rounds of the chain as the driver runs them, with an empty rule file: its
// step (the first of each round) then changes nothing and is left out here.
std::string tours(std::string_view utf8, int francais, int nombre_tours = 2) {
  std::string texte = w(utf8);
  for (int tour = 0; tour < nombre_tours; ++tour)
    for (const Etape_chaine& e : etapes_regles(francais)) e.executer(texte);
  return cp1252::to_utf8(texte);
}

TEST(Chaines, ChoixDeLaLangue) {
  // The set chooser writes -1 for French, start-up begins at 1; 0 is English.
  for (int francais : {-1, 1}) {
    EXPECT_EQ(etapes_regles(francais).data(), etapes_regles_fr().data()) << francais;
    EXPECT_EQ(etapes_regles(francais).size(), etapes_regles_fr().size()) << francais;
  }
  EXPECT_EQ(etapes_regles(0).data(), etapes_regles_ang().data());
  EXPECT_EQ(etapes_regles(0).size(), etapes_regles_ang().size());
  for (const Etape_chaine& e : etapes_regles(0)) {
    EXPECT_TRUE(e.nom.starts_with("regles_ang_")) << e.nom;
    EXPECT_NE(e.executer, &harmoniser_casse) << e.nom;
  }
}

TEST(Chaines, SeuleLaChaineDeLaLangueTourne) {
  struct Cas_langue {
    int francais;
    const char* entree;
    const char* attendu;
    const char* pourquoi;
  };
  const std::vector<Cas_langue> cas = {
      {-1, "cncore nOus café", "encore nous café", "French: the start of the text mended, the case harmonised"},
      {1, "cncore nOus café", "encore nous café", "any nonzero switch is French"},
      {0, "cncore nOus café", "cncore nOus cafe",
       "English: no French table, no case harmonisation, accents off the small vowels"},
      {0, "Fin^", "Fin.", "English: a stray circumflex is a full stop"},
      {-1, "Fin^", "Fin^", "French: a circumflex is mended only beside its vowel"},
  };
  for (const Cas_langue& c : cas) EXPECT_EQ(tours(c.entree, c.francais), c.attendu) << c.pourquoi;
}

TEST(Chaines, LeDeuxiemeTourVoitLaCasseHarmonisee) {
  // The first round's harmonisation writes the capital I small; only then
  // does the exact rule for "¤tich" find it, in the second round.
  EXPECT_EQ(tours("du¤tIchier", -1, 1), "du¤tichier");
  EXPECT_EQ(tours("du¤tIchier", -1, 2), "du¤fichier");
}

TEST(Chaines, TexteFrancaisEntier) {
  // Step by step: "cll" and "llc" (2), "rsDn" (9), "t^e", " unb ", " ies ", ". l! ", LF "d.un" (10),
  // "o$si", "chiels " (11), "nnar" ending the text (12), then the harmonisation writes the O of nOus
  // and the I of tIchier small; in the second round the exact "¤tich" rule (12) mends tichier.
  // "cst" has no rule and stays.
  const std::string entree =
      "Ccllc nuit, le persDnnel cst parti. l! a dit qu'il faut unb t^ete.\r\n"
      "D.un autre côté, ies fichiels du¤tIchier sont ici¤po$sibles, nOus connar";
  const std::string attendu =
      "Celle nuit, le personnel cst parti. Il a dit qu'il faut une tête.\r\n"
      "d'un autre côté, les fichiers du¤fichier sont ici¤possibles, nous connai";
  EXPECT_EQ(tours(entree, -1), attendu);
  EXPECT_EQ(tours(attendu, -1), attendu) << "the result is a fixed point of the chain";
}

TEST(Chaines, TexteAnglaisEntier) {
  // Step by step: "v8r", "r0", "t0", "o/o" (2, first table), "2o", "5o", then "0o" (2, second table),
  // ". l! " and "f1n" (4), ", B", ", T", "^", "é" and "de8" ending the text (5). "Tbe", "1ong" and "ca]m"
  // have no rule and stay; the comma before "But" becomes a full stop.
  const std::string entree =
      "Tbe r0ad t0 the v8ry end, But it is 1ong. l! said¤that 2oo men\r\n"
      "came at 5o o/o of the speed^ They were ca]m and f1ne, Then left the café de8";
  const std::string attendu =
      "Tbe road to the very end. But it is 1ong. Il said¤that 200 men\r\n"
      "came at 50 % of the speed. They were ca]m and fine. Then left the cafe des";
  EXPECT_EQ(tours(entree, 0), attendu);
  EXPECT_EQ(tours(attendu, 0), attendu) << "the result is a fixed point of the chain";
}

}  // namespace
