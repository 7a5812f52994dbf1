#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../maze/FeatureFixture.h"
#include "card/controller/arena/MeritoriousController.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/worldBoss/WorldBossController.h"
#include "card/controller/worldBoss/WorldBossRewardController.h"
#include "card/factory/VoFactory.h"
#include "card/model/worldBoss/BossModel.h"
#include "card/util/MainClip.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/chat/ChatView.h"
#include "card/view/worldBoss/AutoWorldBossView.h"
#include "card/view/worldBoss/BossHpView.h"
#include "card/view/worldBoss/WorldBossView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/Fixtures.h"
#include "support/world/World.h"

namespace bosstest {

using card::worldBoss::BossModel;
using card::worldBoss::BossHpView;
using card::worldBoss::WorldBossController;
using card::worldBoss::WorldBossView;
using featuretest::Json;

// The world boss driven on the virtual clock against the local world (the
// default scenario with the boss variant, and the answers of a case laid
// over them), the world's small static data set, the screens on the test's
// main clip and the controllers stepped every frame as the frame loop does.
// The player: 320 diamonds, 15,800 coins, the new award layout and the
// automatic attack open.
class BossTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    // A battle record is only handed over here, never played.
    savedFight_ = card::fight::FightController::hooks();
    card::fight::FightController::setHooks({});
    dir_ = testsupport::makeTempDir("boss");
    BossModel::resetShared();
    BossHpView::resetForTests();
    loadDefaultStaticData();
    if (HasFatalFailure()) return;
    startWorld({});
    WorldBossController::Hooks hooks;
    hooks.mainClip = [this] { return main; };
    WorldBossController::setHooks(hooks);
    card::util::MainClip::setSource([this] { return main; });
    everyFrame([] {
      WorldBossController::getInstance().update();
      card::worldBoss::WorldBossRewardController::getInstance().update();
      card::arena::MeritoriousController::getInstance().update();
    });
    profile(Json{{"Uid", "500123"},
                 {"Level", 12},
                 {"Cash", 320},
                 {"Coins", 15800},
                 {"Exp", 2450},
                 {"PrevExp", 2200},
                 {"NextExp", 2800},
                 {"BossNew", 1},
                 {"actStatus", {{"autoBossOpen", 1}}}});
  }
  void TearDown() override {
    WorldBossController::setHooks({});
    card::chat::ChatController::setHooks({});
    card::chat::ChatView::setHooks({});
    card::util::MainClip::setSource(nullptr);
    FeatureTest::TearDown();
    card::fight::FightController::setHooks(savedFight_);
    card::card::ItemSkillView::resetForTests();
    card::factory::VoFactory::resetForTests();
    BossModel::resetShared();
    BossHpView::resetForTests();
    world.reset();
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  // A world of the default scenario, the boss variant and these game
  // answers over them.
  void startWorld(std::vector<std::pair<std::string, std::string>> files) {
    std::vector<std::string> dirs{scenario("default"), scenario("boss")};
    const std::string v = dir_ + "/v" + std::to_string(++variants_);
    std::filesystem::create_directories(v + "/game");
    for (const auto& [name, text] : files) std::ofstream(v + "/game/" + name) << text;
    dirs.push_back(v);
    if (world) {
      // The connections to the old world go first, so that it stops at once
      // instead of waiting for them to idle out.
      ria::HttpLoader::release();
      platform::HttpClient::releaseShared();
      card::error::ErrorController::install();
    }
    world.reset();
    world = std::make_unique<testsupport::World>(dirs);
    ASSERT_TRUE(world->ok()) << world->error();
    card::config::UrlConfig::HTTPROOT = world->url("game/");
    card::config::UrlConfig::CDNROOT = world->url("game/");
  }
  static std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }
  // A game answer of a scenario folder, as text.
  static std::string scenarioAnswer(const std::string& variant, const std::string& file) {
    std::ifstream in(scenario(variant) + "/game/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  WorldBossController& boss() { return WorldBossController::getInstance(); }
  WorldBossView* view() { return boss().view(); }
  card::worldBoss::AutoWorldBossView* panel() { return view() ? view()->autoView() : nullptr; }
  size_t sent(const std::string& doValue) { return world->gameRequests("worldboss", doValue).size(); }
  // Every request answered and handled.
  bool settled() {
    return waitFor([] { return ria::HttpLoader::pendingCount() == 0; });
  }
  // At least n requests of that kind sent, and every answer in.
  bool sentAndSettled(const std::string& doValue, size_t n) {
    return waitFor([&] { return sent(doValue) >= n && ria::HttpLoader::pendingCount() == 0; });
  }
  bool queuedOverlay() const { return card::dialog::DataLoading::isShown(BossModel::kQueueOverlay); }
  // The screen open with the world's boss data.
  void openScreen() {
    boss().showUI();
    ASSERT_TRUE(sentAndSettled("GetBoss", 1));
  }
  std::string text(const std::string& name) {
    platform::TextField* t = view()->field(name);
    return t ? t->text() : "<none>";
  }
  int title() { return view()->titleMc()->currentFrame(); }

  std::unique_ptr<testsupport::World> world;
  std::string dir_;
  int variants_ = 0;
  card::fight::FightController::Hooks savedFight_;
};

}  // namespace bosstest
