#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "CardMain.h"
#include "FightFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/achievement/AchievementController.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/friends/FriendController.h"
#include "card/controller/maze/MazeController.h"
#include "card/model/maze/MazeInfo.h"
#include "card/view/fight/FightScreenRegion.h"
#include "card/view/maze/MazeGame.h"
#include "card/vo/fight/BattleRecordReader.h"
#include "card/vo/stage/StageVo.h"
#include "support/CollidingKeys.h"

namespace fight_test {
namespace {

using fight_standin::StandInCard;
using Strings = std::vector<std::string>;

const Strings kSmallBattleLog = {
    "round",
    "low deck atk_c1",
    "low hand atk_c1 0",
    "low deck atk_c2",
    "low hand atk_c2 1",
    "low field atk_c1 0",
    "effect 0_0 tophero",
    "top hero -100",
    "round",
    "top deck def_c1",
    "top hand def_c1 0",
    "top field def_c1 0",
    "top deck def_c2",
    "top field def_c2 1",
    "effect 0_0 atk_c1",
    "hp atk_c1 -120",
    "effect 25 atk_c1 lowhero",
    "atk atk_c1 -20",
    "round",
    "low field atk_c2 1",
    "buff 1101 atk_c2",
    "clip Rune_2",
    "effect 105 def_c1",
    "hp def_c1 -300",
    "top tomb def_c1",
    "unbuff 1101 atk_c2",
    "effect 0_0 def_c2",
    "hp def_c2 -200",
    "top vanish def_c2",
    "effect 0_1 tophero",
    "top hero -300",
    "result win",
};

class Playback : public FightTest {
 protected:
  // The (round state / action state) pairs a battle passes through, each
  // change once.
  std::string traceOf(int limit = 400) {
    std::string trace;
    int last = -99;
    for (int i = 0; i < limit && screen() && !screen()->resultShown; ++i) {
      tick();
      const int code = fc().roundStatus * 10 + fc().actionStatus;
      if (code != last) trace += std::to_string(fc().roundStatus) + "/" + std::to_string(fc().actionStatus) + " ";
      last = code;
    }
    return trace;
  }
};

// Both sides, attacks, skills, a rune, a buff, deaths and a regroup, with
// every animation ending at once and again after three ticks: the same
// board calls in the same order, the same states, the same final figures.
TEST_F(Playback, RecordedBattlePlaysToItsResult) {
  for (int animationTicks : {0, 3}) {
    SCOPED_TRACE(animationTicks);
    TearDown();
    SetUp();
    delay = animationTicks;
    fc().initFightData(loadJson("fight/battle_small.json"));
    StandInFightScreen* s = screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(fc().isAttack, 1);
    EXPECT_FALSE(s->opponentFirst);
    EXPECT_TRUE(s->autoGreyed);  // decided
    EXPECT_TRUE(s->skipShown);   // decided and not a stage
    EXPECT_EQ(s->effectCards, 4u);
    EXPECT_EQ(s->effectRunes, 1u);
    EXPECT_TRUE(s->hasResult);
    EXPECT_FALSE(s->resultShown);

    const std::string trace = traceOf();
    if (animationTicks == 0) {
      // Round 1 opens with the banner, then each move or effect runs and
      // closes; between rounds the regions regroup (2/-1, then 1/1 while
      // they move, 0/1 when they are done).
      EXPECT_EQ(trace.rfind("1/0 1/4 1/6 1/0 1/1 1/6 1/0 1/1 1/6 1/0 1/1 1/6 1/0 1/1 1/6 1/0 1/1 1/6 2/-1 1/1 0/1 ", 0),
                0u)
          << trace;
      // Round 3: the buff closes at once, the rune fires (its clip) and
      // acts again on its target, the regroup runs as its own state.
      EXPECT_NE(trace.find("1/0 1/6 1/0 1/1 1/0 1/1 1/6"), std::string::npos);
      EXPECT_NE(trace.find("1/0 1/2 1/6"), std::string::npos);
    }
    EXPECT_EQ(trace.substr(trace.size() - 6), "-1/-1 ");
    EXPECT_EQ(s->log(), kSmallBattleLog);
    EXPECT_TRUE(s->resultShown);
    EXPECT_TRUE(s->resultWin);
    EXPECT_TRUE(fc().isPause);
    EXPECT_EQ(fc().roundStatus, FC::STATE_NONE);
    EXPECT_EQ(fc().actionStatus, FC::STATE_NONE);
    EXPECT_EQ(fc().roundIdx, 0);
    EXPECT_EQ(fc().actionIdx, 0);
    EXPECT_EQ(s->roundsTurned, 3);

    auto* c1 = static_cast<StandInCard*>(fc().allFightCards["atk_c1"].get());
    auto* c2 = static_cast<StandInCard*>(fc().allFightCards["atk_c2"].get());
    auto* d1 = static_cast<StandInCard*>(fc().allFightCards["def_c1"].get());
    ASSERT_TRUE(c1 && c2 && d1);
    EXPECT_EQ(c1->hpNow, 380);
    EXPECT_EQ(c1->attackNow, 80);
    EXPECT_FALSE(c1->posed);  // every attack pose was undone when its action closed
    EXPECT_EQ(c2->cardVo->Evolution, 1);
    EXPECT_EQ(c2->cardVo->WashTime, 2);
    EXPECT_EQ(c2->frameRace, 3);
    EXPECT_EQ(d1->hpNow, 0);
    EXPECT_EQ(d1->parent(), &s->opponent());  // in the tomb
    EXPECT_LT(s->opponent().fieldIndexOf(d1), 0);
    EXPECT_EQ(fc().allFightCards["def_c2"].get(), nullptr);  // faded out of the battle
    // After the regroup the player's field is closed up.
    EXPECT_EQ(s->player().fieldIndexOf(c1), 0);
    EXPECT_EQ(s->player().fieldIndexOf(c2), 1);
    EXPECT_EQ(s->opponent().curShowValue(), 0);  // 400 - 100, then -500 brought to -300
    EXPECT_EQ(s->player().curShowValue(), 1000);
    EXPECT_EQ(fc().allFightRunes["atk_rune1"]->RemainSkillTimes, 1);
    EXPECT_DOUBLE_EQ(s->player().runePower["atk_rune1"], 1.0 / 3);
    EXPECT_TRUE(s->buffs.empty());
    EXPECT_GE(s->player().regroups, 3);  // two round changes and the 1060
    ASSERT_TRUE(fc().rewardArray);
    EXPECT_EQ(fc().rewardArray->number(0), 120);
    EXPECT_EQ(s->resultRewards.list(2), Json::array({2011}));
  }
}

// The fixture battle read from its text (the rounds by the record reader)
// plays exactly as the answer the request layer parsed: every state of
// every tick, every call on the board, the same end.
TEST_F(Playback, ARecordReadFromItsTextPlaysAsTheParsedAnswer) {
  std::ifstream in(testsupport::fixturePath("fight/battle_small.json"));
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto play = [&](bool fromText) {
    TearDown();
    SetUp();
    delay = 2;
    if (fromText) {
      auto read = card::fight::BattleRecordReader::read(text);
      if (!read) return std::string("<not read>");
      fc().initFightData(read->answer, std::move(read->rounds));
    } else {
      fc().initFightData(Json::parse(text));
    }
    std::string states;
    for (int i = 0; i < 2000 && screen() && !screen()->resultShown; ++i) {
      tick();
      states += std::to_string(fc().roundStatus) + "/" + std::to_string(fc().actionStatus) + "/" +
                std::to_string(fc().roundIdx) + "/" + std::to_string(fc().actionIdx) + " ";
    }
    std::string board;
    for (const std::string& line : screen() ? screen()->log() : Strings{}) board += line + "|";
    std::string cards;
    for (const auto& [id, card] : fc().allFightCards)
      if (auto* c = static_cast<StandInCard*>(card.get()))
        cards += id + ":" + std::to_string(c->hpNow) + "/" + std::to_string(c->attackNow) + " ";
    return states + "\n" + board + "\n" + cards + "\n" + (screen() && screen()->resultWin ? "win" : "no win");
  };
  const std::string parsed = play(false);
  const std::string read = play(true);
  EXPECT_NE(parsed.find("result win"), std::string::npos) << parsed;
  EXPECT_EQ(read, parsed);
}

TEST_F(Playback, LeavingHandsBackToTheFeatureAndShowsTheRewards) {
  closeRewardsAtOnce = false;
  const int before = stage().numChildren();
  fc().initFightData(loadJson("fight/battle_small.json"));
  ASSERT_EQ(playOut() > 0, true);
  StandInFightScreen* s = screen();
  ASSERT_TRUE(s->resultShown);
  s->tapResult();
  EXPECT_EQ(wayBacks, std::vector<int>{FightInfo::FIGHT_TYPE_FREE});
  EXPECT_EQ(rewards["data"], Json::parse("[null,null,1,2]"));
  EXPECT_EQ(rewards["cards"], Json::array({2011}));
  EXPECT_EQ(rewards["chips"], Json::array({5}));
  EXPECT_EQ(rewards["cardChips"], Json::parse(R"([{"ChipId":"7","Num":3}])"));
  EXPECT_FALSE(fc().hasTimer());
  EXPECT_TRUE(fc().allFightCards.empty());
  EXPECT_EQ(FightInfo::getInstance().cardCount(), 0u);
  h.frame();
  EXPECT_EQ(fc().fightView.get(), nullptr);  // the screen is gone
  EXPECT_EQ(stage().numChildren(), before);

  // Until the slideshow closes no new battle comes in; then one does.
  fc().initFightData(loadJson("fight/battle_small.json"));
  EXPECT_EQ(screen(), nullptr);
  fc().rewardPopupClose();
  fc().initFightData(loadJson("fight/battle_small.json"));
  EXPECT_NE(screen(), nullptr);
  EXPECT_FALSE(fc().isPause);
}

TEST_F(Playback, ARecordArrivingDuringPlaybackIsDropped) {
  fc().initFightData(loadJson("fight/battle_small.json"));
  StandInFightScreen* first = screen();
  for (int i = 0; i < 10; ++i) tick();
  const int round = fc().roundIdx, action = fc().actionIdx;
  Json other = loadJson("fight/battle_small.json");
  other["data"]["BattleId"] = "other";
  fc().initFightData(other);
  EXPECT_EQ(screen(), first);
  EXPECT_EQ(fc().fightVo->BattleId, "b-small-1");
  EXPECT_EQ(fc().roundIdx, round);
  EXPECT_EQ(fc().actionIdx, action);
}

// Which side is the viewer, by fight type.
TEST_F(Playback, TheViewersSideFollowsTheFightType) {
  card::config::UrlConfig::HTTPROOT = "http://game.example/";
  struct Case {
    int type;
    Json attackerUid;
    Json attackerUuid;
    int isAttack;
  };
  const Case cases[] = {
      {FightInfo::FIGHT_TYPE_FREE, 7, nullptr, 1},
      {FightInfo::FIGHT_TYPE_FREE, "7", nullptr, 1},
      {FightInfo::FIGHT_TYPE_FREE, 8, nullptr, 0},
      {FightInfo::FIGHT_TYPE_STAGE_VIDEO, 8, nullptr, 1},
      {FightInfo::FIGHT_TYPE_CARD_FIGHT_VIDEO, 8, nullptr, 1},
      {FightInfo::FIGHT_TYPE_DUNGEON, 8, nullptr, 1},
      {FightInfo::FIGHT_TYPE_TSB_BATTLE, "7http://game.example/", nullptr, 1},
      {FightInfo::FIGHT_TYPE_TSB_BATTLE, 7, nullptr, 0},
      {FightInfo::FIGHT_TYPE_MANUAL_VIDEO, 8, "game.example7", 1},
      {FightInfo::FIGHT_TYPE_MANUAL_VIDEO, 7, "7", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.attackerUid.dump());
    TearDown();
    SetUp();
    card::config::UrlConfig::HTTPROOT = "http://game.example/";
    FightInfo::getInstance().type = c.type;
    Json answer = loadJson("fight/battle_small.json");
    answer["data"]["AttackPlayer"]["Uid"] = c.attackerUid;
    if (!c.attackerUuid.is_null()) answer["data"]["AttackPlayer"]["UUID"] = c.attackerUuid;
    fc().initFightData(answer);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(fc().isAttack, c.isAttack);
    // The viewer's side plays below, and its first round decides the banner.
    EXPECT_EQ(screen()->opponentFirst, c.isAttack == 0);
    EXPECT_EQ(fc().isWin, c.isAttack == 1);
  }
}

TEST_F(Playback, TheTopArenaSeriesTakesTheRecordWithoutEnvelope) {
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_TOP_ARENA_VIDEO;
  fc().initFightData(loadJson("fight/battle_small.json")["data"]);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(fc().fightVo->BattleId, "b-small-1");
  EXPECT_EQ(fc().fightVo->Battle.size(), 3u);
}

// Who may skip a decided battle.
TEST_F(Playback, SkipButtonRules) {
  struct Case {
    int type;
    int win;
    bool debug;
    bool monster;
    bool skip;
  };
  const Case cases[] = {
      {FightInfo::FIGHT_TYPE_FREE, 1, false, false, true},   {FightInfo::FIGHT_TYPE_FREE, 0, false, false, false},
      {FightInfo::FIGHT_TYPE_STAGE, 1, false, false, false}, {FightInfo::FIGHT_TYPE_STAGE, 1, true, false, true},
      {FightInfo::FIGHT_TYPE_STAGE, 2, false, true, true},   {FightInfo::FIGHT_TYPE_STAGE, 0, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.win));
    TearDown();
    SetUp();
    FightInfo::getInstance().type = c.type;
    FightInfo::getInstance().curStageId = "5";
    card::stage::StageVo stageVo;
    stageVo.MapStageDetailId = "5";
    stageVo.CounterAttackTime = c.monster ? 1 : 0;
    auto hooks = FC::hooks();
    hooks.stageById = [&stageVo](const std::string& id) { return id == "5" ? &stageVo : nullptr; };
    FC::setHooks(hooks);
    card::CardMain::DEBUG_MODE = c.debug;
    Json answer = loadJson("fight/battle_small.json");
    answer["data"]["Win"] = c.win;
    fc().initFightData(answer);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->skipShown, c.skip);
    EXPECT_EQ(screen()->autoGreyed, c.win != 0);
    EXPECT_TRUE(screen()->endShown);
    card::CardMain::DEBUG_MODE = false;
  }
}

TEST_F(Playback, SkipShowsTheResultAndPlaybackDoesNotResume) {
  fc().initFightData(loadJson("fight/battle_small.json"));
  for (int i = 0; i < 7; ++i) tick();
  const size_t logged = screen()->log().size();
  fc().skipToResult();
  EXPECT_TRUE(screen()->resultShown);
  for (int i = 0; i < 50; ++i) tick();
  EXPECT_EQ(screen()->log().size(), logged + 1);  // only "result win"
  EXPECT_EQ(fc().roundStatus, FC::STATE_NONE);
}

// A malformed record never stalls or crashes the battle: the action that
// cannot be played closes at once and the battle reaches its result.
TEST_F(Playback, MalformedRecordsStillReachTheirResult) {
  auto rounds = [](Json opps) { return Json::array({Json{{"Round", 1}, {"isAttack", true}, {"Opps", opps}}}); };
  auto act = [](const std::string& uuid, int opp, Json target = Json::array(), int value = 0) {
    return Json{{"UUID", uuid}, {"Opp", opp}, {"Target", target}, {"Value", value}};
  };
  struct Case {
    const char* what;
    Json battle;
  };
  Json sixDraws = Json::array();
  for (int i = 0; i < 6; ++i) sixDraws.push_back(act("atk_c1", 1001));
  const Case cases[] = {
      {"no rounds", nullptr},
      {"an empty round list", Json::array()},
      {"a round without actions", rounds(Json::array())},
      {"an unknown action code", rounds({act("atk_c1", 1017), act("atk_c1", 0), act("", -5), act("", 1099)})},
      {"a move naming no card", rounds({act("nobody", 1001), act("", 1002), act("ghost", 1003), act("x", 1012)})},
      {"an unknown card in the record", rounds({act("atk_x9", 1001), act("atk_x9", 1002)})},
      {"a full hand", rounds(sixDraws)},
      {"a rune without its entry", rounds({act("atk_rune9", 105, {"def_c1"}), act("atk_rune9", 1050)})},
      {"changes without targets", rounds({act("", 1020, Json::array(), 5), act("", 1040, Json::array(), -5)})},
      {"a regroup with an odd value", rounds({act("", 1060, Json::array(), 7)})},
      {"a skill and a buff without targets or card",
       rounds({act("", 12), act("", 1030, {"def_c1"}), act("", 1102, Json::array(), 0)})},
      {"actions that are not objects", rounds({1, "x", nullptr, Json::array()})},
      {"targets of every kind", rounds({act("atk_c1", 12, {1, nullptr, "", Json::array({"", 3}), "def_c1"})})},
      {"a far field slot with nobody on it",
       rounds({act("atk_c1", 1001), act("atk_c1", 1002), act("atk_c1", 1003), act("atk_c2", 1006)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Json answer = loadJson("fight/battle_small.json");
    if (c.battle.is_null())
      answer["data"].erase("Battle");
    else
      answer["data"]["Battle"] = c.battle;
    fc().initFightData(answer);
    ASSERT_NE(screen(), nullptr);
    EXPECT_GT(playOut(500), 0);
    EXPECT_TRUE(screen()->resultShown);
  }
}

TEST_F(Playback, AFarFieldSlotPagesBothRowsAndTheActionRunsAgain) {
  Json answer = loadJson("fight/battle_small.json");
  Json opps = Json::array();
  // Seven cards on the player's field: the sixth and seventh slots lie
  // beyond the five in view.
  Json cards = Json::array();
  for (int i = 0; i < 7; ++i) {
    const std::string id = "atk_p" + std::to_string(i);
    cards.push_back(Json{{"UUID", id}, {"CardId", 101}, {"Attack", 1}, {"HP", 1}, {"Wait", 0}, {"Level", 1}});
    opps.push_back(Json{{"UUID", id}, {"Opp", 1009}, {"Target", Json::array()}, {"Value", 0}});
  }
  opps.push_back(Json{{"UUID", "atk_p1"}, {"Opp", 1030}, {"Target", {"def"}}, {"Value", 0}});
  answer["data"]["AttackPlayer"]["Cards"] = cards;
  answer["data"]["Battle"] = Json::array({Json{{"Round", 1}, {"isAttack", true}, {"Opps", opps}}});
  fc().initFightData(answer);
  EXPECT_GT(playOut(), 0);
  const Strings& log = screen()->log();
  auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
  // The sixth card pages to slot 1, the seventh to 2; the attack by the
  // second card pages back to 0 and then plays once.
  EXPECT_LT(at("low page 1"), at("low field atk_p5 5"));
  EXPECT_LT(at("low page 2"), at("low field atk_p6 6"));
  EXPECT_LT(at("low page 0"), at("effect 0_0 tophero"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "effect 0_0 tophero"), 1);
}

TEST_F(Playback, ARuneActingTwiceInARoundActivatesOnce) {
  auto act = [](int value, Json target) {
    return Json{{"UUID", "atk_rune1"}, {"Opp", 105}, {"Target", target}, {"Value", value}};
  };
  struct Case {
    const char* what;
    Json opps;
    int clips;
    int remain;
  };
  const Case cases[] = {
      {"twice with targets", Json::array({act(0, {"def"}), act(0, {"def"})}), 1, 1},
      {"no targets, value 0", Json::array({act(0, Json::array())}), 0, 2},
      {"no targets, value above 0", Json::array({act(1, Json::array())}), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Json answer = loadJson("fight/battle_small.json");
    answer["data"]["Battle"] = Json::array({Json{{"Round", 1}, {"isAttack", true}, {"Opps", c.opps}}});
    fc().initFightData(answer);
    EXPECT_GT(playOut(), 0);
    const Strings& log = screen()->log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "clip Rune_2"), c.clips);
    EXPECT_EQ(fc().allFightRunes["atk_rune1"]->RemainSkillTimes, c.remain);
  }
}

TEST_F(Playback, TheRoundBannerTurnsOncePerRoundNumber) {
  Json answer = loadJson("fight/battle_small.json");
  Json banner{{"UUID", ""}, {"Opp", 1021}, {"Target", Json::array()}, {"Value", 0}};
  answer["data"]["Battle"] = Json::array({Json{{"Round", 1}, {"isAttack", true}, {"Opps", {banner, banner}}},
                                          Json{{"Round", 3}, {"isAttack", false}, {"Opps", {banner}}}});
  fc().initFightData(answer);
  EXPECT_GT(playOut(), 0);
  EXPECT_EQ(screen()->roundsTurned, 1);  // the second 1021 of round 1, and round 3 (not 2), turn nothing
  EXPECT_EQ(fc().preRound, 1);
}

}  // namespace
}  // namespace fight_test

namespace fight_test {
namespace {

class WayBack : public FightTest {
 protected:
  // Plays a decided record of the type to its result and taps it.
  void leave(int type, int win, int viewerAttacks = 1) {
    FightInfo::getInstance().type = type;
    Json answer = loadJson("fight/battle_small.json");
    answer["data"]["Win"] = win;
    if (viewerAttacks == 0) answer["data"]["AttackPlayer"]["Uid"] = 99;
    fc().initFightData(answer);
    ASSERT_NE(screen(), nullptr);
    fc().skipToResult();
    screen()->tapResult();
  }
};

// A maze fight updates the board and the maze record by how it ended and
// by the item of the fight's cell.
TEST_F(WayBack, AMazeFightUpdatesTheBoard) {
  struct Case {
    int item;
    int win;
    int itemAfter;
    int boxes;
    int monsters;
    bool finished;
    bool pathKept;
  };
  const Case cases[] = {
      {3, 2, 3, 4, 5, false, false},  // lost: counters as they were, the walk stops
      {5, 1, 5, 4, 5, true, true},    // won at the guarded stairs
      {2, 1, 6, 3, 5, false, true},   // a chest
      {3, 1, 6, 4, 4, false, true},   // a monster
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + "/" + std::to_string(c.win));
    TearDown();
    SetUp();
    card::maze::MazeGame board;
    board.setPath({1, 2});
    board.setTrigger(true);
    board.setTriggerSpriteState(c.item);
    card::maze::MazeController::getInstance().mazeGame = &board;
    auto& mazeVo = card::maze::MazeInfo::getInstance().mazeVo;
    mazeVo = {};
    mazeVo.RemainBoxNum = 4;
    mazeVo.RemainMonsterNum = 5;
    leave(FightInfo::FIGHT_TYPE_MAZE, c.win);
    EXPECT_EQ(board.getTriggerSpriteState(), c.itemAfter);
    EXPECT_EQ(mazeVo.RemainBoxNum, c.boxes);
    EXPECT_EQ(mazeVo.RemainMonsterNum, c.monsters);
    EXPECT_EQ(mazeVo.IsFinish, c.finished);
    EXPECT_EQ(board.isFinished, c.finished);
    EXPECT_FALSE(board.trigger());
    EXPECT_EQ(board.isWalking(), c.pathKept);
    card::maze::MazeController::getInstance().mazeGame.reset();
  }
}

TEST_F(WayBack, AFreeFightReturnsWhereItStarted) {
  card::friends::FriendController::FRIEND_FREE = true;
  card::chat::ChatController::getInstance().chatFight = true;
  leave(FightInfo::FIGHT_TYPE_FREE, 1);
  EXPECT_FALSE(card::friends::FriendController::FRIEND_FREE);
  EXPECT_TRUE(card::chat::ChatController::getInstance().chatFight);  // the friend's page came first
  leave(FightInfo::FIGHT_TYPE_FREE, 1);
  EXPECT_FALSE(card::chat::ChatController::getInstance().chatFight);
  EXPECT_EQ(wayBacks, (std::vector<int>{1, 1}));
}

// A battle closed by the program (at login) leaves at once and lets the
// next battle in; nothing shows its rewards.
TEST_F(WayBack, ABattleLeftAtLoginLetsTheNextOneIn) {
  fc().initFightData(loadJson("fight/battle_small.json"));
  for (int i = 0; i < 5; ++i) tick();
  rewards = nullptr;
  closeRewardsAtOnce = false;
  fc().resetFight();
  EXPECT_FALSE(fc().hasBattle());
  EXPECT_FALSE(fc().hasTimer());
  fc().initFightData(loadJson("fight/battle_small.json"));
  EXPECT_NE(screen(), nullptr);
}

}  // namespace
}  // namespace fight_test

namespace fight_test {
namespace {

// Without a battle screen a record is dropped; the next one plays.
TEST_F(FightTest, ARecordWithoutAScreenIsDropped) {
  auto hooks = FC::hooks();
  auto make = hooks.makeScreen;
  hooks.makeScreen = [] { return std::unique_ptr<card::fight::FightScreen>(); };
  FC::setHooks(hooks);
  fc().initFightData(loadJson("fight/battle_small.json"));
  EXPECT_EQ(screen(), nullptr);
  EXPECT_FALSE(fc().hasBattle());
  EXPECT_FALSE(card::dialog::DataLoading::isShown());
  hooks.makeScreen = make;
  FC::setHooks(hooks);
  fc().initFightData(loadJson("fight/battle_small.json"));
  EXPECT_NE(screen(), nullptr);
}

}  // namespace
}  // namespace fight_test

namespace fight_test {
namespace {

// The top-arena series plays its records one after the other.
TEST_F(FightTest, TheTopArenaSeriesPlaysBattleAfterBattle) {
  Json first = loadJson("fight/battle_small.json")["data"];
  Json second = first;
  second["BattleId"] = "b-small-2";
  fc().getTopArenaFightDatas(Json{{"status", 1}, {"data", {Json{{"data", first}}, Json{{"data", second}}}}});
  EXPECT_EQ(FightInfo::getInstance().type, FightInfo::FIGHT_TYPE_TOP_ARENA_VIDEO);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(fc().fightVo->BattleId, "b-small-1");
  ASSERT_GT(playOut(), 0);
  screen()->tapResult();
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(fc().fightVo->BattleId, "b-small-2");
  ASSERT_GT(playOut(), 0);
  screen()->tapResult();
  EXPECT_FALSE(fc().hasBattle());
}

}  // namespace
}  // namespace fight_test

namespace fight_test {
namespace {

// The UUIDs of a battle record are its sender's: 64,000 runes and 400
// cards whose UUIDs share one value of the standard library's string hash
// open the battle as fast as any others: the screen's tables hash them
// under this process's own key, so no bucket holds more than a few.
TEST_F(FightTest, UuidsThatShareOneStandardHashOpenTheBattleInBoundedTime) {
  constexpr size_t kRunes = 64000, kCards = 400;
  const std::vector<std::string> keys = testsupport::manyCollidingKeys(kRunes + kCards);
  if (keys.empty()) GTEST_SKIP() << "the standard library's string hash is not the one the keys are made against";
  Json answer = loadJson("fight/battle_small.json");
  Json& side = answer["data"]["DefendPlayer"];
  for (size_t i = 0; i < kRunes; ++i)
    side["Runes"].push_back(Json{{"UUID", keys[i]}, {"RuneId", 301}, {"UserRuneId", 31}, {"Level", 1}});
  for (size_t i = kRunes; i < keys.size(); ++i)
    side["Cards"].push_back(Json{{"UUID", keys[i]}, {"CardId", 201}, {"Attack", 1}, {"HP", 1}, {"Level", 1}});

  const auto start = std::chrono::steady_clock::now();
  fc().initFightData(answer);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  ASSERT_NE(screen(), nullptr);
  ASSERT_EQ(fc().allFightRunes.size(), kRunes + 1);
  ASSERT_EQ(fc().allFightCards.size(), kCards + 4);
  auto widest = [&keys](const auto& table, size_t from, size_t to) {
    size_t most = 0;
    for (size_t i = from; i < to; ++i) most = std::max(most, table.bucket_size(table.bucket(keys[i])));
    return most;
  };
  EXPECT_LE(widest(fc().allFightRunes, 0, kRunes), 32u);
  EXPECT_LE(widest(fc().allFightCards, kRunes, keys.size()), 32u);
  // Under a second here; minutes when every UUID shared one bucket.
  EXPECT_LT(seconds, 60.0);
}

}  // namespace
}  // namespace fight_test
