#include "platform/app/Runtime.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/core/Log.h"
#include "platform/time/Timer.h"
#include "platform/time/TweenEngine.h"

namespace platform {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(std::unique_ptr<Clock> clock) : Runtime(std::move(clock), Options{}) {}

Runtime::Runtime(std::unique_ptr<Clock> clock, Options options) : clock_(std::move(clock)) {
  if (g_current) throw std::logic_error("a Runtime exists already");
  g_current = this;
  setFrameRate(options.frameRate);
  tweens_ = std::make_unique<TweenEngine>([this] { return now(); });
  clockBase_ = clock_->now();
  // The first frame comes one interval after the start.
  lastFrameTime_ = now();
}

Runtime::~Runtime() {
  clearAllTimeouts();
  releaseLater_.clear();
  timers_.clear();
  g_current = nullptr;
}

Runtime& Runtime::current() {
  if (!g_current) throw std::logic_error("no Runtime is running");
  return *g_current;
}

Runtime* Runtime::currentOrNull() { return g_current; }

double Runtime::now() const {
  if (timeScale_ == 1) return scaledBase_ + (clock_->now() - clockBase_);
  return scaledBase_ + (clock_->now() - clockBase_) * timeScale_;
}

double Runtime::wallMs() const { return clock_->wallMs() - clock_->now() + now(); }

void Runtime::setTimeScale(double scale) {
  if (scale <= 0) return;
  scaledBase_ = now();
  clockBase_ = clock_->now();
  timeScale_ = scale;
}

void Runtime::setFrameRate(double fps) { frameRate_ = fps > 0 && fps <= 1000 ? fps : 60; }

void Runtime::addPoller(NetworkPoller* p) {
  if (std::find(pollers_.begin(), pollers_.end(), p) == pollers_.end()) pollers_.push_back(p);
}

void Runtime::removePoller(NetworkPoller* p) {
  pollers_.erase(std::remove(pollers_.begin(), pollers_.end(), p), pollers_.end());
}

bool Runtime::networkBusy() const {
  for (auto* p : pollers_)
    if (p->busy()) return true;
  return false;
}

void Runtime::pollNetwork(double maxWaitMs) {
  const auto pollers = pollers_;
  // A handler may remove pollers (a socket closed, a client destroyed).
  auto each = [&](const std::function<void(NetworkPoller&)>& fn) {
    for (auto* p : pollers)
      if (std::find(pollers_.begin(), pollers_.end(), p) != pollers_.end()) EventDispatcher::guarded([&] { fn(*p); });
  };
  auto collectAll = [&](double wait) {
    size_t held = 0;
    each([&](NetworkPoller& p) {
      held += p.collect(wait);
      wait = 0;
    });
    return held;
  };
  size_t held = collectAll(maxWaitMs);
  // Once more while answers came in the last round: the other pollers then
  // take in what arrived before those answers. Bounded, as answers may keep
  // coming.
  for (int round = 0; held > 0 && round < 8; ++round) {
    const size_t now = collectAll(0);
    if (now == held) break;
    held = now;
  }
  each([](NetworkPoller& p) { p.handOver(); });
}

void Runtime::settleNetwork() {
  pollNetwork(0);
  // Polls a little at a time, so that each poller gets its turn.
  while (networkWait_ && networkWait_()) pollNetwork(2);
}

void Runtime::queueInput(std::function<void()> fn) { input_.push_back(std::move(fn)); }

void Runtime::addFrameStep(std::weak_ptr<const void> owner, std::function<bool()> step) {
  steps_.push_back(Step{std::move(owner), std::move(step)});
}

void Runtime::queueFrameScript(std::weak_ptr<const void> owner, std::function<void()> fn) {
  scripts_.push_back(Script{std::move(owner), std::move(fn)});
}

void Runtime::releaseLater(std::shared_ptr<void> keepAlive) { releaseLater_.push_back(std::move(keepAlive)); }

void Runtime::pauseForGCIfCollectionImminent(double) { ++gcHints_; }

void Runtime::runFrame() { runFramePhases(); }

void Runtime::runFramePhases() {
  ++frameCount_;
  lastFrameTime_ = now();

  // Input.
  if (inputHook_) EventDispatcher::guarded(inputHook_);
  {
    auto input = std::move(input_);
    input_.clear();
    for (auto& fn : input) EventDispatcher::guarded(fn);
  }

  // Network.
  settleNetwork();

  // Timers.
  timers_.runDue(now());

  // Enter-frame and timelines: playing clips step first, then every
  // enter-frame listener hears the frame.
  {
    auto steps = std::move(steps_);
    steps_.clear();
    std::vector<Step> keep;
    for (auto& s : steps) {
      if (s.owner.expired()) continue;
      bool again = false;
      EventDispatcher::guarded([&] { again = s.fn(); });
      if (again && !s.owner.expired()) keep.push_back(std::move(s));
    }
    // Steps added during the phase were put in steps_; they run next frame.
    keep.insert(keep.end(), std::make_move_iterator(steps_.begin()), std::make_move_iterator(steps_.end()));
    steps_ = std::move(keep);
  }
  for (auto& w : EventDispatcher::broadcastListeners(Event::ENTER_FRAME)) {
    if (EventDispatcher* d = w.get()) {
      Event e(Event::ENTER_FRAME);
      d->dispatchEvent(e);
    }
  }

  // Tweens.
  tweens_->update();

  // Frame scripts of the frames that clips entered.
  {
    inScriptPhase_ = true;
    auto scripts = std::move(scripts_);
    scripts_.clear();
    for (auto& s : scripts) {
      if (s.owner.expired()) continue;
      EventDispatcher::guarded(s.fn);
    }
    inScriptPhase_ = false;
  }
  for (auto& w : EventDispatcher::broadcastListeners("exitFrame")) {
    if (EventDispatcher* d = w.get()) {
      Event e("exitFrame");
      d->dispatchEvent(e);
    }
  }
  if (afterFrameHook_) EventDispatcher::guarded(afterFrameHook_);

  // Render.
  if (renderHook_) EventDispatcher::guarded(renderHook_);

  releaseLater_.clear();
}

void Runtime::advance(double ms) {
  auto* vc = dynamic_cast<VirtualClock*>(clock_.get());
  if (!vc) throw std::logic_error("advance() needs a virtual clock");
  double target = now() + ms;
  double interval = frameIntervalMs();
  for (;;) {
    double nextFrame = lastFrameTime_ + interval;
    double nextTimer = timers_.nextDue();
    bool timerFirst = nextTimer >= 0 && nextTimer < nextFrame;
    double t = timerFirst ? nextTimer : nextFrame;
    // A frame due within rounding error of the target still belongs to it.
    if (t > target + 1e-6) break;
    if (t > now()) vc->setNow(clockBase_ + (t - scaledBase_));
    if (timerFirst) {
      settleNetwork();
      timers_.runDue(t);
    } else {
      runFramePhases();
      // Keep frames on their grid even when a frame was late.
      lastFrameTime_ = t;
    }
  }
  if (target > now()) vc->setNow(clockBase_ + (target - scaledBase_));
}

bool Runtime::runUntil(const std::function<bool()>& pred, double maxRealMs) {
  double start = realMonotonicMs();
  while (!pred()) {
    if (realMonotonicMs() - start > maxRealMs) return pred();
    const bool wasBusy = isVirtual() && networkBusy();
    pollNetwork(2);
    if (isVirtual()) {
      // While an answer is on its way (a request in flight, a connection
      // being made, bytes still to send or to read), and in the frame right
      // after it came, the frames go on but the virtual clock stands still:
      // how long a loopback server takes to answer depends on the machine's
      // load, and must not show up as game time. Time moves on only when
      // nothing is outstanding.
      if (wasBusy || networkBusy())
        runFramePhases();
      else
        advance(frameIntervalMs());
    } else {
      runFramePhases();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return true;
}

}  // namespace platform
