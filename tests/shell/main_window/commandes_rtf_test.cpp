// The RTF editor as the main window's commands open it: the result text, the
// ink colour and the last extraction's table reach it, its "&Quitter" and the
// window manager's close give the main window back, its about command shows
// the main window's about box.
#include <gtest/gtest.h>

#include "common/program.h"
#include "platform/testing.h"
#include "page/reglages_extraction.h"
#include "recognition/encre.h"
#include "recognition/separation.h"
#include "rtf/rtf.h"
#include "session.h"
#include "shell/main_window/propos.h"

namespace {

namespace script = platform::testing;
using testing_shell::Session;

const std::string kQuestion = "Faut-il effectuer la mise en forme suivant la derni\xE8re extraction?";

TEST(CommandesRtf, BothCommandsOpenTheEditorOnTheResultText) {
  for (platform::MenuItem OCR::*commande : {&OCR::menu_rtf, &OCR::conv_rtf}) {
    Session s;
    OCR& f = s.demarrer();
    f.Texte1.set_Text("Le texte\r\nreconnu");
    f.Show();
    script::Dialogs dialogues;
    dialogues.expect_message(kQuestion, platform::vbNo, "Mise en forme");
    script::pick(f.*commande);
    rtf* w = forms::rtf_existant();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->Texte2.Text(), "Le texte\r\nreconnu");
    EXPECT_EQ(w->ListeModifiable2.ListCount(), 13);
    EXPECT_EQ(w->ListeModifiable2.Text(), "9,75");
    EXPECT_EQ(w->ListeModifiable3.Text(), "50%");
    EXPECT_EQ(w->document().page, Geometrie_page{});
    EXPECT_FALSE(f.Enabled());
    script::pick(w->apropos);
    ASSERT_NE(forms::propos_existant(), nullptr);
    EXPECT_TRUE(forms::propos_existant()->Visible()) << "the main window's about box";
    EXPECT_TRUE(w->Enabled());
    forms::propos_existant()->Hide();
    script::pick(w->Quitter);
    EXPECT_TRUE(f.Enabled()) << "nothing asked, the main window back";
    EXPECT_FALSE(w->loaded());
    // The next opening starts afresh, on the text of the moment.
    f.Texte1.set_Text("autre");
    dialogues.expect_message(kQuestion, platform::vbNo, "Mise en forme");
    script::pick(f.*commande);
    EXPECT_EQ(forms::rtf().Texte2.Text(), "autre");
    script::close_box(*forms::rtf_existant());
    EXPECT_TRUE(f.Enabled()) << "the window manager's close does what \"&Quitter\" does";
    EXPECT_FALSE(forms::rtf_existant()->loaded());
  }
}

TEST(CommandesRtf, TheLayoutReadsTheLastExtractionAndTheSwatchsInk) {
  Session s;
  OCR& f = s.demarrer();
  const table_car_t garde = table_car();
  table_car_t& t = table_car();
  t.assign(kCaracteresMax, Caractere{});
  const std::string mot = "texte";
  for (size_t k = 0; k < mot.size(); ++k) {
    Caractere& c = t[k];
    c.car_x1 = static_cast<int32_t>(10 + 12 * k);
    c.car_x2 = c.car_x1 + 10;
    c.car_y1 = 20;
    c.car_y2 = 40;
    c.car_codes[0] = static_cast<uint8_t>(mot[k]);
    c.car_ordre = static_cast<int32_t>(k);
    c.car_ligne = k == 0;
  }
  appliquer_couleur_encre(reglages_extraction(), platform::rgb(200, 10, 30));
  f.Texte1.set_Text(mot);
  f.Show();
  script::Dialogs dialogues;
  dialogues.expect_message(kQuestion, platform::vbYes, "Mise en forme");
  script::pick(f.conv_rtf);
  const Document_rtf& d = forms::rtf().document();
  EXPECT_EQ(d.texte, "\ttexte") << "an indent tab from the table's first box";
  EXPECT_EQ(d.tabulation(0, 8), 10) << "stop 1, sorted last by the layout";
  for (int p = 1; p <= d.longueur(); ++p) EXPECT_EQ(d.cellule(p).couleur, platform::rgb(200, 10, 30)) << p;
  script::pick(forms::rtf().Quitter);
  t = garde;
}

}  // namespace
