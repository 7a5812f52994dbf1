#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../maze/FeatureFixture.h"
#include "card/controller/arena/ArenaController.h"
#include "card/model/arena/ArenaInfo.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/ArenaView.h"
#include "platform/display/TextField.h"
#include "platform/time/Clock.h"
#include "support/Fixtures.h"
#include "support/world/World.h"

namespace arenatest {

using card::arena::ArenaController;
using card::arena::ArenaInfo;
using card::arena::ArenaUI;
using card::arena::ThiefInfo;
using featuretest::Json;

// The arena driven on the virtual clock against the local world (its
// default scenario, with the answers of a case laid over it), the hub
// stepped every frame as the application's frame loop does, and the
// player of the world in the profile: level 12, 320 diamonds, 5 ranked
// fights left.
class ArenaTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    dir_ = testsupport::makeTempDir("arena");
    startWorld({});
    ArenaController::Hooks hooks;
    hooks.mainClip = [this] { return main; };
    ArenaController::setHooks(hooks);
    everyFrame([] { ArenaController::getInstance().update(); });
    profile(Json{{"Uid", "500123"}, {"Level", 12}, {"Cash", 320}, {"RankTimes", 5}});
  }
  void TearDown() override {
    ArenaController::getInstance().hideUI();
    ArenaController::setHooks({});
    FeatureTest::TearDown();
    world.reset();
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  void startWorld(std::vector<std::pair<std::string, std::string>> files) {
    std::vector<std::string> dirs{std::string(CARD_TEST_DATA_DIR) + "/world/default"};
    const std::string v = dir_ + "/v" + std::to_string(++variants_);
    std::filesystem::create_directories(v + "/game");
    for (const auto& [name, text] : files) std::ofstream(v + "/game/" + name) << text;
    dirs.push_back(v);
    world = std::make_unique<testsupport::World>(dirs);
    ASSERT_TRUE(world->ok()) << world->error();
    card::config::UrlConfig::HTTPROOT = world->url("game/");
    card::config::UrlConfig::CDNROOT = world->url("game/");
  }
  ArenaController& hub() { return ArenaController::getInstance(); }
  ArenaUI* ui() { return hub().arenaUI(); }
  size_t sent(const std::string& doValue, const std::string& script = "arena") {
    return world->gameRequests(script, doValue).size();
  }
  // Every answer in and the busy overlay down.
  bool settled() {
    return waitFor([] { return !card::dialog::DataLoading::isShown(); });
  }
  // The screen open in a state with the world's rivals.
  void openWithRivals(int state) {
    hub().showUI();
    if (state == ArenaUI::STATE_FREE_FIGHT) hub().openFreeFightAction();
    if (state == ArenaUI::STATE_RANK_FIGHT) hub().openRankFightAction();
    if (state == ArenaUI::STATE_RANK) hub().openRankAction(1, 150);
    ASSERT_TRUE(waitFor([&] { return ui() && ui()->status == state && ui()->verticalAchSlide; }));
    ASSERT_TRUE(settled());
  }
  std::string timerText() {
    platform::TextField* t = ui()->text("mc_timer", "txt_time");
    return t ? t->text() : "<none>";
  }
  bool shown(const std::string& part) {
    platform::DisplayObject* o = ui()->part(part);
    return o && o->visible();
  }
  // One frame after the clock jumped ahead by ms, as a long frame would.
  void longFrame(double ms) {
    auto& clock = static_cast<platform::VirtualClock&>(runtime().clock());
    clock.setNow(clock.now() + ms);
    runtime().runFrame();
  }

  std::unique_ptr<testsupport::World> world;
  std::string dir_;
  int variants_ = 0;
};

}  // namespace arenatest
