/*
 * Decodes WAV assets into clips of one format, 16-bit stereo at the mixer's rate, and mixes the
 * playing voices in SDL's audio callback. A sound must have been loaded by load() or prepare()
 * before startVoice() takes its clip from the cache. The voice list is shared with the audio
 * thread, so the main thread changes it only under the device lock, which SDL also holds during
 * the callback. Without a device, clips still load and tell their length, while the voice methods
 * do nothing.
 */
#include "platform/ports/DesktopSoundSystem.h"

#include <algorithm>
#include <cstring>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace platform {

namespace {

// Decodes WAV bytes into 16-bit stereo at rate. Error text on failure.
std::string decodeWav(const AssetBytes& bytes, int rate, DesktopSoundSystem::Clip& clip) {
  // SDL takes the size as an int, so anything larger is refused before the cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return "no WAV data";
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return SDL_GetError();
  SDL_AudioSpec source;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  // The 1 makes SDL close rw, on failure too, so it is not freed here.
  if (!SDL_LoadWAV_RW(rw, 1, &source, &buf, &len)) return SDL_GetError();
  SDL_AudioCVT cvt;
  // Negative is an error, 0 means the source already has the wanted format, and 1 means it must be
  // converted.
  int need = SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_S16SYS, 2, rate);
  if (need < 0) {
    SDL_FreeWAV(buf);
    return SDL_GetError();
  }
  // SDL converts in place, so the buffer needs room for the largest intermediate size, len times
  // len_mult.
  std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(need ? cvt.len_mult : 1));
  if (len > 0) std::memcpy(work.data(), buf, len);
  SDL_FreeWAV(buf);
  size_t outLen = len;
  if (need) {
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (SDL_ConvertAudio(&cvt) != 0) return SDL_GetError();
    outLen = static_cast<size_t>(cvt.len_cvt);
  }
  // A frame is two 16-bit samples, 4 bytes: 176400 bytes at a rate of 44100 give 44100 frames and
  // 1000 ms. An incomplete last frame is dropped.
  clip.frames = outLen / 4;
  clip.samples.resize(clip.frames * 2);
  if (clip.frames) std::memcpy(clip.samples.data(), work.data(), clip.frames * 4);
  clip.lengthMs = static_cast<double>(clip.frames) * 1000.0 / rate;
  return "";
}

}  // namespace

DesktopSoundSystem::DesktopSoundSystem() : DesktopSoundSystem(Options{}) {}

DesktopSoundSystem::DesktopSoundSystem(Options options) : options_(options) {
  rate_ = options_.rate > 0 ? options_.rate : 44100;
  if (!options_.openDevice || !Settings::instance().getFlag("audio", true)) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::info("sound", std::string("no audio, playing silently: ") + SDL_GetError());
    return;
  }
  // SDL counts subsystem starts, so a successful one needs exactly one quit: in the failure path
  // below, which clears the flag, or in the destructor.
  sdlAudioStarted_ = true;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = rate_;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &DesktopSoundSystem::mixCallback;
  want.userdata = this;
  SDL_AudioSpec have;
  // No allowed changes: SDL converts to the device for us, so the mixer
  // always works in this one format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Log::info("sound", std::string("no audio device, playing silently: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudioStarted_ = false;
    return;
  }
  // Sized before the device is unpaused, because the callback may run from then on.
  accumulator_.resize(static_cast<size_t>(have.samples) * 2);
  SDL_PauseAudioDevice(device_, 0);
}

DesktopSoundSystem::~DesktopSoundSystem() {
  // Closing the device ends the callback, which uses the voices and the accumulator; it must
  // happen before those members are destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (sdlAudioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool DesktopSoundSystem::load(const std::string& name) {
  // Decoded and bad names are settled here without asking the assets. A missing sound is
  // remembered in neither place, so it is looked up again next time.
  if (clips_.count(name)) return true;
  if (bad_.count(name)) return false;
  SharedBytes bytes = Assets::instance().sound(name);
  if (!bytes) return false;  // no such sound: silence, not an error
  auto clip = std::make_shared<Clip>();
  std::string error = decodeWav(*bytes, rate_, *clip);
  if (!error.empty()) {
    // Logged once: the name stays known as bad.
    bad_.insert(name);
    Log::warn("sound", "sound " + name + " cannot be decoded: " + error);
    return false;
  }
  clips_[name] = std::move(clip);
  return true;
}

// Looks only in the cache and gives -1 for a name not loaded; prepare() is the one that loads.
double DesktopSoundSystem::lengthMs(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? -1 : it->second->lengthMs;
}

std::optional<double> DesktopSoundSystem::prepare(const std::string& name) {
  if (!load(name)) return std::nullopt;
  return clips_[name]->lengthMs;
}

void DesktopSoundSystem::startVoice(SoundId id, const std::string& name, int loops, double volume) {
  if (!device_) return;
  Voice v;
  v.id = id;
  // The voice shares ownership of the clip. The mixer dereferences it without a test, so the name
  // must be loaded by now.
  v.clip = clips_[name];
  // Counts the repeats after the first pass: 2 plays the clip three times, and a negative count
  // repeats it without end.
  v.loopsLeft = loops;
  v.volume = static_cast<float>(volume);
  SDL_LockAudioDevice(device_);
  voices_.push_back(std::move(v));
  SDL_UnlockAudioDevice(device_);
}

void DesktopSoundSystem::stopVoice(SoundId id, bool) {
  if (!device_) return;
  // The clip is released here, on the main thread, after the lock.
  std::vector<Voice> gone;
  SDL_LockAudioDevice(device_);
  // The voices to keep are gathered at the front in their order; the tail, which holds every voice
  // with this id, is moved out and erased.
  auto it = std::stable_partition(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id != id; });
  gone.assign(std::make_move_iterator(it), std::make_move_iterator(voices_.end()));
  voices_.erase(it, voices_.end());
  SDL_UnlockAudioDevice(device_);
}

void DesktopSoundSystem::voiceVolume(SoundId id, double volume) {
  if (!device_) return;
  SDL_LockAudioDevice(device_);
  for (auto& v : voices_)
    if (v.id == id) v.volume = static_cast<float>(volume);
  SDL_UnlockAudioDevice(device_);
}

void DesktopSoundSystem::mixCallback(void* self, Uint8* stream, int len) {
  // len counts bytes, 4 to a stereo frame: 4096 bytes are 1024 frames.
  static_cast<DesktopSoundSystem*>(self)->mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len) / 4);
}

void DesktopSoundSystem::mix(int16_t* out, size_t frames) {
  // Runs on SDL's audio thread with the device lock held. It allocates
  // nothing after the first call and frees nothing: a finished voice just
  // falls silent until the main thread forgets it.
  size_t n = frames * 2;
  if (accumulator_.size() < n) accumulator_.resize(n);
  std::fill(accumulator_.begin(), accumulator_.begin() + static_cast<std::ptrdiff_t>(n), 0);
  for (auto& v : voices_) {
    const Clip& c = *v.clip;
    if (c.frames == 0) continue;
    for (size_t f = 0; f < frames; ++f) {
      // Tested before the samples are read, so a position at the end never indexes them. A
      // finished voice stays there and leaves the loop at once in later callbacks.
      if (v.position >= c.frames) {
        if (v.loopsLeft == 0) break;
        if (v.loopsLeft > 0) --v.loopsLeft;
        v.position = 0;
      }
      accumulator_[f * 2] += static_cast<int32_t>(c.samples[v.position * 2] * v.volume);
      accumulator_[f * 2 + 1] += static_cast<int32_t>(c.samples[v.position * 2 + 1] * v.volume);
      ++v.position;
    }
  }
  // Voices are summed in a wider type and limited only here: 30000 plus 10000 gives 40000, which
  // goes out as 32767 instead of wrapping round to a negative sample.
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<int16_t>(std::clamp(accumulator_[i], -32768, 32767));
}

}  // namespace platform
