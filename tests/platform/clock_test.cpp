/*
 * Fixed times go in, and the tests compare the formatted text, the seconds since midnight and the
 * sequences of the random generator. Where a result depends on the program's clock, a local
 * FixedClock is installed first and taken out again with null, so that no later test reaches a
 * destroyed object.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::FixedClock;
using platform::LocalTime;

TEST(Clock, TimeDateAndTimerText) {
  struct Case {
    LocalTime t;
    const char* time;
    const char* date;
    float timer;
  };
  // The timer counts seconds since midnight with the milliseconds as a fraction: 07:05:03.250
  // gives 25200 + 300 + 3.25 = 25503.25.
  const Case cases[] = {
      {{2024, 3, 9, 0, 0, 0, 0}, "00:00:00", "09/03/2024", 0.0f},
      {{1999, 12, 31, 23, 59, 59, 500}, "23:59:59", "31/12/1999", 23 * 3600 + 59 * 60 + 59.5f},
      {{2001, 1, 2, 7, 5, 3, 250}, "07:05:03", "02/01/2001", 7 * 3600 + 5 * 60 + 3.25f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::time_of_day(c.t), c.time);
    EXPECT_EQ(platform::date_text(c.t), c.date);
    EXPECT_FLOAT_EQ(platform::timer(c.t), c.timer) << c.time;
  }
}

TEST(Clock, ATestClockReplacesTheSystemOneAndMovesOnlyWhenTold) {
  FixedClock fixed({2024, 2, 28, 23, 59, 59, 900});
  platform::use_clock(&fixed);
  EXPECT_EQ(platform::time_of_day(), "23:59:59");
  fixed.advance_ms(100);  // midnight, and 2024 is a leap year
  EXPECT_EQ(platform::time_of_day(), "00:00:00");
  EXPECT_EQ(platform::date_text(), "29/02/2024");
  EXPECT_FLOAT_EQ(platform::timer(), 0.0f);
  // One millisecond back from midnight is 23:59:59.999 of the day before, so the date must step
  // back too.
  fixed.advance_ms(-1);
  EXPECT_EQ(platform::date_text(), "28/02/2024");
  EXPECT_EQ(platform::time_of_day(), "23:59:59");
  platform::use_clock(nullptr);
  const LocalTime now = platform::clock().now();
  EXPECT_GE(now.year, 2020);
}

// Each call moves the generator on, so a second call continues the sequence instead of repeating
// it.
std::vector<float> draws(platform::Random& r, int n) {
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back(r.rnd());
  return out;
}

TEST(Random, UnseededStartsWhereTheOriginalStarted) {
  platform::Random r;
  // The original's first numbers before any Randomize.
  const float expected[] = {0.7055475f, 0.533424f, 0.5795186f, 0.2895625f, 0.301948f};
  for (const float e : expected) EXPECT_NEAR(r.rnd(), e, 1e-6f);
}

TEST(Random, SameSeedSameSequenceAndAllInTheUnitInterval) {
  struct Case {
    double a, b;
    bool same;
    const char* pourquoi;
  };
  const Case cases[] = {
      {12345.5, 12345.5, true, "same seed"},
      {0.0, 0.0, true, "zero seed"},
      {3600.25, 3601.25, false, "seconds apart"},
      {-7.0, 7.0, false, "sign matters"},
  };
  for (const Case& c : cases) {
    platform::Random r1;
    platform::Random r2;
    r1.randomize(c.a);
    r2.randomize(c.b);
    const std::vector<float> s1 = draws(r1, 200);
    const std::vector<float> s2 = draws(r2, 200);
    EXPECT_EQ(s1 == s2, c.same) << c.pourquoi;
    for (const float v : s1) {
      EXPECT_GE(v, 0.0f) << c.pourquoi;
      EXPECT_LT(v, 1.0f) << c.pourquoi;
    }
  }
}

TEST(Random, RandomizeSeedsFromTheProgramsClock) {
  FixedClock fixed({2024, 5, 1, 10, 20, 30, 0});
  platform::use_clock(&fixed);
  platform::Random a;
  platform::Random b;
  a.randomize();
  // The clock stands at 10:20:30, which is 36000 + 1200 + 30 = 37230 seconds; seeding without an
  // argument must equal seeding with that number.
  b.randomize(10 * 3600 + 20 * 60 + 30);
  EXPECT_EQ(draws(a, 20), draws(b, 20));
  platform::use_clock(nullptr);
}

}  // namespace
