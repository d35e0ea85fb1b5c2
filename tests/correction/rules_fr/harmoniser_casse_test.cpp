/*
 * Pins how harmoniser_casse settles the case of a letter from its neighbours, through one list of
 * short texts run by verifier_etape. The cases cover texts too short to have neighbours, letters
 * that decide the case, and characters that block a change.
 */
#include "correction/rules_fr/harmoniser_casse.h"
#include "correction/rules_fr/cas_regles.h"

namespace {

// Changes made earlier in the text count for later letters: in "reCOn" the C becomes small first,
// and only then does the O stand between small letters. Neighbours of different cases can still
// settle it: the n in "DOnc" makes the O small, while the z in "XOz" does not.
TEST(HarmoniserCasse, Voisins) {
  // clang-format off
  verifier_etape(harmoniser_casse, {
      {"", "", "empty"},
      {"O", "O", "one character"},
      {"sO", "sO", "two characters: no position has two neighbours"},
      {"sOn", "son", "small on both sides"},
      {"Son", "Son", "the first character is never rewritten"},
      {"deC", "dec", "a small sure letter writes the last character small"},
      {"baC.", "bac.", "the same at the second position"},
      {"aC.", "aC.", "no step at the first position, and no letter after the C"},
      {"DOnc", "Donc", "a small sure letter after it inside a word"},
      {"reCOn", "recon", "the e writes the C small, then the O is written small"},
      {"AcT", "ACT", "a sure capital after it"},
      {"NoN", "NON", "a sure capital after it"},
      {"sOs", "sos", "small on both sides"},
      {"XoZ", "XOZ", "capitals on both sides"},
      {"XOz", "XOz", "neighbours of different cases"},
      {"apOn", "apon", "p counts as a letter before the O"},
      {"aPa", "aPa", "P is never rewritten"},
      {"x Ce", "x Ce", "a capital at a word start keeps its case"},
      {"Oui Ce", "Oui Ce", "a capital at a word start keeps its case"},
      {"a C", "a C", "a space blocks every step"},
      {"1O1", "1O1", "digits are no letters"},
      {"l'On", "l'On", "an apostrophe blocks"},
      {"éCole", "éCole", "an accented letter is no letter here"},
      {"s¤O\r\nOs", "s¤O\r\nOs", "the mark, CR and LF block and stay"},
      {"mÉs", "mÉs", "accented capitals are never rewritten"},
      {"CoDE", "CODE", "capitals on both sides of the o"},
      {"nOn", "non", "small on both sides"},
  });
  // clang-format on
}

}  // namespace
