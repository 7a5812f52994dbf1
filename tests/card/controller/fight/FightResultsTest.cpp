#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "FightFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/fight/FightRewards.h"
#include "card/controller/stage/StageController.h"
#include "card/vo/stage/LevelVo.h"
#include "card/vo/stage/StageVo.h"
#include "platform/core/Value.h"

namespace fight_test {
namespace {

using card::fight::ExtDatas;
using card::fight::FightRewards;
using card::fight::RewardArray;

// The reward array from a table of answers: which builder, the extra data,
// and the slots it gives (null: absent).
TEST(FightRewardArray, BuildersFillTheTwelveSlots) {
  struct Case {
    const char* what;
    RewardArray (*build)(const ExtDatas&);
    Json ext;
    // As the rows show, slot 0 holds coins, 1 experience, 2 cards, 3 runes, 4 chips, 5 cash and 6
    // tickets. Null and zero differ: without an award, maze gives 0 for cash and tickets where
    // list leaves them null.
    Json slots;
  };
  // A row names only the keys it uses, but all seven fields are filled through member(), so the
  // builders also run on fields that the row lacks.
  auto ext = [](const Json& j) {
    ExtDatas e;
    e.Bonus = platform::member(j, "Bonus");
    e.FirstBonusWin = platform::member(j, "FirstBonusWin");
    e.addBonus = platform::member(j, "addBonus");
    e.Award = platform::member(j, "Award");
    e.CardChip = platform::member(j, "CardChip");
    e.AwardCards = platform::member(j, "AwardCards");
    e.AwardChips = platform::member(j, "AwardChips");
    return e;
  };
  // Amounts of one kind add up across sources: Coins_100 in Bonus and Coins_50 in FirstBonusWin
  // give 150, and Cash_3 with Cash_1 gives 4. Entries with id 0 are dropped, so ChipId 0 never
  // reaches slot 10 and card 0 never reaches slot 2. An unknown kind such as Gold_9 is passed
  // over. Stage keeps card ids as text, while list turns "12" into the number 12.
  const Case cases[] = {
      {"stage coins and a card", &FightRewards::stage,
       Json::parse(R"({"Bonus":["Coins_100","Card_2011"],"FirstBonusWin":["Coins_50"]})"),
       Json::parse(R"([150,0,["2011"],[],[],null,null,null,null,null,null,null])")},
      {"stage tickets, cash, runes, chips, experience and an unknown kind", &FightRewards::stage,
       Json::parse(R"({"Bonus":["Ticket_5","Cash_3","Rune_8","Chip_4","Exp_20","Gold_9"],"addBonus":["Cash_1"],
                      "CardChip":[{"ChipId":"0","Num":1},{"ChipId":"3","Num":2}]})"),
       Json::parse(R"([0,20,[],["8"],["4"],4,5,null,null,null,[{"ChipId":"3","Num":2}],null])")},
      {"maze award with a second drop and no card", &FightRewards::maze,
       Json::parse(R"({"Award":{"Coins":10,"Exp":5,"Cash":1,"Ticket":2,"CardId":0,"Chip":3,
                      "SecondDropCard":[{"CardId":77}]}})"),
       Json::parse(R"([10,5,[77],[],[3],1,2,null,null,null,null,null])")},
      {"maze without award", &FightRewards::maze, Json::object(),
       Json::parse(R"([0,0,[],[],[],0,0,null,null,null,null,null])")},
      {"arena award with every slot", &FightRewards::list,
       Json::parse(R"({"Award":{"Coins":7,"Exp":8,"Cash":9,"Ticket":1,"attackPoint":40,"achievedPointsTarget":[100],
                      "mvpCDTime":600,"Anger":3,"Chip":2},"AwardCards":["0","12","13"],
                      "AwardChips":[{"ChipId":"0","Num":1},{"ChipId":"6","Num":5}]})"),
       Json::parse(R"([7,8,[12,13],[],[2],9,1,40,[100],600,[{"ChipId":"6","Num":5}],3])")},
      {"no award at all", &FightRewards::list, Json::object(),
       Json::parse(R"([0,0,[],[],[],null,null,null,null,null,[],null])")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The ExtDatas is a temporary that is gone after this statement, so the array must hold its
    // own values.
    RewardArray r = c.build(ext(c.ext));
    Json got = Json::array();
    // All slots go into one list, so a change of SIZE fails every row instead of passing
    // unnoticed.
    for (int i = 0; i < RewardArray::SIZE; ++i) got.push_back(r.slot(i));
    EXPECT_EQ(got, c.slots);
  }
}

// Adds a known stage, "12", and an energy of 10 to the common fixture. The stage and the attempt
// counter are members that SetUp does not clear, so a test that calls SetUp again must set the
// star and counter-attack values itself.
class Results : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    stageVo.MapStageDetailId = "12";
    auto level = std::make_shared<card::stage::LevelVo>();
    level->AchievementText = "win fast";
    stageVo.Levels = {level, level, level};
    // The current hooks are copied first, so the ones not replaced here stay as they were.
    auto hooks = FC::hooks();
    // The hook hands out a pointer into this fixture, so it may only be used while the test object
    // lives. Any id but "12" gives null, which stands for an unknown stage.
    hooks.stageById = [this](const std::string& id) { return id == "12" ? &stageVo : nullptr; };
    hooks.spendRankAttempt = [this] { ++rankAttempts; };
    FC::setHooks(hooks);
    FightInfo::getInstance().curStageId = "12";
    card::user::UserInfo::getInstance().userInfoVo.Energy = 10;
  }
  // Each call loads the fixture afresh, so changes to one record do not reach the next. Passing
  // nullptr as ext makes ExtData a JSON null. In the braces used by callers, a list of one string
  // becomes a JSON list, so Bonus holds ["Coins_30"].
  Json record(int win, Json ext) {
    Json a = loadJson("fight/battle_small.json");
    a["data"]["Win"] = win;
    a["data"]["ExtData"] = std::move(ext);
    return a;
  }
  int energy() { return card::user::UserInfo::getInstance().userInfoVo.Energy; }
  card::stage::StageVo stageVo;
  int rankAttempts = 0;
};

TEST_F(Results, AStageResultRaisesTheStarsAndCostsEnergy) {
  struct Case {
    int stars;
    int counterAttack;
    int win;
    int starUp;
    int starsAfter;
    int counterAfter;
    int marker;
    int energyAfter;
  };
  // A win with StarUp 1 raises the stars by one up to three. Losing leaves the stars but still
  // costs two energy, 10 to 8. With a counter-attack pending, no energy is spent and no star
  // gained; a win clears the counter from 4 to 0 and a loss keeps it. The marker is 12 in the rows
  // starting from 0 or at least 3 stars, -1 going from 1 to 2, and otherwise the -99 set below.
  const Case cases[] = {
      {0, 0, 1, 1, 1, 0, 12, 8},
      {1, 0, 1, 1, 2, 0, -1, 8},
      {3, 0, 1, 1, 3, 0, 12, 8},
      {1, 0, 2, 0, 1, 0, -99, 8},
      {1, 4, 1, 1, 1, 0, -99, 10},
      {1, 4, 2, 0, 1, 4, -99, 10},
      // Stars at the top of their range from the server: three, as at three.
      {INT32_MAX, 0, 1, 1, 3, 0, 12, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stars) + " " + std::to_string(c.counterAttack) + " " + std::to_string(c.win));
    // The framework has already called SetUp once and will call TearDown at the end, so this order
    // keeps the pairs balanced while each row starts with a fresh battle.
    TearDown();
    SetUp();
    FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_STAGE;
    // A value the other rows never expect, so a row that expects -99 proves the marker was left
    // alone.
    card::stage::StageController::curStageIdPassed = -99;
    stageVo.FinishedStage = c.stars;
    stageVo.CounterAttackTime = c.counterAttack;
    fc().initFightData(record(c.win, Json{{"StarUp", c.starUp}, {"Bonus", {"Coins_30"}}}));
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(FC::isMonsterAttack, c.counterAttack > 0);
    EXPECT_EQ(stageVo.FinishedStage, c.starsAfter);
    EXPECT_EQ(stageVo.CounterAttackTime, c.counterAfter);
    EXPECT_EQ(card::stage::StageController::curStageIdPassed, c.marker);
    EXPECT_EQ(energy(), c.energyAfter);
    EXPECT_TRUE(screen()->hasResult);
    EXPECT_EQ(screen()->resultRewards.number(0), 30);
  }
}

TEST_F(Results, AnUndecidedStageCostsEnergyOnceAndItsContinuationNothing) {
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_STAGE;
  fc().initFightData(record(0, nullptr));
  EXPECT_EQ(energy(), 8);
  EXPECT_FALSE(screen()->hasResult);
  // The rest of an undecided battle comes in through initManualFightData. Its Win of 1 brings the
  // result, but the energy was paid at the first record and stays at 8.
  fc().initManualFightData(Json{{"status", 1}, {"data", {{"Win", 1}, {"Battle", Json::array()}}}});
  EXPECT_EQ(energy(), 8);
  EXPECT_TRUE(screen()->hasResult);
}

// Energy below what a battle costs, however far, leaves none.
TEST_F(Results, EnergyBelowABattlesCostLeavesNone) {
  // With 1 left, a cost of two would give -1, so the value stops at 0. INT32_MIN also checks that
  // the cost is not simply subtracted, which would overflow.
  for (const int32_t before : {1, -5, INT32_MIN}) {
    SCOPED_TRACE(before);
    TearDown();
    SetUp();
    card::user::UserInfo::getInstance().userInfoVo.Energy = before;
    FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_STAGE;
    fc().initFightData(record(0, nullptr));
    EXPECT_EQ(energy(), 0);
  }
}

// A decided stage record whose stage is unknown still shows a result, and
// the player can leave; no rewards are shown.
TEST_F(Results, AnUnknownStageStillShowsAResultToLeaveBy) {
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_STAGE;
  // The stage hook answers null for this id.
  FightInfo::getInstance().curStageId = "999";
  fc().initFightData(record(1, Json{{"Bonus", {"Coins_30"}}}));
  ASSERT_NE(screen(), nullptr);
  EXPECT_TRUE(screen()->hasResult);
  // No reward array exists at all here, unlike the duel replay below, which has one that is empty.
  EXPECT_FALSE(fc().rewardArray);
  ASSERT_GT(playOut(), 0);
  EXPECT_TRUE(screen()->resultShown);
  // The tap must lead back by the stage route exactly once and close the battle, with empty lists
  // as rewards.
  screen()->tapResult();
  EXPECT_EQ(wayBacks, std::vector<int>{FightInfo::FIGHT_TYPE_STAGE});
  EXPECT_EQ(rewards["cards"], Json::array());
  EXPECT_EQ(rewards["data"], Json::array());
  EXPECT_FALSE(fc().hasBattle());
}

TEST_F(Results, OtherFightTypesKeepTheirOwnBooks) {
  // A ranked fight spends one attempt at its first record only.
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_RANK;
  fc().initFightData(record(0, nullptr));
  fc().initManualFightData(Json{{"status", 1}, {"data", {{"Win", 1}}}});
  // The continuation above must not raise this to 2. The check comes before the next SetUp, which
  // leaves the counter as it is.
  EXPECT_EQ(rankAttempts, 1);

  // A world boss shows the honour gained.
  TearDown();
  SetUp();
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_BOSS;
  fc().initFightData(record(1, Json{{"Award", {{"Honor", 12}}}}));
  EXPECT_NE(screen()->resultText.find(": +12"), std::string::npos);

  // A faction map fight sends its notice to the faction map.
  TearDown();
  SetUp();
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_FACTION_BATTLE;
  fc().initFightData(record(1, Json{{"Stone", 3}, {"Achieve", 9}}));
  auto& faction = card::factionBattle::FactionBattleController::getInstance();
  ASSERT_EQ(faction.channelDataContainer.size(), 1u);
  // Achieve arrives as point and Stone as stone. The opponent's name comes from the fixture
  // record.
  EXPECT_EQ(faction.channelDataContainer[0], Json::parse(R"({"isWin":1,"opponentName":"Borin","point":9,"stone":3})"));
  EXPECT_EQ(faction.rewardArray, std::vector<Json>{Json::parse(R"({"stone":3,"point":9})")});

  // A live-duel replay that the player defended and won shows the BonusWin
  // pair and no rewards.
  TearDown();
  SetUp();
  card::config::UrlConfig::HTTPROOT = "http://game.example/";
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_MANUAL_VIDEO;
  Json r = record(2, Json{{"BonusWin", {"a_15", "b_4"}}, {"BonusLose", {"a_1", "b_2"}}});
  // The defender's id is the host of HTTPROOT followed by 7. That makes the player the defending
  // side, so isAttack is 0 and a Win of 2 counts as won.
  r["data"]["DefendPlayer"]["UUID"] = "game.example7";
  fc().initFightData(r);
  EXPECT_EQ(fc().isAttack, 0);
  EXPECT_TRUE(fc().isWin);
  // The numbers after the underscores in BonusWin, 15 and 4, come first, then the winner and the
  // loser. BonusLose would have given 1 and 2.
  EXPECT_EQ(screen()->peak, (std::vector<std::string>{"15", "4", "Borin", "Aria"}));
  ASSERT_TRUE(fc().rewardArray);
  EXPECT_TRUE(fc().rewardArray->empty());
}

// A rune whose static record has no charges shows no power rather than
// dividing by zero.
TEST_F(Results, ARuneWithoutChargesShowsNoPower) {
  // The static rune must be registered before the battle is set up with its id. SkillTimes 0 is
  // the divisor this test is about.
  ASSERT_TRUE(card::factory::VoFactory::initRune(
                  Json::parse(R"({"data":{"Runes":[{"RuneId":302,"RuneName":"Dry","Property":1,"SkillTimes":0}]}})"))
                  .ok());
  Json a = loadJson("fight/battle_small.json");
  a["data"]["AttackPlayer"]["Runes"][0]["RuneId"] = 302;
  a["data"]["Battle"] = Json::parse(R"([{"Round":1,"isAttack":true,"Opps":[
      {"UUID":"atk_rune1","Opp":105,"Target":["def"],"Value":0},
      {"UUID":"atk_rune1","Opp":1050,"Target":[],"Value":0}]}])");
  fc().initFightData(a);
  ASSERT_GT(playOut(), 0);
  // Zero divided by zero gives NaN in floating point, which equals nothing, so this check would
  // fail on it.
  EXPECT_EQ(screen()->player().runePower["atk_rune1"], 0.0);
}

}  // namespace
}  // namespace fight_test
