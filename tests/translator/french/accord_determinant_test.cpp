// Determiner agreement over small expression lists, each case run through the
// stage and through its literal reference.
#include <gtest/gtest.h>

#include "reference_fr.h"
#include "seance_fr.h"
#include "translator/french/etapes_fr.h"

namespace {

using essai_fr::Seance_fr;

// Feeds short texts to accord_determinant together with a few expressions that serve as its only
// knowledge of gender and number. The stage puts a determiner and the word after it together,
// looks for that group in the expressions, and changes the determiner when only another form is
// found. A row of the table gives the list, the text before and after, and the number of stop
// tests to let pass, where -1 means no stop.
struct Cas {
  std::vector<std::string> cotes;
  std::string avant, apres;
  const char* pourquoi;
  long arret_apres_tests = -1;
};

// A probe must begin at a word's start but may end inside one: "le chat" is found in "le chaton
// noir". Only its first occurrence is judged, so in "une belle chatte et le chat" it is met inside
// "belle chatte", after a letter, and rejected, although a good one follows. With a stop count of
// 1 the first test passes and the second ends the work, which leaves the replacement already made
// in place.
TEST(AccordDeterminant, EdgeCases) {
  // clang-format off
  const Cas cas[] = {
      {{"la maison de campagne"}, "Le maison", "la maison", "phase 3: only the alternative is present; the capital is lost"},
      {{"la maison de campagne", "un maison rouge"}, "le maison", "le maison", "own form and alternative both present"},
      {{"un chien"}, "le maison", "le maison", "neither present"},
      {{"le chaton noir"}, "la chat", "le chat", "a probe may end inside a word of the list"},
      {{"une belle chatte et le chat"}, "la chat", "la chat", "only the first occurrence counts: inside belle chatte"},
      {{"des chats"}, "un chat", "des chat", "phases 1 to 10 leave it, phase 11 finds des chat"},
      {{"la mange"}, "elle mange", "elle mange", "le after a letter is no determiner"},
      {{"une mange"}, "chacun mange", "chacun mange", "un after a letter"},
      {{"une des"}, "l'un des", "l'un des", "un after an apostrophe"},
      {{"une porte"}, "un porte-monnaie", "une porte-monnaie", "the word stops at the hyphen"},
      {{"le c", "la c\x9C" "ur"}, "le c\x9C" "ur", "la c\x9C" "ur", "the word is c\x9Cur, \x9C being a letter"},
      {{"une chose"}, "un  chat", "une  chat", "a second space: an empty word, bare determiners as probes"},
      {{"une chat"}, "un\r\nchat", "un\r\nchat", "no space after un: no occurrence"},
      {{"les robe"}, "la robe et le chat dort", "la robe et le chat dort",
       "phase 9 looks for la only when no le remains after the scan position"},
      {{"ce chose", "ce maison"}, "cette chose, cette maison", "ce chose, cette maison",
       "the scan resumes at the old end of chose, past the second cette"},
      {{"la maison de campagne"}, "Le maison, le maison", "la maison, le maison",
       "a stop during the second lookup keeps the first replacement", 1},
      {{}, "le maison", "le maison", "an empty list"},
      {{"la maison"}, "", "", "an empty text"},
  };
  // clang-format on
  for (const Cas& c : cas)
    essai_fr::verifier(accord_determinant, reference_fr::accord_determinant, Seance_fr::fichiers(c.cotes), c.avant,
                       c.apres, c.pourquoi, c.arret_apres_tests, c.arret_apres_tests);
}

}  // namespace
