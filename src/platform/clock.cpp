/*
 * Supplies the time, its text forms and a random generator. The functions without an argument read
 * clock(), which a test can replace through use_clock(). An unseeded Random starts from a fixed
 * state, while randomize() takes its seed from that clock.
 */
#include "platform/clock.h"

#include <QDateTime>
#include <cstring>

namespace platform {

namespace {

constexpr int64_t kMsPerDay = 24LL * 60 * 60 * 1000;
// The original generator's multiplier and increment, modulo 2^24.
constexpr uint32_t kMultiplier = 0x43FD43FD;
constexpr uint32_t kIncrement = 0xC39EC3;
constexpr uint32_t kMask24 = 0xFFFFFF;
constexpr float kTwoTo24 = 16777216.0f;

Clock* g_clock = nullptr;

std::string two(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

LocalTime SystemClock::now() const {
  const QDateTime n = QDateTime::currentDateTime();
  const QDate d = n.date();
  const QTime t = n.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

void FixedClock::advance_ms(int64_t ms) {
  const QDate start(time_.year, time_.month, time_.day);
  // Midnight is crossed by whole days: 23:59:59.500 plus 1000 ms gives 86400500, so one day and
  // 500 ms.
  const int64_t in_day = ((time_.hour * 60LL + time_.minute) * 60 + time_.second) * 1000 + time_.millisecond + ms;
  int64_t days = in_day / kMsPerDay;
  int64_t rest = in_day % kMsPerDay;
  // Division truncates towards zero, so going back needs a borrow: midnight minus 1 ms gives rest
  // -1, which becomes 23:59:59.999 of the day before.
  if (rest < 0) {
    rest += kMsPerDay;
    --days;
  }
  const QDate d = start.addDays(days);
  time_ = {d.year(),
           d.month(),
           d.day(),
           static_cast<int>(rest / 3600000),
           static_cast<int>(rest / 60000 % 60),
           static_cast<int>(rest / 1000 % 60),
           static_cast<int>(rest % 1000)};
}

Clock& clock() {
  static SystemClock system;
  return g_clock ? *g_clock : system;
}

Clock* use_clock(Clock* c) {
  Clock* previous = &clock();
  g_clock = c;
  return previous;
}

std::string time_of_day(const LocalTime& t) { return two(t.hour) + ":" + two(t.minute) + ":" + two(t.second); }
std::string time_of_day() { return time_of_day(clock().now()); }

float timer(const LocalTime& t) {
  return static_cast<float>((t.hour * 3600 + t.minute * 60 + t.second) + t.millisecond / 1000.0);
}
float timer() { return timer(clock().now()); }

std::string date_text(const LocalTime& t) {
  std::string y = std::to_string(t.year);
  while (y.size() < 4) y = "0" + y;
  return two(t.day) + "/" + two(t.month) + "/" + y;
}
std::string date_text() { return date_text(clock().now()); }

void Random::randomize() { randomize(static_cast<double>(timer())); }

void Random::randomize(double seed) {
  // The high word of the number's double is folded into the middle 16 bits of
  // the state; the low and high bytes of the state are kept.
  uint64_t bits = 0;
  std::memcpy(&bits, &seed, sizeof bits);
  const uint32_t hi = static_cast<uint32_t>(bits >> 32);
  // Seed 1.0 has the high word 0x3FF00000, which folds to 0x3FF0 and lands in bits 8 to 23.
  const uint32_t folded = ((hi & 0xFFFF) ^ (hi >> 16)) << 8;
  state_ = (state_ & 0xFF0000FF) | (folded & 0x00FFFF00);
  state_ &= kMask24;
}

float Random::rnd() {
  // The product may wrap at 2^32 without harm, since only its low 24 bits are kept; those fit a
  // float exactly, so the result stays below 1.
  state_ = (state_ * kMultiplier + kIncrement) & kMask24;
  return static_cast<float>(state_) / kTwoTo24;
}

Random& random() {
  static Random r;
  return r;
}

}  // namespace platform
