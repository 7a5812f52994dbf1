/*
 * Keeps the state of playing sounds and leaves the audible part to the backend's virtual methods.
 * play() adds a channel and, where the end can be known, a timer that calls complete(); stopping
 * and completing both go through forget(), which removes the channel. Fades are tweens that set
 * the volume step by step. Timers and tweens refer to the system weakly and find channels by id,
 * so late ones do nothing.
 */
#include "platform/ports/SoundSystem.h"

#include <cmath>

#include "platform/app/Runtime.h"
#include "platform/ports/SoundCompleteEvent.h"
#include "platform/time/TweenEngine.h"

namespace platform {

namespace {
// Brings a volume into 0 to 1: 1.7 becomes 1 and -0.3 becomes 0.
double clampVolume(double v) {
  if (!(v > 0)) return 0;  // NaN too
  return v > 1 ? 1 : v;
}
}  // namespace

SoundSystem::SoundSystem() = default;

SoundSystem::~SoundSystem() {
  // The backend is gone already (its destructor ran); only the state is left.
  channels_.clear();
}

SoundId SoundSystem::play(const std::string& name, int loops, double volume) {
  std::optional<double> length = prepare(name);
  // 0 stands for no sound; no id is used up and no channel is made.
  if (!length) return 0;
  SoundId id = next_++;
  Channel& ch = channels_[id];
  ch.name = name;
  ch.loops = loops < 0 ? LOOP_FOREVER : loops;
  ch.volume = clampVolume(volume);
  startVoice(id, name, ch.loops, ch.volume);

  Runtime* rt = Runtime::currentOrNull();
  // Without a runtime, with a negative length or with endless loops no end is scheduled, and the
  // channel stays until it is stopped or complete() is called.
  if (rt && *length >= 0 && ch.loops >= 0) {
    // The end is scheduled on the runtime clock rather than heard from the
    // device, so that silent machines and virtual clocks end sounds alike.
    // Timer ids are not kept: a runtime made later reuses them, and the
    // weak life makes a timer of a stopped channel do nothing.
    double total = *length * (static_cast<double>(ch.loops) + 1);
    std::weak_ptr<char> life = ch.life;
    WeakRef<SoundSystem> self(this);
    rt->timers().schedule(rt->now() + total, [self, life, id] {
      if (life.expired()) return;
      if (SoundSystem* s = self.get()) s->complete(id);
    });
  }
  return id;
}

void SoundSystem::forget(SoundId id, bool ended) {
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  // Must come before the erase, since the channel's life is the key its fade is filed under.
  if (Runtime* rt = Runtime::currentOrNull()) rt->tweens().killTweensOf(it->second.life.get());
  // Erased before the backend is told, so a call back with this id finds no channel.
  channels_.erase(it);
  stopVoice(id, ended);
}

void SoundSystem::stop(SoundId id) { forget(id, false); }

void SoundSystem::stopName(const std::string& name) {
  std::vector<SoundId> ids;
  // Ids are gathered first because forget() erases from the map being walked.
  for (auto& [id, ch] : channels_)
    if (ch.name == name) ids.push_back(id);
  for (SoundId id : ids) forget(id, false);
}

void SoundSystem::stopAll() {
  std::vector<SoundId> ids;
  for (auto& [id, ch] : channels_) ids.push_back(id);
  for (SoundId id : ids) forget(id, false);
}

void SoundSystem::complete(SoundId id) {
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  // Copied because forget() destroys the channel that holds it.
  std::string name = it->second.name;
  forget(id, true);
  SoundCompleteEvent e(id, name);
  // Sent last, so a listener sees the sound as no longer playing and can start it again.
  dispatchEvent(e);
}

// Leaves a running fade alone, as the fade itself sets the volume through here. Setting 1.5 on a
// channel already at 1 does not reach the backend.
void SoundSystem::applyVolume(SoundId id, double volume) {
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  double v = clampVolume(volume);
  if (it->second.volume == v) return;
  it->second.volume = v;
  voiceVolume(id, v);
}

void SoundSystem::setVolume(SoundId id, double volume) {
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  // An explicit volume ends a running fade, and with it that fade's stop at the end.
  if (Runtime* rt = Runtime::currentOrNull()) rt->tweens().killTweensOf(it->second.life.get());
  applyVolume(id, volume);
}

double SoundSystem::volume(SoundId id) const {
  auto it = channels_.find(id);
  return it == channels_.end() ? 0 : it->second.volume;
}

void SoundSystem::fade(SoundId id, double toVolume, double durationMs, bool stopAtEnd) {
  auto it = channels_.find(id);
  if (it == channels_.end()) return;
  double target = clampVolume(toVolume);
  fadeStarted(id, target, durationMs, stopAtEnd);
  Runtime* rt = Runtime::currentOrNull();
  // A zero, negative or NaN duration, or no runtime, jumps straight to the target.
  if (!rt || !(durationMs > 0)) {
    setVolume(id, target);
    if (stopAtEnd) stop(id);
    return;
  }
  const void* key = it->second.life.get();
  // A new fade takes the volume over from an older one.
  rt->tweens().killTweensOf(key);
  WeakRef<SoundSystem> self(this);
  TweenProperty prop;
  prop.name = "volume";
  // Gives 0 if the system or the channel is gone.
  prop.get = [self, id] { return self ? self->volume(id) : 0.0; };
  prop.set = [self, id](double v) {
    if (SoundSystem* s = self.get()) s->applyVolume(id, v);
  };
  prop.to = target;
  TweenOptions options;
  options.ease = Ease::Linear;
  if (stopAtEnd) {
    options.onComplete = [self, id] {
      if (SoundSystem* s = self.get()) s->stop(id);
    };
  }
  // The tween engine counts in seconds: 250 ms becomes 0.25.
  rt->tweens().to(it->second.life, key, durationMs / 1000.0, {prop}, std::move(options));
}

bool SoundSystem::isPlaying(SoundId id) const { return channels_.count(id) > 0; }

bool SoundSystem::isNamePlaying(const std::string& name) const {
  for (auto& [id, ch] : channels_)
    if (ch.name == name) return true;
  return false;
}

std::vector<PlayingSound> SoundSystem::playing() const {
  std::vector<PlayingSound> out;
  // Copies, so the caller may stop sounds while going through the list.
  for (auto& [id, ch] : channels_) out.push_back({id, ch.name, ch.volume, ch.loops});
  return out;
}

}  // namespace platform
