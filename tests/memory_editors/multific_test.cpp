// The set chooser driven as a user drives it: options clicked, menus picked,
// every question and message answered through the layer's script.
#include "memory_editors/multific.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "common/binary_file.h"
#include "common/ensemble_fichiers_internal.h"
#include "common/langue.h"
#include "common/program.h"
#include "memory/memoire_internal.h"
#include "platform/dialogs.h"
#include "platform/testing.h"
#include "recognition/analyse_forme.h"
#include "support/fixtures.h"

namespace {

namespace script = platform::testing;
using fixtures::file_exists;
using fixtures::read_file;
using fixtures::write_file;

// The trailing space ends the \xE9 escape and lets callers append the set number directly. The
// accent is one byte, so the comparisons with the file are made on single-byte text, not UTF-8.
const std::string kPerso = "Fichier personnalis\xE9 ";

// multific.zub as the start-up makes it, with set `actif` marked.
std::string fichier_jeux(int francais = 1, int actif = 0, const std::string& standard = "Fichier standard") {
  std::string s = std::to_string(francais) + "\r\n" + (actif == 0 ? "1" : "0") + standard + "\r\n";
  for (int k = 1; k <= 9; ++k) s += (k == actif ? "1" : "0") + kPerso + std::to_string(k) + "\r\n";
  return s;
}

// The main window as the chooser sees it.
class Principale : public platform::Form {};

// Counts what reaches the main window's bar and caption.
class Barre_principale : public Avancement {
 public:
  // The three writers share one counter, since the tests only need to know that none of them was
  // reached during a reload.
  void etape(const std::string&) override { ++ecritures; }
  void pourcentage(int) override { ++ecritures; }
  void titre_fenetre(const std::string&) override { ++ecritures; }
  // Answers that the window is minimised, so a caption update made only in that state would be
  // counted too.
  bool fenetre_reduite() const override { return true; }
  int ecritures = 0;
};

// Fixture that resets the shared memory state, the language and the two global hooks around each
// test. A test sets the active set with activer(), opens the chooser with ouvrir(), drives it
// through the script, then reads back the files and the memory.
class Multific : public ::testing::Test {
 protected:
  void SetUp() override {
    etat_memoire() = Etat_memoire{};
    memoire_precise().vider_tout();
    langue_correction() = Langue_correction{};
    forms::detruire_fenetres_memoire();
    // The hook captures this fixture, so TearDown has to remove it before the fixture goes away.
    // The count lets a test prove that a reload ran without yielding.
    definir_ceder([this] { ++cessions; });
    definir_avancement(&barre_principale);
    principale.Show();
  }
  void TearDown() override {
    // The chooser holds a pointer to `principale`, so it is destroyed while that member still
    // exists and before the hooks are cleared.
    forms::detruire_fenetres_memoire();
    definir_ceder(nullptr);
    definir_avancement(nullptr);
    memoire_precise().vider_tout();
    platform::set_hourglass(false);
  }
  // "&Multifichier": the main window disabled, the chooser shown over it.
  multific& ouvrir() {
    // Nothing else in the tests disables the main window, so it is done by hand here. The tests on
    // leaving can then check that the chooser enables it again.
    principale.set_Enabled(false);
    multific& w = forms::multific();
    w.set_principale(&principale);
    w.Show();
    return w;
  }
  // The active set is recorded twice, as file names in the session and as a mark in multific.zub.
  // Both are set together, because a mismatch would make the chooser open on a set other than the
  // session's.
  void activer(int jeu) {
    etat_memoire().fichiers = jeu_fichiers::du_jeu(jeu);
    write_file(dossier.file("multific.zub"), fichier_jeux(1, jeu));
  }
  // A record in the memory that only a reload removes.
  void marquer_memoire() {
    // One full record of \x01 bytes goes into place 1, and the shape count gets a value of 7 that
    // the reload overwrites.
    std::string r(Enr_precis::kTaille, '\x01');
    memoire_precise().poser(1, reinterpret_cast<const uint8_t*>(r.data()));
    etat_memoire().nb_formes = 7;
  }
  // Both traces must survive. A reload that touched only the characters or only the shape count
  // would still be noticed.
  bool memoire_marquee() const { return !memoire_precise().libre(1) && etat_memoire().nb_formes == 7; }
  // Places are numbered from 1, and the last one is included.
  bool memoire_vide() const {
    for (int k = 1; k <= kEnregistrementsEnMemoire; ++k)
      if (!memoire_precise().libre(k)) return false;
    return true;
  }
  std::string lire(const std::string& nom) { return read_file(dossier.file(nom)); }

  fixtures::Program_folder dossier;
  Principale principale;
  Barre_principale barre_principale;
  int cessions = 0;
};

// --- Load -------------------------------------------------------------------

TEST_F(Multific, LoadShowsTheFile) {
  // Moves the mark from set 0 to sets 1 and 4. Each search includes the mark digit, so replacing
  // one character at the found position changes the mark and leaves the caption alone. With two
  // marks the later one wins, hence set 4.
  std::string deux_marques = fichier_jeux();
  deux_marques.replace(deux_marques.find("1Fichier standard"), 1, "0");
  deux_marques.replace(deux_marques.find("0" + kPerso + "1"), 1, "1");
  deux_marques.replace(deux_marques.find("0" + kPerso + "4"), 1, "1");
  std::vector<std::string> demarrage{"Fichiers standard"};
  for (int k = 1; k <= 9; ++k) demarrage.push_back(kPerso + std::to_string(k));
  // The captions expected when the file supplies none. Here set 1 is "Fichiers Globaux", so the
  // numbering runs one behind the sets: set 2 shows 1 and set 9 shows 8.
  std::vector<std::string> dessin{"Fichiers standard", "Fichiers Globaux"};
  for (int k = 1; k <= 8; ++k) dessin.push_back("Fichiers personnalis\xE9s " + std::to_string(k));
  // Past the end of the file the last line read is used again. "1Trois" therefore gives its
  // caption to sets 1 to 9 and its mark as well, and the last mark leaves set 9 selected.
  std::vector<std::string> trois{"Fichiers standard"};
  for (int k = 1; k <= 9; ++k) trois.push_back("Trois");
  struct Cas {
    std::optional<std::string> fichier;
    int choisi;  // -1 none
    bool francais;
    // Whether the "Edition" menu is enabled after loading: here yes for sets 4 and 9, no for set 0
    // and when no set is selected.
    bool edition;
    std::vector<std::string> legendes;
    const char* pourquoi;
  };
  const Cas cas[] = {
      {fichier_jeux(), 0, true, false, demarrage, "the start-up's own file"},
      {deux_marques, 4, true, true, demarrage, "lines 3 and 6 marked: set 4"},
      {fichier_jeux(0, 0, "Autre"), 0, false, false, demarrage, "line 2 \"1Autre\""},
      {std::nullopt, -1, true, false, dessin, "a missing file: the language as it was"},
      {"-1\r\n0Un\r\n1Trois\r\n", 9, true, true, trois, "three lines: line 3 for sets 2 to 9"},
      {"-1\r\n", -1, true, false, dessin, "a file that ends after line 1"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // Removed first, so that the case without a file does not find the file of the case before it.
    std::filesystem::remove(dossier.file("multific.zub"));
    if (c.fichier) write_file(dossier.file("multific.zub"), *c.fichier);
    // The previous case's captions must not survive into this one.
    multific& w = ouvrir();
    EXPECT_EQ(w.jeu_choisi(), c.choisi);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(w.option(k).Caption(), c.legendes[static_cast<size_t>(k)]) << k;
    // The option values are compared with zero because a selected option holds -1, not 1.
    EXPECT_EQ(w.Option11.Value() != 0, c.francais);
    EXPECT_EQ(w.Option12.Value() != 0, !c.francais);
    EXPECT_FALSE(w.Valider.Enabled()) << "Load selects without a click";
    EXPECT_EQ(w.Edition.Enabled(), c.edition);
    EXPECT_FALSE(w.Texte.Visible());
    EXPECT_FALSE(w.Image1.Visible());
    if (c.fichier) {
      EXPECT_EQ(lire("multific.zub"), *c.fichier) << "Load writes nothing";
    }
    script::pick(w.quitter);
    // Leaving applies the language shown. The third case leaves in English, and without this reset
    // the missing-file case after it would inherit English instead of the French it expects.
    langue_correction() = Langue_correction{};
  }
}

TEST_F(Multific, ClicksOnTheOptions) {
  write_file(dossier.file("multific.zub"), fichier_jeux());
  multific& w = ouvrir();
  // Sets 0 and 1 have no "Edition" menu and open the "dbl_c" pop-up on a double click. Sets 2 and
  // 9 enable "Edition" and open that same menu.
  struct Cas {
    int jeu;
    bool edition;
    const char* popup;
  };
  const Cas cas[] = {{2, true, "Edition"}, {1, false, "dbl_c"}, {9, true, "Edition"}, {0, false, "dbl_c"}};
  for (const Cas& c : cas) {
    // Disabled again by hand, so that each click has to enable it. Otherwise the first click would
    // satisfy the check for all four.
    w.Valider.set_Enabled(false);
    script::click(w.option(c.jeu));
    EXPECT_EQ(w.jeu_choisi(), c.jeu);
    EXPECT_TRUE(w.Valider.Enabled()) << c.jeu;
    EXPECT_EQ(w.Edition.Enabled(), c.edition) << c.jeu;
    // The single click is over, so the list checked below holds only what the double click opened.
    script::clear_popups();
    script::double_click(w.option(c.jeu));
    EXPECT_EQ(script::popups(), std::vector<std::string>{c.popup}) << c.jeu;
  }
  script::click(w.Option12);
  EXPECT_EQ(w.Option11.Value(), 0);
  script::click(w.Option12);
  EXPECT_EQ(w.Option12.Value(), -1) << "one language stays selected";
}

TEST_F(Multific, TheCloseBoxDoesNotCloseIt) {
  write_file(dossier.file("multific.zub"), fichier_jeux());
  multific& w = ouvrir();
  // The close box must have no effect at all: the window stays loaded and visible, and the main
  // window stays disabled until "&Quitter".
  script::close_box(w);
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(w.loaded());
  EXPECT_FALSE(principale.Enabled());
  script::pick(w.quitter);
  EXPECT_FALSE(w.loaded());
  EXPECT_TRUE(principale.Enabled()) << "\"&Quitter\" gives the main window back";
}

// --- "&Valider" -------------------------------------------------------------

TEST_F(Multific, SwitchToSetThreeReloadsFromItsFiles) {
  activer(0);
  marquer_memoire();
  multific& w = ouvrir();
  std::vector<std::string> legendes;
  // The reload runs inside the click on "&Valider", so its progress can only be seen by recording
  // each caption as it changes.
  w.Etiquette1.Change = [&] { legendes.push_back(w.Etiquette1.Caption()); };
  const std::string titre_principale = principale.Caption();
  // The options are numbered one above the sets: Option4 is set 3, and Option1 is set 0.
  script::click(w.Option4);
  script::pick(w.Valider);

  std::string attendu = "-1\r\n0Fichiers standard\r\n";
  for (int k = 1; k <= 9; ++k) attendu += (k == 3 ? "1" : "0") + kPerso + std::to_string(k) + "\r\n";
  EXPECT_EQ(lire("multific.zub"), attendu);
  // The new content goes through multific.tmp, which must not remain once the rewrite has
  // succeeded.
  EXPECT_FALSE(file_exists(dossier.file("multific.tmp")));
  EXPECT_EQ(etat_memoire().fichiers, jeu_fichiers::du_jeu(3));
  // The last character of the extension is the set number, for "script.zu3" as for "forme.cm3".
  EXPECT_EQ(etat_memoire().fichiers.fichier_script, "script.zu3");
  EXPECT_EQ(etat_memoire().fichiers.fichier_compresse, "forme.cm3");
  EXPECT_EQ(lire("ocr.zu3"), "");
  EXPECT_EQ(lire("forme.zu3"), "");
  EXPECT_TRUE(memoire_vide());
  // The 7 put there by marquer_memoire() is gone, so the shape side was reloaded as well as the
  // characters.
  EXPECT_EQ(etat_memoire().nb_formes, 19999);
  EXPECT_EQ(cessions, 0) << "the reload never yields";
  EXPECT_EQ(langue_correction().francais, -1);
  const std::string attente = std::string(jeux::kAttenteRechargement) + "\r\n";
  // The size is asserted before the first three entries are indexed. The waiting text comes alone
  // first, then stays as the upper line while each stage is written under it.
  ASSERT_GE(legendes.size(), 3u);
  EXPECT_EQ(legendes[0], jeux::kAttenteRechargement);
  // The literal is split after \xE9 because "c" is a hexadecimal digit, and unsplit it would be
  // read as part of the escape.
  EXPECT_EQ(legendes[1], attente +
                             "D\xE9"
                             "charge des anciennes valeurs....");
  EXPECT_EQ(legendes[2], attente + "Recharge des emplacements...");
  EXPECT_LE(w.Jauge2.Value(), 100);
  EXPECT_EQ(barre_principale.ecritures, 0) << "the main window's bar and caption are left alone";
  EXPECT_EQ(principale.Caption(), titre_principale);
  EXPECT_FALSE(w.Image1.Visible());
  EXPECT_FALSE(platform::hourglass());
  EXPECT_TRUE(w.Visible()) << "the window stays open";
}

// A switch to a set whose character file cannot be written or opened says
// so, in the words of the start-up.
TEST_F(Multific, ASwitchToACharacterFileThatCannotBeUsedSaysSo) {
  struct Cas {
    bool dossier;  // ocr.zu4 a folder; otherwise a read-only file
    std::string message;
  };
  // clang-format off
  const Cas cas[] = {
      {true, "Impossible d'ouvrir ou de cr\xE9" "er ocr.zu4 : la m\xE9moire de caract\xE8res reste vide."},
      {false, message_chargement_memoire(Chargement_memoire::lecture_seule, "ocr.zu4")},
  };
  // clang-format on
  for (const Cas& c : cas) {
    // Root writes a read-only file.
    if (!c.dossier && ::geteuid() == 0) continue;
    SCOPED_TRACE(c.dossier ? "a folder" : "a read-only file");
    // The turn before left set 4 active. Going back to set 0 makes the click on Option5 a real
    // change, without which nothing would be reloaded.
    activer(0);
    // The name may be a folder or a file from an earlier turn, and this call removes either.
    std::filesystem::remove_all(dossier.file("ocr.zu4"));
    if (c.dossier) {
      std::filesystem::create_directory(dossier.file("ocr.zu4"));
    } else {
      write_file(dossier.file("ocr.zu4"), std::string(Enr_precis::kTaille, '\x01'));
      ::chmod(dossier.file("ocr.zu4").c_str(), 0444);
    }
    multific& w = ouvrir();
    script::click(w.Option5);
    script::Dialogs d;
    d.expect_message(c.message, platform::vbOK);
    script::pick(w.Valider);
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_EQ(d.shown()[0].title, kTitreChargementMemoire);
    EXPECT_EQ(d.shown()[0].buttons, platform::vbOKOnly + platform::vbExclamation);
    // With a folder in its place nothing can be read, so place 1 stays free. The read-only file
    // holds one record, which fills place 1 despite the message.
    EXPECT_EQ(memoire_precise().libre(1), c.dossier) << "a read-only file is loaded all the same";
    // "&Valider" leaves the chooser open, so it is destroyed here and the next turn opens a fresh
    // one.
    forms::detruire_fenetres_memoire();
    ::chmod(dossier.file("ocr.zu4").c_str(), 0644);
    std::filesystem::remove_all(dossier.file("ocr.zu4"));
  }
}

// A copy over set 3 cut short after its first rename (as a kill there leaves
// it): opening the chooser finishes it, and the set is the new one whole.
TEST_F(Multific, OpeningTheChooserFinishesACopyCutShort) {
  activer(0);
  const auto de = jeux::fichiers_du_jeu(0);
  const auto vers = jeux::fichiers_du_jeu(3);
  // Each file holds its own name as content. After the copy, reading "ocr.zu3" and finding
  // "ocr.zu0" style content, that is the name in `de`, shows which file the bytes came from.
  for (size_t i = 0; i < 4; ++i) {
    write_file(dossier.file(de[i]), de[i]);
    write_file(dossier.file(vers[i]), vers[i]);
  }
  // The hook receives the step number and stops the copy when it returns true, here at step 2.
  injecter_arret_ensemble([](int etape) { return etape == 2; });
  jeux::executer(jeux::Commande_jeu::copier_standard, 3);
  // Removed before the chooser opens, otherwise finishing the copy could be stopped at the same
  // step.
  injecter_arret_ensemble({});
  // A temporary still waiting proves that the copy was really interrupted. Had it completed, the
  // checks after ouvrir() would pass without any recovery.
  ASSERT_TRUE(file_exists(dossier.file("forme.zu3.tmp"))) << "the copy stopped half way";
  ouvrir();
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lire(vers[i]), de[i]) << vers[i];
    EXPECT_FALSE(file_exists(dossier.file(vers[i] + ".tmp"))) << vers[i];
  }
  EXPECT_FALSE(file_exists(dossier.file("ocr.zu3.jeu")));
}

// "&Valider" on the active set, and the language alone (which enables no
// menu item: "&Quitter" applies it).
TEST_F(Multific, ValidateWithoutAChangeReloadsNothing) {
  // `francais` is the value expected both in the file and in the correction settings: -1 for
  // French and 0 for English.
  struct Cas {
    bool anglais;
    int16_t francais;
  };
  for (const Cas& c : {Cas{false, -1}, Cas{true, 0}}) {
    // A default state stands for set 0 as the active set, and the file names are compared with
    // that default again at the end.
    etat_memoire() = Etat_memoire{};
    write_file(dossier.file("multific.zub"), fichier_jeux(1, 0, "Autre chose"));
    marquer_memoire();
    multific& w = ouvrir();
    if (c.anglais) {
      script::click(w.Option12);
      EXPECT_FALSE(w.Valider.Enabled());
      script::pick(w.quitter);
    } else {
      // Going to set 1 and back enables "&Valider" while leaving the active set selected, which is
      // the case to test: a click happened, but nothing changed.
      script::click(w.Option2);
      script::click(w.Option1);
      script::pick(w.Valider);
      EXPECT_FALSE(w.Image1.Visible());
    }
    EXPECT_EQ(lire("multific.zub"), fichier_jeux(c.francais, 0, "Fichiers standard"));
    EXPECT_TRUE(memoire_marquee()) << "no reload";
    EXPECT_EQ(etat_memoire().fichiers, jeu_fichiers{});
    EXPECT_EQ(langue_correction().francais, c.francais);
    // "&Valider" leaves the window open, while the English case has already gone through
    // "&Quitter". The memory is checked once more because leaving is another moment at which a
    // reload could happen.
    if (w.loaded()) script::pick(w.quitter);
    EXPECT_TRUE(memoire_marquee()) << "nor on leaving";
  }
}

TEST_F(Multific, AFailedRewriteLeavesTheFileAndSaysSo) {
  activer(0);
  marquer_memoire();
  const std::string avant = lire("multific.zub");
  // A folder under the temporary's name makes the rewrite fail before multific.zub is touched. The
  // file inside keeps the folder from being removed as an empty one.
  std::filesystem::create_directory(dossier.file("multific.tmp"));
  write_file(dossier.file("multific.tmp/x"), "");
  multific& w = ouvrir();
  script::click(w.Option6);
  {
    script::Dialogs d;
    d.expect_message(
        "Le fichier multific.zub n'a pas pu \xEAtre \xE9"
        "crit.",
        platform::vbOK);
    script::pick(w.Valider);
  }
  EXPECT_EQ(lire("multific.zub"), avant);
  EXPECT_EQ(etat_memoire().fichiers, jeu_fichiers::du_jeu(5)) << "the session takes the choice";
  EXPECT_TRUE(memoire_vide());
  // The second half takes the other route to a rewrite, a rename, and expects the same message and
  // the same untouched file.
  w.Option2.set_Value(true);
  script::pick(w.renommer2);
  w.Texte.set_Text("Nouveau");
  {
    script::Dialogs d;
    d.expect_message(
        "Le fichier multific.zub n'a pas pu \xEAtre \xE9"
        "crit.",
        platform::vbOK);
    script::pick(w.Valider);
  }
  EXPECT_EQ(lire("multific.zub"), avant);
  // The window keeps the new caption although the file still has the old one.
  EXPECT_EQ(w.Option2.Caption(), "Nouveau");
}

// --- Rename -----------------------------------------------------------------

TEST_F(Multific, RenameChangesOneCaptionAndNothingElse) {
  struct Cas {
    int choisi;           // the option selected before "&Renommer"
    int ensuite;          // the option clicked while the box is open, -1 none
    std::string tape;     // the box's new text
    bool valider;         // "&Valider", else "&Quitter"
    std::string legende;  // written for the set
    const char* pourquoi;
  };
  const Cas cas[] = {
      {4, -1, "Mes lettres", true, "Mes lettres", "set 4 renamed and validated"},
      {4, 7, "Mes lettres", false, "Mes lettres", "\"&Quitter\" with set 7 selected: the rename alone"},
      {2, -1, "Deux\r\nlignes", true, "Deux  lignes", "a caption pasted with CR LF"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    activer(4);
    marquer_memoire();
    multific& w = ouvrir();
    w.option(c.choisi).set_Value(true);
    script::pick(w.renommer2);
    EXPECT_TRUE(w.Texte.Visible());
    EXPECT_EQ(w.Texte.Top(), w.option(c.choisi).Top());
    EXPECT_EQ(w.Texte.Text(), w.option(c.choisi).Caption());
    // Opening the box disables "&Valider" until the text differs from the caption, whatever its
    // state was before.
    EXPECT_FALSE(w.Valider.Enabled());
    EXPECT_TRUE(w.Edition.Enabled());
    w.Texte.set_Text(w.Texte.Text());
    EXPECT_FALSE(w.Valider.Enabled()) << "the same text is no edit";
    w.Texte.set_Text(c.tape);
    EXPECT_TRUE(w.Valider.Enabled());
    if (c.ensuite >= 0) script::click(w.option(c.ensuite));
    // Builds the expected file from the starting one. `ancienne` leaves out the mark digit, so
    // only the caption is replaced. Renaming set 4 turns its line into "1Mes lettres", while set 2
    // becomes "0Deux  lignes" and does not take the mark although it is selected. CR and LF each
    // become a space, which keeps the caption on one line.
    std::string attendu = fichier_jeux(1, 4, "Fichiers standard");
    const std::string ancienne = kPerso + std::to_string(c.choisi) + "\r\n";
    attendu.replace(attendu.find(ancienne), ancienne.size(), c.legende + "\r\n");
    attendu.replace(0, 1, "-1");
    script::pick(c.valider ? w.Valider : w.quitter);
    EXPECT_EQ(lire("multific.zub"), attendu);
    EXPECT_EQ(etat_memoire().fichiers, jeu_fichiers::du_jeu(4));
    EXPECT_TRUE(memoire_marquee()) << "no reload";
    if (c.valider) {
      EXPECT_FALSE(w.Texte.Visible());
      EXPECT_EQ(w.option(c.choisi).Caption(), c.legende);
      script::click(w.Option5);  // back to the active set before leaving
      script::pick(w.quitter);
    }
    // A fresh opening reads the file again, which shows that the rename was stored and that the
    // selection made while the box was open was not.
    multific& encore = ouvrir();
    EXPECT_EQ(encore.jeu_choisi(), 4) << "the next opening selects the old set";
    EXPECT_EQ(encore.option(c.choisi).Caption(), c.legende);
    script::pick(encore.quitter);
  }
}

TEST_F(Multific, RenameThenCancelWritesNothing) {
  activer(0);
  multific& w = ouvrir();
  const std::string avant = lire("multific.zub");
  // `renommer` and `renommer2` are two menu items that open the same box; the other tests use the
  // second.
  script::pick(w.renommer);  // from the pop-up of set 0
  w.Texte.set_Text("Autre");
  script::pick(w.annuler);
  EXPECT_FALSE(w.Texte.Visible());
  EXPECT_EQ(w.Option1.Caption(), "Fichiers standard");
  EXPECT_EQ(lire("multific.zub"), avant);
  EXPECT_TRUE(w.Visible()) << "\"&Annuler\" never closes the window";
  // Without a selected set the box does not open.
  w.Option1.set_Value(false);
  script::pick(w.renommer2);
  EXPECT_FALSE(w.Texte.Visible());
}

// --- "Edition" ----------------------------------------------------------------

TEST_F(Multific, EditionCommandsAskThenWork) {
  // The questions are compared as whole texts. `suite` is added to the question only when the
  // command will force a reload: deleting the character file, or all the files, of the active set.
  const std::string court =
      "Etes-vous sur de vouloir supprimer ce fichier? Il sera d\xE9"
      "finitivement d\xE9truit et ne pourra en aucun "
      "\xEAtre r\xE9"
      "cup\xE9r\xE9.";
  const std::string suite =
      " La m\xE9moire sera r\xE9initialis\xE9"
      "e lorsque vous quitterez la fen\xEAtre de fichiers directeurs.";
  const std::string tout =
      "Etes-vous sur de vouloir supprimer ces fichiers? Ils seront d\xE9"
      "finitivement d\xE9truits et ne pourront en "
      "aucun \xEAtre r\xE9"
      "cup\xE9r\xE9s.";
  const std::string copie_std =
      "Etes-vous sur de vouloir cr\xE9"
      "er une copie des fichiers standards? Les fichiers actuels seront "
      "d\xE9"
      "finitivement d\xE9truits et ne pourront en aucun \xEAtre r\xE9"
      "cup\xE9r\xE9s.";
  const std::string copie_base =
      "Etes-vous sur de vouloir cr\xE9"
      "er une copie des fichiers de base? Les fichiers actuels seront "
      "d\xE9"
      "finitivement d\xE9truits et ne pourront en aucun \xEAtre r\xE9"
      "cup\xE9r\xE9s.";
  const std::string message_base =
      "Les fichiers de base ont \xE9t\xE9 copi\xE9s dans dans ce dossier. En G\xE9n\xE9ral, ces fichiers sont "
      "suffisants pour extraire les documents de base. Suivant votre choix, vos documents, il ne vous reste qu'\xE0 "
      "les compl\xE8ter.";
  // One row is one command picked on set `choisi` while set `actif` is in use. `commande` is a
  // pointer to member, so the same loop can pick a different menu item for each row.
  struct Cas {
    platform::MenuItem multific::*commande;
    int actif, choisi;
    std::string question, titre;
    int reponse;
    std::vector<std::string> partis;     // files gone
    std::vector<std::string> remplaces;  // files now holding the source's bytes
    // `drapeau` is the expected reload flag, and `edition` tells whether the menu is still enabled
    // afterwards. Deleting the active character file raises the flag and disables the menu.
    // Copying the factory files raises the flag even for a set not in use, and leaves the menu
    // enabled.
    bool drapeau, edition;
    std::optional<std::string> message;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {&multific::Fichier_de_precis, 3, 3, court + suite, "Supprimer le fichier pr\xE9" "cis", platform::vbYes,
       {"ocr.zu3"}, {}, true, false, std::nullopt, "the active set's character file"},
      {&multific::Fichier_de_precis, 3, 3, court + suite, "Supprimer le fichier pr\xE9" "cis", platform::vbNo, {}, {},
       false, true, std::nullopt, "No changes nothing"},
      {&multific::Fichier_de_precis, 0, 3, court, "Supprimer le fichier pr\xE9" "cis", platform::vbYes, {"ocr.zu3"},
       {}, false, true, std::nullopt, "another set's: the short question"},
      {&multific::Fichier_de_forme, 3, 3, court, "Supprimer le fichier de formes", platform::vbYes, {"forme.zu3"}, {},
       false, true, std::nullopt, "the active set's shape file: no flag"},
      {&multific::Fichier_de_comp, 3, 3, court, "Supprimer le fichier compress\xE9", platform::vbYes, {"forme.cm3"},
       {}, false, true, std::nullopt, "compressed shapes"},
      {&multific::Fichier_de_script, 0, 3, court, "Supprimer le fichier de script", platform::vbYes, {"script.zu3"},
       {}, false, true, std::nullopt, "script file"},
      {&multific::Fichier_tout, 3, 3, tout + suite, "Supprimer les fichiers", platform::vbYes,
       {"ocr.zu3", "forme.zu3", "forme.cm3", "script.zu3"}, {}, true, false, std::nullopt, "all, on the active set"},
      {&multific::Fichier_tout, 2, 3, tout, "Supprimer des fichier", platform::vbYes,
       {"ocr.zu3", "forme.zu3", "forme.cm3", "script.zu3"}, {}, false, true, std::nullopt, "all, on another set"},
      {&multific::creer_copie, 2, 5, copie_std, "Cr\xE9" "er une copie", platform::vbYes, {},
       {"ocr.zu5", "forme.zu5", "forme.cm5", "script.zu5"}, false, true, std::nullopt, "the standard files to set 5"},
      {&multific::creer_base, 2, 5, copie_base, "Cr\xE9" "er une copie", platform::vbYes, {},
       {"ocr.zu5", "forme.zu5", "forme.cm5", "script.zu5"}, true, true, message_base, "the factory files to set 5"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    // Every file is written again with its own name as content, because earlier rows delete or
    // replace some of them. A file that no longer holds its name has been replaced.
    for (int k : {0, 2, 3, 5})
      for (const std::string& n : jeux::fichiers_du_jeu(k)) write_file(dossier.file(n), n);
    for (const char* n : jeux::kFichiersBase) write_file(dossier.file(n), n);
    activer(c.actif);
    multific& w = ouvrir();
    script::click(w.option(c.choisi));
    {
      script::Dialogs d;
      d.expect_message(c.question, c.reponse, c.titre);
      if (c.message) d.expect_message(*c.message, platform::vbOK);
      script::pick(w.*c.commande);
      // Asserted before indexing, since a command that asked nothing would leave the list empty.
      ASSERT_GE(d.shown().size(), 1u);
      EXPECT_EQ(d.shown()[0].buttons, platform::vbYesNo + platform::vbCritical);
      if (c.message) {
        EXPECT_EQ(d.shown()[1].buttons, platform::vbOKOnly);
      }
    }
    // All four sets are checked, not only the chosen one, so a command that reached the wrong
    // set's files would fail here.
    for (int k : {0, 2, 3, 5})
      for (const std::string& n : jeux::fichiers_du_jeu(k)) {
        const bool parti = std::find(c.partis.begin(), c.partis.end(), n) != c.partis.end();
        const bool remplace = std::find(c.remplaces.begin(), c.remplaces.end(), n) != c.remplaces.end();
        EXPECT_EQ(file_exists(dossier.file(n)), !parti) << n;
        if (!parti) {
          // After a copy to set 5, "ocr.zu5" no longer contains "ocr.zu5", so the comparison is
          // true and must agree with `remplace`. For an untouched file both are false.
          EXPECT_EQ(lire(n) != n, remplace) << n;
        }
      }
    EXPECT_EQ(w.fichiers_jeu_modifies, c.drapeau ? 1 : 0);
    EXPECT_EQ(w.Edition.Enabled(), c.edition);
    script::pick(w.quitter);
  }
}

TEST_F(Multific, DeletingTheActiveShapeFileReloadsNothing) {
  activer(3);
  write_file(dossier.file("forme.zu3"), "x");
  marquer_memoire();
  multific& w = ouvrir();
  {
    script::Dialogs d;
    // Answers the next message without checking its text, which the table of commands already
    // covers.
    d.answer_message(platform::vbYes);
    script::pick(w.Fichier_de_forme);
  }
  EXPECT_FALSE(file_exists(dossier.file("forme.zu3")));
  script::pick(w.Valider);
  EXPECT_TRUE(memoire_marquee()) << "the same set, no flag: no reload";
  // A file never made is deleted without a word.
  script::Dialogs d;
  d.answer_message(platform::vbYes);
  script::pick(w.Fichier_de_forme);
  // Only the question appeared: deleting a file that is already gone adds no error message.
  EXPECT_EQ(d.shown().size(), 1u);
}

// --- After the files changed ------------------------------------------------

TEST_F(Multific, AfterTheCharacterFileIsDeletedEachWayOutReloads) {
  // The two ways out differ in what is pending: the first reloads on "&Annuler" and leaves
  // afterwards, the second leaves with a rename still in the box.
  enum class Sortie { annuler_puis_quitter, quitter_en_renommant };
  for (Sortie s : {Sortie::annuler_puis_quitter, Sortie::quitter_en_renommant}) {
    activer(3);
    // Exactly one record, loaded before the chooser opens, so the memory has something in it that
    // the reload must empty.
    write_file(dossier.file("ocr.zu3"), std::string(Enr_precis::kTaille, 'a'));
    charger_memoire_precise();
    ASSERT_FALSE(memoire_precise().libre(1));
    multific& w = ouvrir();
    {
      script::Dialogs d;
      d.answer_message(platform::vbYes);
      script::pick(w.Fichier_de_precis);
    }
    if (s == Sortie::annuler_puis_quitter) {
      {
        script::Dialogs d;
        d.expect_message(
            "La m\xE9moire doit \xEAtre r\xE9initialis\xE9"
            "e suite aux modifications des fichiers.",
            platform::vbOK, "Annuler");
        script::pick(w.annuler);
        EXPECT_EQ(d.shown()[0].buttons, platform::vbOKOnly);
      }
      EXPECT_TRUE(memoire_vide());
      EXPECT_TRUE(file_exists(dossier.file("ocr.zu3"))) << "made again, empty, by the reload";
      EXPECT_TRUE(w.Visible());
      EXPECT_FALSE(w.Valider.Enabled()) << "disabled while the flag is up";
      // Written after the reload done by "&Annuler", which left the memory empty. If place 1 is
      // filled after "&Quitter", the record can only come from a second reload, so the flag was
      // still up.
      write_file(dossier.file("ocr.zu3"), std::string(Enr_precis::kTaille, 'b'));
      script::pick(w.quitter);
      EXPECT_FALSE(memoire_precise().libre(1)) << "\"&Quitter\" reloads once more";
    } else {
      script::pick(w.renommer2);
      w.Texte.set_Text("Vide");
      script::pick(w.quitter);
      EXPECT_TRUE(memoire_vide()) << "the rename, then the reload";
      // The renamed line keeps its mark "1", so set 3 is still the active one.
      EXPECT_NE(lire("multific.zub").find("1Vide\r\n"), std::string::npos);
    }
    EXPECT_EQ(etat_memoire().fichiers, jeu_fichiers::du_jeu(3));
    EXPECT_FALSE(w.loaded());
  }
}

TEST_F(Multific, CopiesThatCannotBeMadeWhole) {
  activer(2);
  // Set 1 is the source of the global copy and set 4 its target. Each file holds its own name, and
  // "forme.zu1" is then removed to leave the source incomplete.
  for (int k : {1, 4})
    for (const std::string& n : jeux::fichiers_du_jeu(k)) write_file(dossier.file(n), n);
  std::filesystem::remove(dossier.file("forme.zu1"));
  multific& w = ouvrir();
  script::click(w.Option5);
  {
    script::Dialogs d;
    d.answer_message(platform::vbYes);
    d.expect_message("Ces fichiers n'existent pas et n'ont pas \xE9t\xE9 copi\xE9s : forme.zu1.", platform::vbOK,
                     "Copie des fichiers globaux");
    script::pick(w.creer_global);
  }
  // A missing source does not stop the copy: the other three files are replaced, and "forme.zu4"
  // keeps its old content instead of being deleted.
  EXPECT_EQ(lire("ocr.zu4"), "ocr.zu1");
  EXPECT_EQ(lire("forme.cm4"), "forme.cm1");
  EXPECT_EQ(lire("script.zu4"), "script.zu1");
  EXPECT_EQ(lire("forme.zu4"), "forme.zu4");
  // A partial copy raises the reload flag too, even though the active set is 2.
  EXPECT_EQ(w.fichiers_jeu_modifies, 1);

  // A temporary that cannot be made: nothing of set 4 changes.
  for (const std::string& n : jeux::fichiers_du_jeu(4)) write_file(dossier.file(n), n);
  write_file(dossier.file("forme.zu1"), "forme.zu1");
  // The non-empty folder takes the name that the last temporary needs, so the copy fails before
  // anything is renamed.
  std::filesystem::create_directory(dossier.file("script.zu4.tmp"));
  write_file(dossier.file("script.zu4.tmp/x"), "");
  {
    script::Dialogs d;
    d.answer_message(platform::vbYes);
    d.expect_message("La copie n'a pas pu \xEAtre faite : aucun fichier de ce jeu n'a \xE9t\xE9 remplac\xE9.",
                     platform::vbOK);
    script::pick(w.creer_global);
  }
  for (const std::string& n : jeux::fichiers_du_jeu(4)) EXPECT_EQ(lire(n), n);
  // The copy prepares its temporaries before replacing files, so one made for "ocr.zu4" must not
  // be left behind after the failure.
  EXPECT_FALSE(file_exists(dossier.file("ocr.zu4.tmp")));
}

TEST_F(Multific, ShapeAnalysisSeesTheShapesACopyBrings) {
  // The same pattern is stored as "A" in set 4 and as "B" in the global set. The letter returned
  // therefore tells which file the analysis used.
  const std::vector<std::string> plein(8, std::string(16, '!'));
  fixtures::write_shape_file(dossier.file("forme.zu4"), {{plein, "A"}});
  fixtures::write_shape_file(dossier.file("forme.zu1"), {{plein, "B"}});
  activer(4);
  // Each shape file holds one shape, and the count is set to match.
  etat_memoire().nb_formes = 1;
  const std::vector<std::string> image(40, std::string(80, '!'));
  // Starts from a new Caractere at each call, so the second answer cannot be left over from the
  // first.
  const auto analyser = [&] {
    Caractere car;
    analyse_forme(image, car, 0, Options_extraction{}, false);
    return car.car_codes[0];
  };
  // This first analysis is needed: it makes the program read "forme.zu4" before the copy. Shapes
  // kept from that reading would give "A" again at the end of the test.
  ASSERT_EQ(analyser(), 'A');
  multific& w = ouvrir();
  script::click(w.Option5);
  {
    script::Dialogs d;
    d.answer_message(platform::vbYes);
    d.answer_message(platform::vbOK);  // names the three other global files, absent
    script::pick(w.creer_global);
  }
  // Checked with the chooser still open, so the new shape must be seen right after the copy,
  // without "&Valider" or "&Quitter".
  EXPECT_EQ(analyser(), 'B');
}

}  // namespace
