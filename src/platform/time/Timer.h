#pragma once
#include <cstdint>
#include <functional>

#include "platform/events/EventDispatcher.h"
#include "platform/time/TimerScheduler.h"

namespace platform {

// A repeating timer on the runtime clock: "timer" after every delay,
// "timerComplete" after the last of repeatCount (0 repeats for ever).
// Due times advance by the delay from the previous due time, so a timer
// does not drift with frame jitter.
class Timer : public EventDispatcher {
 public:
  explicit Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;

  double delay() const { return delay_; }
  // Takes effect from the next tick.
  void setDelay(double ms);
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int n) { repeatCount_ = n; }
  int currentCount() const { return currentCount_; }
  bool running() const { return scheduled_ != 0; }

  void start();
  void stop();
  // Stops and sets the count back to 0.
  void reset();

 private:
  void schedule(double due);
  void fire();

  double delay_;
  int repeatCount_;
  int currentCount_ = 0;
  double due_ = 0;
  TimerScheduler::Id scheduled_ = 0;
};

// One-shot and repeating callbacks on the runtime clock; 0 is never an id.
uint64_t setTimeout(std::function<void()> fn, double delayMs);
uint64_t setInterval(std::function<void()> fn, double delayMs);
void clearTimeout(uint64_t id);
void clearInterval(uint64_t id);
// Drops every pending timeout and interval (the runtime does this as it ends).
void clearAllTimeouts();

}  // namespace platform
