// The interpreter in the program as it starts itself: steps run from a copy
// of the rows, over the real main window, options window and tool windows,
// every dialog answered through the layer's script.
#include "macros/executer_macro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "autoconfig/etat_auto.h"
#include "autoconfig/fenetre_auto.h"
#include "common/cp1252.h"
#include "common/langue.h"
#include "common/program.h"
#include "common/text_file.h"
#include "e2e/seance.h"
#include "macros/charger.h"
#include "macros/commandes_macro.h"
#include "memory/memoire_internal.h"
#include "memory/memoire_precise.h"
#include "memory_editors/editer_fenetre.h"
#include "page/apercu.h"
#include "page/chargement.h"
#include "page/etat_page.h"
#include "page/fichier_options.h"
#include "page/filtre1.h"
#include "page/reglages_extraction.h"
#include "platform/clipboard.h"
#include "platform/fonts.h"
#include "platform/keystrokes.h"
#include "platform/process.h"
#include "platform/testing.h"
#include "recognition/extraction_poste.h"
#include "recognition/forme.h"
#include "settings/etat_shell.h"
#include "shell/main_window/chargement_ocr.h"
#include "shell/main_window/commandes.h"
#include "shell/main_window/commandes_fenetres.h"
#include "support/fixtures.h"
#include "support/page_image.h"

namespace macros_test {

namespace script = platform::testing;
using namespace macros;

// Common ground for the tests: each one gets freshly started windows and default settings, writes
// its files in its own folder, then hands rows to lancer and looks at the windows, the state and
// the files left behind. A row is a step number and its text parameter.
class Interpreteur : public ::testing::Test {
 protected:
  void SetUp() override {
    // These states are reached through program-wide functions and outlive a test, so they go back
    // to their defaults before the windows start. Otherwise zones or settings left by one test
    // would shift the results of the next.
    reglages_extraction() = Reglages_extraction();
    apercu_page().zones = Zones{};
    etat_extraction() = Etat_extraction();
    etat_page().page_separee = 0;
    forms::detruire_Charger();
    f = e2e::demarrer_fenetres();
    ASSERT_NE(f, nullptr);
    // The splash's timer would show the main window: shown now.
    f->Show();
  }
  void TearDown() override {
    // The macro window goes first, then the other windows, and the shared state is reset last,
    // once no window is left. The hourglass is turned off in case a run ended with it on.
    forms::detruire_Charger();
    forms::detruire_tout();
    forms::emplacement_filtre1().destroy();
    reglages_extraction() = Reglages_extraction();
    etat_extraction() = Etat_extraction();
    etat_page().page_separee = 0;
    platform::set_hourglass(false);
  }
  Charger& fenetre() {
    Charger& w = forms::Charger();
    // Opened only when hidden, so several runs in one test share the same window, and a call made
    // from inside a run does not open it a second time.
    if (!w.Visible()) w.ouvrir(kModeExecuter);
    return w;
  }
  Fin_execution lancer(const std::vector<Etape_macro>& etapes) {
    // Value-initialised, so the rows after the given steps are empty and do nothing. The copy is
    // indexed without a bound check: a test must not pass more steps than Etapes_macro holds.
    Etapes_macro e{};
    for (size_t i = 0; i < etapes.size(); ++i) e[i] = etapes[i];
    return executer_macro(fenetre(), e);
  }
  std::string fichier(const std::string& nom) const { return dossier.file(nom); }
  // A picture of w x h pixels of distinct colours, saved as a BMP.
  platform::Picture image(int w, int h, const std::string& nom) {
    // The colour encodes the position: pixel (1, 1) is rgb(10, 20, 3) and pixel (0, 0) is rgb(0,
    // 0, 3). A pixel that moved can therefore be recognised by its value, which the rotation tests
    // rely on. The picture is returned for comparison with what the program loads from the file.
    platform::Picture p(w, h, 0xFFFFFF);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p.set_pixel(x, y, platform::rgb(10 * x, 20 * y, 3));
    EXPECT_TRUE(p.save_bmp(fichier(nom)));
    return p;
  }

  // A member, so the folder exists before SetUp starts the windows and is destroyed only after
  // TearDown has closed them.
  fixtures::Program_folder dossier;
  // Set by SetUp and not deleted by the fixture itself.
  OCR* f = nullptr;
};

// --- the run ------------------------------------------------------------------------

TEST_F(Interpreteur, EmptyRowsDoNothingAndNothingFollowsTheQuit) {
  // Copied before the run: the comparison below covers the whole set of options, not one value.
  const Options_extraction avant = reglages_extraction().options();
  EXPECT_EQ(lancer({}), Fin_execution::terminee);
  EXPECT_EQ(reglages_extraction().options(), avant);
  EXPECT_EQ(lancer({{55, "x"}, {-1, ""}}), Fin_execution::terminee) << "a number outside 1..54 does nothing";

  int fins = 0;
  // The quit calls this hook. Replaced by a counter, it lets the test go on after the quit and
  // shows that it happened exactly once.
  f->terminer = [&] { ++fins; };
  // Step 51 sets the image size, so a value of 60 afterwards would mean that the rows after the
  // quit were still read.
  EXPECT_EQ(lancer({{41, ""}, {51, "60"}}), Fin_execution::programme_quitte);
  EXPECT_EQ(fins, 1);
  EXPECT_NE(reglages_extraction().valeur(valeur::kTailleImage), 60) << "the step after the quit never ran";
}

TEST_F(Interpreteur, TheQuitKeepsTheTextAndTheOptions) {
  int fins = 0;
  f->terminer = [&] { ++fins; };
  // With this flag at 1 the quit has to write the text of Texte1 to scrivok_text.ini.
  etat_shell().sauver_texte = 1;
  f->Texte1.set_Text("texte gard\xe9");
  // Created beforehand so that their absence at the end proves that the quit deleted them.
  for (const char* nom : {"OCR.tmp", "OCR1.tmp", "dico.tmp", "dico_ang.tmp"}) fixtures::write_file(fichier(nom), "x");
  // The options have been read from scrivok.ini in this run.
  charger_options();
  lancer({{51, "64"}, {41, ""}});
  EXPECT_EQ(fins, 1);
  // "texte gard\xe9" is 11 bytes, the accented letter being one byte in Windows-1252. Only that
  // beginning is compared, whatever the file holds after the text.
  EXPECT_EQ(fixtures::read_file(fichier("scrivok_text.ini")).substr(0, 11), "texte gard\xe9");
  // An unreadable file becomes an empty list, which the size check below turns into a plain
  // failure instead of an access out of range.
  const auto lignes = read_lines(fichier("scrivok.ini")).value_or(std::vector<std::string>{});
  ASSERT_GT(lignes.size(), 17u + valeur::kTailleImage);
  // Option values count from 1 and start at index 17: value 1 is lignes[17], value n is lignes[17
  // + n - 1].
  EXPECT_EQ(lignes[17 + valeur::kTailleImage - 1], "64") << "the options in scrivok.ini";
  for (const char* nom : {"OCR.tmp", "OCR1.tmp", "dico.tmp", "dico_ang.tmp"})
    EXPECT_FALSE(fixtures::file_exists(fichier(nom))) << nom;
}

TEST_F(Interpreteur, SettingsStepsReachTheMainWindow) {
  // 65280 is 255 * 256: the low byte, red, is 0 and the next, green, is 255. These are the numbers
  // expected in Texte3[0] and Texte3[1].
  lancer({{11, "65280"}, {35, "Oui"}});
  EXPECT_EQ(f->Texte3[0].Text(), "0");
  EXPECT_EQ(f->Texte3[1].Text(), "255");
  EXPECT_EQ(f->Dialogue1.Color, 65280);
  EXPECT_EQ(f->Image3.BackColor(), 65280);
  EXPECT_TRUE(f->menus_pas_pas.Checked());
  // Run after a valid colour, so that "unchanged" means the green just set and not a default.
  lancer({{11, "-1"}});
  EXPECT_EQ(f->Dialogue1.Color, 65280) << "a colour beyond the range leaves the ink";
  EXPECT_EQ(f->Texte3[1].Text(), "255");
}

TEST_F(Interpreteur, ARotationWordNotInTheListOnlyShowsThePanel) {
  const platform::Picture p = image(3, 2, "p.bmp");
  // The quarter turns are named "+90\xb0" and "-90\xb0" (the byte is the degree sign in
  // Windows-1252). Without its sign the word matches neither, so the page has to stay as loaded.
  lancer({{5, fichier("p.bmp")}, {46, "90\xb0"}});
  filtre1& o = forms::filtre1();
  EXPECT_TRUE(o.Visible());
  EXPECT_TRUE(o.rotation.Visible());
  EXPECT_FALSE(o.ocr_ini.Visible());
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), p)) << "nothing turned";
}

// --- the text and other programs ------------------------------------------------------

// A step's file name is Windows-1252 text in macro.ini: the step opens and
// writes the file that text stands for, as the system names it, and a name
// the dialog gives when the step asks is the system's own.
TEST_F(Interpreteur, StepsNameTheFilesAsTheSystemDoes) {
  // Answers are queued before the run that needs them, because the dialogs open and close inside
  // lancer.
  script::Dialogs d;
  const platform::Picture noel = image(7, 5, "été à Noël.bmp");
  // A decoy: its name holds the single byte E9, while the real file has the letter in UTF-8. The
  // sizes differ, 9 x 5 against 6 x 4, so the comparison tells which one was opened.
  image(9, 5, std::string("caf") + '\xe9' + ".bmp");
  const platform::Picture cafe = image(6, 4, "café.bmp");
  lancer({{5, cp1252::from_utf8(fichier("été à Noël.bmp"))}});
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), noel)) << "the picture the text stands for";
  lancer({{5, cp1252::from_utf8(fichier("café.bmp"))}});
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), cafe)) << "café, not the byte-named caf\\xe9";

  f->Texte1.set_Text("texte");
  // The parameter goes in as Windows-1252 and the file is looked up under its UTF-8 name: the
  // conversion has to happen within the step.
  lancer({{15, cp1252::from_utf8(fichier("texte été.txt"))}});
  EXPECT_EQ(fixtures::read_file(fichier("texte été.txt")), "texte\r\n");
  // The Greek capital has no code in Windows-1252. A dialog name sent through that code page would
  // come back with a question mark, hence the check that "?mega.txt" does not exist.
  d.answer_save(fichier("Ωmega.txt"));
  lancer({{15, ""}});
  EXPECT_EQ(fixtures::read_file(fichier("Ωmega.txt")), "texte\r\n") << "the dialog's name as it is";
  EXPECT_FALSE(fixtures::file_exists(fichier("?mega.txt")));
}

TEST_F(Interpreteur, SavingTheText) {
  script::Dialogs d;
  f->Texte1.set_Text("ligne 1\r\nligne 2");
  // The box's text has no line end after "ligne 2"; the file gets one, so the last line is closed
  // like the others.
  lancer({{15, fichier("sortie.txt")}});
  EXPECT_EQ(fixtures::read_file(fichier("sortie.txt")), "ligne 1\r\nligne 2\r\n");

  d.answer_save(fichier("choisi.txt"));
  lancer({{15, ""}});
  EXPECT_EQ(fixtures::read_file(fichier("choisi.txt")), "ligne 1\r\nligne 2\r\n");
  EXPECT_EQ(d.shown().back().text, "Fichiers *.TXT|*.TXT|Tous fichiers *.*|*.*");
  d.answer_save(fichier("nu"));
  lancer({{15, ""}});
  EXPECT_EQ(fixtures::read_file(fichier("nu.TXT")), "ligne 1\r\nligne 2\r\n") << "a bare name saves a .TXT file";

  // A cancelled dialog must write nothing, not even a file made of an empty name and the
  // extension.
  d.answer_save(std::nullopt);
  lancer({{15, ""}});
  EXPECT_FALSE(fixtures::file_exists(fichier(".txt")));

  // A folder that cannot be written: the message, the old file whole, the run goes on.
  std::filesystem::create_directory(fichier("lecture"));
  fixtures::write_file(fichier("lecture/t.txt"), "ancien");
  // Holds the folder unwritable until the end of the test. Where that has no effect the save would
  // succeed, so the rest is skipped rather than failed.
  fixtures::Unwritable verrou(fichier("lecture"));
  if (!verrou.works()) GTEST_SKIP() << "the folder stays writable here";
  // The sentence is converted to Windows-1252, while the path is inserted exactly as the step
  // received it.
  d.expect_message(cp1252::from_utf8("Le texte n'a pas pu être enregistré dans ") + fichier("lecture/t.txt") +
                       cp1252::from_utf8(" : le fichier ne peut pas être écrit."),
                   platform::vbOK, "Enregistrer");
  // The second step shows that a failed save ends neither the run nor the rows after it: the size
  // has to become 33.
  lancer({{15, fichier("lecture/t.txt")}, {51, "33"}});
  EXPECT_EQ(fixtures::read_file(fichier("lecture/t.txt")), "ancien");
  EXPECT_EQ(reglages_extraction().valeur(valeur::kTailleImage), 33);
}

TEST_F(Interpreteur, SavingTheTextNeverReplacesAFileOfTheProgram) {
  script::Dialogs d;
  f->Texte1.set_Text("ok");
  struct Cas {
    std::string parametre;
    std::string fichier;  // the program's file the parameter names
  };
  // The folder has to exist for "sous/../OCR.ZU3" to lead back to the program's folder.
  std::filesystem::create_directory(fichier("sous"));
  // clang-format off
  const Cas cas[] = {
      {"macro.ini", "macro.ini"},          {fichier("ocr.zub"), "ocr.zub"},
      {fichier("sous/../OCR.ZU3"), "OCR.ZU3"}, {"./forme.cmp", "forme.cmp"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    // Known contents make any overwriting visible. The cases reach the program's files by a bare
    // name, a full path, a detour through a subfolder and a "./" prefix, in both upper and lower
    // case.
    fixtures::write_file(fichier(c.fichier), "donnees du programme");
    // The message quotes the parameter as the row spells it, not the resolved path.
    d.expect_message(cp1252::from_utf8("Le texte n'a pas été enregistré : ") + c.parametre +
                         cp1252::from_utf8(" est un fichier du programme, qu'il remplacerait."),
                     platform::vbOK, "Enregistrer texte");
    lancer({{15, c.parametre}});
    EXPECT_EQ(fixtures::read_file(fichier(c.fichier)), "donnees du programme") << c.parametre;
  }
  // Chosen in the dialog, the same.
  d.answer_save(fichier("scrivok.ini"));
  // Here the name comes from the dialog and not from the row: the refusal has to apply to both
  // sources.
  fixtures::write_file(fichier("scrivok.ini"), "reglages");
  d.answer_message(platform::vbOK);
  lancer({{15, ""}});
  EXPECT_EQ(fixtures::read_file(fichier("scrivok.ini")), "reglages");
  // Nothing left in the queue: the save dialog and the refusal both really appeared.
  EXPECT_EQ(d.pending(), 0);
}

TEST_F(Interpreteur, StartingAProgramUsesNoShell) {
  // Takes the place of the real launcher, so no program is started and each request is kept for
  // the checks.
  platform::RecordingPrograms programmes;
  platform::Programs* avant = platform::use_programs(&programmes);
  script::Dialogs d;
  // The quotes group words: this line has to give one program path with a blank in it and two
  // arguments, "-a" and "deux mots".
  lancer({{18, "\"/usr/bin/mon prog\" -a \"deux mots\""}});
  // A path chosen in the dialog is not a command line: its blank must not split it into a program
  // and an argument.
  d.answer_open("/opt/un dossier/outil");
  lancer({{18, ""}});
  // A cancelled choice starts nothing, which is why only two starts are expected from three runs.
  d.answer_open(std::nullopt);
  lancer({{18, ""}});
  // Put back before the ASSERT, which leaves the function when it fails; the program would
  // otherwise keep a pointer to a local object.
  platform::use_programs(avant);
  ASSERT_EQ(programmes.started.size(), 2u);
  EXPECT_EQ(programmes.started[0], (platform::CommandLine{"/usr/bin/mon prog", {"-a", "deux mots"}}));
  EXPECT_EQ(programmes.started[1], (platform::CommandLine{"/opt/un dossier/outil", {}})) << "a chosen path as it is";
  EXPECT_EQ(d.shown()[0].kind, script::DialogKind::Open);
  EXPECT_EQ(d.shown()[0].text, "Fichiers *.exe|*.exe|Tous fichiers *.*|*.*");
}

TEST_F(Interpreteur, HelpOpensAndClosesWithoutKeystrokes) {
  platform::RecordingKeystrokes clavier;
  // A window with the program's caption is on offer, so an attempt to activate it or to type into
  // it would be recorded. Both lists have to stay empty.
  clavier.windows = {"OCR SCRIVOK"};
  platform::Keystrokes* avant = platform::use_keystrokes(&clavier);
  // Raised as if an extraction were running, to see the help step lower it.
  drapeau_extraction().demarrer();
  lancer({{1, ""}});
  EXPECT_FALSE(extraction_en_cours()) << "the caption reset";
  platform::Form& aide = commandes::liens_outils().aide1();
  EXPECT_TRUE(aide.Visible());
  EXPECT_TRUE(f->Enabled());
  // Step 39 unloads the help window that step 1 opened; the window object itself can still be
  // asked whether it is loaded.
  lancer({{39, ""}});
  platform::use_keystrokes(avant);
  EXPECT_FALSE(aide.loaded());
  EXPECT_TRUE(clavier.sent.empty());
  EXPECT_TRUE(clavier.active.empty());
  EXPECT_FALSE(fixtures::file_exists(fichier("aide.ini")));
}

TEST_F(Interpreteur, InfoShowsTheNotice) {
  script::Dialogs d;
  // The expected text comes from the function that supplies the program's notice, so a change of
  // wording does not break the test.
  d.expect_message(commandes::texte_info(), platform::vbOK, "Information");
  lancer({{32, ""}});
}

// --- loaders ---------------------------------------------------------------------------

TEST_F(Interpreteur, LoadingAPictureFile) {
  const platform::Picture p = image(40, 30, "page.bmp");
  // Values other than 0, so that the zeros checked below can only come from the loading.
  etat_extraction().code_police = 5;
  etat_page().page_separee = 1;
  lancer({{5, fichier("page.bmp")}});
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), p));
  EXPECT_TRUE(fixtures::same_pixels(etat_extraction().page_chargee, p));
  // The expected frame is computed from the pane's present size, so the test does not depend on
  // the size of the main window.
  const Cadre_page c = ajuster_page(40, 30, f->Image1.ScaleWidth(), f->Image1.ScaleHeight(), {});
  EXPECT_EQ(f->Dessin1.Width(), c.largeur);
  EXPECT_EQ(f->Dessin1.Left(), c.gauche);
  EXPECT_TRUE(f->Dessin1.Stretch());
  EXPECT_EQ(etat_extraction().code_police, 0);
  EXPECT_EQ(etat_page().page_separee, 0);
  EXPECT_EQ(etat_shell().options_pretes, 1);
  EXPECT_FALSE(forms::filtre1().Visible()) << "the options window is neither shown nor waited for";
}

TEST_F(Interpreteur, AFileThatIsNoPictureChangesNothing) {
  const platform::Picture p = image(8, 6, "page.bmp");
  lancer({{5, fichier("page.bmp")}});
  // The extension is right but the content is not: the decision has to come from reading the file,
  // not from its name.
  fixtures::write_file(fichier("faux.bmp"), "ceci n'est pas une image");
  // These marks are set after the good page is loaded, since a successful load resets code_police
  // and page_separee. If the failed load reset anything before finding the error, they would be
  // lost.
  etat_extraction().code_police = 5;
  etat_page().page_separee = 1;
  reglages_extraction().definir(valeur::kTailleImage, 42);
  script::Dialogs d;
  d.answer_message(platform::vbOK);
  lancer({{5, fichier("faux.bmp")}});
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), p));
  EXPECT_EQ(etat_extraction().code_police, 5);
  EXPECT_EQ(etat_page().page_separee, 1);
  EXPECT_EQ(reglages_extraction().valeur(valeur::kTailleImage), 42);
  EXPECT_NE(d.shown().back().text.find("faux.bmp"), std::string::npos) << "the user is told which file";
}

TEST_F(Interpreteur, AnEmptyNameAsksAndTheWindowKeepsTheName) {
  const platform::Picture a = image(8, 6, "a.bmp");
  image(5, 5, "b.bmp");
  script::Dialogs d;
  // The first empty name opens the dialog, and the macro window remembers the file chosen there.
  d.answer_open(fichier("a.bmp"));
  lancer({{5, ""}});
  EXPECT_EQ(
      d.shown()[0].text,
      "Fichiers *.BMP|*.BMP|Fichiers *.DIB|*.DIB|Fichiers *.ICO|*.ICO|Fichiers *.WMF|*.WMF|Tous fichiers *.*|*.*");
  // A name given in the row loads b.bmp without replacing the remembered name. The next empty row
  // is cancelled in the dialog and falls back to a.bmp; were b.bmp still shown, the fallback would
  // not have run.
  lancer({{5, fichier("b.bmp")}});
  d.answer_open(std::nullopt);
  lancer({{5, ""}});
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), a)) << "the first file again";
}

TEST_F(Interpreteur, LoadingTheClipboard) {
  // An in-memory clipboard keeps the test away from the user's own. It is replaced again before it
  // goes out of scope.
  platform::MemoryClipboard presse;
  platform::Clipboard* avant = platform::use_clipboard(&presse);
  platform::Picture p(12, 9, platform::rgb(1, 2, 3));
  presse.set_picture(p);
  lancer({{6, ""}});
  platform::use_clipboard(avant);
  EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), p));
  EXPECT_FALSE(forms::filtre1().Visible());
}

TEST_F(Interpreteur, DefaultFilterOnAWidePage) {
  // Wide enough for the default filter to choose 50 %: 4400 x 6000 becomes the 2200 x 3000 shown
  // in the options window.
  platform::Picture p(4400, 6000, 0xFFFFFF);
  ASSERT_TRUE(p.save_bmp(fichier("large.bmp")));
  lancer({{5, fichier("large.bmp")}});
  // Set between the load and the filter, to show that the default filter leaves this option alone.
  reglages_extraction().definir(valeur::kSansEspaces, 1);
  lancer({{28, ""}});
  EXPECT_EQ(reglages_extraction().valeur(valeur::kTailleImage), 50);
  EXPECT_EQ(forms::filtre1().Etiquette2.Caption(), "2200x3000") << "half the page's size";
  EXPECT_EQ(reglages_extraction().valeur(valeur::kSansEspaces), 1);
}

// --- extraction and font ---------------------------------------------------------------

TEST_F(Interpreteur, ExtractionOfAPageInALearntFont) {
  const e2e::Police police{"DejaVu Sans", 20};
  e2e::apprendre_police(*f, police);
  // An ASSERT, because with code_police at 32 the extraction step asks the learning questions
  // instead of simply reading the page.
  ASSERT_EQ(etat_extraction().code_police, 0) << "the whole font learnt";
  platform::Picture page(320, 60, 0xFFFFFF);
  page.print_text(10, 10, "chat noir", e2e::police_dessin(police), 0);
  ASSERT_TRUE(page.save_bmp(fichier("page.bmp")));
  // Emptied so that the words found afterwards come from this extraction and not from the
  // learning.
  f->Texte1.set_Text("");
  lancer({{5, fichier("page.bmp")}, {19, ""}});
  // The case restoration gives the text's first letter its capital.
  EXPECT_NE(f->Texte1.Text().find("hat no"), std::string::npos) << f->Texte1.Text();
  EXPECT_FALSE(extraction_en_cours());
  EXPECT_TRUE(fenetre().Visible()) << "the macro window shown again";
  EXPECT_FALSE(f->Enabled()) << "and the main window disabled";
}

TEST_F(Interpreteur, ExtractionStartedDuringARunStopsIt) {
  // With an extraction already running, step 19 acts as a stop. The caption, gauge and text set
  // next are marks that a new extraction would overwrite.
  drapeau_extraction().demarrer();
  f->Etiquette3.set_Caption("Analyse de l'image");
  f->Jauge2.set_Value(37);
  f->Texte1.set_Text("en cours");
  lancer({{19, ""}});
  EXPECT_FALSE(extraction_en_cours());
  EXPECT_EQ(f->Etiquette3.Caption(), "Analyse de l'image");
  EXPECT_EQ(f->Jauge2.Value(), 37);
  EXPECT_EQ(f->Texte1.Text(), "en cours");
}

TEST_F(Interpreteur, ACancelledLearningQuestionEndsThatStepOnly) {
  const std::string q1 = cp1252::from_utf8("Faut-il inclure dans la recherche les formes adaptées?");
  const std::string q2 =
      cp1252::from_utf8("Désirez-vous faire un enregistrement systématique des caractères inconnus?");
  const std::string q3 =
      cp1252::from_utf8("Désirez-vous faire l'enregistrement dans les emplacements libres du module de forme?");
  // Each case follows the questions down to a Cancel at a different depth: at the first; at the
  // second after a No; at the third after two Yes. The number of answers names the failing case.
  const std::vector<std::vector<std::pair<std::string, int>>> cas = {
      {{q1, platform::vbCancel}},
      {{q1, platform::vbNo}, {q2, platform::vbCancel}},
      {{q1, platform::vbYes}, {q2, platform::vbYes}, {q3, platform::vbCancel}},
  };
  for (const auto& reponses : cas) {
    etat_extraction().code_police = 32;
    // The previous case leaves 61 here. Without this reset, the check that the next step ran would
    // pass on the old value.
    reglages_extraction().definir(valeur::kTailleImage, 100);
    // One script per case, so an answer left over from one path cannot serve the next.
    script::Dialogs d;
    for (const auto& [question, reponse] : reponses) d.expect_message(question, reponse);
    lancer({{19, ""}, {51, "61"}});
    EXPECT_FALSE(extraction_en_cours()) << reponses.size();
    EXPECT_EQ(etat_extraction().code_police, 32) << "nothing learnt";
    EXPECT_EQ(reglages_extraction().valeur(valeur::kTailleImage), 61) << "the next step runs";
  }
}

TEST_F(Interpreteur, FontStep) {
  const platform::FontSpec avant = shell::police_apprentissage(*f);
  script::Dialogs d;
  // Cancelled, and the label's face at another size: nothing changes.
  d.answer_font(std::nullopt);
  // Only the size differs from the current font. The step compares the face, so this answer counts
  // as no change and learning must not start.
  d.answer_font(script::FontAnswer{avant.name, avant.size + 6, avant.bold, avant.italic});
  // Two font steps in one run, one for each queued answer.
  lancer({{38, ""}, {38, ""}});
  EXPECT_EQ(etat_extraction().code_police, 0);
  EXPECT_EQ(f->Etiquette2.FontName(), avant.name);
  EXPECT_EQ(f->Etiquette2.FontSize(), avant.size);
  EXPECT_EQ(d.shown().front().text, avant.name) << "the dialog preset to the learning font";

  // Another face: its sample becomes the page and font learning starts.
  forms::filtre1().Etiquette18.set_Caption("3");
  etat_page().page_separee = 1;
  d.answer_font(script::FontAnswer{"DejaVu Serif", 16, false, false});
  // Choosing another face puts code_police at 32, the learning state, and clears the marks set
  // just before: the separated page and the "3" in Etiquette18.
  lancer({{38, ""}});
  EXPECT_EQ(f->Etiquette2.FontName(), "DejaVu Serif");
  EXPECT_EQ(etat_extraction().code_police, 32);
  EXPECT_EQ(etat_page().page_separee, 0);
  EXPECT_EQ(forms::filtre1().Etiquette18.Caption(), "0");
  EXPECT_TRUE(
      fixtures::same_pixels(f->Image4.picture(), dessiner_echantillon_police(shell::police_apprentissage(*f)).page))
      << "the page shows \"  A  \" in that face";
  const Cadre_page c = ajuster_page(f->Image4.picture().width(), f->Image4.picture().height(), f->Image1.ScaleWidth(),
                                    f->Image1.ScaleHeight(), {});
  EXPECT_EQ(f->Dessin1.Width(), c.largeur) << "fitted into the pane";

  // A stored name is learnt without a dialog, at the label's size and styles.
  etat_extraction().code_police = 0;
  const auto familles = platform::font_families();
  // The next step avoids the dialog only if the screen has this face, so its presence is a
  // condition of the test.
  ASSERT_NE(std::find(familles.begin(), familles.end(), "DejaVu Sans Mono"), familles.end());
  // The count of dialogs so far. It has to be the same after the stored name, and one higher after
  // the unknown name.
  const size_t dialogues = d.shown().size();
  lancer({{38, "DejaVu Sans Mono"}});
  EXPECT_EQ(d.shown().size(), dialogues);
  EXPECT_EQ(f->Etiquette2.FontName(), "DejaVu Sans Mono");
  // The size chosen with the serif face above: a stored name carries a face and no size.
  EXPECT_EQ(f->Etiquette2.FontSize(), 16);
  EXPECT_EQ(etat_extraction().code_police, 32);
  // A name the screen lacks asks, as an empty one does.
  d.answer_font(std::nullopt);
  lancer({{38, "Police Inexistante"}});
  EXPECT_EQ(d.shown().size(), dialogues + 1);
  EXPECT_EQ(f->Etiquette2.FontName(), "DejaVu Sans Mono");
}

// --- rotation -----------------------------------------------------------------------------------

TEST_F(Interpreteur, QuarterTurnsMoveThePixels) {
  platform::Picture p(3, 2, 0xFFFFFF);
  // Two marked corners are enough to tell the turns apart. On a 3 x 2 page, a turn to the left
  // brings the top right corner (2, 0) to (0, 0); a turn to the right brings the bottom left
  // corner (0, 1) there.
  const platform::Colour haut_droite = platform::rgb(200, 0, 0), bas_gauche = platform::rgb(0, 0, 200);
  p.set_pixel(2, 0, haut_droite);
  p.set_pixel(0, 1, bas_gauche);
  ASSERT_TRUE(p.save_bmp(fichier("p.bmp")));
  lancer({{5, fichier("p.bmp")}, {46, "-90\xb0"}});
  ASSERT_EQ(f->Image4.picture().width(), 2);
  ASSERT_EQ(f->Image4.picture().height(), 3);
  EXPECT_EQ(f->Image4.picture().pixel(0, 0), haut_droite);
  // The page is loaded again first, otherwise this turn would undo the previous one.
  lancer({{5, fichier("p.bmp")}, {46, "+90\xb0"}});
  EXPECT_EQ(f->Image4.picture().pixel(0, 0), bas_gauche);
  EXPECT_TRUE(forms::filtre1().Visible()) << "the options window stays shown";
}

TEST_F(Interpreteur, TransformsComposeBackToThePage) {
  // The sides differ, so a quarter turn that failed to swap width and height would show in the
  // comparison.
  const platform::Picture p = image(7, 4, "p.bmp");
  // clang-format off
  const std::vector<std::vector<const char*>> suites = {
      {"+90\xb0", "+90\xb0", "+90\xb0", "+90\xb0"}, {"180\xb0", "180\xb0"}, {"Horizontale", "Horizontale"},
      {"Verticale", "Verticale"}, {"Inversion de couleurs", "Inversion de couleurs"}, {"+90\xb0", "-90\xb0"}};
  // clang-format on
  for (const auto& suite : suites) {
    // Each sequence starts with its own load, so it does not build on the result of the one
    // before.
    std::vector<Etape_macro> e{{5, fichier("p.bmp")}};
    for (const char* t : suite) e.push_back({46, t});
    lancer(e);
    EXPECT_TRUE(fixtures::same_pixels(f->Image4.picture(), p)) << suite[0];
    // The displayed picture and the page kept for the extraction are separate states; a transform
    // has to change both.
    EXPECT_TRUE(fixtures::same_pixels(etat_extraction().page_chargee, p)) << suite[0];
  }
  lancer({{5, fichier("p.bmp")}, {46, "Inversion de couleurs"}});
  // 16777215 is white, 255 in each channel, so the subtraction complements each channel without a
  // borrow: rgb(10, 20, 3) becomes rgb(245, 235, 252).
  EXPECT_EQ(f->Image4.picture().pixel(1, 1), 16777215 - p.pixel(1, 1));
}

TEST_F(Interpreteur, TheTurnedPageIsTheOneTheNextExtractionReads) {
  image(30, 20, "p.bmp");
  etat_page().page_separee = 1;
  lancer({{5, fichier("p.bmp")}});
  // Set again because the load has just cleared it: the 0 expected below has to come from the
  // turn.
  etat_page().page_separee = 1;
  lancer({{46, "180\xb0"}});
  EXPECT_TRUE(fixtures::same_pixels(etat_extraction().page_chargee, f->Image4.picture()));
  EXPECT_EQ(etat_page().page_separee, 0);
  // A half turn of a 30 x 20 page brings pixel (0, 0) to (29, 19), and image gave that pixel
  // rgb(0, 0, 3).
  EXPECT_EQ(f->Image4.picture().pixel(29, 19), platform::rgb(0, 0, 3));
  const Cadre_page c = ajuster_page(30, 20, f->Image1.ScaleWidth(), f->Image1.ScaleHeight(), {});
  EXPECT_EQ(f->Dessin1.Width(), c.largeur) << "a half turn fits the view too";
}

TEST_F(Interpreteur, ZonesDrawnAtAnyZoomCoverTheSamePartAfterAQuarterTurn) {
  image(200, 100, "p.bmp");
  for (int zoom : {50, 60}) {
    // Reloading gives each zoom a 200 x 100 page again, since the previous pass left it turned.
    // Inverting the colours does not move a pixel, so the positions below still apply.
    lancer({{5, fichier("p.bmp")}, {46, "Inversion de couleurs"}});
    Apercu& a = apercu_page();
    a.definir_zoom(zoom);
    a.appliquer_zoom();
    // The number of zones is raised to 1 first, so that zone 1 counts as drawn.
    a.changer_compteur(Genre_zone::Extraction, 1);
    const double k = facteur_zoom(zoom);
    // Page pixels (10, 20) to (40, 60).
    a.zones.emplacement(Genre_zone::Extraction, 1) = {a.page().gauche + 10 * k, a.page().haut + 20 * k, 30 * k, 40 * k,
                                                      true};
    lancer({{46, "-90\xb0"}});
    // In preview pixels from the page's corner: page pixels times the zoom factor.
    const Rectangle_page z = a.zone_en_pixels_page(Genre_zone::Extraction, 1);
    // A quarter turn to the left takes the top edge to the left edge: page
    // columns 10..40 of 200 become rows 160..190.
    EXPECT_NEAR(z.x1 / k, 20, 1e-9) << zoom;
    // Rows 20 to 60 become columns 20 to 60, and a column x becomes row 200 - x. Dividing by k
    // removes the zoom, so the same numbers hold at 50 and at 60.
    EXPECT_NEAR(z.y1 / k, 200 - 40, 1e-9) << zoom;
    EXPECT_NEAR(z.x2 / k, 60, 1e-9) << zoom;
    EXPECT_NEAR(z.y2 / k, 200 - 10, 1e-9) << zoom;
  }
}

// --- dictionary -------------------------------------------------------------------------------

TEST_F(Interpreteur, SendingToTheDictionaryTakesTheWholeText) {
  // One word is already present, to see that it is not entered twice.
  fixtures::write_file(chemin_dico(), " noir\r\n");
  f->Texte1.set_Text("chat noir");
  // Characters 5 to 8, "noir", are selected. A step that sent only the selection would add nothing
  // new; the expected file has the whole text and its separate words, each after a blank.
  f->Texte1.set_SelStart(5);
  f->Texte1.set_SelLength(4);
  lancer({{16, ""}});
  EXPECT_EQ(fixtures::read_file(chemin_dico()), " chat noir\r\n chat\r\n noir\r\n");
}

// --- removal by shape ----------------------------------------------------------------------

// Records 1 to 3 hold the one picture that the shape memory reads as "a";
// record 2 holds it as "l".
class SuppressionParForme : public Interpreteur {
 protected:
  void SetUp() override {
    // The base comes first, since it starts the windows and resets the shared state. The files are
    // written next, and the memories are reloaded last so that they hold these records.
    Interpreteur::SetUp();
    const std::vector<std::string> bloc(5, "!!!!!");
    const jeu_fichiers& j = etat_memoire().fichiers;
    fixtures::write_precise_file(fichier(j.fichier_precis), {{bloc, "a"}, {bloc, "l"}, {bloc, "a"}});
    fixtures::write_shape_file(fichier(j.fichier_forme), {{{"!"}, "a"}});
    fixtures::write_file(fichier(j.fichier_compresse), "");
    derniere_forme();
    // The shape memory may still hold what it had before the files were written; invalidated, it
    // cannot answer from the old content.
    memoire_formes().invalider();
    charger_memoire_precise();
  }
  void TearDown() override {
    // The precise memory is shared by the whole program, so these records are removed before the
    // next test starts.
    memoire_precise().vider_tout();
    Interpreteur::TearDown();
  }
  // Read from the disk each time: the tests judge what was saved, not what the memory holds.
  std::string precis() const { return fixtures::read_file(fichier(etat_memoire().fichiers.fichier_precis)); }
  // The five code bytes of record n.
  std::string code(const std::string& octets, int n) const {
    // Records count from 1 and have a fixed size: record 3 starts at 2 * kTaille, and its code is
    // the five bytes from offset 400 within it.
    return octets.substr(static_cast<size_t>(n - 1) * Enr_precis::kTaille + 400, 5);
  }
};

TEST_F(SuppressionParForme, TheLoopExaminesEveryRecordToTheLast) {
  const std::string avant = precis();
  lancer({{50, ""}});
  const std::string apres = precis();
  // Removal blanks the code in place and does not shorten the file. Equal sizes are required
  // before code() can compare records by position.
  ASSERT_EQ(apres.size(), avant.size());
  EXPECT_EQ(code(apres, 1), std::string(5, '\0'));
  EXPECT_EQ(code(apres, 2), code(avant, 2)) << "another text";
  EXPECT_EQ(code(apres, 3), std::string(5, '\0')) << "the last record too";
  const ::editer* e = forms::editer_existant();
  EXPECT_TRUE(e == nullptr || !e->loaded()) << "the editor closed";
}

TEST_F(SuppressionParForme, HidingTheEditorEndsTheLoop) {
  const std::string avant = precis();
  // The user hides the editor as soon as the step lets the events run.
  script::after(0, [] {
    // The editor may not exist when the event fires, hence the test of the pointer.
    if (::editer* e = forms::editer_existant()) e->Hide();
  });
  lancer({{50, ""}});
  // The hide comes before the first record is treated, so even record 1, which would otherwise be
  // removed, stays.
  EXPECT_EQ(precis(), avant);
}

// At each pass the loop lets run, the editor shows the record it is on, and
// a hide there stops the loop before that record.
TEST_F(SuppressionParForme, EachPassShowsTheRecordReachedAndAHideThereStopsBeforeIt) {
  // Many records, all of them removable, so that the loop is still busy when the watcher below
  // gets its turn.
  constexpr int kRecords = 4000;
  const std::vector<std::string> bloc(5, "!!!!!");
  fixtures::write_precise_file(fichier(etat_memoire().fichiers.fichier_precis),
                               std::vector<fixtures::Precise_entry>(kRecords, {bloc, "a"}));
  // Drops the three records loaded by SetUp before the larger file is read.
  memoire_precise().vider_tout();
  charger_memoire_precise();
  const std::string avant = precis();
  // Stays at 0 if the watcher never fires, which the check after the run reports.
  int vu = 0;
  std::string numero, numero_montre, texte, texte_montre;
  // Before the loop the number box is empty or reads 1.
  const auto regarde = script::when(
      [] {
        const ::editer* e = forms::editer_existant();
        // atoi gives 0 for an empty box, so "greater than 1" excludes both the empty box and the
        // first number.
        return e != nullptr && e->Visible() && std::atoi(e->Texte1.Text().c_str()) > 1;
      },
      [&] {
        ::editer& e = *forms::editer_existant();
        // Each box is read twice, through its text and through what it shows; the checks below
        // require the two to agree, so a box that was set but not redrawn fails.
        numero = e.Texte1.Text();
        numero_montre = script::shown_text(e.Texte1);
        texte = e.Texte2.Text();
        texte_montre = script::shown_text(e.Texte2);
        vu = std::atoi(numero.c_str());
        // Hidden only after the readings, so that they describe the record at which the loop
        // stops.
        e.Hide();
      });
  lancer({{50, ""}});
  ASSERT_GT(vu, 1) << "no pass came while the loop ran";
  // The stop has to fall before the last record, otherwise the loop could have ended by itself.
  ASSERT_LT(vu, kRecords);
  EXPECT_EQ(numero_montre, numero);
  EXPECT_EQ(texte, "a");
  EXPECT_EQ(texte_montre, texte);
  const std::string apres = precis();
  for (int n = 1; n <= kRecords; ++n) {
    // With the hide seen at record 5, for example, records 1 to 4 have blank codes and records 5
    // to 4000 keep theirs: the record on show is not removed.
    const std::string attendu = n < vu ? std::string(5, '\0') : code(avant, n);
    ASSERT_EQ(code(apres, n), attendu) << "record " << n << ", the hide seen at record " << vu;
  }
}

// --- auto-configuration ---------------------------------------------------------------------

class Essais_auto : public Etapes_auto {
 public:
  // The zone of each trial in order. An empty list means that the search made no trial.
  std::vector<Rectangle_page> zones;
  // Optional hook called in the middle of a trial, the moment at which a test can look at the
  // windows while the search runs.
  std::function<void()> pendant;
  Resultat_essai essai(Poste_auto& poste) override {
    zones.push_back(poste.zone());
    if (pendant) pendant();
    // A fixed result in place of a real recognition, so the test depends only on where the sample
    // is placed.
    return {"abc", 0};
  }
};

TEST_F(Interpreteur, AutoPlacesTheSampleAndWaits) {
  platform::Picture p(60, 40, 0xFFFFFF);
  // A dark square at columns 20 to 29 and rows 10 to 19, on a white page of 60 x 40.
  for (int x = 20; x < 30; ++x)
    for (int y = 10; y < 20; ++y) p.set_pixel(x, y, platform::rgb(20, 30, 140));
  ASSERT_TRUE(p.save_bmp(fichier("p.bmp")));
  struct Cas {
    const char* parametre;
    Rectangle_page zone;
    const char* pourquoi;
  };
  // The parameter is split at each blank into left, width, top and height. "18 10 8 12" gives
  // columns 18 to 18 + 10 and rows 8 to 8 + 12. In "18  8 12" the second field is empty and reads
  // 0, so the sample has no width: x1 and x2 are both 18.
  const Cas cas[] = {
      {"", {0, 0, 60, 40}, "the whole preview picture"},
      {"18 10", {18, 0, 18 + 60, 40}, "two numbers: the left offset only"},
      {"18 10 8 12", {18, 8, 28, 20}, "left, width, top, height"},
      {"18 10 8 12 ", {18, 8, 28, 20}, "a blank after the last"},
      {"18  8 12", {18, 8, 18, 20}, "a double blank reads 0"},
  };
  for (const Cas& c : cas) {
    Essais_auto essais;
    fenetre_auto& w = forms::fenetre_auto();
    // The search calls this object instead of its own steps. The pointer is cleared after the run
    // because essais ends with each case.
    w.etapes = &essais;
    bool fenetre_desactivee = false;
    // Read during the trial, since the macro window is enabled again by the time lancer returns.
    essais.pendant = [&] { fenetre_desactivee = !fenetre().Enabled(); };
    // The state of the previous search is dropped so that each case starts afresh.
    etat_auto() = Etat_auto{};
    script::Dialogs d;
    // An empty sample gives no trial, and the search ends on its message.
    if (c.zone.x2 == c.zone.x1) d.expect_message(message_sans_configuration(), platform::vbOK);
    lancer({{5, fichier("p.bmp")}, {3, c.parametre}});
    w.etapes = nullptr;
    const Rectangle_page z = apercu_page().echantillon_en_pixels_page();
    EXPECT_EQ(z.x1, c.zone.x1) << c.pourquoi;
    EXPECT_EQ(z.y1, c.zone.y1) << c.pourquoi;
    EXPECT_EQ(z.x2, c.zone.x2) << c.pourquoi;
    EXPECT_EQ(z.y2, c.zone.y2) << c.pourquoi;
    // With an empty sample no trial runs and the hook never sets the flag, so both sides are
    // false; with a trial both have to be true.
    EXPECT_EQ(fenetre_desactivee, !essais.zones.empty()) << c.pourquoi << ": the macro window waits disabled";
    EXPECT_FALSE(w.Visible()) << c.pourquoi;
    EXPECT_TRUE(fenetre().Enabled()) << c.pourquoi;
  }
}

}  // namespace macros_test
