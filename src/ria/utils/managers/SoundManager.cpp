/*
 * Starts named sounds on the sound port and keeps two maps about them: `table_` leads from a name
 * to the channel last started under it, `voices_` from a channel id to its volume, pan and tween
 * keys. Calls by name resolve the id through `table_` and then work on the voice. Fades are tweens
 * that write back through the voice or `global_`, and the port is given voice volume times master
 * volume. The port's completion event drops finished voices.
 */
#include "ria/utils/managers/SoundManager.h"

#include "platform/app/Runtime.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SoundCompleteEvent.h"
#include "platform/time/TweenEngine.h"

namespace ria {

namespace {
std::unique_ptr<SoundManager>& instance() {
  static std::unique_ptr<SoundManager> one;
  return one;
}

// The port counts repeats after the first play; the client counts plays.
int portLoops(int loop) {
  if (loop == SoundManager::LOOP_ENDLESS) return platform::SoundSystem::LOOP_FOREVER;
  // Three plays are one play plus two repeats, so 3 gives 2. Counts of 1, 0 or a negative other
  // than LOOP_ENDLESS give 0, a single play.
  return loop > 1 ? loop - 1 : 0;
}
}  // namespace

SoundManager& SoundManager::getInstance() {
  if (!instance()) instance() = std::make_unique<SoundManager>();
  return *instance();
}

void SoundManager::destroyForTests() { instance().reset(); }

SoundManager::SoundManager() = default;

// Listeners go first, so a completion announced during `stop` cannot reach `onComplete` and erase
// from `voices_` while the loop walks it.
SoundManager::~SoundManager() {
  if (platform::SoundSystem* s = bound_.get()) {
    s->removeListenersOf(this);
    for (auto& [id, v] : voices_) s->stop(id);
  }
}

// Binds on first use and again whenever Ports hands out a different system. The maps are emptied
// then because channel ids mean something only to the port that issued them.
platform::SoundSystem& SoundManager::port() {
  platform::SoundSystem& now = platform::Ports::sound();
  if (bound_.get() != &now) {
    if (platform::SoundSystem* old = bound_.get()) old->removeListenersOf(this);
    table_.clear();
    voices_.clear();
    bound_ = &now;
    now.on<platform::SoundCompleteEvent>(
        platform::SoundCompleteEvent::SOUND_COMPLETE, [this](platform::SoundCompleteEvent& e) { onComplete(e.id); },
        this);
  }
  return now;
}

// Null for an id that is unknown, finished or 0. The pointer stays good until that voice is
// erased, or `port()` clears the map on a port change.
SoundManager::Voice* SoundManager::voice(platform::SoundId id) {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

// With a fade the channel starts silent and is tweened up to the target; otherwise it starts at
// target times master, so 0.8 under a master of 0.5 reaches the port as 0.4.
void SoundManager::play(const std::string& name, int loop, double volume, double fade) {
  platform::SoundSystem& sound = port();
  double target = volume == -1 ? defaultVolume : volume;
  bool fadeIn = fade > 0;
  platform::SoundId id = sound.play(resUrl + name, portLoops(loop), fadeIn ? 0 : target * global_);
  // Nothing started, so an earlier channel of this name keeps its table entry.
  if (id == 0) return;
  Voice v;
  v.name = name;
  v.volume = fadeIn ? 0 : target;
  v.leavesWhenDone = loop != 0 && loop != LOOP_ENDLESS;
  voices_[id] = std::move(v);
  // An earlier channel of the name plays on, out of the table's reach.
  table_[name] = id;
  // The voice must already be stored, because `tweenVolume` looks it up by id.
  if (fadeIn) tweenVolume(id, target, fade, false);
}

void SoundManager::onComplete(platform::SoundId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  if (it->second.leavesWhenDone) table_.erase(it->second.name);
  // Erased last, since the table erase above reads the name held in this voice.
  voices_.erase(it);
}

// The name is free at once, even during a fade-out: `isPlaying` turns false and a new `play` may
// reuse it, while the old voice stays in `voices_` and still follows the master volume.
void SoundManager::stop(const std::string& name, double fade) {
  auto it = table_.find(name);
  if (it == table_.end()) return;
  platform::SoundId id = it->second;
  table_.erase(it);
  // A table entry can outlast its voice: `onComplete` leaves the entry of a sound started with
  // loop 0.
  if (!voice(id)) return;
  if (fade > 0) {
    tweenVolume(id, 0, fade, true);
  } else {
    finishStop(id);
  }
}

void SoundManager::finishStop(platform::SoundId id) {
  voices_.erase(id);
  port().stop(id);
}

void SoundManager::stopAll(double fade) {
  // A copy of the names, because each `stop` erases from `table_`.
  std::vector<std::string> names = getActiveSounds();
  for (const std::string& n : names) stop(n, fade);
}

std::vector<std::string> SoundManager::getActiveSounds() const {
  std::vector<std::string> out;
  for (auto& [name, id] : table_) out.push_back(name);
  return out;
}

platform::SoundId SoundManager::getActiveChannel(const std::string& name) const {
  auto it = table_.find(name);
  return it == table_.end() ? 0 : it->second;
}

double SoundManager::volumeOf(const std::string& name) const {
  auto it = voices_.find(getActiveChannel(name));
  return it == voices_.end() ? 0 : it->second.volume;
}

double SoundManager::panOf(const std::string& name) const {
  auto it = voices_.find(getActiveChannel(name));
  return it == voices_.end() ? 0 : it->second.pan;
}

void SoundManager::apply(platform::SoundId id) {
  // Called before the lookup, since a port change empties `voices_` and would leave a voice
  // pointer dangling.
  platform::SoundSystem& sound = port();
  if (Voice* v = voice(id)) sound.setVolume(id, v->volume * global_);
}

void SoundManager::applyAll() {
  platform::SoundSystem& sound = port();
  for (auto& [id, v] : voices_) sound.setVolume(id, v.volume * global_);
}

void SoundManager::setVoiceVolume(platform::SoundId id, double volume) {
  if (Voice* v = voice(id)) {
    v->volume = volume;
    apply(id);
  }
}

void SoundManager::setVoicePan(platform::SoundId id, double pan) {
  if (Voice* v = voice(id)) v->pan = pan;
}

void SoundManager::tweenVolume(platform::SoundId id, double to, double fadeSec, bool stopAtEnd) {
  Voice* v = voice(id);
  if (!v) return;
  platform::Runtime* rt = platform::Runtime::currentOrNull();
  // Without a runtime there are no tweens, so the end state is applied at once, including the
  // stop.
  if (!rt) {
    setVoiceVolume(id, to);
    if (stopAtEnd) finishStop(id);
    return;
  }
  // The tween may run after the manager or the voice is gone, so its callbacks hold a weak
  // reference and look the voice up by id each time.
  platform::WeakRef<SoundManager> self(this);
  platform::TweenProperty prop;
  prop.name = "volume";
  prop.get = [self, id] {
    SoundManager* m = self.get();
    Voice* v = m ? m->voice(id) : nullptr;
    return v ? v->volume : 0.0;
  };
  prop.set = [self, id](double value) {
    if (SoundManager* m = self.get()) m->setVoiceVolume(id, value);
  };
  prop.to = to;
  platform::TweenOptions options;
  options.ease = platform::Ease::QuadOut;
  if (stopAtEnd) {
    options.onComplete = [self, id] {
      if (SoundManager* m = self.get()) m->finishStop(id);
    };
  }
  // Ends any earlier fade of this voice so that two tweens never write one volume. It must precede
  // `to`, which uses the same key.
  rt->tweens().killTweensOf(v->volumeKey.get());
  rt->tweens().to(v->volumeKey, v->volumeKey.get(), fadeSec, {prop}, std::move(options));
}

void SoundManager::setVolume(const std::string& name, double volume, double fade) {
  platform::SoundId id = getActiveChannel(name);
  Voice* v = voice(id);
  if (!v) return;
  platform::Runtime* rt = platform::Runtime::currentOrNull();
  if (fade > 0 && rt) {
    tweenVolume(id, volume, fade, false);
    return;
  }
  // A running fade would otherwise overwrite the volume set here.
  if (rt) rt->tweens().killTweensOf(v->volumeKey.get());
  setVoiceVolume(id, volume);
}

void SoundManager::setPan(const std::string& name, double pan, double fade) {
  platform::SoundId id = getActiveChannel(name);
  Voice* v = voice(id);
  if (!v) return;
  platform::Runtime* rt = platform::Runtime::currentOrNull();
  if (rt) rt->tweens().killTweensOf(v->panKey.get());
  if (!(fade > 0) || !rt) {
    v->pan = pan;
    return;
  }
  platform::WeakRef<SoundManager> self(this);
  platform::TweenProperty prop;
  prop.name = "pan";
  prop.get = [self, id] {
    SoundManager* m = self.get();
    Voice* v = m ? m->voice(id) : nullptr;
    return v ? v->pan : 0.0;
  };
  prop.set = [self, id](double value) {
    if (SoundManager* m = self.get()) m->setVoicePan(id, value);
  };
  prop.to = pan;
  rt->tweens().to(v->panKey, v->panKey.get(), fade, {prop});
}

void SoundManager::setGlobalVolume(double volume, double fade) {
  platform::Runtime* rt = platform::Runtime::currentOrNull();
  if (rt) rt->tweens().killTweensOf(globalKey_.get());
  if (!(fade > 0) || !rt) {
    global_ = volume;
    applyAll();
    return;
  }
  platform::WeakRef<SoundManager> self(this);
  platform::TweenProperty prop;
  prop.name = "globalVolume";
  prop.get = [self] { return self ? self->global_ : 0.0; };
  prop.set = [self](double value) {
    if (SoundManager* m = self.get()) {
      // Voice volumes are left alone and only the product is sent again, so a voice at 0.5 goes
      // out at 0.1 under a master of 0.2, and fades of single voices can run at the same time.
      m->global_ = value;
      m->applyAll();
    }
  };
  prop.to = volume;
  rt->tweens().to(globalKey_, globalKey_.get(), fade, {prop});
}

}  // namespace ria
