#pragma once
// The time of day, the date and the original's random generator. The clock is
// an interface so that tests can set the time; the generator takes its seed
// from whichever clock the program uses.
#include <cstdint>
#include <string>

namespace platform {

struct LocalTime {
  int year = 2000;      // four digits
  int month = 1;        // 1..12
  int day = 1;          // 1..31
  int hour = 0;         // 0..23
  int minute = 0;       // 0..59
  int second = 0;       // 0..59
  int millisecond = 0;  // 0..999
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() const = 0;
};

// The machine's local time.
class SystemClock : public Clock {
 public:
  LocalTime now() const override;
};

// A clock that shows what the test set; it never moves on its own.
class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalTime t = {}) : time_(t) {}
  LocalTime now() const override { return time_; }
  void set(LocalTime t) { time_ = t; }
  // Moves the clock on by whole milliseconds, across midnight into the next day.
  void advance_ms(int64_t ms);

 private:
  LocalTime time_;
};

// The program's clock: the system clock unless a test put another one in
// place. use_clock(nullptr) brings the system clock back. Returns the clock
// that was in use.
Clock& clock();
Clock* use_clock(Clock* c);

// "HH:MM:SS", 24-hour.
std::string time_of_day(const LocalTime& t);
std::string time_of_day();
// Seconds since midnight with the milliseconds as the fraction (the
// original's Timer), single precision as the original.
float timer(const LocalTime& t);
float timer();
// "DD/MM/YYYY", the French short date.
std::string date_text(const LocalTime& t);
std::string date_text();

// The original's generator: a 24-bit linear congruential sequence with its
// start value, so that a seed gives the same numbers as the original did.
class Random {
 public:
  // Seeds from the time of day of the program's clock (its Timer value).
  void randomize();
  // Seeds from a number as the original's Randomize n does.
  void randomize(double seed);
  // The next number, in [0, 1).
  float rnd();

 private:
  // The original's start value when nothing has seeded the generator.
  uint32_t state_ = 0x50000;
};

// The program's generator.
Random& random();

}  // namespace platform
