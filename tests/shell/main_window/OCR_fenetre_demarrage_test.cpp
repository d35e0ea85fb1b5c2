// The main window's start-up: command line, window lines, saved text,
// toolbar, memory set, and the commands that wait for the memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "common/cp1252.h"
#include "common/langue.h"
#include "common/program.h"
#include "correction/dictionary/ligne_dico.h"
#include "memory/memoire_precise.h"
#include "platform/events.h"
#include "platform/testing.h"
#include "session.h"
#include "settings/etat_shell.h"
#include "shell/main_window/options.h"
#include "shell/startup/disposition.h"

namespace {

using fixtures::file_exists;
using fixtures::read_file;
using fixtures::write_file;
using testing_shell::Session;

// The caption of menu_enregistrer is what tells export mode from the ordinary mode here. A lone
// argument "KESTRUN" or "Velk_Mod" changes it to "E&xporter"; no argument, or the lowercase name
// followed by a second argument, leaves "&Enregistrer".
TEST(DemarrageOCR, CommandLineTurnsExportModeOn) {
  struct Cas {
    std::vector<std::string> arguments;
    std::string legende;
  };
  const Cas cas[] = {
      {{"KESTRUN"}, "E&xporter"},
      {{"Velk_Mod"}, "E&xporter"},
      {{"kestrun", "x"}, "&Enregistrer"},
      {{}, "&Enregistrer"},
  };
  for (const auto& c : cas) {
    // A new Session for each row, so that a start-up sees its own arguments and not what the row
    // before left behind.
    Session s;
    EXPECT_EQ(s.demarrer(c.arguments).menu_enregistrer.Caption(), c.legende)
        << (c.arguments.empty() ? "" : c.arguments[0]);
  }
}

// The folder starts without scrivok.ini, and the start-up alone writes it, before any quit. Index
// i of the vector is line i + 1 of the file, so l[16] is the seventeenth and last line.
TEST(DemarrageOCR, MissingSettingsFileIsCreatedWithSeventeenLines) {
  Session s;
  OCR& f = s.demarrer();
  const auto l = testing_shell::lignes(s.dossier().file("scrivok.ini"));
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(l[0], "0");
  EXPECT_EQ(l[1], "1");
  EXPECT_EQ(l[2], "");
  EXPECT_EQ(l[3], "0");
  // The file mixes two notations for its switches: 0 or 1 on some lines, the words "Vrai" and
  // "Faux" on others. A reader must keep to the notation of each line.
  EXPECT_EQ(l[4], "Vrai");
  EXPECT_EQ(l[5], "Vrai");
  EXPECT_EQ(l[6], "0") << "black text";
  // 16777215 is 0xFFFFFF, all three colour bytes at 255.
  EXPECT_EQ(l[7], "16777215") << "on white";
  EXPECT_EQ(l[8], "Vrai");
  // The size is compared with the window as it stands, because the size given to a first window is
  // not fixed by this test.
  EXPECT_EQ(l[11], std::to_string(f.Width()));
  EXPECT_EQ(l[12], std::to_string(f.Height()));
  EXPECT_EQ(l[15], "Faux");
  EXPECT_EQ(l[16], "Faux");
  // The settings are written by way of scrivok.tmp, so none may be left once the file is complete.
  EXPECT_FALSE(file_exists(s.dossier().file("scrivok.tmp")));
}

// The size is limited first, then the place is moved until the window fits. The figures suppose a
// screen at least 9300 wide and 6300 high; on a smaller one the rows would be clamped further than
// they expect.
TEST(DemarrageOCR, WindowLinesAreAppliedAndTheWindowBroughtOntoTheScreen) {
  const int W = platform::Screen::Width(), H = platform::Screen::Height();
  struct Cas {
    const char* pourquoi;
    int gauche, haut, largeur, hauteur;
    int gauche_attendue, haut_attendu, largeur_attendue, hauteur_attendue;
  };
  // Row 1: the width W + 3000 is cut to W, and a window that wide fits only at left 0, so 600 is
  // dropped while top 300 stays. Row 3: the bottom edge would be at H - 2000 + 6000 = H + 4000, so
  // the top moves up to H - 6000 and the size is kept.
  const Cas cas[] = {
      {"wider than the screen", 600, 300, W + 3000, 6000, 0, 300, W, 6000},
      {"negative left and top", -900, -600, 9000, 6000, 0, 0, 9000, 6000},
      {"partly below the screen", 300, H - 2000, 9000, 6000, 300, H - 6000, 9000, 6000},
  };
  for (const auto& c : cas) {
    Session s;
    write_file(s.dossier().file("scrivok.ini"), "1\r\n0\r\nreserve\r\n1\r\nFaux\r\nVrai\r\n255\r\n65280\r\nfaux\r\n" +
                                                    std::to_string(c.gauche) + "\r\n" + std::to_string(c.haut) +
                                                    "\r\n" + std::to_string(c.largeur) + "\r\n" +
                                                    std::to_string(c.hauteur) + "\r\n20\r\n30\r\nVrai\r\nVrai\r\n");
    OCR& f = s.demarrer();
    EXPECT_EQ(f.Left(), c.gauche_attendue) << c.pourquoi;
    EXPECT_EQ(f.Top(), c.haut_attendu) << c.pourquoi;
    EXPECT_EQ(f.Width(), c.largeur_attendue) << c.pourquoi;
    EXPECT_EQ(f.Height(), c.hauteur_attendue) << c.pourquoi;
    EXPECT_EQ(etat_shell().sauver_texte, 1);
    EXPECT_EQ(etat_shell().afficher_info_jour, 0);
    EXPECT_EQ(etat_shell().texte_proportionnel, 1);
    EXPECT_FALSE(f.menu_outil.Checked());
    EXPECT_FALSE(f.Image6.Visible());
    EXPECT_TRUE(f.menu_état.Checked());
    EXPECT_EQ(f.Texte1.ForeColor(), 255);
    EXPECT_EQ(f.Texte1.BackColor(), 65280);
    EXPECT_FALSE(f.Image1.Visible());
    EXPECT_EQ(f.Image8.Left(), 20);
    EXPECT_EQ(f.Image8.Top(), 30);
    EXPECT_TRUE(f.menus_pas_pas.Checked());
    EXPECT_TRUE(f.menu_schéma.Checked());
    EXPECT_EQ(etat_shell().vue_schematique, 1);
    EXPECT_TRUE(f.Texte2.Visible()) << "step mode shows the step widgets";
    EXPECT_TRUE(f.Commande7.Visible());
  }
}

// INT32_MAX + 9000 does not fit in a 32-bit integer, so the placing must not depend on a plain sum
// of left and width. The window has to end at W - 9000 and H - 6000, and the file must then hold
// those places and not the huge ones it was read with.
TEST(DemarrageOCR, TheLargestStoredPlacesComeBackOnTheScreenAndAreSavedSo) {
  const int W = platform::Screen::Width(), H = platform::Screen::Height();
  Session s;
  const std::string max = std::to_string(INT32_MAX);
  write_file(s.dossier().file("scrivok.ini"), "0\r\n0\r\n\r\n0\r\nVrai\r\nVrai\r\n0\r\n16777215\r\nVrai\r\n" + max +
                                                  "\r\n" + max + "\r\n9000\r\n6000\r\n" + max + "\r\n" + max +
                                                  "\r\nFaux\r\nFaux\r\n");
  OCR& f = s.demarrer();
  EXPECT_EQ(f.Left(), W - 9000);
  EXPECT_EQ(f.Top(), H - 6000);
  EXPECT_EQ(f.Image8.Left(), INT32_MAX) << "the panel keeps its stored place";
  // Taken after the start-up, so that only what the quit itself writes counts as a change.
  const fixtures::Folder_contents avant = fixtures::folder_contents(s.dossier().path());
  platform::testing::pick(f.Menu_quitter);
  EXPECT_EQ(fixtures::changed_files(avant, fixtures::folder_contents(s.dossier().path())),
            std::vector<std::string>{"scrivok.ini"});
  const auto l = testing_shell::lignes(s.dossier().file("scrivok.ini"));
  ASSERT_GE(l.size(), 17u);
  EXPECT_EQ(l[9], std::to_string(W - 9000));
  EXPECT_EQ(l[10], std::to_string(H - 6000));
}

TEST(DemarrageOCR, StepWidgetsHiddenWithoutStepMode) {
  Session s;
  OCR& f = s.demarrer();
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&f.Texte2, &f.Coche2, &f.Commande5, &f.Commande6, &f.Commande7})
    EXPECT_FALSE(c->Visible());
}

// Two ways for ocr.zub to be unusable, each with its own message: a file that can be read but not
// written, and a folder of that name, which can be neither read nor made into a file. In both the
// start-up goes on and the memory counts as ready, even when it is empty.
TEST(DemarrageOCR, AMemoryThatLearningCannotWriteIsNamedOnce) {
  struct Cas {
    bool lecture_seule;  // otherwise a folder stands where ocr.zub should be made
    const char* message;
  };
  // clang-format off
  const Cas cas[] = {
      {true, "Impossible d'écrire ocr.zub : le fichier ne peut pas être écrit. La mémoire est lue, mais aucun "
             "caractère appris n'y sera enregistré."},
      {false, "Impossible d'ouvrir ou de créer ocr.zub : la mémoire de caractères reste vide."},
  };
  // clang-format on
  for (const Cas& c : cas) {
    Session s;
    // Declared after s, so it is destroyed before the Session is. It stays empty in the folder
    // case.
    std::optional<fixtures::Unwritable> protection;
    if (c.lecture_seule) {
      fixtures::write_precise_file(s.dossier().file("ocr.zub"), {{{"!"}, "a"}});
      protection.emplace(s.dossier().file("ocr.zub"));
      if (!protection->works()) continue;  // this user writes any file
    } else {
      // Creating ocr.zub/x makes ocr.zub a folder that is not empty, so a simple remove cannot
      // clear the way for a file.
      std::filesystem::create_directories(s.dossier().file("ocr.zub/x"));
    }
    platform::testing::Dialogs d;
    // The expectation is set before the start-up because the message appears during it. The text
    // is converted since this source is UTF-8 and the program's strings are Windows-1252.
    d.expect_message(cp1252::from_utf8(c.message), platform::vbOK, cp1252::from_utf8("Mémoire de caractères"));
    OCR& f = s.demarrer();
    EXPECT_EQ(d.pending(), 0) << c.message;
    EXPECT_TRUE(f.memoire_prete()) << "the program goes on";
  }
}

TEST(DemarrageOCR, MemorySetChosenFromMultific) {
  struct Cas {
    const char* pourquoi;
    std::optional<std::string> contenu;
    int jeu;
    int francais;
  };
  const Cas cas[] = {
      {"missing: created, set 0", std::nullopt, 0, 1},
      {"sets 3 and 7 start with 1", "-1\r\n0a\r\n0b\r\n0c\r\n1d\r\n0e\r\n0f\r\n0g\r\n1h\r\n0i\r\n0j\r\n", 7, -1},
      {"all start with 0", "0\r\n0a\r\n0b\r\n0c\r\n0d\r\n0e\r\n0f\r\n0g\r\n0h\r\n0i\r\n0j\r\n", 0, 0},
  };
  for (const auto& c : cas) {
    Session s;
    // Without contents no file is written, which is the missing-file case: the language value is
    // then 1, unlike the -1 and 0 read from the other rows.
    if (c.contenu) write_file(s.dossier().file("multific.zub"), *c.contenu);
    s.demarrer();
    EXPECT_EQ(etat_memoire().fichiers, jeu_fichiers::du_jeu(c.jeu)) << c.pourquoi;
    EXPECT_EQ(langue_correction().francais, c.francais) << c.pourquoi;
    // The start-up also creates the precise file of the chosen set, so a wrong choice would show
    // on disk as well.
    EXPECT_TRUE(file_exists(s.dossier().file(jeu_fichiers::du_jeu(c.jeu).fichier_precis))) << c.pourquoi;
  }
}

// The language value 0 selects English, and set 0 is marked. The two dictionaries hold different
// words on purpose: "chcval" can become "Cheval" only through dico_ang.zub, since dico.zub knows
// only "chameau". The byte E9 is an accented e in Windows-1252, and the English chain reduces it
// to a plain e.
TEST(DemarrageOCR, AnEnglishSetCorrectsWithTheEnglishChainAndDictionary) {
  Session s;
  write_file(s.dossier().file("multific.zub"), "0\r\n1Standard file\r\n");
  write_file(s.dossier().file("dico_ang.zub"), ligne_dico_pleine("cheval") + "\r\n");
  write_file(s.dossier().file("dico.zub"), ligne_dico_pleine("chameau") + "\r\n");
  s.demarrer();
  EXPECT_EQ(testing_shell::corriger("chcval caf\xE9", 5), "Cheval cafe")
      << "English chain: accents off the small vowels; cheval from dico_ang.zub";
}

TEST(DemarrageOCR, ToolbarFileAndLayoutOfTheButtons) {
  Session s;
  std::string barre;
  for (int k = 0; k < 14; ++k) barre += (k == 2 || k == 4 ? "VRAI" : "Faux") + std::string("\r\n");
  write_file(s.dossier().file("barre.zub"), barre);
  OCR& f = s.demarrer();
  for (int b = 0; b < 14; ++b) EXPECT_EQ(f.Commande[b].Visible(), b == 3 || b == 2) << b;
  EXPECT_EQ(f.Commande[3].Left(), 120);
  EXPECT_EQ(f.Commande[2].Left(), 750);
  // Ticking the first item shows button 0 at 120 and pushes button 3 to 750. The file is rewritten
  // at once, without waiting for the quit, and "VRAI" in capitals comes back as "Vrai".
  platform::testing::pick(f.menu_outil_c[0]);
  EXPECT_TRUE(f.Commande[0].Visible());
  EXPECT_EQ(f.Commande[0].Left(), 120);
  EXPECT_EQ(f.Commande[3].Left(), 750);
  const auto l = testing_shell::lignes(s.dossier().file("barre.zub"));
  ASSERT_EQ(l.size(), 14u);
  EXPECT_EQ(l[0], "Vrai");
  EXPECT_EQ(l[2], "Vrai");
  EXPECT_EQ(l[1], "Faux");
}

// An item is enabled only when it has a command and, if it needs the memory, once that is loaded.
// menu_extraire is given a command and waits; menu_macro_exec has none and stays disabled even
// after the load.
TEST(DemarrageOCR, CommandsThatNeedTheMemoryWaitForItAndNeedACommand) {
  Session s;
  int extractions = 0;
  // The callback runs on the form before the memory is loaded, which is the only moment when the
  // waiting state can be seen.
  OCR& g = s.demarrer({}, [&](OCR& f) {
    f.commande(f.menu_extraire, [&] { ++extractions; });
    EXPECT_FALSE(f.menu_extraire.Enabled()) << "a command that needs the memory waits for the load";
    EXPECT_FALSE(f.Commande[2].Enabled());
  });
  EXPECT_TRUE(g.menu_extraire.Enabled());
  EXPECT_TRUE(g.Commande[2].Enabled()) << "the button follows its item";
  EXPECT_TRUE(g.menu_texte.Enabled()) << "a sub-menu that waits for the memory opens after the load";
  EXPECT_TRUE(g.Texte1.Enabled());
  EXPECT_FALSE(g.menu_macro_exec.Enabled()) << "no command yet: stays disabled";
  EXPECT_FALSE(g.Commande[13].Enabled());
  EXPECT_FALSE(g.menu_scanner_choix_2.Enabled());
  EXPECT_TRUE(g.Menu_quitter.Enabled());
  EXPECT_TRUE(g.Commande[0].Enabled());
  EXPECT_TRUE(g.menu_options.Enabled());
  // The button runs the command of its menu item. Once it returns, the status label and the gauge
  // must be back at their resting values.
  platform::testing::click(g.Commande[2]);
  EXPECT_EQ(extractions, 1);
  EXPECT_EQ(g.Etiquette3.Caption(), "Attente");
  EXPECT_EQ(g.Jauge2.Value(), 0);
}

TEST(DemarrageOCR, ReloadOfTheMemoryCannotBeEntered) {
  Session s;
  OCR& f = s.demarrer();
  // An item without a command is disabled in any case; this empty one makes its state depend on
  // the load alone.
  f.commande(f.menu_multifichier, [] {});
  int pendant = 0;
  bool refus = false;
  // The load yields once per record: a second load asked for from inside it is refused.
  std::vector<fixtures::Precise_entry> e(200, fixtures::Precise_entry{{"!"}, "a"});
  fixtures::write_precise_file(s.dossier().file("ocr.zub"), e);
  // The eleventh yield, when pendant is 10, falls well inside a load of 200 records. The second
  // call must return false at once instead of starting over on the memory being filled.
  definir_ceder([&] {
    if (pendant++ == 10) {
      refus = !f.charger_memoire();
      EXPECT_FALSE(f.menu_multifichier.Enabled()) << "disabled while the memory loads";
      EXPECT_FALSE(f.Texte1.Enabled());
    }
  });
  EXPECT_TRUE(f.charger_memoire());
  // The callback refers to local variables of this test, so it must be replaced before they go out
  // of scope.
  definir_ceder(platform::do_events);
  EXPECT_TRUE(refus);
  EXPECT_TRUE(f.menu_multifichier.Enabled());
}

// The window is compared with shell::disposer, given the same inputs, rather than with fixed
// numbers, so the test holds for any window size. It proves that the controls are really moved to
// the computed places.
TEST(DispositionOCR, PaneAndTextFollowTheComputedLayout) {
  Session s;
  OCR& f = s.demarrer();
  f.Show();
  platform::testing::process_events();
  for (bool volet : {true, false}) {
    // The pane shown or hidden through the options dialog; the main window's
    // activation when it closes lays the window out.
    platform::testing::pick(f.menu_options);
    auto& o = forms::options();
    platform::testing::activate(o);
    // Clicked only when the box is not already in the wanted state, because a click toggles it.
    if ((o.Check3D1.Value() == 1) != volet) platform::testing::click(o.Check3D1);
    platform::testing::click(o.Commande1);
    platform::testing::activate(f);
    platform::testing::process_events();
    // The inputs are read once the events are done; read earlier, they could describe the window
    // before its new layout.
    shell::Entrees_disposition e;
    e.largeur = f.ScaleWidth();
    e.hauteur = f.ScaleHeight();
    e.barre_outils = f.Image6.Visible();
    e.hauteur_barre_outils = f.Image6.Height();
    e.barre_etat = f.Image7.Visible();
    e.hauteur_barre_etat = f.Image7.Height();
    e.volet_image = volet;
    e.largeur_page = f.Image4.picture().width();
    e.hauteur_page = f.Image4.picture().height();
    const auto d = shell::disposer(e);
    EXPECT_EQ(f.Texte1.Left(), d.texte.gauche) << volet;
    EXPECT_EQ(f.Texte1.Top(), d.texte.haut) << volet;
    EXPECT_EQ(f.Texte1.Width(), d.texte.largeur) << volet;
    EXPECT_EQ(f.Texte1.Height(), d.texte.hauteur) << volet;
    EXPECT_EQ(f.Image1.Width(), d.volet.largeur) << volet;
    EXPECT_EQ(f.Dessin1.Height(), d.volet.hauteur) << volet;
    // The separator line is shown with the pane and hidden with it.
    EXPECT_EQ(f.Ligne1.Visible(), volet);
  }
}

}  // namespace
