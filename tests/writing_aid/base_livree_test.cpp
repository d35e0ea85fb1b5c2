// The word base the build puts in the program folder, made from Debian's
// French word list, dictionary and thesaurus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/binary_file.h"
#include "common/cp1252.h"
#include "support/fixtures.h"
#include "writing_aid/base_mots.h"
#include "writing_aid/instantane_base.h"
#include "writing_aid/phrase.h"

namespace {

const std::string& dossier() {
  // The "/" at the end matters, since file names are appended to it as they are.
  static const std::string d = std::string(SCRIVOK_PROGRAM_DIR) + "/";
  return d;
}

struct Entree {
  Fiche_mot fiche;
  Definition definition;
  std::vector<std::string> synonymes;
};

// The first entry of a spelling, as the checker and the lookup take it.
Entree entree(const Base_mots& b, const std::string& mot) {
  // The search takes the spelling in capitals and gives a line number from 1, with 0 for a word
  // not found. EXPECT is used because ASSERT cannot stand in a function that returns a value.
  const uint32_t n = b.premiere_egale(cp1252::upper(mot));
  EXPECT_NE(n, 0u) << mot;
  Entree e;
  e.fiche = b.fiche(n);
  // The record holds only addresses and lengths; the title, text and synonyms are cut from the
  // blocks these name in the third file.
  const std::string blocs = dossier() + kFichierBlocs;
  e.definition = decouper_definition(lire_bloc(blocs, e.fiche.adresse_definition, e.fiche.longueur_definition));
  e.synonymes = decouper_synonymes(lire_bloc(blocs, e.fiche.adresse_synonymes, e.fiche.longueur_synonymes));
  return e;
}

TEST(BaseLivree, SortedRecordsForEveryLineBlocksInsideTheStore) {
  const auto b = instantane_base(dossier());
  ASSERT_TRUE(b->lisible());
  EXPECT_GT(b->nb_lignes(), 300000u);
  // Each line has its record of 14 bytes, so the record of line n starts at 14 * (n - 1).
  EXPECT_EQ(b->fiches().size(), 14u * b->nb_lignes());
  Binary_file blocs;
  ASSERT_TRUE(blocs.open(dossier() + kFichierBlocs, Binary_file::Mode::Lecture));
  const int64_t taille = blocs.length();
  // Faults are counted and checked once after the loop; a check on each line could print hundreds
  // of thousands of failures for one bad base.
  int hors = 0, desordre = 0;
  for (uint32_t n = 1; n <= b->nb_lignes(); ++n) {
    // Equal neighbours are in order: one spelling may have several entries.
    if (n > 1 && cp1252::comparer_ordre_liste(b->ligne(n - 1), b->ligne(n)) > 0) ++desordre;
    const Fiche_mot f = b->fiche(n);
    // A definition takes at least 2 bytes, the line end that closes its title, even when both
    // title and text are empty.
    if (f.adresse_definition == 0 || f.longueur_definition < 2 || f.type_mot < 1 || f.type_mot > 5) ++hors;
    // Addresses count from 1, so a block at 1 of length 7 ends on byte 7: hence the - 1, and an
    // end equal to the size is still inside.
    if (f.adresse_definition + f.longueur_definition - 1 > taille) ++hors;
    if (f.longueur_synonymes && f.adresse_synonymes + f.longueur_synonymes - 1 > taille) ++hors;
  }
  EXPECT_EQ(desordre, 0);
  EXPECT_EQ(hors, 0);
}

TEST(BaseLivree, WordsCarryTheirClassFlagsLemmaAndSynonyms) {
  const auto b = instantane_base(dossier());
  const Entree chat = entree(*b, "chat");
  EXPECT_EQ(chat.fiche.type_mot, kMotCommun);
  // The two low bits of a noun are feminine (1) and plural (2); both must be clear. The same bits
  // mean other things for a verb, so the class is checked before the flags.
  EXPECT_EQ(chat.fiche.drapeaux_mot & 3, 0) << "masculine singular";
  EXPECT_NE(std::find(chat.synonymes.begin(), chat.synonymes.end(), "matou"), chat.synonymes.end());
  const Entree chats = entree(*b, "chats");
  EXPECT_EQ(chats.definition.titre, "chat");
  EXPECT_EQ(chats.fiche.type_mot, kMotCommun);
  EXPECT_EQ(chats.fiche.drapeaux_mot & 2, 2) << "Pluriel";
  EXPECT_TRUE(chats.synonymes.empty()) << "only the lemma's own entry has synonyms";
  const Entree dort = entree(*b, "dort");
  EXPECT_EQ(dort.fiche.type_mot, kVerbe);
  EXPECT_EQ(dort.fiche.drapeaux_mot & 1, 1) << "Conjugué";
  EXPECT_EQ(dort.fiche.drapeaux_mot & 8, 8) << "3° groupe";
  EXPECT_EQ(dort.definition.titre, "dormir");
  // This source is in UTF-8 and the base in cp1252, so accented text is converted before it is
  // compared.
  EXPECT_EQ(dort.definition.texte, cp1252::from_utf8("indicatif présent, 3e personne du singulier"));
  EXPECT_EQ(entree(*b, "le").fiche.type_mot, kMotInvariable);
  const Entree maison = entree(*b, "maison");
  EXPECT_EQ(maison.fiche.drapeaux_mot & 1, 1) << "Féminin";
  const Entree mange = entree(*b, cp1252::from_utf8("mangé"));
  EXPECT_EQ(mange.fiche.type_mot, kAdjectif);
  EXPECT_EQ(mange.fiche.drapeaux_mot & 4, 4) << "Participe";
  // ‹manger›: the noun first, then the infinitive (1° groupe, transitif, not conjugated).
  std::vector<std::pair<int, int>> lectures;
  // The range leaves out its end and counts places in the sorted order; ordre() turns each place
  // into the line number that fiche() takes.
  const auto [debut, fin] = b->egales("MANGER");
  for (size_t k = debut; k < fin; ++k)
    lectures.push_back({b->fiche(b->ordre(k)).type_mot, b->fiche(b->ordre(k)).drapeaux_mot});
  // Comparing the whole list fixes the number of entries and their order too, which matters
  // because the readers take the first. For the verb, 2 is the first group and 16 transitive; bit
  // 1 is clear, as it is not conjugated.
  EXPECT_EQ(lectures, (std::vector<std::pair<int, int>>{{kMotCommun, 0}, {kVerbe, 2 | 16}}));
  EXPECT_EQ(entree(*b, "rapidement").fiche.type_mot, kMotInvariable);
}

TEST(BaseLivree, TheCheckerReadsASentenceWithIt) {
  const auto b = instantane_base(dossier());
  EXPECT_EQ(conseils_phrase("Le chat dort sur le tapis.", *b), std::vector<int>{kConseilAucuneErreur});
  // Both faults are expected, in this order: the missing capital, then the missing full stop.
  EXPECT_EQ(conseils_phrase("le chat dort", *b), (std::vector<int>{kConseilMajuscule, kConseilPointFinal}));
}

TEST(BaseLivree, ABaseAlreadyInTheFolderIsNeverMadeAnew) {
  fixtures::Program_folder d;
  fixtures::write_file(d.file("ortho1.zub"), "mien\r\n");
  // One record of the right size for the one line, filled with a value that is easy to recognise
  // if anything rewrites it.
  fixtures::write_file(d.file("ortho2.zub"), std::string(14, '\x01'));
  const std::string commande = std::string(SCRIVOK_GENERATEUR) + " --si-absent /usr/share/dict/french " +
                               "/usr/share/hunspell/fr.aff /usr/share/hunspell/fr.dic - " + d.path();
  // Finding a base already there must count as success: the exit status is 0 and the files keep
  // their bytes.
  ASSERT_EQ(std::system(commande.c_str()), 0);
  EXPECT_EQ(fixtures::read_file(d.file("ortho1.zub")), "mien\r\n");
  EXPECT_EQ(fixtures::read_file(d.file("ortho2.zub")), std::string(14, '\x01'));
}

}  // namespace
