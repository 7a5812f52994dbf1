/*
 * Drives the faction battle controller with scripted server answers and lets a test read back what
 * the controller did. SetUp points the game's HTTP root at the home server and installs hooks that
 * write to one shared log, which the recording screen also writes to, so the order of events
 * across both can be checked. A test scripts an answer by its "do" name first, then calls the
 * controller, then runs frames until the request has been sent or the screen has changed. TearDown
 * takes the controller down before the hooks go.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "../maze/FeatureFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/model/factionBattle/FactionBattleModel.h"
#include "card/view/factionBattle/FactionScreen.h"
#include "support/FakeHttpServer.h"

namespace factiontest {

using card::factionBattle::FactionBattleController;
using card::factionBattle::FactionBattleModel;
using card::factionBattle::FactionScreen;
using featuretest::Json;
using testsupport::FakeHttpServer;

// A screen that draws nothing and notes what the controller asked of it.
class RecordingScreen : public FactionScreen {
 public:
  // Borrowed from whoever makes the screen and must outlive it; while it is null, notes are
  // dropped.
  std::vector<std::string>* log = nullptr;
  std::string title;
  std::string winner;
  std::array<bool, 3> buffs{};
  bool allInfo = false;
  // Stays -1 until setBtnStatus is called, so a status of 0 can be told from no call at all.
  int buttons = -1;
  std::pair<int, bool> placed{0, false};
  int walkedTo = 0;
  Json players;
  void note(const std::string& s) {
    if (log) log->push_back(s);
  }
  // The base call has to stay: getStatus is not overridden here, so the status that openMap waits
  // for comes from FactionScreen.
  void updateStatus(int state) override {
    FactionScreen::updateStatus(state);
    note("panel " + std::to_string(state));
  }
  void setPhaseTitle(const std::string& t) override { title = t; }
  void setBtnStatus(int s) override { buttons = s; }
  void playResult(const std::string& w) override { winner = w; }
  void setBuffIcon(const std::array<bool, 3>& f) override { buffs = f; }
  void openAllMapPointInfo() override { allInfo = true; }
  void closeAllMapPointInfo() override { allInfo = false; }
  void setPlayerPos(int id, bool animate) override { placed = {id, animate}; }
  void walkPlayerTo(int id) override { walkedTo = id; }
  void setFactionPlayersInfo(const Json& a, int camp) override {
    players = a;
    note("players " + std::to_string(camp));
  }
  void dispose() override { note("dispose"); }
};

// The faction battle's controller and requests against a scripted home
// server (and, for the cross-server map, a second one standing for the
// battle server), with a recording screen on the test's main clip.
class FactionTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    card::config::UrlConfig::HTTPROOT = home.url("/");
    profile(Json{{"Uid", "700042"}, {"Cash", 500}, {"NickName", "Ida"}});
    FactionBattleController::Hooks hooks;
    // Runs anew for each screen the controller asks for: the recorded fields start fresh, while
    // the log carries on from the screen before.
    hooks.makeScreen = [this] {
      auto s = std::make_unique<RecordingScreen>();
      s->log = &log;
      return std::unique_ptr<FactionScreen>(std::move(s));
    };
    hooks.mainLayer = [this] { return main; };
    hooks.joinHomeChat = [this](platform::DisplayObjectContainer*) { log.push_back("home chat on"); };
    hooks.leaveHomeChat = [this] { log.push_back("home chat off"); };
    hooks.openCrossChat = [this](platform::DisplayObjectContainer*) { log.push_back("cross chat on"); };
    hooks.closeCrossChat = [this] { log.push_back("cross chat off"); };
    hooks.showRanks = [this](int state, const std::vector<Json>& rows) {
      // State 2 with five rows is logged as "ranks 2 5"; the rows themselves are not kept.
      log.push_back("ranks " + std::to_string(state) + " " + std::to_string(rows.size()));
    };
    hooks.closeLobbyEntrance = [this] { log.push_back("lobby row gone"); };
    hooks.teamServerStatus = [this] { log.push_back("cross-server status"); };
    hooks.playFight = [this](int type, const Json& a) {
      // A fight without a "tag" still logs the space after its type, as in "fight 1 ". The value
      // lookup needs a to be a JSON object and throws on other kinds.
      log.push_back("fight " + std::to_string(type) + " " + a.value("tag", std::string()));
    };
    FactionBattleController::setHooks(std::move(hooks));
    setAnswers(Json::object());
  }
  void TearDown() override {
    // Disposed while the hooks are still set, so that whatever the controller calls on its way
    // down still reaches this fixture.
    controller().dispose();
    // The hooks capture this fixture, and the controller instance lives on after the test, so they
    // must not stay installed.
    FactionBattleController::setHooks({});
    FeatureTest::TearDown();
  }

  static FactionBattleController& controller() { return FactionBattleController::getInstance(); }
  // Null when there is no screen, and also when a test has put another kind of screen in
  // makeScreen.
  RecordingScreen* screen() const { return dynamic_cast<RecordingScreen*>(controller().screen()); }

  // The answers by "do" of forceBattle.php (home) or crossServerBattle.php
  // (battle server); a "do" without one answers {"status":1,"data":{}}.
  void setAnswers(const Json& byDo) {
    {
      // Held only for the swap; the handlers below take the same mutex for each request.
      std::lock_guard<std::mutex> lock(answersMutex_);
      answers_ = byDo;
    }
    for (FakeHttpServer* s : {&home, &battle})
      for (const char* page : {"/forceBattle.php", "/crossServerBattle.php"})
        s->answerWith(page, [this](const FakeHttpServer::Request& r) {
          std::lock_guard<std::mutex> lock(answersMutex_);
          const std::string d = r.param("do");
          const Json& a = answers_.contains(d) ? answers_[d] : Json{{"status", 1}, {"data", Json::object()}};
          // An array is a sequence of answers: with three entries, successive requests get entries
          // 0, 1, 2 and then 2 again. It needs at least one entry, and an answer that is itself an
          // array must be wrapped in another.
          if (a.is_array()) {
            size_t& n = nth_[d];
            const Json& pick = a[std::min(n, a.size() - 1)];
            ++n;
            return FakeHttpServer::Answer::json(pick.dump());
          }
          return FakeHttpServer::Answer::json(a.dump());
        });
  }
  void answer(const std::string& d, const Json& a) {
    std::lock_guard<std::mutex> lock(answersMutex_);
    answers_[d] = a;
    // Starts a sequence from its first entry again, even if this "do" was asked for earlier in the
    // test.
    nth_[d] = 0;
  }
  // Requests to forceBattle.php (or crossServerBattle.php) of that "do".
  size_t sent(const std::string& d, FakeHttpServer& s) const {
    // Counts from the server's whole request list and looks at "do" alone, not at the page.
    size_t n = 0;
    for (const auto& r : s.requests())
      if (r.param("do") == d) ++n;
    return n;
  }
  size_t sent(const std::string& d) const { return sent(d, const_cast<FakeHttpServer&>(home)); }
  bool waitSent(const std::string& d, size_t n, FakeHttpServer* s = nullptr) {
    FakeHttpServer& where = s ? *s : home;
    // n is a total since the server started, not a number of new requests, so take sent() before
    // acting and wait for that plus one.
    return waitFor([&] { return sent(d, where) >= n; });
  }
  // Lets the answers of everything sent so far arrive.
  void settle() {
    const size_t before = home.requestCount() + battle.requestCount();
    waitFor([&] { return home.requestCount() + battle.requestCount() >= before; });
    for (int i = 0; i < 10; ++i) h.frame();
  }
  // Runs frames until pred holds.
  bool until(const std::function<bool()>& pred) { return waitFor(pred); }
  // A press, moves in steps of at most 10 units and a release, one frame
  // apart, as a finger drags.
  void dragOnStage(double x1, double y1, double x2, double y2) {
    platform::Stage& s = stage();
    s.mouseMove(x1, y1);
    s.mouseDown(x1, y1);
    // The longer axis sets the count: 40 across and 20 up gives 4 moves of 10 and 5. The minimum
    // of 1 gives a tap one move on the spot and a frame between press and release.
    const int steps = std::max(1, static_cast<int>(std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / 10));
    for (int i = 1; i <= steps; ++i) {
      s.mouseMove(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
      h.frame();
    }
    s.mouseUp(x2, y2);
    h.frame();
  }

  static Json ok(Json data) { return Json{{"status", 1}, {"data", std::move(data)}}; }
  // A map-data answer: the phase and its countdown, the player's castle
  // and figures, and the 21 castles' owners.
  static Json mapData(int phase, int countDown, int at, std::vector<int> owners = {}, Json extraUser = Json::object()) {
    Json points = Json::array();
    // Castles past the end of owners keep the default: 1 for castle 1, 2 for castle 21, 0 between.
    // With owners {2, 1}, castle 1 gets 2, castle 2 gets 1 and castle 21 still gets 2.
    for (int i = 1; i <= 21; ++i)
      points.push_back(Json{{"point", i},
                            {"status", i <= static_cast<int>(owners.size()) ? owners[i - 1] : (i == 1 ? 1 : i == 21 ? 2 : 0)},
                            {"userCnt", i},
                            {"bestUserCnt", 30},
                            {"production", 5}});
    Json user = Json{{"curPoint", at},         {"achievementPoint", 40}, {"stone", 12},
                     {"userHpRatio", 0.5},     {"cardHpRatio", 0.75},    {"mapPropExpire", 0}};
    // Merged last, so an extra field replaces a default of the same name.
    for (auto& [k, v] : extraUser.items()) user[k] = v;
    return ok(Json{{"mapInfo",
                    {{"actStatus", {{"openStatus", phase}, {"countDown", countDown}}},
                     {"userInfo", user},
                     {"cdTime", {{"moveCD", 30}, {"collectCD", 60}, {"fightCD", 0}}},
                     {"stoneCnt", {{"redForce", 100}, {"blueForce", 300}}},
                     {"mapPoints", points}}}});
  }
  // Opens the map as a member of camp `camp` in the phase given.
  void openMap(int camp, int phase = 2, int at = 0) {
    // 0 means the camp's own end of the map, matching the default owners in mapData.
    if (at == 0) at = camp == 1 ? 1 : 21;
    answer("JoinCamp", ok(Json{{"joinCamp", camp == 1 ? "Red Keep" : "Blue Citadel"}, {"campId", camp}}));
    answer("GetMapInfo", mapData(phase, 600, at));
    controller().requestBattleGroupInfoAction();
    // A failed assertion returns from openMap only; the calling test runs on.
    ASSERT_TRUE(until([&] { return screen() && screen()->getStatus() == FactionScreen::UI_BATTLE_VIEW; }));
  }

  FakeHttpServer home;
  FakeHttpServer battle;
  std::vector<std::string> log;

 private:
  // Guards both answers_ and nth_, which the request handlers read and change.
  std::mutex answersMutex_;
  Json answers_;
  std::map<std::string, size_t> nth_;
};

}  // namespace factiontest
