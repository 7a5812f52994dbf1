/*
 * Exercises the faction battle from its entrance to the shop: the castle graph, the phases, pushes
 * from the server, the one-second tick, attacks and fights, and the routing of requests to the
 * home or the battle server. Tests script the answers, call the controller or the model and then
 * read the controller's fields, the fake screen, the log and the requests received. Controller and
 * model are single instances, so fightType in particular is set back to 0 after the cross-server
 * cases. Castles are numbered 1 to 21 by the game but lie at index 0 to 20 in the lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "FactionFixture.h"
#include "card/config/LanConfig.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/arena/ArenaUI.h"

namespace factiontest {
namespace {

using card::config::LanConfig;

// Checks the map as a whole rather than castle by castle: a wrong or one-sided link breaks either
// the symmetry, the lookup from the other end or the total.
TEST(FactionCastleGraph, CastleNMirrorsCastle22MinusNAndEveryLinkIsListedOnBothEnds) {
  // Empties the text table, so the graph cannot lean on what another test has loaded.
  LanConfig::LAN.clear();
  const auto castles = FactionBattleController::castleGraph();
  ASSERT_EQ(castles.size(), 21u);
  std::set<std::pair<int, int>> links;
  for (const auto& c : castles) {
    const int n = std::stoi(c.castleId);
    // Castle n mirrors castle 22 - n, which lies at index 21 - n: castle 5 pairs with castle 17 at
    // index 16, and castle 11 with itself.
    const auto& mirror = castles[static_cast<size_t>(21 - n)];
    EXPECT_EQ(c.castleType, mirror.castleType) << n;
    std::set<int> mirrored, near;
    // The mirror's neighbours are mapped back before comparing, so a neighbour 20 of castle 21
    // must be a neighbour 2 of castle 1.
    for (const auto& m : mirror.near) mirrored.insert(22 - std::stoi(m));
    for (const auto& m : c.near) near.insert(std::stoi(m));
    EXPECT_EQ(near, mirrored) << n;
    for (int m : near) {
      const auto& other = castles[static_cast<size_t>(m - 1)].near;
      EXPECT_NE(std::find(other.begin(), other.end(), c.castleId), other.end()) << n << "-" << m;
      // Ordering the pair by size makes both directions of a link one entry: 2 to 5 and 5 to 2 are
      // both stored as {2, 5}.
      links.insert({std::min(n, m), std::max(n, m)});
    }
  }
  EXPECT_EQ(links.size(), 36u);
  EXPECT_EQ(castles[0].castleType, 1);
  EXPECT_EQ(castles[20].castleType, 1);
  // Index 10 is castle 11, the one castle that the mirror rule maps to itself.
  EXPECT_DOUBLE_EQ(castles[10].x, 1119.3);
}

// With no camp, phases 1 and 2 lead to sign-up; with a camp, they ask for the camp instead. Phase
// 3 shows the result whatever the camp, and phase 0 opens nothing.
TEST_F(FactionTest, TheStatusAnswerOpensSignUpOverOrTheCampRequestByPhaseAndCamp) {
  struct Case {
    int phase, camp;
    int panel;  // -1: no screen
    bool campRequest;
    bool timer;
  };
  const Case cases[] = {
      {0, 0, -1, false, false},  {1, 0, FactionScreen::UI_BATTLE_SIGN_UP, false, true},
      {2, 0, FactionScreen::UI_BATTLE_SIGN_UP, false, true},
      {3, 0, FactionScreen::UI_BATTLE_OVER_VIEW, false, true}, {3, 2, FactionScreen::UI_BATTLE_OVER_VIEW, false, true},
      {1, 1, -1, true, false},   {2, 2, -1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.phase) + "/" + std::to_string(c.camp));
    // Closes what the previous case opened; otherwise its screen and timer would be read as this
    // case's result.
    controller().dispose();
    const size_t camps = sent("JoinCamp");
    // The camp request is refused on purpose, so the map does not open behind it and the expected
    // panel stays -1.
    answer("JoinCamp", Json{{"status", 0}, {"message", "closed"}});
    controller().openFactionEntrance(ok(Json{{"actStatus", {{"openStatus", c.phase}, {"countDown", 90}}},
                                             {"campId", c.camp},
                                             {"redStoneCnt", 70},
                                             {"blueStoneCnt", 70}}));
    if (c.campRequest) { EXPECT_TRUE(waitSent("JoinCamp", camps + 1)); }
    EXPECT_EQ(controller().screen() ? controller().screen()->getStatus() : -1, c.panel);
    EXPECT_EQ(controller().timerRunning(), c.timer);
    if (c.panel >= 0) { EXPECT_EQ(controller().actionTime, 90); }
  }
  // The over panel's totals, and a tie named blue.
  EXPECT_EQ(controller().leftFactionStoneNum, 70);
  // Both totals are 70 from the last status answer, and equal totals go to camp 2.
  EXPECT_EQ(controller().winnerCamp(), 2);
}

TEST_F(FactionTest, OpeningTheMapAppliesItsDataSkipsRecordsOutOfPlaceAndSaysWhichCampOnce) {
  // The arguments are phase, countdown and the player's castle, as the checks on status,
  // actionTime and currentMapIdx show.
  Json data = mapData(1, 500, 21);
  // A record's position and its own point must agree. Index 4 belongs to castle 5, so a record
  // naming 6 there is used for neither castle.
  data["data"]["mapInfo"]["mapPoints"][4]["point"] = 6;  // castle 6's record in castle 5's place
  data["data"]["mapInfo"]["mapPoints"][7]["status"] = 7;  // no such owner
  answer("JoinCamp", ok(Json{{"joinCamp", "Blue Citadel"}, {"campId", 2}}));
  answer("GetMapInfo", data);
  controller().requestBattleGroupInfoAction();
  ASSERT_TRUE(until([&] { return screen() && screen()->getStatus() == FactionScreen::UI_BATTLE_VIEW; }));
  FactionBattleController& c = controller();
  EXPECT_EQ(c.factionId, 2);
  EXPECT_EQ(c.status, 1);
  EXPECT_EQ(c.actionTime, 500);
  EXPECT_EQ(c.military, 40);
  EXPECT_EQ(c.stoneNum, 12);
  EXPECT_EQ(c.moveCdTime, 30);
  EXPECT_EQ(c.collectCdTime, 60);
  EXPECT_DOUBLE_EQ(c.heroHp, 0.5);
  EXPECT_EQ(c.currentMapIdx, 21);
  // The scripted map gives castle n a player count of n. The intact record arrives as 4, while the
  // two spoiled ones leave their castles at 0.
  EXPECT_EQ(c.castle(4)->castlePlayerNum, 4);
  EXPECT_EQ(c.castle(5)->castlePlayerNum, 0);  // skipped
  EXPECT_EQ(c.castle(8)->castlePlayerNum, 0);  // skipped
  EXPECT_EQ(c.castle(4)->output, 5);
  EXPECT_EQ(screen()->title, LanConfig::get("applyTime"));
  // The second value tells how the player got there: false when the map opens, true when a push
  // moves the player.
  EXPECT_EQ(screen()->placed, std::make_pair(21, false));
  EXPECT_TRUE(c.isChatOn);
  EXPECT_NE(std::find(log.begin(), log.end(), "home chat on"), log.end());
  EXPECT_TRUE(until([&] { return dialogShows(LanConfig::replace(LanConfig::get("joinFaction"), "Blue Citadel")); }));

  // After a map fight that won stones the reward shows, once, and not the
  // camp's greeting.
  c.dispose();
  // A waiting reward takes precedence over the camp greeting. Showing it empties the array, which
  // keeps it from appearing again the next time the map opens.
  c.rewardArray = {Json{{"stone", 9}, {"point", 4}}};
  controller().requestBattleGroupInfoAction();
  ASSERT_TRUE(until([&] { return screen() && screen()->getStatus() == FactionScreen::UI_BATTLE_VIEW; }));
  EXPECT_TRUE(until([&] { return dialogShows(LanConfig::replace(LanConfig::get("factionGetRewards"), 9, 4)); }));
  EXPECT_TRUE(c.rewardArray.empty());
}

// The cross-server battle counts its phases differently: 3 is stored as 1 and 4 as 2, while 5
// stays 5. Buttons and titles then follow the stored status, not the received one.
TEST_F(FactionTest, PhasesByBattleTypeWithTheCrossServerThreeAndFourReadAsSignUpAndAction) {
  openMap(1);
  // The cross-server winner is named from this data as server number and name, for example "12
  // Oak", where the faction battle uses the name of castle 1 or 21.
  card::teamServerBattle::TeamServerBattleController::getInstance().obj =
      Json{{"actStatus",
            {{"openStatus", 4},
             {"teamInfo", {{"RedTeam", {{"Server", "12"}, {"ServerName", "Oak"}}},
                           {"BlueTeam", {{"Server", "7"}, {"ServerName", "Ash"}}}}}}}};
  struct Case {
    int type, received, red, blue;
    int status;
    const char* title;
    std::string winner;
  };
  const Case cases[] = {
      {0, 1, 0, 0, 1, "applyTime", ""},
      {0, 2, 0, 0, 2, "factionBattleTime", ""},
      {0, 3, 10, 5, 3, "overTime", LanConfig::get("castleName1")},
      {0, 3, 5, 5, 3, "overTime", LanConfig::get("castleName21")},  // a tie is blue's
      {1, 3, 0, 0, 1, "applyTime", ""},
      {1, 4, 0, 0, 2, "teamServerBattleTime", ""},
      {1, 5, 9, 3, 5, "overTime", "12 Oak"},
      {1, 5, 3, 3, 5, "overTime", "7 Ash"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + ":" + std::to_string(c.received));
    controller().fightType = c.type;
    controller().leftFactionStoneNum = c.red;
    controller().rightFactionStoneNum = c.blue;
    // Cleared for each case, since a winner written by the case before would hide that this phase
    // sets none.
    screen()->winner.clear();
    controller().setStatus(c.received);
    EXPECT_EQ(controller().status, c.status);
    EXPECT_EQ(screen()->buttons, c.status);
    EXPECT_EQ(screen()->title, LanConfig::get(c.title));
    EXPECT_EQ(screen()->winner, c.winner);
  }
  controller().fightType = 0;
}

// The three flags depend on who holds which castles. In these cases the first goes with holding
// castle 9, the second with holding castle 13, and the third with the other camp holding at least
// 15 castles. A player without a camp gets none.
TEST_F(FactionTest, TheBuffRule) {
  struct Case {
    int camp;
    std::vector<int> owners;  // castles 1..n, the rest neutral
    std::array<bool, 3> buffs;
  };
  std::vector<int> all(21, 2);
  std::vector<int> six = all;
  // Indexes 0 to 5 are castles 1 to 6, which leaves 21 - 6 = 15 to the other camp and is just
  // enough for the third flag.
  for (int i : {0, 1, 2, 3, 4, 5}) six[static_cast<size_t>(i)] = 1;
  std::vector<int> seven = six;
  // A seventh castle brings the other camp down to 14, and the third flag goes.
  seven[6] = 1;
  std::vector<int> twenty = six;
  // Making castle 21 neutral also leaves the other camp 14 castles. Camp 1 still has six, so this
  // shows that the enemy's castles are counted and not merely the player's own.
  twenty[20] = 0;
  std::vector<int> nine = all;
  nine[8] = 1;
  std::vector<int> thirteen = all;
  thirteen[12] = 1;
  const Case cases[] = {
      {1, six, {false, false, true}},  {1, seven, {false, false, false}}, {1, twenty, {false, false, false}},
      {1, nine, {true, false, true}},  {1, thirteen, {false, true, true}}, {2, nine, {false, true, false}},
      {0, all, {false, false, false}},
  };
  for (const Case& c : cases) {
    // The same ownership is read from either side: with castle 9 in camp 1's hands, camp 2 holds
    // castle 13 and so gets the second flag only.
    controller().factionId = c.camp;
    for (int i = 0; i < 21; ++i) controller().castle(i + 1)->castleStatus = c.owners[static_cast<size_t>(i)];
    EXPECT_EQ(controller().mapPointBuff(), c.buffs) << c.camp;
  }
}

TEST_F(FactionTest, PushesChangeOnlyWhatTheyCarryAndSkipRecordsOutOfPlaceOrRange) {
  openMap(2);
  FactionBattleController& c = controller();
  Json points = Json::array();
  // Castle i is sent with 50 + i players, so an applied record (52 for castle 2) is easily told
  // from the count left by the map data (2).
  for (int i = 1; i <= 21; ++i) points.push_back(Json{{"point", i}, {"status", 1}, {"userCnt", 50 + i}});
  // Three ways to spoil a record: castle 3's names the wrong point, castle 6's has a negative
  // owner and castle 7's a negative player count. The records around them must still be applied.
  points[2]["point"] = 4;
  points[5]["status"] = -1;
  points[6]["userCnt"] = -3;
  c.updateChannelData_121(Json{{"stoneCnt", {{"redForce", 400}, {"blueForce", 100}}}, {"mapPoints", points}});
  EXPECT_EQ(c.leftFactionStoneNum, 400);
  EXPECT_EQ(c.castle(2)->castleStatus, 1);
  EXPECT_EQ(c.castle(2)->castlePlayerNum, 52);
  // The push carries no best count, so the value from the map data remains; a missing field is not
  // read as 0.
  EXPECT_EQ(c.castle(2)->castleMaxPlayerNum, 30);  // best count stays
  EXPECT_EQ(c.castle(3)->castlePlayerNum, 3);
  EXPECT_EQ(c.castle(6)->castlePlayerNum, 6);
  EXPECT_EQ(c.castle(7)->castlePlayerNum, 7);
  c.updateChannelData_203(Json{{"userHpRatio", 0.25}, {"cardHpRatio", 2}, {"achievePoint", 55}, {"stone", 20},
                               {"point", 20}, {"moveCD", 15}});
  EXPECT_DOUBLE_EQ(c.heroHp, 0.25);
  // The ratio 2 is limited to 1.0, so the card's health cannot exceed full.
  EXPECT_DOUBLE_EQ(c.cardHp, 1.0);
  EXPECT_EQ(c.military, 55);
  EXPECT_EQ(c.currentMapIdx, 20);
  EXPECT_EQ(screen()->placed, std::make_pair(20, true));
  // The two bad values are treated differently: castle 99 does not exist and leaves the player at
  // 20, while a negative stone count becomes 0.
  c.updateChannelData_203(Json{{"point", 99}, {"stone", -4}});
  EXPECT_EQ(c.currentMapIdx, 20);
  EXPECT_EQ(c.stoneNum, 0);
}

TEST_F(FactionTest, TheTickCountsDownAndPollsOnceAtATimeWhenTheCountdownHasRunOut) {
  openMap(1);
  FactionBattleController& c = controller();
  // Three countdowns of different length run in the same tick, so the loop below shows each one
  // reaching 0 and staying there.
  c.actionTime = 1;
  c.allMapInfoShowCdTime = 3;
  c.moveCdTime = 2;
  // The map data keeps the countdown at 0 and stays unanswered long enough
  // for several ticks.
  answer("GetMapInfo", mapData(2, 0, 1));
  // Opening the map has already asked for its data, so the polls are counted from here.
  const size_t before = sent("GetMapInfo");
  std::vector<bool> shown;
  for (int i = 0; i < 4; ++i) {
    c.tick();
    shown.push_back(screen()->allInfo);
  }
  // Starting from 3, the full view is decided by the value before it is lowered: 3, 2 and 1 show
  // it, and the fourth tick finds 0.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(c.moveCdTime, 0);
  // Ticks 2 to 4 found the countdown at 0: one request went out, not three.
  EXPECT_TRUE(waitSent("GetMapInfo", before + 1));
  // Lets the held answer arrive. It frees the next poll but does not send one; that takes another
  // tick, as the lines below show.
  settle();
  EXPECT_EQ(sent("GetMapInfo"), before + 1);
  c.tick();
  EXPECT_TRUE(waitSent("GetMapInfo", before + 2));

  // Phase 3 running out closes everything and the lobby row goes.
  c.status = 3;
  c.actionTime = 0;
  c.tick();
  EXPECT_EQ(c.screen(), nullptr);
  EXPECT_FALSE(c.timerRunning());
  EXPECT_FALSE(c.isChatOn);
  EXPECT_NE(std::find(log.begin(), log.end(), "lobby row gone"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "home chat off"), log.end());
  // What closing keeps.
  EXPECT_EQ(c.factionId, 1);
  EXPECT_EQ(c.castle(2)->castlePlayerNum, 2);
}

TEST_F(FactionTest, SignUpRunningOutInTheActionPhaseClosesAndBackgroundTimeComesOff) {
  controller().openFactionEntrance(ok(Json{{"actStatus", {{"openStatus", 2}, {"countDown", 1}}}, {"campId", 0}}));
  ASSERT_NE(screen(), nullptr);
  // One tick takes the countdown from 1 to 0 and the screen is still there. It closes on a later
  // tick that finds the countdown already at 0.
  h.advance(1000);
  EXPECT_NE(screen(), nullptr);
  EXPECT_TRUE(until([&] { return screen() == nullptr; }));
  FactionBattleController& c = controller();
  c.actionTime = 250;
  c.moveCdTime = 40;
  // Time spent in the background comes off every countdown at once but not below 0: 250 becomes
  // 150, and 40 becomes 0 rather than -60.
  c.plusTimes(100);
  EXPECT_EQ(c.actionTime, 150);
  EXPECT_EQ(c.moveCdTime, 0);
}

TEST_F(FactionTest, CollectingShowsTheGainAndClearingTheMoveWaitAsksThePriceFirst) {
  openMap(1);
  FactionBattleController& c = controller();
  // achievePoint is a total and not a gain, as in the 203 push where it becomes military. The
  // message therefore speaks of 8 stones and 0 points.
  answer("Collect", ok(Json{{"collectStone", 8}, {"achievePoint", 40}, {"cdTime", 120}}));
  c.requestCollect(c.currentMapIdx);
  EXPECT_TRUE(until([&] { return c.collectCdTime == 120; }));
  EXPECT_TRUE(dialogShows(LanConfig::replace(LanConfig::get("factionGetRewards"), 8, 0)));
  for (const auto& r : home.requests())
    if (r.param("do") == "Collect") { EXPECT_EQ(r.param("point"), "1"); }

  // Cash means two things here: in the price answer it is the price, 20, and in the ClearCD answer
  // it is the balance left afterwards, 480.
  answer("GetClearCDPrice", ok(Json{{"Cash", 20}}));
  answer("ClearCD", ok(Json{{"Cash", 480}}));
  c.getPriceAction(1);
  ASSERT_TRUE(until([&] { return dialogShows(LanConfig::replace(LanConfig::get("clearCdTime"), "20")); }));
  // Nothing may be spent before the player agrees, so the clearing request must wait for the tap
  // on OK.
  EXPECT_EQ(sent("ClearCD"), 0u);
  tapName(main, "OK");
  EXPECT_TRUE(until([&] { return c.moveCdTime == 0 && card::user::UserInfo::getInstance().userInfoVo.Cash == 480; }));
}

// Walks through the answer codes in one visit. The order matters, as each step starts from the
// castle and the waiting time that the previous one left.
TEST_F(FactionTest, AttackCodesAndAPendingFightRepeatedForTheCastleAttackedOneAtATime) {
  openMap(1);
  FactionBattleController& c = controller();
  // 1: the move is granted.
  answer("Attack", ok(Json{{"code", 1}, {"moveCD", 45}, {"userHpRatio", 0.9}, {"cardHpRatio", 0.8}}));
  c.attackCastle(2);
  ASSERT_TRUE(until([&] { return c.currentMapIdx == 2; }));
  EXPECT_EQ(screen()->walkedTo, 2);
  EXPECT_EQ(c.moveCdTime, 45);
  // 4: the map is out of date.
  const size_t maps = sent("GetMapInfo");
  // Code 4 reloads the map instead of moving the player, so the proof is a further GetMapInfo
  // request.
  answer("Attack", ok(Json{{"code", 4}}));
  c.attackCastle(3);
  EXPECT_TRUE(waitSent("GetMapInfo", maps + 1));
  // 2, then fights answered 1, 2 and at last a battle.
  answer("GetMapInfo", mapData(2, 600, 2));
  // Lets the reload finish before the next attack, so that late map data does not fall into the
  // fight steps.
  settle();
  // Code 2 on an attack leads to a fight request. Fight codes 1 and 2 both mean that the battle is
  // not ready and set isRequestFightData, which has the tick ask again.
  answer("Attack", ok(Json{{"code", 2}}));
  answer("Fight", Json::array({Json{{"status", 1}, {"code", 1}, {"data", Json::object()}},
                               Json{{"status", 1}, {"code", 2}, {"data", Json::object()}},
                               Json{{"status", 1}, {"code", 0}, {"tag", "record"}, {"data", Json::object()}}}));
  c.attackCastle(3);
  ASSERT_TRUE(waitSent("Fight", 1));
  ASSERT_TRUE(until([&] { return c.isRequestFightData; }));
  // The first tick sends the repeat and the second finds it unanswered, so two ticks make one
  // request.
  c.tick();
  c.tick();  // the second repeat waits for the first's answer
  ASSERT_TRUE(waitSent("Fight", 2));
  ASSERT_TRUE(until([&] { return c.isRequestFightData; }));
  c.tick();
  ASSERT_TRUE(until([&] { return std::find(log.begin(), log.end(), "fight 17 record") != log.end(); }));
  // One request from the attack and two repeats from the ticks make three.
  EXPECT_EQ(sent("Fight"), 3u);
  for (const auto& r : home.requests())
    if (r.param("do") == "Fight") { EXPECT_EQ(r.param("point"), "3"); }  // never the own castle 2
  // The battle's arrival ends the repeating; with the flag still set, the next tick would ask for
  // another fight.
  EXPECT_FALSE(c.isRequestFightData);
  // 3: the price of the move wait; OK clears it and attacks again.
  answer("Attack", Json::array({ok(Json{{"code", 3}, {"Cash", 15}}), ok(Json{{"code", 1}, {"moveCD", 5}})}));
  answer("ClearCD", ok(Json{{"Cash", 485}}));
  c.attackCastle(6);
  ASSERT_TRUE(until([&] { return dialogShows(LanConfig::replace(LanConfig::get("clearCdTime"), "15")); }));
  tapName(main, "OK");
  EXPECT_TRUE(until([&] { return c.currentMapIdx == 6; }));
  EXPECT_EQ(c.moveCdTime, 5);
  // A fight answered 4 moves the player instead.
  answer("Fight", Json{{"status", 1}, {"code", 4}, {"id", 7}, {"moveCD", 12}, {"data", Json::object()}});
  // Code 4 means something else here than on an attack: the answer names a castle and a waiting
  // time, and the player is moved there without a battle.
  c.requestFight(7);
  EXPECT_TRUE(until([&] { return c.currentMapIdx == 7 && c.moveCdTime == 12; }));
}

TEST_F(FactionTest, RanksPlayersToolsAndTheMysteryShopChain) {
  openMap(1);
  FactionBattleController& c = controller();
  answer("GetRank", ok(Json{{"rankList", Json::array({Json{{"Rank", 1}}, Json{{"Rank", 2}}})}}));
  c.requestFactionRank(1);
  // The log line carries the panel state and the number of rows, so the 2 at its end confirms that
  // both ranks were passed on.
  EXPECT_TRUE(until([&] {
    return std::find(log.begin(), log.end(), "ranks " + std::to_string(card::arena::ArenaUI::STATE_FACTION_BATTLE_RANK) +
                                                 " 2") != log.end();
  }));
  for (const auto& r : home.requests())
    if (r.param("do") == "GetRank") {
      EXPECT_EQ(r.param("StartRank"), "1");
      EXPECT_EQ(r.param("Amount"), "150");
    }
  answer("GetCampUsers", ok(Json{{"forceUsersInfo", Json::array({Json{{"NickName", "Bo"}}})}, {"redCampCnt", 5}}));
  c.getFactionPlayersAction(2);
  EXPECT_TRUE(until([&] { return screen()->getStatus() == FactionScreen::UI_PLAYERS_LIST; }));
  EXPECT_EQ(screen()->players["data"]["redCampCnt"], 5);

  // The figures come with this answer: cash replaces the player's balance, and mapPropExpire
  // becomes the countdown that keeps the whole map's information visible.
  answer("GetProps", ok(Json{{"props", Json::array({Json{{"PropId", 4}, {"Price", 30}}})}, {"cash", 470}, {"mapPropExpire", 600}}));
  c.buyToolAction("4");
  EXPECT_TRUE(until([&] { return card::user::UserInfo::getInstance().userInfoVo.Cash == 470; }));
  EXPECT_EQ(c.allMapInfoShowCdTime, 600);
  EXPECT_EQ(screen()->getStatus(), FactionScreen::UI_TOOLS_SHOP);
  EXPECT_TRUE(until([&] { return dialogShows(LanConfig::get("buyToolsSuccessful")); }));

  // The items form a chain in which only the first is open at the start.
  answer("GetExchangeShop",
         ok(Json{{"stoneNum", 120},
                 {"exchangeShop", Json::array({Json{{"exchangeId", 3}, {"isOpen", 1}, {"stoneNum", 100}},
                                               Json{{"exchangeId", 4}, {"isOpen", 0}, {"stoneNum", 10}},
                                               Json{{"exchangeId", 5}, {"isOpen", 0}, {"stoneNum", 10}}})}}));
  c.openMysteryShop();
  ASSERT_TRUE(until([&] { return screen()->getStatus() == FactionScreen::UI_MYSTERY_SHOP; }));
  EXPECT_EQ(c.stoneNum, 120);
  answer("Exchange", ok(Json{{"stoneNum", 20}, {"exchangeId", 3}}));
  c.exchangeItemsAction("3");
  ASSERT_TRUE(until([&] { return c.stoneNum == 20; }));
  // Exchanging item 3 opens its successor, item 4 at index 1, and no more than that; item 5 at
  // index 2 waits for its own predecessor.
  EXPECT_EQ(c.itemsDatas[1]["isOpen"], 1);
  EXPECT_EQ(c.itemsDatas[2]["isOpen"], 0);
}

// Fourteen requests are sent with fightType 1. Eleven concern the running battle and go to its
// server, while the shop, the exchange and the player list stay at home.
TEST_F(FactionTest, OnTheCrossServerMapElevenRequestsGoToTheBattleServerWithTheFourFields) {
  auto& cross = card::teamServerBattle::TeamServerBattleController::getInstance();
  // Port is 1 here and the requests still reach the battle server, so the address is taken from
  // Domain. sign and time are passed on unchanged as Sign and Time.
  cross.obj = Json{{"actStatus", {{"openStatus", 4}, {"teamInfo", {{"BattleServer", {{"Domain", battle.url("")}, {"Port", 1}}}}}}},
                   {"sign", "s1gn"},
                   {"time", 1700000000}};
  controller().fightType = 1;
  FactionBattleModel& m = FactionBattleModel::getInstance();
  auto none = [](const Json&) {};
  m.requestBattleMapDatas(none);
  m.requestBattleAttack(3, none);
  m.requestBattleFight(3, none);
  m.requestBattleToolsInfo(none);
  m.requestBuyBattleTool("2", none);
  m.requestBattleRank(1, none);
  m.requestBattleMyRank(none);
  m.requestBattleCollect(7, none);
  m.requestClearBattleCD(1, none);
  m.requestPlayerBuffs(none);
  m.requestClearCdTimePrice(1, none);
  m.requestBattleItemsInfo(none);
  m.requestExchangeItem("3", none);
  m.requestBattlePlayersInfo(1, none);
  // The counts are awaited together because the two servers answer independently of each other.
  ASSERT_TRUE(until([&] { return battle.requestCount() >= 11 && home.requestCount() >= 3; }))
      << battle.requestCount() << " " << home.requestCount();
  const std::set<std::string> onBattle = {"GetMapInfo", "Attack", "Fight", "GetProps", "BuyProp", "GetRank",
                                          "GetMyRank", "Collect", "ClearCD", "GetBuff", "GetClearCDPrice"};
  std::set<std::string> seen;
  for (const auto& r : battle.requests()) {
    EXPECT_EQ(r.path, "/crossServerBattle.php") << r.param("do");
    seen.insert(r.param("do"));
    EXPECT_EQ(r.param("Uid"), "700042");
    EXPECT_EQ(r.param("Domain"), card::config::UrlConfig::HTTPROOT);
    EXPECT_EQ(r.param("Sign"), "s1gn");
    EXPECT_EQ(r.param("Time"), "1700000000");
    // Names are collected in the order in which they were sent, since a comparison of values alone
    // would not notice a changed order.
    if (r.param("do") == "Collect") {
      // The request's own field first, then the four.
      std::vector<std::string> names;
      for (const auto& [k, v] : r.params)
        if (k == "point" || k == "Uid" || k == "Domain" || k == "Sign" || k == "Time") names.push_back(k);
      EXPECT_EQ(names, (std::vector<std::string>{"point", "Uid", "Domain", "Sign", "Time"}));
      EXPECT_EQ(r.param("point"), "7");
    }
  }
  // Comparing the whole set catches a request that went to the wrong server as well as one that
  // was sent twice in place of another.
  EXPECT_EQ(seen, onBattle);
  for (const auto& r : home.requests()) {
    EXPECT_EQ(r.path, "/forceBattle.php");
    // Home requests must not carry the battle server's fields; a parameter that is absent reads as
    // an empty string.
    EXPECT_EQ(r.param("Uid"), "");
    EXPECT_EQ(r.param("Sign"), "");
  }
  // The status and camp requests go home too, and put the visit back to
  // the faction battle.
  m.requestBattleStatus();
  EXPECT_EQ(controller().fightType, 0);
  EXPECT_TRUE(waitSent("GetStatus", 1));

  // Without teamInfo nothing goes out and the player is told.
  controller().fightType = 1;
  cross.obj = Json{{"actStatus", {{"openStatus", 3}}}};
  // Both servers are counted, so a request that fell back to the home server would be noticed too.
  const size_t before = battle.requestCount() + home.requestCount();
  m.requestBattleMapDatas(none);
  EXPECT_TRUE(until([&] { return dialogShows(LanConfig::get("teamServerBattleNoServer")); }));
  settle();
  EXPECT_EQ(battle.requestCount() + home.requestCount(), before);
  controller().fightType = 0;
}

// An accepted root ends in exactly one slash, so that a path can be appended to it. Port and
// directory are kept, and anything without http or https in front, the empty string included,
// gives no root at all.
TEST(FactionBattleRoot, TheBattleServersRootIsReadAsAnAddress) {
  struct Case {
    const char* domain;
    std::optional<std::string> root;
  };
  const Case cases[] = {
      {"http://b.example/", "http://b.example/"},
      {"http://b.example", "http://b.example/"},
      {"https://b.example:8443/card/", "https://b.example:8443/card/"},
      {"ftp://b.example/", std::nullopt},
      {"b.example", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FactionBattleModel::battleRoot(c.domain), c.root) << c.domain;
}

}  // namespace
}  // namespace factiontest
