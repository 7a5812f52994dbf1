#pragma once
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "card/controller/arena/ArenaController.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/guide/FeatureGuideTable.h"
#include "card/controller/guide/FeatureGuides.h"
#include "card/controller/guide/GuideRegistry.h"
#include "card/factory/VoFactory.h"
#include "card/res/guide/GuidePointer.h"
#include "card/view/card/ItemManager.h"
#include "card/view/guide/FeatureGuideView.h"
#include "card/view/guide/GuideMessage.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace guidetest {

// The feature tutorials as start-up wires them, on the new-player chain's
// fixture: a few static cards and runes (the gifts' cards 9 and 62, runes 3
// and 11), a player who finished the new-player chain, and the game
// server's answers to progress saves by the saved field.
class FeatureGuideTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    ASSERT_TRUE(card::factory::VoFactory::initCard(Json::parse(R"({"status":1,"data":{"Cards":[
        {"CardId":"3","CardName":"Dryad","Color":2,"Race":2,"Cost":"5","Skill":""},
        {"CardId":"9","CardName":"Knight","Color":2,"Race":1,"Cost":"6","Skill":""},
        {"CardId":"10","CardName":"Dwarf","Color":3,"Race":1,"Cost":"7","Skill":""},
        {"CardId":"31","CardName":"Giant","Color":4,"Race":3,"Cost":"12","Skill":""},
        {"CardId":"62","CardName":"Training Golem","Color":1,"Race":1,"Cost":"3","Skill":""}]}})"))
                    .ok());
    ASSERT_TRUE(card::factory::VoFactory::initRune(Json::parse(R"({"status":1,"data":{"Runes":[
        {"RuneId":3,"RuneName":"Flame","Property":4,"Color":3,"ExpArray":[0]},
        {"RuneId":11,"RuneName":"Ember","Property":4,"Color":2,"ExpArray":[0]}]}})"))
                    .ok());
    card::guide::FeatureGuides::install();
    server.answerWith("/game/user.php", [this](const FakeHttpServer::Request& r) {
      std::lock_guard<std::mutex> lock(answersMutex_);
      if (r.param("do") == "GetUserinfo") return FakeHttpServer::Answer::json(profileAnswer_);
      auto it = saveAnswers_.find(r.param("FreshStep"));
      return FakeHttpServer::Answer::json(it == saveAnswers_.end() ? R"({"status":1,"data":{}})" : it->second);
    });
    profile().NewFreshStep = Json::parse("[1, 1, 1, 1, 1, 1, 1]");
    profile().FreshStep = Json::object();
    profile().Coins = 5000;
  }
  void TearDown() override {
    using Kind = card::user::UserInfo::FeatureGuide;
    for (Kind kind : {Kind::Rune, Kind::Streng, Kind::Arena, Kind::Muse}) card::guide::FeatureGuideTable::set(kind, {}, {});
    card::cardGroup::DeployController::setHooks({});
    card::arena::ArenaController::setHooks({});
    GuideTest::TearDown();
  }

  // The answer to a save of that field ("4_5"); others answer an empty data.
  void answerSave(const std::string& field, const std::string& answer) {
    std::lock_guard<std::mutex> lock(answersMutex_);
    saveAnswers_[field] = answer;
  }
  void answerProfile(const std::string& answer) {
    std::lock_guard<std::mutex> lock(answersMutex_);
    profileAnswer_ = answer;
  }
  // The progress fields saved so far, in the order they were sent.
  std::vector<std::string> saves() {
    std::vector<std::string> out;
    for (const auto& r : server.requestsTo("/game/user.php"))
      if (r.param("do") == "EditFreshStep") out.push_back(r.param("FreshStep"));
    return out;
  }
  bool saved(const std::string& field) {
    for (const auto& s : saves())
      if (s == field) return true;
    return false;
  }
  // Waits until that many saves are in and every answer is handled.
  bool savesSettle(size_t count) {
    return waitFor([&] { return saves().size() >= count && !card::dialog::DataLoading::isShown(); });
  }
  // Taps through that many dialogue lines of the view, one after another:
  // each until the view has moved to its next step (at most twenty taps a
  // line).
  void readLines(card::guide::FeatureGuideView* view, int lines) {
    for (int i = 0; i < lines; ++i) {
      SCOPED_TRACE("line " + std::to_string(i + 1));
      ASSERT_TRUE(view->overlay()->isOpen());
      const int expected = view->_step;
      for (int t = 0; t < 20 && view->_step == expected; ++t) {
        frames(3);
        tapAt({480, 320});
      }
      ASSERT_NE(view->_step, expected);
    }
  }
  // The banner of the view stops; a tap sends it on.
  void tapBanner(card::guide::FeatureGuideView* view) {
    card::guide::GuideMessage* b = view->banner();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(waitFor([&] { return b->stopped(); }, 2000));
    tapAt({480, 320});
    ASSERT_TRUE(waitFor([&] { return !b->running(); }, 2000));
  }
  // A control of that name on the main clip, for the pointers to find.
  platform::Sprite* control(const std::string& name, double x, double y, double w = 100, double hgt = 50,
                            platform::DisplayObjectContainer* in = nullptr) {
    auto* c = (in ? in : main)->addNew<platform::Sprite>();
    c->setName(name);
    c->graphics().beginFill(0x336699);
    c->graphics().drawRect(0, 0, w, hgt);
    c->graphics().endFill();
    c->setPosition(x, y);
    return c;
  }
  static std::shared_ptr<card::card::RuneVo> rune(int id, int userRuneId) {
    auto r = card::factory::VoFactory::getRuneVo(id)->clone();
    r->UserRuneId = userRuneId;
    return r;
  }
  static std::shared_ptr<card::card::CardVo> card(int id, int userCardId, int level = 0) {
    auto c = card::factory::VoFactory::getInstance().getCardVo(id);
    c->UserCardId = userCardId;
    c->Level = level;
    return c;
  }
  static ria::ShareObjManager& store() { return ria::ShareObjManager::getInstance(); }

 private:
  std::mutex answersMutex_;
  std::map<std::string, std::string> saveAnswers_;
  std::string profileAnswer_ = R"({"status":1,"data":{}})";
};

}  // namespace guidetest
