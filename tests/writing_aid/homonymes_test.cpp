/*
 * Checks the ten search stages that look for words spelled nearly like a given one, and the list
 * built from their results. Each stage returns line numbers of one small word base, which the
 * helpers turn back into spellings. Stages run in rising order and give their finds in line order,
 * so the list's order depends on both.
 */
#include "writing_aid/homonymes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base_fixture.h"

namespace {

// Built at the first call and shared by all the tests. The words include near misses, repeats,
// other capitals and an empty line, so adding one can change what several cases expect.
const Base_mots& base() {
  static const Base_mots b = fixtures::base_de(fixtures::lignes(
      {"chats",  "achat",  "cha",    "hat",   "chat.", "CHAT",  "faute", "fote", "mai", "mal",   "ballon", "aller",
       "moison", "maisom", "naison", "Paris", "Paris", "paris", "",      "chat", "cht", "chaat", "chut",   "chhat"}));
  return b;
}

std::vector<std::string> etape(const std::string& mot, int s) {
  std::vector<std::string> out;
  for (uint32_t n : lignes_etape_homonymes(base(), mot, s)) out.emplace_back(base().ligne(n));
  return out;
}

// The list after the ten stages, through the listing rule.
std::vector<std::string> liste(const std::string& mot) {
  // The same object takes the finds of all the stages, because a repeat can come from two
  // different stages.
  Liste_homonymes l;
  for (int s = 1; s <= kEtapesHomonymes; ++s)
    for (uint32_t n : lignes_etape_homonymes(base(), mot, s)) l.ajouter(base().ligne(n), mot);
  return l.entrees();
}

TEST(Homonymes, EachStageFindsItsNearWords) {
  using V = std::vector<std::string>;
  struct Cas {
    std::string mot;
    int etape;
    V trouves;
    const char* pourquoi;
  };
  // Stage 1 adds or removes one letter at either end: chats and achat, cha and hat. Stage 8 does
  // so inside the word, and stage 10 changes one inner letter, with the first and last letters
  // kept.
  const Cas cas[] = {
      {"chat", 1, {"chats", "achat", "cha", "hat"}, "not ‹chat.›: a full stop at the end does not count"},
      {"fote", 6, {"faute"}, "o read for au"},
      {"faute", 7, {"fote"}, "au read for o"},
      {"mal", 2, {"mai"}, "l read for i"},
      {"mai", 3, {"mal"}, "i read for l"},
      {"balon", 8, {"ballon"}, "an inner letter missing"},
      {"balon", 9, {"ballon"}, "the third letter doubled"},
      {"aler", 9, {}, "the second letter is never doubled"},
      {"aler", 8, {"aller"}, ""},
      {"chat", 8, {"cht", "chaat", "chhat"}, "missing or added inside"},
      {"maison", 10, {"moison"}, "not ‹maisom› (last letter) nor ‹naison› (first)"},
      {"chat", 10, {"chut"}, "one inner letter different, not none"},
      {"chat", 1, {"chats", "achat", "cha", "hat"}, ""},
      {"ut", 8, {}, "two letters: stages 8 to 10 find nothing"},
      {"ut", 10, {}, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(etape(c.mot, c.etape), c.trouves) << c.mot << " " << c.etape << ": " << c.pourquoi;
  for (int s = 2; s <= 7; ++s) EXPECT_TRUE(etape("chat", s).empty()) << "no l, i, y, o or au in ‹chat›: stage " << s;
}

TEST(Homonymes, TheListHoldsEachSpellingOnceAndNeverTheWord) {
  const auto l = liste("balon");
  EXPECT_EQ(std::count(l.begin(), l.end(), "ballon"), 1) << "found by stages 8 and 9, listed once";
  // Paris stands twice in the base and is listed once, while paris remains beside it. The search
  // itself ignores capitals, or pari would not find Paris.
  EXPECT_EQ(liste("pari"), (std::vector<std::string>{"Paris", "paris"})) << "capitals count for repeats";
  const auto chat = liste("chat");
  EXPECT_EQ(std::count(chat.begin(), chat.end(), "CHAT"), 0) << "the current word in any capitals";
  EXPECT_EQ(std::count(chat.begin(), chat.end(), "chat"), 0);
  EXPECT_EQ(std::count(chat.begin(), chat.end(), ""), 0) << "nor an empty line";
  EXPECT_EQ(chat.front(), "chats") << "stage order, then line order";
}

}  // namespace
