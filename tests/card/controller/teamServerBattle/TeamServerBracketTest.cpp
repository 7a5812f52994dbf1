#include <gtest/gtest.h>

#include <cmath>

#include "TeamServerFixture.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/teamServerBattle/MatchInformation.h"
#include "card/view/teamServerBattle/TeamServerBattleVsView.h"
#include "card/view/teamServerBattle/TeamServerViewParts.h"

namespace teamservertest {
namespace {

using card::teamServerBattle::MatchInformation;
using card::teamServerBattle::TeamServerBattleVsView;
using card::teamServerBattle::TeamServerViewParts;
using Vs = TeamServerBattleVsView;

Json match(const std::string& blue, const std::string& red, int betStatus = 0, const std::string& id = "") {
  return Json{{"BattleId", id.empty() ? blue + red : id},
              {"BlueTeam", {{"Server", blue}, {"ServerName", "S" + blue}}},
              {"RedTeam", {{"Server", red}, {"ServerName", "S" + red}}},
              {"BetStatus", betStatus}};
}

// Sixteen servers 1..16; the winners of each round go on to the next, and
// server 12 (from match 6) wins it all.
Json infos(int rounds, bool champion) {
  const int bets16[] = {0, 1, 2, 3, 1, 0, 2, 1};
  Json r16 = Json::array();
  for (int k = 0; k < 8; ++k) r16.push_back(match(std::to_string(2 * k + 1), std::to_string(2 * k + 2), bets16[k]));
  Json rule = Json::array({{{"BattleServer", r16}}});
  if (rounds > 1)
    rule.push_back({{"BattleServer", Json::array({match("1", "4"), match("5", "8", 1, "58"), match("9", "12", 2),
                                                  match("13", "16")})}});
  if (rounds > 2) rule.push_back({{"BattleServer", Json::array({match("4", "5", 1), match("12", "13")})}});
  if (rounds > 3) rule.push_back({{"BattleServer", Json::array({match("5", "12", 1, "F1")})}});
  Json data = {{"matchRule", rule}};
  data["champion"] = champion ? Json::array({{{"Server", "12"}, {"ServerName", "S12"}}}) : Json::array();
  return Json{{"status", 1}, {"data", data}};
}

class TeamServerBracketTest : public TeamServerTest {
 protected:
  Vs* open(const std::string& round, const Json& matchInfos) {
    cross().openTeamServerBattleEntrance(status(3, 1, 90, false, round));
    answer("GetMatchInfos", matchInfos);
    cross().matchInfos = Json();
    const size_t before = sent(home, "GetMatchInfos").size();
    cross().getMatchInfosAction();
    EXPECT_TRUE(waitSent(home, "GetMatchInfos", before + 1));
    EXPECT_TRUE(waitFor([&] { return cross().matchInfos == matchInfos && screen()->bracketShown(); }));
    return screen()->bracket();
  }
  // The middle height of a named clip of the panel.
  static double midY(Vs* vs, const std::string& name) {
    const platform::Rectangle r = vs->matchPanel()->findByName(name)->getBounds(vs->matchPanel());
    return r.y + r.height / 2;
  }
  // The horizontal segment that starts a source's line (at its middle).
  static const Vs::Segment* leaving(Vs* vs, const std::string& source) {
    const double y = midY(vs, source);
    const platform::Rectangle r = vs->matchPanel()->findByName(source)->getBounds(vs->matchPanel());
    for (const Vs::Segment& s : vs->segments())
      if (std::abs(s.y1 - y) < 0.5 && std::abs(s.y2 - y) < 0.5 && s.x1 >= r.x - 1 && s.x1 <= r.right() + 1) return &s;
    return nullptr;
  }
};

TEST_F(TeamServerBracketTest, WinnersPathsAreThickAndYellowExactlyWhereTheSideWentOn) {
  Vs* vs = open("8", infos(4, true));
  EXPECT_EQ(vs->status(), Vs::STATUS_MATCH_8);
  const std::array<std::array<int, 2>, 15> expected{{{1, 0}, {0, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 1},
                                                      {0, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 1}}};
  EXPECT_EQ(vs->pathDatas(), expected);
  // Two segments for each of the thirty lines; each winner's line both.
  ASSERT_EQ(vs->segments().size(), 60u);
  size_t winners = 0;
  for (const Vs::Segment& s : vs->segments()) {
    EXPECT_EQ(s.thickness, s.winner() ? Vs::BOLD_LINE_SIZE2 : Vs::BOLD_LINE_SIZE1);
    EXPECT_TRUE(s.colour == Vs::COLOR_LINE_VICTORY || s.colour == Vs::COLOR_LINE_LOSE);
    winners += s.winner();
  }
  EXPECT_EQ(winners, 30u);
  for (int k = 1; k <= 16; ++k) {
    SCOPED_TRACE("slot " + std::to_string(k));
    const Vs::Segment* s = leaving(vs, "mc_serverInfo" + std::to_string(k));
    ASSERT_NE(s, nullptr);
    // Blue (odd) won the odd matches, red (even) the even ones.
    const int m = (k + 1) / 2;
    EXPECT_EQ(s->winner(), (m % 2 == 1) == (k % 2 == 1));
  }
  // Lines leaving a marker start where the lines into it meet.
  for (int k = 1; k <= 14; ++k) {
    SCOPED_TRACE("marker " + std::to_string(k));
    EXPECT_GE(vs->betInfosPos()[static_cast<size_t>(k - 1)], 0);
    bool found = false;
    for (const Vs::Segment& s : vs->segments())
      found |= s.y1 == midY(vs, "mc_betStatus" + std::to_string(k)) && s.y2 == s.y1 &&
               s.x1 == vs->betInfosPos()[static_cast<size_t>(k - 1)];
    EXPECT_TRUE(found);
  }
  // The champion's box reads its name; marker 14's line into it is the
  // winner's, marker 13's not.
  EXPECT_EQ(TeamServerViewParts::textOf(vs->matchPanel(), "txt_champion"), "S12");
  // A marker's line starts at its junction position.
  auto fromMarker = [&](int k) -> const Vs::Segment* {
    const double y = midY(vs, "mc_betStatus" + std::to_string(k));
    for (const Vs::Segment& s : vs->segments())
      if (std::abs(s.y1 - y) < 0.5 && std::abs(s.y2 - y) < 0.5 && s.x1 == vs->betInfosPos()[static_cast<size_t>(k - 1)])
        return &s;
    return nullptr;
  };
  const Vs::Segment* from14 = fromMarker(14);
  const Vs::Segment* from13 = fromMarker(13);
  ASSERT_TRUE(from14 && from13);
  EXPECT_TRUE(from14->winner());
  EXPECT_FALSE(from13->winner());
  // Markers by BetStatus: 3 and 0 show neither button.
  const int states[] = {0, 1, 2, 0, 1, 0, 2, 1, 0, 1, 2, 0, 1, 0};
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(vs->betStateOf(k), states[k - 1]) << "marker " << k;
  EXPECT_EQ(TeamServerViewParts::textOf(vs->matchPanel()->findByName("mc_serverInfo3") ? 
                                            dynamic_cast<platform::DisplayObjectContainer*>(vs->matchPanel()->findByName("mc_serverInfo3")) : nullptr,
                                        "txt_serverName"),
            "3 S3");

  // The junctions stay where the first painting put them.
  const auto kept = vs->betInfosPos();
  vs = open("8", infos(2, false));
  EXPECT_EQ(vs->betInfosPos(), kept);
  // Only the quarter-finals drawn now: nothing past them is a winner.
  for (size_t j = 8; j < 15; ++j) EXPECT_EQ(vs->pathDatas()[j], (std::array<int, 2>{0, 0})) << j;
}

TEST_F(TeamServerBracketTest, BeforeTheQuarterFinalsEveryLineIsThinAndWhiteAndEmptySidesNeverAdvance) {
  Json m = infos(1, false);
  // Sides without a server, in the next round too.
  m["data"]["matchRule"][0]["BattleServer"][0] = match("", "", 1);
  m["data"]["matchRule"].push_back({{"BattleServer", Json::array({match("", "3")})}});
  m["data"]["matchRule"][0]["BattleServer"][7] = nullptr;  // an empty element
  Vs* vs = open("16", m);
  // Only server 3's line into marker 2 is a winner's.
  size_t winners = 0;
  for (const Vs::Segment& s : vs->segments()) winners += s.winner();
  EXPECT_EQ(winners, 2u);
  ASSERT_TRUE(leaving(vs, "mc_serverInfo3") && leaving(vs, "mc_serverInfo1"));
  EXPECT_TRUE(leaving(vs, "mc_serverInfo3")->winner());
  EXPECT_FALSE(leaving(vs, "mc_serverInfo1")->winner());
  EXPECT_EQ(vs->pathDatas()[0], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(vs->pathDatas()[1], (std::array<int, 2>{1, 0}));  // server 3 went on
  for (int k = 9; k <= 14; ++k) EXPECT_EQ(vs->betStateOf(k), 0);
  EXPECT_EQ(vs->betStateOf(8), 0);  // its match is missing
  EXPECT_EQ(vs->betStateOf(2), 1);
}

TEST_F(TeamServerBracketTest, TheFinalPanelDrawsItsThreeLinesAndItsButtonsOpenBettingOnTheFinal) {
  Vs* vs = open("2", infos(4, true));
  EXPECT_EQ(vs->status(), Vs::STATUS_MATCH_FINAL);
  EXPECT_TRUE(vs->matchPanel()->findByName("mc_finalInformation")->visible());
  EXPECT_FALSE(vs->matchPanel()->findByName("mc_serverInfo1")->visible());
  ASSERT_EQ(vs->segments().size(), 3u);
  EXPECT_TRUE(vs->segments()[0].winner());   // the champion is known
  EXPECT_FALSE(vs->segments()[1].winner());  // blue 5 lost
  EXPECT_TRUE(vs->segments()[2].winner());   // red 12 won
  EXPECT_EQ(vs->betStateOf(0), 1);
  auto* final = dynamic_cast<platform::DisplayObjectContainer*>(vs->matchPanel()->findByName("mc_finalInformation"));
  tapName(final, "btn_bet");
  ASSERT_TRUE(waitSent(home, "GetOdds"));
  EXPECT_EQ(sent(home, "GetOdds").back().param("Type"), "2");
  EXPECT_EQ(pour().battleId, "F1");
  EXPECT_EQ(pour().callId, 1);
  pour().closePourViewAction();
  // The stake-placed button opens betting for the final as well.
  Json placed = infos(4, true);
  placed["data"]["matchRule"][3]["BattleServer"][0]["BetStatus"] = 2;
  vs = open("2", placed);
  EXPECT_EQ(vs->betStateOf(0), 2);
  const size_t odds = sent(home, "GetOdds").size();
  tapName(dynamic_cast<platform::DisplayObjectContainer*>(vs->matchPanel()->findByName("mc_finalInformation")),
          "btn_beted");
  ASSERT_TRUE(waitSent(home, "GetOdds", odds + 1));
  EXPECT_EQ(sent(home, "GetOdds").back().param("Type"), "2");
}

TEST_F(TeamServerBracketTest, AMarkerTapOpensBettingOnItsMatchAndRound) {
  Vs* vs = open("8", infos(2, false));
  auto* marker10 = dynamic_cast<platform::DisplayObjectContainer*>(vs->matchPanel()->findByName("mc_betStatus10"));
  ASSERT_EQ(vs->betStateOf(10), 1);
  tapName(marker10, "btn_bet");
  ASSERT_TRUE(waitSent(home, "GetOdds"));
  EXPECT_EQ(sent(home, "GetOdds").back().param("Type"), "8");
  EXPECT_EQ(pour().battleId, "58");
  // Closing betting brings the bracket back, refreshed.
  answer("GetOdds", ok(Json{{"odds", "1:1"}, {"refreshTime", 60}}));
  const size_t infosAsked = sent(home, "GetMatchInfos").size();
  pour().closePourViewAction();
  EXPECT_TRUE(waitSent(home, "GetMatchInfos", infosAsked + 1));
  // A greyed button does nothing.
  vs = open("8", infos(2, false));
  auto* marker2 = dynamic_cast<platform::DisplayObjectContainer*>(vs->matchPanel()->findByName("mc_betStatus2"));
  TeamServerViewParts::setGrey(marker2->findByName("btn_bet"), true);
  const size_t asked = sent(home, "GetOdds").size();
  tapName(marker2, "btn_bet");
  settle();
  EXPECT_EQ(sent(home, "GetOdds").size(), asked);
}

TEST_F(TeamServerBracketTest, RoundOneListsThePairsEightRowsAtATimeAndARowsButtonOpensBetting) {
  Json m = infos(1, false);
  Json pairs = Json::array();
  for (int i = 0; i < 20; ++i) pairs.push_back(match(std::to_string(100 + i), std::to_string(200 + i), i % 3, "P" + std::to_string(i)));
  pairs[1] = nullptr;
  m["data"]["matchRule"][0]["BattleServer"] = pairs;
  Vs* vs = open("1", m);
  EXPECT_EQ(vs->status(), Vs::STATUS_MATCH_NORMAL);
  EXPECT_TRUE(vs->list()->visible());
  EXPECT_FALSE(vs->matchPanel()->findByName("mc_champion")->visible());
  EXPECT_EQ(vs->list()->datas.size(), 20u);
  EXPECT_EQ(vs->list()->currentItems.size(), 8u);
  auto* row0 = dynamic_cast<MatchInformation*>(vs->list()->currentItems[0]);
  auto* row1 = dynamic_cast<MatchInformation*>(vs->list()->currentItems[1]);
  auto* row2 = dynamic_cast<MatchInformation*>(vs->list()->currentItems[2]);
  ASSERT_TRUE(row0 && row1 && row2);
  EXPECT_FALSE(row1->visible());  // the empty element
  EXPECT_EQ(TeamServerViewParts::textOf(row0->clip(), "txt_serverName"), "100 S100");
  // State 0 shows a live bet button, as state 1 does; 2 the placed one.
  EXPECT_TRUE(TeamServerViewParts::shown(row0->clip(), "btn_bet"));
  EXPECT_TRUE(TeamServerViewParts::shown(row2->clip(), "btn_beted"));
  const platform::Rectangle bet = row2->clip()->findByName("btn_beted")->getBounds(&stage());
  EXPECT_TRUE(row2->isClickIn(bet.x + bet.width / 2, bet.y + bet.height / 2));
  EXPECT_FALSE(row2->isClickIn(bet.x - 100, bet.y + bet.height / 2));
  h.tap(bet.x + bet.width / 2, bet.y + bet.height / 2);
  ASSERT_TRUE(waitSent(home, "GetOdds"));
  EXPECT_EQ(sent(home, "GetOdds").back().param("Type"), "1");
  EXPECT_EQ(pour().battleId, "P2");
  // A tap on the row beside its buttons opens nothing.
  pour().closePourViewAction();
  vs = open("1", m);
  const size_t asked = sent(home, "GetOdds").size();
  const platform::Rectangle row = vs->list()->currentItems[0]->getBounds(&stage());
  h.tap(row.x + 30, row.y + row.height / 2);
  settle();
  EXPECT_EQ(sent(home, "GetOdds").size(), asked);
}

TEST_F(TeamServerBracketTest, MissingRoundsAndAnyOtherRoundType) {
  Vs* vs = open("4", infos(3, false));
  EXPECT_EQ(vs->status(), Vs::STATUS_MATCH_4);
  // No final in the infos: no line into the semi-final markers is marked
  // from it, and the final panel keeps its texts.
  EXPECT_EQ(vs->pathDatas()[12], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(vs->pathDatas()[13], (std::array<int, 2>{0, 0}));
  // Round type 0 leaves the layout and fills no servers.
  vs = open("0", Json{{"status", 1}, {"data", {{"matchRule", "not a list"}}}});
  EXPECT_EQ(vs->status(), Vs::STATUS_MATCH_4);
  EXPECT_EQ(TeamServerViewParts::textOf(
                dynamic_cast<platform::DisplayObjectContainer*>(vs->matchPanel()->findByName("mc_serverInfo1")),
                "txt_serverName"),
            "1 S1");
}

}  // namespace
}  // namespace teamservertest
