#pragma once
// Yielding to the event loop from inside long work.
#include <chrono>

namespace platform {

// The throttled yield: runs one pass of the event loop (timers, input,
// painting) when at least kYieldIntervalMs have passed since the last pass,
// and returns at once otherwise. Installed as ceder() (common/program.h) by
// the Application.
void do_events();
// One pass now, whatever the time since the last (tests, waits).
void do_events_now();
constexpr int kYieldIntervalMs = 15;
// When the last pass ended (the clock's epoch before any).
std::chrono::steady_clock::time_point last_event_pass();

}  // namespace platform
