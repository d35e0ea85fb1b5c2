// Typography and the final correction list: their sweeps, bounds, stops and
// the records that would repeat without end.
#include "translator/passes_finales.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fenetre_essai.h"

namespace {

// A yield that lets `n` stop tests pass (all when n < 0).
Cession_trad cessions(int n) {
  // The count sits behind a shared pointer, so copies of the returned function draw on the same
  // number of tests.
  auto reste = std::make_shared<int>(n);
  // A negative count answers true before the decrement is reached, so it never changes. With 2,
  // the first two calls answer true and the third answers false.
  return [reste](const std::function<std::string()>&) { return *reste < 0 || (*reste)-- > 0; };
}

// Each row gives a reference text, whose first character decides the case of the target's first
// letter, and a target before and after. The reference B starts with a capital, so those rows
// leave a leading capital alone and show the spacing rules by themselves.
TEST(PassesFinales, TypographyOfTheTargetBox) {
  struct Cas {
    std::string reference, avant, apres;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"B", "Hello , world", "Hello, world", "no space before a mark"},
      {"B", "Word  ?", "Word?", "a run of spaces before a mark goes whole"},
      {"B", "A,b", "A, b", "a space after a mark"},
      {"B", "A...", "A. . .", "each mark of a run gets its own"},
      {"B", "End.", "End.", "the last character is never examined"},
      {"B", "End.\r\nNext", "End. \r\nNext", "a mark before a line break"},
      {"B", "A    b", "A b", "four spaces become one"},
      {"B", "Pi 3.5, 1,5 and 10:30.", "Pi 3.5, 1,5 and 10:30.", "marks between digits stay whole"},
      {"B", "Voir 3. 5", "Voir 3. 5", "a space already there"},
      {"Bonjour", "hello", "Hello", "a capital reference gives a capital"},
      {"bonjour", "Hello", "hello", "a small reference gives a small letter"},
      {"1 fois", "Hello", "hello", "after a digit"},
      {"\"Oui\"", "Hello", "hello", "after a quotation mark"},
      {"", "Hello", "hello", "after an empty reference"},
      {"B", "", "", "an empty target stays empty"},
  };
  // When no test asks for a stop, testing before or after a sweep must give the same text, so each
  // row runs both ways.
  for (const Cas& c : cas)
    for (bool test_avant : {false, true}) {
      // typographie changes its text in place, so each run needs a fresh copy of the row.
      std::string t = c.avant;
      typographie(t, c.reference, test_avant, cessions(-1));
      EXPECT_EQ(t, c.apres) << c.pourquoi;
    }
}

// With test_avant false a sweep runs before the first stop test, so even 0 passing tests leave one
// sweep done; with true, 0 tests leave the text untouched. One sweep takes one space before each
// mark: "A  , b  . c" becomes "A , b . c", and a second sweep gives "A, b. c". This is why false
// with 0 tests and true with 1 test end on the same text.
TEST(PassesFinales, TypographyStopsAtItsNextTestKeepingWhatItDid) {
  struct Cas {
    bool test_avant;
    int tests;  // stop tests that pass
    std::string avant, apres;
  };
  // clang-format off
  const Cas cas[] = {
      {false, 0, "A  , b  . c", "A , b . c"},      // after the first sweep of the spaces before marks
      {false, 1, "A  , b  . c", "A, b. c"},
      {true, 0, "A  , b  . c", "A  , b  . c"},    // before the first sweep
      {true, 1, "A  , b  . c", "A , b . c"},
      {false, 2, "A   b  c", "A b  c"},           // step 2 ends after 1 sweep, step 3 removes two extras
      {false, 2, "A,b,c", "A, b,c"},              // stopped after step 4's first sweep, which ends at the old length
  };
  // clang-format on
  for (const Cas& c : cas) {
    std::string t = c.avant;
    typographie(t, "B", c.test_avant, cessions(c.tests));
    EXPECT_EQ(t, c.apres) << c.avant << " after " << c.tests << " tests";
  }
}

// A wrong word counts only with a space or a line break on both sides, and the case of the text is
// ignored while the replacement goes in as written. Records run in list order over the text left
// by the earlier ones: chat becomes chat noir, and the next record then turns noir into gris.
TEST(PassesFinales, CorrectionsMatchWholeWordsBetweenSpacesAndLineBreaks) {
  const std::vector<Correct_enr> chien = {{"chat", "chien"}};
  struct Cas {
    std::vector<Correct_enr> enrs;
    std::string avant, apres;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {chien, "le chat dort", "le chien dort", "between spaces"},
      {chien, "le CHAT dort", "le chien dort", "any case; the replacement as written"},
      {chien, "x\r\nchat\r\ny", "x\r\nchien\r\ny", "a line that is exactly the word"},
      {chien, "Chat dort", "Chat dort", "the start of the box is no bound"},
      {chien, "le chat", "le chat", "nor its end"},
      {chien, "le chat, qui dort", "le chat, qui dort", "a mark touching it"},
      {chien, "un chat chat chat x", "un chien chien chien x", "every occurrence, sweep after sweep"},
      {{{"chat", "chat noir"}, {"noir", "gris"}}, "le chat chat dort", "le chat gris chat gris dort",
       "a replacement holding its word: once per occurrence, and the next records still run"},
      {{{"chat", "CHAT"}, {"dort", "mange"}}, "le chat dort bien", "le CHAT mange bien", "the same word in capitals"},
      {{{"", "rien"}, {"dort", "mange"}}, "le  chat dort bien", "le  chat mange bien", "an empty wrong word is passed over"},
      {{{"je ai", "j'ai"}, {"si il", "s'il"}}, "et je ai vu si il vient", "et j'ai vu s'il vient", "several words"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    std::string t = c.avant;
    appliquer_corrections(t, c.enrs, cessions(-1));
    EXPECT_EQ(t, c.apres) << c.pourquoi;
  }
  std::string t = "un chat chat x";
  // One stop test passes and the next one asks for the stop, so the first chat is already replaced
  // and the second is still there.
  appliquer_corrections(t, chien, cessions(1));
  EXPECT_EQ(t, "un chien chat x") << "a stop keeps the replacements made";
}

// In the first row, replacing "A B" ends with an A that stands before the following B, which makes
// the wrong words again. Each replacement adds about 60,000 characters, so the 1000 B of the text
// would lead to some 60 million; the growth has to be cut off well before that.
TEST(PassesFinales, ARecordThatMakesItsOwnWrongWordsAgainStopsGrowingTheText) {
  const std::string z(60000, 'Z');
  struct Cas {
    Correct_enr enr;
    std::string morceau;  // the text: this, 1000 times, then a space
    const char* pourquoi;
  };
  const Cas cas[] = {
      {{"A B", "B " + z + " A"}, " B", "each replacement makes the next occurrence with the B after it"},
      {{"A", "A" + z}, " A", "a replacement holding its word, once per occurrence"},
  };
  for (const Cas& c : cas) {
    // The leading space gives the first A its left bound, and the space added after the loop gives
    // the last piece its right bound.
    std::string t = " A";
    for (int i = 0; i < 1000; ++i) t += c.morceau;
    t += ' ';
    const size_t avant = t.size();
    // The second record shows that giving up on the first one does not end the list: the B still
    // in the text must become C.
    appliquer_corrections(t, {c.enr, {"B", "C"}}, cessions(-1));
    // 16 times the text and the replacement, and the replacement that passed it.
    EXPECT_LE(t.size(), 16 * (avant + c.enr.remplacement.size()) + c.enr.remplacement.size()) << c.pourquoi;
    // The text must still have grown, so refusing the record from the start would not pass.
    EXPECT_GT(t.size(), avant) << c.pourquoi;
    EXPECT_EQ(t.find(" B "), std::string::npos) << "the next record still runs: " << c.pourquoi;
  }
}

// The stages take their texts from the boxes of the context, each box serving as the reference for
// the other one's typography.
TEST(PassesFinales, StagesWorkOnTheBoxesOfTheContext) {
  // chat and chien make one correction record; orphelin has no second line to go with it, and the
  // record before it must still work.
  essai_trad::Seance s({}, {}, {}, {"chat", "chien", "orphelin"});
  s.fenetre.visible = true;
  s.boites.francais.ecrire("Bonjour le chat dort");
  s.boites.anglais.ecrire("hello , the cat");
  // The French box starts with a capital, so hello gets one too, and the space before the comma
  // goes.
  typographie_ang(s.c());
  appliquer_corect(s.c());
  EXPECT_EQ(s.boites.anglais.texte(), "Hello, the cat");
  EXPECT_EQ(s.boites.francais.texte(), "Bonjour le chien dort") << "corect.zub corrects the French box";
  s.boites.francais.ecrire("bonjour ,toi");
  s.boites.anglais.ecrire("Hello");
  // The roles are now reversed: the capital of Hello in the English box gives bonjour its capital,
  // and the comma loses the space before it and gains one after it.
  typographie_fr(s.c());
  EXPECT_EQ(s.boites.francais.texte(), "Bonjour, toi");
  // The file is removed while the session is open, and the stage must then run without it and
  // leave the box as it was.
  std::filesystem::remove(s.dossier.file("corect.zub"));
  appliquer_corect(s.c());
  EXPECT_EQ(s.boites.francais.texte(), "Bonjour, toi") << "no file: nothing changes";
}

}  // namespace
