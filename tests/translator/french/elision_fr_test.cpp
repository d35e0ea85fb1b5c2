// Elision, each case run through the stage and through its literal
// reference, with the sweeps counted by their stop tests.
#include <gtest/gtest.h>

#include "reference_fr.h"
#include "seance_fr.h"
#include "translator/french/etapes_fr.h"

namespace {

using essai_fr::Seance_fr;

// One row: the text, the expected result, and the window settings given to both sessions before
// they run.
struct Cas {
  std::string avant, apres;
  const char* pourquoi;
  // A sweep applies one rule at most, so a text with two elisions needs three sweeps, the last
  // finding nothing.
  long balayages = -1;  // sweeps, counted by their stop tests (-1: not checked)
  // Goes into coches[0]. At 0 the stage leaves before its first stop test, hence the expected
  // count of 0 sweeps in the first row.
  int coche1 = 1;
  // With 1, the first sweep passes its test and writes its elision; the second is stopped before
  // it looks at the text.
  long arret = -1;
};

TEST(ElisionFr, EdgeCases) {
  const Cas cas[] = {
      {"le avion", "le avion", "Coche1 not ticked", 0, 0},
      {"un avion", "un avion", "no literal: one sweep", 1},
      {"le avion", "l'avion", "at the start of the text", 2},
      {"x\r\nle avion (le avion 2le avion", "x\r\nl'avion (l'avion 2l'avion", "after LF, ( and a digit"},
      {"Le Ami QUE IL que elle la Y", "L'Ami QU'IL qu'elle l'Y", "the text's case stays"},
      {"ce avion Ce est", "c'avion C'est", "only the next word's first letter is looked at"},
      {"de une, me aime, te ouvre, la usine", "d'une, m'aime, t'ouvre, l'usine", "one rule of each group"},
      {"le \xE9t\xE9 le homme le  avion le\r\navion", "le \xE9t\xE9 le homme le  avion le\r\navion",
       "no rule for \xE9, h, two spaces or a line break"},
      {"se aime ne ose je ai si il", "se aime ne ose je ai si il", "no rule for se, ne, je, si"},
      {"l'avion qu'il", "l'avion qu'il", "already elided"},
      {"le ami de le enfant", "l'ami de l'enfant", "two elisions, then a sweep that finds nothing", 3},
      {"elle aime le avion", "elle aime le avion", "the first le a lies inside elle aime and blocks the rule"},
      {"il aime le avion", "il aime l'avion", "the first le a is a word start"},
      {"x'le avion", "x'le avion", "an apostrophe before the word"},
      {"\xE7le avion", "\xE7le avion", "\xE7 before the word"},
      {"\xE9le avion", "\xE9le avion", "an accented letter before the word"},
      {"le ami de le enfant", "l'ami de le enfant", "a stop at the second sweep keeps the first elision", 2, 1, 1},
      {"", "", "an empty text", 1},
  };
  // Both sessions are new for each row, so their test counters start afresh and one row's ticks or
  // stop cannot reach the next.
  for (const Cas& c : cas) {
    Seance_fr rapide;
    Seance_fr litterale;
    for (Seance_fr* s : {&rapide, &litterale}) {
      s->fenetre.coches[0] = c.coche1;
      s->fenetre.arret_apres_tests = c.arret;
    }
    EXPECT_EQ(rapide.passer(elision_fr, c.avant), c.apres) << c.pourquoi;
    EXPECT_EQ(litterale.passer(reference_fr::elision_fr, c.avant), c.apres) << "literal: " << c.pourquoi;
    // The count is compared on both sides, which also holds the stage to one stop test per sweep,
    // however it searches.
    if (c.balayages >= 0) {
      EXPECT_EQ(rapide.fenetre.tests, c.balayages) << c.pourquoi;
      EXPECT_EQ(litterale.fenetre.tests, c.balayages) << "literal: " << c.pourquoi;
    }
  }
  // The output holds no literal left to elide, so running the stage on it must give it back
  // unchanged. A rule that matched its own result would show here.
  Seance_fr s;
  const std::string une_fois = s.passer(elision_fr, "le ami de le enfant que il");
  EXPECT_EQ(s.passer(elision_fr, une_fois), une_fois) << "a second run changes nothing";
}

}  // namespace
