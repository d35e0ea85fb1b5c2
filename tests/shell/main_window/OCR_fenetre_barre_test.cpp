// The toolbar strip, its hints, and the two bars shown or hidden.
#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "platform/clock.h"
#include "platform/testing.h"
#include "session.h"

namespace {

namespace script = platform::testing;
using testing_shell::Session;

TEST(BarreOCR, HintShowsForFourSecondsThenClears) {
  Session s;
  OCR& f = s.demarrer();
  f.Show();
  // Starts two seconds before midnight, so the four seconds run into the next day and a count
  // based on the time of day alone would go wrong. The clock must be in place before MouseMove,
  // which starts the count.
  platform::FixedClock horloge({2024, 5, 1, 23, 59, 58, 0});
  platform::use_clock(&horloge);
  ASSERT_TRUE(f.Commande[2].MouseMove);
  f.Commande[2].MouseMove(0, 0, 10, 10);
  EXPECT_EQ(f.Etiquette4.Caption(), "Extraire / Stopper l'extraction");
  EXPECT_TRUE(f.Etiquette4.Visible());
  EXPECT_TRUE(f.Minuterie1.Enabled());
  EXPECT_EQ(f.Minuterie1.Interval(), 4000);
  horloge.advance_ms(3999);
  f.Minuterie1.Tick();
  EXPECT_EQ(f.Etiquette4.Caption(), "Extraire / Stopper l'extraction") << "an early tick leaves the hint";
  EXPECT_TRUE(f.Minuterie1.Enabled());
  // 4000 - 3999 leaves 1 ms; the full interval is back once the hint clears.
  EXPECT_EQ(f.Minuterie1.Interval(), 1) << "and waits for the rest";
  horloge.advance_ms(1);
  f.Minuterie1.Tick();
  // The clock is a local object, so its address is withdrawn before it goes out of scope.
  platform::use_clock(nullptr);
  EXPECT_EQ(f.Etiquette4.Caption(), "");
  EXPECT_FALSE(f.Etiquette4.Visible());
  EXPECT_FALSE(f.Minuterie1.Enabled());
  EXPECT_EQ(f.Minuterie1.Interval(), 4000);
  f.Commande[6].MouseMove(0, 0, 1, 1);
  EXPECT_EQ(f.Etiquette4.Caption(), cp1252::from_utf8("Afficher la fenêtre de caractères"));
}

TEST(BarreOCR, BarsShownOrHiddenByTheirItemsAndTheLayoutFollows) {
  Session s;
  OCR& f = s.demarrer();
  f.Show();
  script::process_events();
  // Measured with both bars shown, this is the position the text must return to at the end.
  const int haut_avec = f.Texte1.Top();
  script::pick(f.menu_outil);
  EXPECT_FALSE(f.menu_outil.Checked());
  EXPECT_FALSE(f.Image6.Visible());
  EXPECT_EQ(f.Texte1.Top(), haut_avec - f.Image6.Height()) << "the text moves up into the toolbar's place";
  script::pick(f.menu_état);
  EXPECT_FALSE(f.Image7.Visible());
  script::pick(f.menu_outil);
  script::pick(f.menu_état);
  EXPECT_TRUE(f.Image6.Visible());
  EXPECT_TRUE(f.Image7.Visible());
  EXPECT_EQ(f.Texte1.Top(), haut_avec);
}

TEST(BarreOCR, CharacterPanelComesBackToTheTopLeft) {
  Session s;
  OCR& f = s.demarrer();
  f.Image8.Move(300, 200);
  script::pick(f.menu_fenetre_car);
  EXPECT_EQ(f.Image8.Left(), 10);
  // The panel keeps a margin of 10 below the toolbar; with the toolbar hidden its height no longer
  // counts, hence the plain 10 further down.
  EXPECT_EQ(f.Image8.Top(), f.Image6.Height() + 10);
  script::pick(f.menu_outil);
  script::pick(f.menu_fenetre_car);
  EXPECT_EQ(f.Image8.Top(), 10);
}

}  // namespace
