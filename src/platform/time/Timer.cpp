#include "platform/time/Timer.h"

#include <map>
#include <memory>

#include "platform/app/Runtime.h"
#include "platform/events/TimerEvent.h"

namespace platform {

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs < 0 ? 0 : delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() {
  if (scheduled_) {
    if (auto* rt = Runtime::currentOrNull()) rt->timers().cancel(scheduled_);
  }
}

void Timer::setDelay(double ms) { delay_ = ms < 0 ? 0 : ms; }

void Timer::start() {
  if (running()) return;
  schedule(Runtime::current().now() + delay_);
}

void Timer::stop() {
  if (!scheduled_) return;
  if (auto* rt = Runtime::currentOrNull()) rt->timers().cancel(scheduled_);
  scheduled_ = 0;
}

void Timer::reset() {
  stop();
  currentCount_ = 0;
}

void Timer::schedule(double due) {
  due_ = due;
  WeakRef<Timer> self(this);
  scheduled_ = Runtime::current().timers().schedule(due, [self] {
    if (Timer* t = self.get()) t->fire();
  });
}

void Timer::fire() {
  scheduled_ = 0;
  ++currentCount_;
  bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
  double now = Runtime::current().now();
  // Schedule the next tick before anyone hears of this one, so that a
  // listener's stop() or reset() wins.
  if (!last) {
    double next = due_ + delay_;
    // A timer far behind (a stalled window) does not fire a burst of catch-up ticks.
    if (next < now - 1000) next = now + delay_;
    if (delay_ <= 0) next = now + 1;
    schedule(next);
  }
  WeakRef<Timer> self(this);
  TimerEvent tick(TimerEvent::TIMER);
  dispatchEvent(tick);
  if (last && self.get()) {
    TimerEvent done(TimerEvent::TIMER_COMPLETE);
    dispatchEvent(done);
  }
}

namespace {
struct Callbacks {
  uint64_t next = 1;
  std::map<uint64_t, std::unique_ptr<Timer>> timers;
};
// Never destroyed: a Runtime that outlives the statics made after it (one
// kept in a static itself) still clears the timeouts as it goes, at exit.
Callbacks& callbacks() {
  static Callbacks* c = new Callbacks;
  return *c;
}

uint64_t addCallback(std::function<void()> fn, double delayMs, int repeat) {
  auto& c = callbacks();
  uint64_t id = c.next++;
  auto t = std::make_unique<Timer>(delayMs, repeat);
  t->addEventListener(TimerEvent::TIMER, [fn = std::move(fn), id, repeat](Event&) {
    // A one-shot forgets itself before its callback runs; the callback may
    // set new timeouts freely.
    std::unique_ptr<Timer> keep;
    if (repeat == 1) {
      auto it = callbacks().timers.find(id);
      if (it != callbacks().timers.end()) {
        keep = std::move(it->second);
        callbacks().timers.erase(it);
        Runtime::current().releaseLater(std::shared_ptr<Timer>(std::move(keep)));
      }
    }
    fn();
  });
  t->start();
  c.timers.emplace(id, std::move(t));
  return id;
}
}  // namespace

uint64_t setTimeout(std::function<void()> fn, double delayMs) { return addCallback(std::move(fn), delayMs, 1); }
uint64_t setInterval(std::function<void()> fn, double delayMs) { return addCallback(std::move(fn), delayMs, 0); }

void clearTimeout(uint64_t id) {
  auto& c = callbacks();
  auto it = c.timers.find(id);
  if (it == c.timers.end()) return;
  it->second->stop();
  Runtime::current().releaseLater(std::shared_ptr<Timer>(std::move(it->second)));
  c.timers.erase(it);
}
void clearInterval(uint64_t id) { clearTimeout(id); }

void clearAllTimeouts() {
  auto timers = std::move(callbacks().timers);
  callbacks().timers.clear();
  for (auto& [id, t] : timers) t->stop();
}

}  // namespace platform
