// The occurrences of the word, their replacement, and the near words of the
// aid window.
#include <gtest/gtest.h>

#include "aide_fixture.h"
#include "common/program.h"
#include "platform/events.h"
#include "platform/testing.h"

namespace {

namespace script = platform::testing;
using fixtures::Aide;

// Separates the fields of a line in imgini.zub.
constexpr const char* kSep = "\xA4";

TEST(OrthoRemplacement, TheArrowsMoveFromOccurrenceToOccurrence) {
  Aide a;
  // The word stands at 5 and, after 13 dots, at 20. Its context is 30 characters: (30 - 2) / 2 =
  // 14 on each side, so it starts at 20 - 14 = 6, the ‹e› of the first occurrence; the three dots
  // at either end are added by the display.
  ortho& w = a.ouvrir("abcdle" + std::string(13, '.') + "LE.");
  Aide::chercher(w, "le");
  ASSERT_EQ(w.Etiquette13.Caption(), "5");
  w.Spin1.press_down();
  EXPECT_EQ(w.Etiquette13.Caption(), "20");
  EXPECT_EQ(w.Etiquette10.Caption(), "...e.............LE....") << "14 characters before, the one left after";
  w.Spin1.press_down();
  EXPECT_EQ(w.Etiquette13.Caption(), "20") << "no later occurrence";
  w.Spin1.press_up();
  EXPECT_EQ(w.Etiquette13.Caption(), "5");
  w.Spin1.press_up();
  EXPECT_EQ(w.Etiquette13.Caption(), "5") << "no earlier occurrence";

  ortho& v = a.ouvrir("aaaa");
  Aide::chercher(v, "aa");
  std::vector<std::string> positions{v.Etiquette13.Caption()};
  for (int i = 0; i < 3; ++i) {
    v.Spin1.press_down();
    positions.push_back(v.Etiquette13.Caption());
  }
  EXPECT_EQ(positions, (std::vector<std::string>{"1", "2", "3", "3"})) << "occurrences overlap";
}

TEST(OrthoRemplacement, ASynonymReplacesTheOccurrenceShownOnly) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(), {{"chat", kMotCommun, 0, "Chat", "", "f\xE9lin\r\nmatou"}});
  ortho& w = a.ouvrir("Un f\xE9lin, un chat. Le chat dort.");
  Aide::chercher(w, "chat");
  // ‹chat› stands at 14 and 23; the second is chosen so that a replacement of the first occurrence
  // would be noticed.
  w.Spin1.press_down();
  ASSERT_EQ(w.Etiquette13.Caption(), "23");
  ASSERT_EQ(Aide::liste(w.Liste1), (std::vector<std::string>{"f\xE9lin", "matou"}));
  // Choosing a synonym arms the button, and the letter in its caption tells which list the
  // replacement comes from.
  w.Liste1.set_ListIndex(0);
  EXPECT_EQ(w.Commande2.Caption(), "Remplacer (S)");
  ASSERT_TRUE(w.Commande2.Enabled());
  script::click(w.Commande2);
  EXPECT_EQ(a.principale.Texte1.Text(), "Un f\xE9lin, un chat. Le f\xE9lin dort.");
  EXPECT_EQ(w.Commande2.Caption(), "Remplacer");
  EXPECT_FALSE(w.Commande2.Enabled());
  EXPECT_EQ(w.ListeModifiable1.Text(), "f\xE9lin");
  EXPECT_EQ(w.Etiquette13.Caption(), "4") << "the lookup of ‹félin› goes to its first occurrence";
  EXPECT_EQ(w.Etiquette8.Caption(), "Un f\xE9lin, un chat.") << "its sentence";
}

TEST(OrthoRemplacement, AWordNotInTheTextCannotArmTheButton) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(), {{"chat", kMotCommun, 0, "Chat", "", "matou"}});
  ortho& w = a.ouvrir("rien");
  Aide::chercher(w, "chat");
  w.Liste1.set_ListIndex(0);
  EXPECT_FALSE(w.Commande2.Enabled());
  // The accelerator mark is still there, which shows that the selection did not touch the caption:
  // a button disarmed after use reads ‹Remplacer›.
  EXPECT_EQ(w.Commande2.Caption(), "&Remplacer");
}

TEST(OrthoRemplacement, NearWordsFillStageByStageAndDisarmWhenEmptied) {
  Aide a;
  // The near words differ from ‹chat› by a letter added behind, one added in front and one
  // replaced. ‹CHAT› is the same word apart from case and must not be listed.
  fixtures::ecrire_base(a.dossier.path(), fixtures::lignes({"chats", "achat", "chut", "CHAT"}));
  ortho& w = a.ouvrir("Le chat, un chat.");
  Aide::chercher(w, "chat");
  // The search goes one stage per timer tick, so ten ticks leave it one stage short.
  Aide::ticks_homonymes(w, 10);
  EXPECT_EQ(w.etape_homonymes(), 10);
  Aide::ticks_homonymes(w, 1);
  EXPECT_EQ(w.etape_homonymes(), 11) << "complete eleven ticks after the restart";
  EXPECT_EQ(Aide::liste(w.Liste2), (std::vector<std::string>{"chats", "achat", "chut"}));
  Aide::ticks_homonymes(w, 3);
  EXPECT_EQ(w.Liste2.ListCount(), 3) << "a finished search stays";

  w.Liste2.set_ListIndex(1);
  EXPECT_EQ(w.Commande2.Caption(), "Remplacer (H)");
  EXPECT_TRUE(w.Commande2.Enabled());
  w.Spin1.press_down();  // another occurrence: the search starts again
  Aide::ticks_homonymes(w, 1);
  // The first tick after the restart empties the list, and the choice that armed the button goes
  // with it.
  EXPECT_EQ(w.Liste2.ListCount(), 0);
  EXPECT_EQ(w.Commande2.Caption(), "Remplacer") << "nothing left to replace with";
  EXPECT_FALSE(w.Commande2.Enabled());
  Aide::ticks_homonymes(w, 11);
  EXPECT_EQ(w.Liste2.ListCount(), 3);

  w.ListeModifiable1.set_Text("");
  for (int i = 0; i < 3; ++i) {
    w.Liste2.AddItem("x");
    Aide::ticks_homonymes(w, 1);
    EXPECT_EQ(w.Liste2.ListCount(), 0) << "an empty word box clears the list at every tick";
  }
}

TEST(OrthoRemplacement, AReplacementWithoutASelectionChangesNothing) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(), {{"chat", kMotCommun, 0, "Chat", "", "matou"}});
  ortho& w = a.ouvrir("un chat");
  Aide::chercher(w, "chat");
  w.Liste1.set_ListIndex(0);
  ASSERT_TRUE(w.Commande2.Enabled());
  // The button was armed by a choice that is now taken back, so the click finds no word to put in.
  w.Liste1.set_ListIndex(-1);
  script::click(w.Commande2);
  EXPECT_EQ(a.principale.Texte1.Text(), "un chat");
  EXPECT_EQ(w.ListeModifiable1.Text(), "chat");
}

TEST(OrthoRemplacement, HomonymesLooksUpTheNearWordChosenOrTheFirstOne) {
  Aide a;
  ortho& w = a.ouvrir("");
  // Put in by hand, without ticks, to get an empty first entry.
  w.Liste2.AddItem("");
  w.Liste2.AddItem("chats");
  w.Etiquette4.Click();
  EXPECT_EQ(w.ListeModifiable1.Text(), "chats") << "an empty first entry: the second";
  ASSERT_EQ(w.Liste2.ListCount(), 0) << "the lookup emptied the list";
  w.Liste2.AddItem("chut");
  w.Liste2.AddItem("achat");
  w.Liste2.set_ListIndex(1);
  script::click(w.Commande5);
  EXPECT_EQ(w.ListeModifiable1.Text(), "achat");
}

TEST(OrthoRemplacement, AWordTypedWhileThePictureStepYieldsIsLookedUpAfterIt) {
  Aide a;
  fixtures::ecrire_base(a.dossier.path(), {{"chat", kMotCommun, 0, "Chat", "", "matou"},
                                           {"chats", kMotCommun, 2, "Chats", "", "matous"}});
  // An index that the picture step reads line by line, yielding after each.
  std::string index;
  // Twenty lines that do not name the word looked up, enough for the step to reach its third yield
  // while reading them.
  for (int i = 0; i < 20; ++i) index += std::string("loup") + kSep + kSep + kSep + kSep + kSep + kSep + " 1\r\n";
  fixtures::write_file(a.dossier.file("imgini.zub"), index);
  fixtures::write_file(a.dossier.file("imgbmp.zub"), std::string(20, 'x'));
  ortho& w = a.ouvrir("Le chat et les chats dorment.");
  int tours = 0;
  // Typing from inside the yield re-enters the window while the first lookup is still on the
  // stack, as a real key event would.
  definir_ceder([&] {
    // The user types an "s" in the middle of the lookup of ‹chat›.
    if (++tours == 3) script::type(w.ListeModifiable1, "s");
  });
  w.ListeModifiable1.SetFocus();
  Aide::chercher(w, "chat");
  // The replaced function refers to the local tours, so it must go before the test ends.
  definir_ceder(&platform::do_events);
  // Without a third yield no key was typed, and the failures below would mislead.
  ASSERT_GE(tours, 3);
  EXPECT_EQ(w.ListeModifiable1.Text(), "chats");
  EXPECT_EQ(w.Etiquette13.Caption(), "16") << "the entry and position of the word typed";
  EXPECT_EQ(w.Etiquette6.Caption(), "Chats");
  // The length replaced must be that of ‹chats›: with the 4 letters of ‹chat› an s would remain
  // and give ‹matouss›.
  w.Liste1.set_ListIndex(0);
  script::click(w.Commande2);
  EXPECT_EQ(a.principale.Texte1.Text(), "Le chat et les matous dorment.")
      << "the whole occurrence shown, nothing beside it";
}

}  // namespace
