/*
 * Runs the event loop by hand to check what happens in its passes: a form's Timer fires during
 * yields but not inside its own handler, ceder() in a tight loop starts few passes, and a
 * script::when watch acts once. Ticks and passes are counted by lambdas that capture local
 * variables.
 */
#include "platform/events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "common/program.h"
#include "platform/controls.h"
#include "platform/testing.h"

namespace {

using namespace platform;
namespace script = platform::testing;

class Window : public Form {
 public:
  Timer Minuterie1{*this, 5};
};

TEST(DoEvents, TimerFiresDuringYields) {
  Window w;
  int ticks = 0;
  w.Minuterie1.Tick = [&] { ++ticks; };
  // The ten seconds are only a limit for a slow machine; the loop leaves at the third tick.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < end && ticks < 3) ceder();
  EXPECT_GE(ticks, 3) << "ceder() is the layer's yield once the application is up";
}

TEST(DoEvents, DisabledTimerStaysQuiet) {
  Window w;
  int ticks = 0;
  w.Minuterie1.Tick = [&] { ++ticks; };
  w.Minuterie1.set_Enabled(false);
  script::process_events(40);
  EXPECT_EQ(ticks, 0);
  // Enabled is set back to true after this, so only the zero interval keeps the timer quiet.
  w.Minuterie1.set_Interval(0);
  w.Minuterie1.set_Enabled(true);
  script::process_events(40);
  EXPECT_EQ(ticks, 0) << "interval 0 never fires";
}

TEST(DoEvents, TimerHandlerIsNotReentered) {
  Window w;
  int depth = 0;
  int deepest = 0;
  int ticks = 0;
  w.Minuterie1.Tick = [&] {
    ++depth;
    ++ticks;
    deepest = std::max(deepest, depth);
    // A tick let in here would raise depth to 2, and deepest would keep it.
    script::process_events(20);  // yields inside the handler
    --depth;
  };
  EXPECT_TRUE(script::wait_for([&] { return ticks >= 2; }));
  EXPECT_EQ(deepest, 1);
}

// Counted in passes of the event loop rather than in time, which a busy
// machine stretches: at most one pass per interval of the throttle.
TEST(DoEvents, ThrottleKeepsManyCallsCheap) {
  int passes = 0;
  // The condition counts passes as a side effect and stays false, since ++passes is already 1 at
  // the first test, so the empty action does not run. The watch must stay alive for as long as
  // passes are counted.
  const script::Watch counter = script::when([&] { return ++passes < 0; }, [] {});
  do_events_now();
  do_events_now();
  ASSERT_EQ(passes, 2) << "the counter sees each pass";
  passes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 100000; ++i) ceder();
  const auto spent = std::chrono::steady_clock::now() - start;
  // The bound grows with the time really spent: after three and a half intervals the whole-number
  // division gives 3, and the one added allows for a pass at the very start.
  EXPECT_LE(passes, spent / std::chrono::milliseconds(kYieldIntervalMs) + 1);
}

TEST(When, ActsOnceAtTheFirstPassWhereItsConditionHoldsAndNotOnceItsWatchIsGone) {
  int pass = 0;
  std::vector<int> ran_at;
  {
    const script::Watch w = script::when([&] { return pass >= 3; }, [&] { ran_at.push_back(pass); });
    // The condition reads the loop's own counter: it is false at 0, 1 and 2, acts at 3, and must
    // not act again at 4 and 5.
    for (pass = 0; pass < 6; ++pass) do_events_now();
    EXPECT_TRUE(w.done());
  }
  EXPECT_EQ(ran_at, std::vector<int>{3}) << "tested again at each pass, acted once";

  bool holds = false;
  int runs = 0;
  {
    const script::Watch w = script::when([&] { return holds; }, [&] { ++runs; });
    do_events_now();
    EXPECT_FALSE(w.done());
  }
  // Turns true only after the watch has gone; one still registered would act in the passes below.
  holds = true;
  for (int i = 0; i < 3; ++i) do_events_now();
  EXPECT_EQ(runs, 0);
}

}  // namespace
