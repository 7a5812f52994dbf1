#include <gtest/gtest.h>

#include "PortsFixture.h"
#include "platform/core/Log.h"
#include "platform/ports/DesktopSoundSystem.h"
#include "platform/ports/FakeSoundSystem.h"
#include "platform/ports/SoundCompleteEvent.h"

using namespace platform;

namespace {

// The desktop sound system without a device: the state logic under test is
// the same one that drives the mixer.
class SoundTest : public porttest::PortsFixture {
 protected:
  SoundTest() : sound(DesktopSoundSystem::Options{false, 44100}) {
    // 100 ms at 22050 Hz mono: converted to the mixer's 44100 Hz stereo.
    Assets::instance().registerSound("click", porttest::makeWav(22050, 1, 2205));
    // 250 ms at 44100 Hz stereo.
    Assets::instance().registerSound("bgm", porttest::makeWav(44100, 2, 11025));
    sound.on<SoundCompleteEvent>(SoundCompleteEvent::SOUND_COMPLETE, [this](SoundCompleteEvent& e) {
      completed.push_back(e.name + "@" + std::to_string(static_cast<int>(runtime.now())));
    });
  }

  DesktopSoundSystem sound;
  std::vector<std::string> completed;
};

}  // namespace

TEST_F(SoundTest, MissingOrBrokenSoundsAreSilent) {
  std::vector<std::string> logged;
  Log::setSink([&](Log::Level, const std::string& c, const std::string& m) { logged.push_back(c + ": " + m); });
  EXPECT_FALSE(sound.load("no-such-sound"));
  EXPECT_EQ(sound.play("no-such-sound", 0, 1), 0u);
  EXPECT_FALSE(sound.isNamePlaying("no-such-sound"));
  EXPECT_TRUE(sound.playing().empty());
  sound.stop(0);
  sound.setVolume(0, 0.5);
  sound.fade(0, 0, 100);
  runtime.advance(200);
  EXPECT_TRUE(completed.empty());
  EXPECT_TRUE(logged.empty());  // a missing name is no error

  Assets::instance().registerSound("broken", {'R', 'I', 'F', 'F', 1, 2, 3});
  EXPECT_FALSE(sound.load("broken"));
  EXPECT_EQ(sound.play("broken"), 0u);
  Log::setSink(nullptr);
}

TEST_F(SoundTest, DecodesAndConvertsToTheMixerRate) {
  EXPECT_FALSE(sound.audible());
  ASSERT_TRUE(sound.load("click"));
  EXPECT_NEAR(sound.lengthMs("click"), 100.0, 0.1);
  ASSERT_TRUE(sound.load("bgm"));
  EXPECT_NEAR(sound.lengthMs("bgm"), 250.0, 0.1);
}

TEST_F(SoundTest, LoopsCountRepeatsAfterTheFirstPlay) {
  struct Case {
    int loops;
    int endsAtMs;  // -1: still playing after 10 s
  };
  for (Case c : {Case{0, 100}, Case{1, 200}, Case{4, 500}, Case{-1, -1}, Case{-5, -1}}) {
    SCOPED_TRACE(c.loops);
    completed.clear();
    double start = runtime.now();
    SoundId id = sound.play("click", c.loops, 1);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(sound.playing()[0].loops, c.loops < 0 ? SoundSystem::LOOP_FOREVER : c.loops);
    if (c.endsAtMs < 0) {
      runtime.advance(10000);
      EXPECT_TRUE(sound.isPlaying(id));
      sound.stop(id);
      runtime.advance(100);
      EXPECT_TRUE(completed.empty());  // stopping sends no completion
    } else {
      runtime.advance(c.endsAtMs - 1);
      EXPECT_TRUE(sound.isPlaying(id));
      runtime.advance(1);
      EXPECT_FALSE(sound.isPlaying(id));
      ASSERT_EQ(completed.size(), 1u);
      EXPECT_EQ(completed[0], "click@" + std::to_string(static_cast<int>(start) + c.endsAtMs));
    }
  }
}

TEST_F(SoundTest, StoppedSoundPlayedAgainIsNotEndedByTheOldTimer) {
  SoundId first = sound.play("click");
  runtime.advance(50);
  sound.stop(first);
  SoundId second = sound.play("click");
  runtime.advance(60);  // the first play's end passes
  EXPECT_TRUE(sound.isPlaying(second));
  EXPECT_TRUE(completed.empty());
  runtime.advance(40);
  EXPECT_FALSE(sound.isPlaying(second));
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(SoundTest, VolumesAreClampedAndQueried) {
  SoundId a = sound.play("bgm", -1, 0.4);
  SoundId b = sound.play("click", -1, 7);
  SoundId c = sound.play("click", -1, -1);
  EXPECT_DOUBLE_EQ(sound.volume(a), 0.4);
  EXPECT_DOUBLE_EQ(sound.volume(b), 1.0);
  EXPECT_DOUBLE_EQ(sound.volume(c), 0.0);
  sound.setVolume(a, 0.9);
  EXPECT_DOUBLE_EQ(sound.volume(a), 0.9);
  EXPECT_TRUE(sound.isNamePlaying("click"));
  sound.stopName("click");
  EXPECT_FALSE(sound.isNamePlaying("click"));
  ASSERT_EQ(sound.playing().size(), 1u);
  EXPECT_EQ(sound.playing()[0].name, "bgm");
  sound.stopAll();
  EXPECT_TRUE(sound.playing().empty());
  EXPECT_DOUBLE_EQ(sound.volume(a), 0.0);
}

TEST_F(SoundTest, FadesFollowTheRuntimeClock) {
  SoundId id = sound.play("bgm", -1, 1);
  sound.fade(id, 0.2, 1000);
  EXPECT_DOUBLE_EQ(sound.volume(id), 1.0);
  runtime.advance(500);
  EXPECT_NEAR(sound.volume(id), 0.6, 0.03);
  runtime.advance(600);
  EXPECT_DOUBLE_EQ(sound.volume(id), 0.2);
  EXPECT_TRUE(sound.isPlaying(id));

  // A fade-out stops the sound at its end, without a completion.
  sound.fade(id, 0, 400, true);
  runtime.advance(300);
  EXPECT_TRUE(sound.isPlaying(id));
  runtime.advance(200);
  EXPECT_FALSE(sound.isPlaying(id));
  EXPECT_TRUE(completed.empty());
}

TEST_F(SoundTest, AnExplicitVolumeOrANewFadeTakesOverARunningFade) {
  SoundId id = sound.play("bgm", -1, 1);
  sound.fade(id, 0, 1000, true);
  runtime.advance(300);
  sound.setVolume(id, 0.8);
  runtime.advance(2000);
  EXPECT_TRUE(sound.isPlaying(id));  // the fade-out and its stop were cancelled
  EXPECT_DOUBLE_EQ(sound.volume(id), 0.8);

  sound.fade(id, 0, 1000, true);
  runtime.advance(500);
  sound.fade(id, 1, 100);
  runtime.advance(2000);
  EXPECT_TRUE(sound.isPlaying(id));
  EXPECT_DOUBLE_EQ(sound.volume(id), 1.0);
}

TEST_F(SoundTest, ZeroLengthFadeAppliesAtOnce) {
  SoundId id = sound.play("bgm", -1, 1);
  sound.fade(id, 0.3, 0);
  EXPECT_DOUBLE_EQ(sound.volume(id), 0.3);
  sound.fade(id, 0, 0, true);
  EXPECT_FALSE(sound.isPlaying(id));
}

TEST_F(SoundTest, FakeRecordsPlaysStopsVolumesAndFinishes) {
  FakeSoundSystem fake;
  std::vector<std::string> done;
  fake.on<SoundCompleteEvent>(SoundCompleteEvent::SOUND_COMPLETE,
                              [&](SoundCompleteEvent& e) { done.push_back(e.name); });
  fake.setMissing("gone");
  fake.setLength("jingle", 300);
  SoundId bgm = fake.play("bgm", -1, 0.5);
  SoundId jingle = fake.play("jingle", 0, 1);
  EXPECT_EQ(fake.play("gone"), 0u);
  EXPECT_EQ(fake.silent(), std::vector<std::string>{"gone"});
  ASSERT_EQ(fake.plays().size(), 2u);
  EXPECT_EQ(fake.plays()[0].name, "bgm");
  EXPECT_EQ(fake.plays()[0].loops, -1);
  EXPECT_DOUBLE_EQ(fake.plays()[0].volume, 0.5);

  fake.setVolume(bgm, 0.25);
  fake.fade(bgm, 0, 200, true);
  ASSERT_EQ(fake.fades().size(), 1u);
  EXPECT_TRUE(fake.fades()[0].stopAtEnd);
  runtime.advance(300);
  EXPECT_FALSE(fake.isPlaying(bgm));
  EXPECT_FALSE(fake.isPlaying(jingle));
  EXPECT_EQ(fake.stops(), std::vector<SoundId>{bgm});
  EXPECT_EQ(fake.ended(), std::vector<SoundId>{jingle});
  EXPECT_EQ(done, std::vector<std::string>{"jingle"});
  ASSERT_FALSE(fake.volumeChanges().empty());
  EXPECT_DOUBLE_EQ(fake.volumeChanges().front().volume, 0.25);

  // A sound without a length plays until the test finishes it.
  SoundId voice = fake.play("voice");
  runtime.advance(10000);
  EXPECT_TRUE(fake.isPlaying(voice));
  fake.finish(voice);
  EXPECT_TRUE(fake.isPlaying(voice));
  frame();
  EXPECT_FALSE(fake.isPlaying(voice));
  EXPECT_EQ(done.back(), "voice");
}
