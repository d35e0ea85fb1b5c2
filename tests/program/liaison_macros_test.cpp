// The macro window in the program: reached from "M&acros", closed by the
// windows that close it, its pickers over the main window's dialog and
// learning font, and what the main button shows after a run.
#include "program/liaison_macros.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "common/fenetre_macros.h"
#include "common/langue.h"
#include "common/text_file.h"
#include "correction/dictionary/suppression_dico.h"
#include "macros/charger.h"
#include "macros/fichier_macros.h"
#include "memory_editors/multific.h"
#include "page/chargement.h"
#include "page/filtre1.h"
#include "platform/testing.h"
#include "program/liaison_apercu.h"
#include "shell/main_window/chargement_ocr.h"
#include "shell/main_window/commandes.h"
#include "shell/main_window/session.h"

namespace {

using testing_shell::Session;
namespace script = platform::testing;
using namespace macros;

// Gives the whole text of a macro.ini holding one macro: the list starts empty, so nothing from an
// earlier file is kept. The given steps fill the rows from the first on, and the rows after them
// keep their default. No more steps may be given than Macro::etapes has rows, since the copy does
// not check.
std::string macro_ini(const std::string& nom, const std::vector<Etape_macro>& etapes) {
  Macro m{nom, {}};
  for (size_t r = 0; r < etapes.size(); ++r) m.etapes[r] = etapes[r];
  return join_lines(avec_macro({}, m));
}

class MacrosProgramme : public ::testing::Test {
 protected:
  // The macro window is reached through functions of forms rather than owned by the fixture, so
  // one left by an earlier test is destroyed before the session starts.
  void SetUp() override {
    forms::detruire_Charger();
    f = &s.demarrer({}, [](OCR& o) {
      shell::lier_apercu(o);
      shell::installer_chargement(o);
      shell::installer_macros(o);
    });
  }
  // The session ends first, while the windows it may still refer to exist. The pointer given to
  // definir_fenetre_macros is cleared last, so the next test does not start with this one's
  // window.
  void TearDown() override {
    s.finir();
    forms::detruire_Charger();
    forms::emplacement_filtre1().destroy();
    definir_fenetre_macros(nullptr);
  }
  Charger* fenetre() { return forms::Charger_existant(); }
  // fenetre() is null until a Charger exists, so that is tested before the window is asked
  // anything. An unloaded window still gives a pointer, which is why the tests can read loaded()
  // after a close.
  bool ouverte() { return fenetre() && fenetre()->loaded() && fenetre()->Visible(); }
  void ecrire_macros(const std::string& contenu) { fixtures::write_file(s.dossier().file("macro.ini"), contenu); }

  Session s;
  OCR* f = nullptr;
};

TEST_F(MacrosProgramme, TheThreeItemsOpenTheWindowInTheirMode) {
  // Written before the window opens: the 19 of its only step is what the first row's list must
  // show below.
  ecrire_macros(macro_ini("A", {{19, ""}}));
  EXPECT_EQ(f->menu_macro_exec.Shortcut(), "Ctrl+M");
  for (platform::MenuItem* m : {&f->menu_macro, &f->menu_macro_exec, &f->menu_macro_enr, &f->menu_macro_sup})
    EXPECT_TRUE(m->Enabled()) << m->Caption() << ": the memory is loaded";

  script::pick(f->menu_macro_exec);
  ASSERT_TRUE(ouverte());
  Charger& w = *fenetre();
  EXPECT_EQ(w.Commande12.Caption(), kModeExecuter);
  EXPECT_TRUE(w.ListeModifiable1.Visible());
  EXPECT_TRUE(f->Enabled()) << "the main window stays usable";
  EXPECT_EQ(w.ListeModifiable2[0].ListIndex(), 19);

  // The window open in another mode keeps its rows.
  w.ListeModifiable2[3].set_ListIndex(24);
  script::pick(f->menu_macro_enr);
  EXPECT_EQ(w.Commande12.Caption(), "Enregistrer la macro");
  EXPECT_TRUE(w.Texte2.Visible());
  EXPECT_FALSE(w.ListeModifiable1.Visible());
  EXPECT_EQ(w.ListeModifiable2[3].ListIndex(), 24);
  script::pick(f->menu_macro_sup);
  EXPECT_EQ(w.Commande12.Caption(), "Supprimer la macro");
  EXPECT_TRUE(w.ListeModifiable1.Visible());

  script::click(w.Commande13);
  EXPECT_FALSE(w.loaded());
}

TEST_F(MacrosProgramme, TheOptionsWindowsOkClosesIt) {
  script::pick(f->menu_macro_exec);
  // An unsaved row, without which a close that asks nothing would prove little.
  fenetre()->ListeModifiable2[0].set_ListIndex(19);
  filtre1& options = forms::filtre1();
  options.Show();
  script::click(options.Commande1);
  EXPECT_FALSE(fenetre()->loaded()) << "closed without a question, its rows lost";
}

TEST_F(MacrosProgramme, TheMemorySetWindowsActivationClosesIt) {
  script::pick(f->menu_macro_exec);
  multific& m = forms::multific();
  m.Show();
  script::activate(m);
  EXPECT_FALSE(fenetre()->loaded());
  // TearDown destroys the macro and options windows but not this one, so the test unloads it
  // itself.
  m.Unload();
}

TEST_F(MacrosProgramme, TheWholeTextRemovalAsksBeforeDroppingUnsavedRows) {
  // What the removal command needs to get as far as its question: a language, a dictionary file
  // with the word, the same word in the text, and the menu item enabled by hand.
  langue_correction().francais = 1;
  fixtures::write_file(s.dossier().file("dico.zub"), " maison\r\n");
  f->Texte1.set_Text("maison");
  f->menu_sup_dico.set_Enabled(true);
  script::pick(f->menu_macro_exec);
  fenetre()->ListeModifiable2[0].set_ListIndex(19);
  {
    // The two questions are expected in this order. Yes to the first and No to the second leaves
    // the macro window loaded, so the next block can run the same command on the same unsaved row.
    script::Dialogs d;
    d.expect_message(question_suppression_dico(), platform::vbYes);
    d.expect_message(question_fermer_macros(), platform::vbNo);
    script::pick(f->menu_sup_dico);
    EXPECT_TRUE(fenetre()->loaded()) << "No keeps the rows";
  }
  {
    script::Dialogs d;
    d.expect_message(question_suppression_dico(), platform::vbYes);
    d.expect_message(question_fermer_macros(), platform::vbYes);
    script::pick(f->menu_sup_dico);
    EXPECT_FALSE(fenetre()->loaded());
  }
  // Nothing unsaved: closed without the second question.
  script::pick(f->menu_macro_exec);
  script::Dialogs d;
  d.expect_message(question_suppression_dico(), platform::vbYes);
  script::pick(f->menu_sup_dico);
  EXPECT_FALSE(fenetre()->loaded());
}

TEST_F(MacrosProgramme, PickersUseTheMainWindowsDialogAndLearningFont) {
  f->Etiquette2.set_FontName("DejaVu Sans");
  f->Etiquette2.set_FontSize(14);
  f->Etiquette2.set_FontItalic(true);
  f->Etiquette2.set_FontBold(false);
  // A marker value: it must still be 77 after the colour picker has run, which tells the two
  // dialogs apart.
  commandes::Dialogue1().Color = 77;
  script::pick(f->menu_macro_exec);
  Charger& w = *fenetre();
  script::Dialogs d;

  w.ListeModifiable2[0].set_ListIndex(11);
  w.Texte1.set_Text("255");
  // The colour dialog is closed without a choice. The 255 found afterwards in the main window's
  // dialog therefore comes from the preset taken from Texte1, not from an answer.
  d.answer_color(std::nullopt);
  script::click(w.Commande16);
  EXPECT_EQ(f->Dialogue1.Color, 255) << "the main window's dialog keeps the colour";
  EXPECT_EQ(commandes::Dialogue1().Color, 77) << "the save command's dialog is another one";

  w.ListeModifiable2[1].set_ListIndex(38);
  // The same name as the label's with size 30 instead of 14: the size alone does not count, and
  // Texte1 stays empty. The next answer keeps size 14 and changes the name, and that name is
  // written.
  d.answer_font(script::FontAnswer{"DejaVu Sans", 30, false, true});
  script::click(w.Commande16);
  EXPECT_EQ(d.shown().back().text, "DejaVu Sans") << "preset to the label's font";
  EXPECT_EQ(w.Texte1.Text(), "") << "the label's font at another size";
  d.answer_font(script::FontAnswer{"DejaVu Serif", 14, false, true});
  script::click(w.Commande16);
  EXPECT_EQ(w.Texte1.Text(), "DejaVu Serif");
  EXPECT_EQ(f->Dialogue1.FontName, "DejaVu Serif") << "the dialog keeps its last font";
  EXPECT_EQ(f->Etiquette2.FontName(), "DejaVu Sans") << "the learning font is not changed";
  EXPECT_EQ(f->Etiquette2.FontSize(), 14);
}

// --- after a run --------------------------------------------------------------------
// The rows decide what follows; their steps are the interpreter's tests, and
// run none here.
class MacrosApresExecution : public MacrosProgramme {
 protected:
  void SetUp() override {
    MacrosProgramme::SetUp();
    lien_execution_macro() = [](Charger&, const Etapes_macro&) { return false; };
  }
};

TEST_F(MacrosApresExecution, AfterLoadingAPageTheOptionsWindowShowsAndTheButtonWaits) {
  // Step 11 comes last but does not decide; the loading step 5 before it does, so the options
  // window is expected.
  ecrire_macros(macro_ini("charge", {{5, "page.bmp"}, {11, "0"}}));
  platform::Picture page(300, 40, 0xFFFFFF);
  f->Image4.set_Picture(page);
  f->Dessin1.set_Picture(page);
  // Unstretched and at the picture's own 300 x 40, so the fitted size and Stretch found at the end
  // can only come from the run.
  f->Dessin1.set_Stretch(false);
  f->Dessin1.Move(0, 0, 300, 40);
  script::pick(f->menu_macro_exec);
  Charger& w = *fenetre();
  bool attendue = false;
  // The click on Commande12 does not return while the options window is shown, so the check is
  // queued beforehand and runs during that wait. It must also click Commande1, or the wait would
  // not end. With no options window, attendue stays false and the test fails.
  script::after(30, [&] {
    filtre1* o = forms::emplacement_filtre1().peek();
    attendue = o && o->Visible() && w.loaded();
    if (o) script::click(o->Commande1);
  });
  script::click(w.Commande12);
  EXPECT_TRUE(attendue) << "the button waited while the options window was shown";
  const Cadre_page c = ::ajuster_page(300, 40, f->Image1.ScaleWidth(), f->Image1.ScaleHeight(), {});
  EXPECT_EQ(f->Dessin1.Width(), c.largeur) << "the page fitted";
  EXPECT_EQ(f->Dessin1.Left(), c.gauche);
  EXPECT_TRUE(f->Dessin1.Stretch());
  EXPECT_TRUE(f->Enabled());
  EXPECT_FALSE(w.loaded());
}

TEST_F(MacrosApresExecution, TheLastDecidingRowChoosesWhatFollows) {
  // options_avant and options_apres are the options window's visibility before and after the run.
  struct Cas {
    std::vector<Etape_macro> etapes;
    bool options_avant, options_apres;
    const char* pourquoi;
  };
  // In the first case 32 is passed over and 46 decides, so the visible options window is hidden.
  // In the third, 24 comes after 5 and takes over: the window stays hidden, where 5 alone would
  // have shown it. In the fifth, 2 after 46 likewise keeps it visible.
  const Cas cas[] = {
      {{{5, ""}, {46, "180\xb0"}, {32, ""}}, true, false, "a rotation last: the options window hidden"},
      {{{46, "180\xb0"}, {19, ""}}, true, true, "an extraction last: nothing beyond the closing"},
      {{{5, ""}, {24, ""}}, false, false, "Filtre OK last: nothing beyond the closing"},
      {{{5, ""}, {38, ""}, {0, ""}}, false, false, "Police last"},
      {{{46, ""}, {2, ""}}, true, true, "Aide au texte last"},
      {{{32, ""}, {12, "Oui"}}, true, true, "no deciding row"},
  };
  for (const Cas& c : cas) {
    ecrire_macros(macro_ini("m", c.etapes));
    script::pick(f->menu_macro_exec);
    filtre1& options = forms::filtre1();
    if (c.options_avant) options.Show();
    // Disabled on purpose: finding it enabled afterwards shows that the end of the run enables it,
    // whichever row decided.
    f->set_Enabled(false);
    script::click(fenetre()->Commande12);
    EXPECT_EQ(options.Visible(), c.options_apres) << c.pourquoi;
    EXPECT_FALSE(fenetre()->loaded()) << c.pourquoi;
    EXPECT_TRUE(f->Enabled()) << c.pourquoi;
    // The same options window serves every case, so it is hidden again before the next one.
    options.Hide();
  }
}

}  // namespace
