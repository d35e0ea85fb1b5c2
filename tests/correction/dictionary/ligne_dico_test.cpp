/*
 * Checks the line format of the dictionary and the reading of its file. The first character of a
 * line is 32 plus the number of leading characters shared with the entry before, and the rest of
 * the line is what differs. An entry can therefore be known only by decoding from the top, and
 * removing or moving a line changes the meaning of those after it unless they are encoded again.
 */
#include "correction/dictionary/ligne_dico.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "correction/dictionary/poste_dico_script.h"
#include "support/fixtures.h"

namespace {
using testing_dico::W;

// Sharing is counted on exact characters, so a change of case or accent ends it. From maisons to
// maison six characters are shared and none remain: 32 + 6 = 38, which is & alone.
TEST(LigneDico, EncodesAgainstTheLastEntryWritten) {
  struct Case {
    std::string dernier, entree, ligne;
    const char* pourquoi;
  };
  const Case cases[] = {
      {"", "mur", " mur", "nothing before the first line"},
      {"mur", "maisons", "!aisons", "one shared character"},
      {"maisons", "maison", "&", "a leading part of the previous entry: the count alone"},
      {"paris", "Paris", " Paris", "a capital differs from its small letter"},
      {W("Ecole"), W("école"), W(" école"), "an accented letter differs from the plain one"},
      {"maison", "maison", "&", "the same entry again"},
      {"ab", "abcdef", "\"cdef", "the whole previous entry shared"},
  };
  for (const auto& c : cases) EXPECT_EQ(encoder_ligne_dico(c.dernier, c.entree), c.ligne) << c.pourquoi;
}

// The decoder accepts lines the encoder would not produce. "(" stands for 40 - 32 = 8 shared
// characters, but mur has only 3, so all of it is taken and x is added. A first character under 32
// counts as zero.
TEST(LigneDico, DecodesFromThePreviousEntry) {
  struct Case {
    std::string precedente, ligne, entree;
    const char* pourquoi;
  };
  const Case cases[] = {
      {"", " mur", "mur", "full line"},
      {"mur", "!aisons", "maisons", "one shared"},
      {"maisons", "&", "maison", "count alone"},
      {"mur", "(x", "murx", "count beyond the previous length takes it whole"},
      {"", "%abc", "abc", "count on an empty previous entry"},
      {"maison", "", "", "an empty line (never written) is the empty entry"},
      {"maison", "\x05xy", "xy", "a control character counts as no sharing"},
      {"maison", " ", "", "a full line with nothing after it"},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_ligne_dico(c.precedente, c.ligne), c.entree) << c.pourquoi;
}

TEST(LigneDico, EncodingThenDecodingGivesTheEntriesBack) {
  const std::vector<std::string> entrees = {"mur",    "maisons", "maison",    "maison", "Maison",
                                            W("été"), W("étés"), "chat noir", "chat",   "chats"};
  std::string fichier, dernier;
  for (const auto& e : entrees) {
    fichier += encoder_ligne_dico(dernier, e) + "\r\n";
    // The reference for the next line is the entry itself, not its encoded form.
    dernier = e;
  }
  // The first four lines take 6 + 9 + 3 + 3 = 21 characters. The second & repeats maison, showing
  // that duplicates survive the round trip.
  EXPECT_EQ(fichier.substr(0, 21), " mur\r\n!aisons\r\n&\r\n&\r\n");
  EXPECT_EQ(entrees_dico(fichier), entrees);
}

TEST(LigneDico, ReadsAFileOfFullLinesAndMixedLineEnds) {
  EXPECT_EQ(entrees_dico(" noir\r\n chat\r\n mur\r\n"), (std::vector<std::string>{"noir", "chat", "mur"}));
  // & asks for six characters of mur, which has three, so the last line gives mur and an s.
  EXPECT_EQ(entrees_dico(" maison\n!ur\r\n&s"), (std::vector<std::string>{"maison", "mur", "murs"}))
      << "a lone LF ends a line, and a last line without its end counts";
  EXPECT_TRUE(entrees_dico("").empty());
}

// An absent file is a normal start with no entries, whereas one that exists but cannot be read
// must stop the caller. A folder under the dictionary's name produces the second case.
TEST(LigneDico, TellsAMissingDictionaryFromAnUnreadableOne) {
  fixtures::Program_folder folder;
  EXPECT_EQ(lire_fichier_dico(folder.file("dico.zub")).etat, Fichier_dico::Etat::absent);

  fixtures::write_file(folder.file("dico.zub"), " mur\r\n");
  const auto lu = lire_fichier_dico(folder.file("dico.zub"));
  EXPECT_EQ(lu.etat, Fichier_dico::Etat::lu);
  EXPECT_EQ(lu.contenu, " mur\r\n");

  ASSERT_EQ(::mkdir(folder.file("dico_ang.zub").c_str(), 0755), 0);
  const auto illisible = lire_fichier_dico(folder.file("dico_ang.zub"));
  EXPECT_EQ(illisible.etat, Fichier_dico::Etat::illisible);
  EXPECT_FALSE(illisible.utilisable());
}

}  // namespace
