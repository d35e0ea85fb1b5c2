/*
 * Ties data/present.zub byte for byte to what image_par_defaut() draws, so a change to the drawing
 * needs the data file written again.
 */
#include "writing_aid/dessin_present.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace {

TEST(DessinPresent, TheShippedDefaultPictureIsOurDrawing) {
  const std::string livre = fixtures::read_file(std::string(SCRIVOK_SOURCE_DIR) + "/data/present.zub");
  EXPECT_EQ(livre, image_par_defaut().bmp_bytes()) << "data/present.zub is made by image_par_defaut()";
  platform::Picture p;
  EXPECT_TRUE(p.load_from_bytes(livre));
  EXPECT_EQ(p.width(), 96);
}

}  // namespace
