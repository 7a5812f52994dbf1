/*
 * Moves numeric properties from a start value to an end value as the clock in now_ advances. New
 * tweens are appended to tweens_, and update() steps them and then erases the dead ones. Ending a
 * tween only sets its dead flag, so count() still includes it until the next update().
 */
#include "platform/time/TweenEngine.h"

#include "platform/events/EventDispatcher.h"

namespace platform {

TweenEngine::Id TweenEngine::to(std::weak_ptr<const void> owner, const void* ownerKey, double durationSec,
                                std::vector<TweenProperty> props, TweenOptions options) {
  auto t = std::make_shared<Tween>();
  t->id = next_++;
  t->owner = std::move(owner);
  t->key = ownerKey;
  t->start = now_();
  t->delayMs = std::max(0.0, options.delaySec * 1000.0);
  t->durationMs = std::max(0.0, durationSec * 1000.0);
  for (auto& p : props) t->props.push_back(Prop{std::move(p)});
  t->options = std::move(options);
  Id id = t->id;
  tweens_.push_back(t);
  // A tween without delay takes its properties over from older tweens of the
  // same object now; a delayed one when it starts.
  if (t->delayMs == 0) {
    begin(*t);
    // With neither delay nor duration, the end values are written and onComplete is called before
    // to() returns.
    if (t->durationMs == 0) step(*t, t->start);
  }
  return id;
}

TweenEngine::Id TweenEngine::delayedCall(std::weak_ptr<const void> owner, const void* ownerKey, double delaySec,
                                         std::function<void()> fn) {
  TweenOptions o;
  o.delaySec = delaySec;
  o.ease = Ease::Linear;
  o.onComplete = std::move(fn);
  auto t = std::make_shared<Tween>();
  t->id = next_++;
  t->owner = std::move(owner);
  t->key = ownerKey;
  t->start = now_();
  t->delayMs = std::max(0.0, delaySec * 1000.0);
  t->durationMs = 0;
  t->options = std::move(o);
  // A delayed call takes no property over: mark it started.
  t->started = true;
  tweens_.push_back(t);
  return t->id;
}

// Takeover is per property: an older tween goes on with its other properties and still calls its
// onComplete. Start values are read here, so motion continues from wherever the older tween left
// the property.
void TweenEngine::begin(Tween& t) {
  t.started = true;
  for (auto& other : tweens_) {
    // A tween still in its delay keeps its properties; it takes them over itself when it begins.
    if (other.get() == &t || other->dead || other->key != t.key || !other->started) continue;
    for (auto& op : other->props)
      for (auto& mine : t.props)
        if (!op.killed && op.p.name == mine.p.name) op.killed = true;
  }
  for (auto& p : t.props)
    if (p.p.get) p.from = p.p.get();
}

bool TweenEngine::step(Tween& t, double now) {
  if (t.dead) return false;
  if (t.owner.expired()) {
    t.dead = true;
    return false;
  }
  // With start 1000, a delay of 500 and a duration of 2000, a clock of 2000 gives local 500 and
  // progress 0.25.
  double local = now - t.start - t.delayMs;
  if (local < 0) return true;
  if (!t.started) begin(t);
  double progress = t.durationMs <= 0 ? 1.0 : std::min(1.0, local / t.durationMs);
  double eased = progress >= 1.0 ? 1.0 : applyEase(t.options.ease, progress);
  for (auto& p : t.props) {
    if (p.killed || !p.p.set) continue;
    p.p.set(p.from + (p.p.to - p.from) * eased);
    // A setter may release the owner; the remaining properties and callbacks are then skipped.
    if (t.owner.expired()) {
      t.dead = true;
      return false;
    }
  }
  if (t.options.onUpdate) EventDispatcher::guarded(t.options.onUpdate);
  if (progress >= 1.0) {
    // Marked dead before onComplete runs, so active() already returns false for this tween inside
    // the callback.
    t.dead = true;
    if (t.options.onComplete && !t.owner.expired()) {
      auto fn = t.options.onComplete;
      EventDispatcher::guarded(fn);
    }
    return false;
  }
  return true;
}

void TweenEngine::update() {
  double now = now_();
  // Tweens made during this update wait for the next frame.
  auto snapshot = tweens_;
  // The copy keeps this loop valid when a callback appends to tweens_, and step() turns away a
  // tween killed earlier in the same pass.
  for (auto& t : snapshot) step(*t, now);
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->dead; }), tweens_.end());
}

bool TweenEngine::kill(Id id) {
  for (auto& t : tweens_)
    if (t->id == id && !t->dead) {
      t->dead = true;
      return true;
    }
  return false;
}

size_t TweenEngine::killTweensOf(const void* key, bool complete) {
  size_t n = 0;
  for (auto& t : tweens_) {
    if (t->dead || t->key != key) continue;
    if (complete && !t->owner.expired()) {
      if (!t->started) begin(*t);
      // A property taken over by another tween is not written, so the older end value cannot
      // replace the newer one.
      for (auto& p : t->props)
        if (!p.killed && p.p.set) p.p.set(p.p.to);
    }
    t->dead = true;
    ++n;
  }
  return n;
}

bool TweenEngine::isTweening(const void* key) const {
  for (auto& t : tweens_)
    if (!t->dead && t->key == key) return true;
  return false;
}

bool TweenEngine::active(Id id) const {
  for (auto& t : tweens_)
    if (t->id == id && !t->dead) return true;
  return false;
}

}  // namespace platform
