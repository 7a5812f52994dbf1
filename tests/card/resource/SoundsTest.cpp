/*
 * Checks how Sounds passes music and effects on to the sound port, and how two settings hold them
 * back. The fixture installs a fake sound system that records the plays, and gives Sounds a gate
 * that reads two flags of the fixture. The tests then ask SoundManager what is playing and the
 * fake what it was told.
 */
#include <gtest/gtest.h>

#include "card/resource/Sounds.h"
#include "platform/ports/FakeSoundSystem.h"
#include "platform/ports/PortsFixture.h"
#include "ria/utils/managers/SoundManager.h"

using card::resource::Sounds;
using platform::FakeSoundSystem;
using ria::SoundManager;

namespace {

class SoundsTest : public porttest::PortsFixture {
 protected:
  SoundsTest() {
    auto fake = std::make_unique<FakeSoundSystem>();
    // The plain pointer is taken before the move, since the fake then belongs to Ports.
    sound = fake.get();
    platform::Ports::installSound(std::move(fake));
    SoundManager::destroyForTests();
    // The gate reads the fields when it is called, so a test changes a setting by assigning to
    // music or effects.
    Sounds::setGate({[this] { return music; }, [this] { return effects; }});
  }
  ~SoundsTest() override {
    // The gate's lambdas hold this, so they are dropped before the fixture is gone.
    Sounds::setGate({});
    SoundManager::destroyForTests();
  }
  bool playing(const char* id) { return SoundManager::getInstance().isPlaying(id); }

  FakeSoundSystem* sound = nullptr;
  bool music = true;
  bool effects = true;
};

}  // namespace

TEST_F(SoundsTest, MusicIsEndlessAndEffectsPlayOnceByDefault) {
  Sounds::playMusic(Sounds::STAGE_MUSIC);
  Sounds::playSound(Sounds::ROUND_BUTTON);
  ASSERT_EQ(sound->plays().size(), 2u);
  EXPECT_EQ(sound->plays()[0].name, "sound_stageMusic");
  EXPECT_EQ(sound->plays()[0].loops, platform::SoundSystem::LOOP_FOREVER);
  EXPECT_EQ(sound->plays()[1].name, "sound_roundBottonSound");
  EXPECT_EQ(sound->plays()[1].loops, 0);
  Sounds::stopMusic(Sounds::STAGE_MUSIC);
  EXPECT_FALSE(playing(Sounds::STAGE_MUSIC));
  EXPECT_TRUE(playing(Sounds::ROUND_BUTTON));
  Sounds::stopSounds();
  EXPECT_TRUE(sound->playing().empty());
}

TEST_F(SoundsTest, EachSettingGatesItsOwnKindAndSwitchingOffStopsNothing) {
  struct Case {
    bool music, effects;
    bool musicPlays, effectPlays;
  };
  const Case cases[] = {{false, true, false, true}, {true, false, true, false}, {false, false, false, false}};
  for (const Case& cs : cases) {
    SCOPED_TRACE(std::to_string(cs.music) + std::to_string(cs.effects));
    // Clears what the case before left playing, which the checks below would otherwise count as
    // this case's.
    Sounds::stopSounds();
    music = cs.music;
    effects = cs.effects;
    Sounds::playMusic(Sounds::STAGE_MUSIC);
    Sounds::playSound(Sounds::CLOSE_VIEW, 0);
    EXPECT_EQ(playing(Sounds::STAGE_MUSIC), cs.musicPlays);
    EXPECT_EQ(playing(Sounds::CLOSE_VIEW), cs.effectPlays);
  }
  music = effects = true;
  Sounds::playMusic(Sounds::BATTLE_MUSIC);
  effects = false;
  EXPECT_TRUE(playing(Sounds::BATTLE_MUSIC)) << "the gate only drops new plays";
}

TEST_F(SoundsTest, AnUnsetGateReadsAsOnAndAMissingSoundIsSilent) {
  Sounds::setGate({});
  EXPECT_TRUE(Sounds::isMusicOpen());
  EXPECT_TRUE(Sounds::isAudioOpen());
  sound->setMissing(Sounds::skillSound(40));
  Sounds::playSound(Sounds::skillSound(40));
  EXPECT_EQ(sound->silent(), std::vector<std::string>{"SKILL_SOUND_40"});
  EXPECT_FALSE(playing("SKILL_SOUND_40"));
}
