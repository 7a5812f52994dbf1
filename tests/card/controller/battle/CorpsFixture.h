/*
 * Runs the corps battle screens against a scripted local HTTP server and gives tests builders for
 * the JSON that server returns. A test builds fighters, legions and territories, scripts them as
 * answers, then sends a request through the model and waits until a controller shows the result.
 * Chat moves, video plays and returns to the hub go through hooks that append text to one shared
 * log, so tests check them as strings in order. An answer has to be scripted before the request
 * that needs it.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../maze/FeatureFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/controller/battle/ScrollInfoController.h"
#include "card/model/battle/CorpsBattleModel.h"
#include "card/view/battle/CorpsBattleMap.h"
#include "card/view/battle/CorpsBattleVideo.h"
#include "card/view/battle/CorpsBattleView.h"
#include "support/FakeHttpServer.h"

namespace corpstest {

using card::battle::CorpsBattleController;
using card::battle::CorpsBattleModel;
using card::battle::ScrollInfoController;
using featuretest::Json;
using testsupport::FakeHttpServer;

// The corps battle against a scripted game server: answers by "do" of
// legionfight.php (a plain success for the rest), the controllers stepped
// every frame as the frame loop steps them, the screens on the test's main
// clip.
class CorpsTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    // Set before any request goes out, so that the model's calls reach the test's server.
    card::config::UrlConfig::HTTPROOT = server.url("/");
    profile(Json{{"Uid", "900"}, {"NickName", "Ida"}});
    CorpsBattleController::Hooks hooks;
    // The hooks capture this fixture and read main when called, not when set. TearDown replaces
    // them, so that the controller singletons keep no pointer to a finished test.
    hooks.mainLayer = [this] { return main; };
    hooks.moveChat = [this](platform::DisplayObjectContainer* into, double y) {
      // The height is cut to a whole number, so 100.0 logs "chat in at 100"; a null container logs
      // "chat back".
      log.push_back(into ? "chat in at " + std::to_string(static_cast<int>(y)) : "chat back");
    };
    hooks.playVideo = [this](const std::string& url, int type) {
      log.push_back("video " + std::to_string(type) + " " + url);
      return true;
    };
    hooks.backToHub = [this] { log.push_back("hub"); };
    CorpsBattleController::setHooks(std::move(hooks));
    ScrollInfoController::setLayer([this] { return main; });
    answers_.serve(server);
    everyFrame([] {
      CorpsBattleController::getInstance().update();
      ScrollInfoController::getInstance().update();
    });
  }
  void TearDown() override {
    CorpsBattleController::setHooks({});
    ScrollInfoController::setLayer(nullptr);
    FeatureTest::TearDown();
  }
  static CorpsBattleController& c() { return CorpsBattleController::getInstance(); }

 public:
  static Json ok(Json data) { return Json{{"status", 1}, {"data", std::move(data)}}; }
  static Json failed() { return Json{{"status", 0}, {"message", "not now"}}; }

 protected:
  void answer(const std::string& d, const Json& a) { answers_.answer(d, a.dump()); }
  std::vector<FakeHttpServer::Request> sent(const std::string& d) const { return answers_.sent(d); }
  // True once at least n requests have arrived, so it can't show that there were no more; for an
  // exact count, check the size of sent().
  bool waitSent(const std::string& d, size_t n) {
    return waitFor([&] { return sent(d).size() >= n; });
  }


 public:
  static Json fighter(int uid, const std::string& nick, int avatar = 0, int hp = 1000, int cards = 3000) {
    return Json{{"Uid", uid}, {"NickName", nick}, {"Avatar", avatar}, {"Level", 30},
                {"Sex", 0},   {"HP", hp},         {"CARDHP", cards}};
  }
  static Json legion(int id, const std::string& name, Json fighters = Json::array()) {
    return Json{{"HeadName", "Head"}, {"LegionId", id},      {"Name", name},
                {"Emblem", 3},        {"EmblemLevel", 2},    {"FightUserList", std::move(fighters)}};
  }
  // n fighters of a side, uids base+1 to base+n.
  static Json fighters(int base, int n) {
    // fighters(100, 3) gives uids 101, 102 and 103, named F101 to F103; n of 0 gives an empty
    // array.
    Json out = Json::array();
    for (int i = 1; i <= n; ++i) out.push_back(fighter(base + i, "F" + std::to_string(base + i)));
    return out;
  }
  // A territory of the map answer.
  static Json territory(int id, int status, const std::string& time = "60", Json extra = Json::object()) {
    Json t{{"Id", id},      {"Name", "T"},   {"LegionId", 0},   {"LegionName", ""}, {"Emblem", 1},
           {"EmblemLevel", 1}, {"Status", status}, {"Time", time}, {"IsJoin", 0},     {"UserLegionId", 0}};
    // Entries of extra replace the defaults of the same key or add new ones: {"IsJoin", 1}
    // overrides the 0 above.
    for (auto& [k, v] : extra.items()) t[k] = v;
    return t;
  }
  // A uinfo passed in replaces the default whole; it is not merged key by key as a territory's
  // extra is.
  static Json mapAnswer(Json info, Json uinfo = Json{{"LegionId", 7}, {"IsBaoming", 0}, {"Duty", 1}, {"MapId", 0}}) {
    return ok(Json{{"info", std::move(info)}, {"uinfo", std::move(uinfo)}, {"next", Json::array()}});
  }
 protected:
  // Opens the map through its request.
  void openMap(const Json& answerJson) {
    answer("GetMapInfo", answerJson);
    CorpsBattleModel::getInstance().requestCorpsBattleMapData();
    // A failed assertion here ends only this helper, and the calling test runs on. With a map
    // already open, the wait passes at once.
    ASSERT_TRUE(waitFor([&] { return c().map() != nullptr; }));
  }
  // Enters a territory's battle in the line-up.
  void enter(int mapId, const Json& joinData) {
    c().selectedMapId = mapId;
    answer("JoinFight", ok(joinData));
    CorpsBattleModel::getInstance().joinCorpsFight(mapId, 1);
    // Waits for the state as well as the view, so callers start in the line-up.
    ASSERT_TRUE(waitFor([&] { return c().view() != nullptr && c().state == CorpsBattleController::STATE_LINE_UP; }));
  }

  // Takes every message box and tip off the main clip.
  void closeDialogs() {
    // Runs from the last child down, since a removal shifts the later children by one: with child
    // 2 gone, child 3 becomes 2, which was already looked at.
    for (int i = main->numChildren() - 1; i >= 0; --i) {
      platform::DisplayObject* o = main->getChildAt(i);
      if (dynamic_cast<card::dialog::InfoView*>(o) || dynamic_cast<card::dialog::TipView*>(o)) main->removeChild(o);
    }
  }

  // The answers come before the server, so that they outlive its threads.
 private:
  featuretest::DoAnswers answers_{"/legionfight.php"};

 protected:
  FakeHttpServer server;
  std::vector<std::string> log;
};

}  // namespace corpstest
