// The dictionaries the build puts in the program folder, made from Debian's
// word lists.
#include <gtest/gtest.h>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "correction/dictionary/entree_dico.h"
#include "correction/dictionary/ligne_dico.h"

namespace {

// One dictionary to check, with the fewest entries accepted and a word it must hold, given in
// UTF-8 and converted before the search.
struct Livre {
  const char* nom;
  size_t minimum;  // entries
  const char* present_utf8;
};

TEST(DictionnairesLivres, HoldTensOfThousandsOfEntriesThatPassTheEntryRule) {
  for (const Livre& l : {Livre{"dico.zub", 50000, "éléphant"}, Livre{"dico_ang.zub", 50000, "elephant"}}) {
    std::string contenu;
    ASSERT_TRUE(read_whole_file(std::string(SCRIVOK_PROGRAM_DIR) + "/" + l.nom, contenu)) << l.nom;
    const std::vector<std::string> entrees = entrees_dico(contenu);
    EXPECT_GE(entrees.size(), l.minimum) << l.nom;
    std::string precedente;
    std::vector<std::string> refusees;
    for (const auto& e : entrees) {
      // At most ten refused entries are kept and the first one is printed, so that a bad list does
      // not flood the output.
      if (!verifier_entree_dico(e, precedente).accepte() && refusees.size() < 10) refusees.push_back(e);
      // Updated even after a refusal, so an entry repeated on the next line fails the rule.
      precedente = e;
    }
    EXPECT_TRUE(refusees.empty()) << l.nom << ": " << cp1252::to_utf8(refusees.empty() ? "" : refusees[0]);
    // An é is one byte in Windows-1252 and two in UTF-8, so éléphant would not be found in a list
    // left in UTF-8.
    EXPECT_NE(std::find(entrees.begin(), entrees.end(), cp1252::from_utf8(l.present_utf8)), entrees.end())
        << l.nom << " is in Windows-1252";
    EXPECT_EQ(contenu.substr(contenu.size() - 2), "\r\n");
  }
}

}  // namespace
