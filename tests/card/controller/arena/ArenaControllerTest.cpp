/*
 * Checks the arena's controller, its screen and the models behind them: rival lists, purchases,
 * cooldowns, thieves, the tutorial condition and the lists other features show here. Answers come
 * in two ways, as real replies of the local world that a test has to wait for, or as Json handed
 * straight to the controller's methods. Time moves by longFrame(), whose length decides whether a
 * cooldown ticks. The models ArenaInfo, ThiefInfo and UserInfo outlive the screen, so several
 * tests close it and check that the figures still change while nothing is drawn.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "ArenaFixture.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/view/arena/PlayerInfoBar.h"
#include "card/view/arena/ThiefDetailBar.h"
#include "card/view/arena/ThiefInfoBar.h"
#include "card/view/award/AwardPopUp.h"

namespace {

using namespace arenatest;
using card::arena::PlayerInfoBar;
using card::arena::ThiefInfoVo;
using card::arena::ThievesVo;

TEST_F(ArenaTest, EveryOpeningBuildsANewScreenAndKeepsAnOpenSlideshowInFront) {
  hub().showUI();
  ASSERT_TRUE(ui());
  // Kept only to compare addresses. The second showUI() replaces this view, so the pointer must
  // not be followed after that.
  card::arena::ArenaView* first = hub().arenaView.get();
  EXPECT_EQ(first->parent(), main);
  EXPECT_EQ(ui()->status, ArenaUI::STATE_MAIN);
  EXPECT_TRUE(ui()->takesTaps());

  card::award::AwardPopUp::Hooks slides;
  // Gives the slideshow the same parent as the arena, without which the two child indexes below
  // could not be compared.
  slides.mainClip = [this] { return main; };
  card::award::AwardPopUp::setHooks(slides);
  card::fight::RewardSlideshow::show(Json::array({100}), Json::array(), Json::array(), Json::array(), Json::array(),
                                     Json::array());
  card::award::AwardPopUp* popup = card::fight::RewardSlideshow::awardPopUp();
  ASSERT_NE(popup, nullptr);
  hub().showUI(ArenaUI::STATE_RANK_FIGHT);
  EXPECT_NE(hub().arenaView.get(), first) << "a new screen";
  EXPECT_EQ(ui()->status, ArenaUI::STATE_RANK_FIGHT);
  // A higher child index is drawn later and so lies in front; the new screen must not cover the
  // slideshow.
  EXPECT_GT(main->getChildIndex(popup), main->getChildIndex(hub().arenaView.get()));
  card::fight::RewardSlideshow::reset();
  // The hook captures this test by its this pointer, so it has to be gone before the test ends.
  card::award::AwardPopUp::setHooks({});
}

TEST_F(ArenaTest, ClosingUnregistersTheHandlersSoALateListDrawsNothing) {
  openWithRivals(ArenaUI::STATE_FREE_FIGHT);
  EXPECT_EQ(ui()->verticalAchSlide->datas.size(), 6u);
  // The request goes out here and the screen closes before its answer is taken. settled() further
  // down then lets the late list arrive with no screen there.
  hub().openRankFightAction();
  hub().hideUI();
  EXPECT_EQ(hub().arenaView.get(), nullptr);
  // Without this a handler of the closed screen would still be called when the list comes in.
  EXPECT_EQ(ArenaInfo::getInstance().handlerCount(ArenaInfo::GET_RANK_FIGHT_COMPETITORS), 0u);
  ASSERT_TRUE(settled());
  EXPECT_EQ(ArenaInfo::getInstance().competitors.size(), 6u) << "the model took the late list";
  EXPECT_EQ(ArenaInfo::getInstance().Rank, 128);
  EXPECT_EQ(ui(), nullptr) << "and nothing was opened for it";
  for (int i = 0; i < main->numChildren(); ++i)
    EXPECT_EQ(dynamic_cast<card::arena::ArenaView*>(main->getChildAt(i)), nullptr);
  hub().hideUI();  // with no screen
}

TEST_F(ArenaTest, EachRivalOrRankAnswerShowsItsStateWithTheFirstRowChosen) {
  const struct {
    int state;
    size_t rows;
    const char* firstName;
  } cases[] = {{ArenaUI::STATE_FREE_FIGHT, 6, "Ilse Marrow"},
               {ArenaUI::STATE_RANK_FIGHT, 6, "Sefa Dune"},
               {ArenaUI::STATE_RANK, 20, "Ilse Marrow"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    openWithRivals(c.state);
    auto* list = ui()->verticalAchSlide;
    EXPECT_EQ(list->datas.size(), c.rows);
    // Counts the built rows against the data: all 20 of the rank list exist, not just those that
    // fit the window.
    EXPECT_EQ(list->currentItems.size(), c.rows) << "every rival's row is made at once";
    auto* first = dynamic_cast<PlayerInfoBar*>(list->currentItems[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(featuretest::FeatureTest::text(first, "txt_playerName"), c.firstName);
    EXPECT_FALSE(dynamic_cast<PlayerInfoBar*>(list->currentItems[1])->isSelected());
    EXPECT_EQ(ui()->currentIdx, 0);
  }
  // The ranked state shows the player's rank and the fights left.
  openWithRivals(ArenaUI::STATE_RANK_FIGHT);
  EXPECT_EQ(ui()->text("mc_rank", "txt_rank")->text(), "128");
  EXPECT_EQ(ui()->text("mc_rank", "txt_chaNum")->text(), "5");
  EXPECT_EQ(timerText(), "04:00");
  EXPECT_EQ(ArenaInfo::getInstance().Cash, 20);
}

// A purchase's answer takes the diamonds it names off the profile, never
// below 0; missing or not a number, it takes none.
TEST_F(ArenaTest, APurchaseTakesTheDiamondsItNamesAndNeverGoesBelowZero) {
  // The first row is 320 - 20 = 300. In the second, 10 - 50 would be -40 and is held at 0. A text
  // counts if it reads as a number: "25" leaves 295, "abc" leaves 320.
  const struct {
    const char* what;
    int cash;
    Json data;
    int left;
  } cases[] = {{"the price", 320, {{"Cash", 20}}, 300},
               {"more than the player has", 10, {{"Cash", 50}}, 0},
               {"no price", 320, Json::object(), 320},
               {"a text", 320, {{"Cash", "abc"}}, 320},
               {"a numeric text", 320, {{"Cash", "25"}}, 295}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ArenaController::cashAfterPurchase(c.cash, Json{{"status", 1}, {"data", c.data}}), c.left);
  }

  openWithRivals(ArenaUI::STATE_RANK_FIGHT);
  int changes = 0;
  // The handler writes to a local variable by reference, so it has to be removed before the test
  // returns; this is the key it is removed by.
  card::user::UserInfo::getInstance().addDataHandler(card::user::UserInfo::USER_DATA_CHANGE, this,
                                                     [&changes](const Json&) { ++changes; });
  vo().Cash = 15;
  // In the answer, Cash is what the purchase took and Cost is the next price, which is stored as
  // ArenaInfo's Cash. The player's own diamonds are vo().Cash: 15 - 20 is held at 0.
  hub().getBuyCountResult(Json{{"status", 1}, {"data", {{"Cash", 20}}}});
  EXPECT_EQ(vo().RankTimes, 6);
  EXPECT_EQ(ui()->text("mc_rank", "txt_chaNum")->text(), "6");
  EXPECT_EQ(vo().Cash, 0);
  // The count and the diamonds both changed, yet the handlers hear of it once.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ArenaInfo::getInstance().Cash, 20) << "no Cost keeps the price";
  hub().getBuyCountResult(Json{{"status", 1}, {"data", {{"Cash", 0}, {"Cost", 0}}}});
  EXPECT_EQ(ArenaInfo::getInstance().Cash, 20) << "a Cost of 0 keeps the price";
  // With no Cash in the answer this takes no diamonds but sets the new price of 30. It still
  // counts as a fight bought.
  hub().getBuyCountResult(Json{{"status", 1}, {"data", {{"Cost", 30}}}});
  EXPECT_EQ(ArenaInfo::getInstance().Cash, 30);

  vo().Cash = 100;
  // Buying off the cooldown clears it at once and takes 100 - 4 = 96.
  hub().getBuyTimeResult(Json{{"status", 1}, {"data", {{"Cash", 4}}}});
  EXPECT_EQ(ArenaInfo::getInstance().Countdown, 0);
  EXPECT_EQ(timerText(), "00:00");
  EXPECT_EQ(vo().Cash, 96);
  card::user::UserInfo::getInstance().removeDataHandler(card::user::UserInfo::USER_DATA_CHANGE, this);

  // With the screen closed the figures still change.
  hub().hideUI();
  hub().getBuyCountResult(Json{{"status", 1}, {"data", {{"Cash", 6}}}});
  // Every accepted answer adds one fight: 6, 7 and 8 with the screen open, and now 9 with it
  // closed. The diamonds go from 96 to 90.
  EXPECT_EQ(vo().RankTimes, 9);
  EXPECT_EQ(vo().Cash, 90);
  // One more fight would overflow the int, so the count has to stop here.
  vo().RankTimes = INT32_MAX;
  hub().getBuyCountResult(Json{{"status", 1}, {"data", {{"Cash", 6}}}});
  EXPECT_EQ(vo().RankTimes, INT32_MAX) << "the count stays at the top of its range";
}

// A refused purchase reaches no handler: the counts, cooldown, price,
// diamonds and screen stay, and the screen's buttons still work.
TEST_F(ArenaTest, AnErrorAnswerLeavesEverythingAsItWas) {
  // Both purchases are answered with a refusal of type 3; the lists still come from the world as
  // usual, which opening the screen needs.
  startWorld({{"arena.BuyRankFightCount.json", R"({"status":0,"type":3,"message":"Not enough diamonds."})"},
              {"arena.BuyRankFightTime.json", R"({"status":0,"type":3,"message":"Not enough diamonds."})"}});
  openWithRivals(ArenaUI::STATE_RANK_FIGHT);
  card::arena::ArenaView* view = hub().arenaView.get();
  // A running cooldown is set so that a wrongly cleared one would show as 0. The check below asks
  // only for more than 190, since a few seconds may tick away during the waits.
  ArenaInfo::getInstance().Countdown = 200;
  hub().addCountAction();
  ASSERT_TRUE(waitFor([&] { return sent("BuyRankFightCount") == 1 && dialogShows("Not enough diamonds."); }));
  hub().clearRankFightTimeAction();
  ASSERT_TRUE(waitFor([&] { return sent("BuyRankFightTime") == 1; }));
  ASSERT_TRUE(settled());
  EXPECT_EQ(vo().RankTimes, 5);
  EXPECT_EQ(vo().Cash, 320);
  EXPECT_EQ(ArenaInfo::getInstance().Cash, 20);
  EXPECT_GT(ArenaInfo::getInstance().Countdown, 190);
  EXPECT_EQ(hub().arenaView.get(), view);
  EXPECT_EQ(ui()->status, ArenaUI::STATE_RANK_FIGHT);
  EXPECT_NE(find<platform::DisplayObject>(main, "PAY"), nullptr) << "a type-3 refusal offers the purchase screen";
  // The list is still there to fight from.
  ui()->verticalAchSlide->setPause(false);
  // Asking for the rank list and getting it shows that the refusals did not leave the controller
  // stuck.
  hub().openRankAction(1, 150);
  ASSERT_TRUE(waitFor([&] { return ui()->status == ArenaUI::STATE_RANK; }));
}

TEST_F(ArenaTest, TheArenaCooldownCountsOneSecondPerTickAndNeverMakesUpLostTime) {
  openWithRivals(ArenaUI::STATE_RANK_FIGHT);
  // The count goes 3 to 2 after one second, then to 1 after a frame of ten seconds, because a
  // frame gives at most one tick. Frames of 400 and 600 make up a second between them, and by the
  // end of the next frame the count stands at 0.
  ArenaInfo::getInstance().Countdown = 3;
  longFrame(1000);
  EXPECT_EQ(ArenaInfo::getInstance().Countdown, 2);
  EXPECT_EQ(timerText(), "00:02");
  // A frame ten seconds long still counts one second.
  longFrame(10000);
  EXPECT_EQ(ArenaInfo::getInstance().Countdown, 1);
  longFrame(400);
  EXPECT_EQ(ArenaInfo::getInstance().Countdown, 1) << "under a second since the last tick";
  longFrame(600);
  longFrame(1000);
  EXPECT_EQ(ArenaInfo::getInstance().Countdown, 0);
  // Taken only once the cooldown has run out, so a request set off by a further tick at 0 would
  // show as a difference.
  const size_t asked = sent("GetRankCompetitors");
  longFrame(1000);
  EXPECT_EQ(ArenaInfo::getInstance().Countdown, 0);
  EXPECT_EQ(timerText(), "00:00");
  h.advance(300);
  EXPECT_EQ(sent("GetRankCompetitors"), asked) << "nothing is asked when it runs out";
}

TEST_F(ArenaTest, ACaughtOrFledThiefClosesItsDetailAndAJourneyBossStays) {
  ThiefInfo& m = ThiefInfo::getInstance();
  // No thief at all: the detail state only counts the cooldown.
  m.ThievesInfoVo.reset();
  // This cooldown runs through the whole first half of the test: 9 after the frame without a
  // thief, then 8, 7 and 6 after the three cases below. That is where the "00:06" of the last case
  // comes from, and it shows that the frames which close the screen count too.
  m.Countdown2 = 10;
  hub().showUI(ArenaUI::STATE_THIEF_DETAIL);
  longFrame(1000);
  ASSERT_TRUE(ui());
  EXPECT_EQ(m.Countdown2, 9);
  EXPECT_TRUE(ui()->thiefDetailBar->visible());

  // A thief without hit points is marked caught, and one without flee time closes the detail but
  // keeps its status of 1. The third has both left, so only its time moves, from 300 to 299.
  const struct {
    const char* what;
    int hp, flee;
    bool closes;
    int status;
  } thieves[] = {
      {"caught", 0, 300, true, ThievesVo::STATUS_CAUGHT}, {"fled", 50, 0, true, 1}, {"at large", 50, 300, false, 1}};
  for (const auto& c : thieves) {
    SCOPED_TRACE(c.what);
    m.ThievesInfoVo = ThiefInfoVo::fromThief(Json{{"UserThievesId", 4711},
                                                  {"HPCurrent", c.hp},
                                                  {"HPCount", 100},
                                                  {"FleeTime", c.flee},
                                                  {"Status", 1},
                                                  {"Type", 1}});
    // Opened anew for each case, because the case before may have closed the screen.
    hub().showUI(ArenaUI::STATE_THIEF_DETAIL);
    ui()->thiefDetailBar->update(m.ThievesInfoVo);
    longFrame(1000);
    EXPECT_EQ(ui() == nullptr, c.closes);
    // The record stays in the model after the screen has closed, so its status can still be read.
    EXPECT_EQ(m.ThievesInfoVo->Status, c.status);
    if (!c.closes) {
      EXPECT_EQ(m.ThievesInfoVo->FleeTime, 299);
      EXPECT_EQ(featuretest::FeatureTest::text(ui()->thiefDetailBar, "txt_time"), "04:59");
      EXPECT_EQ(timerText(), "00:06");
    }
  }

  // A beaten journey boss is marked caught and stays; its flee time runs
  // on below 0, and its cooldown shows green while its status is 1.
  m.ThievesInfoVo = ThiefInfoVo::fromJourneyBoss(Json{{"UserJourneyId", 77}, {"HPCurrent", 0}, {"FleeTime", 0}});
  m.GveCdTimeStatus = 1;
  m.Countdown2 = 60;
  hub().showUI(ArenaUI::STATE_GVE_THIEF_DETAIL);
  longFrame(1000);
  longFrame(1000);
  ASSERT_TRUE(ui());
  EXPECT_EQ(m.ThievesInfoVo->Status, ThievesVo::STATUS_CAUGHT);
  // Two ticks from 0 give -2 in the record, while the text stops at "00:00".
  EXPECT_EQ(m.ThievesInfoVo->FleeTime, -2);
  EXPECT_EQ(featuretest::FeatureTest::text(ui()->thiefDetailBar, "txt_time"), "00:00");
  EXPECT_EQ(timerText(), "00:58");
  EXPECT_EQ(ui()->text("mc_timer", "txt_time")->defaultTextFormat().color, ArenaUI::kGveTimerColor);
  // A flee time from the server at the foot of its range stays there.
  m.ThievesInfoVo->FleeTime = INT32_MIN;
  longFrame(1000);
  // Lowering it by one more would overflow, so the tick has to leave this value alone.
  EXPECT_EQ(m.ThievesInfoVo->FleeTime, INT32_MIN);
  // The same countdown in the thief detail is white.
  hub().showUI(ArenaUI::STATE_THIEF_DETAIL);
  m.ThievesInfoVo.reset();
  longFrame(1000);
  EXPECT_EQ(ui()->text("mc_timer", "txt_time")->defaultTextFormat().color, ArenaUI::kTimerColor);
  // ThiefInfo is shared between tests, and a status left at 1 would colour the countdown of a
  // later one.
  m.GveCdTimeStatus = 0;
}

TEST_F(ArenaTest, TheThiefListsCountTheirCooldownAndRedrawTheirRows) {
  ThiefInfo& m = ThiefInfo::getInstance();
  m.ThievesList = ThiefInfo::thievesOf(
      Json::array({{{"UserThievesId", 1}, {"NickName", "Sly"}, {"FleeTime", 90}, {"HPCurrent", 5}, {"HPCount", 10}},
                   {{"UserThievesId", 2}, {"NickName", "Fenn"}, {"FleeTime", 30}, {"HPCurrent", 9}, {"HPCount", 10}}}));
  m.Countdown2 = 0;
  hub().showUI(ArenaUI::STATE_THIEF_FIGHT);
  // Builds the rows from ThievesList; before this there is no row to look at.
  ui()->updateThiefInfoBar();
  auto* row = dynamic_cast<card::arena::ThiefInfoBar*>(ui()->verticalAchSlide->currentItems[0]);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->status(), card::arena::ThiefInfoBar::STATUS_SELECTED);
  // The row reads the model again at each redraw. It shows exactly "00:42", so the screen's own
  // tick lowers only the cooldown and not the flee times of the list.
  m.ThievesList[0].FleeTime = 42;  // as the lobby's tick lowers it
  longFrame(1000);
  EXPECT_EQ(featuretest::FeatureTest::text(row, "txt_state"), "00:42 to flee");
  EXPECT_EQ(timerText(), "00:00");
  // The rows outlive the records they were built from, so a redraw has to cope with an index that
  // is no longer in the list.
  m.ThievesList.clear();
  longFrame(1000);  // a row whose record is gone draws nothing
}

TEST_F(ArenaTest, TheArenaTutorialIsDueFromLevelElevenUntilItsEntryIsSet) {
  // The entry counts as not set when it is "0", 0, empty, null or missing, and the progress may
  // come as an object with the key "9" or as an array read at index 9. Levels 10 and 11 with the
  // same entry mark the edge of the level condition.
  const struct {
    Json progress;
    int level;
    bool due;
  } cases[] = {
      {Json{{"9", "0"}}, 10, false},
      {Json{{"9", "0"}}, 11, true},
      {Json{{"9", "9"}}, 11, false},
      {Json{{"9", 0}}, 30, true},
      {Json{{"9", ""}}, 11, true},
      {Json{{"3", 17}}, 11, true},
      {Json{{"9", nullptr}}, 11, true},
      {Json{{"9", 1}}, 11, false},
      {Json(), 11, true},
      {Json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, "0"}), 12, true},
      {Json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 4}), 12, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ArenaController::checkGuide(c.progress, c.level), c.due) << c.progress << " " << c.level;
}

TEST_F(ArenaTest, OtherFeaturesListsOpenTheirStatesWithTheirRows) {
  const Json reward{{"range", {{"start", 1}, {"end", 1}}}, {"type", 1}, {"value", 100}};
  // No screen is open yet: this answer opens it in its own state, as do the other lists below
  // except the arena's own rank rewards.
  hub().responseDwarfShopRank(
      Json{{"status", 1}, {"data", {{"rankList", Json::array({{{"Rank", 1}}, {{"Rank", 2}}})}}}});
  EXPECT_EQ(ui()->status, ArenaUI::STATE_DWARFSHOP_RANK);
  EXPECT_EQ(ui()->verticalAchSlide->datas.size(), 2u);
  EXPECT_EQ(ui()->verticalAchSlide->currentItems[0]->className(), std::string("DwarfShop_RankPlayerInfoBar"));

  hub().responseDwarfShopRankReward(
      Json{{"status", 1}, {"data", {{"rankRewardList", Json::array({reward})}, {"point", 880}}}});
  EXPECT_EQ(ui()->status, ArenaUI::STATE_DWARFSHOP_RANK_REWARD);
  EXPECT_EQ(ui()->text("mc_gve_rankRewardTitle", "txt_point")->text(), "880");

  hub().responseTSBWinAndLoseReward(Json{
      {"status", 1}, {"data", {{"winReward", Json::array({reward, reward})}, {"failReward", Json::array({reward})}}}});
  EXPECT_EQ(ui()->status, ArenaUI::STATE_TSB_WIN_LOSE_REWARD);
  std::vector<int> marks;
  for (const auto& d : ui()->verticalAchSlide->datas) marks.push_back(std::any_cast<Json>(d)["rt"].get<int>());
  // The rows carry a mark in rt that tells the lists apart: the two win rewards come first with 0,
  // the one for losing follows with 1. Rank rewards get 2.
  EXPECT_EQ(marks, (std::vector<int>{0, 0, 1}));
  hub().responseTSBRankReward(Json{{"status", 1}, {"data", {{"rankReward", Json::array({reward})}}}});
  EXPECT_EQ(ui()->status, ArenaUI::STATE_TSB_RANK_REWARD);
  EXPECT_EQ(std::any_cast<Json>(ui()->verticalAchSlide->datas[0])["rt"], 2);

  // The arena's own rank rewards draw on the open screen only.
  hub().responseArenaRankReward(Json{{"status", 1}, {"data", {{"rankList", Json::array({reward})}, {"Rank", 128}}}});
  EXPECT_EQ(ui()->status, ArenaUI::STATE_ARENA_RANK_REWARD);
  EXPECT_EQ(ui()->text("mc_arena_RankRewardTitle", "txt_myRank")->text(), "Your arena rank: 128");
  hub().hideUI();
  // The same kind of answer that drew on the open screen a moment ago must not open one now.
  hub().responseArenaRankReward(Json{{"status", 1}, {"data", {{"rankList", Json::array({reward})}}}});
  EXPECT_EQ(ui(), nullptr);
  // Lists that are missing or not lists give empty lists.
  hub().responseDwarfShopRank(Json{{"status", 1}, {"data", {{"rankList", "none"}}}});
  EXPECT_TRUE(ui()->verticalAchSlide->datas.empty());
}

}  // namespace
