#include "help/infos_du_jour.h"

#include <gtest/gtest.h>

#include <set>

#include "common/cp1252.h"
#include "platform/clock.h"

namespace {

// The program's generator, under a clock that stays in one second.
class Horloge_figee {
 public:
  Horloge_figee() : avant_(platform::use_clock(&horloge_)) {}
  ~Horloge_figee() { platform::use_clock(avant_ == &horloge_ ? nullptr : avant_); }
  static double tirage() {
    platform::random().randomize();
    return platform::random().rnd();
  }

 private:
  platform::FixedClock horloge_{platform::LocalTime{2026, 3, 14, 9, 26, 53, 0}};
  platform::Clock* avant_;
};

TEST(InfosJour, WithinOneSecondEveryTipComesOnceBeforeAnyComesAgain) {
  Horloge_figee h;
  Infos_vues vues;
  std::set<int> vus;
  for (int k = 0; k < kInfosEcrites; ++k) {
    const int n = info_suivante(vues, Horloge_figee::tirage);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, kInfosEcrites) << "a number without a text is never shown";
    EXPECT_FALSE(texte_info(n).empty());
    EXPECT_TRUE(vus.insert(n).second) << "tip " << n << " shown twice, request " << k + 1;
  }
  EXPECT_EQ(vus.size(), static_cast<size_t>(kInfosEcrites));
  // Every tip shown: the next request walks the numbers left and starts afresh.
  const int n = info_suivante(vues, Horloge_figee::tirage);
  EXPECT_GE(n, 1);
  EXPECT_LE(n, kInfosEcrites);
  EXPECT_FALSE(vues.toutes_vues());
}

TEST(InfosJour, TheLastTipLeftIsFoundAndThenTheFlagsClear) {
  Horloge_figee h;
  Infos_vues vues;
  vues.vue.fill(true);
  vues.vue[150] = false;
  EXPECT_EQ(info_suivante(vues, Horloge_figee::tirage), 150);
  for (int i = 0; i <= kNumerosInfos; ++i) EXPECT_FALSE(vues.vue[i]) << "flag " << i;

  // Every number flagged already (only a test can leave them so): the walk
  // clears them and shows a tip.
  vues.vue.fill(true);
  const int n = info_suivante(vues, Horloge_figee::tirage);
  EXPECT_GE(n, 1);
  EXPECT_LE(n, kInfosEcrites);
  EXPECT_TRUE(vues.vue[n]);
  EXPECT_FALSE(vues.toutes_vues());

  // A draw that always gives the same number: the walk goes upward from it.
  Infos_vues v2;
  v2.vue[101] = true;
  for (int i = 102; i <= 120; ++i) v2.vue[i] = true;
  EXPECT_EQ(info_suivante(v2, [] { return 0.1; }), 121) << "0.1 gives 101, flagged: 200 draws, then upward";
  Infos_vues v3;
  for (int i = 1000; i >= 900; --i) v3.vue[i] = true;
  v3.vue[1] = true;
  EXPECT_EQ(info_suivante(v3, [] { return 0.9999; }), 2) << "after 1000 come 0 and 1";
  EXPECT_TRUE(v3.vue[0]);
}

TEST(InfosJour, TitlesAndTextsByNumber) {
  EXPECT_EQ(titre_info(7), cp1252::from_utf8("Information du jour (N° 7)"));
  EXPECT_EQ(titre_info(187), cp1252::from_utf8("Information du jour (N° 187)"));
  for (int n : {0, 188, 200, 500, 1000, -3, 1001}) EXPECT_EQ(texte_info(n), "") << n;
}

TEST(InfosJour, AnimationFollowsThePatternTable) {
  // '#' shown, '.' hidden, letters L0 to L6, ticks 1 to 30 from the start.
  // clang-format off
  const char* const attendus[] = {
      "##.....", "###....", "####...", "#####..", "######.",  // pattern 0: L0 to Lk
      ".######", "..#####", "...####", "....###", ".....##", "......#",  // 1: the others
      "#......", ".#.....", "..#....", "...#...", "....#..", ".....#.",  // 2: Lk alone
      ".######", "#.#####", "##.####", "###.###", "####.##", "#####.#",  // 3: all but Lk
      ".......", "#######", ".......", "#######", ".......", "#######",  // 4: all on odd steps
      "#......",                                                      // pattern 0 again
  };
  // clang-format on
  Animation_info a;
  for (int tic = 0; tic < 30; ++tic) {
    const std::array<bool, kLettresInfo> v = animer_titre_info(a);
    std::string vu;
    for (bool b : v) vu += b ? '#' : '.';
    EXPECT_EQ(vu, attendus[tic]) << "tick " << tic + 1 << " (step " << a.pas_animation << ", pattern "
                                 << a.motif_animation << ")";
  }
  EXPECT_EQ(a.pas_animation, 0);
  EXPECT_EQ(a.motif_animation, 0) << "a whole cycle is 30 ticks";
}

}  // namespace
