// The program's options window and the main window's page pictures.
#include "program/liaison_apercu.h"

#include <gtest/gtest.h>

#include "page/apercu.h"
#include "page/fenetre_principale.h"
#include "page/filtre1.h"
#include "platform/testing.h"
#include "shell/main_window/session.h"

namespace {

using testing_shell::Session;
namespace script = platform::testing;

TEST(LiaisonApercu, TheOptionsWindowShowsAndTurnsTheMainWindowsPage) {
  Session s;
  // The links between the two windows are made by this function, handed to the session's start.
  OCR& f = s.demarrer({}, [](OCR& o) { shell::lier_apercu(o); });
  platform::Picture page(40, 10);
  // One coloured pixel in the top right corner marks the page's orientation, so a turn the wrong
  // way would be caught.
  page.set_pixel(39, 0, platform::rgb(9, 8, 7));
  f.Image4.set_Picture(page);
  f.Dessin1.set_Picture(page);

  filtre1& options = forms::filtre1();
  options.Show();
  script::activate(options);
  EXPECT_FALSE(f.Enabled()) << "the main window waits for the options window";
  EXPECT_EQ(options.Dessin1.Width(), 40) << "the preview shows OCR.Image4 at actual size";
  EXPECT_EQ(apercu_page().largeur_image(), 40);

  script::click(options.Commande8);
  script::click(options.Commande10);  // a quarter turn clockwise
  // The turn must reach all three pictures of the main window, not only the one on show.
  for (const platform::Picture* p : {&f.Image4.picture(), &f.Image5.picture(), &f.Dessin1.picture()}) {
    EXPECT_EQ(p->width(), 10);
    EXPECT_EQ(p->height(), 40);
    EXPECT_EQ(p->pixel(9, 39), platform::rgb(9, 8, 7)) << "(39, 0) goes to (H - 1 - 0, 39)";
  }
  // The larger of the two ratios is the one that makes the page fit both ways; the tolerance of 1
  // leaves room for rounding.
  const double k = std::max(10.0 / f.Image1.ScaleWidth(), 40.0 / f.Image1.ScaleHeight());
  EXPECT_NEAR(f.Dessin1.Height(), 40 / k, 1) << "the turned page is fitted into the pane";

  script::click(options.Commande1);
  EXPECT_TRUE(f.Enabled());
  s.finir();
  EXPECT_EQ(liens_fenetre_principale().fenetre, nullptr) << "the links go with the main window";
  // The options window is destroyed separately, after the session has ended.
  forms::emplacement_filtre1().destroy();
}

}  // namespace
