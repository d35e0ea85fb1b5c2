/*
 * Follows the ten file sets from the list that names them to the reload of the memory: reading and
 * rewriting the list, the question and flags of each command, the deletions and copies on disk,
 * and the recovery of a copy cut short. The disk tests fill a temporary program folder with files
 * that mostly hold their own names, so a copied file tells where it came from. There, executer
 * acts and returns a report, and message_apres combines it with the result of decider to give a
 * message or none. The memory state is shared by the whole process, so the tests that load it also
 * reset it.
 */
#include "memory_editors/jeux.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "common/binary_file.h"
#include "common/ensemble_fichiers_internal.h"
#include "common/program.h"
#include "editeurs_session.h"
#include "memory/memoire_internal.h"
#include "support/fixtures.h"

namespace {

using jeux::Commande_jeu;
using jeux::kJeux;

// The file the start-up creates, as lines.
std::vector<std::string> lignes_demarrage() {
  std::vector<std::string> l{"1", "1Fichier standard"};
  for (int k = 1; k < kJeux; ++k) l.push_back("0Fichier personnalis\xE9 " + std::to_string(k));
  return l;
}

// Numbered captions, "J0" to "J9" for the prefix "J", show at once when a caption lands on the
// wrong set.
std::array<std::string, kJeux> legendes(const std::string& prefixe) {
  std::array<std::string, kJeux> a;
  for (int k = 0; k < kJeux; ++k) a[static_cast<size_t>(k)] = prefixe + std::to_string(k);
  return a;
}

TEST(LireJeuxFenetre, WhatLoadShowsForEachFile) {
  std::array<std::string, kJeux> demarrage;
  // The plural differs on purpose from the "Fichier standard" in the lines: the caption of set 0
  // does not come from the file.
  demarrage[0] = "Fichiers standard";
  for (int k = 1; k < kJeux; ++k) demarrage[static_cast<size_t>(k)] = "Fichier personnalis\xE9 " + std::to_string(k);
  std::array<std::string, kJeux> dessin = jeux::kLegendesDessin;
  dessin[0] = "Fichiers standard";
  std::vector<std::string> deux_marques = lignes_demarrage();
  // Takes the mark off set 0, so that sets 1 and 4 are the only ones marked.
  deux_marques[1] = "0Fichier standard";
  deux_marques[2][0] = '1';  // line 3, set 1
  deux_marques[5][0] = '1';  // line 6, set 4
  std::vector<std::string> autre = lignes_demarrage();
  autre[1] = "1Autre";
  // Expected from the lines "-1", "0a", "1b". Set 0 ignores "a", set 1 takes "b", and sets 2 to 9
  // read "1b" again. Each rereading also counts as a mark, so the last marked set, the one chosen,
  // is 9.
  std::array<std::string, kJeux> trois_lignes;
  trois_lignes.fill("b");
  trois_lignes[0] = "Fichiers standard";
  std::vector<std::string> chiffres = lignes_demarrage();
  // Only the first character is cut off, whatever it is. "7sept" marks set 4 and leaves "sept";
  // "-1moins" leaves "1moins" for set 7 without marking it; the empty line gives set 8 an empty
  // caption. The bare "0" unmarks set 0, whose caption is fixed anyway.
  chiffres[1] = "0";
  chiffres[5] = "7sept";
  chiffres[8] = "-1moins";
  chiffres[9] = "";
  std::array<std::string, kJeux> chiffres_legendes = demarrage;
  chiffres_legendes[4] = "sept";
  chiffres_legendes[7] = "1moins";
  chiffres_legendes[8] = "";

  struct Cas {
    std::vector<std::string> lignes;
    std::optional<int16_t> francais;
    bool jeux_lus;
    // Stays at -1 when no line is marked, even if the sets were read.
    int choisi;
    std::array<std::string, kJeux> legendes;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {lignes_demarrage(), 1, true, 0, demarrage, "the start-up's file"},
      {deux_marques, 1, true, 4, demarrage, "lines 3 and 6 marked: the last one, set 4"},
      {autre, 1, true, 0, demarrage, "set 0 always shows its own caption"},
      {{}, std::nullopt, false, -1, dessin, "a missing file: no set, design captions"},
      {{"-1", "0a", "1b"}, -1, true, 9, trois_lignes, "three lines: line 3 again for sets 2 to 9"},
      {{"0"}, 0, false, -1, dessin, "a file ending after line 1 acts as missing"},
      {chiffres, 1, true, 4, chiffres_legendes, "any digit 1..9 marks; a sign or an empty line does not"},
      {{" -1 ", "1x"}, -1, true, 9, [] {
         std::array<std::string, kJeux> a;
         a.fill("x");
         a[0] = "Fichiers standard";
         return a;
       }(), "blanks around line 1"},
      {{"Anglais", "0x"}, std::nullopt, true, -1, [] {
         std::array<std::string, kJeux> a;
         a.fill("x");
         a[0] = "Fichiers standard";
         return a;
       }(), "no number on line 1: the language stays"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    // Names the case in each of the four checks below, which otherwise would not tell which row
    // failed.
    SCOPED_TRACE(c.pourquoi);
    const jeux::Lecture_jeux l = jeux::lire_jeux_fenetre(c.lignes);
    EXPECT_EQ(l.francais, c.francais);
    EXPECT_EQ(l.jeux_lus, c.jeux_lus);
    EXPECT_EQ(l.choisi, c.choisi);
    EXPECT_EQ(l.legendes, c.legendes);
  }
}

TEST(LignesJeux, SwitchAndRenameWriteElevenWellFormedLines) {
  // Set 0 is written in the plural because the captions come from lire_jeux_fenetre, not from the
  // singular in the start-up lines. Set 3 alone is marked, at index 4.
  std::vector<std::string> attendu{"-1", "0Fichiers standard"};
  for (int k = 1; k < kJeux; ++k)
    attendu.push_back(std::string(k == 3 ? "1" : "0") + "Fichier personnalis\xE9 " + std::to_string(k));
  std::array<std::string, kJeux> l = jeux::lire_jeux_fenetre(lignes_demarrage()).legendes;
  EXPECT_EQ(jeux::lignes_choix(-1, l, 3), attendu) << "a switch to set 3";
  std::vector<std::string> aucun = jeux::lignes_choix(0, l, -1);
  EXPECT_EQ(aucun[0], "0");
  // Here k is a line index, not a set: 1 to 10 covers the lines of sets 0 to 9 and skips the
  // language line.
  for (int k = 1; k <= kJeux; ++k) EXPECT_EQ(aucun[static_cast<size_t>(k)][0], '0') << "no set chosen";

  // A rename keeps each line's flag, whatever the options show.
  std::vector<std::string> anciennes = lignes_demarrage();
  // Moves the mark from set 0 to set 4, to show that the flags come from the old lines: set 0 must
  // stay "0" and set 4 "1" after the rename.
  anciennes[5] = "1Fichier personnalis\xE9 4";
  anciennes[1] = "0Fichier standard";
  std::array<std::string, kJeux> renomme = l;
  renomme[4] = "Mes lettres";
  std::vector<std::string> r = jeux::lignes_renommage(anciennes, 1, renomme, 4);
  std::vector<std::string> attendu_r = anciennes;
  // Set 0 was not the one renamed, yet its line changes too: the captions are all rewritten from
  // the array, and only the flags are kept from the old lines.
  attendu_r[1] = "0Fichiers standard";
  attendu_r[5] = "1Mes lettres";
  EXPECT_EQ(r, attendu_r);

  // Lines the file lacks: "1" for the active set, "0" for the others.
  r = jeux::lignes_renommage({"1", "", "0x"}, -1, legendes("J"), 6);
  // The result is always brought to eleven lines here, although the old file has three. Its
  // language line also becomes the -1 passed in, not the old "1".
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r[0], "-1");
  EXPECT_EQ(r[1], "0J0") << "an empty line has no flag to keep";
  EXPECT_EQ(r[2], "0J1");
  // Sets 2 to 9 have no old line, so the active set decides: k = 6 gives "1J6" at index 7 and the
  // others get "0".
  for (int k = 2; k < kJeux; ++k) EXPECT_EQ(r[static_cast<size_t>(k) + 1], (k == 6 ? "1J" : "0J") + std::to_string(k));
  EXPECT_EQ(jeux::lignes_renommage({}, 1, legendes("J"), 0)[1], "1J0") << "a missing file";

  // Each carriage return or line feed becomes one space, hence two spaces in the middle and one at
  // the end. A break left in the caption would push the lines of the following sets down, and they
  // would be read as other sets.
  renomme[4] = "Mes\r\nlettres\r";
  EXPECT_EQ(jeux::lignes_renommage(anciennes, 1, renomme, 4)[5], "1Mes  lettres ") << "one line, whatever is pasted";
}

TEST(JeuDe, TheSetOfACharacterFile) {
  EXPECT_EQ(jeux::jeu_de("ocr.zub"), 0);
  EXPECT_EQ(jeux::jeu_de("ocr.zu1"), 1);
  EXPECT_EQ(jeux::jeu_de("ocr.zu9"), 9);
  // A name outside the "ocr.zu" pattern falls back to set 0, the same answer as for "ocr.zub".
  EXPECT_EQ(jeux::jeu_de("autre"), 0);
}

TEST(EcrireFichierJeux, ReplacesTheFileWholeOrNotAtAll) {
  fixtures::Program_folder dossier;
  fixtures::write_file(dossier.file("multific.zub"), "ancien\r\n");
  EXPECT_TRUE(jeux::ecrire_fichier_jeux({"-1", "1Fichiers standard"}));
  EXPECT_EQ(fixtures::read_file(dossier.file("multific.zub")), "-1\r\n1Fichiers standard\r\n");
  EXPECT_FALSE(fixtures::file_exists(dossier.file("multific.tmp")));
  // A folder under the temporary's name makes the write fail before multific.zub is touched. The
  // call must report false, and the file must still hold the two lines of the previous write, not
  // "0".
  std::filesystem::create_directory(dossier.file("multific.tmp"));
  EXPECT_FALSE(jeux::ecrire_fichier_jeux({"0"}));
  EXPECT_EQ(fixtures::read_file(dossier.file("multific.zub")), "-1\r\n1Fichiers standard\r\n");
}

// --- The commands of "Edition" ----------------------------------------------

const std::string kQuestionFichier =
    "Etes-vous sur de vouloir supprimer ce fichier? Il sera d\xE9"
    "finitivement d\xE9truit et ne pourra en aucun "
    "\xEAtre r\xE9"
    "cup\xE9r\xE9.";
// The literals are cut after some \xE9 because a hexadecimal escape takes in every hexadecimal
// digit that follows. Joined to the "f" of "finitivement", it would read as \xE9f, too large for a
// char. Before an "r" no cut is needed.
const std::string kQuestionFichiers =
    "Etes-vous sur de vouloir supprimer ces fichiers? Ils seront d\xE9"
    "finitivement d\xE9truits et ne pourront en "
    "aucun \xEAtre r\xE9"
    "cup\xE9r\xE9s.";
// Added to a question only when the command will disturb the character file in use; it announces
// the reload that follows.
const std::string kSuite =
    " La m\xE9moire sera r\xE9initialis\xE9"
    "e lorsque vous quitterez la fen\xEAtre de fichiers directeurs.";
std::string question_copie(const std::string& quoi) {
  return "Etes-vous sur de vouloir cr\xE9"
         "er une copie des fichiers " +
         quoi +
         "? Les fichiers actuels seront d\xE9"
         "finitivement d\xE9truits et ne pourront en aucun \xEAtre r\xE9"
         "cup\xE9r\xE9s.";
}

TEST(Decider, QuestionTitleAndFlagOfEachCommand) {
  struct Cas {
    Commande_jeu commande;
    int k;
    // The character file now in use. Its set is compared with k: with k = 3, "ocr.zu3" brings the
    // extra sentence to supprimer_precis and "ocr.zub" does not.
    const char* actif;  // fichier_precis
    std::string question;
    // For supprimer_tout the title also depends on whether the selected set is the active one.
    std::string titre;
    // In this table, desactive is true exactly where the question ends with kSuite. The flag is
    // wider: copier_base and copier_globaux raise it even for a set that is not active, whereas
    // copier_standard raises it only for the active one. Deleting the shapes, the compressed file
    // or the script leaves both down, even in the active set.
    bool drapeau, desactive;
  };
  const std::string precis =
      "Supprimer le fichier pr\xE9"
      "cis";
  const std::string copie =
      "Cr\xE9"
      "er une copie";
  const Cas cas[] = {
      {Commande_jeu::supprimer_precis, 3, "ocr.zu3", kQuestionFichier + kSuite, precis, true, true},
      {Commande_jeu::supprimer_precis, 3, "ocr.zub", kQuestionFichier, precis, false, false},
      {Commande_jeu::supprimer_precis, 1, "ocr.zu1", kQuestionFichier + kSuite, precis, true, true},
      {Commande_jeu::supprimer_forme, 3, "ocr.zu3", kQuestionFichier, "Supprimer le fichier de formes", false, false},
      {Commande_jeu::supprimer_compresse, 3, "ocr.zu3", kQuestionFichier, "Supprimer le fichier compress\xE9", false,
       false},
      {Commande_jeu::supprimer_script, 3, "ocr.zu3", kQuestionFichier, "Supprimer le fichier de script", false, false},
      {Commande_jeu::supprimer_tout, 3, "ocr.zu3", kQuestionFichiers + kSuite, "Supprimer les fichiers", true, true},
      {Commande_jeu::supprimer_tout, 3, "ocr.zu2", kQuestionFichiers, "Supprimer des fichier", false, false},
      {Commande_jeu::copier_standard, 5, "ocr.zu2", question_copie("standards"), copie, false, false},
      {Commande_jeu::copier_standard, 5, "ocr.zu5", question_copie("standards") + kSuite, copie, true, true},
      {Commande_jeu::copier_base, 5, "ocr.zu2", question_copie("de base"), copie, true, false},
      {Commande_jeu::copier_base, 5, "ocr.zu5", question_copie("de base") + kSuite, copie, true, true},
      {Commande_jeu::copier_globaux, 4, "ocr.zu4", question_copie("globaux") + kSuite, copie, true, true},
      {Commande_jeu::copier_globaux, 1, "ocr.zu1", question_copie("globaux"), copie, true, false},
      {Commande_jeu::copier_globaux, 0, "ocr.zub", question_copie("globaux"), copie, true, false},
      {Commande_jeu::supprimer_precis, 0, "ocr.zub", kQuestionFichier, precis, false, false},
      {Commande_jeu::supprimer_tout, -1, "ocr.zu9", kQuestionFichiers, "Supprimer des fichier", false, false},
  };
  for (const Cas& c : cas) {
    const jeux::Decision d = jeux::decider(c.commande, c.k, c.actif);
    const std::string trace = c.titre + " " + std::to_string(c.k) + " " + c.actif;
    EXPECT_EQ(d.question.texte, c.question) << trace;
    EXPECT_EQ(d.question.titre, c.titre) << trace;
    EXPECT_EQ(d.leve_drapeau, c.drapeau) << trace;
    EXPECT_EQ(d.desactive_edition, c.desactive) << trace;
  }
}

class FichiersJeu : public ::testing::Test {
 protected:
  // Every file of sets 0, 1, 5 and the factory copies, each holding its own name.
  void remplir(std::initializer_list<int> jeux_remplis, bool base = true) {
    // Writing over what is there lets a loop call this again to undo the deletions and copies of
    // the case before.
    for (int k : jeux_remplis)
      for (const std::string& n : jeux::fichiers_du_jeu(k)) fixtures::write_file(dossier.file(n), n);
    if (base)
      for (const char* n : jeux::kFichiersBase) fixtures::write_file(dossier.file(n), n);
  }
  std::string contenu(const std::string& nom) { return fixtures::read_file(dossier.file(nom)); }
  bool existe(const std::string& nom) { return fixtures::file_exists(dossier.file(nom)); }
  // No temporary of a copy is left behind.
  void sans_temporaire() {
    for (const auto& e : std::filesystem::directory_iterator(dossier.path())) {
      const std::string n = e.path().filename().string();
      // Only regular files count, because a test below makes a folder named "forme.cm4.tmp"
      // itself. The length is tested first: on a name shorter than four characters, size() - 4
      // would wrap round and substr would throw.
      EXPECT_FALSE(n.size() > 4 && n.substr(n.size() - 4) == ".tmp" && e.is_regular_file()) << n;
    }
  }
  // GoogleTest builds the fixture anew for each test, so each one starts in its own folder. The
  // jeux functions get no path; they work on the program folder that this object sets up.
  fixtures::Program_folder dossier;
};

TEST_F(FichiersJeu, DeletionsTakeTheirFilesOfTheSelectedSet) {
  struct Cas {
    Commande_jeu commande;
    int k;
    // Empty for sets 0 and -1: supprimer_tout must leave the standard set alone and do nothing
    // when no set is selected.
    std::vector<std::string> partis;
  };
  const Cas cas[] = {
      {Commande_jeu::supprimer_precis, 5, {"ocr.zu5"}},
      {Commande_jeu::supprimer_forme, 5, {"forme.zu5"}},
      {Commande_jeu::supprimer_compresse, 5, {"forme.cm5"}},
      {Commande_jeu::supprimer_script, 5, {"script.zu5"}},
      {Commande_jeu::supprimer_tout, 5, {"ocr.zu5", "forme.zu5", "forme.cm5", "script.zu5"}},
      {Commande_jeu::supprimer_tout, 1, {"ocr.zu1", "forme.zu1", "forme.cm1", "script.zu1"}},
      {Commande_jeu::supprimer_tout, 0, {}},
      {Commande_jeu::supprimer_tout, -1, {}},
  };
  for (const Cas& c : cas) {
    // Puts back what the previous case deleted. Without it, a file already gone would pass as
    // deleted by the present command.
    remplir({0, 1, 5});
    const jeux::Bilan_fichiers b = jeux::executer(c.commande, c.k);
    EXPECT_TRUE(b.non_supprimes.empty());
    for (int k : {0, 1, 5})
      for (const std::string& n : jeux::fichiers_du_jeu(k)) {
        const bool parti = std::find(c.partis.begin(), c.partis.end(), n) != c.partis.end();
        // All three sets are checked, not just the selected one, so a deletion that spills over
        // into another set fails too.
        EXPECT_EQ(existe(n), !parti) << n << " after command " << static_cast<int>(c.commande) << " on set " << c.k;
      }
    EXPECT_FALSE(jeux::message_apres(c.commande, jeux::decider(c.commande, c.k, "ocr.zub"), b));
  }
  // Files never made: nothing to say.
  const jeux::Bilan_fichiers b = jeux::executer(Commande_jeu::supprimer_tout, 7);
  EXPECT_TRUE(b.non_supprimes.empty());
  EXPECT_FALSE(
      jeux::message_apres(Commande_jeu::supprimer_tout, jeux::decider(Commande_jeu::supprimer_tout, 7, ""), b));
}

TEST_F(FichiersJeu, AFileThatCannotBeDeletedIsNamed) {
  remplir({3});
  std::filesystem::remove(dossier.file("forme.zu3"));
  // The folder is empty, and std::filesystem::remove would delete it. The test therefore holds
  // only while the deletion itself refuses folders.
  std::filesystem::create_directory(dossier.file("forme.zu3"));
  const jeux::Bilan_fichiers b = jeux::executer(Commande_jeu::supprimer_tout, 3);
  // A file that was never there is not reported, as the previous test shows; only one that resists
  // deletion is listed.
  EXPECT_EQ(b.non_supprimes, std::vector<std::string>{"forme.zu3"});
  EXPECT_FALSE(existe("ocr.zu3"));
  EXPECT_FALSE(existe("script.zu3")) << "the next one is tried";
  const auto m =
      jeux::message_apres(Commande_jeu::supprimer_tout, jeux::decider(Commande_jeu::supprimer_tout, 3, ""), b);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->texte, "Ces fichiers n'ont pas pu \xEAtre supprim\xE9s : forme.zu3.");
  EXPECT_EQ(m->titre, "Supprimer des fichier");
}

TEST_F(FichiersJeu, CopiesReplaceTheSetWholeAndSayWhatTheyDid) {
  const std::string globaux =
      "Les fichiers globaux ont \xE9t\xE9 copi\xE9s dans dans ce dossier. Ces fichiers sont suffisants pour extraire "
      "presque tous les documents possibles. Suivant votre choix et vos documents, il ne vous reste qu'\xE0 les "
      "compl\xE8ter ou supprimer le superflu.";
  const std::string base =
      "Les fichiers de base ont \xE9t\xE9 copi\xE9s dans dans ce dossier. En G\xE9n\xE9ral, ces fichiers sont "
      "suffisants pour extraire les documents de base. Suivant votre choix, vos documents, il ne vous reste qu'\xE0 "
      "les compl\xE8ter.";
  struct Cas {
    Commande_jeu commande;
    int source;  // set copied from, -1 the factory copies
    // Without a value for copier_standard, which says nothing when it succeeds; the other two
    // copies explain what was put in the set.
    std::optional<std::string> message;
    std::string titre;
  };
  const Cas cas[] = {
      {Commande_jeu::copier_standard, 0, std::nullopt, ""},
      {Commande_jeu::copier_globaux, 1, globaux, "Copie des fichiers globaux"},
      {Commande_jeu::copier_base, -1, base, "Copie des fichiers de base"},
  };
  for (const Cas& c : cas) {
    remplir({0, 1, 5});
    const jeux::Bilan_fichiers b = jeux::executer(c.commande, 5);
    // The factory names are listed in the order of fichiers_du_jeu, so that index i pairs a source
    // with its destination: "forme.ba1" goes to "forme.cm5".
    const auto de = c.source >= 0 ? jeux::fichiers_du_jeu(c.source)
                                  : std::array<std::string, 4>{"ocr.bas", "forme.bas", "forme.ba1", "script.bas"};
    const auto vers = jeux::fichiers_du_jeu(5);
    // Since each file was filled with its own name, finding "ocr.zu1" inside "ocr.zu5" proves
    // which source was copied.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(contenu(vers[i]), de[i]) << vers[i];
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(contenu(de[i]), de[i]) << "the source stays";
    sans_temporaire();
    const auto m = jeux::message_apres(c.commande, jeux::decider(c.commande, 5, "ocr.zu2"), b);
    ASSERT_EQ(m.has_value(), c.message.has_value());
    if (m) {
      EXPECT_EQ(m->texte, *c.message);
      EXPECT_EQ(m->titre, c.titre);
      EXPECT_FALSE(m->exclamation) << "OK alone, no icon";
    }
  }
}

TEST_F(FichiersJeu, AMissingSourceKeepsItsDestinationAndIsNamed) {
  remplir({1, 4});
  // A missing source does not make the copy fail: its destination is left as it was, the other
  // three are replaced, and the message names the source, not the destination.
  std::filesystem::remove(dossier.file("forme.zu1"));
  const std::string forme4 = contenu("forme.zu4");
  const jeux::Bilan_fichiers b = jeux::executer(Commande_jeu::copier_globaux, 4);
  EXPECT_EQ(contenu("ocr.zu4"), "ocr.zu1");
  EXPECT_EQ(contenu("forme.cm4"), "forme.cm1");
  EXPECT_EQ(contenu("script.zu4"), "script.zu1");
  EXPECT_EQ(contenu("forme.zu4"), forme4);
  const auto m =
      jeux::message_apres(Commande_jeu::copier_globaux, jeux::decider(Commande_jeu::copier_globaux, 4, ""), b);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->texte, "Ces fichiers n'existent pas et n'ont pas \xE9t\xE9 copi\xE9s : forme.zu1.");
  EXPECT_EQ(m->titre, "Copie des fichiers globaux");

  // Into a set never used, the sources that exist make its files.
  std::filesystem::remove(dossier.file("ocr.bas"));
  std::filesystem::remove(dossier.file("script.bas"));
  remplir({}, false);
  // An empty source is still a source and makes an empty destination. Only the two removed files
  // count as missing, so "ocr.zu8" is not made while "forme.zu8" is.
  fixtures::write_file(dossier.file("forme.bas"), "");
  fixtures::write_file(dossier.file("forme.ba1"), "");
  const jeux::Bilan_fichiers vide = jeux::executer(Commande_jeu::copier_base, 8);
  EXPECT_EQ(vide.absents, (std::vector<std::string>{"ocr.bas", "script.bas"}));
  EXPECT_FALSE(existe("ocr.zu8"));
  EXPECT_TRUE(existe("forme.zu8"));
  EXPECT_TRUE(existe("forme.cm8"));
}

TEST_F(FichiersJeu, AFailedCopyReplacesNothing) {
  struct Cas {
    // Each name blocks a different stage: preparing the temporary, reading the source, then
    // replacing the destination. The last is the hardest, since the other three files of the set
    // must still hold their old contents.
    std::string bloque;  // made a folder: the copy cannot go through it
    const char* pourquoi;
  };
  const Cas cas[] = {
      {"forme.cm4.tmp", "a temporary that cannot be made"},
      {"forme.cm1", "a source that cannot be read"},
      {"script.zu4", "a destination that cannot be replaced"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    remplir({1, 4});
    // remplir may just have written a regular file under this name, and a folder cannot be created
    // over it.
    std::filesystem::remove(dossier.file(c.bloque));
    std::filesystem::create_directory(dossier.file(c.bloque));
    // A folder with something in it can be neither removed as an empty one nor replaced by a
    // rename.
    fixtures::write_file(dossier.file(c.bloque + "/dedans"), "x");
    const jeux::Bilan_fichiers b = jeux::executer(Commande_jeu::copier_globaux, 4);
    EXPECT_TRUE(b.copie_echouee);
    for (const std::string& n : jeux::fichiers_du_jeu(4)) {
      // The blocked name is a folder, with no contents to compare. This skips a file of set 4 only
      // in the third case; in the first two, all four are compared.
      if (n != c.bloque) {
        EXPECT_EQ(contenu(n), n) << n << " untouched";
      }
    }
    sans_temporaire();
    const auto m =
        jeux::message_apres(Commande_jeu::copier_globaux, jeux::decider(Commande_jeu::copier_globaux, 4, ""), b);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->texte, "La copie n'a pas pu \xEAtre faite : aucun fichier de ce jeu n'a \xE9t\xE9 remplac\xE9.");
    EXPECT_TRUE(m->exclamation);
    // The folder has to go before the next turn, when remplir must be able to write a regular file
    // under that name.
    std::filesystem::remove_all(dossier.file(c.bloque));
  }
}

// A copy killed at each step of its commit (once the four temporaries are
// written, before each rename, before the marker goes), then the set opened
// by the memory loader or by the chooser: the four files of the set are the
// old ones or the new ones, all of them, and nothing of the copy is left.
TEST_F(FichiersJeu, ACopyKilledAtAnyStepLeavesTheOldSetOrTheNewAtTheNextOpening) {
  const auto vers = jeux::fichiers_du_jeu(3);
  const auto de = jeux::fichiers_du_jeu(0);
  // The recovery must work through either way of opening the set, so each step is tried with both.
  for (const bool par_le_chargeur : {true, false}) {
    for (int etape = 0; etape <= 5; ++etape) {
      SCOPED_TRACE((par_le_chargeur ? "memory loader, step " : "chooser, step ") + std::to_string(etape));
      remplir({0, 3}, false);
      // The copy runs in a child process so that it can be killed for real. The child has its own
      // memory, so the hook set there never reaches the parent, while the files on disk are common
      // to both.
      const pid_t fils = ::fork();
      ASSERT_GE(fils, 0);
      if (fils == 0) {
        injecter_arret_ensemble([etape](int e) {
          // SIGKILL cannot be caught, so no destructor or cleanup runs in the child, as in a
          // sudden stop. At the other steps the hook returns false and the copy goes on.
          if (e == etape) ::raise(SIGKILL);
          return false;
        });
        jeux::executer(Commande_jeu::copier_standard, 3);
        ::_exit(0);
      }
      int statut = 0;
      ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
      // Also catches a step the copy never reaches: the child would then leave through _exit, and
      // the turn would prove nothing.
      ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);
      if (par_le_chargeur) {
        // The loader finds the set to open in the shared state, so it is named there first. The
        // state is reset after the load to keep set 3 out of the next turn.
        etat_memoire().fichiers = jeu_fichiers::du_jeu(3);
        editeurs_test::Barre barre;
        charger_memoire_precise(Cadre_chargement{.ceder = false, .barre = &barre});
        etat_memoire() = Etat_memoire{};
      } else {
        reprendre_jeu(jeu_fichiers::du_jeu(3));
      }
      // The first file decides which version is expected, and the loop holds all four to it, so a
      // mixture of old and new fails.
      const bool nouveau = contenu(vers[0]) == de[0];
      for (size_t i = 0; i < 4; ++i) EXPECT_EQ(contenu(vers[i]), nouveau ? de[i] : vers[i]) << vers[i];
      // Killed at step 0, the copy is dropped and the old set stays. From step 1 on, the opening
      // must finish the copy rather than undo it.
      EXPECT_EQ(nouveau, etape > 0) << "the marker is the commit";
      sans_temporaire();
      EXPECT_FALSE(existe("ocr.zu3.jeu"));
    }
  }
}

TEST_F(FichiersJeu, ACopyTowardsSetZeroOrOneCopiesNothingAndSaysSo) {
  // The refusal must come without touching either low set, and it must be told to the user rather
  // than pass for a success.
  for (int k : {-1, 0, 1}) {
    remplir({0, 1});
    const jeux::Bilan_fichiers b = jeux::executer(Commande_jeu::copier_base, k);
    for (int j : {0, 1})
      for (const std::string& n : jeux::fichiers_du_jeu(j)) EXPECT_EQ(contenu(n), n);
    const auto m = jeux::message_apres(Commande_jeu::copier_base, jeux::decider(Commande_jeu::copier_base, k, ""), b);
    ASSERT_TRUE(m) << k;
    EXPECT_EQ(m->texte, "Aucun fichier n'a \xE9t\xE9 copi\xE9 : ce jeu de fichiers ne peut pas recevoir de copie.");
    EXPECT_EQ(m->titre, "Copie des fichiers de base");
  }
}

// --- The reload -------------------------------------------------------------

using Panneau_test = editeurs_test::Barre;

TEST(RechargerMemoire, EmptiesThenLoadsTheActiveSetWithoutYielding) {
  fixtures::Program_folder dossier;
  etat_memoire() = Etat_memoire{};
  // 15001 records, each with its number as its code; the file's record
  // 15001 stays out.
  std::string octets(static_cast<size_t>(15001) * Enr_precis::kTaille, '\0');
  // Record k ends at k times the record size, and its code takes the last five bytes. With
  // 405-byte records, record 1 has its code at offset 400. "15001" fills the five bytes exactly;
  // shorter numbers leave zeros after them.
  for (int k = 1; k <= 15001; ++k) {
    const std::string n = std::to_string(k);
    octets.replace(static_cast<size_t>(k) * Enr_precis::kTaille - 5, n.size(), n);
  }
  fixtures::write_file(dossier.file("ocr.zu3"), octets);
  etat_memoire().fichiers = jeu_fichiers::du_jeu(3);
  int cessions = 0;
  // Counts the calls made to let other work run; the reload must make none, so nothing else can
  // act on a half-loaded memory.
  definir_ceder([&] { ++cessions; });
  Panneau_test principale;
  // A second bar is installed as the general one to prove that the reload reports to the panel it
  // is given and leaves this one empty.
  definir_avancement(&principale);
  Panneau_test panneau;
  jeux::recharger_memoire(panneau);
  // Both hooks refer to local variables of this test, so they are removed before it returns.
  definir_ceder(nullptr);
  definir_avancement(nullptr);

  EXPECT_EQ(cessions, 0);
  EXPECT_TRUE(principale.valeurs.empty());
  const std::string attente = std::string(jeux::kAttenteRechargement) + "\r\n";
  EXPECT_EQ(panneau.etapes, (std::vector<std::string>{attente + "D\xE9"
                                                                "charge des anciennes valeurs....",
                                                      attente + "Recharge des emplacements..."}));
  ASSERT_FALSE(panneau.valeurs.empty());
  // The load stops at 99, so the single 100 counted below can only come from the emptying before
  // it.
  EXPECT_EQ(panneau.valeurs.back(), 99);
  EXPECT_EQ(std::count(panneau.valeurs.begin(), panneau.valeurs.end(), 100), 1) << "the emptying reaches 100";
  EXPECT_EQ(std::count(panneau.valeurs.begin(), panneau.valeurs.end(), 0), 1) << "then the bar starts again";
  // The first record and the last two that fit: a load that stopped one short would miss 15000.
  for (int k : {1, 14999, 15000}) {
    const Enr_precis r = memoire_precise().enregistrement(k);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.code.octets.data()), std::to_string(k).size()),
              std::to_string(k));
  }
  EXPECT_EQ(etat_memoire().nb_formes, 19999) << "forme.zu3 made, empty";
  EXPECT_TRUE(fixtures::file_exists(dossier.file("forme.zu3")));
  // The reload must close its file on channel 1, or a later opening on that channel would find it
  // taken.
  EXPECT_FALSE(fichiers_ouverts().is_open(1));
  // The memory outlives the test, so the 15000 codes are cleared for the tests that follow.
  memoire_precise().vider_tout();
}

}  // namespace
