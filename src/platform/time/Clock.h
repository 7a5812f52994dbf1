#pragma once
#include <cstdint>

namespace platform {

// The one source of time for every phase of the frame. The real loop reads
// the monotonic clock; tests and headless runs use VirtualClock and move it
// forward themselves.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since the clock started (monotonic).
  virtual double now() const = 0;
  // Wall time in milliseconds since 1970, moving with now().
  virtual double wallMs() const = 0;
  virtual bool isVirtual() const = 0;
};

class RealClock : public Clock {
 public:
  RealClock();
  double now() const override;
  double wallMs() const override;
  bool isVirtual() const override { return false; }

 private:
  double startMono_;
  double startWall_;
};

class VirtualClock : public Clock {
 public:
  // wallStartMs: the wall time at virtual 0; by default the real wall time.
  explicit VirtualClock(double wallStartMs = -1);
  double now() const override { return now_; }
  double wallMs() const override { return wallStart_ + now_; }
  bool isVirtual() const override { return true; }
  void setNow(double t) {
    if (t > now_) now_ = t;
  }

 private:
  double now_ = 0;
  double wallStart_;
};

double realMonotonicMs();
// Fixed in a fuzzing build (CARD_REPEATABLE_RUNS).
double realWallMs();

}  // namespace platform
