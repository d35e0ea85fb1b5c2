#include "autoconfig/mise_en_texte_auto.h"

#include <gtest/gtest.h>

TEST(MiseEnTexteAuto, AucuneBoiteDonneUnTexteVide) {
  table_car_t table(4);
  EXPECT_EQ(mise_en_texte_auto(table, 0, false, 100), "");
}
