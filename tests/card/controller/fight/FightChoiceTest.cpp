#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FightFixture.h"
#include "card/config/UrlConfig.h"
#include "card/vo/stage/StageVo.h"
#include "platform/core/Value.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/FakeHttpServer.h"

namespace fight_test {
namespace {

using testsupport::FakeHttpServer;

// An undecided record (the server stopped for the player's cards) with two
// playable cards in the player's hand; the continuation decides it.
Json undecided() {
  Json a = loadJson("fight/battle_small.json");
  a["data"]["Win"] = 0;
  a["data"]["Battle"] =
      Json::array({Json{{"Round", 1},
                        {"isAttack", true},
                        {"Opps",
                         {Json{{"UUID", "atk_c1"}, {"Opp", 1001}, {"Target", Json::array()}, {"Value", 0}},
                          Json{{"UUID", "atk_c2"}, {"Opp", 1001}, {"Target", Json::array()}, {"Value", 0}}}}}});
  a["data"]["ExtData"] = nullptr;
  return a;
}

Json continuation() {
  return Json{
      {"status", 1},
      {"data",
       {{"Win", 1},
        {"Battle", Json::array({Json{{"Round", 2},
                                     {"isAttack", true},
                                     {"Opps",
                                      {Json{{"UUID", "atk_c1"}, {"Opp", 1002}, {"Target", Json::array()}, {"Value", 0}},
                                       Json{{"UUID", ""}, {"Opp", 1022}, {"Target", {"def"}}, {"Value", -50}}}}}})},
        {"ExtData", {{"Award", {{"Coins", 40}}}}},
        {"AwardCards", {"0"}}}}};
}

class Choice : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    card::config::UrlConfig::HTTPROOT = server.url("/game/");
    server.clearRequests();
  }
  void TearDown() override {
    FightTest::TearDown();
    ria::HttpLoader::release();
  }
  // The form fields of the requests to a path, each as name=value pairs.
  std::vector<FakeHttpServer::Pairs> sent(const std::string& path) {
    std::vector<FakeHttpServer::Pairs> out;
    for (const auto& r : server.requestsTo(path)) {
      FakeHttpServer::Pairs fields;
      for (const auto& [k, v] : r.params)
        if (k != "phpp" && k != "phpl" && k != "pvc" && k != "pvb" && k != "platformtype" && k != "do" && k != "v" &&
            k.rfind("phps", 0) != 0)
          fields.emplace_back(k, v);
      out.push_back(fields);
    }
    return out;
  }
  bool waitForAnswers() {
    return h.runUntil([] { return ria::HttpLoader::pendingCount() == 0; });
  }
  FakeHttpServer server;
};

TEST_F(Choice, AnUndecidedRecordStopsForTheChoiceAndPlaysOnWithTheContinuation) {
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_STAGE;
  FightInfo::getInstance().curStageId = "12";
  card::stage::StageVo stageVo;
  stageVo.MapStageDetailId = "12";
  auto hooks = FC::hooks();
  hooks.stageById = [&stageVo](const std::string& id) { return id == "12" ? &stageVo : nullptr; };
  FC::setHooks(hooks);
  server.answer("/game/mapstage.php", FakeHttpServer::Answer::json(continuation().dump()));

  fc().initFightData(undecided());
  StandInFightScreen* s = screen();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->autoGreyed);
  EXPECT_FALSE(s->skipShown);
  ASSERT_GT(playOut(), 0);
  EXPECT_EQ(fc().actionStatus, FC::STATE_ACTION_SELECT);
  EXPECT_TRUE(s->isSelectCard);
  EXPECT_TRUE(s->shining);
  tick();
  EXPECT_FALSE(s->attackShown);  // nothing chosen yet
  EXPECT_TRUE(s->endShown);

  // The player picks B then A and attacks.
  s->selectReadyCard = {fc().allFightCards["atk_c2"], fc().allFightCards["atk_c1"]};
  tick();
  EXPECT_TRUE(s->attackShown);
  EXPECT_FALSE(s->endShown);
  s->request(1);
  ASSERT_TRUE(waitForAnswers());
  EXPECT_EQ(
      sent("/game/mapstage.php"),
      (std::vector<FakeHttpServer::Pairs>{
          {{"MapStageDetailId", "12"}, {"isManual", "1"}, {"battleid", "b-small-1"}, {"stage", "atk_c2,atk_c1,"}}}));
  EXPECT_EQ(FightInfo::getInstance().type, FightInfo::FIGHT_TYPE_STAGE);  // a continuation keeps the type
  EXPECT_EQ(fc().fightVo->Battle.size(), 2u);
  EXPECT_FALSE(s->isSelectCard);
  EXPECT_TRUE(s->selectReadyCard.empty());
  EXPECT_TRUE(s->autoGreyed);  // decided now
  EXPECT_TRUE(s->hasResult);

  ASSERT_GT(playOut(), 0);
  EXPECT_TRUE(s->resultShown);
  EXPECT_EQ(s->log().back(), "result win");
  EXPECT_EQ(s->opponent().curShowValue(), 350);
  EXPECT_EQ(fc().rewardArray->number(0), 0);  // a stage's rewards come from its bonus texts only
}

// The tutorial stages' funnel points: every choice sent in stage "1" before
// it is finished, and the end of a stage "1" to "3" battle once finished.
TEST_F(Choice, TheTutorialStagesReportTheirFunnelPoints) {
  struct Case {
    const char* stage;
    int finishedAtChoice, finishedAtEnd;
    std::vector<int> points;
  } cases[] = {{"1", 0, 1, {112, 113}}, {"1", 1, 1, {113}}, {"2", 0, 1, {121}}, {"3", 0, 1, {128}},
               {"3", 0, 0, {}},         {"4", 0, 1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + " " + std::to_string(c.finishedAtChoice));
    TearDown();
    SetUp();
    FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_STAGE;
    FightInfo::getInstance().curStageId = c.stage;
    card::stage::StageVo stageVo;
    stageVo.MapStageDetailId = c.stage;
    stageVo.FinishedStage = c.finishedAtChoice;
    std::vector<int> points;
    auto hooks = FC::hooks();
    hooks.stageById = [&stageVo](const std::string& id) { return id == stageVo.MapStageDetailId ? &stageVo : nullptr; };
    hooks.setMonitor = [&points](int point) { points.push_back(point); };
    FC::setHooks(hooks);
    server.answer("/game/mapstage.php", FakeHttpServer::Answer::json(continuation().dump()));
    fc().initFightData(undecided());
    ASSERT_GT(playOut(), 0);
    screen()->request(1);
    ASSERT_TRUE(waitForAnswers());
    // The won battle has finished the stage by the time its result shows.
    stageVo.FinishedStage = c.finishedAtEnd;
    ASSERT_GT(playOut(), 0);
    ASSERT_TRUE(screen()->resultShown);
    EXPECT_EQ(points, c.points);
  }
}

// Each fight type sends its choice to its own owner with its own fields;
// a thief battle sends nothing.
TEST_F(Choice, TheChoiceGoesToTheOwnerOfTheFightType) {
  struct Case {
    int type;
    std::string path;
    FakeHttpServer::Pairs fields;
  };
  const Case cases[] = {
      {FightInfo::FIGHT_TYPE_FREE, "/game/arena.php", {{"manual", "0"}, {"battleid", "b-small-1"}, {"stage", ""}}},
      {FightInfo::FIGHT_TYPE_RANK, "/game/arena.php", {{"manual", "0"}, {"battleid", "b-small-1"}, {"stage", ""}}},
      {FightInfo::FIGHT_TYPE_MAZE, "/game/maze.php", {{"battleid", "b-small-1"}, {"manual", "0"}, {"stage", ""}}},
      {FightInfo::FIGHT_TYPE_DUNGEON, "/game/maze.php", {{"battleid", "b-small-1"}, {"manual", "0"}, {"stage", ""}}},
      {FightInfo::FIGHT_TYPE_THIEF, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TearDown();
    SetUp();
    server.setDefault(FakeHttpServer::Answer::json(R"({"status":2})"));
    FightInfo::getInstance().type = c.type;
    fc().initFightData(undecided());
    ASSERT_NE(screen(), nullptr);
    screen()->request(0);  // auto fight, at any moment of playback
    EXPECT_TRUE(screen()->autoGreyed);
    ASSERT_TRUE(waitForAnswers());
    if (c.path.empty()) {
      EXPECT_TRUE(server.requests().empty());
      continue;
    }
    EXPECT_EQ(sent(c.path), std::vector<FakeHttpServer::Pairs>{c.fields});
  }
}

// A continuation that fails after "auto" gives the buttons back, whether
// its answer reaches the battle or the answer filter keeps it.
TEST_F(Choice, AFailedAutoContinuationGivesTheButtonsBack) {
  for (const char* body : {R"({"status":2})", R"({"status":0,"message":"busy"})"}) {
    SCOPED_TRACE(body);
    TearDown();
    SetUp();
    ria::HttpLoader::setFilterFun([](const std::string&, const Json& answer) {
      return platform::toInt32(platform::member(answer, "status")) == 0;  // as the answer filter keeps errors
    });
    server.setDefault(FakeHttpServer::Answer::json(body));
    FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_FREE;
    fc().initFightData(undecided());
    ASSERT_GT(playOut(), 0);
    screen()->request(0);
    EXPECT_TRUE(screen()->autoGreyed);
    card::dialog::DataLoading::show();  // the request layer's overlay while the request is out
    ASSERT_TRUE(waitForAnswers());
    card::dialog::DataLoading::hide();  // every answer takes it down
    tick();
    EXPECT_FALSE(screen()->autoGreyed);
    EXPECT_EQ(fc().actionStatus, FC::STATE_ACTION_SELECT);  // the choice is still open
    ria::HttpLoader::setFilterFun({});
  }
}

TEST_F(Choice, TheStageTextListsTheChosenCardsInOrder) {
  server.setDefault(FakeHttpServer::Answer::json(R"({"status":2})"));
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_FREE;
  fc().initFightData(undecided());
  ASSERT_GT(playOut(), 0);
  screen()->request(1);           // the end button with nothing chosen
  ASSERT_TRUE(waitForAnswers());  // one at a time, so they arrive in order
  screen()->selectReadyCard = {fc().allFightCards["atk_c1"], fc().allFightCards["atk_c2"]};
  screen()->request(1);
  ASSERT_TRUE(waitForAnswers());
  auto all = sent("/game/arena.php");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0][2], (std::pair<std::string, std::string>{"stage", ""}));
  EXPECT_EQ(all[1][2], (std::pair<std::string, std::string>{"stage", "atk_c1,atk_c2,"}));
  EXPECT_EQ(all[1][0], (std::pair<std::string, std::string>{"manual", "1"}));
}

// The requests of the battle model, with their fields and the fight type
// they leave.
TEST_F(Choice, BattleRequestsSendTheirFields) {
  card::user::UserInfo::getInstance().userInfoVo.Uid = "7";
  server.setDefault(FakeHttpServer::Answer::json(R"({"status":2})"));
  FightInfo& info = FightInfo::getInstance();
  struct Case {
    std::function<void()> send;
    std::string path;
    FakeHttpServer::Pairs fields;
    int typeAfter;
  };
  const Case cases[] = {
      {[&] { info.playStage("25", 1); }, "/game/mapstage.php", {{"MapStageDetailId", "25"}, {"isManual", "1"}}, 0},
      {[&] { info.playDungeonFight(4, 0); }, "/game/maze.php", {{"Layer", "4"}, {"isManual", "0"}}, 14},
      {[&] { info.startManualFight("99", {}); }, "/game/fight.php", {{"uid1", "7"}, {"uid2", "99"}}, 98},
      {[&] { info.manualDealCard("b1", "x,", true, {}); },
       "/game/fight.php",
       {{"battleid", "b1"}, {"stage", "x,"}, {"manual", "1"}},
       98},
      {[&] { info.requestManualFightCurData("b1", {}); }, "/game/fight.php", {{"battleid", "b1"}}, 98},
      {[&] { info.reinitManualFight("b1", {}); }, "/game/fight.php", {{"battleid", "b1"}}, 98},
      {[&] { info.getBattleInfo({}); }, "/game/bop.php", {}, 3},
      {[&] { info.deleteBattleHistory({}); }, "/game/bop.php", {}, 3},
      {[&] { info.requestTopArenaFightDatas("55", {}); }, "/game/toparena.php", {{"OpponentUid", "55"}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    server.clearRequests();
    info.type = FightInfo::FIGHT_TYPE_THIEF;
    c.send();
    EXPECT_EQ(info.type, c.typeAfter);
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(sent(c.path), std::vector<FakeHttpServer::Pairs>{c.fields});
  }
}

}  // namespace
}  // namespace fight_test
