#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/ports/SoundSystem.h"

namespace ria {

// The player under the game's sound table: plays sound resources by name
// on the sound port, keeps the channel last started under each name, and
// stops, fades and sets volumes by name. A name without a sound resource
// plays nothing and reports nothing.
//
// Loop counts are the number of plays (0 and 1 both play once); -1 is
// endless. Volume -1 is defaultVolume. Fades are in seconds; 0 is at once.
// Every channel's volume is scaled by the master volume (setGlobalVolume).
// The sound port has no stereo panning, so a pan is kept per channel but
// not heard.
class SoundManager : public platform::Trackable {
 public:
  static constexpr int LOOP_ENDLESS = -1;

  static SoundManager& getInstance();
  // Forgets the instance (its channels are stopped); tests only.
  static void destroyForTests();

  SoundManager();
  ~SoundManager() override;
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  double defaultVolume = 1;
  // Put in front of a sound id to give the resource name.
  std::string resUrl;

  void play(const std::string& name, int loop = 1, double volume = -1, double fade = 0);
  void stop(const std::string& name, double fade = 0);
  void stopAll(double fade = 0);

  bool isPlaying(const std::string& name) const { return table_.count(name) > 0; }
  std::vector<std::string> getActiveSounds() const;
  // The channel under the name, 0 when there is none.
  platform::SoundId getActiveChannel(const std::string& name) const;

  void setVolume(const std::string& name, double volume, double fade = 0);
  void setPan(const std::string& name, double pan, double fade = 0);
  void setGlobalVolume(double volume, double fade = 0);

  double globalVolume() const { return global_; }
  // The volume (before the master volume) and pan of the channel under the
  // name; 0 when there is none.
  double volumeOf(const std::string& name) const;
  double panOf(const std::string& name) const;

 private:
  struct Voice {
    std::string name;
    double volume = 1;
    double pan = 0;
    // A counted loop leaves the table when it has played out.
    bool leavesWhenDone = false;
    // Lives of the volume and pan tweens: dropping the voice ends them.
    std::shared_ptr<char> volumeKey = std::make_shared<char>(0);
    std::shared_ptr<char> panKey = std::make_shared<char>(0);
  };

  // The sound port in use; when it was replaced the channels of the old
  // one are forgotten.
  platform::SoundSystem& port();
  Voice* voice(platform::SoundId id);
  void onComplete(platform::SoundId id);
  void apply(platform::SoundId id);
  void applyAll();
  void setVoiceVolume(platform::SoundId id, double volume);
  void setVoicePan(platform::SoundId id, double pan);
  void tweenVolume(platform::SoundId id, double to, double fadeSec, bool stopAtEnd);
  void finishStop(platform::SoundId id);

  std::map<std::string, platform::SoundId> table_;
  // Every channel started here that may still play, in the table or not.
  std::map<platform::SoundId, Voice> voices_;
  double global_ = 1;
  std::shared_ptr<char> globalKey_ = std::make_shared<char>(0);
  platform::WeakRef<platform::SoundSystem> bound_;
};

}  // namespace ria
