/*
 * Sets up the cross-server battle tests: two fake HTTP servers reply from one table of canned
 * answers, which a test fills by the name sent in the "do" parameter. A test scripts its answers,
 * drives the controller singletons, then waits on the requests a server has recorded. Requests are
 * handled on the servers' threads while the test runs frames on its own, so the answer table is
 * reached under a mutex. The controllers outlive each test, so tear-down empties them and drops
 * the callbacks that point into the fixture.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../maze/FeatureFixture.h"
#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/chat/TeamServerChatController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/controller/teamServerBattle/TeamServerBattlePour.h"
#include "card/model/teamServerBattle/TeamServerBattleModel.h"
#include "card/util/MainClip.h"
#include "card/view/teamServerBattle/TeamServerBattleView.h"
#include "platform/core/Settings.h"
#include "support/FakeHttpServer.h"

namespace teamservertest {

using card::teamServerBattle::TeamServerBattleController;
using card::teamServerBattle::TeamServerBattleModel;
using card::teamServerBattle::TeamServerBattlePour;
using card::teamServerBattle::TeamServerBattleView;
using featuretest::Json;
using testsupport::FakeHttpServer;

// The cross-server battle against a scripted home server and a second one
// standing for the battle server, both answering crossServerBattle.php by
// "do"; the screens go on the test's main clip.
class TeamServerTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    card::config::UrlConfig::HTTPROOT = home.url("/");
    // The callbacks capture this and read main when they are called, so both must be taken back
    // before the fixture is destroyed; TearDown does that.
    card::util::MainClip::setSource([this] { return main; });
    card::factionBattle::FactionBattleController::Hooks faction;
    faction.mainLayer = [this] { return main; };
    card::factionBattle::FactionBattleController::setHooks(std::move(faction));
    profile(Json{{"Uid", "700042"}, {"Cash", 4000}, {"Coins", 2000000}, {"NickName", "Ida"}});
    // The profile reload after a bet.
    home.answer("/user.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
    // Both servers share one handler and one table, so an answer set for a name is given by
    // whichever server is asked. Tell the two apart by passing home or battle to sent().
    for (FakeHttpServer* s : {&home, &battle})
      s->answerWith("/crossServerBattle.php", [this](const FakeHttpServer::Request& r) {
        // This runs on a server thread while the test may be calling answer(). The lock is held
        // until the chosen answer has been copied and turned into text.
        std::lock_guard<std::mutex> lock(mutex_);
        const std::string d = r.param("do");
        // A name without a script gets status 1 and an empty data object, so a test only scripts
        // the answers it looks at.
        const Json a = answers_.contains(d) ? answers_[d] : Json{{"status", 1}, {"data", Json::object()}};
        return FakeHttpServer::Answer::json(a.dump());
      });
  }
  void TearDown() override {
    // The screens and controllers are closed before the base tear-down, while main and the sources
    // they were given are still in place.
    TeamServerBattlePour::getInstance().closeMyPourViewAction();
    cross().dispose();
    // The records kept by the controller are emptied by hand, so that the next test does not start
    // with this one's match list.
    cross().obj = Json();
    cross().matchInfos = Json();
    card::factionBattle::FactionBattleController::getInstance().dispose();
    card::factionBattle::FactionBattleController::setHooks({});
    card::chat::TeamServerChatController::getInstance().close();
    card::chat::TeamServerChatController::setHooks({});
    platform::Settings::instance().erase(card::config::TransportRules::kGameServerHosts);
    card::util::MainClip::setSource(nullptr);
    FeatureTest::TearDown();
  }

  static TeamServerBattleController& cross() { return TeamServerBattleController::getInstance(); }
  static TeamServerBattlePour& pour() { return TeamServerBattlePour::getInstance(); }
  TeamServerBattleView* screen() const { return cross().screen(); }

  // Replaces any earlier answer for the same name and holds for all later requests, until it is
  // set again.
  void answer(const std::string& d, const Json& a) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[d] = a;
  }
  static Json ok(Json data) { return Json{{"status", 1}, {"data", std::move(data)}}; }

  // The status record of a phase: blue 7 Ash against red 12 Oak on the
  // battle server, unless noTeam.
  Json status(int phase, int betStatus = 1, int countDown = 90, bool noTeam = false, const std::string& round = "16") {
    Json s = {{"openStatus", phase}, {"countDown", countDown}, {"type", round}};
    // With noTeam the teamInfo key is left out altogether, not set to null, and the battle
    // server's address goes with it.
    if (!noTeam)
      s["teamInfo"] = {{"BattleId", "31"},
                       {"BlueTeam", {{"Server", "7"}, {"ServerName", "Ash"}}},
                       {"RedTeam", {{"Server", "12"}, {"ServerName", "Oak"}}},
                       {"BattleServer", {{"Domain", battle.url("/")}, {"Port", 1}, {"serverName", ""}}}};
    // The round goes into actStatus as "type", while actInfo's Round stays "3". So status(3, 1,
    // 90, false, "8") gives openStatus 3, type "8" and Round "3".
    return ok(Json{{"actTeamInfo",
                    {{"actStatus", s},
                     {"actInfo", {{"Round", "3"}, {"BetType", 1}}},
                     {"betStatus", betStatus},
                     {"sign", "S1GN-secret"},
                     {"time", 1766000000}}}});
  }

  // Returns copies in the order the server recorded them, so back() is the latest request of that
  // name.
  std::vector<FakeHttpServer::Request> sent(FakeHttpServer& s, const std::string& d) const {
    std::vector<FakeHttpServer::Request> out;
    for (const auto& r : s.requests())
      if (r.param("do") == d) out.push_back(r);
    return out;
  }
  // Here n is the total since the server started, not the number of new requests. To wait for one
  // more, take sent().size() first and pass that plus one.
  bool waitSent(FakeHttpServer& s, const std::string& d, size_t n = 1) {
    return waitFor([&] { return sent(s, d).size() >= n; });
  }
  // Runs a few frames so that answers already in arrive.
  void settle(int frames = 20) {
    for (int i = 0; i < frames; ++i) h.frame();
  }

  // The answers come before the servers, so that they outlive the
  // servers' threads.
 private:
  std::mutex mutex_;
  Json answers_ = Json::object();

 protected:
  FakeHttpServer home;
  FakeHttpServer battle;
};

}  // namespace teamservertest
