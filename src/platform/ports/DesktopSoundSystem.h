#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ports/SoundSystem.h"

namespace platform {

// Sounds through an SDL audio device with a small mixer of its own: WAV
// data from the asset registry is decoded with SDL_LoadWAV_RW, converted
// once to the device's 16-bit stereo format, and mixed in SDL's audio
// callback. The callback is the one place off the main thread; it touches
// only the voice list, under SDL's device lock.
//
// Without a device (headless runs, CI, the setting audio=off, or
// Options::openDevice false) everything but the mixing goes on as usual.
class DesktopSoundSystem : public SoundSystem {
 public:
  struct Options {
    bool openDevice = true;
    int rate = 44100;
  };
  DesktopSoundSystem();
  explicit DesktopSoundSystem(Options options);
  ~DesktopSoundSystem() override;

  bool load(const std::string& name) override;
  bool audible() const { return device_ != 0; }
  // Length of one play in ms, negative when the sound is not loaded.
  double lengthMs(const std::string& name) const;

  // Frames of 16-bit stereo at the mixer's rate.
  struct Clip {
    std::vector<int16_t> samples;
    size_t frames = 0;
    double lengthMs = 0;
  };
  struct Voice {
    SoundId id = 0;
    std::shared_ptr<const Clip> clip;
    size_t position = 0;
    int loopsLeft = 0;  // negative: for ever
    float volume = 1;
  };

 private:
  std::optional<double> prepare(const std::string& name) override;
  void startVoice(SoundId id, const std::string& name, int loops, double volume) override;
  void stopVoice(SoundId id, bool ended) override;
  void voiceVolume(SoundId id, double volume) override;

  static void mixCallback(void* self, Uint8* stream, int len);
  void mix(int16_t* out, size_t frames);

  Options options_;
  SDL_AudioDeviceID device_ = 0;
  bool sdlAudioStarted_ = false;
  int rate_ = 44100;
  std::map<std::string, std::shared_ptr<const Clip>> clips_;
  std::set<std::string> bad_;
  // Shared with the audio callback; guarded by SDL_LockAudioDevice.
  std::vector<Voice> voices_;
  std::vector<int32_t> accumulator_;
};

}  // namespace platform
