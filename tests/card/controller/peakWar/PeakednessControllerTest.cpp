/*
 * Drives the peak war screens against a scripted local game server, and checks the pure helpers
 * behind them (deck names, countdown text, standings, win rates, award amounts) with tables. The
 * fixture registers fake answers for the info, deck and two master endpoints, and the tests then
 * call the controller's actions, run frames until the loader is idle, and read the display tree
 * back by child name. Controller, model, user info and the two static page settings outlive a
 * single test, so SetUp puts some of them back to known values and TearDown closes what is still
 * open. A wait has to come before a check that depends on an answer, since requests are answered
 * while frames run.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/peakWar/PeakednessController.h"
#include "card/model/cardGroup/ServerWidgetTest.h"
#include "card/model/peakWar/PeakednessModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/MainClip.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/peakWar/OrderAwardItem.h"
#include "card/view/peakWar/OrderAwardView.h"
#include "card/view/peakWar/OrderListItem.h"
#include "card/view/peakWar/OrderListView.h"
#include "card/view/peakWar/PeakednessEntranceView.h"
#include "card/view/peakWar/PeakednessOnlookerView.h"
#include "card/view/peakWar/PeakednessPrepareView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/loader/HttpLoader.h"

namespace cardwidget_test {
namespace {

using card::config::LanConfig;
using card::peakWar::OrderAwardItem;
using card::peakWar::OrderAwardView;
using card::peakWar::OrderListItem;
using card::peakWar::OrderListView;
using card::peakWar::PeakednessController;
using card::peakWar::PeakednessEntranceView;
using card::peakWar::PeakednessModel;
using card::peakWar::PeakednessPrepareView;
using platform::Json;
using testsupport::FakeHttpServer;

// A deck's default name goes by its place among the non-battle decks, not by how many unnamed ones
// came before. In the second case deck 5 is called Fire and deck 6 still gets the second default
// name, because Fire used up the first place.
TEST(PeakDeckEntriesTest, BattleDecksComeFirstAndTheOthersTakeTheDefaultNamesInOrder) {
  const std::string first = LanConfig::get("第一卡组"), second = LanConfig::get("第二卡组");
  const std::string battle = LanConfig::get("对战卡组");
  struct Case {
    const char* what;
    Json groups;
    int32_t defaultId;
    std::vector<std::string> labels;
    std::vector<int32_t> values;
    std::string battleName;
    int32_t index;
  };
  // The index is a position in the reordered entries, not in the server's list: with battle decks
  // 7 and 8 the later one is put in front, giving 8, 7, so default deck 7 ends at index 1. An id
  // that matches no deck gives -1 and an empty battleName. An empty Name counts as no name.
  const Case cases[] = {
      {"A, battle deck B, C",
       Json::parse(R"([{"GroupId":1},{"GroupId":2,"Type":1},{"GroupId":3,"Name":""}])"),
       2, {battle, first, second}, {2, 1, 3}, battle, 0},
      {"a named deck keeps its name", Json::parse(R"([{"GroupId":5,"Name":"Fire"},{"GroupId":6}])"), 6,
       {"Fire", second}, {5, 6}, second, 1},
      {"no default deck", Json::parse(R"([{"GroupId":5},{"GroupId":6}])"), 9, {first, second}, {5, 6}, "", -1},
      {"two battle decks: the later one first", Json::parse(R"([{"GroupId":7,"Type":1},{"GroupId":8,"Type":1}])"),
       7, {battle, battle}, {8, 7}, battle, 1},
      {"no decks", Json::array(), 1, {}, {}, "", -1},
  };
  for (const Case& c : cases) {
    auto d = PeakednessModel::buildDecks(c.groups, c.defaultId);
    std::vector<std::string> labels;
    std::vector<int32_t> values;
    for (const auto& e : d.entries) labels.push_back(e.label), values.push_back(e.value);
    EXPECT_EQ(labels, c.labels) << c.what;
    EXPECT_EQ(values, c.values) << c.what;
    EXPECT_EQ(d.battleName, c.battleName) << c.what;
    EXPECT_EQ(d.defaultIndex, c.index) << c.what;
  }
  // Twenty-two unnamed decks go in and twenty entries come out, so decks beyond the supply of
  // default names are left out instead of getting an empty label.
  Json many = Json::array();
  for (int i = 1; i <= 22; ++i) many.push_back({{"GroupId", i}});
  EXPECT_EQ(PeakednessModel::buildDecks(many, 0).entries.size(), 20u) << "the default names stop at twenty";
}

TEST(PeakScreensTest, CountdownStandingWinRateAndAwardTexts) {
  // The day part appears from 86400 seconds on and is not padded, while hours, minutes and seconds
  // keep two digits. 90061 seconds is one day, one hour, one minute and one second. Negative
  // counts are held at zero.
  const std::pair<int64_t, const char*> counts[] = {
      {86400 + 3600 + 60 + 1, "1d:01h:01m:01s"}, {59, "00h:00m:59s"}, {0, "00h:00m:00s"}, {-5, "00h:00m:00s"},
      {86399, "23h:59m:59s"}, {10 * 86400, "10d:00h:00m:00s"}};
  for (const auto& [n, text] : counts) EXPECT_EQ(PeakednessEntranceView::countText(n), text) << n;

  // The columns are stars, lit stars and level. The rows fit three stars to a level: 4 gives 4 % 3
  // = 1 lit and 4 / 3 + 1 = level 2. From 30 on the result stays at level 10 with three lit, where
  // the plain formula would give level 11 with none.
  const std::tuple<int, int, int> stars[] = {{0, 0, 1}, {4, 1, 2}, {29, 2, 10}, {30, 3, 10}, {45, 3, 10}};
  for (const auto& [star, lit, level] : stars) {
    auto s = PeakednessPrepareView::standingOf(star);
    EXPECT_EQ(s.lit, lit) << star;
    EXPECT_EQ(s.level, level) << star;
  }

  // The percentage is cut, not rounded: 2 of 3 is 66.67 and shows 66%. No battles at all gives 0%
  // instead of a division by zero.
  EXPECT_EQ(OrderListItem::winRate(3, 1), "75%");
  EXPECT_EQ(OrderListItem::winRate(2, 1), "66%");
  EXPECT_EQ(OrderListItem::winRate(0, 0), "0%");

  struct Award {
    const char* award;
    int tab;
    const char* text;
  };
  // For types 1 and 2 the amount is AwardValue itself, sent as a number or as text. For types 4
  // and 6 the amount comes from AwardNum, and a missing or zero AwardNum counts as one, so the
  // large AwardValue must not show up in the text.
  const Award awards[] = {
      {R"({"AwardType":1,"AwardValue":500})", 1, "500 X  "},
      {R"({"AwardType":"2","AwardValue":"30"})", 2, "30 X  "},
      {R"({"AwardType":4,"AwardValue":999999})", 1, "1 X  "},
      {R"({"AwardType":4,"AwardValue":999999,"AwardNum":3})", 1, "3 X  "},
      {R"({"AwardType":4,"AwardValue":999999,"AwardNum":0})", 2, "1 X  "},
      {R"({"AwardType":6,"AwardValue":999999,"AwardNum":12})", 1, "12 X  "},
  };
  for (const Award& a : awards) EXPECT_EQ(OrderAwardItem::amountText(Json::parse(a.award), a.tab), a.text) << a.award;
}

// The peak war against a scripted game server with two master roots.
class PeakednessControllerTest : public ServerWidgetTest {
 protected:
  // The base SetUp has to run first, because the routes and the screen used here belong to it. The
  // default deck id, StartNum and AwardType are reset since tests change them: the stack test
  // leaves StartNum at 11 and the picker test leaves the default deck at 3.
  void SetUp() override {
    ServerWidgetTest::SetUp();
    card::util::MainClip::setSource([this] { return screen; });
    card::user::UserInfo::getInstance().userInfoVo.DefaultGroupId = 2;
    OrderListView::StartNum = 1;
    OrderAwardView::AwardType = 1;
    // The info answer is built from the info member at the moment of the request, so a test that
    // edits the member changes what the next GetPeakednessInfo returns. A do value without a
    // branch here gets a bare status 1.
    server.answerWith("/bop.php", [this](const FakeHttpServer::Request& r) {
      std::lock_guard<std::mutex> lock(mutex_);
      const std::string what = r.param("do");
      if (what == "GetPeakednessInfo") return FakeHttpServer::Answer::json(info.dump());
      if (what == "GetPairInfo")
        return FakeHttpServer::Answer::json(
            R"({"status":1,"data":{"Star":4,"MyRank":0,"DailyReward":{"AwardType":1,"AwardValue":50},"DailyTimes":7,"NeedTimes":5}})");
      if (what == "GetAwardInfo")
        return FakeHttpServer::Answer::json(
            R"({"status":1,"data":{"RankReward":[{"min":4,"max":10,"award":{"AwardType":1,"AwardValue":9}},{"min":1,"max":1,"award":{"AwardType":2,"AwardValue":5}}],"LevelReward":[{"level":3,"award":{"AwardType":3,"AwardValue":2}}],"MyLevel":3,"MyRank":12}})");
      return FakeHttpServer::Answer::json(R"({"status":1})");
    });
    // Deck 2 is the battle deck and also the default set above, so the picker order is 2, 1, 3,
    // and deck 3 carries the second default name.
    server.answer("/card.php", FakeHttpServer::Answer::json(
                                   R"({"status":1,"data":{"Groups":[{"GroupId":1},{"GroupId":2,"Type":1},{"GroupId":3}]}})"));
    // Answers ten rows that start at the requested rank, so a request for 11 returns ranks 11 to
    // 20. The same rows go out under Users and RankUsers, which lets one handler serve requests
    // that read either key.
    auto page = [](const FakeHttpServer::Request& r) {
      Json rows = Json::array();
      const int start = std::stoi(r.param("StartRank"));
      for (int i = 0; i < 10; ++i)
        rows.push_back({{"Rank", start + i}, {"Plevel", 3}, {"NickName", "P" + std::to_string(start + i)}, {"Win", 3},
                        {"Lose", 1}, {"Score", 100}, {"Avatar", 0}, {"Sex", 0}});
      return FakeHttpServer::Answer::json(
          Json{{"status", 1}, {"data", {{"Users", rows}, {"RankUsers", rows}, {"MyRank", 3}}}}.dump());
    };
    server.answerWith("/m1/peakwarmaster.php", page);
    server.answerWith("/m2/peakwarmaster.php", page);
    info = {{"status", 1},
            {"data",
             {{"masterserver", {{"1", server.url("/m1/")}, {"2", server.url("/m2/")}}},
              {"OpenStatus", 1},
              {"StartCountdown", 0},
              {"OverCountdown", 100}}}};
  }
  // The controller is a singleton, so a view left open would reach into the next test. The screens
  // close while the main clip source still works, and the source, which captures this fixture, is
  // dropped before the fixture goes away.
  void TearDown() override {
    c().closePrepareViewAction();
    while (c().isOpen()) c().closeFromTop(true);
    card::util::MainClip::setSource(nullptr);
    ServerWidgetTest::TearDown();
    ria::HttpLoader::release();
  }
  static PeakednessController& c() { return PeakednessController::getInstance(); }
  bool idle() { return !ria::HttpLoader::pendingCount(); }
  // An empty what counts every request to the path, whatever its do parameter.
  size_t sent(const std::string& path, const std::string& what = "") const {
    size_t n = 0;
    for (const auto& r : server.requestsTo(path)) n += what.empty() || r.param("do") == what;
    return n;
  }
  // A missing container, a missing child or a child of another type gives a marker instead of an
  // empty string, so a wrong name cannot pass for an empty text field.
  std::string text(platform::DisplayObjectContainer* in, const std::string& name) {
    auto* t = in ? dynamic_cast<platform::TextField*>(in->findByName(name)) : nullptr;
    return t ? t->text() : "<none>";
  }
  // Returns -1 when there is no such clip, which cannot be mistaken for the frames 1 and 2 that
  // the tests compare with.
  int frameOf(platform::DisplayObjectContainer* in, const std::string& name) {
    auto* m = in ? dynamic_cast<platform::MovieClip*>(in->findByName(name)) : nullptr;
    return m ? m->currentFrame() : -1;
  }
  bool onDisplay(platform::DisplayObject* v) { return v && v->parent() == screen; }

  Json info;
  std::mutex mutex_;
};

TEST_F(PeakednessControllerTest, TheStackShowsOnlyItsTopAndClosingGoesBackDownIt) {
  c().init();
  ASSERT_TRUE(h.runUntil([&] { return idle() && c().entranceView(); }));
  PeakednessEntranceView* entrance = c().entranceView();
  EXPECT_TRUE(onDisplay(entrance));
  EXPECT_EQ(text(entrance, "txt_residuceTime"), "00h:01m:40s") << "the season's end, counted at once";
  // Frame 1 labels the time to the season's end. Frame 2, checked in the countdown test, labels
  // the time to its start.
  EXPECT_EQ(frameOf(entrance, "mc_reduceTimeLabel"), 1);

  c().arenaModeAction();
  ASSERT_TRUE(h.runUntil([&] { return idle(); }));
  PeakednessPrepareView* prepare = c().prepareView();
  EXPECT_TRUE(onDisplay(prepare));
  EXPECT_FALSE(onDisplay(entrance)) << "under the prepare screen, kept";
  EXPECT_EQ(c().stack().size(), 2u);
  EXPECT_EQ(text(prepare, "txt_groupName"), LanConfig::get("对战卡组"));
  // The scripted Star is 4, which makes level 2 with one lit star: the first star clip stands on
  // frame 2 (lit) and the second on frame 1.
  EXPECT_EQ(text(prepare, "txt_lv"), "2");
  EXPECT_EQ(frameOf(prepare, "mc_star0"), 2);
  EXPECT_EQ(frameOf(prepare, "mc_star1"), 1);
  EXPECT_EQ(text(prepare, "txt_rank"), LanConfig::get("bop_noRanking"));
  // The server reports 7 battles of 5 needed, and the screen holds the first figure at the needed
  // number, so it reads 5 of 5.
  EXPECT_EQ(text(prepare, "txt_rewardScore"), LanConfig::replace(LanConfig::get("bop_dailtyAwardTips$0/$1"), 5, 5));
  EXPECT_EQ(PeakednessModel::getInstance().gameType, 2);

  // The rank list, paged from the shared start number.
  c().rankAction();
  ASSERT_TRUE(h.runUntil([&] { return idle() && c().orderListView() && c().orderListView()->rowCount() == 10; }));
  OrderListView* list = c().orderListView();
  EXPECT_EQ(server.requestsTo("/m1/peakwarmaster.php").back().param("StartRank"), "1") << "rank list on master 1";
  list->rollBottom();
  ASSERT_TRUE(h.runUntil([&] { return idle() && list->rowCount() == 20; }));
  EXPECT_EQ(OrderListView::StartNum, 11);
  EXPECT_EQ(server.requestsTo("/m1/peakwarmaster.php").back().param("StartRank"), "11");
  // The count is read with no wait in between, so it shows what the call leaves right away; 20
  // rows were there before it.
  list->myLocation();
  EXPECT_EQ(list->rowCount(), 0u) << "my rank 3 is not on the last page";

  // The rewards on top, on the tab chosen last.
  c().AwardAction();
  ASSERT_TRUE(h.runUntil([&] { return idle() && c().awardView() && c().awardView()->rowCount() == 2; }));
  EXPECT_EQ(text(c().awardView(), "txt_top"), "LV.3");
  c().awardView()->selectTab(2);
  EXPECT_EQ(c().awardView()->rowCount(), 1u);
  // From the bottom up: entrance, prepare screen, rank list, rewards.
  EXPECT_EQ(c().stack().size(), 4u);

  // Despite its name this action closes whatever is on top: the rewards here, then the rank list,
  // and later the prepare screen itself.
  c().closePrepareViewAction();
  EXPECT_TRUE(onDisplay(list));
  c().closePrepareViewAction();
  EXPECT_TRUE(onDisplay(prepare));
  EXPECT_EQ(c().prepareView(), prepare) << "the prepare screen stays current";
  c().AwardAction();
  // One row proves that the choice of tab 2 outlived the closed view, since the rank tab would
  // show two.
  ASSERT_TRUE(h.runUntil([&] { return idle() && c().awardView() && c().awardView()->rowCount() == 1; }))
      << "the level tab again";
  c().closePrepareViewAction();

  // A battle takes the top off and puts the same one back.
  c().removeMathView();
  EXPECT_FALSE(onDisplay(prepare));
  EXPECT_EQ(c().stack().size(), 2u);
  c().readdTopView();
  EXPECT_TRUE(onDisplay(prepare));
  EXPECT_EQ(c().stack().size(), 2u);

  c().closePrepareViewAction();
  EXPECT_EQ(c().prepareView(), nullptr);
  EXPECT_TRUE(onDisplay(entrance));
  c().closeMainViewAction();
  EXPECT_FALSE(c().isOpen());
}

TEST_F(PeakednessControllerTest, TheDeckPickerChangesTheDefaultDeck) {
  c().init();
  c().relaxModeAction();
  ASSERT_TRUE(h.runUntil([&] { return idle(); }));
  PeakednessPrepareView* prepare = c().prepareView();
  EXPECT_FALSE(prepare->ui()->findByName("mc_arena")->visible()) << "no arena panel on the relaxed screen";
  c().getGroupInfoAction();
  ASSERT_NE(prepare->picker(), nullptr);
  c().setDefaultGroupAction(3);
  // The path also serves deck lists, so the count filters by do. The match is exact, so the
  // spelling must be the one the request sends.
  ASSERT_TRUE(h.runUntil([&] { return idle() && sent("/card.php", "SetDefalutGroup") == 1; }));
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.DefaultGroupId, 3);
  ASSERT_TRUE(h.runUntil([&] { return idle() && text(prepare, "txt_groupName") == LanConfig::get("第二卡组"); }));
}

TEST_F(PeakednessControllerTest, MasterListsAreAskedOnlyOfWebRootsTheInfoNamed) {
  PeakednessModel& m = PeakednessModel::getInstance();
  // With no roots known, the two calls that follow have nowhere to go and must not start a
  // request.
  m.masterSerevr = nullptr;
  m.getBattleList(1);
  m.getRanksServer(2, 1);
  m.masterSerevr = {{"1", "file:///etc/"}, {"2", "javascript:x"}};
  m.getBattleList(1);
  m.getUserServer(1, 1);
  // The time passed gives a wrongly started request a chance to show up before the idle check.
  h.advance(100);
  EXPECT_TRUE(idle());
  EXPECT_EQ(m.gameType, 1) << "the type is kept when the request is asked";
  c().onLookerModeAction();
  EXPECT_EQ(c().onlookerView()->currentType, 1);
  m.masterSerevr = info["data"]["masterserver"];
  c().refreshOnlookerList();
  // The count covers the whole test, so exactly one also shows that none of the earlier calls
  // reached this root.
  ASSERT_TRUE(h.runUntil([&] { return idle() && sent("/m1/peakwarmaster.php") == 1; }));
  EXPECT_EQ(server.requestsTo("/m1/peakwarmaster.php")[0].param("host"), "127.0.0.1") << "the root's host";
  c().onlookerViewCloseAction();
  c().refreshOnlookerList();
  h.advance(100);
  EXPECT_EQ(sent("/m1/peakwarmaster.php"), 1u) << "a closed watch list asks nothing";
}

TEST_F(PeakednessControllerTest, ACountdownAtOneAsksAgainAtOnceAndOneAtZeroStops) {
  c().init();
  ASSERT_TRUE(h.runUntil([&] { return idle() && c().entranceView(); }));
  PeakednessEntranceView* entrance = c().entranceView();
  const size_t asked = sent("/bop.php", "GetPeakednessInfo");
  // Set before the countdown runs out, so that the answer to the repeated request carries an end
  // count of zero and leaves nothing to count.
  info["data"]["OverCountdown"] = 0;
  entrance->setInfo({{"OpenStatus", 1}, {"StartCountdown", 1}});
  EXPECT_EQ(text(entrance, "txt_residuceTime"), "00h:00m:01s");
  EXPECT_EQ(frameOf(entrance, "mc_reduceTimeLabel"), 2);
  ASSERT_TRUE(h.runUntil([&] { return idle() && sent("/bop.php", "GetPeakednessInfo") == asked + 1; }));
  EXPECT_EQ(text(entrance, "txt_residuceTime"), "00h:00m:00s");
  EXPECT_FALSE(entrance->counting());
  h.advance(5000);
  EXPECT_EQ(sent("/bop.php", "GetPeakednessInfo"), asked + 1) << "a count at zero asks no more";

  entrance->setInfo({{"OpenStatus", 1}, {"OverCountdown", 50}});
  entrance->setInfo({{"OpenStatus", 1}, {"OverCountdown", 50}});
  h.advance(1000);
  // The figure fits one step taken at once and one after the second: 50, 49, 48. A timer left over
  // from the first setInfo would push it lower.
  EXPECT_EQ(entrance->countTime, 48) << "one countdown, not two";
  entrance->setInfo({{"OpenStatus", 0}});
  EXPECT_FALSE(entrance->counting());
  EXPECT_FALSE(entrance->findByName("btn_arena")->visible());
}

}  // namespace
}  // namespace cardwidget_test
