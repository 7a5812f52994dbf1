#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/stage/StageController.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/stage/StageInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/stage/StageView.h"
#include "card/view/story/DialogPanel.h"
#include "card/vo/stage/MapVo.h"
#include "card/vo/stage/StageVo.h"
#include "platform/core/Json.h"
#include "platform/display/Sprite.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/SharedObject.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

namespace stage_test {

using card::stage::MapVo;
using card::stage::StageController;
using card::stage::StageInfo;
using card::stage::StageView;
using card::stage::StageVo;
using platform::Json;

// One dialogue entry of the fixture maps.
inline Json line(int side, const std::string& icon, const std::string& npc, const std::string& text) {
  return Json{{"Orientations", std::to_string(side)}, {"Icon", icon}, {"NPC", npc}, {"Dialogue", text}};
}

// Two maps of the campaign as the static data gives them. Map "1" (rank 0):
// stages 1 to 3 ordinary, 4 the boss, 5 a hidden branch of stage 3 and 6 the
// maze entrance; map "2" (rank 1) needs 6 stars of map 1 and its boss.
// Stage 2 has a story before its first fight and after its first clear.
inline Json campaignMaps() {
  auto levels = [](int n) {
    Json out = Json::array();
    for (int l = 0; l < n; ++l)
      out.push_back({{"EnergyExpend", std::to_string(2 + l)},
                     {"AchievementText", "Win in " + std::to_string(10 + l)},
                     {"Hint", "1"},
                     {"FirstBonusWin", l == 0   ? "Card_7_1"
                                       : l == 1 ? "Exp_50"
                                                : "Rune_3_1"}});
    return out;
  };
  // Named as a game server names its stages: the client adds "Stage" or
  // "Maze" itself where it says which one.
  const std::map<std::string, std::string> names{{"1", "Greenwood"},   {"2", "Mossy Ford"}, {"3", "Old Mill"},
                                                 {"4", "Wolf Hollow"}, {"5", "Fern Glade"}, {"6", "Goblin Den"},
                                                 {"7", "Ashfield"},    {"8", "Crow Bridge"}};
  auto stage = [&](const std::string& id, const std::string& map, int rank, int type, const std::string& prev,
                   const std::string& next, const std::string& branch) {
    return Json{{"MapStageDetailId", id},
                {"MapStageId", map},
                {"Name", names.at(id)},
                {"Rank", std::to_string(rank)},
                {"Type", std::to_string(type)},
                {"Prev", prev},
                {"Next", next},
                {"NextBranch", branch},
                {"X", std::to_string(100 + rank * 120)},
                {"Y", "200"},
                {"Levels", type == 3 ? Json::array() : levels(3)}};
  };
  Json map1Stages = Json::array({stage("1", "1", 0, 1, "", "2", "0"), stage("2", "1", 1, 1, "1", "3", "0"),
                                 stage("3", "1", 2, 1, "2", "4", "5"), stage("4", "1", 3, 2, "3", "7", "0"),
                                 stage("5", "1", 4, 0, "3", "", "0"), stage("6", "1", 5, 3, "", "", "0")});
  map1Stages[1]["Dialogue"] =
      Json::array({line(1, "0_3", "player_name", "Where does this road lead?"),
                   line(2, "1_4", "Elder", "To the <font color=\"#FF0000\">old castle</font>, traveller.")});
  map1Stages[1]["DialogueAfter"] = Json::array({line(2, "1_4", "Elder", "Well fought!")});
  Json map2Stages = Json::array({stage("7", "2", 0, 1, "4", "8", "0"), stage("8", "2", 1, 2, "7", "", "0")});
  // The second map is listed first, with the higher rank.
  return Json{{"status", 1},
              {"data", Json::array({{{"MapStageId", "2"},
                                     {"Name", "Map Two"},
                                     {"Count", "2"},
                                     {"Rank", "1"},
                                     {"NeedStar", "6"},
                                     {"EverydayReward", "60"},
                                     {"Prev", "1"},
                                     {"MapStageDetails", map2Stages}},
                                    {{"MapStageId", "1"},
                                     {"Name", "Map One"},
                                     {"Count", "5"},
                                     {"Rank", "0"},
                                     {"NeedStar", "0"},
                                     {"EverydayReward", "300"},
                                     {"Prev", "0"},
                                     {"MapStageDetails", map1Stages}}})}};
}

// A progress entry of the progress answer.
inline Json progress(const std::string& map, const std::string& stage, Json finished, Json monster = "0") {
  return Json{
      {"MapStageId", map}, {"MapStageDetailId", stage}, {"FinishedStage", finished}, {"CounterAttackTime", monster}};
}

// The campaign on a virtual clock: the fixture maps in the static table, a
// main clip on the stage, a store of its own and a fake game server that
// records the campaign's requests.
class StageTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("stage");
    platform::SharedObject::setDatabasePath(dir_ + "/local.db");
    ria::ShareObjManager::resetInstance();
    card::config::UrlConfig::HTTPROOT = server.url("/game/");
    server.setDefault(testsupport::FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
    main_ = stage().addNew<platform::Sprite>();
    StageController::Hooks hooks;
    hooks.mainMc = [this] { return main_; };
    StageController::setHooks(hooks);
    card::dialog::DialogController::setMainClipSource([this] { return main_; });
    ASSERT_TRUE(card::factory::VoFactory::initMap(campaignMaps()).ok());
    card::user::UserInfo::getInstance().userInfoVo.NickName = "Rowan";
    card::config::LanConfig::loadText(R"({"stageUnlocked": "Unlocked: $0", "stage": "Stage", "maze": "Maze",
                                             "curLayer": "Floor $0", "passed": "Cleared"})");
  }
  void TearDown() override {
    // A request still on its way (a picture, an answer the case did not
    // wait for) would stay pending in the process-wide loader for ever once
    // this runtime and its server are gone, and keep a later test from
    // ever seeing the client settled.
    ria::HttpLoader::release();
    platform::HttpClient::releaseShared();
    StageController::getInstance().dispose();
    StageController::setHooks({});
    StageController::curSelectMapIdx = StageController::firstShowMapIdx = 0;
    StageController::curStageIdPassed = -1;
    StageView::currentStageVo = nullptr;
    card::fight::FightController::isMonsterAttack = false;
    card::dialog::DialogController::setMainClipSource(nullptr);
    h.advance(50);
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
    card::factory::VoFactory::resetForTests();
    card::dialog::DataLoading::resetForTests();
    ria::ShareObjManager::resetInstance();
    card::config::LanConfig::loadText("{}");
    testsupport::removeTree(dir_);
  }

  StageController& sc() { return StageController::getInstance(); }
  // Frames of the application's loop as far as the campaign takes part.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      h.frame();
      sc().updateHandler();
    }
  }
  // Runs the clock until the server has seen that many requests.
  bool requestsArrive(size_t count) {
    return h.runUntil([&] { return server.requestCount() >= count; });
  }
  StageView* view() { return sc().view(); }
  StageVo* stageById(const std::string& id) { return StageInfo::getInstance().getStageVoById(id); }
  // A fresh screen with the progress answer applied, as the lobby's map
  // entrance gives it.
  void openMap(const Json& entries) {
    sc().init();
    sc().getUserStageData(Json{{"status", 1}, {"data", entries}});
  }
  // Taps the object in the middle of its bounds, as a player would.
  void tapOn(platform::DisplayObject* o) {
    ASSERT_NE(o, nullptr);
    const platform::Rectangle b = o->getBounds(&stage());
    h.tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  // The requests to a game path ("mapstage.php") seen so far.
  size_t requestsWith(const std::string& doValue) {
    size_t n = 0;
    for (const auto& r : server.requests())
      if (r.param("do") == doValue) ++n;
    return n;
  }

  testsupport::FakeHttpServer server;
  platform::Sprite* main_ = nullptr;
  std::string dir_;
};

}  // namespace stage_test
