#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "TeamMazeMapFixture.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/teamMaze/MazeRecord.h"
#include "card/view/teamMaze/TeamGrid.h"
#include "card/view/teamMaze/TeamMazeEndCount.h"
#include "card/view/teamMaze/TeamMazeIntroView.h"
#include "card/view/teamMaze/TeamMazeReviveTipsView.h"
#include "platform/display/MovieClip.h"

namespace teammazemaptest {
namespace {

using card::teamMaze::MazeRecord;
using card::teamMaze::TeamGrid;

// Each map request goes to its "do" with exactly its form fields.
TEST_F(TeamMazeMapTest, EveryRequestCarriesItsFields) {
  map().initTowerTeam(3, 9, 77);
  using P = std::map<std::string, std::string>;
  const struct {
    const char* what;
    std::function<void()> send;
    const char* doValue;
    P params;
  } cases[] = {
      {"leader's entry", [&] { model().createTower(77, 3); }, "InTower",
       {{"tid", "77"}, {"did", "3"}, {"uids", "500123_500124_500125"}}},
      {"move", [&] { model().doMove(77, 3, 4, 14, 4); }, "Move",
       {{"tid", "77"}, {"did", "3"}, {"cseat", "4"}, {"nseat", "14"}, {"type", "4"}}},
      {"battle", [&] { model().doFight(77, 3, 5); }, "Battle", {{"tid", "77"}, {"did", "3"}, {"siteid", "5"}}},
      {"revive price", [&] { model().getReviveCash(); }, "GetReviveCash", {{"tid", "77"}, {"did", "3"}}},
      {"revive", [&] { model().doRevive(2); }, "Revive", {{"tid", "77"}, {"did", "3"}, {"type", "2"}}},
      {"stamina", [&] { model().RecoverSta(); }, "RecoverSta", {{"tid", "77"}, {"did", "3"}}},
      {"award", [&] { model().requestAward(); }, "Award", {{"tid", "77"}, {"did", "3"}}},
      {"quit", [&] { controller().eixtTeamMaze(); }, "Quit", {{"tid", "77"}, {"did", "3"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = requests(c.doValue);
    c.send();
    ASSERT_TRUE(waitFor([&] { return requests(c.doValue) == before + 1; }));
    auto seen = world->gameRequests("towerdup", c.doValue).back().params;
    seen.erase("do");
    for (const auto& [k, v] : c.params) EXPECT_EQ(seen[k], v) << k;
    for (const auto& [k, v] : seen) {
      if (k == "tid" || k == "did" || k == "uids" || k == "cseat" || k == "nseat" || k == "type" || k == "siteid") {
        EXPECT_TRUE(c.params.count(k)) << "unexpected " << k;
      }
    }
    ASSERT_TRUE(waitFor([] { return !card::dialog::DataLoading::isShown(); }));
  }
  // The leader's entry starts the run for the room and draws nothing.
  ASSERT_EQ(packets(TeamMazeMapController::kStartFight), 1u);
  EXPECT_EQ(sent.front().second, (Json{{"towerId", 3}, {"phpTeamID", 77}}));
}

TEST_F(TeamMazeMapTest, WithoutARoomListTheEntryNamesThePlayerAlone) {
  TeamMazeMapController::hooks().roomMembers = nullptr;
  model().enterTower(1, 1);
  ASSERT_TRUE(waitFor([&] { return requests("InTower") == 1; }));
  EXPECT_EQ(world->gameRequests("towerdup", "InTower").back().params.at("uids"), kSelf);
}

// A server repeating the run's start (packet 2024) gets one entry request
// at a time, however many times it sends it and however the request ends;
// the next start after that asks again.
TEST_F(TeamMazeMapTest, RepeatedRunStartsSendOneEntryAtATime) {
  const Json start{{"towerId", 2}, {"phpTeamID", 77}, {"roomId", 9}};
  auto entries = [&] {
    size_t n = 0;
    for (const auto& r : world->requests())
      n += r.path.find("towerdup") != std::string::npos && r.params.count("do") && r.params.at("do") == "InTower";
    return n;
  };
  auto flood = [&] {
    for (int i = 0; i < 50; ++i) controller().mapPacket(TeamMazeMapController::kRunStarts, start);
  };
  world->answerLate("towerdup.InTower", 300);
  flood();
  ASSERT_TRUE(waitFor([&] { return entries() >= 1; }));
  // More while the answer is on its way.
  flood();
  ASSERT_TRUE(waitFor([&] { return map().hasInit && ria::HttpLoader::pendingCount() == 0; }));
  EXPECT_EQ(entries(), 1u);

  // Answered: the next start (or a refresh) asks again.
  flood();
  ASSERT_TRUE(waitFor([&] { return ria::HttpLoader::pendingCount() == 0; }));
  EXPECT_EQ(entries(), 2u);

  // An entry that fails (no such page) ends too: the next one goes out.
  card::config::UrlConfig::HTTPROOT = world->url("missing/");
  flood();
  ASSERT_TRUE(waitFor([&] { return ria::HttpLoader::pendingCount() == 0; }));
  EXPECT_EQ(entries(), 3u);
  card::config::UrlConfig::HTTPROOT = world->url("game/");
  flood();
  ASSERT_TRUE(waitFor([&] { return ria::HttpLoader::pendingCount() == 0; }));
  EXPECT_EQ(entries(), 4u);
}

// Short, missing and odd entries are floor, open or nobody.
TEST(TeamMazeRecord, ReadsAreBoundedAndForgiving) {
  const Json rec = {{"Grids", {5, "8", nullptr}},
                    {"Stance", {0, "0", "", "7", "7_8", "_9_", 12}},
                    {"WallRows", {1, "1", 2, true}},
                    {"Monster", Json::array({Json::object(), {{"HeroLevel", 3}}})}};
  EXPECT_EQ(MazeRecord::gridCode(rec, 0), 5);
  EXPECT_EQ(MazeRecord::gridCode(rec, 1), 8);
  EXPECT_EQ(MazeRecord::gridCode(rec, 3), 1);
  EXPECT_EQ(MazeRecord::gridCode(rec, -1), 1);
  EXPECT_EQ(MazeRecord::gridCode(rec, 60), 1);
  EXPECT_EQ(MazeRecord::gridCode(Json(), 0), 1);
  const Json& st = rec["Stance"];
  const std::vector<std::vector<std::string>> want = {{}, {}, {}, {"7"}, {"7", "8"}, {"9"}, {"12"}, {}};
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(MazeRecord::stanceAt(st, static_cast<int>(i)), want[i]) << i;
  EXPECT_TRUE(MazeRecord::wallAt(rec["WallRows"], 0));
  EXPECT_TRUE(MazeRecord::wallAt(rec["WallRows"], 1));
  EXPECT_FALSE(MazeRecord::wallAt(rec["WallRows"], 2));
  EXPECT_FALSE(MazeRecord::wallAt(rec["WallRows"], 44));
  EXPECT_EQ(MazeRecord::monsterAt(rec, 1)["HeroLevel"], 3);
  EXPECT_TRUE(MazeRecord::monsterAt(rec, 40).is_null());
  EXPECT_FALSE(MazeRecord::parseRelay("not json"));
  EXPECT_FALSE(MazeRecord::parseRelay("[1,2]"));
  EXPECT_FALSE(MazeRecord::parseRelay(std::string(MazeRecord::kMaxRelayText + 1, ' ')));
  EXPECT_TRUE(MazeRecord::parseRelay(R"({"status":1})"));
  EXPECT_EQ(MazeRecord::chatLine("  hi there \n"), "hi there");
  EXPECT_EQ(MazeRecord::chatLine(std::string(200, 'a')).size(), MazeRecord::kMaxChatLine);
}

// Walls cut the links between their two cells; the outer edges have none.
TEST_F(TeamMazeMapTest, WallsCutLinksAndARedrawRestoresThem) {
  Json rec = record();
  rec["WallRows"] = Json::array();
  rec["WallCols"] = Json::array();
  for (int i = 0; i < 45; ++i) rec["WallRows"].push_back(i == 8 || i == 9 || i == 44 ? 1 : 0);
  for (int i = 0; i < 40; ++i) rec["WallCols"].push_back(i == 0 || i == 1 || i == 3 || i == 4 || i == 39 ? 1 : 0);
  drawn(rec);
  auto& g = map().gridVect;
  const struct {
    int a, b;
    bool across;
  } cut[] = {{8, 9, true}, {10, 11, true}, {48, 49, true}, {0, 10, false}, {10, 20, false},
             {30, 40, false}, {1, 11, false}, {39, 49, false}};
  for (const auto& c : cut) {
    SCOPED_TRACE(std::to_string(c.a) + "|" + std::to_string(c.b));
    EXPECT_EQ(c.across ? g[c.a]->right : g[c.a]->down, -1);
    EXPECT_EQ(c.across ? g[c.b]->left : g[c.b]->up, -1);
  }
  EXPECT_EQ(g[20]->left, -1);
  EXPECT_EQ(g[29]->right, -1);
  EXPECT_EQ(g[5]->up, -1);
  EXPECT_EQ(g[45]->down, -1);
  EXPECT_EQ(g[21]->left, 20);
  EXPECT_EQ(map().wallRowVect.size(), 3u);
  EXPECT_EQ(map().wallColVect.size(), 5u);
  // Geometry of the pieces.
  EXPECT_DOUBLE_EQ(map().wallRowVect[1]->x(), 83.0 * 0 + 66);
  EXPECT_DOUBLE_EQ(map().wallRowVect[1]->y(), 83.0 * 1 - 23);
  EXPECT_DOUBLE_EQ(map().wallColVect[3]->x(), 83.0 * 1 - 6.5);
  EXPECT_DOUBLE_EQ(map().wallColVect[3]->y(), 83.0 * 0 + 63);
  EXPECT_DOUBLE_EQ(g[23]->x(), 83.0 * 3);
  EXPECT_DOUBLE_EQ(g[23]->y(), 83.0 * 2);
  // A redraw with other walls keeps only the new ones.
  drawn(record());
  EXPECT_EQ(g[8]->right, 9);
  EXPECT_EQ(g[0]->down, 10);
  EXPECT_EQ(g[3]->right, -1);
  EXPECT_EQ(g[4]->left, -1);
  EXPECT_EQ(g[10]->down, -1);
  EXPECT_EQ(map().wallRowVect.size(), 1u);
  EXPECT_EQ(map().wallColVect.size(), 1u);
  for (TeamGrid* t : g) EXPECT_GE(t->picture(), 1);
}

TEST_F(TeamMazeMapTest, TheDrawingPlacesTokensArrowsAndCounters) {
  drawn(record());
  ASSERT_EQ(map().roleVect.size(), 3u);
  ASSERT_EQ(map().bossVect.size(), 5u);
  TeamRole* self = role(kSelf);
  ASSERT_NE(self, nullptr);
  EXPECT_TRUE(self->isSelf);
  EXPECT_EQ(self->picture(), 2);
  EXPECT_DOUBLE_EQ(self->x(), -10);
  EXPECT_DOUBLE_EQ(self->y(), -72);
  // Both mates stand on cell 10; the one with a figure outside 1-5 gets the first.
  EXPECT_EQ(role(kIvy)->_id, 10);
  EXPECT_EQ(role(kBram)->picture(), 1);
  EXPECT_EQ(monster(5)->picture(), 9);
  EXPECT_EQ(monster(15)->picture(), 10);
  EXPECT_EQ(monster(49)->picture(), 11);
  EXPECT_EQ(monster(2)->picture(), 6);
  // Own token at cell 0: right and down open, up and left are edges.
  platform::Sprite* arrows = map().moveEffect();
  EXPECT_TRUE(arrows->visible());
  EXPECT_DOUBLE_EQ(arrows->x(), 38);
  EXPECT_DOUBLE_EQ(arrows->y(), 43);
  EXPECT_TRUE(arrows->getChildByName("mc_right")->visible());
  EXPECT_TRUE(arrows->getChildByName("mc_down")->visible());
  EXPECT_FALSE(arrows->getChildByName("mc_up")->visible());
  EXPECT_FALSE(arrows->getChildByName("mc_left")->visible());
  // Three easy monsters at the start, two left; one of one elite, boss left.
  EXPECT_EQ(map().text("txt_monster"), "1/3");
  EXPECT_EQ(map().text("txt_jinyin"), "0/1");
  EXPECT_EQ(map().text("txt_boss"), "0/1");
  EXPECT_EQ(map().text("txt_num"), "3/3");
  EXPECT_EQ(map().text("txt_stam"), "3/10");
  EXPECT_EQ(map().text("txt_Time"), "00:10");
  EXPECT_TRUE(controller().onTeamMazeMap);
  EXPECT_EQ(main->getChildIndex(&map()) >= 0, true);
  h.advance(2000);
  screenshot("teammaze-map.png");
}

// A tap on the right arrow moves the player one cell.
TEST_F(TeamMazeMapTest, ATapOnAnArrowMoves) {
  drawn(record());
  platform::DisplayObject* right = map().moveEffect()->getChildByName("mc_right");
  const platform::Rectangle r = right->getBounds(&stage());
  h.tap(r.x + r.width - 20, r.y + r.height / 2);
  ASSERT_TRUE(waitFor([&] { return requests("Move") == 1; }));
  const auto params = world->gameRequests("towerdup", "Move").back().params;
  EXPECT_EQ(params.at("cseat"), "0");
  EXPECT_EQ(params.at("nseat"), "1");
  EXPECT_EQ(params.at("type"), "2");
  // The answer glides the token to cell 1, relays it and asks for stamina.
  ASSERT_TRUE(waitFor([&] { return role(kSelf)->_id == 1 && requests("RecoverSta") == 1; }));
  h.advance(400);
  EXPECT_DOUBLE_EQ(role(kSelf)->x(), 83 - 10);
  ASSERT_EQ(relays(2).size(), 1u);
  EXPECT_EQ(Json::parse(relays(2)[0]["text"].get<std::string>())["data"]["Stance"][1], kSelf);
  ASSERT_TRUE(waitFor([&] { return map().curStam == 7; }));
  // From cell 1 the right arrow is cut by the wall at 3|4 only later on.
  EXPECT_TRUE(map().moveEffect()->getChildByName("mc_left")->visible());
}

// What a tap on an arrow sends, by the player's state and the target.
TEST_F(TeamMazeMapTest, AnArrowTapIsAReviveOfferACooldownTipAFightOrAMove) {
  Json rec = record();
  rec["Stance"][0] = 0;
  rec["Stance"][4] = kSelf;  // right of 4 is the monster on 5
  drawn(rec);
  TeamRole* self = role(kSelf);
  self->addCountDown(3);
  map().tapArrow(2);
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("CD冷却期")));
  self->isCount = false;
  monster(5)->addCountDown(3);
  map().tapArrow(2);
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("该怪物正在进行战斗，请等待战斗结果！")));
  monster(5)->isCount = false;
  closeDialogs();
  // A real tap on the middle of the monster's cell: the token over the
  // right arrow takes no taps, the arrow does.
  h.tap(65 + 83 * 5 + 41.5, 150 + 41.5);
  ASSERT_TRUE(waitFor([&] { return requests("Battle") == 1; }));
  EXPECT_EQ(world->gameRequests("towerdup", "Battle").back().params.at("siteid"), "5");
  ASSERT_TRUE(waitFor([] { return !card::dialog::DataLoading::isShown(); }));
  controller().exitFight();
  drawn(rec);
  role(kSelf)->setIsDie(true);
  map().tapArrow(4);  // left of 4 is walled off: down
  ASSERT_TRUE(waitFor([&] { return requests("GetReviveCash") == 1; }));
  ASSERT_TRUE(waitFor([&] { return controller().teamMazeReviveTipsView()->parent() == main; }));
  EXPECT_EQ(controller().teamMazeReviveTipsView()->_cost, 20);
  EXPECT_EQ(requests("Move"), 0u);
  // An edge of the maze sends nothing.
  drawn(record());
  map().tapArrow(3);
  h.frame();
  EXPECT_EQ(requests("Move"), 0u);
}

TEST_F(TeamMazeMapTest, ChestsCreditOnlyTheOwnShareAndOnlyFromTheOwnAnswer) {
  drawn(record());
  const Json chest = {{"status", 1},
                      {"data",
                       {{"Stance", record()["Stance"]},
                        {"IsEvent", true},
                        {"Events",
                         {{"type", 2},
                          {"uid", kIvy},
                          {"site", 2},
                          {"boxType", 1},
                          {"num", {{{"uid", kIvy}, {"num", 30}}, {{"uid", kSelf}, {"num", 12}}}}}}}}};
  auto& u = card::user::UserInfo::getInstance().userInfoVo;
  model().doMoveRes(chest);
  EXPECT_EQ(u.Cash, 112);
  EXPECT_EQ(monster(2), nullptr);
  EXPECT_EQ(map().gridVect[2]->type, 99);
  // The same chest relayed by a mate reloads the profile and writes nothing.
  drawn(record());
  const size_t profiles = world->gameRequests("user", "GetUserinfo").size();
  relayFrom(kIvy, 2, chest.dump());
  EXPECT_EQ(u.Cash, 112);
  EXPECT_EQ(monster(2), nullptr);
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("user", "GetUserinfo").size() == profiles + 1; }));
  EXPECT_TRUE(relays(2).size() == 1u) << "a replay is never relayed again";
  // No share of one's own, or coins never below 0.
  drawn(record());
  Json coins = chest;
  coins["data"]["Events"]["boxType"] = 2;
  coins["data"]["Events"]["num"] = Json::array({{{"uid", kSelf}, {"num", 0}}});
  const int before = u.Coins;
  model().doMoveRes(coins);
  EXPECT_EQ(u.Coins, before);
  EXPECT_EQ(monster(2), nullptr);
  // A purse at the top of its range stays there.
  drawn(record());
  u.Cash = INT32_MAX;
  model().doMoveRes(chest);
  EXPECT_EQ(u.Cash, INT32_MAX);
}

TEST_F(TeamMazeMapTest, RelaysActOnlyFromMatesOnTheMap) {
  const Json move = {{"status", 1}, {"data", {{"Stance", Json::array({0, 0, 0, kIvy})}, {"IsEvent", false}}}};
  // No map yet: dropped.
  relayFrom(kIvy, 2, move.dump());
  EXPECT_FALSE(map().hasInit);
  drawn(record());
  relayFrom("999999", 2, move.dump());
  relayFrom("999999", 1, "hello");
  EXPECT_EQ(role(kIvy)->_id, 10);
  relayFrom(kSelf, 2, move.dump());
  EXPECT_EQ(role(kIvy)->_id, 10) << "one's own relay is not replayed";
  relayFrom(kIvy, 2, "{broken");
  relayFrom(kIvy, 9, move.dump());
  EXPECT_EQ(role(kIvy)->_id, 10);
  relayFrom(kIvy, 2, move.dump());
  EXPECT_EQ(role(kIvy)->_id, 3);
  // Chat lines show for any member, one's own echo included, filtered plain text.
  relayFrom(kSelf, 1, "  on my way  ");
  EXPECT_TRUE(role(kSelf)->chatShown());
  EXPECT_EQ(role(kSelf)->chatText(), "on my way");
  EXPECT_TRUE(sent.empty()) << "nothing a mate relays is sent on";
}

// A mate's fight: both tokens count down, the outcome waits for the end.
TEST_F(TeamMazeMapTest, AMatesFightCountsDownAndAppliesItsOutcome) {
  drawn(record());
  auto fight = [](const char* uid, int cell, int cd, bool die, int newSite, Json event) {
    return Json{{"status", 1},
                {"data",
                 {{"ExtData",
                   {{"Uid", uid}, {"NpcSite", cell}, {"NpcCd", cd}, {"IsDie", die}, {"NewSite", newSite},
                    {"Event", event}}}}}};
  };
  relayFrom(kIvy, 3, fight(kIvy, 15, 35, false, 15, Json::object()).dump());
  EXPECT_TRUE(role(kIvy)->countdownShown());
  EXPECT_EQ(role(kIvy)->countdownShows(), 20);
  EXPECT_TRUE(monster(15)->isCount);
  EXPECT_FALSE(controller().onBattle) << "a relayed fight starts no battle";
  relayFrom(kIvy, 1, "Taking the warden!");
  screenshot("teammaze-countdown.png");
  EXPECT_EQ(requests("Battle"), 0u);
  ticks(19);
  EXPECT_NE(monster(15), nullptr);
  EXPECT_EQ(role(kIvy)->countdownShows(), 1);
  ticks(1);
  EXPECT_EQ(monster(15), nullptr);
  EXPECT_EQ(role(kIvy)->_id, 15);
  EXPECT_EQ(map().text("txt_jinyin"), "1/1");
  // Bram dies in his fight: half opacity, the monster stays; 0 seconds show 1.
  relayFrom(kBram, 3, fight(kBram, 30, 0, true, 30, Json::object()).dump());
  EXPECT_EQ(role(kBram)->countdownShows(), 1);
  ticks(1);
  EXPECT_TRUE(role(kBram)->isDie());
  EXPECT_DOUBLE_EQ(role(kBram)->alpha(), 0.5);
  EXPECT_NE(monster(30), nullptr);
  // His revive clears the mark.
  relayFrom(kBram, 4, Json({{"status", 1}, {"data", {{"Uid", kBram}, {"Cash", 20}, {"Stance", record()["Stance"]}}}}).dump());
  EXPECT_FALSE(role(kBram)->isDie());
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.Cash, 100) << "a relayed revive takes no cash";
  // A buff drop: the monster shows it, goes a second later, the member shows the buff.
  relayFrom(kIvy, 3, fight(kIvy, 5, 2, false, 5, Json{{"Type", 6}}).dump());
  ticks(2);
  EXPECT_EQ(monster(5)->picture(), 13);
  h.advance(1100);
  EXPECT_EQ(monster(5), nullptr);
  EXPECT_TRUE(role(kIvy)->buffShown());
  EXPECT_EQ(role(kIvy)->buffPicture(), 1);
  // A new fight hides the buff.
  relayFrom(kIvy, 3, fight(kIvy, 49, 3, false, 49, Json::object()).dump());
  EXPECT_FALSE(role(kIvy)->buffShown());
}

TEST_F(TeamMazeMapTest, TheOwnBattlePlaysAndItsOutcomeWaitsForTheWayBack) {
  Json rec = record();
  rec["Stance"][0] = 0;
  rec["Stance"][4] = kSelf;
  drawn(rec);
  map().tapArrow(2);
  ASSERT_TRUE(waitFor([&] { return controller().onBattle; }));
  EXPECT_EQ(card::fight::FightInfo::getInstance().type, card::fight::FightInfo::FIGHT_TYPE_TEAM_MAZE);
  ASSERT_EQ(relays(3).size(), 1u);
  EXPECT_TRUE(role(kSelf)->isCount);
  EXPECT_FALSE(map().moveEffect()->visible());
  // The countdown runs out during the battle: the outcome waits, and time
  // and stamina are not drawn.
  const std::string shown = map().text("txt_Time");
  ticks(5);
  EXPECT_EQ(map().text("txt_Time"), shown);
  EXPECT_NE(monster(5), nullptr);
  // The time limit reached meanwhile asks for nothing during the battle.
  map().costTime = map().totalTime;
  ticks(1);
  EXPECT_EQ(requests("Award"), 0u);
  controller().exitFight();
  EXPECT_EQ(monster(5), nullptr);
  EXPECT_TRUE(map().moveEffect()->visible());
  ticks(1);
  ASSERT_TRUE(waitFor([&] { return requests("Award") == 1; }));
}

TEST_F(TeamMazeMapTest, TheRewardIsAskedOnceAndEndsTheRunForEveryone) {
  Json rec = record();
  rec["Grids"] = Json::array();
  for (int i = 0; i < 50; ++i) rec["Grids"].push_back(i == 2 ? 3 : 1);
  drawn(rec);  // no monster left
  ticks(3);
  controller().requestAward();
  ASSERT_TRUE(waitFor([&] { return controller().hasRequestAward; }));
  EXPECT_EQ(requests("Award"), 1u);
  auto* end = controller().teamMazeEndCount();
  EXPECT_EQ(end->parent(), main);
  screenshot("teammaze-end.png");
  EXPECT_EQ(packets(TeamMazeMapController::kEndFight), 1u);
  // A second answer shows nothing new and sends no 2027.
  model().requestAwardRes(Json{{"status", 1}, {"data", {{"Score", "C"}}}});
  EXPECT_EQ(packets(TeamMazeMapController::kEndFight), 1u);
  EXPECT_EQ(slideshowCards.size(), 1u);
  EXPECT_EQ(slideshowCards[0], Json::array({5}));
  // A tap closes the end screen and the map.
  tapName(main, "txt_click");
  EXPECT_EQ(end->parent(), nullptr);
  EXPECT_EQ(map().parent(), nullptr);
  EXPECT_FALSE(controller().onTeamMazeMap);
  // The tick does nothing off the map.
  const int t = map().costTime;
  ticks(1);
  EXPECT_EQ(map().costTime, t);
}

TEST_F(TeamMazeMapTest, StatusTwoAsksForTheRewardAndARefusedRewardCanBeAskedAgain) {
  drawn(record());
  model().doMoveRes(Json{{"status", 2}, {"message", "The run is over."}});
  EXPECT_TRUE(dialogShows("The run is over."));
  ASSERT_TRUE(waitFor([&] { return requests("Award") == 1; }));
  ASSERT_TRUE(waitFor([&] { return controller().hasRequestAward; }));
  drawn(record());
  controller().requestAward();
  ASSERT_TRUE(waitFor([&] { return requests("Award") == 2; }));
  ASSERT_TRUE(waitFor([] { return !card::dialog::DataLoading::isShown(); }));
  EXPECT_FALSE(controller().teamMazeEndCount()->parent() == nullptr);
  controller().teamMazeEndCount()->hide();
  // Refused: nothing set, the next trigger asks again.
  drawn(record());
  model().requestAwardRes(Json{{"status", 2}, {"message", "Not yet."}});
  controller().requestAward();
  ASSERT_TRUE(waitFor([&] { return requests("Award") == 3; }));
}

TEST_F(TeamMazeMapTest, ReviveAnswersByStatus) {
  drawn(record());
  auto& u = card::user::UserInfo::getInstance().userInfoVo;
  role(kSelf)->setIsDie(true);
  for (int s : {3, 4, 5}) {
    model().reviveRes(Json{{"status", s}, {"message", "No revive."}, {"data", {{"Uid", kSelf}, {"Cash", 20}}}});
    EXPECT_TRUE(role(kSelf)->isDie()) << s;
  }
  EXPECT_EQ(u.Cash, 100);
  EXPECT_TRUE(relays(4).empty());
  model().reviveRes(Json{{"status", 1}, {"data", {{"Uid", kSelf}, {"Cash", 130}, {"Stance", record()["Stance"]}}}});
  EXPECT_FALSE(role(kSelf)->isDie());
  EXPECT_EQ(u.Cash, 0) << "cash never below 0";
  EXPECT_EQ(relays(4).size(), 1u);
  ASSERT_TRUE(waitFor([&] { return requests("RecoverSta") == 1; }));
}

TEST_F(TeamMazeMapTest, ThePopupsButtonsAndLines) {
  drawn(record());
  auto* revive = controller().teamMazeReviveTipsView();
  revive->show(20);
  EXPECT_NE(text(revive, "tipsTxt").find("20"), std::string::npos);
  screenshot("teammaze-revive.png");
  tapName(revive, "btn_close");
  EXPECT_EQ(revive->parent(), nullptr);
  EXPECT_EQ(requests("Revive"), 0u);
  revive->show(20);
  tapName(revive, "btn_Legion");
  ASSERT_TRUE(waitFor([&] { return requests("Revive") == 1; }));
  EXPECT_EQ(world->gameRequests("towerdup", "Revive").back().params.at("type"), "2");
  ASSERT_TRUE(waitFor([&] { return relays(4).size() == 1; }));
  ASSERT_TRUE(waitFor([] { return !card::dialog::DataLoading::isShown(); }));
  // Rules.
  tapName(&map(), "btn_help");
  auto* intro = map().introView();
  EXPECT_EQ(intro->parent(), main);
  screenshot("teammaze-rules.png");
  h.tap(10, 10);
  EXPECT_EQ(intro->parent(), nullptr);
  // The end screen's lines in their order.
  auto* end = controller().teamMazeEndCount();
  const struct {
    const char* what;
    Json result;
    std::vector<std::string> props;
    bool tips, victory;
  } cases[] = {
      {"two chips and a rune",
       {{"Score", "B"}, {"Earning", 1},
        {"Award", {{"Score", {{"CardChip", {{{"Name", "A"}, {"Num", 1}}, {{"Name", "B"}, {"Num", 2}}}},
                               {"RuneChip", {{{"Name", "R"}, {"Num", 3}}}}}}}}},
       {"Ax1", "Bx2", "Rx3"}, true, true},
      {"a rune alone", {{"Score", "C"}, {"Earning", true}, {"Award", {{"Exp", 5}, {"Score", {{"RuneChip", {{{"Name", "R"}, {"Num", 1}}}}}}}}},
       {"Rx1", "", ""}, false, false},
      {"not earned", {{"Score", "S"}, {"Earning", 0}, {"Award", {{"Exp", 5}}}}, {"", "", ""}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    end->show(c.result);
    EXPECT_EQ(text(end, "txt_Prop1"), c.props[0]);
    EXPECT_EQ(text(end, "txt_Prop2"), c.props[1]);
    EXPECT_EQ(text(end, "txt_Prop3"), c.props[2]);
    EXPECT_EQ(text(end, "txt_tips").empty(), !c.tips);
    EXPECT_EQ(find<platform::DisplayObject>(end, "mc_Victory")->visible(), c.victory);
    end->hide();
  }
}

TEST_F(TeamMazeMapTest, TheTickCountsTimeAndStaminaAndMateLeavesAndQuit) {
  drawn(record());
  ticks(8);
  EXPECT_EQ(map().text("txt_stam"), "10/10");
  EXPECT_EQ(map().text("txt_Time"), "00:18");
  model().RecoverStaRes(Json{{"status", 1}, {"data", {{"Sta", 2}}}});
  ticks(1);
  EXPECT_EQ(map().text("txt_stam"), "3/10");
  // A mate who leaves disappears; one's own id is ignored.
  controller().mapPacket(TeamMazeMapController::kMateLeft, Json{{"uid", kBram}});
  controller().mapPacket(TeamMazeMapController::kMateLeft, Json{{"uid", kSelf}});
  EXPECT_EQ(role(kBram), nullptr);
  EXPECT_NE(role(kSelf), nullptr);
  EXPECT_EQ(map().text("txt_num"), "2/2");
  // Quit: the box, then 2029 with the room and the map gone.
  tapName(&map(), "btn_return");
  ASSERT_TRUE(dialogShows(card::config::LanConfig::get("中途放弃副本将不会获得最终奖励，是否确认放弃此次挑战？")));
  tapName(main, "OK");
  ASSERT_TRUE(waitFor([&] { return map().parent() == nullptr; }));
  ASSERT_EQ(packets(TeamMazeMapController::kExitFight), 1u);
  EXPECT_EQ(sent.back().second, (Json{{"roomId", 9}}));
}

TEST_F(TeamMazeMapTest, ChatBubblesCloseFiveSecondsAfterTheLastLine) {
  drawn(record());
  TeamRole* self = role(kSelf);
  self->showChat("one");
  h.advance(2000);
  self->showChat("two");
  EXPECT_EQ(self->chatText(), "two");
  h.advance(3500);
  EXPECT_TRUE(self->chatShown());
  h.advance(1600);
  EXPECT_FALSE(self->chatShown());
  EXPECT_DOUBLE_EQ(self->chatOffset(), -45);
  role(kIvy)->showChat("x");
  EXPECT_DOUBLE_EQ(role(kIvy)->chatOffset(), -45);
  monster(5)->showChat("x");
  EXPECT_DOUBLE_EQ(monster(5)->chatOffset(), -96.7);
  // Sending: trimmed, relayed as code 1, the input emptied.
  map().chatPanel()->setVisible(true);
  find<platform::TextField>(map().chatPanel(), "txt_chat")->setText("   ");
  map().sendChat();
  EXPECT_TRUE(relays(1).empty());
  find<platform::TextField>(map().chatPanel(), "txt_chat")->setText("  go left ");
  map().sendChat();
  ASSERT_EQ(relays(1).size(), 1u);
  EXPECT_EQ(relays(1)[0]["text"], "go left");
  EXPECT_EQ(text(map().chatPanel(), "txt_chat"), "");
}

TEST_F(TeamMazeMapTest, DelaysDueAfterTheMapClosedDoNothing) {
  drawn(record());
  monster(5)->DropBuff(7);
  EXPECT_EQ(monster(5)->picture(), 12);
  role(kSelf)->showChat("bye");
  map().hide();
  h.advance(6000);
  EXPECT_FALSE(map().hasInit);
  EXPECT_TRUE(map().bossVect.empty());
  EXPECT_EQ(map().parent(), nullptr);
}

}  // namespace
}  // namespace teammazemaptest
