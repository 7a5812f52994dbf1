#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "StandInFightScreen.h"
#include "card/controller/fight/FightController.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Json.h"
#include "platform/ports/FakeSoundSystem.h"
#include "platform/ports/Ports.h"
#include "ria/utils/managers/SoundManager.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

namespace fight_test {

using card::fight::FightController;
using card::fight::FightInfo;
using fight_standin::StandInFightScreen;
using platform::Json;
using FC = FightController;

// A missing file reads as empty text, which the parser rejects by throwing, so a wrong name fails
// here and not later in the battle.
inline Json loadJson(const std::string& name) {
  std::ifstream in(testsupport::fixturePath(name));
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// A virtual clock, the battle fixture's static cards and runes, the player
// as the attacker of the fixture, and the stand-in screen under the
// playback.
class FightTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    platform::Ports::installSound(std::make_unique<platform::FakeSoundSystem>());
    ASSERT_TRUE(card::factory::VoFactory::initCard(loadJson("fight/cards.json")).ok());
    ASSERT_TRUE(card::factory::VoFactory::initRune(loadJson("fight/runes.json")).ok());
    card::user::UserInfo::getInstance().userInfoVo.Uid = "7";
    FC::Hooks hooks;
    // The delay is read when the controller asks for a screen, so a test has to set it before
    // starting the battle.
    hooks.makeScreen = [this] { return std::make_unique<StandInFightScreen>(delay); };
    hooks.mainMc = [this] { return &stage(); };
    hooks.hideFeatureScreens = [] {};
    hooks.wayBack = [this](int type) { wayBacks.push_back(type); };
    hooks.showRewards = [this](const Json& data, const Json& cards, const Json& runes, const Json& chips,
                               const Json& points, const Json& cardChips, std::function<void()> done) {
      rewards = Json{{"data", data},   {"cards", cards},   {"runes", runes},
                     {"chips", chips}, {"points", points}, {"cardChips", cardChips}};
      if (done) done();
      if (closeRewardsAtOnce) FC::getInstance().rewardPopupClose();
    };
    FC::setHooks(hooks);
    FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_FREE;
  }
  void TearDown() override {
    FC::getInstance().resetFight();
    // The hooks capture this fixture and must be gone before it is destroyed; the reset comes
    // first, while the battle can still call them.
    FC::setHooks({});
    FC::isMonsterAttack = false;
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
    card::factory::VoFactory::resetForTests();
    card::dialog::DataLoading::resetForTests();
    ria::SoundManager::destroyForTests();
    platform::Ports::reset();
  }

  FC& fc() { return FC::getInstance(); }
  StandInFightScreen* screen() { return static_cast<StandInFightScreen*>(fc().fightView.get()); }
  // One tick of the playback clock.
  void tick() { h.advance(fc().tickDelay()); }
  // Ticks until the battle shows its result or stops at the choice, at most
  // limit ticks; returns the ticks taken, or -1.
  int playOut(int limit = 5000) {
    // The tick comes before the check, so a battle already standing at the choice still gets one,
    // and success returns at least 1.
    for (int i = 1; i <= limit; ++i) {
      tick();
      if (!screen()) return -1;
      if (screen()->resultShown || fc().actionStatus == FC::STATE_ACTION_SELECT) return i;
    }
    return -1;
  }

  int delay = 0;
  bool closeRewardsAtOnce = true;
  std::vector<int> wayBacks;
  Json rewards;
};

}  // namespace fight_test
