// The translator's file formats: pairs, conjugation records, corrections,
// the word-file rewrite and the window settings of prin.sys.
#include "translator/fichiers_trad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/fixtures.h"

namespace {

using fixtures::Program_folder;

// Writes small word files into a fresh folder for a test and runs the translator's readers and its
// rewrite on them, comparing lists, messages and bytes on disk. The reader cases come first, then
// the rewrite of a word file and its refusals, then the copy from english1.zub to english1.zu1,
// and last the window settings, which work on lines in memory. Ajout and retrait build the changes
// given to reecrire_fichier_mots, whose last argument can be replaced by a false writer to bring
// about failures.
TEST(FichiersTrad, PairFilesDropAnIncompleteLastRecord) {
  Program_folder dossier;
  // Five lines with CR LF and bare LF mixed: both must end a line, or chien and dog would read as
  // one. Taken two by two they give (chat, cat) and (chien, dog), and orphelin is left without a
  // partner.
  fixtures::write_file(dossier.file("p.zub"), "chat\r\ncat\r\nchien\ndog\r\norphelin\r\n");
  const auto paires = lire_paires(dossier.file("p.zub"));
  ASSERT_TRUE(paires);
  EXPECT_EQ(*paires, (std::vector<Trad_enr>{{"chat", "cat"}, {"chien", "dog"}}));
  // A missing file gives no value at all, which a caller can tell from a list that was read and is
  // empty.
  EXPECT_FALSE(lire_paires(dossier.file("absent.zub")));
}

// A record is a bracketed infinitive, a tense and six forms, eight lines in all. What cannot open
// a record comes back as a step with enregistrement false, holding the lines it used up, and the
// walk goes on with the line after them.
TEST(FichiersTrad, ConjugationWalkGivesRecordsAndPassedOverLines) {
  Program_folder dossier;
  // A head with an empty infinitive or an empty tense uses up two lines, not eight: after "[]" and
  // "present", the line "am" is looked at afresh and passed over alone. A reader that skipped a
  // whole record there would swallow "[be]" and what follows it.
  fixtures::write_file(dossier.file("c.zub"),
                       "[go]\r\npresent\r\ngo\r\ngo\r\ngoes\r\ngo\r\ngo\r\ngo\r\n"
                       "stray\r\n"
                       "[]\r\npresent\r\nam\r\n"              // empty infinitive: three passed-over steps
                       "[be]\r\n\r\nis\r\n"                   // empty tense line
                       "[do]\r\nimperatif\r\ndo\r\ndo\r\n");  // cut short by the end
  auto lecteur = Lecteur_conjug::ouvrir(dossier.file("c.zub"));
  ASSERT_TRUE(lecteur);
  // Keeps a copy of what a step gave, since the loop hands the same e to suivante again and again.
  // The infinitive stays empty for passed-over lines, even after "[be]", whose head did hold one.
  struct Vu {
    bool enregistrement;
    std::string infinitif;
    std::vector<std::string> lignes;
  };
  std::vector<Vu> vus;
  std::vector<Conjug_enr> enrs;
  Etape_conjug e;
  while (lecteur->suivante(e)) {
    vus.push_back({e.enregistrement, e.enr.infinitif, e.lignes});
    if (e.enregistrement) enrs.push_back(e.enr);
  }
  // Put end to end, the lignes of these steps give the file back line for line, so nothing is
  // dropped or given twice. The short last record lists only the four lines that were there.
  const std::vector<Vu> attendus = {
      {true, "go", {"[go]", "present", "go", "go", "goes", "go", "go", "go"}},
      {false, "", {"stray"}},
      {false, "", {"[]", "present"}},
      {false, "", {"am"}},
      {false, "", {"[be]", ""}},
      {false, "", {"is"}},
      {true, "do", {"[do]", "imperatif", "do", "do"}},
  };
  // Stops the test on a different count, because the loop below uses the same index in both lists.
  ASSERT_EQ(vus.size(), attendus.size());
  for (size_t i = 0; i < vus.size(); ++i) {
    EXPECT_EQ(vus[i].enregistrement, attendus[i].enregistrement) << i;
    EXPECT_EQ(vus[i].infinitif, attendus[i].infinitif) << i;
    EXPECT_EQ(vus[i].lignes, attendus[i].lignes) << i;
  }
  ASSERT_EQ(enrs.size(), 2u);
  EXPECT_EQ(enrs[0].formes, (std::array<std::string, 6>{"go", "go", "goes", "go", "go", "go"}));
  EXPECT_EQ(enrs[1].temps, "imperatif");
  EXPECT_EQ(enrs[1].formes, (std::array<std::string, 6>{"do", "do", "", "", "", ""})) << "missing rows are empty";
  EXPECT_FALSE(Lecteur_conjug::ouvrir(dossier.file("absent.zub")));
}

// The table goes by twos like the pair files, but a missing file gives an empty list here instead
// of no value.
TEST(FichiersTrad, CorrectionsDropALastRecordWithoutItsReplacement) {
  Program_folder dossier;
  // The third line is empty and still counts as the faux of a record whose replacement is rien.
  // Skipping empty lines would shift the pairing and join rien to seul.
  fixtures::write_file(dossier.file("corect.zub"), "je ai\r\nj'ai\r\n\r\nrien\r\nseul\r\n");
  const auto c = lire_corrections(dossier.file("corect.zub"));
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].faux, "je ai");
  EXPECT_EQ(c[0].remplacement, "j'ai");
  EXPECT_EQ(c[1].faux, "");
  EXPECT_TRUE(lire_corrections(dossier.file("absent.zub")).empty());
}

// ---------------------------------------------------------------- rewrite

Changement_mots ajout(int fichier, std::string f, std::string a = "") {
  // The second word may be left out for english2.zub, whose records are one line long.
  return {Changement_mots::Genre::ajout, fichier, {std::move(f), std::move(a)}};
}
// A removal needs both words of a pair file exactly as written, as the case with Cat shows.
Changement_mots retrait(int fichier, std::string f, std::string a = "") {
  return {Changement_mots::Genre::retrait, fichier, {std::move(f), std::move(a)}};
}

// Runs the rewrite on a real folder and compares the whole file afterwards, so the order of
// records and the line ends count as much as the words.
TEST(FichiersTrad, RewriteAppendsOrLeavesOutExactRecords) {
  struct Cas {
    int fichier;
    std::string avant;  // "" with `absent`: no file
    bool absent;
    Changement_mots changement;
    std::string apres;
    const char* pourquoi;
  };
  const Noms_fichiers_trad noms;
  // A removal takes out both chat, cat pairs of the third case and leaves chien, dog as the only
  // record. In the last case the old lines end with LF and come out with CR LF too: the file is
  // written anew from its lines, not extended at its end.
  const Cas cas[] = {
      {3, "chat\r\ncat\r\n", false, ajout(3, "pomme de terre", "potato"), "chat\r\ncat\r\npomme de terre\r\npotato\r\n",
       "appended after the last record, French first"},
      {2, "", true, ajout(2, "radio"), "radio\r\n", "a missing file is created holding the record"},
      {1, "chat\r\ncat\r\nchien\r\ndog\r\nchat\r\ncat\r\n", false, retrait(1, "chat", "cat"), "chien\r\ndog\r\n",
       "every equal record goes"},
      {1, "chat\r\ncat\r\n", false, retrait(1, "chat", "Cat"), "chat\r\ncat\r\n", "case counts"},
      {2, "PARIS\r\nparis\r\n", false, retrait(2, "paris"), "PARIS\r\n", "one line a record"},
      {1, "chat\ncat\n", false, ajout(1, "chien", "dog"), "chat\r\ncat\r\nchien\r\ndog\r\n", "lines end with CR LF"},
  };
  for (const Cas& c : cas) {
    Program_folder dossier;
    const std::string nom = "english" + std::to_string(c.fichier) + ".zub";
    // With absent set nothing is written, so the addition meets a folder without the file. An
    // empty string alone would make a file of zero bytes, which is another case.
    if (!c.absent) fixtures::write_file(dossier.file(nom), c.avant);
    const Bilan_reecriture b = reecrire_fichier_mots(dossier.path(), noms, c.changement);
    EXPECT_TRUE(b.ok) << c.pourquoi;
    EXPECT_EQ(fixtures::read_file(dossier.file(nom)), c.apres) << c.pourquoi;
    // The new text goes through a .tmp file beside the word file, and a rewrite that succeeds must
    // not leave it behind.
    EXPECT_FALSE(fixtures::file_exists(dossier.file("english" + std::to_string(c.fichier) + ".tmp"))) << c.pourquoi;
    // Only english1.zub has a copy. It is written even when the removal matched nothing: after the
    // case with Cat, english1.zu1 holds the unchanged chat, cat.
    if (c.fichier == 1) {
      EXPECT_EQ(fixtures::read_file(dossier.file("english1.zu1")), c.apres) << "zu1 follows";
    }
  }
}

// The four blocks fail at different points: making the temporary file, putting it in place,
// reading the old file, and finding out whether there is one. In none of them may the name in the
// folder change what it holds.
TEST(FichiersTrad, AFailedRewriteLeavesTheFileByteIdenticalAndSaysSo) {
  const Noms_fichiers_trad noms;
  const std::string avant = "chat\r\ncat\r\n";
  // The temporary file cannot be created (a folder stands in its place).
  {
    Program_folder dossier;
    fixtures::write_file(dossier.file("english1.zub"), avant);
    // The folder has a folder x inside, so it can neither be opened as a file nor be deleted by a
    // plain remove of one empty folder.
    std::filesystem::create_directories(dossier.file("english1.tmp/x"));
    const auto b = reecrire_fichier_mots(dossier.path(), noms, ajout(1, "chien", "dog"));
    EXPECT_FALSE(b.ok);
    // The message is in the single-byte code page of the window, where \xEA is ê and \xE9 is é, so
    // it is compared byte by byte and not as UTF-8.
    EXPECT_EQ(b.message,
              "Le fichier english1.zub n'a pas pu \xEAtre enregistr\xE9 ; il est rest\xE9 tel qu'il \xE9tait.");
    EXPECT_EQ(fixtures::read_file(dossier.file("english1.zub")), avant);
  }
  // The rename fails after the temporary file was written.
  {
    Program_folder dossier;
    fixtures::write_file(dossier.file("english3.zub"), avant);
    // Acts out a writer whose last step fails: the content reaches the temporary path, is taken
    // away again, and false is returned. The first argument, the file to replace, is left alone,
    // so any change to it would come from the rewrite itself.
    const Ecrivain_fichier renommage_impossible = [](const std::string&, const std::string& tmp, std::string_view c) {
      fixtures::write_file(tmp, std::string(c));
      std::filesystem::remove(tmp);
      return false;
    };
    const auto b = reecrire_fichier_mots(dossier.path(), noms, retrait(3, "chat", "cat"), renommage_impossible);
    EXPECT_FALSE(b.ok);
    EXPECT_NE(b.message.find("english3.zub"), std::string::npos);
    EXPECT_EQ(fixtures::read_file(dossier.file("english3.zub")), avant);
  }
  // A file that exists but cannot be read is never rewritten.
  {
    Program_folder dossier;
    // A folder under the word file's name exists but gives no lines. Taking it for a missing or
    // empty file would let the addition write radio as its whole content.
    std::filesystem::create_directories(dossier.file("english2.zub/dedans"));
    int ecritures = 0;
    // Returns true on purpose: with a writer that claims success, a false ok can only come from a
    // refusal made before writing.
    const Ecrivain_fichier compte = [&ecritures](const std::string&, const std::string&, std::string_view) {
      ++ecritures;
      return true;
    };
    EXPECT_FALSE(reecrire_fichier_mots(dossier.path(), noms, ajout(2, "radio"), compte).ok);
    EXPECT_EQ(ecritures, 0);
    EXPECT_TRUE(std::filesystem::is_directory(dossier.file("english2.zub/dedans")));
  }
  // A name that cannot be looked at (a link to itself) is neither taken for
  // a missing file, which an addition would make anew, nor passed over.
  for (const Changement_mots& c : {ajout(1, "chien", "dog"), retrait(1, "chat", "cat")}) {
    Program_folder dossier;
    // The target is relative and names the link itself, so following it goes round until the
    // system gives an error. That is neither "exists" nor "does not exist", and both kinds of
    // change must stop on it.
    std::filesystem::create_symlink("english1.zub", dossier.file("english1.zub"));
    const auto b = reecrire_fichier_mots(dossier.path(), noms, c);
    EXPECT_FALSE(b.ok) << c.paire.francais;
    EXPECT_EQ(b.message, message_echec_trad("english1.zub"));
    // Asks about the link without following it; a plain status call would run into the same loop
    // and fail.
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(dossier.file("english1.zub"))))
        << c.paire.francais << ": the link stays";
    // A failed change must not touch the copy either, or english1.zu1 would appear beside a word
    // file that was not rewritten.
    EXPECT_FALSE(fixtures::file_exists(dossier.file("english1.zu1"))) << c.paire.francais;
  }
}

// First asks refus_reecriture directly with lines and sizes, then goes through
// reecrire_fichier_mots to see that the refusal comes before the disk is touched.
TEST(FichiersTrad, ARewriteThatWouldLoseLinesIsRefusedAndSaysWhy) {
  const std::string paires = "ne vont pas par paires";
  // The lines are those the reader found and taille is the file's size in bytes. Both are needed:
  // no lines with size 0 is an empty file and may be written, while no lines with size 19 means
  // that content was not understood.
  struct Cas {
    std::vector<std::string> lignes;
    bool paires;
    uintmax_t taille;
    std::string raison;  // "" when the rewrite may go on
    const char* pourquoi;
  };
  // The text with bare CR comes as one single line, and one is an odd number, so it is refused by
  // the same rule as a lone French line. The same count of one passes for radio, since paires is
  // false there.
  const Cas cas[] = {
      {{"chat", "cat"}, true, 10, "", "whole pairs"},
      {{}, true, 0, "", "an empty file"},
      {{"radio"}, false, 7, "", "english2.zub holds one word a line"},
      {{"chat", "cat", "seul"}, true, 16, paires, "a French line without its English line"},
      {{"chat\rcat\rchien\rdog"}, false, 19, paires, "line ends the reader did not know"},
      {{}, true, 19, "aucune ligne n'a pu en \xEAtre lue", "a file that is not empty read as nothing"},
  };
  for (const Cas& c : cas) {
    const auto refus = refus_reecriture("english1.zub", c.lignes, c.paires, c.taille);
    EXPECT_EQ(refus.has_value(), !c.raison.empty()) << c.pourquoi;
    // Without a refusal there is no text to look at, and dereferencing the empty optional would be
    // undefined. A wrong answer has already been reported by the check above.
    if (!refus || c.raison.empty()) continue;
    // Searching backwards from position 0 can only match at the start, so this asks for a prefix.
    // The literal is cut before "crit" because c is a hex digit and would otherwise be taken into
    // the \xE9 escape.
    EXPECT_EQ(refus->rfind("Le fichier english1.zub ne sera pas r\xE9\xE9"
                           "crit : ",
                           0),
              0u)
        << *refus;
    EXPECT_NE(refus->find(c.raison), std::string::npos) << c.pourquoi;
  }
  // The spelling window's add to a file of an odd number of lines writes
  // nothing and says why.
  const Noms_fichiers_trad noms;
  // Only the files that hold pairs. Read by twos, the three lines give chat, cat and drop
  // orphelin, so writing the list back with chien, dog added would lose that line.
  for (int fichier : {1, 3}) {
    Program_folder dossier;
    const std::string nom = "english" + std::to_string(fichier) + ".zub";
    const std::string avant = "chat\r\ncat\r\norphelin\r\n";
    fixtures::write_file(dossier.file(nom), avant);
    const auto b = reecrire_fichier_mots(dossier.path(), noms, ajout(fichier, "chien", "dog"));
    EXPECT_FALSE(b.ok) << nom;
    EXPECT_NE(b.message.find(nom), std::string::npos) << b.message;
    EXPECT_NE(b.message.find(paires), std::string::npos) << b.message;
    EXPECT_EQ(fixtures::read_file(dossier.file(nom)), avant) << nom;
    EXPECT_FALSE(fixtures::file_exists(dossier.file("english1.zu1"))) << nom;
  }
}

// The bound is inclusive: a file of exactly kTailleMaxFichierTrad bytes is read, and one that is
// longer counts as unreadable for the readers and the rewrite alike.
TEST(FichiersTrad, AFileLargerThanTheTranslatorReadsGivesNothingAndIsNeverRewritten) {
  Program_folder dossier;
  std::string limite;
  while (limite.size() < kTailleMaxFichierTrad) limite += "chat\r\ncat\r\n";
  // The loop adds 11 bytes at a time and may overshoot, so the text is cut two bytes short of the
  // bound and closed with CR LF, which brings it to the bound exactly.
  limite.resize(kTailleMaxFichierTrad - 2);
  limite += "\r\n";
  fixtures::write_file(dossier.file("english3.zub"), limite);
  const std::string trop = limite + "chat\r\ncat\r\n";
  fixtures::write_file(dossier.file("english1.zub"), trop);
  EXPECT_TRUE(lire_paires(dossier.file("english3.zub"))) << "a file of the limit's size is read";
  EXPECT_FALSE(lire_paires(dossier.file("english1.zub")));
  // The list of identical words has no way to say "not read", so a file that is too large looks
  // empty here; the warning comes from fichiers_trop_grands.
  EXPECT_TRUE(lire_identiques(dossier.file("english1.zub")).empty());
  // The size shown is rounded up: the file is 11 bytes over the 32 Mo bound and is announced as 33
  // Mo, so the message does not say that 32 is more than 32.
  const std::string message =
      "Le fichier english1.zub est trop grand (33 Mo) : le traducteur ne lit aucun fichier de plus de 32 Mo, et "
      "travaille sans lui.";
  // Neither the file of the bound's size nor the missing one gives a message.
  EXPECT_EQ(fichiers_trop_grands(dossier.path(), {"english1.zub", "english3.zub", "absent.zub"}),
            std::vector<std::string>{message});
  // The user gets the same explanation as at loading, and not the general text for a failed save.
  const auto b = reecrire_fichier_mots(dossier.path(), Noms_fichiers_trad{}, ajout(1, "chien", "dog"));
  EXPECT_FALSE(b.ok);
  EXPECT_EQ(b.message, message);
  EXPECT_EQ(std::filesystem::file_size(dossier.file("english1.zub")), trop.size());
}

// An english1.zu1 with old text is there beforehand, so a copy that was made can be told from one
// that was left alone.
TEST(FichiersTrad, TheCopyOfTheWordsIsMadeOnlyFromAFileTheTranslatorReads) {
  struct Cas {
    const char* pourquoi;
    std::function<void(const std::string& mots)> faire;  // makes english1.zub
    bool copie;                                          // english1.zu1 becomes its copy; otherwise the old copy stays
  };
  // Sparse files: sizes around the bound without writing their bytes.
  const auto de_taille = [](uintmax_t taille) {
    // The inner function keeps taille by value, since it is called from the table long after the
    // outer one has returned.
    return [taille](const std::string& mots) {
      fixtures::write_file(mots, "chat\r\ncat\r\n");
      // Growing a file fills it with zero bytes, so it still begins with chat and cat and the
      // comparison of first bytes has something to compare.
      std::filesystem::resize_file(mots, taille);
    };
  };
  const Cas cas[] = {
      {"a word file is copied byte for byte", [](const std::string& m) { fixtures::write_file(m, "chat\r\ncat"); },
       true},
      {"a file of the bound's size is read, so copied", de_taille(kTailleMaxFichierTrad), true},
      {"a file the translator does not read, too large, is not copied", de_taille(kTailleMaxFichierTrad + 1), false},
      {"no english1.zub: nothing to copy", [](const std::string&) {}, false},
      {"a folder", [](const std::string& m) { std::filesystem::create_directory(m); }, false},
  };
  // The first bytes only: a failure must not print a file of the bound's size.
  const auto debut = [](const std::string& chemin) {
    std::string octets(16, '\0');
    std::ifstream f(chemin, std::ios::binary);
    f.read(octets.data(), static_cast<std::streamsize>(octets.size()));
    // Cuts the buffer to what was really read: the file "chat\r\ncat" gives 9 bytes, and without
    // the cut it would be followed by seven zeros.
    octets.resize(static_cast<size_t>(f.gcount()));
    return octets;
  };
  // Exactly 16 bytes long, as many as debut reads, so that the start of an untouched copy equals
  // this whole string. A longer text here would make the comparison below fail.
  const std::string ancienne = "ancienne copie\r\n";
  for (const Cas& c : cas) {
    Program_folder dossier;
    const std::string mots = dossier.file("english1.zub");
    const std::string copie = dossier.file("english1.zu1");
    fixtures::write_file(copie, ancienne);
    c.faire(mots);
    // Having nothing to copy is no failure: the call returns true for a missing file, a folder and
    // a file that is too large.
    EXPECT_TRUE(copier_mots_vers_zu1(dossier.path(), Noms_fichiers_trad{})) << c.pourquoi;
    // The size of english1.zub is asked for only when a copy is expected; in the other cases it
    // may be missing or a folder, and file_size would throw.
    EXPECT_EQ(std::filesystem::file_size(copie), c.copie ? std::filesystem::file_size(mots) : ancienne.size())
        << c.pourquoi;
    EXPECT_EQ(debut(copie), c.copie ? debut(mots) : ancienne) << c.pourquoi;
    EXPECT_FALSE(fixtures::file_exists(copie + ".tmp")) << c.pourquoi;
  }
}

// ---------------------------------------------------------------- prin.sys

constexpr int kEcranL = 19200;
constexpr int kEcranH = 14400;

// Sizes are cut to the screen, and a position too far outside is replaced by the design position,
// for left and top separately.
TEST(FichiersTrad, WindowSettingsFollowTheScreenLimits) {
  const Reglages_traducteur d = reglages_dessin(kEcranL, kEcranH);
  // With this screen the design window stands at left 6945 and top 4605.
  EXPECT_EQ(d.gauche, (kEcranL - 5310) / 2);
  EXPECT_EQ(d.haut, (kEcranH - 5190) / 2);
  struct Cas {
    std::vector<std::string> lignes;
    int largeur, hauteur, gauche, haut;
    const char* pourquoi;
  };
  // Lays out the ten lines in file order: width, height, three bars, left, top, three options.
  // Only the four numbers under test vary.
  const auto f = [](std::string l, std::string h, std::string g, std::string t) {
    return std::vector<std::string>{l, h, "Vrai", "Vrai", "Vrai", g, t, "0", "0", "0"};
  };
  // For a width of 6000 the left stands from -6099 to 25299, and the top from 101 to 14299
  // whatever the height. Outside these, centred means the design position: left becomes 6945,
  // worked out from the design width 5310, and not the 6600 that the file's own width would give.
  const Cas cas[] = {
      {f("6000", "5895", "100", "200"), 6000, 5895, 100, 200, "all inside"},
      {f("30000", "20000", "100", "200"), kEcranL, kEcranH, 100, 200, "cut to the screen"},
      {f("0", "0", "100", "200"), 0, 0, 100, 200, "0 stands; the layout raises it"},
      {f("6000", "5895", "-6100", "200"), 6000, 5895, d.gauche, 200, "L + W + 100 = 0: centred"},
      {f("6000", "5895", "-6099", "200"), 6000, 5895, -6099, 200, "partly off the left side"},
      {f("6000", "5895", std::to_string(kEcranL + 6100), "200"), 6000, 5895, d.gauche, 200,
       "L - W - 100 = screen width: centred"},
      {f("6000", "5895", std::to_string(kEcranL + 6099), "200"), 6000, 5895, kEcranL + 6099, 200,
       "partly off the right side"},
      {f("6000", "5895", "100", "100"), 6000, 5895, 100, d.haut, "a top of 100 is centred"},
      {f("6000", "5895", "100", "101"), 6000, 5895, 100, 101, "101 stands"},
      {f("6000", "5895", "100", std::to_string(kEcranH - 100)), 6000, 5895, 100, d.haut, "screen height - 100"},
      {f("6000", "5895", "100", std::to_string(kEcranH - 101)), 6000, 5895, 100, kEcranH - 101, "just inside"},
      {f("6000abc", " 5895", "x", "1e3"), 6000, 5895, 0, 1000, "numbers read from the start; no number reads 0"},
  };
  for (const Cas& c : cas) {
    const Reglages_traducteur r = lire_reglages_traducteur(c.lignes, kEcranL, kEcranH);
    EXPECT_EQ(r.largeur, c.largeur) << c.pourquoi;
    EXPECT_EQ(r.hauteur, c.hauteur) << c.pourquoi;
    EXPECT_EQ(r.gauche, c.gauche) << c.pourquoi;
    EXPECT_EQ(r.haut, c.haut) << c.pourquoi;
  }
}

TEST(FichiersTrad, WindowSettingsReadBarsAndOptionsAndKeepDesignValuesForWhatIsMissing) {
  const Reglages_traducteur d = reglages_dessin(kEcranL, kEcranH);
  EXPECT_EQ(lire_reglages_traducteur(std::nullopt, kEcranL, kEcranH), d) << "no file";
  // Starts from the design values and changes only what the four lines say, so the comparison also
  // covers position, help bar and options, which the short file lacks.
  Reglages_traducteur quatre = d;
  quatre.largeur = 6000;
  quatre.hauteur = 5895;
  quatre.barre_outils = false;
  quatre.barre_etat = true;
  EXPECT_EQ(lire_reglages_traducteur(std::vector<std::string>{"6000", "5895", "Faux", "VRAI"}, kEcranL, kEcranH),
            quatre)
      << "a four-line file: the rest at design values";
  // The bars accept numbers as well as the words Vrai and Faux in any of the cases tried here. The
  // options go through rounding: 0.5 lies between 0 and 1 and goes to the even 0, 1.5 goes to the
  // even 2.
  const auto r = lire_reglages_traducteur(
      std::vector<std::string>{"6000", "5895", "2", "faux", "0", "100", "200", "1", "0.5", "1.5"}, kEcranL, kEcranH);
  EXPECT_TRUE(r.barre_outils) << "a nonzero number shows the bar";
  EXPECT_FALSE(r.barre_etat);
  EXPECT_FALSE(r.barre_aide);
  EXPECT_EQ(r.coche1, 1);
  EXPECT_EQ(r.coche2, 0) << "rounded half to even";
  EXPECT_EQ(r.coche3, 2);
  Reglages_traducteur ecrit = d;
  ecrit.largeur = 6000;
  ecrit.barre_etat = false;
  ecrit.coche1 = 1;
  // The order must match the one the reader expects, since lines are known by position alone. Bars
  // are written as words and options as numbers.
  EXPECT_EQ(lignes_reglages_traducteur(ecrit),
            (std::vector<std::string>{"6000", "5190", "Vrai", "Faux", "Vrai", std::to_string(d.gauche),
                                      std::to_string(d.haut), "1", "0", "0"}));
  // Reading back gives equal settings only because the values lie inside the limits: width 6000
  // fits the screen, and left 6945 and top 4605 are not centred again.
  EXPECT_EQ(lire_reglages_traducteur(lignes_reglages_traducteur(ecrit), kEcranL, kEcranH), ecrit) << "round trip";
}

}  // namespace
