/*
 * Plays sounds by name through the manager and compares two views of the result: the manager's
 * table of active names and the fake sound port's record of plays, stops and volumes. The two can
 * differ on purpose, as when a name has left the table while its sound is still fading. Time moves
 * when a test calls advance(), which takes milliseconds, while fade lengths are given to the
 * manager in seconds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ports/FakeSoundSystem.h"
#include "platform/ports/PortsFixture.h"
#include "ria/utils/managers/SoundManager.h"

using platform::FakeSoundSystem;
using ria::SoundManager;

namespace {

class SoundManagerTest : public porttest::PortsFixture {
 protected:
  SoundManagerTest() {
    auto fake = std::make_unique<FakeSoundSystem>();
    // The raw pointer must be taken before the move, which leaves the local empty. The port owns
    // the fake from then on, and this pointer just observes it.
    sound = fake.get();
    platform::Ports::installSound(std::move(fake));
    SoundManager::destroyForTests();
  }
  ~SoundManagerTest() override { SoundManager::destroyForTests(); }

  SoundManager& manager() { return SoundManager::getInstance(); }
  void advance(double ms) { runtime.advance(ms); }

  FakeSoundSystem* sound = nullptr;
};

}  // namespace

TEST_F(SoundManagerTest, LoopCountsArePlaysAndOnlyCountedLoopsLeaveTheTableWhenDone) {
  struct Case {
    int loop;
    int portLoops;  // repeats after the first play
    bool inTableAfterEnd;
  };
  // A positive count n reaches the port as n - 1 repeats, so 3 plays become 2. Both -1 and 0 pass
  // through unchanged, and their names stay in the table: 0 plays once, yet its name remains after
  // the end.
  const Case cases[] = {{-1, -1, true}, {0, 0, true}, {1, 0, false}, {3, 2, false}};
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.loop);
    std::string name = "snd" + std::to_string(cs.loop);
    sound->setLength(name, 100);
    manager().play(name, cs.loop);
    ASSERT_FALSE(sound->plays().empty());
    EXPECT_EQ(sound->plays().back().name, name);
    EXPECT_EQ(sound->plays().back().loops, cs.portLoops);
    EXPECT_TRUE(manager().isPlaying(name));
  }
  // Far beyond the longest counted sound, three plays of 100 ms.
  advance(1000);
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.loop);
    EXPECT_EQ(manager().isPlaying("snd" + std::to_string(cs.loop)), cs.inTableAfterEnd);
  }
  EXPECT_TRUE(sound->isNamePlaying("snd-1")) << "endless music plays on";
  EXPECT_FALSE(sound->isNamePlaying("snd3"));
}

TEST_F(SoundManagerTest, TheFirstOfTwoQuickPlaysTakesTheNameOutOfTheTableWhenItEnds) {
  const std::string tap = "sound_roundBottonSound";
  sound->setLength(tap, 300);
  manager().play(tap);
  platform::SoundId first = manager().getActiveChannel(tap);
  advance(100);
  manager().play(tap);
  platform::SoundId second = manager().getActiveChannel(tap);
  EXPECT_NE(first, second);
  EXPECT_EQ(sound->plays().size(), 2u) << "both play";
  // The clock is now at 350 ms. The first play ended at 300, while the second began at 100 and
  // runs until 400.
  advance(250);
  EXPECT_FALSE(sound->isPlaying(first));
  EXPECT_TRUE(sound->isPlaying(second));
  EXPECT_FALSE(manager().isPlaying(tap)) << "the first one's end cleared the name";
}

TEST_F(SoundManagerTest, AMissingSoundPlaysNothingAndLeavesTheTableAlone) {
  manager().play("music");
  sound->setMissing("nothing_here");
  // Asking for an endless loop shows that a missing sound does not enter the table even where the
  // name would otherwise stay there.
  manager().play("nothing_here", -1);
  EXPECT_FALSE(manager().isPlaying("nothing_here"));
  EXPECT_EQ(manager().getActiveSounds(), std::vector<std::string>{"music"});
  EXPECT_EQ(sound->silent(), std::vector<std::string>{"nothing_here"});
  // Stopping or changing a name that is not in the table must do nothing, and the count below
  // stays at the one play of "music".
  manager().stop("nothing_here", 2);
  manager().setVolume("nothing_here", 0.5);
  EXPECT_EQ(sound->plays().size(), 1u);
}

TEST_F(SoundManagerTest, StopWithAFadeKeepsTheSoundAudibleWhileTheNameIsGone) {
  manager().play("music", -1);
  // The id has to be fetched before stop(), because afterwards the name no longer leads to the
  // sound.
  platform::SoundId id = manager().getActiveChannel("music");
  manager().stop("music", 2);
  EXPECT_FALSE(manager().isPlaying("music"));
  EXPECT_TRUE(sound->isPlaying(id));
  advance(1000);
  // Ease-out quadratic: three quarters of the way down at half time.
  EXPECT_NEAR(sound->volume(id), 0.25, 0.03);
  EXPECT_TRUE(sound->isPlaying(id));
  // 2100 ms in total, just past the two-second fade. The port is told to stop once, at the end of
  // the fade.
  advance(1100);
  EXPECT_FALSE(sound->isPlaying(id));
  EXPECT_EQ(sound->stops(), std::vector<platform::SoundId>{id});
}

TEST_F(SoundManagerTest, StopAllStopsMusicAndEffectsAlike) {
  manager().play("music", -1);
  manager().play("effect", 1);
  manager().stopAll();
  EXPECT_TRUE(manager().getActiveSounds().empty());
  EXPECT_TRUE(sound->playing().empty());
}

TEST_F(SoundManagerTest, VolumesFadesAndTheMasterVolume) {
  manager().defaultVolume = 0.8;
  manager().play("music", -1);
  platform::SoundId music = manager().getActiveChannel("music");
  EXPECT_DOUBLE_EQ(sound->volume(music), 0.8) << "volume -1 is the default volume";

  manager().play("intro", -1, 0.6, 1);
  platform::SoundId intro = manager().getActiveChannel("intro");
  EXPECT_DOUBLE_EQ(sound->plays().back().volume, 0) << "a fade starts silent";
  advance(1100);
  EXPECT_NEAR(sound->volume(intro), 0.6, 1e-9);

  // The port hears a sound's own volume times the master: 0.8 * 0.5 = 0.4 and 0.6 * 0.5 = 0.3. A
  // volume set later is scaled the same way, so 1 becomes 0.5.
  manager().setGlobalVolume(0.5);
  EXPECT_NEAR(sound->volume(music), 0.4, 1e-9);
  EXPECT_NEAR(sound->volume(intro), 0.3, 1e-9);
  manager().setVolume("music", 1);
  EXPECT_NEAR(sound->volume(music), 0.5, 1e-9);
  // The second argument is a fade of one second, hence the 1100 ms before the check. The sound's
  // own volume of 1 is then heard in full.
  manager().setGlobalVolume(1, 1);
  advance(1100);
  EXPECT_NEAR(sound->volume(music), 1, 1e-9);

  manager().setPan("music", -1);
  EXPECT_DOUBLE_EQ(manager().panOf("music"), -1);
  EXPECT_NEAR(sound->volume(music), 1, 1e-9) << "a pan change keeps the volume";

  // The prefix goes into the name the port receives, while the table keeps the bare name. Callers
  // go on asking for "boom".
  manager().resUrl = "sfx/";
  manager().play("boom");
  EXPECT_EQ(sound->plays().back().name, "sfx/boom");
  EXPECT_TRUE(manager().isPlaying("boom"));
}
