// Levels 35 to 100: every position of a line looked up, the line join, and
// the readings that each level adds.
#include <gtest/gtest.h>

#include <algorithm>

#include "poste_test.h"

namespace {
using test_orthographe::corriger;
using test_orthographe::Poste_orthographe_enregistreur;
using test_orthographe::W;

// Each row carries its own level, so one table can set the same text against two levels. When
// attendu equals texte, the row states that the pass must leave the text alone.
struct Cas {
  int niveau;
  std::string texte;
  std::vector<std::string> entrees;
  std::string attendu;
  // A borrowed pointer: what it points at must outlive the row, which the literals in the tables
  // do.
  const char* pourquoi;
};

// Every row gets a new dictionary and a new host through corriger, so no row depends on the one
// before it. EXPECT_EQ lets the rest of the table run after a failure, hence the level and the
// reason in the message.
void verifier(const std::vector<Cas>& cas) {
  for (const auto& c : cas)
    EXPECT_EQ(corriger(c.niveau, c.texte, c.entrees), c.attendu) << c.niveau << ": " << c.pourquoi;
}

// The x is followed by no separator, yet chat is found behind it and a space is put between them.
// The walks of the lower levels look up word starts, so there the same kind of text stays as it
// is.
TEST(ParcoursPositions, FindsAnEntryInsideARunOfLettersAtEveryLevel) {
  for (int niveau : {35, 50, 75, 100})
    verifier({
        {niveau, "xchat noir", {"chat"}, "x chat noir", "found at c and set apart from the x"},
        {niveau, "chat", {"chat"}, "chat", "an entry equal to the whole line"},
        {niveau, "chat\r\nchat noir", {"chat"}, "chat\r\nchat noir", "after it the walk goes on at the next line"},
    });
}

// The join rewrites the text when the break falls inside a word of the entry. For correction,
// "cor" and "rection" become one word, the space that followed it comes next, and the break goes
// before "du". When the break stands where the entry has a space, as in "le chat", or after a
// hyphen, both lines keep their text.
TEST(ParcoursPositions, PutsAWordCutByALineBreakBackTogether) {
  // clang-format off
  verifier({
      {35, "il est cha\r\nt noir", {"chat"}, "il est chat \r\nnoir", "the break moves behind the entry"},
      {35, "il est le\r\nchat noir", {"le chat"}, "il est le\r\nchat noir",
       "a two-word entry that begins with the first line leaves it"},
      {35, "il a-\r\nt-il fait", {"a-t-il"}, "il a-\r\nt-il fait", "a first line ending with - stays"},
      {35, "il est cha", {"chat"}, "il est cha", "the last line has nothing to join"},
      {50, "la cor\r\nrection du texte", {"correction"}, "la correction \r\ndu texte", "level 50 joins too"},
      {50, "de\r\nterre battue", {"de terre"}, "de\r\nterre battue", "first line part put back"},
      {75, "un cor\r\nde chasse au loup", {"cor de chasse"}, "un cor\r\nde chasse au loup",
       "an entry whose first space follows the first line"},
      {100, "la cor\r\nrection du texte", {"correction"}, "la correction \r\ndu texte", "and level 100"},
  });
  // clang-format on
}

// The first two rows share text and entry, so the level alone makes the difference. In the third,
// chat has four characters against two in "at" and is passed over, although the letters on both
// sides of the break would spell it.
TEST(ParcoursPositions, Level50JoinsOnlyANextLineOfThreeCharactersOrMore) {
  verifier({
      // The two gaps stand for nothing; only an entry no longer than the
      // next line is tried.
      {50, "xx \xA4\xA4\r\nab", {"ab"}, "xx \r\nab", "a next line of two characters is not joined at 50"},
      {75, "xx \xA4\xA4\r\nab", {"ab"}, "xx ab\r\n", "75 joins it whatever its length"},
      {75, "xx ch\r\nat", {"chat"}, "xx ch\r\nat", "an entry longer than the next line is not tried"},
  });
}

// A reading is accepted while its cost is at most a quarter of the length. A cost of 2 passes for
// 9 characters (2.25) and fails for 6 (1.5). Reading ? as "ch" uses up two letters of the entry
// for one of the text, which lines "evalier" up again; with one letter, e would meet h.
TEST(ParcoursPositions, Level50ReadsAQuestionMarkForOneOrTwoCharacters) {
  verifier({
      {50, "?arche", {"marche"}, "?arche", "? for m costs 2, over 6 / 4"},
      {50, "?evalier noir", {"chevalier"}, "chevalier noir", "? for ch at 2, within 9 / 4"},
      {50, "?eval noir", {"cheval"}, "?eval noir", "the same cost over 6 / 4"},
      {50, "co?nmencement ", {"commencement"}, "commencement ", "?n for m at 3, within 14 / 4"},
      {50, "ch?t noir", {"chat"}, "chat noir", "? for a at 1"},
      {50, "ch?at", {"chat"}, "ch?at", "? for a, then a against t is rejected"},
      {50, "internation?", {"international"}, "international ", "a closing ? for al"},
      {50, "norm?", {"normal"}, "norm?", "the same 2 over 6 / 4"},
      {35, "?evalier noir", {"chevalier"}, "?evalier noir", "level 35 reads one character for a ?"},
  });
}

// The marks are replaced, not added to: their number chooses the punctuation, and for two of them
// the last one decides between colon and semicolon. The space after it is there because the match
// runs to the end of the line.
TEST(ParcoursPositions, TakesTheNoiseMarksThatCloseALineInAsPunctuation) {
  for (int niveau : {50, 75})
    verifier({
        {niveau, "bonjour_.-", {"bonjour"}, "bonjour... ", "three marks"},
        {niveau, "bonjour-.", {"bonjour"}, "bonjour: ", "two marks ending with a full stop"},
        {niveau, "bonjour_,", {"bonjour"}, "bonjour; ", "two marks ending with a comma"},
        {niveau, "bonjour'", {"bonjour"}, "bonjour, ", "one mark"},
    });
}

// Text and entry advance by different amounts here: after m is read for rn, the 7 characters of
// comiche cover the 8 of corniche. The cost of 2 just fits 8 / 4 but not 5 / 4 = 1.25. Among
// accepted entries the cheaper wins, so principe at 1 beats principal at 2.
TEST(ParcoursPositions, Level75ReadsOneTextCharacterForTwoAndTwoForOne) {
  verifier({
      {75, "princip?", {"principal"}, "principal ", "a closing ? for al"},
      {75, "princip?", {"principal", "principe"}, "principe ", "? for e costs 1 and wins"},
      {75, "princip?", {"principale"}, "princip?", "more than the two letters left: dropped"},
      {75, "comiche de la falaise", {"corniche"}, "corniche de la falaise", "m for rn at 2, within 8 / 4"},
      {75, "come de cerf", {"corne"}, "come de cerf", "the same over 5 / 4"},
      {50, "comiche de la falaise", {"corniche"}, "comiche de la falaise", "50 does not read m for rn"},
      {75, "ch?t noir", {"chat"}, "chat noir", "? for a"},
      {75, "aujourdhui ", {"aujourd'hui"}, "aujourd'hui ", "the entry's apostrophe passed over"},
      {75, "mairnes ", {"maimes"}, "maimes ", "rn for m through confusion_groupe"},
      {75, "remiseolo", {"remise%"}, "remise% ", "olo for % at 2, within 9 / 4"},
      {75, "remiseo/.", {"remise%"}, "remiseo/.", "o/. is not read for % at 75"},
  });
}

// The run of three stands for one character of the entry: in "remiseo/." six letters match and the
// last three characters are the sign, at 2 against 9 / 4 = 2.25. The runs are compared literally,
// so one other mark or a capital leaves the line unchanged.
TEST(ParcoursPositions, Level100ReadsThreeMarksForAPercentSign) {
  verifier({
      {100, "remiseo/.", {"remise%"}, "remise% ", "o/. for % at 2, within 9 / 4"},
      {100, "remise./.", {"remise%"}, "remise% ", "./. for %"},
      {100, "remiseolo", {"remise%"}, "remise% ", "olo still, as at 75"},
      {100, "remiseO/.", {"remise%"}, "remiseO/.", "a capital O is not one of the runs"},
      {100, "remiseo/,", {"remise%"}, "remiseo/,", "nor o/,"},
      {100, "remis.'.", {"remis%"}, "remis% ", "the run as the last three characters"},
  });
}

// The rows with m keep 12 characters, so the cost of 3 is affordable in each of them. What rejects
// the last two is the case of the m or of the t two places before it.
TEST(ParcoursPositions, Level100DropsAThirdStrayMarkWhenTheLineAffordsIt) {
  // "t," then "." inside the entry: the "." is the fourth character; level
  // 75 drops it as a thin mark at no cost, level 100 at 3, which a rest of
  // line of 12 affords (3 <= 12 / 4) and one of 11 does not.
  verifier({
      {100, "at,.bcdefghi", {"at,bcdefghi"}, "at,bcdefghi ", "12 characters: 3 is within 12 / 4"},
      {100, "at,.bcdefgh", {"at,bcdefgh"}, "at,.bcdefgh", "11 characters: 3 is over 11 / 4"},
      {75, "at,.bcdefgh", {"at,bcdefgh"}, "at,bcdefgh ", "75 drops it for nothing"},
      {100, "a,.bcdefghij", {"a,bcdefghij"}, "a,bcdefghij ", "the third character: not the added row"},
      {100, "at'mbcdefghi", {"at'bcdefghi"}, "at'bcdefghi ", "an m after ' with t before it, at 3"},
      {75, "at'mbcdefghi", {"at'bcdefghi"}, "at'mbcdefghi", "75 has no row for it"},
      {100, "at'Mbcdefghi", {"at'bcdefghi"}, "at'Mbcdefghi", "a capital M is not taken"},
      {100, "aT'mbcdefghi", {"aT'bcdefghi"}, "aT'mbcdefghi", "nor a capital T two before"},
  });
}

// In the second row the literal is split after \xA4 because b is a hexadecimal digit and would
// otherwise be read as part of the escape.
TEST(ParcoursPositions, AJoinedMatchEndingBeforeTheBreakKeepsEveryCharacter) {
  // "a b" has three characters, so it is looked up only joined to the next
  // line; its best match, "a" and the gap after it, ends before the break.
  // Counted from the start of the part plus suite_meilleur, the stretch would
  // reach the line break and swallow the "b".
  // clang-format off
  for (int niveau : {35, 50, 75, 100})
    verifier({
        {niveau, "xx a b\r\nzzzz", {"a"}, "xx a b\r\nzzzz", "every character and the one line break stay"},
        {niveau, "xx a\xA4" "b\r\nzzzz", {"a"}, "xx a b\r\nzzzz", "a gap that ends the match becomes its space"},
    });
  // clang-format on
}

TEST(ParcoursPositions, AStopInsideTheLineJoinSkipsTheLineTidying) {
  // "cha" is looked up only through the join; the stop is read at its first
  // dictionary line.
  const std::string texte = "cha\r\nt noir\r\n\r\nx" + std::string("\xA4") + "y";
  // The host is built here because corriger keeps its own out of reach, and this test needs both
  // to set the stop and to read the counter.
  Poste_orthographe_enregistreur poste;
  poste.arret = [] { return true; };
  const auto dico = Dico_orthographe::depuis_entrees({"chat", "noir"});
  EXPECT_EQ(corriger_orthographe(35, texte, dico, poste), "cha\r\nt noir\r\n\r\nx y")
      << "nothing replaced, the empty line kept, the gap still a space";
  EXPECT_EQ(poste.tests_arret, 1) << "the stop is read inside the join, before its step ends";
  // The same text without a stop is the control: the word is joined and the empty line goes, so
  // the stop is what kept them above.
  EXPECT_EQ(corriger(35, texte, {"chat", "noir"}), "chat \r\nnoir\r\nx y");
}

// With no entries, all changes come from the noise lines and the tidying. In the second row
// nothing precedes the noise line, so no space replaces it and "\r\ndef" is left for the tidying.
TEST(ParcoursPositions, DeletesNoiseLinesAndGoesOnAfterThem) {
  verifier({
      {35, "abc\r\n...\r\ndef", {}, "abc \r\ndef", "the noise line and the break before it become a space"},
      {75, "...\r\ndef", {}, "def", "a first noise line leaves its break, which the tidying removes"},
  });
}

}  // namespace
