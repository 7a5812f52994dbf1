#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "CorpsFixture.h"
#include "card/view/battle/CorpsBattleWidgets.h"
#include "card/view/battle/CorpsPlayer.h"
#include "card/view/battle/CorpsRacePictures.h"
#include "platform/display/TextField.h"

namespace corpstest {
namespace {

using card::battle::CorpsBattleView;
using card::battle::CorpsPlayer;

std::string timeText(CorpsBattleView* v) {
  return static_cast<platform::TextField*>(v->battlePanel()->getChildByName("txt_time"))->text();
}

TEST_F(CorpsTest, EachRequestPostsItsPathAndFields) {
  CorpsBattleModel& m = CorpsBattleModel::getInstance();
  m.requestCorpsBattleMapData();
  m.requestCorpsBattleSignList(3);
  m.corpsBattleSign(3, 25000);
  m.joinCorpsFight(4, 2);
  m.exitCorpsFight(4, 1);
  m.requestCorpsBattleData(5);
  m.requestCorpsBattleVideosByMapId(6);
  m.requestCorpsBattleVideosByNickName(6, "Bo b");
  struct Golden {
    const char* d;
    std::vector<std::pair<const char*, const char*>> fields;
  };
  const Golden golden[] = {
      {"GetMapInfo", {}},
      {"GetSignList", {{"Id", "3"}}},
      {"Sign", {{"Id", "3"}, {"Coins", "25000"}}},
      {"JoinFight", {{"Id", "4"}, {"Type", "2"}}},
      {"ExitFight", {{"Id", "4"}, {"Type", "1"}}},
      {"GetFightData", {{"Id", "5"}}},
  };
  for (const Golden& g : golden) {
    ASSERT_TRUE(waitSent(g.d, 1)) << g.d;
    const auto r = sent(g.d).front();
    for (auto [k, v] : g.fields) EXPECT_EQ(r.param(k), v) << g.d << " " << k;
  }
  ASSERT_TRUE(waitSent("GetFightVideos", 2));
  // The two lists were asked at once: they may arrive in either order.
  std::multiset<std::pair<std::string, std::string>> videos;
  for (const auto& r : sent("GetFightVideos")) videos.insert({r.param("MapId"), r.param("NickName")});
  EXPECT_EQ(videos, (std::multiset<std::pair<std::string, std::string>>{{"6", ""}, {"6", "Bo b"}}));
}

TEST_F(CorpsTest, TheLineUpCountsDownThenPollsEveryFifthTickAndGivesUpOnThe21stRequest) {
  openMap(mapAnswer(Json::array({territory(2, 3, "2")})));
  answer("GetFightData", failed());  // the filter stops every poll's answer
  c().selectedMapId = 2;
  c().enterBattle(ok(Json{{"AttackLegion", legion(1, "Red", fighters(100, 3))},
                          {"DefendLegion", legion(2, "Blue", fighters(200, 2))}}));
  // The next tick is a whole second away.
  c().millisTime = runtime().getTimer();
  CorpsBattleView* v = c().view();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->timer, 2);
  EXPECT_EQ(log.front(), "chat in at 100");
  std::vector<std::string> texts;
  std::vector<int> requestTicks;
  int tick = 0;
  int lastSecond = c().second;
  // Each tick moves `second` (to 1 right after a request).
  while (c().view() && tick < 120) {
    h.frame();
    if (!c().view()) {
      ++tick;
      requestTicks.push_back(tick);
      break;
    }
    if (c().second == lastSecond) continue;
    ++tick;
    lastSecond = c().second;
    texts.push_back(timeText(c().view()));
    if (c().second == 1) requestTicks.push_back(tick);
  }
  ASSERT_GE(texts.size(), 5u);
  // 2, 1, 0, then "00:00" for a countdown run out.
  for (size_t i = 0; i < 3; ++i) {
    const std::string end = "0" + std::to_string(2 - i);
    EXPECT_EQ(texts[i].substr(texts[i].size() - 2), end) << texts[i];
  }
  EXPECT_NE(texts[1], "The battle starts in 00:00");
  EXPECT_EQ(texts[3], "The battle starts in 00:00");
  EXPECT_EQ(texts[4], "The battle starts in 00:00");
  ASSERT_EQ(requestTicks.size(), 21u);
  for (size_t i = 0; i < requestTicks.size(); ++i) EXPECT_EQ(requestTicks[i], 4 + 5 * static_cast<int>(i)) << i;
  EXPECT_EQ(c().state, CorpsBattleController::STATE_WAIT);
  EXPECT_EQ(c().count, 0);
  EXPECT_TRUE(waitSent("GetFightData", 21));
  // Closing reloads the map, which opens again over the parked screen.
  EXPECT_TRUE(waitFor([&] { return c().map() != nullptr; }));
  EXPECT_EQ(log.back(), "chat back");
}

TEST_F(CorpsTest, ABattleAnswerAfterTheScreenClosedIsDropped) {
  openMap(mapAnswer(Json::array({territory(2, 3, "0")})));
  enter(2, Json{{"AttackLegion", legion(1, "Red", fighters(100, 1))}, {"DefendLegion", legion(2, "Blue")}});
  answer("ExitFight", ok(Json::object()));
  c().exitAction(1);
  ASSERT_TRUE(waitFor([&] { return c().view() == nullptr && c().map() != nullptr; }));
  c().initBattleData(ok(Json{{"AttackLegion", legion(1, "Red", fighters(100, 1))}, {"Battle1", Json::array()}}));
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_EQ(c().view(), nullptr);
  EXPECT_NE(c().map(), nullptr);
  EXPECT_EQ(c().state, CorpsBattleController::STATE_WAIT);
}

TEST_F(CorpsTest, LineUpPushesAddAndRemoveOnlyInTheLineUpAndLowerTheCountOnce) {
  const size_t lobbyChildren = 0;
  (void)lobbyChildren;
  openMap(mapAnswer(Json::array({territory(2, 3, "100")})));
  c().updateSignState(Json{{"slide", "atk"}, {"UserId", 5}, {"Type", 1}});  // no replay screen: nothing
  enter(2, Json{{"AttackLegion", legion(1, "Red", fighters(100, 2))},
                {"DefendLegion", legion(2, "Blue", fighters(200, 1))}});
  auto* left = c().view()->leftCorpsPanel();
  auto* right = c().view()->rightCorpsPanel();
  EXPECT_EQ(left->num(), 2);
  c().updateSignState(Json{{"slide", "atk"}, {"UserId", 150}, {"NickName", "New"}, {"Type", 1}});
  c().updateSignState(Json{{"slide", "atk"}, {"UserId", 150}, {"NickName", "New"}, {"Type", 1}});  // already in
  c().updateSignState(Json{{"slide", "def"}, {"UserId", 999}, {"Type", 2}});                       // not lined up
  c().updateSignState(Json{{"slide", "atk"}, {"UserId", "x"}, {"Type", 1}});                       // no numeric uid
  EXPECT_EQ(left->num(), 3);
  EXPECT_EQ(right->num(), 1);
  EXPECT_TRUE(c().isInLineArray(0, 150));
  EXPECT_FALSE(c().isInLineArray(2, 150));
  ASSERT_TRUE(left->getCorpsPlayer(150));
  c().updateSignState(Json{{"slide", "def"}, {"UserId", 201}, {"Type", 2}});
  EXPECT_EQ(right->num(), 0);
  // The leaving fighter fades out; its departure is not counted again.
  EXPECT_TRUE(waitFor([&] { return !right->getCorpsPlayer(201); }));
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_EQ(right->num(), 0);
  EXPECT_EQ(right->poolSize(), 1u);
}

// A battle of two lanes of different length, an empty lane and a lane
// whose rounds name fighters that are not there.
Json battle() {
  Json b = Json::object();
  b["AttackLegion"] = CorpsTest::legion(1, "Red", CorpsTest::fighters(100, 2));
  b["DefendLegion"] = CorpsTest::legion(2, "Blue", CorpsTest::fighters(200, 2));
  b["Battle1"] = Json::array({
      Json{{"atk", {101, 1000, 3000}}, {"def", {201, 1000, 3000}}, {"Opp", 1}},
      Json{{"atk", {101, 800, 2000}}, {"def", {201, 0, 100}}, {"Opp", 2}},
      Json{{"atk", {101, 800, 2000}}, {"def", {201, 0, 100}}, {"Opp", 6}},
      Json{{"Opp", 4}},
  });
  b["Battle2"] = Json::array({
      Json{{"atk", {102, 1000, 3000}}, {"def", {"0", 0, 0}}, {"Opp", 1}},
      Json{{"atk", {102, 1000, 3000}}, {"def", {"0", 0, 0}}, {"Opp", 2}},  // a clash with one side: nothing awaited
  });
  b["Battle3"] = Json::array();
  b["Battle4"] = Json::array({
      Json{{"atk", {555, 1, 1}}, {"def", {666, 1, 1}}, {"Opp", 5}},  // nobody of those uids
      Json{{"atk", {555, 1, 1}}, {"def", {202, 1, 1}}, {"Opp", 3}},
  });
  b["Win"] = 2;
  return b;
}

TEST_F(CorpsTest, TheReplayStepsEveryLaneToTheBannerAwaitingOnlyEventsThatStart) {
  openMap(mapAnswer(Json::array({territory(2, 3, "0")})));
  ScrollInfoController::getInstance().putCorpsFightInfo(7, "old", "old");  // left from an earlier replay
  answer("GetFightData", ok(battle()));
  enter(2, Json{{"AttackLegion", legion(1, "Red", fighters(100, 2))},
                {"DefendLegion", legion(2, "Blue", fighters(200, 2))}});
  ASSERT_TRUE(waitFor([&] { return c().state >= CorpsBattleController::STATE_PARSE_ROUNDITEM; }));
  EXPECT_TRUE(ScrollInfoController::getInstance().queue().empty()) << "a replay starts with no old messages";
  std::vector<std::string> shown;
  ASSERT_TRUE(waitFor([&] {
    for (auto* line : ScrollInfoController::getInstance().lines())
      if (std::find(shown.begin(), shown.end(), line->text()) == shown.end()) shown.push_back(line->text());
    return c().state == CorpsBattleController::STATE_OVER;
  }));
  EXPECT_EQ(c().index, 3);
  EXPECT_TRUE(c().view()->banner()->visible());
  // The clash on lane 1 beat the defender (type 1); the leaving round's
  // messages (3 and 5) are queued under the banner.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], "F101 defeated F201!");
  // Both of lane 0 and the defender named alone on lane 3 have left.
  EXPECT_FALSE(c().view()->rightCorpsPanel()->getCorpsPlayer(201));
  EXPECT_FALSE(c().view()->rightCorpsPanel()->getCorpsPlayer(202));
  EXPECT_FALSE(c().view()->leftCorpsPanel()->getCorpsPlayer(101));
  EXPECT_TRUE(c().view()->leftCorpsPanel()->getCorpsPlayer(102));
  // The banner holds the exit buttons back until it has played and a tap hid it.
  answer("ExitFight", ok(Json::object()));
  auto tapExit = [&] {
    auto* b = c().view()->battlePanel()->getChildByName("btn_exitBattle");
    const auto r = b->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
  };
  tapExit();
  for (int i = 0; i < 3; ++i) h.frame();
  EXPECT_TRUE(sent("ExitFight").empty());
  ASSERT_TRUE(waitFor([&] { return !c().view()->banner()->isPlay(); }));
  tapExit();  // hides the banner only
  EXPECT_FALSE(c().view()->banner()->visible());
  tapExit();
  ASSERT_TRUE(waitSent("ExitFight", 1));
  EXPECT_EQ(sent("ExitFight")[0].param("Type"), "1");
  EXPECT_TRUE(waitFor([&] { return c().view() == nullptr && c().map() != nullptr; }));
}

// A server that sends one fighter to two lanes in the same round: it walks
// to the later lane and arrives once, and the replay goes on to its end
// rather than waiting for a second arrival.
TEST_F(CorpsTest, AFighterSentToTwoLanesInOneRoundIsAwaitedOnce) {
  openMap(mapAnswer(Json::array({territory(2, 3, "0")})));
  Json b{{"AttackLegion", legion(1, "Red", fighters(100, 2))}, {"DefendLegion", legion(2, "Blue", fighters(200, 2))}};
  b["Battle1"] = Json::array({
      Json{{"atk", {101, 1000, 3000}}, {"def", {201, 1000, 3000}}, {"Opp", 1}},
      Json{{"atk", {101, 0, 0}}, {"def", {201, 0, 0}}, {"Opp", 3}},
  });
  b["Battle2"] = Json::array({Json{{"atk", {101, 1000, 3000}}, {"def", {"0", 0, 0}}, {"Opp", 1}}});
  b["Win"] = 1;
  answer("GetFightData", ok(b));
  enter(2, Json{{"AttackLegion", b["AttackLegion"]}, {"DefendLegion", b["DefendLegion"]}});
  ASSERT_TRUE(waitFor([&] { return c().state == CorpsBattleController::STATE_OVER; }, 10000))
      << "round " << c().index << " still awaits " << c().roundItemCount;
  EXPECT_EQ(c().index, 1);
  EXPECT_TRUE(c().view()->banner()->visible());
}

TEST_F(CorpsTest, ABattleWithFourEmptyLanesShowsTheBannerAtOnce) {
  openMap(mapAnswer(Json::array({territory(2, 3, "0")})));
  Json b{{"AttackLegion", legion(1, "Red")}, {"DefendLegion", legion(2, "Blue")}, {"Win", 1}};
  answer("GetFightData", ok(b));
  enter(2, b);
  ASSERT_TRUE(waitFor([&] { return c().state == CorpsBattleController::STATE_OVER; }));
  EXPECT_EQ(c().index, 0);
  EXPECT_TRUE(c().view()->banner()->visible());
}

TEST_F(CorpsTest, MessagesColourWhereEachNameWasPlacedAndRiseInTurn) {
  const auto p = ScrollInfoController::compose(1, "Al", "Al");
  EXPECT_EQ(p.text, "Al defeated Al!");
  EXPECT_EQ(p.first, 0u);
  EXPECT_EQ(p.second, 12u) << "the second name is where it was placed, not a search";
  ScrollInfoController& s = ScrollInfoController::getInstance();
  s.putCorpsFightInfo(1, "Al", "Bo");
  s.putCorpsFightInfo(5, "Cy");
  s.showCorpsFightInfo();
  s.showCorpsFightInfo();
  s.showCorpsFightInfo();  // empty queue: nothing
  auto lines = s.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->getTextFormat(0, 3).color, ScrollInfoController::kAttackColour);
  EXPECT_EQ(lines[0]->getTextFormat(12, 15).color, ScrollInfoController::kDefendColour);
  EXPECT_EQ(lines[1]->getTextFormat(0, 3).color, ScrollInfoController::kDefendColour);
  // The second line starts once the first has faded to 0.6.
  int frames = 0;
  while (lines[1]->y() == 250 && frames < 200) {
    s.update();
    ++frames;
  }
  EXPECT_NEAR(lines[0]->alpha(), 0.6, 0.011);
  EXPECT_NEAR(frames, 41, 1);
}

// The battle's texts are fitted into their fields, drawn smaller rather
// than cut: the countdown, the fighters' names, the coming fights and the
// fight messages.
TEST_F(CorpsTest, TheBattleTextsAreDrawnSmallerToFitTheirFields) {
  auto fitsAcross = [](const platform::TextField* t) { return t->textWidth() + 4 <= t->width(); };
  auto size = [](const platform::TextField* t) { return t->getTextFormat().size.value_or(0); };
  const std::string longName(40, 'W');
  openMap(mapAnswer(Json::array({territory(2, 3, "2")})));
  // Fifteen coming fights, one line each, in the map's corner.
  Json next = Json::array();
  for (int id = 1; id <= 15; ++id) next.push_back(Json{{"Id", id}, {"Time", "2026-12-28 20:00:00"}});
  c().map()->setBattleInfo(next);
  platform::DisplayObjectContainer* around = c().map()->parent() ? c().map()->parent() : c().map();
  auto* info = dynamic_cast<platform::TextField*>(around->getChildByName("txt_battleInfo"));
  ASSERT_NE(info, nullptr);
  EXPECT_GE(info->numLines(), 16);
  EXPECT_LE(info->textHeight() + 4, 220) << "as tall as its field at most";

  c().selectedMapId = 2;
  c().enterBattle(ok(Json{{"AttackLegion", legion(1, "Red", Json::array({fighter(101, longName)}))},
                          {"DefendLegion", legion(2, "Blue", fighters(200, 1))}}));
  CorpsBattleView* v = c().view();
  ASSERT_NE(v, nullptr);
  auto* time = static_cast<platform::TextField*>(v->battlePanel()->getChildByName("txt_time"));
  const double middle = time->y() + time->height() / 2;
  for (const int seconds : {2, 1, 0, -3}) {
    SCOPED_TRACE(seconds);
    v->timeGo(seconds);
    EXPECT_EQ(time->text(), seconds == 2 ? "The battle starts in 00:02" : timeText(v));
    EXPECT_TRUE(fitsAcross(time)) << time->textWidth() << " px of text in " << time->width();
    EXPECT_LT(size(time), 28) << "smaller than the field's own size";
    EXPECT_NEAR(time->y() + time->height() / 2, middle, 0.5) << "centred where it stood";
  }
  EXPECT_EQ(time->text(), "The battle starts in 00:00");

  CorpsPlayer player;
  card::battle::FightUserItem item;
  item.NickName = longName;
  player.setPlayer(item, nullptr, 0);
  for (const char* name : {"txt_Name", "txt_FightName"}) {
    auto* t = static_cast<platform::TextField*>(player.getChildByName(name));
    EXPECT_EQ(t->text(), longName);
    EXPECT_TRUE(fitsAcross(t)) << name;
    EXPECT_LT(size(t), 14) << name;
  }

  ScrollInfoController& s = ScrollInfoController::getInstance();
  s.putCorpsFightInfo(1, longName + longName, longName);
  s.showCorpsFightInfo();
  ASSERT_FALSE(s.lines().empty());
  platform::TextField* line = s.lines().back();
  EXPECT_TRUE(fitsAcross(line)) << line->textWidth();
  EXPECT_EQ(line->getTextFormat(0, 3).color, ScrollInfoController::kAttackColour) << "coloured after fitting";
  EXPECT_EQ(line->y(), 250);
}

TEST(CorpsPanels, FightersFillRowsFromTheFrontQueueBehindAndCloseUp) {
  card::battle::CorpsWarriorsArea::Events none;
  card::battle::CorpsWarriorsArea left(true, none);
  std::vector<card::battle::FightUserItem> list;
  for (int i = 1; i <= 23; ++i) {
    card::battle::FightUserItem f;
    f.Uid = i;
    f.NickName = "n" + std::to_string(i);
    list.push_back(f);
  }
  left.setCorpsPlayers(list);
  // Fighter k: row k mod 5, place k div 5 from the front column (3 on the left).
  EXPECT_EQ(left.cell(0, 3)->playerVo.Uid, 1);
  EXPECT_EQ(left.cell(1, 3)->playerVo.Uid, 2);
  EXPECT_EQ(left.cell(0, 2)->playerVo.Uid, 6);
  EXPECT_EQ(left.cell(0, 0)->playerVo.Uid, 16);
  EXPECT_EQ(left.queue(0).size(), 1u);
  EXPECT_EQ(left.queue(0).front().Uid, 21);
  EXPECT_EQ(left.queue(3).size(), 0u);
  EXPECT_EQ(left.cellPoint(2, 1).x, 110);
  EXPECT_EQ(left.cellPoint(2, 1).y, 324);
  // A newcomer to a full grid waits in a queue; nobody shown leaves.
  card::battle::FightUserItem extra;
  extra.Uid = 99;
  left.addPlayer(extra);
  EXPECT_FALSE(left.getCorpsPlayer(99));
  EXPECT_EQ(left.queue(3).size(), 1u);
  EXPECT_EQ(left.cell(3, 3)->playerVo.Uid, 4);
  // The front fighter of row 0 starts off and, once on its lane, the row
  // closes up with its queued fighter at the back.
  CorpsPlayer* front = left.cell(0, 3);
  front->setDestination(platform::Point{300, 100});
  left.startOff(*front, 0);
  EXPECT_FALSE(left.isAreaReady());
  for (int i = 0; i < 40 && front->getCurrentState() != CorpsPlayer::STATE_FIGHT; ++i) left.update();
  ASSERT_EQ(front->getCurrentState(), CorpsPlayer::STATE_FIGHT);
  EXPECT_EQ(left.cell(0, 3)->playerVo.Uid, 6);
  EXPECT_EQ(left.cell(0, 0)->playerVo.Uid, 21);
  for (int i = 0; i < 40 && !left.isAreaReady(); ++i) left.update();
  EXPECT_TRUE(left.isAreaReady());
  EXPECT_EQ(left.getCorpsPlayer(1)->stageId, -1);
  // A fighter that leaves is kept and reused before a new one is made.
  const size_t made = left.madeCount();
  left.collectDeadPlayer(*front);
  EXPECT_EQ(left.poolSize(), 1u);
  left.delPlayer(2);
  card::battle::FightUserItem again;
  again.Uid = 120;
  left.addPlayer(again);
  EXPECT_EQ(left.madeCount(), made);
}

// The line-up's rows are 67 apart: each fighter's figure and the name
// above it stay within its row, clear of the fighters above and below, on
// both sides, short names and long ones alike.
TEST(CorpsPanels, EachFighterOfTheLineUpStandsWithinItsRow) {
  card::battle::CorpsWarriorsArea::Events events;
  events.figure = [](int race) { return card::battle::CorpsRacePictures::make(race); };
  for (const bool isLeft : {true, false}) {
    SCOPED_TRACE(isLeft ? "left" : "right");
    card::battle::CorpsWarriorsArea area(isLeft, events);
    std::vector<card::battle::FightUserItem> list;
    for (int i = 1; i <= 20; ++i) {
      card::battle::FightUserItem f;
      f.Uid = i;
      f.NickName = i % 2 ? "Rowan" : "gjpqy WWWWWWWWWWWWWWWWWWWW";
      list.push_back(f);
    }
    area.setCorpsPlayers(list);
    auto bounds = [&area](CorpsPlayer* p, const char* part) {
      const platform::DisplayObject* o = p->getChildByName(part);
      EXPECT_NE(o, nullptr) << part;
      return o ? o->getBounds(&area) : platform::Rectangle{};
    };
    for (int col = 0; col < 4; ++col) {
      for (int row = 0; row + 1 < 5; ++row) {
        SCOPED_TRACE("column " + std::to_string(col) + ", rows " + std::to_string(row) + " and " +
                     std::to_string(row + 1));
        CorpsPlayer* upper = area.cell(row, col);
        CorpsPlayer* lower = area.cell(row + 1, col);
        ASSERT_TRUE(upper && lower);
        ASSERT_TRUE(upper->getChildByName("txt_Name")->visible());
        const platform::Rectangle figure = bounds(upper, "bm_figure"), name = bounds(lower, "txt_Name");
        const platform::Rectangle lowerFigure = bounds(lower, "bm_figure"), upperName = bounds(upper, "txt_Name");
        EXPECT_GT(figure.height, 0);
        EXPECT_FALSE(figure.intersects(name)) << "figure " << figure.y << " to " << figure.y + figure.height
                                              << ", name below " << name.y << " to " << name.y + name.height;
        EXPECT_FALSE(upperName.intersects(lowerFigure)) << "the name above lies on the figure";
        EXPECT_LE(upperName.y + upperName.height, figure.y) << "a name stands above its own figure";
      }
    }
  }
}

TEST(CorpsPanels, WeaponPairsFollowTheRaceAndBarsClampAndGrow) {
  using card::battle::CorpsFightStage;
  EXPECT_EQ(CorpsFightStage::weaponOf(0), 0);
  EXPECT_EQ(CorpsFightStage::weaponOf(1), 0);
  EXPECT_EQ(CorpsFightStage::weaponOf(2), 1);
  EXPECT_EQ(CorpsFightStage::weaponOf(3), 2);
  EXPECT_EQ(CorpsFightStage::weaponOf(4), 3);
  EXPECT_EQ(CorpsFightStage::weaponOf(5), 0);  // 5 mod 5 - 1 is outside: the first pair
  EXPECT_EQ(CorpsFightStage::weaponOf(99), 3);
  CorpsPlayer p;
  card::battle::FightUserItem f;
  f.HP = 100;
  f.CARDHP = 200;
  p.setPlayer(f, nullptr, 7);  // a race above 4 has no figure but still fights
  p.setState(CorpsPlayer::STATE_FIGHT);
  p.updateHp(-5, 400);
  p.setState(CorpsPlayer::STATE_HURT);
  for (int i = 0; i < 20 && p.getCurrentState() != CorpsPlayer::STATE_FIGHT; ++i) p.update();
  EXPECT_EQ(p.heroBar(), 0.0);
  EXPECT_EQ(p.cardsBar(), 1.0);
  p.setState(CorpsPlayer::STATE_DEADING);
  int frames = 0;
  bool dead = false;
  p.onDead = [&](CorpsPlayer&) { dead = true; };
  while (!dead && frames < 100) {
    p.update();
    ++frames;
  }
  EXPECT_TRUE(dead);
  EXPECT_LE(frames, 20);
  EXPECT_FALSE(p.visible());
}

}  // namespace
}  // namespace corpstest
