// The editing commands of the result text, its pop-up menu, the writing
// aid's word and the two information boxes.
#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "platform/clipboard.h"
#include "platform/testing.h"
#include "session.h"
#include "shell/main_window/commandes_fenetres.h"
#include "writing_aid/fenetres_aide.h"

namespace {

namespace script = platform::testing;
using testing_shell::Session;

// Puts an in-memory clipboard in place for the length of a scope, so that the tests neither read
// nor change the desktop's own.
struct Presse_papier {
  platform::MemoryClipboard memoire;
  // The initializer does the installing. Members are built in declaration order, so "memoire" must
  // stay above this line to exist when its address is handed over.
  platform::Clipboard* avant = platform::use_clipboard(&memoire);
  // A destructor's body runs before the members are destroyed, so the platform has let go of
  // "memoire" before it disappears.
  ~Presse_papier() { platform::use_clipboard(nullptr); }
};

// The text goes in first because the other two values are positions in it. They count from zero:
// in "xabcy", 1 and 3 select "abc".
void selectionner(OCR& f, const std::string& texte, int debut, int longueur) {
  f.Texte1.set_Text(texte);
  f.Texte1.set_SelStart(debut);
  f.Texte1.set_SelLength(longueur);
}

TEST(CommandesTexte, EditingCommandsRebuildTheText) {
  Session s;
  OCR& f = s.demarrer();
  struct Cas {
    const char* pourquoi;
    platform::MenuItem OCR::*commande;
    char touche;  // with Ctrl, typed in the result text
    int debut, longueur;
    std::string texte, presse_papier;
  };
  // Each case starts from "xabcy" with "Z" on the clipboard, so an expected clipboard of "Z" means
  // the command left it untouched. Paste and replace differ only in the fate of "abc": "xZabcy"
  // keeps it, "xZy" loses it.
  const Cas cas[] = {
      {"paste inserts before the selection", &OCR::menu_texte3, 'V', 1, 3, "xZabcy", "Z"},
      {"replace puts the clipboard in the selection's place", &OCR::menu_texte7, 'P', 1, 3, "xZy", "Z"},
      {"cut takes the selection to the clipboard", &OCR::menu_texte1, 'X', 1, 3, "xy", "abc"},
      {"copy leaves the text", &OCR::menu_texte2, 'C', 1, 3, "xabcy", "abc"},
      {"cut with nothing selected leaves both alone", &OCR::menu_texte1, 'X', 2, 0, "xabcy", "Z"},
      {"copy with nothing selected leaves the clipboard", &OCR::menu_texte2, 'C', 2, 0, "xabcy", "Z"},
      {"paste at the caret", &OCR::menu_texte3, 'V', 5, 0, "xabcyZ", "Z"},
  };
  // The second pass sends keys to the box, so the window is shown, made active and given the focus
  // first, as it would be for a user.
  f.Show();
  script::activate(f);
  f.Texte1.SetFocus();
  // The keys of the result text are its menu's: the box's own keys do not
  // run in their place.
  for (bool clavier : {false, true}) {
    // Ctrl+V is the telling case of the key pass: an ordinary edit box would overwrite the
    // selection and give "xZy", where the menu's paste gives "xZabcy".
    for (const Cas& c : cas) {
      // A new clipboard for each case keeps what one cut or copy stored from reaching the next.
      Presse_papier p;
      p.memoire.set_text("Z");
      selectionner(f, "xabcy", c.debut, c.longueur);
      if (clavier) script::press_key(f.Texte1, c.touche, platform::vbCtrlMask);
      else script::pick(f.*c.commande);
      EXPECT_EQ(f.Texte1.Text(), c.texte) << c.pourquoi << (clavier ? " (keys)" : "");
      EXPECT_EQ(p.memoire.text(), c.presse_papier) << c.pourquoi << (clavier ? " (keys)" : "");
    }
  }
  Presse_papier vide;
  // The selection is "b" and the line break after it, so the check also shows that pasting nothing
  // does not delete what is selected.
  selectionner(f, "ab\r\ncd", 1, 3);
  script::pick(f.menu_texte3);
  EXPECT_EQ(f.Texte1.Text(), "ab\r\ncd") << "an empty clipboard pastes nothing";
}

TEST(CommandesTexte, DoubleClickPopsTheTextMenuUpInThePartsStates) {
  Session s;
  OCR& f = s.demarrer();
  // The handler is called directly below, so the test must stop here if none is attached.
  ASSERT_TRUE(f.Texte1.DblClick);
  struct Cas {
    const char* pourquoi;
    std::string texte;
    int longueur;
    std::string presse_papier;
    bool menu;
    bool couper, coller, remplacer, rtf;
  };
  // The order of the cases matters, since they share one window and paste can keep its earlier
  // state. The third case expects paste disabled because the second left it so; placed right after
  // the first, it would find it enabled.
  const Cas cas[] = {
      {"selection and clipboard text", "xabcy", 3, "Z", true, true, true, true, true},
      {"selection, empty clipboard", "xabcy", 3, "", true, true, false, false, true},
      {"no selection, clipboard text: paste keeps its last state", "xabcy", 0, "Z", true, false, false, false, true},
      {"no selection, empty clipboard: no menu", "xabcy", 0, "", false, false, false, false, true},
      {"empty text with clipboard text", "", 0, "Z", true, false, false, false, false},
  };
  for (const Cas& c : cas) {
    Presse_papier p;
    if (!c.presse_papier.empty()) p.memoire.set_text(c.presse_papier);
    // An empty text has no position 1, so its caret goes to 0.
    selectionner(f, c.texte, c.texte.empty() ? 0 : 1, c.longueur);
    // Cleared each time so that the count below covers this double click alone.
    script::clear_popups();
    f.Texte1.DblClick();
    EXPECT_EQ(script::popups().size(), c.menu ? 1u : 0u) << c.pourquoi;
    EXPECT_EQ(f.menu_texte1.Enabled(), c.couper) << c.pourquoi;
    EXPECT_EQ(f.menu_texte2.Enabled(), c.couper) << c.pourquoi;
    EXPECT_EQ(f.menu_texte4.Enabled(), c.couper) << c.pourquoi;
    EXPECT_EQ(f.menu_texte5.Enabled(), c.couper) << c.pourquoi;
    EXPECT_EQ(f.menu_texte6.Enabled(), c.couper) << c.pourquoi;
    EXPECT_EQ(f.menu_texte3.Enabled(), c.coller) << c.pourquoi;
    EXPECT_EQ(f.menu_texte7.Enabled(), c.remplacer) << c.pourquoi;
    // Without a pop-up the state of "conv_rtf" is not checked, so the "rtf" value of the fourth
    // case plays no part.
    if (c.menu) {
      EXPECT_EQ(f.conv_rtf.Enabled(), c.rtf) << c.pourquoi;
    }
  }
  // During an extraction the double click does nothing.
  Presse_papier p;
  p.memoire.set_text("Z");
  // This selection and clipboard enabled the commands in the first case. Cut staying disabled
  // shows that the handler gave up before touching the states, and the caption alone was enough to
  // make it do so.
  selectionner(f, "xabcy", 1, 3);
  f.menu_extraire.set_Caption("Stop. &Ext.");
  script::clear_popups();
  f.Texte1.DblClick();
  EXPECT_TRUE(script::popups().empty());
  EXPECT_FALSE(f.menu_texte1.Enabled()) << "states as the last double click left them";
  f.menu_extraire.set_Caption("&Extraire");
}

TEST(CommandesTexte, WritingAidGetsTheSelectionWithoutItsSpaces) {
  Session s;
  OCR& f = s.demarrer();
  // Seven characters from position 1 take in "mot" and the two spaces on either side. The word
  // starts at offset 3 counted from zero, which matches the "4" expected below when counted from
  // one.
  selectionner(f, "a  mot  b", 1, 7);
  // Enabled by hand because no double click has run here to set the menu's states.
  f.menu_texte6.set_Enabled(true);
  script::pick(f.menu_texte6);
  ortho* aide = forms::ortho_existant();
  ASSERT_NE(aide, nullptr);
  EXPECT_TRUE(aide->Visible());
  EXPECT_EQ(aide->ListeModifiable1.Text(), "mot");
  EXPECT_EQ(aide->Etiquette13.Caption(), "4") << "looked up: its occurrence in the text";
  EXPECT_FALSE(f.Enabled());
  script::click(aide->Commande1);
  EXPECT_TRUE(f.Enabled());
}

// The user's double-click on a word: the word is the selection the menu's
// states and the writing aid see.
TEST(CommandesTexte, ARealDoubleClickOnAWordMakesItTheSelectionOfTheMenu) {
  Session s;
  OCR& f = s.demarrer();
  f.Show();
  f.Texte1.set_Text("bonjour le monde");
  script::clear_popups();
  // Unlike the direct handler calls above, this goes through the mouse: the point falls on the
  // first word, and the box must have selected it before the handler reads the selection.
  script::double_click_at(f.Texte1, 10, 8);
  EXPECT_EQ(script::popups().size(), 1u);
  EXPECT_EQ(f.Texte1.SelText(), "bonjour");
  for (platform::MenuItem* m : {&f.menu_texte1, &f.menu_texte2, &f.menu_texte6})
    EXPECT_TRUE(m->Enabled()) << m->Caption();
  // Nothing enables the command by hand this time; the double click did.
  script::pick(f.menu_texte6);
  ortho* aide = forms::ortho_existant();
  ASSERT_NE(aide, nullptr);
  EXPECT_EQ(aide->ListeModifiable1.Text(), "bonjour");
  script::click(aide->Commande1);
}

TEST(CommandesTexte, InformationBoxes) {
  Session s;
  OCR& f = s.demarrer();
  script::Dialogs d;
  // Both answers are queued before the commands run, one for each box, and the boxes are then read
  // back in the order they were shown.
  d.answer_message(platform::vbOK).answer_message(platform::vbOK);
  script::pick(f.menu_info);
  script::pick(f.menu_simple);
  ASSERT_EQ(d.shown().size(), 2u);
  for (const auto& m : d.shown()) {
    EXPECT_EQ(m.title, "Information");
    EXPECT_EQ(m.buttons, platform::vbOKOnly);
  }
  const std::string& info = d.shown()[0].text;
  const size_t premier = info.find("\n\r");
  ASSERT_NE(premier, std::string::npos);
  // The search resumes past the first separator, two characters long, so the doubled one has to
  // come later in the text.
  EXPECT_NE(info.find("\n\r\n\r", premier + 2), std::string::npos)
      << "the last two paragraphs are joined by LF CR LF CR";
  const std::string& simple = d.shown()[1].text;
  // rfind from position 0 can match only at the start, which makes this a test of the opening
  // words. Accented literals are converted because the boxes hold CP1252 bytes; the plain ASCII
  // ones below need no conversion.
  EXPECT_EQ(simple.rfind(cp1252::from_utf8("Vous débutez dans l'emploi de Scrivok"), 0), 0u);
  EXPECT_NE(simple.find(".\n\rNe vous souciez pas"), std::string::npos);
  EXPECT_NE(simple.find("\"comme d'habitude\""), std::string::npos);
  EXPECT_NE(simple.find(cp1252::from_utf8("caractères.\n\rCliquez simplement sur \"OK\".")), std::string::npos);
}

}  // namespace
