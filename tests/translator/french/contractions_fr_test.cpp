// Contractions, word order and repeated words over a small expression list
// and a small english4.zub, each case run through the stage and through its
// literal reference.
#include <gtest/gtest.h>

#include "reference_fr.h"
#include "seance_fr.h"
#include "translator/french/etapes_fr.h"

namespace {

using essai_fr::Seance_fr;

// The French sides most rows share. "le chat noir" knows "chat noir" but not "noir chat", "ballon
// rouge" does the same for its pair, and "nous nous levons" makes "nous nous" a legitimate
// repetition.
const std::vector<std::string> kCotes = {"le chat noir", "nous nous levons", "ballon rouge"};
// One record whose lines can protect a "de le" standing before them. The empty persons matter too:
// an empty line taken as a protection would fit any "de le" and block the whole first phase.
const std::vector<std::string> kConjugaisons =
    essai_fr::enregistrement("manger", "present", {"mange", "manges", "", "", "", ""});

// One row: the text before and after, and the data it runs on. A row that leaves out the later
// members gets the shared lists and no stop.
struct Cas {
  std::string avant, apres;
  const char* pourquoi;
  std::vector<std::string> cotes = kCotes;
  // No value stands for a missing english4.zub, in which case "de le mange" is contracted like any
  // other.
  std::optional<std::vector<std::string>> conjugaisons = kConjugaisons;
  // Stop tests before travail hides, for the stage and for the reference.
  long arret = -1;
  // Kept apart from arret because the two sides may yield at different moments. In the row with 6
  // and 10, the reference makes two tests in phase 1, then two for each of the four pairs of "du
  // pain le le x" (one for the pair, one for the single item). That is 10, so the eleventh test
  // falls in the lookup of the repeated "le" in phase 3.
  long arret_litteral = -1;
};

// A row must hold for the stage and for the reference, so a change of behaviour has to be made in
// both. Several rows pin down results that look odd, such as the full stop lost after a repeated
// word or the pair that starts inside "ballon"; they are part of what the stage must reproduce.
TEST(ContractionsFr, EdgeCases) {
  // clang-format off
  const Cas cas[] = {
      {"la maison de le voisin", "la maison du voisin", "de le"},
      {"De le pain", "Du pain", "the first letter kept"},
      {"de les amis et de des amis", "des amis et des amis", "de les, then de des"},
      {"DE LES amis", "Des amis", "the rest in small letters"},
      {"\xC0 le march\xE9", "au march\xE9", "\xC0 le, no case kept"},
      {"il parle \xE0 les enfants", "il parle aux enfants", "\xE0 les"},
      {"a le march\xE9", "a le march\xE9", "accents count"},
      {"la mode le soir", "la mode le soir", "a letter before de le"},
      {"mode les amis de les enfants", "mode les amis des enfants", "the search passes over mode les"},
      {"voil\xE0 les enfants", "voil\xE0 les enfants", "voil\xE0 les is no contraction, and the phase ends"},
      {"voil\xE0 les amis \xE0 les enfants", "voil\xE0 les amis aux enfants", "the one after it is contracted"},
      {"de le mange", "de le mange", "a line of english4.zub after de le protects it"},
      {"de le manger et de le mangeoire", "de le manger et de le mangeoire", "the line need only begin what follows"},
      {"de le mange et de le pain", "de le mange et de le pain", "a protected de le blocks the later ones"},
      {"de le mange et de les amis", "de le mange et des amis", "rows 2 to 4 go on"},
      {"[MANGER] de le [manger]", "[MANGER] de le [manger]", "header lines protect too, case ignored"},
      {"de le mange et de le pain", "du mange et du pain", "no english4.zub: nothing protected", kCotes,
       std::nullopt},
      {"de le\r\nvoisin", "de le\r\nvoisin", "no space after le"},
      {"noir chat", "chat noir", "only the other order stands in the list"},
      {"un noir chat", "un chat noir", "un noir left, then noir chat swapped"},
      {"noir chat", "noir chat", "a letter follows chat noir in the only side", {"le chat noire"}},
      {"noir chat", "noir chat", "both orders present", {"le chat noir", "noir chat"}},
      {"blanc chien", "blanc chien", "neither order present"},
      {"noir, chat", "noir, chat", "a comma after the first word"},
      {"noir  chat", "noir  chat", "two spaces"},
      {"rouge ballon vole", "ballon rouge vole", "the next pair starts inside ballon, then rouge vole"},
      {"le le chat mange.", "le chat mange.", "a repeated word"},
      {"Le le chat", "Le le chat", "case counts"},
      {"le, le chat", "le, le chat", "a comma between"},
      {"nous nous levons", "nous nous levons", "the list holds nous nous"},
      {"nous nous levons", "nous nous levons", "a side ending with nous nous", {"on dit nous nous"}},
      {"tr\xE8s tr\xE8s.", "tr\xE8s ", "the second copy goes with the full stop"},
      {"le le le chat", "le le chat", "the scan has passed the remaining copy"},
      {"le chat chat", "le chat chat", "nothing after the last word"},
      {"de le pain noir chat", "du pain noir chat", "a stop in phase 2 keeps the contraction", {"le chat noir"},
       kConjugaisons, 3, 3},
      {"de le pain le le x", "du pain le le x", "a stop in phase 3", {"le chat noir"}, kConjugaisons, 6, 10},
      {"", "", "an empty text"},
  };
  // clang-format on
  for (const Cas& c : cas)
    essai_fr::verifier(contractions_fr, reference_fr::contractions_fr, Seance_fr::fichiers(c.cotes, c.conjugaisons),
                       c.avant, c.apres, c.pourquoi, c.arret, c.arret_litteral);
}

}  // namespace
