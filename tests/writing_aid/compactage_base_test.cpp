/*
 * Checks the compaction of a word base held in three files: ortho1.zub has one word per line,
 * ortho2.zub one 14-byte record per word, and ortho3.zub the blocks of definitions and synonyms
 * that the records point to. Compaction sorts the words, drops dead entries, stores equal blocks
 * once and replaces the three files as a set. Some tests build a base, compact it and read it back
 * through its records; others put an obstacle or a stop in the way and check that one whole base,
 * old or new, remains.
 */
#include "writing_aid/compactage_base.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base_fixture.h"
#include "common/ensemble_fichiers_internal.h"
#include "support/fixtures.h"
#include "writing_aid/instantane_base.h"

namespace {

using fixtures::Mot;

struct Lu {
  std::string mot, titre, texte, synonymes;
  Fiche_mot fiche;
};

// Reads the base back through a snapshot, following each record to its blocks, so a word that has
// lost its own record shows up with the wrong texts. Entries are numbered from 1. The folder must
// end with a slash, because file names are appended to it directly.
std::vector<Lu> lire(const std::string& dossier) {
  const auto base = instantane_base(dossier);
  std::vector<Lu> out;
  for (uint32_t n = 1; n <= base->nb_lignes(); ++n) {
    Lu l;
    l.mot = std::string(base->ligne(n));
    l.fiche = base->fiche(n);
    const Definition d =
        decouper_definition(lire_bloc(dossier + "ortho3.zub", l.fiche.adresse_definition, l.fiche.longueur_definition));
    l.titre = d.titre;
    l.texte = d.texte;
    l.synonymes = lire_bloc(dossier + "ortho3.zub", l.fiche.adresse_synonymes, l.fiche.longueur_synonymes);
    out.push_back(l);
  }
  return out;
}

std::vector<std::string> mots(const std::vector<Lu>& l) {
  std::vector<std::string> m;
  for (const auto& x : l) m.push_back(x.mot);
  return m;
}

TEST(CompactageBase, WordsSortedWithTheirRecordsAndSpacesGone) {
  // Sorting folds capitals, accented ones included, and keeps the old order among equals. ETE and
  // ete therefore stay as they were, and \xC9T\xC9S comes after \xE9t\xE9 as the longer of the
  // two; unfolded, its first byte 0xC9 would put it before 0xE9. An entry is dropped when it has
  // neither a definition nor synonyms: garde stays for its synonyms alone.
  struct Cas {
    std::vector<Mot> base;
    std::vector<std::string> apres;
    std::vector<std::string> titres;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {{{"b", 3, 0, "B"}, {"a", 3, 0, "A"}, {"c", 3, 0, "C"}}, {"a", "b", "c"}, {"A", "B", "C"}, "each record beside its word"},
      {{{"  mot  ", 3, 0, "M"}}, {"mot"}, {"M"}, "spaces around a word go"},
      {{{"x", 1, 0, "1"}, {"b", 3, 0, "B"}, {"x", 2, 0, "2"}, {"X", 4, 0, "3"}}, {"b", "x", "x", "X"}, {"B", "1", "2", "3"},
       "one spelling, or one word in two cases, keeps its order"},
      {{{"", 3, 0, "vide"}, {"rien", 3, 0}, {"garde", 3, 0, "", "", "s"}}, {"garde"}, {""},
       "no word, or no block: dropped"},
      {{{"\xE9t\xE9", 3, 0, "E"}, {"ETE", 3, 0, "F"}, {"ete", 3, 0, "G"}, {"\xC9T\xC9S", 3, 0, "H"}},
       {"ETE", "ete", "\xE9t\xE9", "\xC9T\xC9S"}, {"F", "G", "E", "H"}, "capitals fold, then byte order"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    fixtures::Program_folder dossier;
    fixtures::ecrire_base(dossier.path(), c.base);
    const Resultat_compactage r = compacter_base_mots(dossier.path());
    ASSERT_EQ(r.etat, Etat_compactage::fait) << c.pourquoi;
    const auto lu = lire(dossier.path());
    EXPECT_EQ(mots(lu), c.apres) << c.pourquoi;
    std::vector<std::string> titres;
    for (const auto& l : lu) titres.push_back(l.titre);
    EXPECT_EQ(titres, c.titres) << c.pourquoi;
    // Word n goes with record n, so the two files must hold the same number of entries.
    EXPECT_EQ(fixtures::read_file(dossier.file("ortho2.zub")).size(), 14 * c.apres.size());
  }
}

TEST(CompactageBase, BlocksAreSharedDefinitionsAndSynonymsApart) {
  fixtures::Program_folder dossier;
  std::vector<Mot> base;
  // Ten equal definitions with ten different synonyms: one definition block is expected, and ten
  // synonym blocks.
  for (int k = 0; k < 10; ++k)
    base.push_back({std::string("m").append(std::to_string(k)), 3, 0, "Titre", "Texte",
                    std::string("syn").append(std::to_string(k))});
  base.push_back({"s1", 3, 0, "T1", "", "x\r\ny"});
  base.push_back({"s2", 3, 0, "T2", "", "x\r\ny"});
  base.push_back({"z", 3, 0, "x", "", "x\r\n"});  // a definition block equal to s1's synonyms
  fixtures::ecrire_base(dossier.path(), base);
  ASSERT_EQ(compacter_base_mots(dossier.path()).etat, Etat_compactage::fait);
  const auto lu = lire(dossier.path());
  // Addresses count from 1. The shared definition takes 5 + 2 + 5 = 12 bytes, so the one of s1
  // starts at 13.
  const std::string blocs = fixtures::read_file(dossier.file("ortho3.zub"));
  // Definitions in the order of the list (m0 … m9, s1, s2, z), then synonyms.
  EXPECT_EQ(blocs, "Titre\r\nTexteT1\r\nT2\r\nx\r\nsyn0syn1syn2syn3syn4syn5syn6syn7syn8syn9x\r\nyx\r\n");
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(lu[k].fiche.adresse_definition, 1u) << "one copy of the shared definition";
    EXPECT_EQ(lu[k].texte, "Texte");
  }
  EXPECT_EQ(lu[10].fiche.adresse_synonymes, lu[11].fiche.adresse_synonymes) << "identical synonyms, one copy";
  EXPECT_EQ(lu[10].fiche.longueur_synonymes, lu[11].fiche.longueur_synonymes);
  // These synonyms equal the definition of z and are also the beginning of the block stored just
  // before them, yet they get a copy of their own: only whole blocks of the same kind are shared.
  EXPECT_EQ(lu[12].synonymes, "x\r\n");
  EXPECT_NE(lu[12].fiche.adresse_synonymes, lu[12].fiche.adresse_definition) << "never shared across kinds";
}

TEST(CompactageBase, AFreshRecordByteForByteAndEmptySynonymsShareTheirAddress) {
  fixtures::Program_folder dossier;
  ajouter_mot(dossier.path(), {"b", "", "", "", 5, 0});
  ajouter_mot(dossier.path(), {"a", "", "", "", 3, 17});
  // Number 1 is b, the first word added, so a is the entry that lives on.
  supprimer_mot(dossier.path(), 1);
  ASSERT_EQ(compacter_base_mots(dossier.path()).etat, Etat_compactage::fait);
  EXPECT_EQ(fixtures::read_file(dossier.file("ortho1.zub")), "a\r\n") << "one live entry becomes number 1";
  const std::string r = fixtures::read_file(dossier.file("ortho2.zub"));
  // Low byte first: definition at address 1 with length 2, synonyms at address 3 with length 0,
  // then the 3 and the 17 (0x11) given to ajouter_mot. The empty definition is still a line break
  // of 2 bytes, which is why the synonyms point to 3. The length 14 is passed because the literal
  // contains zero bytes.
  EXPECT_EQ(r, std::string("\x01\0\0\0\x02\0\x03\0\0\0\0\0\x03\x11", 14));
  EXPECT_EQ(fixtures::read_file(dossier.file("ortho3.zub")), "\r\n");
}

TEST(CompactageBase, ABaseOfDeletedEntriesOnlyLeavesNoFile) {
  fixtures::Program_folder dossier;
  fixtures::ecrire_base(dossier.path(), {{"a", 3, 0, "A"}, {"b", 3, 0, "B"}});
  supprimer_mot(dossier.path(), 1);
  supprimer_mot(dossier.path(), 2);
  // A temporary left over from earlier has to go along with the three files.
  fixtures::write_file(dossier.file("ortho1.tmp"), "reste");
  EXPECT_EQ(compacter_base_mots(dossier.path()).etat, Etat_compactage::aucun_mot);
  for (const char* f : {"ortho1.zub", "ortho2.zub", "ortho3.zub", "ortho1.tmp"})
    EXPECT_FALSE(fixtures::file_exists(dossier.file(f))) << f;
  EXPECT_EQ(compacter_base_mots(dossier.path()).etat, Etat_compactage::aucun_mot) << "no base at all";
}

// The three files as one string, to compare the base before and after. The bars keep a byte that
// moved from one file to the next from going unnoticed.
std::string base_entiere(const fixtures::Program_folder& d) {
  return fixtures::read_file(d.file("ortho1.zub")) + "|" + fixtures::read_file(d.file("ortho2.zub")) + "|" +
         fixtures::read_file(d.file("ortho3.zub"));
}

TEST(CompactageBase, AnUnreadableFileOrATemporaryThatCannotBeMadeChangesNothing) {
  for (const char* obstacle : {"ortho2.zub", "ortho1.tmp", "ortho3.tmp"}) {
    fixtures::Program_folder dossier;
    fixtures::ecrire_base(dossier.path(), {{"b", 3, 0, "B"}, {"a", 3, 0, "A"}});
    const std::string avant = base_entiere(dossier);
    const std::string chemin = dossier.file(obstacle);
    std::string garde;
    if (fixtures::file_exists(chemin)) {
      garde = fixtures::read_file(chemin);
      std::filesystem::remove(chemin);
    }
    // Neither readable nor writable as a file, and not removed as a stray temporary.
    std::filesystem::create_directory(chemin);
    // A plain remove deletes an empty directory, so a file inside keeps this one in place.
    fixtures::write_file(chemin + "/dedans", "x");
    const Resultat_compactage r = compacter_base_mots(dossier.path());
    // A base file that cannot be read gives illisible, a temporary that cannot be made gives
    // echec, and fichier names the one concerned.
    EXPECT_EQ(r.etat, std::string(obstacle).ends_with(".zub") ? Etat_compactage::illisible : Etat_compactage::echec)
        << obstacle;
    EXPECT_EQ(r.fichier, obstacle);
    std::filesystem::remove_all(chemin);
    // garde is empty for the temporaries, which did not exist before; only the base file taken
    // away is put back.
    if (!garde.empty()) fixtures::write_file(chemin, garde);
    EXPECT_EQ(base_entiere(dossier), avant) << obstacle;
  }
}

TEST(CompactageBase, AFileMissingOrUnexaminableBesideTheOthersChangesNothing) {
  struct Cas {
    const char* fichier;
    const char* obstacle;  // "absent" or "boucle" (a link to itself)
    Etat_compactage attendu;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"ortho2.zub", "absent", Etat_compactage::incomplete, "without records every entry would seem dead"},
      {"ortho1.zub", "absent", Etat_compactage::incomplete, "without words every entry would seem dead"},
      {"ortho3.zub", "absent", Etat_compactage::incomplete, "without blocks every text would be zeros"},
      {"ortho1.zub", "boucle", Etat_compactage::illisible, "a link loop is not a missing file"},
  };
  for (const Cas& c : cas) {
    fixtures::Program_folder dossier;
    fixtures::ecrire_base(dossier.path(), {{"b", 3, 0, "B"}, {"a", 3, 0, "A"}});
    const std::string chemin = dossier.file(c.fichier);
    std::filesystem::remove(chemin);
    // The link exists but cannot be followed, so the error differs from that of an absent file.
    if (std::string_view(c.obstacle) == "boucle") std::filesystem::create_symlink(chemin, chemin);
    // Called before and after the compaction. It leaves out the file that was taken away, and
    // string_view makes the comparison one of contents rather than of pointers.
    const auto avant = [&] {
      std::string b;
      for (const char* f : {"ortho1.zub", "ortho2.zub", "ortho3.zub"})
        b += (f == std::string_view(c.fichier) ? "" : fixtures::read_file(dossier.file(f))) + "|";
      return b;
    };
    const std::string garde = avant();
    const Resultat_compactage r = compacter_base_mots(dossier.path());
    EXPECT_EQ(r.etat, c.attendu) << c.pourquoi;
    EXPECT_EQ(r.fichier, c.fichier) << c.pourquoi;
    EXPECT_EQ(avant(), garde) << c.pourquoi;
  }
}

TEST(CompactageBase, AStopAtEachStepOfTheCommitThenAnOpeningLeavesOneBaseWhole) {
  for (int etape = 0; etape <= 4; ++etape) {
    fixtures::Program_folder dossier;
    fixtures::ecrire_base(dossier.path(), {{"b", 3, 0, "B", "", "sb"}, {"a", 3, 0, "A", "", "sa"}});
    const std::string avant = base_entiere(dossier);
    injecter_arret_ensemble([etape](int e) { return e == etape; });
    EXPECT_EQ(compacter_base_mots(dossier.path()).etat, Etat_compactage::echec) << etape;
    injecter_arret_ensemble({});
    const auto lu = lire(dossier.path());  // a reader finishes or forgets the commit first
    ASSERT_EQ(lu.size(), 2u) << etape;
    // Step 0 comes before the replacement is settled, so the reader drops it; from step 1 on the
    // reader completes it.
    if (etape == 0) {
      EXPECT_EQ(base_entiere(dossier), avant) << "the old base";
    } else {
      EXPECT_EQ(mots(lu), (std::vector<std::string>{"a", "b"})) << "the new base, stopped at step " << etape;
    }
    // The old base begins with b and the new one with a, so the expected texts follow from the
    // word that was read.
    EXPECT_EQ(lu[0].titre, lu[0].mot == "a" ? "A" : "B") << etape;
    EXPECT_EQ(lu[0].synonymes, "s" + lu[0].mot) << etape;
    for (const char* f : {"ortho1.tmp", "ortho2.tmp", "ortho3.tmp", "ortho.jeu"})
      EXPECT_FALSE(fixtures::file_exists(dossier.file(f))) << etape << " " << f;
  }
}

}  // namespace

namespace {

// Compacting would drop the lines without a record and rewrite the rest: a
// file far longer than a word list is left as it is.
TEST(CompactageBase, AWordListPastTheBoundChangesNothing) {
  fixtures::Program_folder dossier;
  fixtures::ecrire_base(dossier.path(), {{"b", 3, 0, "B"}, {"a", 3, 0, "A"}});
  // The first two lines still match their records; the third alone is as long as the bound, so the
  // whole file passes it.
  fixtures::write_file(dossier.file("ortho1.zub"), "b\r\na\r\n" + std::string(kTailleMotsMaximale, 'x') + "\r\n");
  const std::string avant = base_entiere(dossier);
  const Resultat_compactage r = compacter_base_mots(dossier.path());
  EXPECT_EQ(r.etat, Etat_compactage::illisible);
  EXPECT_EQ(r.fichier, "ortho1.zub");
  // A failing EXPECT_EQ would print both strings, each longer than the bound; comparing them first
  // keeps the output short.
  EXPECT_TRUE(base_entiere(dossier) == avant);
}

}  // namespace
