#include "platform/events.h"

#include <QCoreApplication>
#include <chrono>

#include "platform/deferred_text.h"

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point g_last_pass{};
Clock::time_point g_last_pass_end{};
}  // namespace

void do_events_now() {
  g_last_pass = Clock::now();
  // Laid out before the pass, the texts are painted in it.
  show_deferred_text();
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
  g_last_pass_end = Clock::now();
}

Clock::time_point last_event_pass() { return g_last_pass_end; }

void do_events() {
  if (Clock::now() - g_last_pass < std::chrono::milliseconds(kYieldIntervalMs)) return;
  do_events_now();
}

}  // namespace platform
