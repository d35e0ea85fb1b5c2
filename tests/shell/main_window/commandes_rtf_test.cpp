// The RTF editor as the main window's commands open it: the result text, the
// ink colour and the last extraction's table reach it, its "&Quitter" and the
// window manager's close give the main window back, its about command shows
// the main window's about box.
#include <gtest/gtest.h>

#include <memory>

#include "common/program.h"
#include "page/reglages_extraction.h"
#include "platform/clipboard.h"
#include "platform/printer.h"
#include "platform/testing.h"
#include "recognition/encre.h"
#include "recognition/separation.h"
#include "rtf/meprtf.h"
#include "rtf/rem_che.h"
#include "rtf/rtf.h"
#include "session.h"
#include "shell/main_window/propos.h"
#include "support/pdf.h"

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

// A user's session in the editor, reached from the main window and driven by
// its keys: typing, formatting, replacing, the page set-up, printing into a
// PDF file and the floating window, every window left enabled after it.
TEST(CommandesRtf, AUsersSessionInTheEditorThroughItsKeys) {
  platform::MemoryClipboard presse_papiers;
  platform::Clipboard* ancien_presse_papiers = platform::use_clipboard(&presse_papiers);
  const std::unique_ptr<platform::Printer> imprimante = platform::make_pdf_printer("");
  platform::Printer* ancienne_imprimante = platform::use_printer(imprimante.get());
  {
    Session s;
    OCR& f = s.demarrer();
    f.Texte1.set_Text("Bonjour le monde\r\nBonjour encore");
    f.Show();
    script::activate(f);
    script::Dialogs dialogues;
    dialogues.expect_message(kQuestion, platform::vbNo, "Mise en forme");
    script::pick(f.conv_rtf);
    rtf& w = forms::rtf();
    script::activate(w);
    w.Texte2.SetFocus();

    // Typing at the end, then the first word made bold with F9.
    w.Texte2.set_SelStart(static_cast<int>(w.Texte2.Text().size()));
    script::type(w.Texte2, " !");
    EXPECT_EQ(w.document().texte, "Bonjour le monde\r\nBonjour encore !");
    w.Texte2.set_SelStart(0);
    w.Texte2.set_SelLength(7);
    script::press_key(w.Texte2, platform::vbKeyF1 + 8);
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(w.document().cellule(p).gras, 1) << p;
    EXPECT_EQ(w.document().cellule(8).gras, 0);

    // Ctrl+C copies the word, Ctrl+V with nothing selected pastes it at the caret.
    script::press_key(w.Texte2, 'C', platform::vbCtrlMask);
    EXPECT_EQ(presse_papiers.text(), "Bonjour");
    w.Texte2.set_SelStart(static_cast<int>(w.Texte2.Text().size()));
    script::press_key(w.Texte2, 'V', platform::vbCtrlMask);
    EXPECT_EQ(w.document().texte, "Bonjour le monde\r\nBonjour encore !Bonjour");
    const int barre_x = w.Image11.Left();
    const int barre_y = w.Image11.Top();
    script::click(w.Texte2);
    EXPECT_EQ(w.Image11.Left(), barre_x) << "the caret bar stands after the pasted text";
    EXPECT_EQ(w.Image11.Top(), barre_y);

    // Ctrl+P over the bold word: every "Bonjour" becomes "Salut", each dressed
    // like the word it replaced.
    w.Texte2.set_SelStart(0);
    w.Texte2.set_SelLength(7);
    script::press_key(w.Texte2, 'P', platform::vbCtrlMask);
    rem_che& r = forms::rem_che();
    ASSERT_TRUE(r.loaded());
    script::activate(r);
    EXPECT_FALSE(w.Enabled());
    r.Texte2.set_Text("Salut");
    script::click(r.Commande4);
    script::click(r.Commande7);
    EXPECT_TRUE(w.Enabled());
    script::activate(w);
    EXPECT_EQ(w.document().texte, "Salut le monde\r\nSalut encore !Salut");
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(w.document().cellule(p).gras, 1) << p;
    EXPECT_EQ(w.document().cellule(6).gras, 0);
    EXPECT_EQ(w.document().cellule(17).gras, 0) << "the second line's word was plain";

    // The page set-up from the menu: a wider page, the editor laid out again.
    script::pick(w.mise_en_page);
    meprtf& m = forms::meprtf();
    ASSERT_TRUE(m.loaded());
    script::activate(m);
    EXPECT_FALSE(w.Enabled());
    m.Texte1.set_Text("25,5");
    script::click(m.Commande2);
    EXPECT_TRUE(w.Enabled());
    script::activate(w);
    EXPECT_EQ(w.document().page.largeur, 1020);
    EXPECT_EQ(w.Image10.Width(), 510);

    // The printer chosen in the dialog, then Ctrl+I: one sheet in the PDF file.
    const std::string chemin = s.dossier().file("page.pdf");
    dialogues.answer_printer(platform::PrinterChoice{"", chemin});
    script::pick(w.imprim_config);
    w.Texte2.SetFocus();
    script::press_key(w.Texte2, 'I', platform::vbCtrlMask);
    EXPECT_EQ(fixtures::pdf_pages(fixtures::read_file(chemin)), 1);
    EXPECT_TRUE(w.Enabled());

    // F2 hides the floating window; typing goes on into the document, the
    // keys of the menus still work, and F2 shows the window again.
    w.Texte2.set_SelStart(5);
    w.Texte2.set_SelLength(0);
    script::press_key(w.Texte2, platform::vbKeyF1 + 1);
    ASSERT_FALSE(w.Image9.Visible());
    ASSERT_TRUE(script::has_focus(w.Texte1));
    script::type(w.Texte1, "s");
    EXPECT_EQ(w.document().texte.substr(0, 8), "Saluts l");
    script::press_key(w.Texte1, platform::vbKeyLeft, platform::vbShiftMask);
    script::press_key(w.Texte1, 'X', platform::vbCtrlMask);
    EXPECT_EQ(presse_papiers.text(), "s");
    script::type(w.Texte1, "!");
    EXPECT_EQ(w.document().texte.substr(0, 8), "Salut! l") << "typing goes on at the caret after a cut";
    script::press_key(w.Texte1, platform::vbKeyF1 + 1);
    EXPECT_TRUE(w.Image9.Visible());
    EXPECT_EQ(w.Texte2.SelStart(), 6);

    script::pick(w.Quitter);
    EXPECT_TRUE(f.Enabled());
  }
  platform::use_printer(ancienne_imprimante);
  platform::use_clipboard(ancien_presse_papiers);
}

}  // namespace
