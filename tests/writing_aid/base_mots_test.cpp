/*
 * Checks how words are added to, deleted from and read back from a base kept in three files: a
 * list of lines, a file of 14-byte records and a store of text blocks. The line number ties them
 * together, as it gives the place of the record, and the record gives the place and length of the
 * blocks. The tests work on real files in a folder of their own and often compare raw bytes, then
 * read the entry again through the same calls as the readers. Later ones make a write fail at a
 * chosen step or bring a file to its size limit.
 */
#include "writing_aid/base_mots.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base_fixture.h"
#include "support/fixtures.h"
#include "writing_aid/base_mots_internal.h"
#include "writing_aid/instantane_base.h"

namespace {

// Built byte by byte because a record is full of zeros, at which a string made from a plain
// literal would stop.
std::string octets(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s += static_cast<char>(b);
  return s;
}

struct Lu {
  std::string mot, titre, texte;
  std::vector<std::string> synonymes;
  Fiche_mot fiche;
};

// Entry N as every reader takes it: line, record, blocks.
Lu lire(const std::string& dossier, uint32_t n) {
  // The base is asked for again at each call, so what comes back must reflect the write just made
  // by the test.
  const auto base = instantane_base(dossier);
  Lu l;
  l.mot = std::string(base->ligne(n));
  l.fiche = base->fiche(n);
  const Definition d =
      decouper_definition(lire_bloc(dossier + kFichierBlocs, l.fiche.adresse_definition, l.fiche.longueur_definition));
  l.titre = d.titre;
  l.texte = d.texte;
  l.synonymes =
      decouper_synonymes(lire_bloc(dossier + kFichierBlocs, l.fiche.adresse_synonymes, l.fiche.longueur_synonymes));
  return l;
}

TEST(BaseMots, AWordAddedToAnEmptyBaseIsWrittenByteForByteAndReadBack) {
  fixtures::Program_folder dossier;
  const Ajout_mot a = ajouter_mot(dossier.path(), {"chat", "T", "a\r\nb", "x\r\ny", 3, 17});
  ASSERT_EQ(a.etat, Ecriture_base::faite);
  EXPECT_EQ(a.numero, 1);
  EXPECT_EQ(fixtures::read_file(dossier.file("ortho1.zub")), "chat\r\n");
  // Lowest byte first: definition at 1, 7 bytes long; synonyms at 8, 4 bytes long; then class 3
  // and flags 0x11, which is 17.
  EXPECT_EQ(fixtures::read_file(dossier.file("ortho2.zub")), octets({1, 0, 0, 0, 7, 0, 8, 0, 0, 0, 4, 0, 3, 0x11}));
  // The title and its line end take 3 bytes and the text 4, which makes 7. The synonyms follow
  // with nothing between, since the lengths alone separate the blocks.
  EXPECT_EQ(fixtures::read_file(dossier.file("ortho3.zub")), "T\r\na\r\nbx\r\ny");
  const Lu l = lire(dossier.path(), 1);
  EXPECT_EQ(l.mot, "chat");
  EXPECT_EQ(l.titre, "T");
  EXPECT_EQ(l.texte, "a\r\nb");
  EXPECT_EQ(l.synonymes, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(l.fiche.type_mot, 3);
  EXPECT_EQ(l.fiche.drapeaux_mot, 17);
}

TEST(BaseMots, EmptyFieldsGiveALineEndBlockAndSynonymsPastTheEnd) {
  fixtures::Program_folder dossier;
  // A first word puts 3 bytes in the store, so that the addresses of the second are not those of
  // an empty file.
  ASSERT_EQ(ajouter_mot(dossier.path(), {"a", "T", "", "", 5, 0}).numero, 1);
  const Ajout_mot a = ajouter_mot(dossier.path(), {"b", "", "", "", 5, 0});
  ASSERT_EQ(a.etat, Ecriture_base::faite);
  EXPECT_EQ(a.numero, 2);
  const Lu l = lire(dossier.path(), 2);
  EXPECT_EQ(l.fiche.adresse_definition, 4u) << "after the first word's block T CR LF";
  EXPECT_EQ(l.fiche.longueur_definition, 2);
  // The definition takes bytes 4 and 5. With a length of 0 nothing is read at 6, so an address
  // outside the file does no harm.
  EXPECT_EQ(l.fiche.adresse_synonymes, 6u) << "just past the end of ortho3.zub";
  EXPECT_EQ(l.fiche.longueur_synonymes, 0);
  EXPECT_EQ(fixtures::read_file(dossier.file("ortho3.zub")).size(), 5u);
  EXPECT_EQ(l.titre, "");
  EXPECT_EQ(l.texte, "");
  EXPECT_TRUE(l.synonymes.empty());
}

TEST(BaseMots, BlocksSplitAsTheReadersDo) {
  struct Cas {
    std::string bloc, titre, texte;
  };
  // The title runs to the first CR, the text starts after the first LF. With neither, both are the
  // whole block; in "a", CR, "b", LF, "c" the "b" falls between the two and is lost.
  for (const Cas& c : {Cas{"T\r\nx\r\ny", "T", "x\r\ny"}, Cas{"sans fin", "sans fin", "sans fin"}, Cas{"\r\n", "", ""},
                       Cas{"a\rb\nc", "a", "c"}}) {
    const Definition d = decouper_definition(c.bloc);
    EXPECT_EQ(d.titre, c.titre) << c.bloc;
    EXPECT_EQ(d.texte, c.texte) << c.bloc;
  }
  using V = std::vector<std::string>;
  EXPECT_EQ(decouper_synonymes(""), V{});
  // A line end closes one entry and opens another, so a final one leaves an empty entry; an empty
  // block opens none.
  EXPECT_EQ(decouper_synonymes("x\r\ny\r\n"), (V{"x", "y", ""})) << "the entry under way is kept even empty";
  EXPECT_EQ(decouper_synonymes("a\nb\rc"), (V{"ab\rc"})) << "a lone LF dropped, a lone CR kept";
}

TEST(BaseMots, ClassesAndTheirFlagCaptions) {
  EXPECT_EQ(classe_lue(0), kVerbe) << "a line without a record shows a verb";
  EXPECT_EQ(classe_lue(7), 7);
  EXPECT_EQ(libelle_classe(classe_lue(0)), "Verbe");
  EXPECT_EQ(libelle_classe(4), "Adjectif/participe");
  EXPECT_EQ(libelle_classe(7), "") << "names no class";
  // Counts the flags of a class that have a caption; the place of a caption is the number of its
  // bit.
  auto captions = [](uint8_t classe) {
    int n = 0;
    for (const auto& l : legendes_drapeaux(classe)) n += !l.empty();
    return n;
  };
  EXPECT_EQ(captions(kVerbe), 5);
  EXPECT_EQ(captions(kMotInvariable), 0);
  EXPECT_EQ(captions(kMotCommun), 7) << "bit 7 of a noun is never shown";
  EXPECT_EQ(captions(kAdjectif), 8);
  EXPECT_EQ(captions(kMotIndefini), 0);
  EXPECT_EQ(captions(7), 0);
  EXPECT_EQ(legendes_drapeaux(kAdjectif)[2], "Participe");
  EXPECT_EQ(legendes_drapeaux(kMotCommun)[2], "Pluriel en S") << "the noun column is one bit lower";
}

TEST(BaseMots, ADeletedEntryIsAnEmptyLineAndZerosAndTheOthersKeepTheirNumbers) {
  fixtures::Program_folder dossier;
  // Three entries with blocks of their own, so that a shift in any of the files would show.
  for (const char* m : {"un", "deux", "trois"}) ajouter_mot(dossier.path(), {m, m, "", "s", 3, 1});
  const std::string blocs = fixtures::read_file(dossier.file("ortho3.zub"));
  const std::string fiches = fixtures::read_file(dossier.file("ortho2.zub"));
  ASSERT_TRUE(supprimer_mot(dossier.path(), 2));
  // The line is emptied but its line end stays. Taking it out would make "trois" number 2 and give
  // it the record of "deux".
  EXPECT_EQ(fixtures::read_file(dossier.file("ortho1.zub")), "un\r\n\r\ntrois\r\n");
  const std::string apres = fixtures::read_file(dossier.file("ortho2.zub"));
  EXPECT_EQ(apres.substr(0, 14), fiches.substr(0, 14));
  // The second record covers bytes 14 to 27; zeros there mean no definition, no synonyms and no
  // class.
  EXPECT_EQ(apres.substr(14, 14), std::string(14, '\0'));
  EXPECT_EQ(apres.substr(28), fiches.substr(28));
  EXPECT_EQ(fixtures::read_file(dossier.file("ortho3.zub")), blocs) << "blocks stay";
  EXPECT_EQ(lire(dossier.path(), 3).titre, "trois");
  EXPECT_FALSE(supprimer_mot(dossier.path(), 4)) << "no such line";
  EXPECT_FALSE(supprimer_mot(dossier.path(), 0));
}

TEST(BaseMots, ANewRecordLandsAtItsNumberWhenOrtho2IsOneRecordShort) {
  fixtures::Program_folder dossier;
  // Two lines but one record: the data given for "deux" is not written, since its last member is
  // false.
  fixtures::ecrire_base(dossier.path(), {{"un", 3, 0, "U"}, {"deux", 3, 0, "D", "", "", false}});
  const Ajout_mot a = ajouter_mot(dossier.path(), {"trois", "T", "", "", 2, 0});
  ASSERT_EQ(a.numero, 3);
  // Record 3 belongs at byte 28, while the file ends at 14. Appending it there would make it the
  // record of "deux", so the gap is filled first.
  EXPECT_EQ(fixtures::read_file(dossier.file("ortho2.zub")).size(), 3u * 14);
  EXPECT_EQ(lire(dossier.path(), 3).titre, "T");
  EXPECT_EQ(lire(dossier.path(), 3).fiche.type_mot, 2);
  EXPECT_EQ(lire(dossier.path(), 1).titre, "U");
  // The filler must read as a record with nothing in it, equal to a default one.
  EXPECT_EQ(lire(dossier.path(), 2).fiche, Fiche_mot{}) << "the word without a record still has none";
}

TEST(BaseMots, AFailureAtEachWriteLeavesEveryWordItsOwnRecord) {
  for (const auto etape : {Etape_ecriture_base::blocs, Etape_ecriture_base::fiche, Etape_ecriture_base::ligne}) {
    fixtures::Program_folder dossier;
    fixtures::ecrire_base(dossier.path(), {{"un", 3, 0, "U"}, {"deux", 4, 2, "D", "", "s"}});
    const std::string mots = fixtures::read_file(dossier.file("ortho1.zub"));
    // The function is asked at each write and makes the step fail by returning true, so each turn
    // of the loop breaks a single step.
    injecter_panne_base([etape](Etape_ecriture_base e) { return e == etape; });
    const Ajout_mot a = ajouter_mot(dossier.path(), {"trois", "T", "", "", 2, 0});
    // Taken away before anything is checked, as the hook is global and would also break the next
    // add.
    injecter_panne_base({});
    EXPECT_EQ(a.etat, Ecriture_base::echec) << static_cast<int>(etape);
    // A word exists once its line is there. With the list unchanged, whatever the failed add left
    // in the other two files belongs to no word.
    EXPECT_EQ(fixtures::read_file(dossier.file("ortho1.zub")), mots) << static_cast<int>(etape);
    EXPECT_EQ(lire(dossier.path(), 1).titre, "U");
    EXPECT_EQ(lire(dossier.path(), 2).titre, "D");
    EXPECT_EQ(lire(dossier.path(), 2).synonymes, std::vector<std::string>{"s"});
    // The next add still takes number 3 and reads as itself.
    ASSERT_EQ(ajouter_mot(dossier.path(), {"quatre", "Q", "", "", 1, 0}).numero, 3);
    // Number 3 was not used up, so the new word takes it, and its record must replace one the
    // failed add may have left at that place.
    EXPECT_EQ(lire(dossier.path(), 3).titre, "Q") << static_cast<int>(etape);
    EXPECT_EQ(lire(dossier.path(), 3).mot, "quatre");
  }
  fixtures::Program_folder dossier;
  fixtures::ecrire_base(dossier.path(), {{"un", 3, 0, "U"}, {"deux", 3, 0, "D"}});
  // For a deletion, failing on the line must leave the record untouched as well; a cleared record
  // under a line still present would be a word without its definition.
  injecter_panne_base([](Etape_ecriture_base e) { return e == Etape_ecriture_base::ligne; });
  EXPECT_FALSE(supprimer_mot(dossier.path(), 1));
  injecter_panne_base({});
  EXPECT_EQ(lire(dossier.path(), 1).titre, "U") << "a failed deletion leaves the word whole";
}

TEST(BaseMots, BlocksLongerThanSixteenBitsAreRefused) {
  fixtures::Program_folder dossier;
  // Lengths are kept in 16 bits, so 65,535 is the longest block. The 2 added here is the line end
  // after the title, which is written even when the title is empty.
  EXPECT_EQ(ajouter_mot(dossier.path(), {"a", "", std::string(65534, 'x'), "", 5, 0}).etat,
            Ecriture_base::bloc_trop_long)
      << "title + text + 2 is 65,536";
  // Synonyms are stored as given, with nothing added, so their own limit is 65,535 characters.
  EXPECT_EQ(ajouter_mot(dossier.path(), {"a", "", "", std::string(65536, 'x'), 5, 0}).etat,
            Ecriture_base::bloc_trop_long);
  // The lengths are checked before anything is written: a refused word does not even create the
  // files.
  EXPECT_FALSE(fixtures::file_exists(dossier.file("ortho1.zub")));
  EXPECT_FALSE(fixtures::file_exists(dossier.file("ortho3.zub")));
  EXPECT_EQ(ajouter_mot(dossier.path(), {"a", "", std::string(65533, 'x'), std::string(65535, 'y'), 5, 0}).etat,
            Ecriture_base::faite);
}

}  // namespace

namespace {

TEST(BaseMots, AStorePastWhatAThirtyTwoBitAddressNamesRefusesTheWord) {
  // Written as a 64-bit value, since 1 << 32 does not fit a 32-bit int.
  constexpr int64_t k4Go = int64_t{1} << 32;
  struct Cas {
    int64_t longueur;  // of ortho3.zub, sparse
    Ecriture_base attendu;
    const char* pourquoi;
  };
  // The definition block is "\r\n"; the empty synonyms point just past it.
  const Cas cas[] = {
      {k4Go - 4, Ecriture_base::faite, "the synonyms' address is 2^32 - 1, the last one named"},
      {k4Go - 3, Ecriture_base::base_pleine, "the synonyms' address would be 2^32"},
      {k4Go + 10, Ecriture_base::base_pleine, "the address would wrap to byte 11"},
  };
  for (const Cas& c : cas) {
    fixtures::Program_folder dossier;
    // Creates the three files, so that a refusal can be checked against contents that already
    // exist.
    ASSERT_EQ(ajouter_mot(dossier.path(), {"un", "", "", "", 5, 0}).etat, Ecriture_base::faite);
    const std::string blocs = dossier.file("ortho3.zub");
    // Growing the file by its size alone spares the test from writing 4 GB.
    std::filesystem::resize_file(blocs, static_cast<uintmax_t>(c.longueur));
    const std::string mots = fixtures::read_file(dossier.file("ortho1.zub"));
    const std::string fiches = fixtures::read_file(dossier.file("ortho2.zub"));
    const Ajout_mot a = ajouter_mot(dossier.path(), {"deux", "", "", "", 5, 0});
    EXPECT_EQ(a.etat, c.attendu) << c.pourquoi;
    if (a.etat == Ecriture_base::faite) {
      // With a length of 2^32 - 4 the definition is at 2^32 - 3 and takes 2 bytes, so the synonyms
      // are at 2^32 - 1, the largest value of the field.
      EXPECT_EQ(a.fiche.adresse_definition, static_cast<uint32_t>(c.longueur + 1)) << c.pourquoi;
      EXPECT_EQ(a.fiche.adresse_synonymes, UINT32_MAX) << c.pourquoi;
      continue;
    }
    // Only the size is compared for the store, which is too long to read whole; the two small
    // files are compared byte by byte.
    EXPECT_EQ(std::filesystem::file_size(blocs), static_cast<uintmax_t>(c.longueur)) << c.pourquoi;
    EXPECT_EQ(fixtures::read_file(dossier.file("ortho1.zub")), mots) << c.pourquoi;
    EXPECT_EQ(fixtures::read_file(dossier.file("ortho2.zub")), fiches) << c.pourquoi;
  }
}

}  // namespace

namespace {

// A file far longer than a word list is some other file: the writers leave it
// as it is, and never write a list that the readers would refuse.
TEST(BaseMots, AListPastTheBoundIsNeitherGrownNorRewritten) {
  const std::string un = "un\r\n";
  struct Cas {
    int64_t longueur;  // of ortho1.zub: "un" then a line of x
    Ecriture_base attendu;
    const char* pourquoi;
  };
  // "deux" and its line end take 6 bytes, so a list 6 below the bound ends exactly on it, which is
  // allowed, and one 5 below would pass it by one.
  const Cas cas[] = {
      {kTailleMotsMaximale - 6, Ecriture_base::faite, "\"deux\" ends the list at the bound"},
      {kTailleMotsMaximale - 5, Ecriture_base::liste_trop_longue, "\"deux\" would end it one byte past"},
      {kTailleMotsMaximale + 1, Ecriture_base::liste_trop_longue, "the list is past the bound already"},
  };
  for (const Cas& c : cas) {
    fixtures::Program_folder dossier;
    // The line of x fills what is left after "un" and its own line end, so the file has exactly
    // `longueur` bytes in two lines.
    const std::string mots = un + std::string(static_cast<size_t>(c.longueur) - un.size() - 2, 'x') + "\r\n";
    fixtures::write_file(dossier.file("ortho1.zub"), mots);
    // Two empty records, one for each line, so that the new word is number 3 and no gap has to be
    // filled.
    fixtures::write_file(dossier.file("ortho2.zub"), std::string(28, '\0'));
    fixtures::write_file(dossier.file("ortho3.zub"), "12345");
    const Ajout_mot a = ajouter_mot(dossier.path(), {"deux", "", "", "", 5, 0});
    EXPECT_EQ(a.etat, c.attendu) << c.pourquoi;
    if (a.etat == Ecriture_base::faite) {
      EXPECT_EQ(std::filesystem::file_size(dossier.file("ortho1.zub")), static_cast<uintmax_t>(kTailleMotsMaximale));
      EXPECT_EQ(instantane_base(dossier.path())->nb_lignes(), 3u) << "the readers take the list grown to the bound";
      continue;
    }
    // Deletion is tried only on the list already past the bound; in the case just below it the
    // file is still one the writers accept.
    if (c.longueur > kTailleMotsMaximale) {
      EXPECT_FALSE(supprimer_mot(dossier.path(), 1)) << c.pourquoi;
    }
    // Compared whole, not printed: megabytes of x.
    EXPECT_TRUE(fixtures::read_file(dossier.file("ortho1.zub")) == mots) << c.pourquoi;
    // The refusal must come before the first write, or a block or a record would be left without a
    // line.
    EXPECT_EQ(fixtures::read_file(dossier.file("ortho2.zub")), std::string(28, '\0')) << c.pourquoi;
    EXPECT_EQ(fixtures::read_file(dossier.file("ortho3.zub")), "12345") << c.pourquoi;
  }
}

}  // namespace
