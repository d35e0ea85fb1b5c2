// Level 30: gaps, "?", noise characters, a missing thin letter, the
// punctuation that closes a line and the choice of the best match.
#include <gtest/gtest.h>

#include "poste_test.h"

namespace {
using test_orthographe::corriger;
using test_orthographe::W;

// Runs the level 30 pass on short texts with tiny dictionaries and compares the whole corrected
// text. A match is kept when its cost is at most a quarter of the entry's length, in whole
// numbers: 1 point for "chat", 2 for "chaussure". The tests follow a match from reading its
// characters to closing the line and choosing among several entries.
struct Cas {
  std::string texte;
  // The order matters: entries are scanned as listed, and some of them end the scan.
  std::vector<std::string> entrees;
  // Includes the space written after a replaced word, so "chat " and "chat" are different results.
  std::string attendu;
  const char* pourquoi;
};

void verifier(const std::vector<Cas>& cas) {
  for (const auto& c : cas) EXPECT_EQ(corriger(30, c.texte, c.entrees), c.attendu) << c.pourquoi;
}

// The same comma gives opposite results by length. Its 2 points exceed 4 / 4 = 1 for "chat" but
// equal 9 / 4 = 2 for "chaussure", whose replacement then puts a space before the comma.
TEST(Niveau30, EndsAMatchAtAGapOrBeforeTheFirstCharacterThatDoesNotFit) {
  verifier({
      {"chat noir", {"chat"}, "chat noir", "the gap belongs to the match; the double space is tidied"},
      {W("chat¤noir"), {"chat"}, "chat noir", "an uncertain gap becomes the space"},
      {"chat, noir", {"chat"}, "chat, noir", "ending before a comma costs two points, more than 4 / 4"},
      {"chaussure, vertes", {"chaussure"}, "chaussure , vertes", "nine letters afford the two points"},
      {"chat?", {"chat"}, "chat?", "a ? after the entry costs 5 and the match is refused"},
  });
}

// For four letters the limit is 1, so the ? for "a" passes and the ? for "c", at 2, doesn't. Seven
// letters give 7 / 4 = 1 as well, which is why "c?ateau" stays.
TEST(Niveau30, ReadsAQuestionMarkForALetterAtTheLettersCost) {
  verifier({
      {"ch?t noir", {"chat"}, "chat noir", "? for a costs 1"},
      {"ch?t", {"chat"}, "chat ", "the whole rest of the line, cost 1 <= 4 / 4"},
      {"cho?", {"chat"}, "cho?", "o for a fits no row"},
      {"?hat", {"chat"}, "?hat", "? for c costs 2, over the limit"},
      {"c?ateau", {"chateau"}, "c?ateau", "? for h costs 3, over 7 / 4"},
  });
}

// "maison" has six letters and a limit of 6 / 4 = 1. The stray "t" at 1 point just fits, and the
// "r" at 5 is far over.
TEST(Niveau30, DropsNoiseAndPassesOverWhatTheTextLacks) {
  // clang-format off
  verifier({
      {"mai_son ", {"maison"}, "maison ", "a mark inside a word is dropped at no cost"},
      {"aujourdhui ", {"aujourd'hui"}, "aujourd'hui ", "the entry's apostrophe is passed over"},
      {W("pommede¤terre "), {"pomme de terre"}, "pomme de terre ",
       "a space of the entry passed over, another matched by the gap"},
      {W("ch¤at noir"), {"chat"}, "chat noir", "an uncertain gap inside a word stands for nothing"},
      {"mai.-son ", {"maison"}, "maison ", "two marks dropped"},
      {"maitson ", {"maison"}, "maison ", "a t after a thin letter is noise at one point"},
      {"maisron ", {"maison"}, "maisron ", "a small r dropped elsewhere costs 5"},
  });
  // clang-format on
}

// The number of marks and the last one choose the punctuation. In the last case the entry brings
// its own full stop, and the mark stays in the text after a space.
TEST(Niveau30, TakesTheNoiseMarksThatCloseALineInAsPunctuation) {
  verifier({
      {"bonjour_.-", {"bonjour"}, "bonjour... ", "three marks"},
      {"bonjour-.", {"bonjour"}, "bonjour: ", "two marks ending with a full stop"},
      {"bonjour_,", {"bonjour"}, "bonjour; ", "two marks ending with a comma"},
      {"bonjour'", {"bonjour"}, "bonjour, ", "one mark"},
      {"bonjour.'", {"bonjour."}, "bonjour. '", "an entry ending with a full stop takes no comma"},
  });
}

// Cases two and three differ by one entry. Without "abc" the scan goes on to "LAB X", which covers
// the whole text; with it the scan stops and "l'a'b" is kept.
TEST(Niveau30, WeighsTheLengthOfAMatchAgainstItsCost) {
  // clang-format off
  verifier({
      {"chat noir", {"chat", "Chat"}, "chat noir", "a best that covers its own length ends the scan at once"},
      {"lab x", {"l'a'b", "LAB X"}, "lab x", "a best that passed over characters of its entry lets longer lines be read"},
      {"lab x", {"l'a'b", "abc", "LAB X"}, "l'a'b x", "a line not longer than suite_meilleur ends the scan"},
      {"lab x", {"l'a'b", "L'A'B'"}, "L'A'B' x", "same end and cost: the match that used more of its entry wins"},
  });
  // clang-format on
}

// The same two entries in both orders show that only what precedes the empty line is searched.
TEST(Niveau30, AnEmptyDictionaryLineEndsTheScan) {
  verifier({
      {"chcval", {"", "cheval"}, "chcval", "the empty entry ends the scan before cheval is read"},
      {"chcval", {"cheval", ""}, "cheval ", "after it, nothing changes"},
  });
}

}  // namespace
