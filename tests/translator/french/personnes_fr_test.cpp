// The subject groups and the two person finders.
#include "translator/french/personnes_fr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(PersonnesFr, TheTableHoldsExactlyItsGroups) {
  const auto groupes = groupes_sujet();
  // The counts per person checked below add up to this number: 15 + 18 + 57 + 15 + 11 + 45.
  EXPECT_EQ(groupes.size(), 161u);
  // Seven places, so that a person from 1 to 6 is its own index; place 0 must stay at zero.
  std::array<int, 7> par_personne{};
  std::set<std::string_view> vus;
  for (const Groupe_sujet& g : groupes) {
    // An ASSERT and not an EXPECT, because the person is used as an index right after.
    ASSERT_TRUE(g.personne >= 1 && g.personne <= 6) << g.texte;
    ++par_personne[static_cast<size_t>(g.personne)];
    EXPECT_TRUE(vus.insert(g.texte).second) << "twice: " << g.texte;
    EXPECT_TRUE(g.texte.size() >= 2 && g.texte.size() <= 14) << g.texte;
    // The closing space or apostrophe belongs to the group, which is how the finders know that the
    // group's last word is complete.
    EXPECT_TRUE(g.texte.back() == ' ' || g.texte.back() == '\'') << g.texte;
  }
  EXPECT_EQ(par_personne, (std::array<int, 7>{0, 15, 18, 57, 15, 11, 45}));
  // Pronoun sequences that look plausible but must stay out: adding one would change which person
  // a verb gets.
  for (std::string_view absent : {"je ne les ", "je la ", "il lui ", "tu vous "})
    EXPECT_FALSE(vus.count(absent)) << absent;
  EXPECT_TRUE(vus.count("etc. "));
}

TEST(PersonnesFr, EdgeCases) {
  struct Cas {
    std::string texte;
    // Counted from 1, at the first letter of the verb: in "J'aime" the group takes two characters
    // and the position is 3.
    int64_t position;
    // The person expected from each finder, 0 when it finds no group.
    int debut, apres;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"J'aime", 3, 1, 0, "nothing stands before the group"},
      {"Je vous aime", 9, 1, 5, "only vous follows a separator; the start is seen by the first finder"},
      {"Il ne le voit", 10, 3, 0, "il ne le"},
      {"IL NE LE voit", 10, 3, 0, "capitals"},
      {"Marc, ils le voient", 14, 0, 6, "ils le after a space"},
      {"Marcils le voient", 12, 0, 0, "a letter bars ils le, the s bars il le"},
      {"l'on ne le voit", 12, 0, 0, "an apostrophe is no separator"},
      {"-nous mange", 7, 0, 4, "a hyphen is a separator"},
      {"(nous mange", 7, 0, 4, "so is a parenthesis"},
      {"\xFFnous mange", 7, 0, 0, "\xFF is a letter"},
      {"... je vous aime", 13, 0, 1, "the longest group wins over vous"},
      {"je manger", 1, 0, 0, "position 1"},
      {"je manger", 2, 0, 0, "position 2"},
      {"elles ne vous x", 15, 6, 5, "the longest group at the start; vous after its space"},
      {"elles ne vous  x", 16, 0, 0, "beyond fourteen characters"},
      {"etc. mangent", 6, 6, 0, "etc. is person 6"},
      {"vous", 5, 0, 0, "no space after the group"},
  };
  for (const Cas& c : cas) {
    // Both are asked about the same place, though the conjugation turns to the second only when
    // the first gives 0; the rows show where they disagree.
    EXPECT_EQ(personne_debut_texte(c.texte, c.position), c.debut) << c.pourquoi;
    EXPECT_EQ(personne_apres_separateur(c.texte, c.position), c.apres) << c.pourquoi;
  }
}

}  // namespace
