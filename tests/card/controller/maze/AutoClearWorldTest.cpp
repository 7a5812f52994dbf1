#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FeatureFixture.h"
#include "card/controller/maze/MazeController.h"
#include "card/model/maze/MazeInfo.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/maze/ClearMazeView.h"
#include "card/view/maze/MazeFightInfo.h"
#include "support/Fixtures.h"
#include "support/world/World.h"

namespace {

using card::maze::ClearMazeView;
using card::maze::MazeController;
using card::maze::MazeInfo;
using featuretest::Json;

// The automatic clearing of the local world's maze: three layers, the
// first with a chest, a monster and its guardian, the second passed with
// nothing left, the third with its guardian only, whose battle clears the
// maze.
class AutoClearWorld : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    world = std::make_unique<testsupport::World>(
        std::vector<std::string>{std::string(CARD_TEST_DATA_DIR) + "/world/default"});
    ASSERT_TRUE(world->ok()) << world->error();
    card::config::UrlConfig::HTTPROOT = world->url("game/");
    MazeController::Hooks hooks;
    hooks.mainClip = [this] { return main; };
    MazeController::setHooks(hooks);
    everyFrame([] { MazeController::getInstance().update(); });
    profile(Json{{"Level", 12}, {"Energy", 42}, {"EnergyMax", 50}, {"Coins", 15800}, {"Cash", 320}});
    MazeInfo::getInstance().Clear = 0;
  }
  void TearDown() override {
    MazeController::getInstance().dispose();
    MazeController::setHooks({});
    FeatureTest::TearDown();
    world.reset();
  }
  ClearMazeView* screen() { return MazeController::getInstance().clearMazeView(); }
  std::vector<std::string> fights() {
    std::vector<std::string> out;
    for (const auto& r : world->gameRequests("maze", "Battle"))
      out.push_back(r.params.at("Layer") + ":" + r.params.at("ItemIndex") + ":" + r.params.at("manual"));
    return out;
  }
  std::unique_ptr<testsupport::World> world;
};

TEST_F(AutoClearWorld, EveryRowIsFoughtOnceLayerByLayerAndTheRewardsAddUp) {
  MazeController::getInstance().autoClearAction(1);
  ASSERT_TRUE(waitFor([&] { return screen() != nullptr; }));
  EXPECT_EQ(screen()->parent(), main);
  EXPECT_EQ(screen()->status(), ClearMazeView::STATE_STOP);
  EXPECT_EQ(MazeController::getInstance().autoClearMazeArray.size(), 3u);
  tapName(screen(), "btn_attack");
  EXPECT_EQ(screen()->status(), ClearMazeView::STATE_WAITING);
  ASSERT_TRUE(waitFor([&] { return dialogShows(card::config::LanConfig::get("mazePass")); }, 30000))
      << testing::PrintToString(fights());
  // The chest and the monster by index, then the guardian; the empty second
  // layer is passed by; the third layer's guardian ends the run.
  EXPECT_EQ(fights(), (std::vector<std::string>{"1:3:0", "1:13:0", "1:30:0", "3:30:0"}));
  std::vector<std::string> layers;
  for (const auto& r : world->gameRequests("maze", "Info")) layers.push_back(r.params.at("Layer"));
  EXPECT_EQ(layers, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(vo().Coins, 15800 + 3 * 100 + 300);
  EXPECT_EQ(vo().Energy, 42 - 4 * 2);
  EXPECT_EQ(MazeInfo::getInstance().layer, 3);
  ASSERT_NE(screen(), nullptr);
  const auto rows = screen()->rows();
  ASSERT_EQ(rows.size(), 4u);
  for (const auto& row : rows) EXPECT_EQ(row->reward.value("Win", 0), 1) << row->layer << ":" << row->id;
  EXPECT_EQ(screen()->status(), ClearMazeView::STATE_STOP);
  screenshot("maze-clearing.png");

  // Scrolling a row's widget out and back shows its outcome again and adds
  // nothing more to the profile.
  screen()->recoveryCurFightInfo();
  EXPECT_EQ(vo().Coins, 16400);
  const size_t shows = world->gameRequests("maze", "Show").size();
  // OK closes the screen and asks for the maze panel again.
  tapName(main, "OK");
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("maze", "Show").size() == shows + 1; }));
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(AutoClearWorld, ABattleErrorPausesWithTheBattlesOwnTextAndContinueFightsTheSameCellAgain) {
  auto dir = testsupport::makeTempDir("autoclear-error");
  std::filesystem::create_directories(dir + "/game");
  std::ofstream(dir + "/game/maze.Battle.json") << R"({"status":0,"message":"server busy"})";
  world = std::make_unique<testsupport::World>(
      std::vector<std::string>{std::string(CARD_TEST_DATA_DIR) + "/world/default", dir});
  ASSERT_TRUE(world->ok());
  card::config::UrlConfig::HTTPROOT = world->url("game/");
  MazeController::getInstance().autoClearAction(1);
  ASSERT_TRUE(waitFor([&] { return screen() != nullptr; }));
  tapName(screen(), "btn_attack");
  ASSERT_TRUE(waitFor([&] { return screen()->status() == ClearMazeView::STATE_PAUSE; }));
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("clearMazeFightError")));
  EXPECT_FALSE(dialogShows(card::config::LanConfig::get("gsCodeError6"))) << "the auto-clear's own text";
  EXPECT_EQ(vo().Energy, 42) << "an error takes no energy";
  EXPECT_EQ(screen()->rows().size(), 1u);
  // The first tap closes the tip; Continue greys once it is taken.
  tapName(screen(), "btn_continue");
  h.frame();
  tapName(screen(), "btn_continue");
  ASSERT_TRUE(waitFor([&] { return fights().size() == 2; }));
  EXPECT_EQ(fights()[0], fights()[1]);
  EXPECT_EQ(screen()->rows().size(), 1u) << "the row is retried, not added again";
  testsupport::removeTree(dir);
}

TEST_F(AutoClearWorld, ARunWithTooLittleEnergyKeepsItsRowQueued) {
  profile(Json{{"Energy", 1}});
  MazeController::getInstance().autoClearAction(1);
  ASSERT_TRUE(waitFor([&] { return screen() != nullptr; }));
  tapName(screen(), "btn_attack");
  h.frame();
  EXPECT_EQ(screen()->status(), ClearMazeView::STATE_PAUSE);
  EXPECT_TRUE(screen()->rows().empty());
  EXPECT_EQ(MazeController::getInstance().autoClearMazeArray.size(), 3u) << "no row is lost";
  profile(Json{{"Energy", 10}});
  tapName(screen(), "btn_continue");
  ASSERT_TRUE(waitFor([&] { return fights().size() == 1; }));
  EXPECT_EQ(fights()[0], "1:3:0");
}

TEST_F(AutoClearWorld, EnergyRunningOutAfterAGuardianNeitherLosesNorRepeatsTheNextLayersRows) {
  // Enough for the first layer's three battles, then none.
  profile(Json{{"Energy", 6}});
  MazeController::getInstance().autoClearAction(1);
  ASSERT_TRUE(waitFor([&] { return screen() != nullptr; }));
  tapName(screen(), "btn_attack");
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("maze", "Info").size() == 3 && !card::dialog::DataLoading::isShown(); }));
  h.advance(600);
  EXPECT_EQ(fights(), (std::vector<std::string>{"1:3:0", "1:13:0", "1:30:0"}));
  EXPECT_EQ(screen()->status(), ClearMazeView::STATE_PAUSE);
  EXPECT_EQ(MazeController::getInstance().autoClearMazeArray.size(), 1u) << "the third layer's guardian waits";
  // Energy again: Continue goes on with the waiting row, and asks for no
  // layer a second time.
  profile(Json{{"Energy", 10}});
  h.frame();
  tapName(screen(), "btn_continue");
  ASSERT_TRUE(waitFor([&] { return dialogShows(card::config::LanConfig::get("mazePass")); }));
  EXPECT_EQ(fights().back(), "3:30:0");
  EXPECT_EQ(fights().size(), 4u);
  EXPECT_EQ(world->gameRequests("maze", "Info").size(), 3u);
  EXPECT_EQ(screen()->rows().size(), 4u);
}

}  // namespace
