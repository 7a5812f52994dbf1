#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "PortsFixture.h"
#include "platform/ports/DesktopSoundSystem.h"
#include "support/Fixtures.h"

using namespace platform;

namespace {

// A WAV whose every sample is the same value.
std::vector<uint8_t> constantWav(int rate, int channels, size_t frames, int16_t value) {
  std::vector<uint8_t> wav = porttest::makeWav(rate, channels, frames);
  for (size_t i = 44; i + 1 < wav.size(); i += 2) {
    wav[i] = static_cast<uint8_t>(value);
    wav[i + 1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
  }
  return wav;
}

// SDL's "disk" audio driver writes the mixed stream to a file at the pace
// of a real device, so the mixer's output can be read back.
class SoundMixerTest : public porttest::PortsFixture {
 protected:
  SoundMixerTest() : dir(testsupport::makeTempDir("mixer")), out(dir + "/out.raw") {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  }
  ~SoundMixerTest() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    testsupport::removeTree(dir);
  }

  // Waits (real time, bounded) until the device wrote at least bytes.
  bool waitForOutput(uintmax_t bytes) {
    for (int i = 0; i < 300; ++i) {
      std::error_code ec;
      if (std::filesystem::file_size(out, ec) >= bytes && !ec) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  std::vector<int16_t> samples() {
    std::ifstream in(out, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> s(raw.size() / 2);
    std::memcpy(s.data(), raw.data(), s.size() * 2);
    return s;
  }

  std::string dir;
  std::string out;
};

}  // namespace

TEST_F(SoundMixerTest, MixesVoicesWithVolumeAndClipsTheSum) {
  Assets::instance().registerSound("half", constantWav(44100, 2, 4410, 16000));
  Assets::instance().registerSound("loud", constantWav(22050, 1, 2205, 30000));
  std::vector<int16_t> first, second;
  {
    DesktopSoundSystem sound(DesktopSoundSystem::Options{true, 44100});
    if (!sound.audible()) GTEST_SKIP() << "the disk audio driver could not be opened";
    sound.play("half", -1, 0.5);
    ASSERT_TRUE(waitForOutput(44100));
    first = samples();
    SoundId loud = sound.play("loud", -1, 1);
    size_t mark = first.size();
    ASSERT_TRUE(waitForOutput(mark * 2 + 88200));
    second = samples();
    second.erase(second.begin(), second.begin() + static_cast<std::ptrdiff_t>(mark));
    sound.stop(loud);
  }
  // The first voice alone at half volume, once the device started.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back(), 8000);
  // Later both together: 8000 + 30000 is clipped to the 16-bit range.
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.back(), 32767);
}

TEST_F(SoundMixerTest, AVoicePlaysOncePlusItsLoopsThenFallsSilent) {
  // 100 ms, played once and looped once more: exactly 2 x 4410 frames.
  Assets::instance().registerSound("half", constantWav(44100, 2, 4410, 16000));
  std::vector<int16_t> all;
  {
    DesktopSoundSystem sound(DesktopSoundSystem::Options{true, 44100});
    if (!sound.audible()) GTEST_SKIP() << "the disk audio driver could not be opened";
    sound.play("half", 1, 0.5);
    ASSERT_TRUE(waitForOutput(44100 * 4 / 2));  // half a second of output
    all = samples();
  }
  size_t voiced = static_cast<size_t>(std::count(all.begin(), all.end(), int16_t{8000}));
  EXPECT_EQ(voiced, 2u * 4410u * 2u);
  EXPECT_EQ(all.back(), 0);
}
