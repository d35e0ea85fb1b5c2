/*
 * Checks the rules that decide whether a text may become a dictionary entry, through tables of
 * candidates and the number of the first test each one fails, 0 meaning accepted. The full entry
 * rule normalises the candidate and then runs its tests in order, the last being a comparison with
 * the candidate examined before. The text commands use separate size tests with their own
 * numbering, so test 1 means too long in one and too short in the other. The form tests give only
 * a yes or no, and the selection uses part of the entry rule together with the place in the line.
 */
#include "correction/dictionary/entree_dico.h"

#include <gtest/gtest.h>

#include "correction/dictionary/poste_dico_script.h"

namespace {
using testing_dico::W;

// Normalising trims spaces at both ends and replaces 21 accented capitals by plain ones. Tabs, Ñ
// and small accented letters pass through unchanged, so a later test has to deal with the tab.
TEST(EntreeDico, NormalisesBeforeTesting) {
  struct Case {
    std::string candidat, entree;
    const char* pourquoi;
  };
  const Case cases[] = {
      {W("Écoles"), "Ecoles", "accented capital folded"},
      {"  maison  ", "maison", "spaces trimmed"},
      {W("ÀÁÂÄÇÈÉÊËÍÌÏÎÒÓÔÖÙÚÛÜ"), "AAAACEEEEIIIIOOOOUUUU", "the 21 capitals"},
      {W("Ñandú été"), W("Ñandú été"), "other capitals and small accented letters stay"},
      {"\tmot ", "\tmot", "only spaces are trimmed"},
      {"   ", "", "spaces only"},
  };
  for (const auto& c : cases) EXPECT_EQ(normaliser_entree(c.candidat), c.entree) << c.pourquoi;
}

TEST(EntreeDico, FirstFailingTestOfTheEntryRule) {
  // 36 letters without a space: short enough for the limit of 50 in test 1, too long for test 8.
  const std::string quarante(36, 'a');
  // A row reaches its test only by passing all the earlier ones, so a new row must be valid in
  // every other respect. Positions count from 1: "chemins de fer" has 14 characters and a space at
  // 11, which is length - 3, hence test 10. The previous candidate is "autre" throughout, equal to
  // none of the rows, so test 17 stays out of the way. The literal after \x92 is split because the
  // a of arbre would otherwise be read as a hexadecimal digit.
  struct Case {
    std::string candidat;
    int test;
    const char* pourquoi;
  };
  // clang-format off
  const Case cases[] = {
      {W("Écoles"), 0, "folded and accepted"},
      {"  maison  ", 0, "trimmed and accepted"},
      {"- mots", 0, "a dash followed by a space"},
      {"a b cdefghijk", 0, "an even number of spaces at 2..5, length 13"},
      {"(mot) juste", 0, "balanced brackets"},
      {std::string("l\x92" "arbre"), 0, "the right single quote 146 is allowed"},
      {std::string(51, 'a'), 1, "over 50"},
      {"chat  noir", 2, "two spaces in a row"},
      {"chat\tnoir", 2, "a tab"},
      {"-mots", 3, "a dash without a space"},
      {"?mot", 3, "leading question mark"},
      {",mots", 3, "leading comma"},
      {"mot ;", 4, "space before a semicolon"},
      {"mot !;", 4, "space before an exclamation mark"},
      {"mots!;", 4, "!;"},
      {"mot .", 4, "space before a full stop"},
      {"(mot))", 5, "one closing too many"},
      {"a)b(c", 5, "counts balance but the first ) comes first"},
      {"mot \"cite", 5, "odd number of double quotes"},
      {W("«mot"), 5, "« without »"},
      {"", 6, "empty"},
      {"   ", 6, "spaces only"},
      {"a", 7, "one character"},
      {"vitamine A", 7, "ends with a one-character word"},
      {quarante, 8, "36 letters"},
      {"abcdefghijklmnopqrstuvwxyzabcde fg", 8, "over 30 with the first space at 32"},
      {"abcdefghijk lmnopqrstuvwxyzabcd", 8, "over 30 with the first space after position 10"},
      {"abc", 9, "under 4"},
      {"de la", 9, "a group under 6"},
      {"chemins de fer", 10, "a space at length - 3"},
      {"abcdefghijklmnopqrst uvwxy", 11, "over 25, a space at length - 5"},
      {"abcdefghijklm nopq rstuvwxyz", 12, "over 25, two spaces in the last 15 positions"},
      {"abcdef ghij klmn opqr", 13, "three spaces, over 20"},
      {"ab cd efghijk", 14, "one space among positions 2..5 with two spaces"},
      {"mot\x80suite", 15, "the euro sign"},
      {"mots \"!cite\"", 16, "first double quote followed by !"},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(verifier_entree_dico(c.candidat, "autre").test, c.test) << c.pourquoi << " [" << c.candidat << "]";
}

TEST(EntreeDico, RefusesTheCandidateExaminedJustBefore) {
  EXPECT_EQ(verifier_entree_dico("maison", "maison").test, 17);
  // Both sides become "Ecoles": the candidate loses its spaces and its accent, the previous one
  // its trailing space.
  EXPECT_EQ(verifier_entree_dico(W("  Écoles"), "Ecoles ").test, 17) << "both normalised";
  EXPECT_EQ(verifier_entree_dico("Maison", "maison").test, 0) << "compared exactly";
  EXPECT_EQ(verifier_entree_dico("abc", "abc").test, 9) << "an earlier test reports first";
  // The writer feeds each candidate as the previous of the next, refused or not.
  std::string precedent;
  std::vector<int> tests;
  for (const char* c : {"abc", "abc", "maison", "maison"}) {
    tests.push_back(verifier_entree_dico(c, precedent).test);
    precedent = c;
  }
  // The second abc is a repeat too, but the length test comes before the comparison and reports 9;
  // only the second maison gets as far as 17.
  EXPECT_EQ(tests, (std::vector<int>{9, 9, 0, 17}));
}

TEST(EntreeDico, SizeTestsOfTheTextCommands) {
  // The numbers are those of the size tests, not of the entry rule. "abcdefghijklmnopq rstu" has
  // 22 characters and a space at 18, which is length - 4, hence 4. The limits are stricter for
  // groups: "le chat" is refused at 7 characters, while a single word needs only 4.
  struct Case {
    std::string candidat;
    int test;
    const char* pourquoi;
  };
  // clang-format off
  const Case cases[] = {
      {"chat", 0, "a word of 4"},
      {"chat noir", 0, "a group of 9"},
      {"le chat", 1, "a group under 8"},
      {"mot", 1, "under 4"},
      {std::string(51, 'a'), 2, "over 50"},
      {"abcdefghijklmnopqrstuvwxyzabcdefghijklmno p", 2, "over 40, first space after 10"},
      {"maison a", 3, "one-letter last word"},
      {"maison au", 3, "two-letter last word"},
      {"abcdefghijklmnopq rstu", 4, "over 20, a space at length - 4"},
      {"abcdefghijklmnopqrst uvwxyz", 5, "over 25, a space at length - 6"},
      {"abcdefghijklmn opqrs tuvwxyz", 6, "over 25, two spaces in the last 15"},
      {"abcd efgh ijkl mnop", 7, "three spaces under 20"},
      {"ab c d e f g hijklmn", 8, "six spaces under 40"},
      {"le chat noir", 10, "first word of two letters in a group of three"},
      {W("cœur"), 11, "œ is one of 127..159"},
      {std::string("l\x92" "arbre"), 11, "so is the right single quote"},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(controler_candidat(c.candidat), c.test) << c.pourquoi << " [" << c.candidat << "]";
}

TEST(EntreeDico, FormTestsOfTheCleanUp) {
  struct Case {
    std::string candidat;
    // Turns on the order test for « and », which applies to words read from a text file and not to
    // the text itself.
    bool guillemets;
    bool refuse;
    const char* pourquoi;
  };
  const Case cases[] = {
      {"chat noir", false, false, "plain"},
      {"chat  noir", false, true, "double space"},
      {"-chat", false, true, "leading dash"},
      {"chat (noir", false, true, "unbalanced"},
      {"chat ;", false, true, "space before ;"},
      {"chat :", false, true, "space before :"},
      {"chat .", false, false, "space before . is allowed here"},
      {"chat!;", false, false, "!; is allowed here"},
      {W("»chat«"), false, false, "« » have no order test for the text"},
      {W("»chat«"), true, true, "but have one for a text file"},
      {W("«chat»"), true, false, "in order"},
  };
  for (const auto& c : cases) EXPECT_EQ(echoue_tests_forme(c.candidat, c.guillemets), c.refuse) << c.pourquoi;
}

TEST(EntreeDico, SelectionAppliesTestFourteenByPlaceInTheLine) {
  // The space is at position 3, inside the 2..5 range. A group cut from the middle of a line is
  // refused for it, the same group at the line start is not.
  EXPECT_EQ(regle_entree::tests_selection("ab cdefghijk", false), 14) << "one space, not at the line start";
  EXPECT_EQ(regle_entree::tests_selection("ab cdefghijk", true), 0) << "at the line start";
  EXPECT_EQ(regle_entree::tests_selection("de", true), 9);
  // The full entry rule would refuse the open bracket with test 5; here the caller has to run the
  // form tests separately.
  EXPECT_EQ(regle_entree::tests_selection("chat (noir", true), 0) << "the form tests are not part of it";
}

}  // namespace
