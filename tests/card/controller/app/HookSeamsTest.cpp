#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "card/controller/user/WorldFixture.h"
#include "platform/core/Log.h"
#include "ria/utils/HookRegistry.h"

namespace {

// Every hook that start-up leaves empty, one row each, sorted by name, with
// the feature that will fill it. A feature that lands and fills a hook
// takes its row out; a feature that adds a hook it cannot fill yet adds one.
const std::vector<std::pair<std::string, std::string>> kWaiting = {
    {"ArenaController.tsbRank", "cross-server battle"},
    {"ArenaController.tsbRankRewards", "cross-server battle"},
    {"ArenaController.tsbWinLoseRewards", "cross-server battle"},
    {"ChatController.fightingSocket", "peak war"},
    {"FactionBattleController.teamServerOverView", "cross-server battle"},
    {"FactionBattleController.teamServerRewards", "cross-server battle"},
    {"FactionBattleController.teamServerStatus", "cross-server battle"},
    {"FactionBattleController.teamServerVideos", "cross-server battle"},
    {"FightController.battleConnectionHost", "peak war"},
    {"FightView.closeComments", "peak war"},
    {"FightView.readdTopView", "peak war"},
    {"RewardSlideshow.afterLevelBanner", "tutorial"},
    {"ShopModel.buySelectedProduct", "shop product list"},
    {"TeamMazeController.createTower", "team maze map"},
    {"TeamMazeController.enterTower", "team maze map"},
    {"TeamMazeController.removeRole", "team maze map"},
    {"TeamMazeController.stateReceive", "team maze map"},
    {"TeamMazeMapController.hideTeamRoom", "team-maze lobby"},
    {"TeamMazeMapController.refreshTowerList", "team-maze lobby"},
    {"TeamMazeMapController.roomMembers", "team-maze lobby"},
    {"TeamMazeMapController.sendPacket", "team-maze lobby"},
};

class HookSeamsTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    platform::Log::setEnabled("hooks");
    platform::Log::setSink([this](platform::Log::Level, const std::string& category, const std::string& message) {
      if (category == "hooks") logged.push_back(message);
    });
  }
  void TearDown() override {
    platform::Log::setSink(nullptr);
    platform::Log::setEnabled("");
    WorldTest::TearDown();
  }
  std::vector<std::string> logged;
};

TEST_F(HookSeamsTest, StartUpLeavesEmptyOnlyTheHooksWhoseFeatureIsNotBuiltYet) {
  // The tables as a new process finds them, whatever tests ran before.
  ria::HookRegistry::resetAll();
  startWorld();
  startToLogin();
  tapOn(find("btn_udid"));
  ASSERT_TRUE(waitFor([&] { return lobbyOpen(); }));

  EXPECT_EQ(ria::HookRegistry::incompleteTables(), std::vector<std::string>{})
      << "every table lists all its hooks";
  for (size_t i = 1; i < kWaiting.size(); ++i)
    EXPECT_LT(kWaiting[i - 1].first, kWaiting[i].first) << "the table stays sorted, one row per hook";

  std::map<std::string, std::string> waiting(kWaiting.begin(), kWaiting.end());
  const std::vector<std::string> empty = ria::HookRegistry::emptyHooks();
  for (const std::string& name : empty)
    EXPECT_TRUE(waiting.count(name)) << name << " is empty and no feature is named to fill it";
  for (const auto& [name, feature] : kWaiting)
    EXPECT_NE(std::find(empty.begin(), empty.end(), name), empty.end())
        << name << " is filled now: take its row (" << feature << ") out";

  // The debug log named each of them once, when start-up was done.
  std::vector<std::string> named;
  for (const std::string& line : logged) named.push_back(line.substr(0, line.find(' ')));
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, empty);
}

}  // namespace
