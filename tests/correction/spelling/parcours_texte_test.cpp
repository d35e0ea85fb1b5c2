// The walk of the passes of levels 2 to 25: noise lines, word starts, the
// replacement of the best match, the case it takes, the choice of the best
// and the tidying of lines.
#include <gtest/gtest.h>

#include "correction/spelling/orthographe_internal.h"
#include "poste_test.h"

namespace {
using test_orthographe::corriger;
using test_orthographe::W;

// The level is not part of a row here, since a table runs at one level. Texts are Windows-1252
// bytes, so a row with an accent or a gap sign has to go through W.
struct Cas {
  std::string texte;
  std::vector<std::string> entrees;
  std::string attendu;
  const char* pourquoi;
};

// The level is not printed on failure, only the reason, so each pourquoi has to identify its row
// within the table.
void verifier(int niveau, const std::vector<Cas>& cas) {
  for (const auto& c : cas) EXPECT_EQ(corriger(niveau, c.texte, c.entrees), c.attendu) << c.pourquoi;
}

// The dictionary is empty, so a change can come only from the deletion of noise or from the
// tidying. Both act on "abc\r\n\r\n--.\r\ndef": deleting "--." with the break before it leaves
// "abc\r\n\r\ndef", with no space because a line break precedes, and the tidying then takes the
// empty line out.
TEST(ParcoursTexte, DeletesNoiseLinesWithTheLineBreakBeforeThem) {
  // clang-format off
  verifier(2, {
                  {"abc\r\n...\r\ndef", {}, "abc \r\ndef", "the noise line and its line break become one space"},
                  {"abc \r\n...\r\ndef", {}, "abc \r\ndef", "no space added after a space"},
                  {"abc\r\n ...\r\ndef", {}, "abc\r\n ...\r\ndef", "a line that begins with a space is not at a line start"},
                  {"abc\r\nr\r\ndef", {}, "abc \r\ndef", "a lone r is noise"},
                  {"abc\r\nrr\r\ndef", {}, "abc\r\nrr\r\ndef", "rr is not"},
                  {"abc\r\n\r\n--.\r\ndef", {}, "abc\r\ndef", "after an empty line no space is put in, and the empty line goes"},
                  {"...\r\nabc", {}, "abc", "a first noise line goes, then the line break left in front"},
                  {"...", {}, "", "a text that is one noise line"},
                  {W("¨\r\nabc"), {}, "abc", "the diaeresis alone"},
                  {"", {}, "", "an empty text"},
              });
  // clang-format on
}

// Level 5 is used because it reads c for e, so a changed word shows that a lookup took place. The
// limit of four counts what is left of the line, not the word: "chc" leaves three characters, "chc
// x" leaves five.
TEST(ParcoursTexte, LooksWordsUpOnlyAtWordStartsWithFourCharactersLeft) {
  verifier(5, {
                  {"chcval", {"cheval"}, "cheval ", "a match that runs to the end of the line gets a space"},
                  {"chcval\r\nx", {"cheval"}, "cheval \r\nx", "the space comes before the line break"},
                  {"mot,chcval", {"cheval"}, "mot, cheval ", "after a comma with no space one is put in front"},
                  {"xchcval", {"cheval"}, "xchcval", "inside a word nothing is looked up"},
                  {"ab chc", {"che"}, "ab chc", "a rest of line under four characters is not looked up"},
                  {"ab chc x", {"che"}, "ab che x", "a short word is looked up when more follows on its line"},
              });
}

// The gap in "chat¤noir" is handled in two ways. With the entry chat it ends the match and is
// written back as a space; with "chat noir" it lies inside the match, which then runs to the end
// of the line and gets a space behind it.
TEST(ParcoursTexte, KeepsTheSeparatorThatEndsAMatch) {
  verifier(2, {
                  {"chat.", {"chat"}, "chat.", "a full stop after the word stays"},
                  {"chat. noir", {"chat"}, "chat. noir", "and the space after it"},
                  {"chat,noir", {"chat"}, "chat,noir", "a comma stays without a space added"},
                  {W("chat¤noir"), {"chat"}, "chat noir", "an uncertain gap after the word becomes a space"},
                  {"chat noir", {"chat"}, "chat noir", "a space stays one space"},
                  {W("chat.¤noir"), {"chat"}, "chat. noir", "a gap after the mark is tidied at the end"},
                  {"chats noirs", {"chat"}, "chats noirs", "a match must end before a separator"},
                  {W("chat¤noir"), {"chat noir"}, "chat noir ", "a gap stands for the space of an entry"},
                  {"chat, noir est", {"chat", "Chat, Noir"}, "Chat, Noir est", "a longer entry takes the comma in"},
              });
}

// Only some letters tell their case, and the majority among them decides. In Hotel, the small e
// and l outvote the capital H, which still keeps the first letter large. Unlike a corrected word,
// an entry equal to the whole line gets no space at its end.
TEST(ParcoursTexte, GivesAnEntryEqualToTheLineTheCaseOfTheLine) {
  verifier(2, {
                  {"CHEVAL", {"cheval"}, "CHEVAL", "H, E, A and L are capitals (C and V do not count)"},
                  {"Maison", {"maison"}, "maison", "A and N are small; M does not count, so no capital first"},
                  {"Hotel", {"hotel"}, "Hotel", "small letters win, but a capital H stays first"},
                  {"coUP", {"Coup"}, "Coup", "no letter counts: the dictionary's case"},
                  {"MAISON", {"maison"}, "MAISON", "A and N are capitals"},
              });
}

// The end of a match includes its separator: the 8 letters of abcdefgh end at 9, the 10 of
// abcdefghij at 11. Since a long enough best ends the scan, a longer entry further down is then
// not reached, and the order of the dictionary changes the result.
TEST(ParcoursTexte, KeepsTheFirstOfEqualMatchesAndTakesALongerOne) {
  // clang-format off
  verifier(2, {
                  {"chat noir", {"chat", "Chat"}, "chat noir", "a tie keeps the entry read first"},
                  {"chat noir", {"Chat", "chat"}, "Chat noir", "whichever comes first"},
                  {"chat, noir", {"chat", "CHAT,"}, "CHAT, noir", "a match one position longer takes over"},
                  {"abcdefgh klm nop", {"abcdefgh", "ABCDEFGH KLM"}, "ABCDEFGH KLM nop",
                   "a best ending at position 9 lets the scan go on"},
                  {"abcdefghij klm nop", {"abcdefghij", "ABCDEFGHIJ KLM"}, "abcdefghij klm nop",
                   "a best ending at position 11 ends the scan"},
                  {"abcd e", {"abcd", "ABCD E"}, "abcd e",
                   "a best that leaves one character of the line ends the scan"},
              });
  // clang-format on
}

// Each row: the text, the one entry, and the levels from 2 to 30 at which the
// text becomes the entry followed by a space.
TEST(ParcoursTexte, EachLevelToleratesItsOwnConfusions) {
  struct Ligne {
    std::string texte, entree;
    // The full list is needed because levels do not simply add to one another: "Eote" is lost at
    // 30, and "h0mme" passes at 15 and 25 but not at 20.
    std::vector<int> corrige;
    const char* pourquoi;
  };
  // The rows with i for j show the count of costs: two points within five characters pass, and a
  // third rejects the entry unless it falls on the last pair. At 30 the pair is free, so "iiiab"
  // passes there.
  const Ligne lignes[] = {
      {"chcval", "cheval", {5, 10, 15, 20, 25, 30}, "e read as c"},
      {"Eote", "cote", {5, 10, 15, 20, 25}, "a capital E for c; level 30 takes only a small e"},
      {W("éote"), "cote", {}, "an accented e is not an e"},
      {"i'ami", "l'ami", {5, 10, 15, 20, 25, 30}, "l read as i"},
      {"(ame", "lame", {5, 10, 15, 20, 25, 30}, "a bracket for an l"},
      {"(ame", "iame", {}, "but never for an i"},
      {"iour", "jour", {10, 15, 20, 25, 30}, "j read as i costs a point, free at 30"},
      {"iijab", "jjjab", {10, 15, 20, 25, 30}, "two costly pairs in five characters pass"},
      {"iiiab", "jjjab", {30}, "a third one rejects the entry"},
      {"abiii", "abjjj", {10, 15, 20, 25, 30}, "unless it is the last pair of the match"},
      {"nouueau", "nouveau", {10, 15, 20, 25, 30}, "v read as u"},
      {"b8te", "bete", {15, 20, 25, 30}, "e read as 8"},
      {"bBte", "bete", {15, 20, 25, 30}, "e read as a capital B"},
      {"bbte", "bete", {}, "a small b for an e is no confusion"},
      {"tour", "jour", {15, 20, 25, 30}, "a small t for j"},
      {"Tour", "jour", {}, "a capital T never"},
      {"h0mme", "homme", {15, 25, 30}, "the o, 0, n group, which level 20 lacks"},
      {"bo0ne", "bonne", {15, 25, 30}, "a small n for 0"},
      {"BO0NE", "BONNE", {}, "a capital N never"},
      {"mars", "mais", {20, 25, 30}, "r for i"},
      {"mais", "mars", {20, 25, 30}, "and i for r"},
      {"tote", "cote", {25, 30}, "c read as t"},
      {"pafi", "pari", {25, 30}, "f for a small r"},
      {"PAfI", "PARI", {30}, "f for a capital R only at 30, at a cost"},
  };
  for (const auto& l : lignes) {
    // Level 2 is in none of the lists, so every row also checks that it tolerates none of these
    // confusions.
    for (int niveau : {2, 5, 10, 15, 20, 25, 30}) {
      // A level missing from the list must leave the text untouched, so a tolerance that spreads
      // to another level fails as surely as one that is lost.
      const bool corrige = std::find(l.corrige.begin(), l.corrige.end(), niveau) != l.corrige.end();
      // Each text is a single word ending its line, which is why a corrected one is expected with
      // a space behind it.
      EXPECT_EQ(corriger(niveau, l.texte, {l.entree}), corrige ? l.entree + " " : l.texte)
          << l.pourquoi << " (" << l.texte << ", level " << niveau << ")";
    }
  }
}

// The skip ignores case while the comparison does not: B may stand for e, b may not. After xbyz
// fails, xByz shares its beginning in capitals and is not compared, although alone it would match.
// With xa between them, the remembered beginning is that of xa, so xByz gets its turn.
// Neighbouring entries can therefore change a result.
TEST(ParcoursTexte, ARejectedBeginningSkipsTheEntriesThatShareItWhateverTheirCase) {
  EXPECT_EQ(corriger(15, "xeyz", {"xByz"}), "xByz ") << "B for e costs a point";
  EXPECT_EQ(corriger(15, "xeyz", {"xbyz", "xByz"}), "xeyz") << "XBY rejected by xbyz skips xByz";
  EXPECT_EQ(corriger(15, "xeyz", {"xbyz", "xa", "xByz"}), "xByz ") << "a new rejection replaces the beginning";
}

// The tidying is called directly, without a walk, so the empty entries in the rows are unused and
// serve only to share Cas.
TEST(NettoyageLignes, RemovesEmptyLinesAndLinesOfOneMark) {
  // After a removal the same place is examined again for a line of one mark, so "-" and "_" both
  // go. An empty line is taken once per place: of the two in "x\r\n\r\n\r\ny" one remains.
  const Cas cas[] = {
      {"x\r\n\r\ny", {}, "x\r\ny", "an empty line"},
      {"x\r\n.\r\ny", {}, "x\r\ny", "a line holding a full stop"},
      {"x\r\n \r\ny", {}, "x\r\ny", "a line holding a space"},
      {"x\r\n-\r\n_\r\ny", {}, "x\r\ny", "one after another at the same place"},
      {" \r\nx", {}, "x", "a space and a line break at the start"},
      {"\r\n \r\nx", {}, "x", "a line break, then a space and a line break"},
      {"x\r\n\r\n\r\ny", {}, "x\r\n\r\ny", "of a run only one empty line goes per place"},
      {"\r\nx", {}, "\r\nx", "a text of three characters is left alone"},
  };
  for (const auto& c : cas) EXPECT_EQ(nettoyage_lignes(c.texte), c.attendu) << c.pourquoi;
}

// The space after y shows which step did the work: the tidying alone would drop the "_" line
// without leaving one.
TEST(NettoyageLignes, RunsAfterACompleteWalk) {
  EXPECT_EQ(corriger(2, "x\r\n\r\ny\r\n_\r\nz", {}), "x\r\ny \r\nz")
      << "the walk deletes the noise line, the tidying the empty line";
}

}  // namespace
