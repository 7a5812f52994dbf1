#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../maze/FeatureFixture.h"
#include "card/controller/pvp/PvpController.h"
#include "card/factory/VoFactory.h"
#include "card/model/pvp/PvpModel.h"
#include "card/view/card/ItemSkillView.h"
#include "platform/core/Settings.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"

namespace pvptest {

using featuretest::Json;
using testsupport::FakeHttpServer;

// The war-zone season against a scripted server on 127.0.0.1: answers by the
// request's "do" value, the world's small static data set (cards 1 to 36,
// runes 1 to 12, skills 1 to 24), the screens on the test's main clip and
// the controller stepped every frame.
class PvpTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    loadDefaultStaticData();
    if (HasFatalFailure()) return;
    script_.serve(server);
    server.answerWith("/game/user.php", [](const FakeHttpServer::Request&) {
      return FakeHttpServer::Answer::json(R"({"status":1,"data":{"Cash":100}})");
    });
    card::config::UrlConfig::HTTPROOT = server.url("/game/");
    card::pvp::PvpController::Hooks hooks;
    hooks.mainClip = [this] { return main; };
    card::pvp::PvpController::setHooks(hooks);
    everyFrame([] { card::pvp::PvpController::getInstance().update(); });
    profile(Json{{"Uid", "500123"}, {"Cash", 100}, {"Level", 20}});
  }
  void TearDown() override {
    card::pvp::PvpController::getInstance().closeAll();
    card::pvp::PvpController::setHooks({});
    card::card::ItemSkillView::resetForTests();
    platform::Settings::instance().erase(card::pvp::PvpModel::REPLAY_HOSTS_SETTING);
    FeatureTest::TearDown();
    card::factory::VoFactory::resetForTests();
  }

  // The answer to requests of that "do" value from now on.
  void answer(const std::string& doValue, const std::string& json) { script_.answer(doValue, json); }
  std::vector<FakeHttpServer::Request> sent(const std::string& doValue) const { return script_.sent(doValue); }
  // Waits until that many requests of the "do" value were sent and every
  // answer is in and handled (no request is left in flight).
  bool waitSent(const std::string& doValue, size_t count) {
    return waitFor([&] { return sent(doValue).size() >= count && ria::HttpLoader::pendingCount() == 0; });
  }
  static bool hasParam(const FakeHttpServer::Request& r, const std::string& name) {
    for (const auto& [n, v] : r.params)
      if (n == name) return true;
    return false;
  }
  card::pvp::PvpController& c() { return card::pvp::PvpController::getInstance(); }
  card::pvp::PvpModel& m() { return card::pvp::PvpModel::getInstance(); }
  // The season record of a progress answer, as the controller keeps it.
  void season(const Json& data) { c().openView(Json{{"status", 1}, {"data", data}}); }

  featuretest::DoAnswers script_{"/game/pvp.php"};
  FakeHttpServer server;
};

}  // namespace pvptest

namespace pvptest {

// A controller that only notes the actions a view sends it, in order.
class Recorder : public ria::Controller<Recorder> {
 public:
  struct Call {
    std::string name;
    ria::Args args;
  };
  std::vector<Call> calls;
  void defaultAction(const std::string& operation, const ria::Callback&, const ria::Args& args) override {
    calls.push_back({operation.substr(0, operation.size() - 6), args});
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.name);
    return out;
  }
  // The arguments of the last call of that name; empty when there is none.
  ria::Args last(const std::string& name) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->name == name) return it->args;
    return {};
  }
  size_t count(const std::string& name) const {
    size_t n = 0;
    for (const Call& c : calls) n += c.name == name;
    return n;
  }
};

}  // namespace pvptest
