// The dictionary as the passes read it.
#include "correction/spelling/dico_orthographe.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"

namespace {

// Builds dictionaries from file content and from lists, then checks the decoded entries, their
// capitals and the ends of runs that share a beginning. Entries keep the order of the file, on
// which both the decoding and the runs depend.
TEST(DicoOrthographe, DecodesTheFileInItsOrder) {
  // "&s" extends the entry before it, giving "maisons" after "maison", so lines can't be decoded
  // out of order. A bare \n ends a line just as \r\n does.
  const auto d = Dico_orthographe::depuis_contenu(" maison\r\n&s\r\n#\r\n chat\n\r\n");
  ASSERT_EQ(d.taille(), 5u);
  EXPECT_EQ(d.entree(0), "maison");
  EXPECT_EQ(d.entree(1), "maisons");
  EXPECT_EQ(d.entree(2), "mai");
  EXPECT_EQ(d.entree(3), "chat");
  EXPECT_EQ(d.entree(4), "") << "an empty line is an empty entry";
  EXPECT_EQ(d.majuscules(1), "MAISONS");
}

TEST(DicoOrthographe, FindsTheEndOfARunSharingABeginningAsAVisitWould) {
  // clang-format off
  const std::vector<std::string> entrees = {
      "chat",   "chaton", "Chateau", "ch\xE2teau", "chats", "chien", "cha", "CHAUD", "c", "", "chataigne", "ch",
      "chatte", "a",      "chat",    "chatons",    "b",     "chat", "x",   "chatx", "chaty"};
  // clang-format on
  const auto d = Dico_orthographe::depuis_entrees(entrees);
  // The expected end comes from a plain walk over the capitals. For "chien" (index 5) and k = 2,
  // the walk passes "cha" and "CHAUD" and stops at "c", so the end is 8. An empty entry has no
  // beginning to test and skips the inner loop.
  for (size_t i = 0; i < d.taille(); ++i) {
    for (size_t k = 1; k <= d.longueur(i); ++k) {
      const std::string debut(d.majuscules(i).substr(0, k));
      size_t j = i + 1;
      while (j < d.taille() && d.majuscules(j).starts_with(debut)) ++j;
      EXPECT_EQ(d.fin_du_bloc(i, k), j) << i << " " << k;
    }
  }
}

}  // namespace
