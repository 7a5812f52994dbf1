/*
 * Fills in the backend steps of SoundSystem by appending to lists instead of driving a device. The
 * base class keeps the channels and asks prepare() first, so a missing name leaves an entry in
 * silent_ and none in plays_.
 */
#include "platform/ports/FakeSoundSystem.h"

#include "platform/ports/Later.h"

namespace platform {

bool FakeSoundSystem::load(const std::string& name) {
  loads_.push_back(name);
  return missing_.count(name) == 0;
}

std::optional<double> FakeSoundSystem::prepare(const std::string& name) {
  if (missing_.count(name)) {
    silent_.push_back(name);
    return std::nullopt;
  }
  auto it = lengths_.find(name);
  // A negative length makes play() schedule no end.
  return it == lengths_.end() ? -1.0 : it->second;
}

void FakeSoundSystem::finish(SoundId id) {
  // complete() ignores an id that was stopped before the frame.
  deliverLater(this, [id](FakeSoundSystem& s) { s.complete(id); });
}

void FakeSoundSystem::startVoice(SoundId id, const std::string& name, int loops, double volume) {
  plays_.push_back({id, name, loops, volume});
}

void FakeSoundSystem::stopVoice(SoundId id, bool ended) { (ended ? ended_ : stops_).push_back(id); }

void FakeSoundSystem::voiceVolume(SoundId id, double volume) { volumes_.push_back({id, volume}); }

void FakeSoundSystem::fadeStarted(SoundId id, double toVolume, double durationMs, bool stopAtEnd) {
  fades_.push_back({id, toVolume, durationMs, stopAtEnd});
}

}  // namespace platform
