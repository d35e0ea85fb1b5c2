/*
 * Checks the user's replacement lists, files of find=replace lines applied to a recognised text in
 * cp1252. Most cases write a list into a program folder, run appliquer_remplacements, which picks
 * the file by its language switch, and compare the text it leaves. The single-entry function
 * appliquer_remplacement is compared with a plain search from the start on random words, and tried
 * on an entry that would never end. The last test holds the lists in the source tree to being
 * empty.
 */
#include "correction/remplacements.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "common/cp1252.h"
#include "support/fixtures.h"

namespace {

std::string w(std::string_view utf8) { return cp1252::from_utf8(utf8); }

// The list arrives already in cp1252, since it is written to disk as it stands, while the text
// arrives in UTF-8 and is converted here. The folder object must stay alive until the replacements
// are done, because the list is read from it; the switch 1 selects rempls_f.zub.
std::string appliquer(const std::string& liste, std::string_view texte_utf8) {
  fixtures::Program_folder dossier;
  fixtures::write_file(dossier.file("rempls_f.zub"), liste);
  std::string texte = w(texte_utf8);
  appliquer_remplacements(texte, 1);
  return cp1252::to_utf8(texte);
}

// An entry is repeated until its find text is gone, and only then does the next entry start. With
// ab=a, "abb" becomes "ab" and then "a". An entry whose replacement holds its own find text could
// never finish that way, so it gets a single pass.
TEST(RemplacementsStandard, EntriesReplaceUntilTheirFindTextIsGone) {
  struct Cas {
    std::string liste, entree, attendu;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"ab=a\r\n", "abb", "a", "the ab that a replacement forms is replaced in turn"},
      {"ab=a\r\n", "xabbbby ab", "xay a", "every occurrence, each chain of them down to one letter"},
      {"Le=La\r\n", "le Le", "le La", "exact comparison"},
      {"a=b\r\nb=a\r\n", "abba ab", "aaaa aa", "a later entry sees and undoes what an earlier one wrote"},
      {"x=y=z\r\n", "x", "y=z", "a line splits at its first ="},
      {"le =la \r\n", "le chat, le\r\nle", "la chat, le\r\nle", "a trailing space matches only before a space"},
      {" de= d'\r\n", "un de eux", "un d' eux", "a leading space in either text counts"},
      {"rn=\r\n", "larnpe", "lape", "an empty replacement deletes"},
      {"sans egal\r\n\r\nrn=m\r\n", "rnoi", "moi", "lines without = and blank lines are passed over"},
      {"rn=m\nœ=oe", "cœur rn", "coeur m", "lone line feeds and a last line without its end"},
      {"a=ab\r\n", "a a", "ab ab", "a replacement holding its find text: one pass"},
      {"a=bab\r\nb=c\r\n", "a", "cac", "after such an entry the list goes on"},
      {"=x\r\nb=c\r\n", "ab", "ac", "an empty find text is passed over"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(appliquer(w(c.liste), c.entree), c.attendu) << c.pourquoi << " (" << c.liste << ")";
}

// The list's own rule, word for word: replace the first occurrence and search
// again from the first character, until none is left.
std::string depuis_le_debut(std::string texte, const std::string& cherche, const std::string& remplace) {
  // Ends only if the find text is not empty and the replacements run out: an empty one is found at
  // position 0 every time. The caller must choose its words accordingly.
  for (std::size_t p = texte.find(cherche); p != std::string::npos; p = texte.find(cherche))
    texte.replace(p, cherche.size(), remplace);
  return texte;
}

// After a replacement at p the text before p is unchanged, so a new occurrence can start at most
// cherche.size() - 1 characters before p. Two letters and short words make such overlaps frequent.
TEST(RemplacementsStandard, ResumingNearTheLastReplacementFindsWhatSearchingFromTheStartFinds) {
  std::mt19937 alea(12345);
  // The longest length comes first and the shortest second, the reverse of the order the
  // distribution takes.
  auto mot = [&](std::size_t longueur_max, std::size_t longueur_min) {
    std::string m(std::uniform_int_distribution<std::size_t>(longueur_min, longueur_max)(alea), 'a');
    for (char& c : m) c = "ab"[alea() % 2];
    return m;
  };
  for (int essai = 0; essai < 3000; ++essai) {
    const std::string cherche = mot(3, 1);
    // No longer than the find text, so that the reference ends too.
    const std::string remplace = mot(cherche.size(), 0);
    // A replacement no longer than the find text can hold it only by being equal to it, which
    // would keep the reference looping. Other pairs end: a shorter replacement shrinks the text,
    // and one of equal length moves it in the same alphabetical direction each time, as ab=ba does
    // with aab, aba, baa.
    if (remplace.find(cherche) != std::string::npos) continue;
    const std::string texte = mot(12, 0);
    std::string obtenu = texte;
    appliquer_remplacement(obtenu, cherche, remplace);
    ASSERT_EQ(obtenu, depuis_le_debut(texte, cherche, remplace)) << texte << " " << cherche << "=" << remplace;
  }
}

// The text goes from "aab" to "abbaa" to "bbaabaa", two characters longer each time.
TEST(RemplacementsStandard, AnEntryThatLengthensTheTextForEverIsCutShort) {
  // No occurrence of "ab" in "bbaa", yet each replacement forms a new one.
  std::string texte = "aab";
  appliquer_remplacement(texte, "ab", "bbaa");
  EXPECT_NE(texte.find("ab"), std::string::npos) << "stopped before the end it never reaches";
  // The limit comes to 116 characters. Starting from 3 and gaining 2 each time, an unchecked run
  // would pass it at the 57th replacement.
  EXPECT_LE(texte.size(), 16u * (3 + 4) + 4) << "within its growth bound";
}

// The first two calls run before either file exists, and later calls must see the files written
// since, so a missing list may not be remembered as missing. The replacements m and M show which
// file was read.
TEST(RemplacementsStandard, EachLanguageReadsItsOwnListAndAMissingListChangesNothing) {
  fixtures::Program_folder dossier;
  std::string texte = "rn";
  appliquer_remplacements(texte, 1);
  appliquer_remplacements(texte, 0);
  EXPECT_EQ(texte, "rn") << "no list";
  fixtures::write_file(dossier.file("rempls_f.zub"), "rn=m\r\n");
  fixtures::write_file(dossier.file("rempls_E.zub"), "rn=M\r\n");
  texte = "rn";
  appliquer_remplacements(texte, 1);
  EXPECT_EQ(texte, "m");
  texte = "rn";
  appliquer_remplacements(texte, 0);
  EXPECT_EQ(texte, "M");
  texte = "rn";
  appliquer_remplacements(texte, -1);
  EXPECT_EQ(texte, "m") << "any nonzero switch is French";
}

// Adding an entry to either file of the data folder makes this test fail. Existence is asserted
// first, so that a missing file is not taken for an empty one.
TEST(RemplacementsStandard, ShippedListsAreEmpty) {
  const auto donnees = std::filesystem::path(SCRIVOK_SOURCE_DIR) / "data";
  for (const char* nom : {"rempls_f.zub", "rempls_E.zub"}) {
    ASSERT_TRUE(fixtures::file_exists((donnees / nom).string())) << nom;
    EXPECT_EQ(fixtures::read_file((donnees / nom).string()), "") << nom;
  }
}

}  // namespace
