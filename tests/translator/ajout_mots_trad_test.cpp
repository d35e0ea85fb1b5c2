// What an addition or a removal of the spelling window writes, byte for
// byte: the file a pair goes to, trimming, the duplicate test, the copy
// english1.zu1, and a rewrite that fails.
#include "translator/ajout_mots_trad.h"

#include <gtest/gtest.h>

#include <map>

#include "support/fixtures.h"

namespace {

using Fichiers = std::map<std::string, std::string>;

// The copy english1.zu1 is listed with the word files, so that a copy written when none is due, or
// left out when one is, shows in the comparison.
const char* const kNoms[] = {"english1.zub", "english2.zub", "english3.zub", "english1.zu1"};

// A missing file gets no key, while an empty one gets the key with an empty string. The removal of
// the only expression needs this difference: it expects english3.zub to be there and empty, not
// gone.
Fichiers lire(const fixtures::Program_folder& d) {
  Fichiers f;
  for (const char* n : kNoms)
    if (fixtures::file_exists(d.file(n))) f[n] = fixtures::read_file(d.file(n));
  return f;
}

// Each case gives the files before, one call and the files after. The comparison covers the whole
// map, so a pair written to the wrong file fails the case even if the right file is also correct.
TEST(AjoutMotsTrad, EachPairGoesToTheFileItsShapeGives) {
  const std::string mots = "chien\r\ndog\r\n";
  struct Cas {
    Fichiers avant;
    bool retrait;
    std::string f, a;
    Fichiers apres;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {{{"english3.zub", "lait\r\nmilk\r\n"}}, false, "pomme de terre", "potato",
       {{"english3.zub", "lait\r\nmilk\r\npomme de terre\r\npotato\r\n"}}, "an expression, two CR LF lines"},
      {{{"english1.zub", mots}}, false, "chat", "cat",
       {{"english1.zub", mots + "chat\r\ncat\r\n"}, {"english1.zu1", mots + "chat\r\ncat\r\n"}},
       "two words: english1.zub, and english1.zu1 follows"},
      {{{"english2.zub", "taxi\r\n"}}, false, "radio", "radio", {{"english2.zub", "taxi\r\nradio\r\n"}},
       "the same word: one line"},
      {{}, false, "Paris", "paris",
       {{"english1.zub", "Paris\r\nparis\r\n"}, {"english1.zu1", "Paris\r\nparis\r\n"}},
       "different in case: two words; a missing file is created"},
      {{{"english2.zub", "PARIS\r\n"}}, false, "Paris", "paris", {{"english2.zub", "PARIS\r\n"}},
       "english2.zub holds it in capitals: a duplicate"},
      {{{"english1.zub", "CHAT\r\nCat\r\n"}}, false, "chat", "cat", {{"english1.zub", "CHAT\r\nCat\r\n"}},
       "held in other capitals: nothing written"},
      {{}, false, "\xAB chat. \xBB", "cat!", {{"english1.zub", "chat\r\ncat\r\n"}, {"english1.zu1", "chat\r\ncat\r\n"}},
       "separators trimmed from both ends"},
      {{}, false, "l'", "the", {{"english1.zub", "l'\r\nthe\r\n"}, {"english1.zu1", "l'\r\nthe\r\n"}},
       "the apostrophe is kept"},
      {{}, false, "12", "douze", {}, "a text that trimming empties: nothing"},
      {{{"english1.zub", "Paris\r\nparis\r\n"}, {"english2.zub", "PARIS\r\nparis\r\nParis\r\n"}}, true, "Paris",
       "paris", {{"english1.zub", "Paris\r\nparis\r\n"}, {"english2.zub", "PARIS\r\nparis\r\n"}},
       "removing: same capitals, so english2.zub loses the lines equal to the French text, exactly"},
      {{{"english1.zub", "chat\r\ncat\r\n"}}, true, "chat", "Cat", {{"english1.zub", "chat\r\ncat\r\n"},
       {"english1.zu1", "chat\r\ncat\r\n"}}, "removing compares exactly: nothing removed"},
      {{{"english1.zub", "chat\r\ncat\r\n" + mots + "chat\r\ncat\r\n"}}, true, "chat", "cat",
       {{"english1.zub", mots}, {"english1.zu1", mots}}, "every equal record goes"},
      {{{"english3.zub", "a b\r\nc\r\n"}}, true, "a b", "c", {{"english3.zub", ""}}, "an expression removed"},
  };
  // clang-format on
  for (const Cas& k : cas) {
    // A new folder for each case, so that files created by one case, such as english1.zu1, do not
    // reach the next.
    fixtures::Program_folder d;
    for (const auto& [nom, contenu] : k.avant) fixtures::write_file(d.file(nom), contenu);
    const Noms_fichiers_trad noms;
    // A removal must give ok even when no record matches, as with "Cat" against "cat". An addition
    // only has to avoid echec, since a duplicate or a text emptied by trimming writes nothing and
    // is no failure either.
    if (k.retrait) EXPECT_TRUE(retirer_paire_trad(d.path(), noms, k.f, k.a).ok) << k.pourquoi;
    else EXPECT_NE(ajouter_paire_trad(d.path(), noms, k.f, k.a).issue, Bilan_ajout_trad::Issue::echec) << k.pourquoi;
    // Absent files count too: the duplicate "chat" / "cat" expects no english1.zu1, whereas the
    // removal that matches nothing does expect one.
    EXPECT_EQ(lire(d), k.apres) << k.pourquoi;
    // These names are not in kNoms, so lire() would not show a temporary file left behind; they
    // are looked for separately.
    EXPECT_FALSE(fixtures::file_exists(d.file("english1.tmp")) || fixtures::file_exists(d.file("english2.tmp")) ||
                 fixtures::file_exists(d.file("english3.tmp")))
        << "no temporary copy left: " << k.pourquoi;
  }
}

TEST(AjoutMotsTrad, AFailedRewriteLeavesTheFileAndSaysSo) {
  fixtures::Program_folder d;
  fixtures::write_file(d.file("english1.zub"), "chien\r\ndog\r\n");
  // Stands in for the file writer: it refuses each write and never touches the disk. The bytes
  // checked afterwards can therefore differ only if the file was changed by some other way than
  // this writer.
  const Ecrivain_fichier panne = [](const std::string&, const std::string&, std::string_view) { return false; };
  const Bilan_ajout_trad b = ajouter_paire_trad(d.path(), Noms_fichiers_trad{}, "chat", "cat", panne);
  EXPECT_EQ(b.issue, Bilan_ajout_trad::Issue::echec);
  // The accents are Windows-1252 bytes (\xEA for e circumflex, \xE9 for e acute), so the message
  // is compared in that encoding and not in UTF-8.
  EXPECT_EQ(b.message,
            "Le fichier english1.zub n'a pas pu \xEAtre enregistr\xE9 ; il est rest\xE9 tel qu'il \xE9tait.");
  EXPECT_EQ(fixtures::read_file(d.file("english1.zub")), "chien\r\ndog\r\n");
  // The pair must be one the file holds: a removal that finds nothing gives ok, as the table above
  // shows, but here there is a record to take out and the refused write must be reported.
  EXPECT_FALSE(retirer_paire_trad(d.path(), Noms_fichiers_trad{}, "chien", "dog", panne).ok);
  EXPECT_EQ(fixtures::read_file(d.file("english1.zub")), "chien\r\ndog\r\n");
}

}  // namespace
