#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"
#include "platform/time/TimerScheduler.h"

namespace platform {

class TweenEngine;

// Something the frame loop polls for completed network work (HTTP transfers,
// socket data). poll() must not block longer than maxWaitMs.
class NetworkPoller {
 public:
  virtual ~NetworkPoller() = default;
  virtual void poll(double maxWaitMs) = 0;
  // True while a request or connection attempt is still outstanding.
  virtual bool busy() const = 0;
  // The frame loop's poll in two steps, for a poller that answers requests
  // (HTTP): collect() takes in what has arrived and holds the answers
  // (how many it holds), handOver() hands them on. Every other poller
  // handles what arrived at once, in collect().
  virtual size_t collect(double maxWaitMs) {
    poll(maxWaitMs);
    return 0;
  }
  virtual void handOver() {}
};

// The one frame loop. Each frame runs named phases in a fixed order:
//   input, network, timers, enter-frame and timelines, tweens, frame scripts,
//   render.
// Work queued for a phase while that phase runs joins at the next frame; work
// queued for a later phase joins that phase in the same frame.
// One Runtime exists at a time; Runtime::current() reaches it.
class Runtime {
 public:
  struct Options {
    double frameRate = 60;
  };
  explicit Runtime(std::unique_ptr<Clock> clock);
  Runtime(std::unique_ptr<Clock> clock, Options options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static Runtime* currentOrNull();

  // Milliseconds since the runtime started, on its clock, with the time scale.
  double now() const;
  // Wall time in milliseconds since 1970.
  double wallMs() const;
  // The runtime's getTimer(): whole milliseconds since start.
  int64_t getTimer() const { return static_cast<int64_t>(now()); }
  Clock& clock() { return *clock_; }
  bool isVirtual() const { return clock_->isVirtual(); }
  // Speeds up (or slows down) everything driven by the clock. Real clock only.
  void setTimeScale(double scale);
  double timeScale() const { return timeScale_; }

  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps);
  double frameIntervalMs() const { return 1000.0 / frameRate_; }
  uint64_t frameCount() const { return frameCount_; }
  double lastFrameTime() const { return lastFrameTime_; }

  TimerScheduler& timers() { return timers_; }
  TweenEngine& tweens() { return *tweens_; }

  // The application's lifecycle: activate, deactivate and invoke events.
  EventDispatcher& application() { return application_; }

  void addPoller(NetworkPoller* p);
  void removePoller(NetworkPoller* p);
  bool networkBusy() const;
  // Every poller once (the first may wait up to maxWaitMs). Answers are
  // handed on last, after every other poller has been polled again since
  // they came: what a server wrote on a socket before it answered (the push
  // a request caused) is handled before that answer, on every run.
  void pollNetwork(double maxWaitMs);
  // For headless scripted runs: while waitWhile() says an answer is still
  // due, every network poll of the frame loop (the frame's network phase,
  // the poll before a timer) waits for it. An answer then comes in the first
  // poll after its request however long the server takes, and no game time
  // passes for it. An empty function (the default) never waits.
  void setNetworkWait(std::function<bool()> waitWhile) { networkWait_ = std::move(waitWhile); }

  // Input events (from the window or a script) run in the next input phase.
  void queueInput(std::function<void()> fn);
  // Per-frame steps of the timeline phase (playing clips and the like). The
  // step stays registered while it returns true and its owner is alive.
  void addFrameStep(std::weak_ptr<const void> owner, std::function<bool()> step);
  // A frame script to run in this frame's frame-script phase (or the next
  // one when that phase is already running).
  void queueFrameScript(std::weak_ptr<const void> owner, std::function<void()> fn);
  // Called in the render phase of every frame.
  void setRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
  // Called at the start of every input phase (the window pumps its events here).
  void setInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
  // Extra phases other layers need (the stage's mouse-over bookkeeping).
  void setAfterFrameHook(std::function<void()> hook) { afterFrameHook_ = std::move(hook); }

  // Keeps an object alive until the end of the current frame: for objects
  // that remove themselves from inside their own handlers.
  void releaseLater(std::shared_ptr<void> keepAlive);

  // One frame at the clock's current time.
  void runFrame();
  // Virtual clock: moves time forward by ms, running frames at the frame rate
  // and timers at their exact due times, in time order, polling the network
  // between them (without waiting, unless setNetworkWait says otherwise).
  void advance(double ms);
  // Runs frames until pred() holds or maxRealMs of real time passed, waiting
  // a little on the network between frames. On a virtual clock each frame
  // moves time forward by one frame interval, except while the network is
  // busy (networkBusy()): then frames run at the current time, so that the
  // virtual time a wait takes does not depend on how fast a loopback server
  // answers. Returns pred().
  bool runUntil(const std::function<bool()>& pred, double maxRealMs);

  // The memory collector hint; there is no collector here, so it is counted.
  void pauseForGCIfCollectionImminent(double imminence);
  uint64_t gcHints() const { return gcHints_; }

 private:
  void runFramePhases();
  // The frame loop's own poll: without waiting, or as setNetworkWait says.
  void settleNetwork();
  std::function<bool()> networkWait_;

  std::unique_ptr<Clock> clock_;
  double frameRate_ = 60;
  double timeScale_ = 1;
  double scaledBase_ = 0;
  double clockBase_ = 0;
  uint64_t frameCount_ = 0;
  double lastFrameTime_ = -1;
  TimerScheduler timers_;
  std::unique_ptr<TweenEngine> tweens_;
  EventDispatcher application_;
  std::vector<NetworkPoller*> pollers_;
  std::vector<std::function<void()>> input_;
  struct Step {
    std::weak_ptr<const void> owner;
    std::function<bool()> fn;
  };
  std::vector<Step> steps_;
  struct Script {
    std::weak_ptr<const void> owner;
    std::function<void()> fn;
  };
  std::vector<Script> scripts_;
  bool inScriptPhase_ = false;
  std::function<void()> renderHook_;
  std::function<void()> inputHook_;
  std::function<void()> afterFrameHook_;
  std::vector<std::shared_ptr<void>> releaseLater_;
  uint64_t gcHints_ = 0;
};

}  // namespace platform
