/*
 * Sets up evolution and card chip tests that run the real controllers against scripted HTTP
 * answers. A test stores an answer under "script.do", and the server handler looks that key up for
 * each request, so an answer can be changed between two requests. The two maps behind this are
 * shared by test and handler and are touched only under one mutex. Requests are read back from the
 * server's own log under the same keys, and the wait helpers run until the loader has nothing
 * pending. The static table has to be loaded before cards are built from it.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../maze/FeatureFixture.h"
#include "card/controller/evolution/EvolutionController.h"
#include "card/controller/treating/CardTreatingController.h"
#include "card/factory/VoFactory.h"
#include "card/resource/ImageFactory.h"
#include "card/util/MainClip.h"
#include "card/view/card/ItemSkillView.h"
#include "support/FakeHttpServer.h"

namespace crafttest {

using featuretest::Json;
using testsupport::FakeHttpServer;

// Evolution and the card chips against a scripted server on 127.0.0.1:
// answers by script and "do" value, a small static table (a card of each
// colour, the three universal cards, a boss, an item card and a card
// without the decompose mark), the screens on the test's main clip and
// both controllers stepped every frame.
class CraftTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    // The factories are shared by the whole process, so they are emptied before this table goes
    // in.
    card::factory::VoFactory::resetForTests();
    card::resource::ImageFactory::getInstance().resetForTests();
    // Sixteen rising totals for indexes 0 to 15, each step 10 larger than the last: index 3 holds
    // 10 + 20 + 30 = 60. The text is spliced into the JSON below as an array.
    const std::string exp = "[0,10,30,60,100,150,210,280,360,450,550,660,780,910,1050,1200]";
    // Some cards differ on purpose in what they leave out: card 2 has no ExpArray, card 9 has one
    // of only three entries, and card 6 has no EvoCost. A failed assertion here ends SetUp, and
    // the test body is then not run.
    ASSERT_TRUE(card::factory::VoFactory::initCard(Json::parse(R"({"data":{"Cards":[
      {"CardId":1,"CardName":"Squire","Color":1,"Race":1,"Cost":3,"EvoCost":4,"CanDecompose":1,"ExpArray":)" + exp + R"(},
      {"CardId":2,"CardName":"Dryad","Color":2,"Race":2,"Cost":4,"EvoCost":5,"CanDecompose":1,"FragmentCanUse":2},
      {"CardId":3,"CardName":"Wolf","Color":3,"Race":3,"Cost":5,"EvoCost":6,"CanDecompose":1,"FragmentCanUse":1,"ExpArray":)" +
                                                                   exp + R"(},
      {"CardId":4,"CardName":"Drake","Color":4,"Race":4,"Cost":9,"EvoCost":11,"CanDecompose":1,"FragmentCanUse":5,
       "SkillNew":"40","ExpArray":)" + exp + R"(},
      {"CardId":5,"CardName":"Titan","Color":5,"Race":1,"Cost":12,"EvoCost":14,"CanDecompose":1,"FragmentCanUse":3,"ExpArray":)" +
                                                                   exp + R"(},
      {"CardId":6,"CardName":"Warden","Color":4,"Race":2,"Cost":8,"CanDecompose":0},
      {"CardId":7,"CardName":"Lich","Color":5,"Race":100,"Cost":20,"CanDecompose":1},
      {"CardId":8,"CardName":"Totem","Color":4,"Race":99,"Cost":1,"CanDecompose":1},
      {"CardId":9,"CardName":"Short","Color":4,"Race":3,"Cost":7,"EvoCost":8,"ExpArray":[0,10,30]},
      {"CardId":6001,"CardName":"Universal III","Color":3,"Race":97},
      {"CardId":6002,"CardName":"Universal IV","Color":4,"Race":97},
      {"CardId":6003,"CardName":"Universal V","Color":5,"Race":97}]}})"))
                    .ok());
    // Skill 40 is the one card 4 names in SkillNew. The five skills each have a different
    // SkillCategory, 1 to 5.
    ASSERT_TRUE(card::factory::VoFactory::initSkill(Json::parse(R"({"data":{"Skills":[
      {"SkillId":40,"Name":"Heal","Desc":"Heals.","SkillCategory":4},
      {"SkillId":50,"Name":"Rage","Desc":"Rages.","SkillCategory":1},
      {"SkillId":51,"Name":"Quake","Desc":"Shakes.","SkillCategory":2},
      {"SkillId":52,"Name":"Wave","Desc":"Floods.","SkillCategory":3},
      {"SkillId":53,"Name":"Gust","Desc":"Blows.","SkillCategory":5}]}})"))
                    .ok());
    // One handler per script, told apart by the captured name; the pointer refers to a string
    // literal, so it stays valid after the loop.
    for (const char* script : {"evolution", "card", "cardchip"})
      server.answerWith(std::string("/game/") + script + ".php", [this, script](const FakeHttpServer::Request& r) {
        // Held until the answer is built, because the iterator and the delay lookup both depend on
        // maps that answer() may change.
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = answers_.find(std::string(script) + "." + r.param("do"));
        // A request nobody scripted succeeds with empty data, so a test scripts only what it
        // needs. A mistyped key therefore ends up here without an error.
        if (it == answers_.end()) return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})");
        return delays_.count(it->first) ? FakeHttpServer::Answer::delayed(delays_[it->first], it->second)
                                        : FakeHttpServer::Answer::json(it->second);
      });
    // The "/game/" prefix has to match the handler paths above and the one sent() searches.
    card::config::UrlConfig::HTTPROOT = server.url("/game/");
    card::util::MainClip::setSource([this] { return main; });
    // The instances are fetched anew on each frame instead of being captured.
    everyFrame([] {
      card::evolution::EvolutionController::getInstance().update();
      card::treating::CardTreatingController::getInstance().update();
    });
    // Every test starts from this balance, so expected costs are counted from 10000 Coins and 50
    // Cash at Level 30.
    profile(Json{{"Uid", "500123"}, {"Coins", 10000}, {"Cash", 50}, {"Level", 30}});
  }
  // Puts back statics that outlive the fixture, so that no test inherits another's settings. The
  // clip source captures this fixture and is dropped while it still exists; the factories are
  // emptied after the base has finished.
  void TearDown() override {
    card::evolution::EvolutionController::evolution_wash_times = 0;
    card::treating::CardTreatingController::setHooks({});
    card::treating::CardTreatingController::decomposeAnimClass = card::res::DecomposeClips::ANIM_DECOMPOSE;
    card::util::MainClip::setSource(nullptr);
    card::card::ItemSkillView::resetForTests();
    FeatureTest::TearDown();
    card::resource::ImageFactory::getInstance().resetForTests();
    card::factory::VoFactory::resetForTests();
  }

  // The answer to requests of that script and "do" value from now on
  // ("card.GetUserCards"); a delay in ms holds it back.
  void answer(const std::string& key, const Json& json, int delayMs = 0) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[key] = json.dump();
    // A call without a delay also removes an earlier one for the key; otherwise the new answer
    // would still be held back.
    if (delayMs > 0)
      delays_[key] = delayMs;
    else
      delays_.erase(key);
  }
  // Splits the key at its first dot: "card.GetUserCards" becomes the path /game/card.php and the
  // "do" value GetUserCards. The list covers the whole test so far, not just the requests since
  // the last call.
  std::vector<FakeHttpServer::Request> sent(const std::string& key) {
    const size_t dot = key.find('.');
    std::vector<FakeHttpServer::Request> out;
    for (const auto& r : server.requestsTo("/game/" + key.substr(0, dot) + ".php"))
      if (r.param("do") == key.substr(dot + 1)) out.push_back(r);
    return out;
  }
  // Waits until that many requests of the key went out and every answer is
  // in and handled.
  bool waitSent(const std::string& key, size_t count) {
    // Both halves are needed: the server may have logged a request whose answer the client has not
    // handled yet. The count is a running total, so waiting for a second request of a key takes 2,
    // not 1.
    return waitFor([&] { return sent(key).size() >= count && ria::HttpLoader::pendingCount() == 0; });
  }
  // Satisfied as soon as nothing is pending, so a request that a later frame would send is not
  // waited for.
  bool settle() { return waitFor([] { return ria::HttpLoader::pendingCount() == 0; }); }

  // A card-list answer of these player cards.
  static Json cards(const std::vector<Json>& list) { return Json{{"status", 1}, {"data", {{"Cards", list}}}}; }
  // Fields in more are merged last and win: userCard(11, 3, 5, 0, {{"Level", 6}}) gives Level 6.
  static Json userCard(int userCardId, int cardId, int level = 0, int evolution = 0, Json more = Json::object()) {
    Json c{{"UserCardId", userCardId}, {"CardId", cardId}, {"Level", level}, {"Evolution", evolution}};
    c.update(more);
    return c;
  }
  // A deck answer with a single group, GroupId 1; the ids go in as one string, unchanged.
  static Json decks(const std::string& userCardIds) {
    return Json{{"status", 1}, {"data", {{"Groups", Json::array({Json{{"GroupId", 1}, {"UserCardIds", userCardIds}}})}}}};
  }
  // Takes the static card from the table loaded in SetUp and lays the fields of copy over it. A
  // null from the factory is passed on, so a test using an unknown id has to check.
  static std::shared_ptr<card::card::CardVo> card(int cardId, Json copy = Json::object()) {
    auto c = card::factory::VoFactory::getInstance().getCardVo(cardId);
    if (c) c->fill(copy);
    return c;
  }
  // The tip or box text shown last.
  std::string tip() { return card::dialog::DialogController::getInstance().rememberedText().value_or(""); }

  FakeHttpServer server;

 private:
  // Guards answers_ and delays_ together, so that the handler never pairs a new answer with an old
  // delay.
  std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  // Same keys as answers_, but only for answers with a delay above 0 ms.
  std::map<std::string, int> delays_;
};

}  // namespace crafttest
