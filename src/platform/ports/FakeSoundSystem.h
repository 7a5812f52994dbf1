#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ports/SoundSystem.h"

namespace platform {

// Test double: the same play state as the real sound system, with sounds
// that exist unless marked missing, lengths the test chooses (by default a
// sound plays until stopped or finish()ed), and a record of every play,
// stop, volume change and fade.
class FakeSoundSystem : public SoundSystem {
 public:
  struct Play {
    SoundId id;
    std::string name;
    int loops;
    double volume;
  };
  struct Fade {
    SoundId id;
    double toVolume;
    double durationMs;
    bool stopAtEnd;
  };
  struct VolumeChange {
    SoundId id;
    double volume;
  };

  bool load(const std::string& name) override;

  void setMissing(const std::string& name) { missing_.insert(name); }
  // One play of the sound lasts ms on the runtime clock.
  void setLength(const std::string& name, double ms) { lengths_[name] = ms; }
  // The sound ends by itself at the next frame ("soundComplete").
  void finish(SoundId id);

  const std::vector<Play>& plays() const { return plays_; }
  // Sounds stopped by a call (not those that played out: see ended()).
  const std::vector<SoundId>& stops() const { return stops_; }
  const std::vector<SoundId>& ended() const { return ended_; }
  const std::vector<VolumeChange>& volumeChanges() const { return volumes_; }
  const std::vector<Fade>& fades() const { return fades_; }
  const std::vector<std::string>& loads() const { return loads_; }
  // Names asked for that have no sound.
  const std::vector<std::string>& silent() const { return silent_; }

 private:
  std::optional<double> prepare(const std::string& name) override;
  void startVoice(SoundId id, const std::string& name, int loops, double volume) override;
  void stopVoice(SoundId id, bool ended) override;
  void voiceVolume(SoundId id, double volume) override;
  void fadeStarted(SoundId id, double toVolume, double durationMs, bool stopAtEnd) override;

  std::set<std::string> missing_;
  std::map<std::string, double> lengths_;
  std::vector<Play> plays_;
  std::vector<SoundId> stops_;
  std::vector<SoundId> ended_;
  std::vector<VolumeChange> volumes_;
  std::vector<Fade> fades_;
  std::vector<std::string> loads_;
  std::vector<std::string> silent_;
};

}  // namespace platform
