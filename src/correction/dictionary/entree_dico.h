#pragma once
// Which candidate entries may go into the dictionary.
//
// Every writer first normalises a candidate (accented capitals folded, spaces
// trimmed from both ends) and writes it in that form. The dictionary editor
// applies the whole entry rule; the commands that send text or a file apply
// their own size tests and part of the form tests, all gathered here so that
// each command names the tests it applies.
//
// Tests return the number of the first test that refuses the candidate, 0 when
// none does. Positions count from 1, lengths in characters (bytes).
#include <string>
#include <string_view>

// Accented capitals folded (desaccentuer_majuscules), then spaces (only
// spaces) removed from both ends.
std::string normaliser_entree(std::string_view candidat);

struct Verdict_entree {
  std::string entree;  // the candidate as normalised: the form that is written
  int test = 0;        // the first test that refuses it, 0 when accepted
  bool accepte() const { return test == 0; }
};

// Which writer applies the rule: the editor's save refuses more than the
// macro write-back, which keeps the entries holding "!;" or " ." and those
// whose first double quote is followed by "!".
enum class Regle_entree { editeur, macro };

// The full entry rule, tests 1 to 17. `precedent_examine` is the candidate
// examined just before this one (accepted or not); test 17 refuses a
// candidate equal to it once both are normalised.
Verdict_entree verifier_entree_dico(std::string_view candidat, std::string_view precedent_examine,
                                    Regle_entree regle = Regle_entree::editeur);

// Parts of the rule over an already normalised entry.
namespace regle_entree {
// Tests 1 to 16 in order (test 17 needs the previous entry).
int premier_test_refuse(std::string_view entree, Regle_entree regle = Regle_entree::editeur);
// Tests 6 to 15 as the selection command applies them: test 14 applies to a
// group that does not start its line, whatever its number of spaces.
int tests_selection(std::string_view entree, bool debut_de_ligne);

bool espaces_doubles_ou_tabulation(std::string_view e);  // test 2
bool ponctuation_en_tete(std::string_view e);            // test 3
// Test 4; the macro write-back allows " ." and "!;".
bool espace_avant_ponctuation(std::string_view e, Regle_entree regle = Regle_entree::editeur);
// Test 5: the brackets ( ) [ ] { } « » or the double quote do not balance.
// `ordre_guillemets` also asks that the first « stand before the first ».
bool delimiteurs_desequilibres(std::string_view e, bool ordre_guillemets = false);
}  // namespace regle_entree

// The size test of the whole-text and text-file commands: the number (1 to
// 11) of the first test that drops the normalised candidate, 0 when it is kept.
int controler_candidat(std::string_view candidat);

// The form tests of the clean-up of the candidate list: tests 2, 3 and 5 of the
// entry rule, and a space before ; ! ? , or : (a space before "." and "!;" are
// allowed here). `ordre_guillemets` adds the order test for « » (text files).
bool echoue_tests_forme(std::string_view candidat, bool ordre_guillemets = false);
