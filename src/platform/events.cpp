#include "platform/events.h"

#include <QCoreApplication>
#include <chrono>

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point g_last_pass{};
}  // namespace

void do_events_now() {
  g_last_pass = Clock::now();
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void do_events() {
  if (Clock::now() - g_last_pass < std::chrono::milliseconds(kYieldIntervalMs)) return;
  do_events_now();
}

}  // namespace platform
