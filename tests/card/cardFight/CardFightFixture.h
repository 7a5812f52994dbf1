/*
 * Connects the tournament's controller and model singletons to a scripted local server and to the
 * test's main clip. SetUp points the game's root address at that server, hooks the clip in and
 * steps the controller on each frame; a test then scripts answers, acts, and waits until the
 * requests have come and gone. The singletons outlive a single test, so TearDown must undo what
 * SetUp and the test left in them.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../controller/maze/FeatureFixture.h"
#include "card/controller/cardFight/CardFightController.h"
#include "card/factory/VoFactory.h"
#include "card/model/cardFight/CardFightModel.h"
#include "card/view/card/ItemSkillView.h"
#include "support/FakeHttpServer.h"

namespace cardfighttest {

using featuretest::Json;
using testsupport::FakeHttpServer;

// The card tournament against a scripted server on 127.0.0.1: answers by the
// request's "do" value, the world's small static data set (cards 1 to 36),
// the screens on the test's main clip and the controller stepped every frame.
class CardFightTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    loadDefaultStaticData();
    // A fatal failure inside loadDefaultStaticData() only leaves that function, so SetUp has to
    // stop here by itself.
    if (HasFatalFailure()) return;
    script_.serve(server);
    card::config::UrlConfig::HTTPROOT = server.url("/game/");
    card::cardFight::CardFightController::hooks().mainClip = [this] { return main; };
    everyFrame([] { card::cardFight::CardFightController::getInstance().update(); });
    profile(Json{{"Uid", "500123"}, {"NickName", "Rowan"}, {"Coins", 10000}, {"Cash", 300}, {"Level", 20}});
  }
  void TearDown() override {
    card::cardFight::CardFightController::getInstance().exitCardFightAction();
    // The mainClip hook captures this fixture and must not outlive it.
    card::cardFight::CardFightController::hooks() = {};
    card::card::ItemSkillView::resetForTests();
    auto& m = card::cardFight::CardFightModel::getInstance();
    m.isApply = false;
    FeatureTest::TearDown();
    card::factory::VoFactory::resetForTests();
  }

  void answer(const std::string& doValue, const std::string& json) { script_.answer(doValue, json); }
  std::vector<FakeHttpServer::Request> sent(const std::string& doValue) const { return script_.sent(doValue); }
  // The count is the total since the test began, not since the last wait. Waiting for pending
  // loads to reach zero as well means the answer is in, not just the request out.
  bool waitSent(const std::string& doValue, size_t count) {
    return waitFor([&] { return sent(doValue).size() >= count && ria::HttpLoader::pendingCount() == 0; });
  }
  card::cardFight::CardFightController& c() { return card::cardFight::CardFightController::getInstance(); }
  card::cardFight::CardFightModel& m() { return card::cardFight::CardFightModel::getInstance(); }
  bool shown(platform::DisplayObject* view) const { return view && view->parent() == main; }

  // Declared before the server, so the server is destroyed first and script_ outlives it.
  featuretest::DoAnswers script_{"/game/cardfight.php"};
  FakeHttpServer server;
};

}  // namespace cardfighttest
