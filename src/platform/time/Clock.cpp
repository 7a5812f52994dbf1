#include "platform/time/Clock.h"

#include <chrono>

namespace platform {

double realMonotonicMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double realWallMs() {
#ifdef CARD_REPEATABLE_RUNS
  // A fuzzing build: the same instant in every run (2024-01-01), so that
  // what is named or stamped by the date is the same text each time.
  return 1704067200000.0;
#endif
  using namespace std::chrono;
  return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

RealClock::RealClock() : startMono_(realMonotonicMs()), startWall_(realWallMs()) {}
double RealClock::now() const { return realMonotonicMs() - startMono_; }
double RealClock::wallMs() const { return startWall_ + now(); }

VirtualClock::VirtualClock(double wallStartMs) : wallStart_(wallStartMs < 0 ? realWallMs() : wallStartMs) {}

}  // namespace platform
