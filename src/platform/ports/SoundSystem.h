#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {

using SoundId = uint64_t;

struct PlayingSound {
  SoundId id = 0;
  std::string name;
  double volume = 1;
  int loops = 0;
};

// Sounds by asset name. The play state (what plays, its volume, fades, when
// it ends) is kept here on the runtime clock, the same for every backend;
// a backend only makes it audible. So a machine without an audio device
// behaves exactly as one with, only silently.
//
// loops counts the repeats after the first play, as the client's sound
// calls do: 0 plays once, n plays n + 1 times, and any negative number
// (the client passes -1) loops until stopped. A sound that ends by itself
// dispatches SoundCompleteEvent in the timer phase; a stopped one does not.
// A name without a sound is silent: play() answers 0 and nothing happens.
class SoundSystem : public EventDispatcher {
 public:
  static constexpr int LOOP_FOREVER = -1;

  SoundSystem();
  ~SoundSystem() override;

  // Reads and decodes the sound ahead of its first play; false when there
  // is no such sound (or it cannot be decoded).
  virtual bool load(const std::string& name) = 0;

  SoundId play(const std::string& name, int loops = 0, double volume = 1);
  void stop(SoundId id);
  // Stops every playing sound of that name.
  void stopName(const std::string& name);
  void stopAll();
  // Volumes are 0..1. An explicit volume ends a running fade.
  void setVolume(SoundId id, double volume);
  // The current volume, 0 for a sound that is not playing.
  double volume(SoundId id) const;
  // Moves the volume linearly to toVolume over durationMs on the runtime
  // clock; stopAtEnd stops the sound when the fade is done (fade-out).
  void fade(SoundId id, double toVolume, double durationMs, bool stopAtEnd = false);
  bool isPlaying(SoundId id) const;
  bool isNamePlaying(const std::string& name) const;
  std::vector<PlayingSound> playing() const;

 protected:
  // Length of one play of the sound in ms, negative when unknown (it then
  // plays until stopped or until the backend calls complete()); nullopt
  // when there is no such sound.
  virtual std::optional<double> prepare(const std::string& name) = 0;
  virtual void startVoice(SoundId, const std::string& /*name*/, int /*loops*/, double /*volume*/) {}
  // ended: the sound played out rather than being stopped.
  virtual void stopVoice(SoundId, bool /*ended*/) {}
  virtual void voiceVolume(SoundId, double) {}
  virtual void fadeStarted(SoundId, double /*toVolume*/, double /*durationMs*/, bool /*stopAtEnd*/) {}
  // The sound ended by itself: forget it and tell the listeners.
  void complete(SoundId id);

 private:
  struct Channel {
    std::string name;
    int loops = 0;
    double volume = 1;
    // The life of the channel: its end timer and fade hold weak copies.
    std::shared_ptr<char> life = std::make_shared<char>(0);
  };
  void applyVolume(SoundId id, double volume);
  void forget(SoundId id, bool ended);

  std::map<SoundId, Channel> channels_;
  SoundId next_ = 1;
};

}  // namespace platform
