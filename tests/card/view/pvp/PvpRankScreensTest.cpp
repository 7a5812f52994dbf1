/*
 * Drives four ranking-related screens through the public calls that fill them: the ranking, the
 * rewards, the battle reports and the rules. Each test puts a view on the main display with the
 * shared recorder as its container, fills it from JSON, then reads its named children's text,
 * visibility and frames. Taps and scrolling reach the recorder as named calls with arguments,
 * which the tests check in order. These calls pile up within a test, so a count covers everything
 * since the record was last emptied.
 */
#include "../../controller/pvp/PvpFixture.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/pvp/PvpBattleReportView.h"
#include "card/view/pvp/PvpGameRuleView.h"
#include "card/view/pvp/PvpRankRewardView.h"
#include "card/view/pvp/PvpRankView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace {

using card::config::LanConfig;
using pvptest::Json;
using pvptest::PvpTest;
using pvptest::Recorder;
using Names = std::vector<std::string>;

class PvpRankScreensTest : public PvpTest {
 protected:
  Recorder& rec() { return Recorder::getInstance(); }
  template <class T>
  T* show() {
    // main takes ownership through the move, so the container is set while the unique_ptr still
    // holds the view. The raw pointer handed back owns nothing.
    auto view = std::make_unique<T>();
    view->setContainer(&rec());
    return main->addChild(std::move(view));
  }
  // Ranks run from `from` to from + count - 1, so page(35, 5) holds 35 to 39. The rows carry a
  // rank and a name alone, leaving every other field absent.
  static Json page(int from, int count) {
    Json rows = Json::array();
    for (int r = from; r < from + count; ++r) rows.push_back({{"Rank", r}, {"NickName", "P" + std::to_string(r)}});
    return rows;
  }
  static std::string lan(const std::string& key) { return LanConfig::get(key); }
};

// The own standing never pages; a zone's ranking asks for the rows after
// those it holds, drops ranks it has already and stops at a page that
// brings nothing new until it is filled again.
TEST_F(PvpRankScreensTest, TheRankingPagesAZoneFromTheRowsItHoldsAndDropsRanksItHasAlready) {
  auto* view = show<card::pvp::PvpRankView>();
  view->fieldId = 2;
  view->setIsMyRank(true);
  view->setRanks(page(35, 5));
  EXPECT_TRUE(find<platform::DisplayObject>(view, "btn_top")->visible());
  view->rollBottom();
  EXPECT_TRUE(rec().calls.empty());

  view->setIsMyRank(false);
  EXPECT_FALSE(find<platform::DisplayObject>(view, "btn_top")->visible());
  view->setRanks(page(1, 15));
  view->rollBottom();
  ASSERT_EQ(rec().names(), Names{"rankToBottom"});
  // Fifteen rows are held, so the request starts at 15 + 1 = 16. The second argument is the zone
  // set through fieldId.
  EXPECT_EQ(ria::argAt<int>(rec().last("rankToBottom"), 0), 16);
  EXPECT_EQ(ria::argAt<int>(rec().last("rankToBottom"), 1), 2);
  // An overlapping page: only the new ranks join.
  view->addRanks(page(12, 15));
  // The page brings ranks 12 to 26. Ranks 12 to 15 are held already, so 11 rows join: 15 + 11 =
  // 26, and the next request starts at 27.
  EXPECT_EQ(view->rowCount(), 26u);
  view->rollBottom();
  EXPECT_EQ(ria::argAt<int>(rec().last("rankToBottom"), 0), 27);
  // Ranks 20 to 24 all lie within the 26 held, so nothing joins. This is what ends paging; without
  // the stop, each further roll would ask for rank 27 again.
  view->addRanks(page(20, 5));
  EXPECT_TRUE(view->pagingStopped());
  view->rollBottom();
  EXPECT_EQ(rec().count("rankToBottom"), 2u) << "no more pages until the list is filled again";
  // Filling the list replaces its rows and lifts the stop, so the next roll sends the third
  // request.
  view->setRanks(page(1, 15));
  view->rollBottom();
  EXPECT_EQ(rec().count("rankToBottom"), 3u);

  // A row: the arrow towards the zone a player heads for, the zone's name,
  // an absent name empty.
  view->setRanks(Json::parse(R"([{"Rank":1,"Score":900,"WinRate":70,"NextWarZone":3},
      {"Rank":2,"NickName":"B","NextWarZone":2},{"Rank":3,"NickName":"C","NextWarZone":1}])"));
  auto rows = view->list()->currentItems;
  ASSERT_EQ(rows.size(), 3u);
  auto* first = dynamic_cast<platform::DisplayObjectContainer*>(rows[0]);
  EXPECT_EQ(text(first, "txt_name"), "");
  EXPECT_EQ(text(first, "txt_win"), "70%");
  // With zone 2 on show, heading for 3 gives frame 2, heading for 2 hides the arrow and heading
  // for 1 gives frame 1. The name shown is that of the zone headed for, here 3.
  EXPECT_EQ(text(first, "txt_fieldName"), m().zoneName(3));
  EXPECT_EQ(find<platform::MovieClip>(first, "mc_arrow")->currentFrame(), 2);
  EXPECT_FALSE(
      find<platform::DisplayObject>(dynamic_cast<platform::DisplayObjectContainer*>(rows[1]), "mc_arrow")->visible());
  EXPECT_EQ(
      find<platform::MovieClip>(dynamic_cast<platform::DisplayObjectContainer*>(rows[2]), "mc_arrow")->currentFrame(),
      1);

  // The reports and zones open over it with the list paused.
  tapName(view, "btn_report");
  EXPECT_TRUE(static_cast<card::util::AchSlide*>(view->list())->pause());
  view->slideWakeup();
  EXPECT_FALSE(static_cast<card::util::AchSlide*>(view->list())->pause());
  tapName(view, "btn_allBattleField");
  tapName(view, "btn_returnBtn");
  const Names names = rec().names();
  // Only the last three names are compared, because the paging requests from earlier in the test
  // are still in the record.
  EXPECT_EQ(Names(names.end() - 3, names.end()), (Names{"initReportView", "openFieldView", "closeRankView"}));
  view->dispose();
}

// rewardText is static, so the wording is checked without building a view.
TEST_F(PvpRankScreensTest, RewardRowsNameTheirAwardWithChipsAsTypeSix) {
  using card::pvp::PvpRankRewardView;
  struct Case {
    Json award;
    std::string text;
  };
  // The text key does not always follow the type number: chips are type 6 but use activity7. An id
  // with no card or rune falls back to a fixed text, and for chips that also drops the count, so
  // there is no "X5" after "NO CARD". Type 7 yields an empty text.
  const std::vector<Case> cases{
      {{{"AwardType", 1}, {"AwardValue", 20000}}, LanConfig::replace(lan("activity1"), 20000)},
      {{{"AwardType", 2}, {"AwardValue", 500}}, LanConfig::replace(lan("activity2"), 500)},
      {{{"AwardType", 3}, {"AwardValue", 5}}, LanConfig::replace(lan("activity3"), 5)},
      {{{"AwardType", 4}, {"AwardValue", 12}}, LanConfig::replace(lan("activity4"), "Kingdom Card 12")},
      {{{"AwardType", 4}, {"AwardValue", 999}}, LanConfig::replace(lan("activity4"), "NO CARD")},
      {{{"AwardType", 5}, {"AwardValue", 3}}, LanConfig::replace(lan("activity5"), "Rune 3")},
      {{{"AwardType", 5}, {"AwardValue", 99}}, LanConfig::replace(lan("activity5"), "NO RUNE")},
      {{{"AwardType", 6}, {"AwardValue", 9}, {"AwardNum", 5}},
       LanConfig::replace(lan("activity7"), "Forest Card 9") + "X5"},
      {{{"AwardType", 6}, {"AwardValue", 999}, {"AwardNum", 5}}, LanConfig::replace(lan("activity7"), "NO CARD")},
      {{{"AwardType", 7}, {"AwardValue", 9}}, ""},
  };
  for (const Case& k : cases) EXPECT_EQ(PvpRankRewardView::rewardText(k.award), k.text) << k.award.dump();

  // Rank rows show their range under the top zone's icon; zone rows their
  // zone; a card's picture is the row's tappable item.
  auto* view = show<PvpRankRewardView>();
  view->setRewardList(Json::parse(R"([{"min":2,"max":10,"award":{"AwardType":1,"AwardValue":20000}},
      {"award":{"AwardType":4,"AwardValue":12},"BattleId":"3","BattleType":"WarZoneReward"}])"));
  auto rows = view->list()->currentItems;
  ASSERT_EQ(rows.size(), 2u);
  auto* range = dynamic_cast<platform::DisplayObjectContainer*>(rows[0]);
  auto* zone = dynamic_cast<platform::DisplayObjectContainer*>(rows[1]);
  EXPECT_EQ(text(range, "txt_rank"), "2~10");
  EXPECT_EQ(find<platform::MovieClip>(range, "mc_fieldIcon")->currentFrame(), 6);
  EXPECT_EQ(text(zone, "txt_rank"), "");
  // BattleId arrives as the string "3" and must still select frame 3. This row has no min or max,
  // which leaves its rank text empty.
  EXPECT_EQ(find<platform::MovieClip>(zone, "mc_battleField")->currentFrame(), 3);
  tapName(view, "btn_returnBtn");
  EXPECT_EQ(rec().names(), (Names{"closeRewardView", "addFieldView"}));
  view->dispose();
}

// The same two reports go through both modes, so any difference between the passes comes from
// setIsRevenge alone.
TEST_F(PvpRankScreensTest, ReportRowsShowTheScoreOrTheRevengeAndTheirButtonsSendTheirRow) {
  using card::pvp::PvpBattleReportView;
  const Json reports = Json::parse(R"([
      {"NickName":"Rowan","Challenger":"Tarrow","Time":"2016-07-03 21:14","IsWin":0,"Score":24,"Opponent":711,"Url":"u1"},
      {"Challenger":"Selka","IsWin":1,"Score":31,"Opponent":702,"Url":"u2"}])");
  for (bool revenge : {false, true}) {
    SCOPED_TRACE(revenge);
    // Without this, a "battleData" call left from the first pass could satisfy the second pass's
    // check even if its play button sent nothing.
    rec().calls.clear();
    auto* view = show<PvpBattleReportView>();
    view->setIsRevenge(revenge);
    view->setReports(reports);
    EXPECT_EQ(find<platform::DisplayObject>(view, "mc_revengeTitle")->visible(), revenge);
    EXPECT_EQ(find<platform::DisplayObject>(view, "mc_reportTitle")->visible(), !revenge);
    auto rows = view->list()->currentItems;
    ASSERT_EQ(rows.size(), 2u);
    auto* lost = dynamic_cast<platform::DisplayObjectContainer*>(rows[0]);
    auto* won = dynamic_cast<platform::DisplayObjectContainer*>(rows[1]);
    EXPECT_FALSE(find<platform::DisplayObject>(lost, "mc_winLabel")->visible());
    EXPECT_FALSE(find<platform::DisplayObject>(won, "mc_lostLabel")->visible());
    // This report has a Challenger but no NickName; the name stays empty and does not fall back to
    // the challenger.
    EXPECT_EQ(text(won, "txt_name"), "");
    auto* score = find<platform::TextField>(lost, "txt_score");
    if (revenge) {
      EXPECT_FALSE(score->visible());
      EXPECT_TRUE(find<platform::DisplayObject>(lost, "btn_revenge")->visible());
    } else {
      // A loss puts a minus before the score, so 24 reads "-24" in red, while a win shows the bare
      // number.
      EXPECT_EQ(score->text(), "-24");
      EXPECT_EQ(score->textColor(), 0xFF0000u);
      EXPECT_EQ(text(won, "txt_score"), "31");
      EXPECT_EQ(find<platform::TextField>(won, "txt_score")->textColor(), 0x00CCCCu);
      EXPECT_FALSE(find<platform::DisplayObject>(lost, "btn_revenge")->visible());
    }
    tapName(lost, "btn_play");
    EXPECT_EQ(ria::argAt<std::string>(rec().last("battleData"), 0), "u1");
    if (revenge) {
      tapName(won, "btn_revenge");
      // The second row's button is tapped, so 702 rather than the first row's 711 shows that the
      // button sends its own row's opponent.
      EXPECT_EQ(ria::argAt<int>(rec().last("revenge"), 0), 702);
    }
    tapName(view, "btn_returnBtn");
    const Names names = rec().names();
    // The return button's last call depends on the mode, so the expected name is chosen by it.
    EXPECT_EQ(names.back(), revenge ? "reportViewClose" : "wakeupRankSlide");
    view->dispose();
    // The view leaves main before the next pass adds its own, so the two never share the display.
    main->removeChild(view);
  }
}

TEST_F(PvpRankScreensTest, TheRulesShowTheSeasonOrTheZones) {
  auto* rules = show<card::pvp::PvpGameRuleView>();
  rules->setGameRule(Json{{"usableRuneIds", ""}, {"Rule", {{"Rune", "Runes: "}, {"Level", "Level 15"}}}});
  EXPECT_EQ(text(rules, "txt_rune"), "Runes: ");
  EXPECT_EQ(text(rules, "txt_level"), "Level 15");
  EXPECT_FALSE(find<platform::DisplayObject>(rules, "txt_fieldRule")->visible());
  // The same view is switched from the season's rules to the zones' text, so the race part filled
  // above has to be hidden.
  rules->setFieldRule();
  EXPECT_FALSE(find<platform::DisplayObject>(rules, "mc_raceRule")->visible());
  EXPECT_EQ(text(rules, "txt_fieldRule"), lan("pvpBattleFieldRule"));
  tapName(rules, "btn_close");
  // The record holds the close alone, which also shows that neither way of filling the view sends
  // a call.
  EXPECT_EQ(rec().names(), Names{"closeGameRule"});
}

}  // namespace
