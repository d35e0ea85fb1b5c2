// The display options dialog and the about box.
#include "shell/main_window/options.h"

#include <gtest/gtest.h>

#include "platform/addresses.h"
#include "platform/testing.h"
#include "session.h"
#include "settings/etat_shell.h"
#include "shell/main_window/propos.h"

namespace {

namespace script = platform::testing;
using testing_shell::Session;

TEST(Options, LoadShowsTheCurrentSettings) {
  Session s;
  OCR& f = s.demarrer();
  // These are changed after start-up, directly on the window and in the shared state, so the
  // dialog passes only if it reads the live values when it opens rather than the defaults.
  f.Image1.set_Visible(false);
  f.Texte1.set_ForeColor(0x00FF00);
  etat_shell().sauver_texte = 1;
  script::pick(f.menu_options);
  auto& o = forms::options();
  EXPECT_TRUE(o.Visible());
  EXPECT_FALSE(f.Enabled()) << "the main window is disabled while the dialog is open";
  EXPECT_EQ(o.Image1.BackColor(), 0x00FF00);
  EXPECT_EQ(o.Image2.BackColor(), 0xFFFFFF);
  EXPECT_EQ(o.Check3D1.Value(), 0) << "pane hidden: unticked";
  EXPECT_EQ(o.Check3D2.Value(), 0);
  EXPECT_EQ(o.Check1.Value(), 1);
  // Ok applies the check boxes as they stand. Had the dialog opened with the pane box ticked, this
  // click would bring the hidden pane back.
  script::click(o.Commande1);
  EXPECT_FALSE(f.Image1.Visible()) << "Ok without a change keeps the pane hidden";
  EXPECT_TRUE(f.Enabled());
  EXPECT_FALSE(o.loaded());
}

TEST(Options, CancelAfterChoosingColoursChangesNothing) {
  Session s;
  OCR& f = s.demarrer();
  // The first pass leaves by the cancel button, the second by the window's frame. Both run on the
  // same main window, so anything leaked by the first pass would also show in the second.
  for (int fermeture = 0; fermeture < 2; ++fermeture) {
    script::pick(f.menu_options);
    auto& o = forms::options();
    script::Dialogs d;
    // Colours are given in click order: Commande3 takes the first for the text swatch, Commande4
    // the second for the background swatch.
    d.answer_color(0x0000FF).answer_color(0x00FFFF);
    script::click(o.Commande3);
    script::click(o.Commande4);
    EXPECT_EQ(o.Image1.BackColor(), 0x0000FF);
    EXPECT_EQ(o.Image2.BackColor(), 0x00FFFF);
    // The pane starts shown, so this click unticks its box. The check that Image1 is still visible
    // afterwards proves that the click was dropped.
    script::click(o.Check3D1);
    if (fermeture == 0) script::click(o.Commande2);  // "&Annuler"
    else script::close_box(o);                       // the window's frame
    // The swatches had already changed inside the dialog; the text box must still have its black
    // on white from start-up.
    EXPECT_EQ(f.Texte1.ForeColor(), 0x000000) << fermeture;
    EXPECT_EQ(f.Texte1.BackColor(), 0xFFFFFF) << fermeture;
    EXPECT_TRUE(f.Image1.Visible()) << fermeture;
    EXPECT_TRUE(f.Enabled()) << fermeture;
  }
}

TEST(Options, CancelledColourDialogKeepsTheSwatch) {
  Session s;
  OCR& f = s.demarrer();
  script::pick(f.menu_options);
  auto& o = forms::options();
  script::Dialogs d;
  // An empty answer stands for a cancelled colour dialog. The swatch must keep the colour it had,
  // here black.
  d.answer_color(std::nullopt);
  script::click(o.Commande3);
  EXPECT_EQ(o.Image1.BackColor(), 0x000000);
  script::click(o.Commande2);
}

TEST(Options, OkStoresValuesThatTheQuitWritesIntoTheSettings) {
  Session s;
  OCR& f = s.demarrer();
  script::pick(f.menu_options);
  auto& o = forms::options();
  {
    script::Dialogs d;
    d.answer_color(0x0000FF).answer_color(0x202020);
    script::click(o.Commande3);
    script::click(o.Commande4);
  }
  // A click toggles a box, so the result depends on its start value: the pane box goes from ticked
  // to unticked, the other two from 0 to 1.
  script::click(o.Check3D1);  // pane off
  script::click(o.Check3D2);  // proportional on
  script::click(o.Check1);    // save the text
  script::click(o.Commande1);
  EXPECT_EQ(f.Texte1.ForeColor(), 0x0000FF);
  EXPECT_EQ(f.Texte1.BackColor(), 0x202020);
  EXPECT_FALSE(f.Image1.Visible());
  EXPECT_EQ(etat_shell().texte_proportionnel, 1);
  EXPECT_EQ(etat_shell().sauver_texte, 1);
  // \xE9 is one byte in Windows-1252, and the saved file must hold that same byte, not a UTF-8
  // pair. A final CR LF is added on writing.
  f.Texte1.set_Text("gard\xE9");
  // Ok only changed the window and the shared state; the settings file and the text file are read
  // after the quit, which writes them.
  script::pick(f.Menu_quitter);
  const auto l = testing_shell::lignes(s.dossier().file("scrivok.ini"));
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(l[0], "1");
  EXPECT_EQ(l[3], "1");
  // Colours are stored as decimal numbers: 0x0000FF is written as "255" and 0x202020 as "2105376".
  EXPECT_EQ(l[6], std::to_string(0x0000FF));
  EXPECT_EQ(l[7], std::to_string(0x202020));
  // The hidden pane is stored as the French word for false, unlike the two options above, which
  // are stored as "1".
  EXPECT_EQ(l[8], "Faux");
  EXPECT_EQ(fixtures::read_file(s.dossier().file("scrivok_text.ini")), "gard\xE9\r\n");
}

TEST(Propos, ShowsTheVersionAndClosesWhenTheMainWindowIsClicked) {
  Session s;
  OCR& f = s.demarrer();
  f.Show();
  // The main window is made active first, so that activating it again later is a real return from
  // the about box.
  script::activate(f);
  for (int fermeture = 0; fermeture < 2; ++fermeture) {
    script::pick(f.menu_propos);
    auto& p = forms::propos();
    script::activate(p);
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.Label3.Caption(), "V. 6.0");
    EXPECT_TRUE(f.Enabled()) << "the main window stays enabled";
    // The first pass closes the box by going back to the main window, the second by its own
    // button. Either way it must be unloaded, not merely hidden.
    if (fermeture == 0) script::activate(f);
    else script::click(p.Commande1);
    EXPECT_FALSE(p.loaded()) << fermeture;
    EXPECT_FALSE(p.Visible()) << fermeture;
  }
}

TEST(Propos, TheProgramsOwnDetailsAndItsHomePageOpenedByAClick) {
  Session s;
  OCR& f = s.demarrer();
  f.Show();
  script::pick(f.menu_propos);
  auto& p = forms::propos();
  EXPECT_EQ(p.Etiquette2.Caption(), "SCRIVOK");
  EXPECT_FALSE(p.Etiquette8.Caption().empty()) << "what the program does";
  EXPECT_EQ(p.Etiquette9.Caption(), "README.md");
  EXPECT_EQ(p.Label1.Caption(), "") << "the program has no mail address";
  // Label1 has an empty caption and still keeps the link style, so the style does not depend on
  // there being an address. Colours hold blue in the high byte, hence 0xFF0000.
  for (platform::Label* l : {&p.Etiquette9, &p.Label1}) {
    EXPECT_TRUE(platform::shown_as_link(*l));
    EXPECT_EQ(l->ForeColor(), 0xFF0000) << "blue";
  }
  EXPECT_FALSE(platform::shown_as_link(p.Etiquette8));

  // One click on a link: the label, the answer simulated for the desktop and the addresses that
  // should have been handed over.
  struct Cas {
    platform::Label* etiquette;
    bool ouvert;  // what the desktop answers
    std::vector<std::string> adresses;
    const char* pourquoi;
  };
  // clang-format off
  const Cas cas[] = {
      {&p.Etiquette9, true,  {s.dossier().file("README.md")}, "the README in the program folder"},
      {&p.Etiquette9, false, {s.dossier().file("README.md")}, "a page the desktop cannot open: nothing said"},
      {&p.Label1,     true,  {},                              "no mail address: nothing handed over"},
  };
  // clang-format on
  for (const Cas& c : cas) {
    platform::RecordingAddresses bureau;
    bureau.result = c.ouvert;
    // The previous handler is kept and put back right after the click, before `bureau` goes out of
    // scope at the end of the pass.
    platform::Addresses* avant = platform::use_addresses(&bureau);
    script::Dialogs d;  // no message
    script::click(*c.etiquette);
    platform::use_addresses(avant);
    EXPECT_EQ(bureau.opened, c.adresses) << c.pourquoi;
    EXPECT_TRUE(p.Visible()) << c.pourquoi;
  }
  // The box is still open after the clicks, since following a link does not close it, so the test
  // unloads it itself.
  p.Unload();
}

TEST(Propos, ToolbarButtonFiveOpensIt) {
  Session s;
  OCR& f = s.demarrer();
  script::click(f.Commande[5]);
  EXPECT_TRUE(forms::propos().Visible());
  forms::propos().Unload();
}

}  // namespace
