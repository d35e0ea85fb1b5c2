/*
 * Checks the size, place, content and closing of the window that shows a picture at full size. The
 * first test goes the whole way from a stored picture, through a search in the aid and a click on
 * its picture; the second opens the window directly and takes away its sources one by one.
 */
#include "writing_aid/fenetre_image.h"

#include <gtest/gtest.h>

#include "aide_fixture.h"
#include "platform/testing.h"
#include "writing_aid/animation.h"
#include "writing_aid/dessin_present.h"

namespace {

namespace script = platform::testing;
using fixtures::Aide;

constexpr const char* kSep = "\xA4";

TEST(FenetreImage, SizedToThePictureAndCentredOnTheAidsPicture) {
  Aide a;
  platform::Picture p(100, 66, platform::rgb(0, 128, 0));
  const std::string bmp = p.bmp_bytes();
  // An index line is six keywords, each followed by the separator, then a space and the picture's
  // size in bytes; the bytes themselves are in imgbmp.zub.
  fixtures::write_file(a.dossier.file("imgini.zub"), std::string("chat") + kSep + kSep + kSep + kSep + kSep + kSep +
                                                         " " + std::to_string(bmp.size()) + "\r\n");
  fixtures::write_file(a.dossier.file("imgbmp.zub"), bmp);
  ortho& w = a.ouvrir("chat");
  Aide::chercher(w, "chat");
  w.Minuterie2.Tick();
  script::click(w.Dessin1);
  fenetre_image* f = forms::F_image_existant();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->Visible());
  EXPECT_EQ(f->Caption(), "Image du dictionnaire");
  // One pixel is 15 twips: 100 * 15 = 1500 and 66 * 15 = 990. The window adds 120 and 440 around
  // that.
  EXPECT_EQ(f->dessin1.Width(), 1500);
  EXPECT_EQ(f->dessin1.Height(), 990);
  EXPECT_EQ(f->Width(), 1620);
  EXPECT_EQ(f->Height(), 1430);
  EXPECT_GE(f->ScaleWidth(), 1500) << "the inner area holds the picture";
  EXPECT_GE(f->ScaleHeight(), 990);
  // 810 is half the window's width of 1620; the tolerance of 1 absorbs the halving of whole
  // numbers.
  EXPECT_NEAR(f->Left() + 810, w.Left() + w.Dessin1.Left() + w.Dessin1.Width() / 2, 1);
  script::activate(w);
  EXPECT_FALSE(f->loaded()) << "the aid's activation closes it";
  script::click(w.Dessin1);
  ASSERT_TRUE(f->loaded());
  // The window is made the active one first, so that it is the one left when the other program
  // comes forward.
  script::activate(*f);
  script::activate_other_program();
  EXPECT_FALSE(f->loaded()) << "so does turning to another program";
}

TEST(FenetreImage, WithoutACurrentPictureTheDefaultOne) {
  Aide a;
  fixtures::write_file(a.dossier.file("present.zub"), image_par_defaut().bmp_bytes());
  fenetre_image& f = forms::F_image();
  f.ouvrir();
  EXPECT_EQ(f.dessin1.picture().width(), image_par_defaut().width());
  EXPECT_EQ(f.dessin1.picture().pixel(10, 10), image_par_defaut().pixel(10, 10));
  // Unloaded before the file goes, so that the next opening has to look for a picture again.
  f.Unload();
  std::remove(a.dossier.file("present.zub").c_str());
  f.ouvrir();
  EXPECT_FALSE(f.dessin1.picture().empty()) << "neither picture loads: something still shows";
}

}  // namespace
