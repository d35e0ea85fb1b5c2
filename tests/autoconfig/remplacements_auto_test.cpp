#include "autoconfig/remplacements_auto.h"

#include <gtest/gtest.h>

TEST(RemplacementsAuto, TexteVideResteVide) {
  EXPECT_EQ(confusions_auto(""), "");
  EXPECT_EQ(casse_auto(""), "");
}
