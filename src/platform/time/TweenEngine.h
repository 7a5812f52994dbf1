#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/Easing.h"

namespace platform {

// One animated numeric property: how to read and write it, and its name
// (a newer tween of the same owner and name takes that property over).
struct TweenProperty {
  std::string name;
  std::function<double()> get;
  std::function<void(double)> set;
  double to = 0;
};

struct TweenOptions {
  double delaySec = 0;
  Ease ease = Ease::QuadOut;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
};

// Time-based tweens on the runtime clock, stepped once per frame in the tween
// phase. A tween starts reading its start values when its delay is over, and
// ends with its owner: once the owner is gone it is dropped without calling
// anything.
class TweenEngine {
 public:
  using Id = uint64_t;
  explicit TweenEngine(std::function<double()> now) : now_(std::move(now)) {}

  // owner: the object whose life bounds the tween; ownerKey: its identity
  // for killTweensOf and for taking properties over.
  Id to(std::weak_ptr<const void> owner, const void* ownerKey, double durationSec, std::vector<TweenProperty> props,
        TweenOptions options = {});
  // A pure delay: calls fn after delaySec (a delayed call).
  Id delayedCall(std::weak_ptr<const void> owner, const void* ownerKey, double delaySec, std::function<void()> fn);

  bool kill(Id id);
  // complete: jump to the end values first (the completion callback is not called).
  size_t killTweensOf(const void* ownerKey, bool complete = false);
  bool isTweening(const void* ownerKey) const;
  bool active(Id id) const;
  size_t count() const { return tweens_.size(); }

  void update();

 private:
  struct Prop {
    TweenProperty p;
    double from = 0;
    bool killed = false;
  };
  struct Tween {
    Id id;
    std::weak_ptr<const void> owner;
    const void* key;
    double start;
    double delayMs;
    double durationMs;
    std::vector<Prop> props;
    TweenOptions options;
    bool started = false;
    bool dead = false;
  };
  void begin(Tween& t);
  bool step(Tween& t, double now);

  std::function<double()> now_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  Id next_ = 1;
};

}  // namespace platform
