// The word files held for the tool windows: which words they know, how a
// change of a file is seen, and the walk from word to word.
#include "translator/mots_trad.h"

#include <gtest/gtest.h>

#include <random>

#include "common/text_file.h"
#include "reference_outils.h"
#include "support/fixtures.h"

namespace {

// english1.zub and english3.zub hold records of two lines, French then English, and a lookup tests
// only the line of the side asked for. english2.zub holds one line per word, which counts for both
// sides.
TEST(MotsTrad, AWordIsKnownAsAWholeLineOfItsSide) {
  fixtures::Program_folder d;
  fixtures::write_file(d.file("english1.zub"), join_lines({"Paris", "Parigi", "chien", "dog", "", "lonely"}));
  fixtures::write_file(d.file("english2.zub"), join_lines({"radio"}));
  fixtures::write_file(d.file("english3.zub"), join_lines({"pomme de terre", "potato"}));
  const auto m = mots_trad(d.path(), Noms_fichiers_trad{});
  struct Cas {
    std::string mot;
    bool francais, connu;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"PARIS", true, true, "another case"},
      {"dog", true, false, "French side: a word of the English lines only"},
      {"chien", false, false, "English side: a word of the French lines only"},
      {"DOG", false, true, "English side"},
      {"Radio", true, true, "english2.zub, French side"},
      {"radio", false, true, "english2.zub, English side"},
      {"pomme", true, false, "a word of an expression is not known alone"},
      {"Pomme de terre", true, true, "the whole line of english3.zub"},
      {"lonely", false, false, "a record whose French line is empty is passed over"},
  };
  for (const Cas& k : cas) EXPECT_EQ(m->connu(k.mot, k.francais), k.connu) << k.mot << ": " << k.pourquoi;
}

// Random small files are looked up twice, through the indexes and through connu_litteral, which
// reads the files from the disk record by record. The two answers must agree for each word and
// each side.
TEST(MotsTrad, TheIndexesKnowWhatReadingTheFilesKnows) {
  // Few letters, so that words meet in other cases and on both sides.
  const char* const syllabes[] = {"ba", "Ba", "BA", "ch", "\xE9t", "\xC9T", "o", "", " "};
  // The seed is fixed, so a failing try comes back with the same files and words on the next run.
  std::mt19937 hasard(111);
  const auto mot = [&] {
    std::string m;
    // One to three syllables are joined; the empty one and the space also give empty words, words
    // with spaces inside, and words with a space at an end.
    for (int k = 0, n = 1 + static_cast<int>(hasard() % 3); k < n; ++k) m += syllabes[hasard() % std::size(syllabes)];
    return m;
  };
  for (int essai = 0; essai < 20; ++essai) {
    fixtures::Program_folder d;
    std::vector<std::string> l1, l2, l3, mots;
    for (int i = 0, n = static_cast<int>(hasard() % 12); i < n; ++i) {
      // About one record in five has an empty French line, which makes both of its sides unknown
      // through that record.
      l1.push_back(hasard() % 5 ? mot() : "");
      l1.push_back(mot());
    }
    for (int i = 0, n = static_cast<int>(hasard() % 6); i < n; ++i) l2.push_back(mot());
    for (int i = 0, n = static_cast<int>(hasard() % 6); i < n; ++i) {
      // The space in the middle gives the French line the shape of an expression, even when both
      // halves are empty.
      l3.push_back(mot() + " " + mot());
      l3.push_back(mot());
    }
    fixtures::write_file(d.file("english1.zub"), join_lines(l1));
    fixtures::write_file(d.file("english2.zub"), join_lines(l2));
    fixtures::write_file(d.file("english3.zub"), join_lines(l3));
    // Words held from the previous try are dropped, so the lookups below rest on the files just
    // written.
    oublier_mots_trad();
    const auto m = mots_trad(d.path(), Noms_fichiers_trad{});
    for (int i = 0; i < 40; ++i) {
      // Every fourth word is drawn from the lines of english1.zub, French or English, so that hits
      // are frequent; with no such lines, or on the other turns, a new word is made and may well
      // be unknown.
      const std::string w = i % 4 ? mot() : l1.empty() ? mot() : l1[hasard() % l1.size()];
      for (bool francais : {true, false})
        EXPECT_EQ(m->connu(w, francais), reference_outils::connu_litteral(d.path(), w, {}, francais))
            << "\"" << w << "\", " << (francais ? "French" : "English") << " side, try " << essai;
    }
  }
  // The held words are shared between tests, so none from these folders are left behind.
  oublier_mots_trad();
}

TEST(MotsTrad, AChangedFileIsReadAgain) {
  fixtures::Program_folder d;
  const Noms_fichiers_trad noms;
  fixtures::write_file(d.file("english2.zub"), join_lines({"radio"}));
  const auto avant = mots_trad(d.path(), noms);
  EXPECT_EQ(mots_trad(d.path(), noms), avant) << "nothing changed: the same words from memory";
  fixtures::write_file(d.file("english2.zub"), join_lines({"radio", "taxi"}));
  EXPECT_TRUE(mots_trad(d.path(), noms)->connu("taxi", true)) << "a new size";
  // taxi and judo have four letters each, so the file keeps its size and only its time can tell
  // that it changed.
  fixtures::write_file(d.file("english2.zub"), join_lines({"radio", "judo"}));
  EXPECT_TRUE(mots_trad(d.path(), noms)->connu("judo", true)) << "the same size, a new time";
  std::remove(d.file("english2.zub").c_str());
  EXPECT_FALSE(mots_trad(d.path(), noms)->connu("radio", true)) << "a file gone";
  const auto apres = mots_trad(d.path(), noms);
  oublier_mots_trad();
  // The files are the same for both calls, so the results can differ only by being separate
  // objects, not by the words they know.
  EXPECT_NE(mots_trad(d.path(), noms), apres) << "told of a rewrite: read again";
}

// Positions count from 1. Each step moves position to the start of the next word and fin to its
// end bound, and the next step goes on from there.
TEST(MotsTrad, TheWalkGoesFromWordToWordOverTheSeparators) {
  struct Cas {
    std::string texte;
    std::vector<std::string> mots;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"12, 34.", {}, "only separators"},
      {"l'arbre", {"l'arbre"}, "the apostrophe is a letter"},
      {"arc-en-ciel", {"arc", "en", "ciel"}, "the hyphen is not"},
      {"a1b", {"a", "b"}, "nor a digit"},
      {"c\x9Cur", {"c\x9Cur"}, "\x9C is a letter"},
      {"  le\r\nchat ", {"le", "chat"}, "spaces and line breaks"},
  };
  for (const Cas& k : cas) {
    std::vector<std::string> mots;
    // Both start at 1 so that the first step examines the text from its first character.
    int64_t position = 1;
    int64_t fin = 1;
    for (;;) {
      mot_suivant_trad(k.texte, position, fin);
      // The end is tested before the word is taken, because the last step finds no word and only
      // moves position past the text.
      if (position > static_cast<int64_t>(k.texte.size())) break;
      mots.push_back(mot_courant_trad(k.texte, position, fin));
    }
    EXPECT_EQ(mots, k.mots) << k.pourquoi;
    // At the end fin stands one past the last character: for the 7 characters of "12, 34." that is
    // 8.
    EXPECT_EQ(fin, static_cast<int64_t>(k.texte.size()) + 1) << k.pourquoi;
    EXPECT_EQ(mot_courant_trad(k.texte, position, fin), "") << "past the end";
  }
}

}  // namespace
