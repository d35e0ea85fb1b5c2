// Article gender over a small expression list, each case run through the
// stage and through its literal reference.
#include <gtest/gtest.h>

#include "reference_fr.h"
#include "seance_fr.h"
#include "translator/french/etapes_fr.h"

namespace {

using essai_fr::Seance_fr;

// "poste" and "garde" stand under both genders, "jour" and "soir" under the masculine and "lettre"
// under the feminine, which supplies the flags the four rows need. No side begins with U, so "un"
// finds an empty range.
const std::vector<std::string> kNeuf = {"la poste", "le poste de radio", "la lettre", "le jour",    "le garde",
                                        "la garde", "ce soir",           "ce garde",  "cette garde"};

struct Cas {
  std::string avant, apres;
  const char* pourquoi;
  std::vector<std::string> cotes = kNeuf;
  // Passed for the stage and the reference alike, since both must yield at the same points here.
  // With 1, the lookup of "le x" in the first block uses the allowed test and that of "la poste"
  // is stopped before it writes.
  long arret_apres_tests = -1;
};

// The second word is compared together with the character that ends it. "la poste jour" at the end
// of a text therefore meets the side "le jour", while the same words followed by a full stop or a
// space would not, as the rows with "lettre." and "lettre et" show.
TEST(GenreArticle, EdgeCasesAndTheFourRowsOfTheDecision) {
  // clang-format off
  const Cas cas[] = {
      {"la poste jour", "le poste jour", "row 1: M1 F1 M2, no F2: masculine"},
      {"le poste lettre", "la poste lettre", "row 2: M1 by le poste de radio, F1, F2 by la lettre: feminine"},
      {"la jour garde", "le jour garde", "row 3: M1, no F1, M2 and F2: masculine"},
      {"le lettre garde", "la lettre garde", "row 4: F1, M2 and F2: feminine"},
      {"le poste lettre.", "le poste lettre.", "the second-word text holds its full stop"},
      {"le poste lettre et", "le poste lettre et", "in a line the second-word text ends with its space"},
      {"la jour est", "la jour est", "M1 alone matches no row"},
      {"Le jour garde", "le jour garde", "the masculine written back in small letters"},
      {"cette soir garde", "ce soir garde", "block 4: six characters give way to three"},
      {"elle poste lettre", "elle poste lettre", "le after a letter is not examined"},
      {"le poste-x le poste lettre", "le poste-x la poste lettre",
       "a hyphen in the first word turns it away; the search goes on"},
      {"le 2e le poste lettre", "le 2e la poste lettre", "so does a digit"},
      {"un fois tasse", "une fois tasse", "F1 from a side beginning with une fois and a space",
       {"une fois pour toutes", "un fois", "une tasse"}},
      {"la chat", "le chat", "at the end, M2 and F2 compare the bare forms with whole sides",
       {"le ", "le chat", "la chat"}},
      {"un fois tasse", "un fois tasse", "no side begins with U"},
      {"le x la poste jour", "le x le poste jour", "looked up in block 1, then changed by block 2"},
      {"le x la poste jour", "le x la poste jour", "a stop in the second lookup: the later blocks do not run",
       kNeuf, 1},
      {"", "", "an empty text"},
  };
  // clang-format on
  for (const Cas& c : cas)
    essai_fr::verifier(genre_article, reference_fr::genre_article, Seance_fr::fichiers(c.cotes), c.avant, c.apres,
                       c.pourquoi, c.arret_apres_tests, c.arret_apres_tests);
}

}  // namespace
