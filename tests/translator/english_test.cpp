// The translator window driven offscreen: its layout, prin.sys and
// english1.zu1, hints, its commands and tool doors, printing, and runs that
// are stopped, left alone, closed or whose lists are reloaded.
#include "translator/english.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "common/program.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/testing.h"
#include "support/fixtures.h"
#include "support/pdf.h"
#include "translator/outils_trad.h"
#include "translator/travail.h"

namespace {

namespace script = platform::testing;

// A program folder with a few word files, and the translator window opened
// on it; the window is closed and the hooks put back at the end.
class Traducteur {
 public:
  // The hooks are saved in the initializer list, before the body clears them. The word file must
  // be on disk before ouvrir(), since the window loads its lists as it opens. Its lines go in
  // pairs, French then English.
  explicit Traducteur(const std::string& mots = "chat\r\ncat\r\nchien\r\ndog\r\n") : etapes_(etapes_trad()) {
    etapes_trad() = {};
    fixtures::write_file(dossier.file("english1.zub"), mots);
    reinitialiser_liens_traducteur();
  }
  // The windows are unloaded first, while the folder and the main form still exist: closing the
  // translator writes prin.sys into the folder and enables principale again. travail needs its own
  // check because a stopped run leaves it loaded and hidden. The shared state is reset last, so
  // that nothing reaches the next test.
  ~Traducteur() {
    if (auto* e = forms::english_existant(); e && e->loaded()) e->Unload();
    if (auto* t = forms::travail_existant(); t && t->loaded()) t->Unload();
    reinitialiser_liens_traducteur();
    etapes_trad() = etapes_;
    etat_traducteur() = Etat_traducteur{};
  }
  // Returns once the window is the active one, as the user finds it: the
  // activations the window system owes (the window's own, its loading
  // notice's) come before the test acts, not in the middle of a run.
  english& ouvrir() {
    english& e = forms::english();
    e.set_principale(&principale);
    e.set_Enabled(true);  // a tool window closed by another test's fixture may have left it disabled
    e.Show();
    // Disabled by hand, so that a test can tell from principale.Enabled() whether closing the
    // translator gave the main window back.
    principale.set_Enabled(false);
    EXPECT_TRUE(script::wait_for([&e] { return platform::Form::active_form() == &e; })) << "the translator is active";
    return e;
  }
  fixtures::Program_folder dossier;
  platform::Form principale;

 private:
  // The hooks in force before the fixture was built, put back by the destructor.
  Etapes_trad etapes_;
};

// Appends whole copies until the length is at least taille, so the result can overshoot: 11
// characters repeated for 400000 give 36364 copies, or 400004 characters. The length is exact when
// taille is a multiple of the piece. An empty piece would loop forever.
std::string repete(const std::string& morceau, size_t taille) {
  std::string t;
  while (t.size() < taille) t += morceau;
  return t;
}

TEST(English, LayoutFollowsTheBarsAndTheMinimumSize) {
  Traducteur t;
  english& e = t.ouvrir();
  e.Move(e.Left(), e.Top(), 9000, 9000);
  // The height the two frames share. 420, 825 and 300 go to the bars, since with all of them
  // hidden the check further down subtracts just the 30. The first frame takes half, rounded down,
  // and the second starts 15 below it.
  const int libre = e.ScaleHeight() - 30 - 420 - 825 - 300;
  EXPECT_EQ(e.Cadre1.Top(), 420);
  EXPECT_EQ(e.Cadre1.Height(), libre / 2);
  EXPECT_EQ(e.Cadre2.Top(), 420 + libre / 2 + 15);
  EXPECT_EQ(e.Cadre1.Width(), e.ScaleWidth() - 120);
  EXPECT_EQ(e.Texte1.Width(), e.Cadre1.Width() - 1500);
  EXPECT_EQ(e.Commande5.Left(), e.Cadre1.Width() - 1250);
  EXPECT_EQ(e.Texte2.Height(), e.Cadre2.Height() - 2 * e.Texte2.Top());
  script::pick(e.menu_barre);
  EXPECT_FALSE(e.menu_barre.Checked());
  EXPECT_FALSE(e.Image2.Visible());
  EXPECT_EQ(e.Cadre1.Top(), 0) << "without the toolbar the French frame starts at the top";
  script::pick(e.menu_état);
  script::pick(e.menu_barre_aide);
  EXPECT_EQ(e.Cadre1.Height(), (e.ScaleHeight() - 30) / 2) << "all bars hidden";
  // Both sizes are under the minimum, so the form must correct the width and the height in the
  // same resize.
  e.Move(e.Left(), e.Top(), 3000, 3000);
  EXPECT_EQ(e.Width(), 5000);
  EXPECT_EQ(e.Height(), 5895) << "springs back to the minimum";
  e.Texte1.set_Text("x");
  script::pick(e.menu_francais);
  script::pick(e.menu_anglais);
  EXPECT_EQ(e.Texte2.Text(), "") << "F5 and F6 do nothing";
}

TEST(English, ClosingWritesPrinSysAndReopeningRestoresIt) {
  Traducteur t;
  english& e = t.ouvrir();
  EXPECT_EQ(fixtures::read_file(t.dossier.file("english1.zu1")), fixtures::read_file(t.dossier.file("english1.zub")))
      << "a copy while the window is open";
  // The size respects the minimum of 5000 by 5895, so it is kept as given and must come back
  // unchanged from the file.
  e.Move(100, 200, 6000, 5895);
  script::pick(e.menu_état);
  e.Coche1.set_Value(1);
  e.Texte1.set_Text("du texte");
  script::pick(e.menu_quitter);  // F4
  EXPECT_FALSE(e.loaded());
  EXPECT_TRUE(t.principale.Enabled());
  // One value a line: width and height, then the bars as Vrai or Faux, with the toolbar shown and
  // the état bar just hidden, then left 100 and top 200, then 1 for Coche1. The order matters,
  // because reopening reads the values back by their position.
  EXPECT_EQ(fixtures::read_file(t.dossier.file("prin.sys")),
            "6000\r\n5895\r\nVrai\r\nFaux\r\nVrai\r\n100\r\n200\r\n1\r\n0\r\n0\r\n");
  EXPECT_FALSE(fixtures::file_exists(t.dossier.file("english1.zu1"))) << "gone after closing";
  // Opened on the same folder, so the values checked below can be compared with the file just
  // written.
  english& r = t.ouvrir();
  EXPECT_EQ(r.Width(), 6000);
  EXPECT_EQ(r.Height(), 5895);
  EXPECT_EQ(r.Left(), 100);
  EXPECT_EQ(r.Top(), 200);
  EXPECT_FALSE(r.menu_état.Checked());
  EXPECT_FALSE(r.Image1.Visible());
  EXPECT_TRUE(r.menu_barre.Checked());
  EXPECT_EQ(r.Coche1.Value(), 1);
  EXPECT_EQ(r.Texte1.Text(), "") << "the next opening shows both boxes empty";
  script::close_box(r);
  EXPECT_TRUE(t.principale.Enabled()) << "the close box gives the main window back";
  // A four-line file: the rest at design values.
  fixtures::write_file(t.dossier.file("prin.sys"), "7000\r\n6000\r\nFaux\r\nFaux\r\n");
  english& q = t.ouvrir();
  EXPECT_EQ(q.Width(), 7000);
  EXPECT_FALSE(q.Image2.Visible());
  EXPECT_TRUE(q.Image4.Visible());
  EXPECT_EQ(q.Coche1.Value(), 0);
}

TEST(English, HintsClearAfterFiveSecondsOfTheProgramsClockAndNewEmptiesEverything) {
  Traducteur t;
  english& e = t.ouvrir();
  // Two seconds before midnight, so the five seconds end at 00:00:03 on the next day. A delay
  // worked out from the time of day alone would come out negative here.
  platform::FixedClock horloge({2024, 5, 1, 23, 59, 58, 0});
  platform::Clock* avant = platform::use_clock(&horloge);
  e.Commande16.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(e.Etiquette1.Caption(), "Nouveau document...");
  EXPECT_TRUE(e.Minuterie1.Enabled());
  horloge.advance_ms(4999);
  // Ticks are called by hand, so the fixed clock alone decides how much time has passed. After
  // 4999 ms the hint stays and the interval becomes what is left of the 5000, that is 1 ms.
  e.Minuterie1.Tick();
  EXPECT_EQ(e.Etiquette1.Caption(), "Nouveau document...") << "early tick";
  EXPECT_EQ(e.Minuterie1.Interval(), 1);
  horloge.advance_ms(1);
  e.Minuterie1.Tick();
  EXPECT_EQ(e.Etiquette1.Caption(), "");
  EXPECT_FALSE(e.Minuterie1.Enabled());
  // horloge is a local object, so the former clock must be back in place before the test returns.
  platform::use_clock(avant);

  e.Texte1.set_Text("a");
  e.Texte2.set_Text("b");
  // Index 2000 is the last of the 2001 entries, so a clearing loop that stops one short would be
  // caught. The array must keep its size and have its entries emptied.
  etat_traducteur().mots_ignores[2000] = "mot";
  script::click(e.Commande16);
  EXPECT_EQ(e.Texte1.Text() + e.Texte2.Text(), "");
  for (const auto& m : etat_traducteur().mots_ignores) ASSERT_EQ(m, "");
  EXPECT_EQ(etat_traducteur().mots_ignores.size(), 2001u);
}

TEST(English, ToolButtonsPrepareTheStateAndOpenTheirWindowThroughTheDoors) {
  Traducteur t;
  english& e = t.ouvrir();
  {
    // The scope ends the scripted dialogs before the tool windows are opened. Both boxes are still
    // empty here, so the button must give its message and create no window.
    script::Dialogs d;
    d.expect_message("Il n'y a pas de texte \xE0 v\xE9rifier.", platform::vbOK, "Orthographe");
    script::click(e.Commande4);
  }
  EXPECT_EQ(outil_minimal("eng_Hrt"), nullptr);
  struct Cas {
    // A pointer to member lets one table run the same checks on six buttons; e.*c.bouton picks the
    // button on the open window.
    platform::CommandButton english::*bouton;
    const char* fenetre;
    // Also tells which box the row reads: "Anglais" in it means Texte2, otherwise Texte1. The
    // French captions are cut after \xE7 because the "a" that follows would be read as part of the
    // hex escape.
    std::string caption;
  };
  // clang-format off
  const Cas cas[] = {
      {&english::Commande4, "eng_Hrt", "Orthographe (fran\xE7" "ais)"},
      {&english::Commande9, "eng_Hrt", "Orthographe (Anglais)"},
      {&english::Commande6, "eng_syn", "Mots approch\xE9s (fran\xE7" "ais)"},
      {&english::Commande11, "eng_syn", "Mots approch\xE9s (Anglais)"},
      {&english::Commande7, "eng_syn", "Synonymes (fran\xE7" "ais)"},
      {&english::Commande12, "eng_syn", "Synonymes (Anglais)"},
  };
  // clang-format on
  e.Texte1.set_Text("le chat noir");
  e.Texte2.set_Text("the cat");
  e.Texte1.set_SelStart(3);
  // Offset 3 and length 4 cover "chat" in "le chat noir". Nothing is selected in Texte2, so the
  // English rows expect the whole of "the cat".
  e.Texte1.set_SelLength(4);
  for (const Cas& c : cas) {
    // Set to a value other than 1, so that the checks below prove that the click resets both
    // positions.
    etat_traducteur().position_trad = etat_traducteur().fin_mot_trad = 9;
    script::click(e.*c.bouton);
    outil_trad* w = outil_minimal(c.fenetre);
    ASSERT_NE(w, nullptr) << c.caption;
    EXPECT_EQ(w->Caption(), c.caption);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(etat_traducteur().texte_traduction, c.caption.find("Anglais") != std::string::npos ? "the cat" : "chat")
        << "the selection, or the whole text";
    EXPECT_EQ(etat_traducteur().position_trad, 1);
    EXPECT_EQ(etat_traducteur().fin_mot_trad, 1);
    // The translator is disabled by the tool's activation, so the test brings it about itself
    // before it checks. Quitting the tool must enable the translator again, or the next row's
    // click would have no active window to work from.
    script::activate(*w);
    EXPECT_FALSE(e.Enabled()) << c.caption << ": the translator is disabled while the tool is active";
    script::click(w->Commande_quitter);
    EXPECT_TRUE(e.Enabled());
  }
  script::click(e.Commande2);
  ASSERT_NE(outil_minimal("eng_edi"), nullptr);
  EXPECT_FALSE(e.Enabled()) << "the editor's button disables the translator";
  script::click(outil_minimal("eng_edi")->Commande_quitter);
  EXPECT_TRUE(e.Enabled());
}

TEST(English, PrintsABoxOnTheProgramsPrinter) {
  Traducteur t;
  english& e = t.ouvrir();
  platform::RecordingPrinter p;
  platform::Printer* avant = platform::use_printer(&p);
  // The line break splits the box into two printed texts, "ab" and "c", within one document.
  e.Texte2.set_Text("ab\r\nc");
  script::click(e.Commande8);
  ASSERT_EQ(p.texts.size(), 2u);
  EXPECT_EQ(p.texts[0].text, "ab");
  EXPECT_EQ(p.texts[1].text, "c");
  EXPECT_EQ(p.texts[0].font.name, "DejaVu Sans");
  EXPECT_EQ(p.documents, 1);
  // p is a local object, so the former printer is put back before it goes away.
  platform::use_printer(avant);
}

// A file another print chose (the editor's) is asked for again before a box
// goes into it: the printer dialog, which asks itself before it writes over
// a file that exists.
TEST(English, BothPrintCommandsAskForTheFileWhenThePrinterIsOne) {
  Traducteur t;
  english& e = t.ouvrir();
  e.Texte1.set_Text("Bonjour");
  e.Texte2.set_Text("Hello");
  const std::string document = "%PDF-1.4 the user's own document";
  const std::string fichier = t.dossier.file("document.pdf");
  const std::string autre = t.dossier.file("boite.pdf");
  struct Cas {
    const char* pourquoi;
    // Queues the answer to the printer dialog. It has to run before the click, because the dialog
    // is shown and answered inside that click.
    std::function<void(script::Dialogs&)> reponse;
    bool remplace;  // the box went into the file the printer held
    bool ailleurs;  // the box went into the other file
  };
  const Cas cas[] = {
      {"cancelled: nothing printed", [](script::Dialogs& d) { d.answer_printer(false); }, false, false},
      {"another file chosen",
       [&](script::Dialogs& d) {
         d.answer_printer(platform::PrinterChoice{"", autre});
       },
       false, true},
      {"the same file confirmed in the dialog", [](script::Dialogs& d) { d.answer_printer(true); }, true, false},
  };
  // Two buttons and three answers make six runs. Each starts with the user's document rewritten
  // and the other file removed, so no run can pass on what an earlier one left behind.
  for (platform::CommandButton* bouton : {&e.Commande3, &e.Commande8}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(bouton->Caption() + ": " + c.pourquoi);
      fixtures::write_file(fichier, document);
      std::filesystem::remove(autre);
      const std::unique_ptr<platform::Printer> imprimante = platform::make_pdf_printer(fichier);
      platform::Printer* avant = platform::use_printer(imprimante.get());
      {
        script::Dialogs d;
        c.reponse(d);
        script::click(*bouton);
        EXPECT_EQ(d.pending(), 0) << "the printer dialog was shown";
      }
      // imprimante is destroyed at the end of this pass, so the program must stop pointing to it
      // first.
      platform::use_printer(avant);
      const std::string apres = fixtures::read_file(fichier);
      // The user's document must be intact, byte for byte, unless the dialog confirmed that same
      // file.
      EXPECT_EQ(apres == document, !c.remplace);
      if (c.remplace) {
        EXPECT_EQ(fixtures::pdf_pages(apres), 1);
      }
      EXPECT_EQ(fixtures::file_exists(autre), c.ailleurs);
      // The line above has already reported a missing file; this test keeps the page count from
      // reading a file that is not there.
      if (c.ailleurs && fixtures::file_exists(autre)) {
        EXPECT_EQ(fixtures::pdf_pages(fixtures::read_file(autre)), 1);
      }
    }
  }
}

TEST(English, AWordFileTooLargeToReadIsLeftOutAndNamed) {
  // One byte more than the limit is asked for, and repete rounds that up to a whole 11-character
  // piece. The size in the message is rounded up too, which is why a file just over 32 Mo is
  // announced as 33.
  Traducteur t(repete("chat\r\ncat\r\n", kTailleMaxFichierTrad + 1));
  fixtures::write_file(t.dossier.file("corect.zub"), "chat\r\nchien\r\n");
  // Must exist before the window is opened, since the message comes up while the lists are being
  // loaded.
  script::Dialogs d;
  d.expect_message(
      "Le fichier english1.zub est trop grand (33 Mo) : le traducteur ne lit aucun fichier de plus de 32 "
      "Mo, et travaille sans lui.",
      platform::vbOK, "Traducteur");
  english& e = t.ouvrir();
  EXPECT_EQ(e.listes()->Lt2.taille(), 0u) << "the lists are loaded without it";
  EXPECT_FALSE(fixtures::file_exists(t.dossier.file("english1.zu1"))) << "nor is it copied";
  EXPECT_EQ(d.pending(), 0);
}

TEST(English, TranslatesThroughItsButtonsAndSaysSoForAnEmptyBox) {
  Traducteur t;
  english& e = t.ouvrir();
  {
    script::Dialogs d;
    d.expect_message("Il n'y a pas de texte \xE0 traduire.", platform::vbOK, "Traduire");
    script::click(e.Commande5);
  }
  e.Texte1.set_Text("Chat chien");
  script::click(e.Commande5);
  // The file has "chat" in lower case: the lookup accepts the capital and the translation takes it
  // over, while "chien" stays in lower case as "dog".
  EXPECT_EQ(e.Texte2.Text(), "Cat dog");
  EXPECT_EQ(etat_traducteur().traduction_en_cours, 0);
  EXPECT_EQ(etat_traducteur().liste_trad_modifiee, 2) << "the English box changed during the run";
  // Unloading the progress window does not destroy it: after a finished run the form object still
  // exists but is no longer loaded.
  ASSERT_NE(forms::travail_existant(), nullptr);
  EXPECT_FALSE(forms::travail_existant()->loaded());
  e.Texte2.set_Text("The cat");
  script::click(e.Commande10);
  EXPECT_EQ(e.Texte1.Text(), "The chat") << "an unknown word with a capital is copied";
}

// Stops, from a yield of the run, once part of the output shows. The text of
// the stopped runs is long, so that the word loop lasts many passes of the
// event loop even on a fast machine, and a user who activates the translator
// has seen the progress window come to the front first.
TEST(English, RunsStopByArreterOrByActivatingTheWindowAndOtherwiseRunToTheirEnd) {
  struct Cas {
    const char* quoi;
    std::function<void(english&)> action;  // from the event loop, during the run; empty: nobody touches it
    size_t lignes;
  };
  const Cas cas[] = {
      {"\"&Arr\xEAter\"", [](english&) { script::click(forms::travail().Commande1); }, 10000},
      {"activating the translator",
       [](english& e) {
         // A failed ASSERT leaves this lambda and not the test, so the translator would then not
         // be activated and the run would go on to its end.
         ASSERT_TRUE(script::wait_for([] { return platform::Form::active_form() == forms::travail_existant(); }))
             << "the progress window never came to the front";
         script::activate(e);
       },
       10000},
      {"nobody", nullptr, 2000},
  };
  // 20 copies of the 11-character piece and a line break make 222 characters. The same line
  // translated has 20 copies of 8 and a line break, 162 in all.
  const std::string ligne = repete("chat chien ", 20 * 11) + "\r\n";
  const std::string traduite = repete("cat dog ", 20 * 8) + "\r\n";
  for (const Cas& c : cas) {
    // The size asked for is an exact multiple of the line, so repete adds nothing extra: 10000
    // lines give 2220000 characters of source and 1620000 of expected output.
    const std::string source = repete(ligne, c.lignes * ligne.size());
    const std::string attendu = repete(traduite, c.lignes * traduite.size());
    Traducteur t;
    english& e = t.ouvrir();
    e.Texte1.set_Text(source);
    // Armed before the click, because the click returns when the run is over. The condition waits
    // for some output, so the stop falls in the middle of the run; with an empty action it never
    // becomes true.
    const script::Watch arret =
        script::when([&e, &c] { return c.action && !e.Texte2.Text().empty(); }, [&e, &c] { c.action(e); });
    script::click(e.Commande5);
    const travail* w = forms::travail_existant();
    ASSERT_NE(w, nullptr);
    // A stopped run and a finished one leave different states: the first keeps travail loaded but
    // hidden and traduction_en_cours at 1, the second unloads it and goes back to 0. The fixture's
    // destructor clears both before the next row.
    if (c.action) {
      EXPECT_TRUE(arret.done()) << c.quoi << ": acted during the run";
      EXPECT_GT(e.Texte2.Text().size(), 0u) << c.quoi << ": the partial output stays";
      EXPECT_LT(e.Texte2.Text().size(), attendu.size()) << c.quoi;
      EXPECT_TRUE(w->loaded()) << c.quoi << ": travail stays loaded and hidden";
      EXPECT_FALSE(w->Visible()) << c.quoi;
      EXPECT_EQ(etat_traducteur().traduction_en_cours, 1) << c.quoi;
    } else {
      EXPECT_EQ(e.Texte2.Text(), attendu);
      EXPECT_FALSE(w->loaded());
      EXPECT_EQ(etat_traducteur().traduction_en_cours, 0);
    }
  }
}

TEST(English, AStopDuringAnEnglishToFrenchConjugationPassEndsTheRunNormally) {
  Traducteur t;
  english& e = t.ouvrir();
  e.Coche2.set_Value(1);
  int appels = 0;
  // Takes the place of the French conjugation step. It posts a click on the stop button, handles
  // events until ceder() returns false, and then still adds a "!" to the box. Each call adds one,
  // so "chat!!!" means that the step was called three times, each time seeing a change made by the
  // one before.
  etapes_trad().conjugaison_fr = [&appels](Contexte_trad& c) {
    ++appels;
    script::after(0, [] { script::click(forms::travail().Commande1); });
    // The limit of 1000 turns keeps the test from hanging should ceder() never return false.
    for (int i = 0; i < 1000 && c.ceder(); ++i) script::process_events(1);
    c.francais().ajouter("!");
  };
  e.Texte2.set_Text("cat");
  script::click(e.Commande10);
  EXPECT_GE(appels, 1);
  EXPECT_EQ(e.Texte1.Text(), "chat!!!") << "the passes go on while the box changes, each stage testing the stop itself";
  EXPECT_FALSE(forms::travail_existant()->loaded()) << "travail unloaded";
  EXPECT_EQ(etat_traducteur().traduction_en_cours, 0);
}

TEST(English, QuittingOrReloadingTheListsDuringARun) {
  const std::string source = repete("chat chien ", 400000);
  {
    Traducteur t;
    english& e = t.ouvrir();
    e.Texte1.set_Text(source);
    // With no delay, the click comes as soon as the run first lets the event loop work, inside the
    // click on Commande5 below. The window is thus closed while its own handler is still running.
    script::after(0, [&e] { script::click(e.Commande1); });
    script::click(e.Commande5);
    EXPECT_FALSE(e.loaded()) << "closed without a crash";
    EXPECT_TRUE(t.principale.Enabled());
  }
  {
    Traducteur t;
    english& e = t.ouvrir();
    e.Texte1.set_Text(source);
    // The file is replaced and the lists are loaded again in the middle of the run. The new file
    // has no "chien" and gives "kitten" for "chat", so any use of the new lists by the run would
    // show in its output.
    script::after(0, [&t, &e] {
      fixtures::write_file(t.dossier.file("english1.zub"), "chat\r\nkitten\r\n");
      e.charger_listes();
    });
    script::click(e.Commande5);
    // Dividing first gives the number of copies, 36364, and 8 characters for each "cat dog " make
    // 290912. A word translated with the new lists would change this length.
    EXPECT_EQ(e.Texte2.Text().size(), source.size() / 11 * 8) << "the run kept its lists";
    EXPECT_EQ(e.Texte2.Text().substr(0, 8), "cat dog ");
    EXPECT_EQ(etat_traducteur().traduction_en_cours, 0);
    // The new file holds a single pair, so one entry here shows that the window took the new set
    // although the run finished on the old one.
    EXPECT_EQ(e.listes()->Lt2.taille(), 1u) << "the window has the new set";
  }
}

}  // namespace
