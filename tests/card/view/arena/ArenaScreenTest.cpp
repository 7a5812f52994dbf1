/*
 * Runs the arena screen against a simulated game server: a test opens a state, taps buttons by
 * name and checks the parts shown, the dialogs, the requests sent and the state that follows.
 * Requests are counted by action and script, and since answers arrive later, tests wait for the
 * request and then let the screen settle before going on. An answer may replace the whole screen
 * or its list, so pointers to parts are fetched again afterwards. Much of the state, such as
 * countdowns, thieves and hooks, lives in singletons that the tests set directly and that outlast
 * a single screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../../controller/arena/ArenaFixture.h"
#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/view/arena/PlayerInfoBar.h"
#include "card/view/arena/RankRewardInfoBar.h"
#include "platform/display/MovieClip.h"

namespace {

using namespace arenatest;
using card::arena::CompetitorVo;
using card::arena::ThiefInfoVo;
using card::fight::FightInfo;

// The parts a state may show.
const char* const kParts[] = {"btn_freeFight",
                              "btn_rankFight",
                              "btn_melee",
                              "btn_legion",
                              "btn_dungeon",
                              "btn_fight",
                              "btn_refresh",
                              "btn_return",
                              "btn_rank",
                              "btn_top",
                              "btn_myRank",
                              "btn_rankReward",
                              "btn_report",
                              "btn_watch",
                              "btn_help",
                              "btn_playerRank",
                              "btn_legionRank",
                              "btn_myLegion",
                              "btn_LegionRankReward",
                              "btn_WinAndLoseReward",
                              "btn_reward",
                              "btn_cardGroup",
                              "mc_rank",
                              "mc_timer",
                              "Gve_BtnRule",
                              "mc_gve_friendContributionTitle",
                              "mc_gve_rankRewardTitle",
                              "mc_gve_LegionRankRewardTitle",
                              "mc_arena_RankRewardTitle",
                              "mc_tsb_RankRewardTitle",
                              "Gve_PlayerPointStatus",
                              "mc_ThiefDetailBar"};

// Adds two recorders to the arena fixture: the rewards handed over for display, and the clicks
// that travel up as far as the main layer.
class ArenaScreen : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    card::fight::FightController::Hooks fights;
    // Of the seven arguments just the first and the fifth are kept, the data and the points. The
    // closing callback is never run, so nothing that would wait for it goes on.
    fights.showRewards = [this](const Json& data, const Json&, const Json&, const Json&, const Json& points,
                                const Json&, std::function<void()>) {
      slides.push_back({data, points});
    };
    card::fight::FightController::setHooks(fights);
    // Counting on the main layer tells whether a button lets its click travel on to its parents or
    // stops it.
    main->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { ++mainTaps; });
  }
  void TearDown() override {
    // The hook captures this fixture, so it has to go before the fixture does.
    card::fight::FightController::setHooks({});
    // The chosen thief is held by a singleton and would otherwise still be there in the next test.
    ThiefInfo::getInstance().ThievesInfoVo.reset();
    ArenaTest::TearDown();
  }
  void tap(const std::string& name) { tapName(ui(), name); }
  // Looks at the names in kParts and nothing else; a part that is not listed there can appear in a
  // wrong state without any test here noticing.
  std::set<std::string> shownParts() {
    std::set<std::string> out;
    for (const char* p : kParts)
      if (shown(p)) out.insert(p);
    return out;
  }
  std::vector<std::pair<Json, Json>> slides;
  int mainTaps = 0;
};

TEST_F(ArenaScreen, EachStateShowsItsOwnParts) {
  using S = std::set<std::string>;
  // The sets must match exactly, so a part too many fails just like a missing one. States 15 and
  // 16 show the same title and differ by the frames of its tabs, checked further down.
  const std::map<int, S> table{
      {0, {"btn_freeFight", "btn_rankFight", "btn_melee", "btn_legion", "btn_dungeon", "btn_return"}},
      {1, {"btn_fight", "btn_refresh", "btn_return", "mc_timer"}},
      {2, {"btn_fight", "btn_rank", "btn_report", "btn_return", "mc_timer", "mc_rank"}},
      {3, {"btn_top", "btn_myRank", "btn_rankReward", "btn_return"}},
      {4, {"btn_fight", "btn_refresh", "btn_return", "mc_timer"}},
      {5, {"mc_ThiefDetailBar", "btn_fight", "btn_help", "btn_return", "mc_timer"}},
      {6, {"Gve_PlayerPointStatus", "btn_refresh", "btn_watch", "btn_rank", "btn_return"}},
      {7, {"mc_ThiefDetailBar", "btn_fight", "btn_help", "Gve_BtnRule", "btn_return", "mc_timer"}},
      {8, {"mc_gve_friendContributionTitle", "btn_return"}},
      {9, {"btn_top", "btn_myRank", "btn_rankReward", "btn_playerRank", "btn_legionRank", "btn_return"}},
      {10, {"mc_gve_rankRewardTitle", "btn_return"}},
      {11, {"btn_top", "btn_playerRank", "btn_legionRank", "btn_myLegion", "btn_LegionRankReward", "btn_return"}},
      {12, {"mc_gve_LegionRankRewardTitle", "btn_return"}},
      {13, {"btn_top", "btn_myRank", "btn_report", "btn_return"}},
      {14, {"mc_arena_RankRewardTitle", "btn_return"}},
      {15, {"mc_tsb_RankRewardTitle", "btn_return"}},
      {16, {"mc_tsb_RankRewardTitle", "btn_return"}},
      {17, {"btn_top", "btn_myRank", "btn_WinAndLoseReward", "btn_return"}},
      {18, {"btn_top", "btn_myRank", "btn_rankReward", "btn_return"}},
      {19, {"mc_gve_rankRewardTitle", "btn_return"}},
  };
  hub().showUI();
  for (const auto& [state, parts] : table) {
    SCOPED_TRACE(state);
    // All states are set on one screen in rising order, so every step also proves that the parts
    // of the state before it are hidden again.
    ui()->setStatus(state);
    EXPECT_EQ(shownParts(), parts);
  }
  // The rankings' tabs: the other ranking's tab is greyed.
  ui()->setStatus(ArenaUI::STATE_GVE_RANK);
  EXPECT_TRUE(ui()->part("btn_playerRank")->filters().empty());
  // Exactly one filter: switching back and forth must take the grey off one tab and must not pile
  // it up on the other.
  EXPECT_EQ(ui()->part("btn_legionRank")->filters().size(), 1u);
  ui()->setStatus(ArenaUI::STATE_GVE_LEGION_RANK);
  EXPECT_EQ(ui()->part("btn_playerRank")->filters().size(), 1u);
  EXPECT_TRUE(ui()->part("btn_legionRank")->filters().empty());
  // The cross-server tabs show which list is open.
  auto frames = [this] {
    auto* title = dynamic_cast<platform::DisplayObjectContainer*>(ui()->part("mc_tsb_RankRewardTitle"));
    return std::make_pair(
        dynamic_cast<platform::MovieClip*>(title->getChildByName("btn_loseAndWinReward"))->currentFrame(),
        dynamic_cast<platform::MovieClip*>(title->getChildByName("btn_personalRankReward"))->currentFrame());
  };
  ui()->setStatus(ArenaUI::STATE_TSB_RANK_REWARD);
  EXPECT_EQ(frames(), std::make_pair(1, 2));
  ui()->setStatus(ArenaUI::STATE_TSB_WIN_LOSE_REWARD);
  EXPECT_EQ(frames(), std::make_pair(2, 1));
  // The list is shown in every state but the hub.
  ui()->updateVerticalAchSlide({Json::object()});
  EXPECT_TRUE(ui()->verticalAchSlide->visible());
  ui()->setStatus(ArenaUI::STATE_MAIN);
  EXPECT_FALSE(ui()->verticalAchSlide->visible());
}

TEST_F(ArenaScreen, TheHubsBadgesShowTheLevelsStillToReach) {
  // Entries with a number are the levels still missing, and 0 means no badge. Place 1 needs level
  // 30 and place 3 level 15: at 29 just the first is left, at 14 both are, and at 30 neither.
  const struct {
    int level;
    std::array<int, 5> badges;
  } cases[] = {{29, {0, 30, 0, 0, 0}}, {14, {0, 30, 0, 15, 0}}, {30, {0, 0, 0, 0, 0}}, {1, {0, 30, 0, 15, 0}}};
  // The levels go down, up and down again, so badges have to come back as well as disappear.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(ArenaUI::badgeLevels(c.level), c.badges);
    profile(Json{{"Level", c.level}});
    hub().showUI();
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(ui()->levelBadge(i)->visible(), c.badges[i] > 0) << i;
      if (c.badges[i] > 0) {
        EXPECT_EQ(text(ui()->levelBadge(i), "txt_levelLimit"), "LV." + std::to_string(c.badges[i]));
      }
    }
  }
  // The badges only inform: the dungeon's entry is passed on at level 14,
  // and the dungeon refuses with its own tip.
  tap("btn_dungeon");
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("dungeonLevelDown")));
}

TEST_F(ArenaScreen, ARebuiltRivalListChoosesItsFirstRowAgain) {
  openWithRivals(ArenaUI::STATE_FREE_FIGHT);
  auto* list = ui()->verticalAchSlide;
  // The bounds are taken in stage coordinates, because the tap is given in those; its middle is
  // hit wherever the list has placed the row.
  const platform::Rectangle r = list->currentItems[2]->getBounds(&stage());
  h.tap(r.x + r.width / 2, r.y + r.height / 2);
  EXPECT_EQ(ui()->currentIdx, 2);
  EXPECT_TRUE(dynamic_cast<card::arena::PlayerInfoBar*>(list->currentItems[2])->isSelected());
  EXPECT_FALSE(dynamic_cast<card::arena::PlayerInfoBar*>(list->currentItems[0])->isSelected());
  tap("btn_refresh");
  // Opening the list sent the first request, so the refresh makes two. The answer builds a new
  // list object, and the old pointer serves for comparison alone from here on.
  ASSERT_TRUE(waitFor([&] { return sent("GetCompetitors") == 2 && ui()->verticalAchSlide != list; }));
  ASSERT_TRUE(settled());
  EXPECT_EQ(ui()->currentIdx, 0);
  EXPECT_TRUE(dynamic_cast<card::arena::PlayerInfoBar*>(ui()->verticalAchSlide->currentItems[0])->isSelected());
  tap("btn_fight");
  ASSERT_TRUE(waitFor([&] { return sent("FreeFight") == 1; }));
  // The fight goes to the competitor of row 0, not to the one in row 2 that was tapped before the
  // refresh.
  EXPECT_EQ(world->gameRequests("arena", "FreeFight")[0].params.at("Competitor"), "600000");
  EXPECT_EQ(world->gameRequests("arena", "FreeFight")[0].params.at("isManual"), "1") << "auto-fight is off";
}

TEST_F(ArenaScreen, TheOtherListsKeepAtMostTwelveRowsAlive) {
  hub().showUI(ArenaUI::STATE_ARENA_RANK_REWARD);
  std::vector<Json> rows;
  // Each row covers a single rank, so all forty differ and the list has far more than it may keep
  // as live objects.
  for (int i = 1; i <= 40; ++i) rows.push_back(Json{{"range", {{"start", i}, {"end", i}}}, {"type", 1}, {"value", i}});
  ui()->updateVerticalAchSlide(rows);
  auto* list = ui()->verticalAchSlide;
  EXPECT_EQ(list->datas.size(), 40u);
  // The list holds all the data but builds row objects just for a window of it; startIndex tells
  // where that window begins.
  EXPECT_LE(list->currentItems.size(), 12u);
  // Flung to its end, it still holds at most twelve.
  for (int f = 0; f < 4; ++f) {
    stage().mouseMove(300, 560);
    stage().mouseDown(300, 560);
    // Ten moves of 40 pixels, one per frame, make a drag upwards that is still fast at the
    // release.
    for (int y = 560; y > 160; y -= 40) {
      stage().mouseMove(300, y);
      h.frame();
    }
    stage().mouseUp(300, 160);
    // Gives the fling time to run on, since the rows are exchanged while the list moves.
    for (int i = 0; i < 60; ++i) h.frame();
    EXPECT_LE(list->currentItems.size(), 12u);
  }
  // Without this the limit of twelve would also hold for a list that had not moved at all.
  EXPECT_GT(list->startIndex, 0);
  // The hub and the states with lists of their own take no such list.
  ui()->setStatus(ArenaUI::STATE_FREE_FIGHT);
  ui()->updateVerticalAchSlide(rows);
  // The call is ignored in this state, and the list left from the reward state is gone as well.
  EXPECT_EQ(ui()->verticalAchSlide, nullptr);
}

TEST_F(ArenaScreen, TheJourneyBossResultTakesEveryTapUntilItIsClosed) {
  hub().showUI(ArenaUI::STATE_GVE_THIEF_FIGHT);
  // Every score is 0, which is a case of its own: the rows keep their titles but turn grey and
  // show no number, while the total still reads "0" without its title.
  const Json zero{
      {"bossInfo", {{"NickName", "Ember Wyrm"}, {"Grade", 3}}},
      {"pointAward", {{"kill", 0}, {"finder", 0}, {"mvp", 0}, {"lastAttack", 0}, {"card", 0}, {"totalPoint", 0}}},
      {"achievedPointsTarget", Json::array({500, 1000})}};
  ui()->showGveFightResult(zero);
  platform::Sprite* panel = dynamic_cast<platform::Sprite*>(ui()->part("mc_gve_FightResult"));
  // The panel lies on the open screen, whose buttons stay in place underneath and can still be
  // aimed at.
  ASSERT_TRUE(panel && panel->visible());
  EXPECT_EQ(dynamic_cast<platform::TextField*>(panel->getChildByName("txt_bossName"))->defaultTextFormat().color,
            0x1668FFu);
  for (const char* row : {"basicScore", "finderScore", "MVPScore", "lastAttackScore", "CardExtraScore"}) {
    SCOPED_TRACE(row);
    auto* title = dynamic_cast<platform::TextField*>(panel->getChildByName(std::string("txt_") + row + "Title"));
    EXPECT_EQ(title->defaultTextFormat().color, 0x999999u);
    EXPECT_FALSE(title->text().empty());
    EXPECT_EQ(text(panel, std::string("txt_") + row), "");
  }
  EXPECT_FALSE(panel->getChildByName("txt_totalScoreTitle")->visible());
  EXPECT_EQ(text(panel, "txt_totalScore"), "0");

  tap("btn_refresh");
  tap("btn_return");
  // Time passes so that a request set off by the two taps would have been counted.
  h.advance(200);
  EXPECT_EQ(sent("GetJourneyList", "journey"), 0u) << "the panel takes every other tap";
  EXPECT_TRUE(ui());
  tapName(panel, "btn_close");
  // The panel is hidden at once, before the list it asks for has been answered.
  EXPECT_FALSE(panel->visible());
  ASSERT_TRUE(waitFor([&] { return sent("GetJourneyList", "journey") == 1; }));
  ASSERT_EQ(slides.size(), 1u);
  // The targets of the result are handed on as the points of the reward display.
  EXPECT_EQ(slides[0].second, Json::array({500, 1000}));
  ASSERT_TRUE(settled());
  // The list's answer opened the journey bosses on a fresh screen.
  ASSERT_TRUE(ui());
  EXPECT_EQ(ui()->status, ArenaUI::STATE_GVE_THIEF_FIGHT);
  // The screen was rebuilt by the answer, so the panel is looked up again; the old pointer belongs
  // to the screen before.
  panel = dynamic_cast<platform::Sprite*>(ui()->part("mc_gve_FightResult"));
  ASSERT_NE(panel, nullptr);

  // A value shows in the panel's colour; a grade outside 1 to 5 keeps the
  // name's colour.
  ui()->showGveFightResult(zero);
  // Most scores and the targets are left out here, so the panel also has to cope with missing
  // keys.
  ui()->showGveFightResult(Json{{"bossInfo", {{"NickName", "Drake"}, {"Grade", 9}}}, {"pointAward", {{"mvp", 40}}}});
  EXPECT_EQ(text(panel, "txt_MVPScore"), "40");
  EXPECT_EQ(dynamic_cast<platform::TextField*>(panel->getChildByName("txt_MVPScore"))->defaultTextFormat().color,
            0x6AFFDEu);
  EXPECT_EQ(dynamic_cast<platform::TextField*>(panel->getChildByName("txt_bossName"))->defaultTextFormat().color,
            0x1668FFu);
  // The parts add up to the total: 300 + 50 + 120 + 0 + 80 = 550. One score stays at 0, so the
  // picture has both kinds of row.
  ui()->showGveFightResult(
      Json{{"bossInfo", {{"NickName", "Ember Wyrm"}, {"Grade", 4}}},
           {"pointAward",
            {{"kill", 300}, {"finder", 50}, {"mvp", 120}, {"lastAttack", 0}, {"card", 80}, {"totalPoint", 550}}}});
  screenshot("arena-boss-result.png");
  ui()->hideGveFightResult();
  // The boss-appear effect over the screen, a few frames in.
  ui()->showGveBossEffect();
  // Eight frames lie well within the effect's 22, so the picture catches it while it plays.
  for (int i = 0; i < 8; ++i) h.frame();
  screenshot("arena-boss-appear.png");
}

TEST_F(ArenaScreen, CooldownPricesFollowTheirTables) {
  // Time is charged by the started unit. State 2 costs 1 per minute up to 10 and state 1 costs 5
  // per minute up to 50, so 61 seconds cost 2 and 10. States 4 and 5 cost 5 per ten minutes: 601
  // seconds make two units, 10, and a full hour makes six, 30.
  const struct {
    int state;
    double seconds;
    int price;
  } cases[] = {
      {2, 0, 0}, {2, 60, 1},  {2, 61, 2},   {2, 540, 9},   {2, 541, 10}, {2, 3600, 10},
      {1, 0, 0}, {1, 60, 5},  {1, 61, 10},  {1, 540, 45},  {1, 541, 50}, {1, 3600, 50},
      {4, 1, 5}, {4, 600, 5}, {4, 601, 10}, {4, 3600, 30}, {5, 0, 0},    {5, 601, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ArenaUI::cooldownPrice(c.state, c.seconds), c.price) << c.state << " " << c.seconds;
  // State 7 takes its unit and its price per unit from the caller: 301 seconds in units of 300 are
  // two started units at 2 each, so 4.
  EXPECT_EQ(ArenaUI::cooldownPrice(7, 301, 300, 2), 4);
  EXPECT_EQ(ArenaUI::cooldownPrice(7, 300, 300, 2), 2);
  // A unit of 0 or less cannot be divided by, and a state without a cooldown has no price. Both
  // give no value, which is not the same as a price of 0.
  EXPECT_EQ(ArenaUI::cooldownPrice(7, 301, 0, 2), std::nullopt);
  EXPECT_EQ(ArenaUI::cooldownPrice(7, 301, -60, 2), std::nullopt);
  EXPECT_EQ(ArenaUI::cooldownPrice(3, 100), std::nullopt);
  // A countdown too long for an int costs the most an int holds.
  constexpr int kMost = std::numeric_limits<int>::max();
  // Here 6.2e16 / 600 * 5 is about 5e14, far above an int. Converting such a double to int is
  // undefined in C++, so the price has to be limited before the conversion.
  EXPECT_EQ(ArenaUI::cooldownPrice(4, 6.2e16), kMost);
  EXPECT_EQ(ArenaUI::cooldownPrice(5, 1e300), kMost);
  EXPECT_EQ(ArenaUI::cooldownPrice(7, 6.2e16, 300, 2), kMost);
  EXPECT_EQ(ArenaUI::cooldownPrice(7, 3e9, 1, 2), kMost);
}

TEST_F(ArenaScreen, TheCooldownDialogNamesThePriceAndItsButtonsBuyOrOpenTheShop) {
  openWithRivals(ArenaUI::STATE_FREE_FIGHT);
  // Two started minutes at 5 each, so the dialog must name 10.
  ArenaInfo::getInstance().Countdown = 61;
  tap("btn_plusTime");
  EXPECT_TRUE(dialogShows("Clear the cool-down for 10 diamonds?"));
  tapName(main, "OK");
  ASSERT_TRUE(waitFor([&] { return sent("BuyFreeFightCD") == 1; }));
  ASSERT_TRUE(settled());
  EXPECT_EQ(vo().Cash, 315);
  // The purchase clears the timer on the screen too, not just the number in the model.
  EXPECT_EQ(timerText(), "00:00");

  // No cooldown left: the dialog still opens, at 0; PAY opens the
  // purchase screen, CANCEL nothing.
  openWithRivals(ArenaUI::STATE_RANK_FIGHT);
  ArenaInfo::getInstance().Countdown = 0;
  tap("btn_plusTime");
  EXPECT_TRUE(dialogShows("Clear the cool-down for 0 diamonds?"));
  tapName(main, "PAY");
  // PAY asks for the shop's offers and does not buy the cooldown.
  ASSERT_TRUE(waitFor([&] { return sent("GetPayInfos", "shop") == 1; }));
  ASSERT_TRUE(settled());
  tap("btn_plusTime");
  tapName(main, "CANCEL");
  h.advance(300);
  // Counted at the end, so it covers both dialogs, the one left by PAY and the one left by CANCEL.
  EXPECT_EQ(sent("BuyRankFightTime"), 0u);

  // The journey boss's price follows the server's rate; without a rate it
  // is not known and nothing is sent; with no cooldown the tap does nothing.
  ThiefInfo& m = ThiefInfo::getInstance();
  m.ThievesInfoVo = ThiefInfoVo::fromJourneyBoss(Json{{"UserJourneyId", 77}, {"HPCurrent", 10}, {"FleeTime", 900}});
  hub().showUI(ArenaUI::STATE_GVE_THIEF_DETAIL);
  // The journey boss has a countdown of its own, apart from the one used by the rival lists. 301
  // seconds at 2 per started 300 give 4.
  m.Countdown2 = 301;
  m.GveTimeCost = 300;
  m.GveCashCost = 2;
  tap("btn_plusTime");
  EXPECT_TRUE(dialogShows("Clear the cool-down for 4 diamonds?"));
  tapName(main, "CANCEL");
  // One frame passes between closing this dialog and the tap that should bring up the next
  // message.
  h.frame();
  m.GveTimeCost = 0;
  tap("btn_plusTime");
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("clearCoolTimeUnknown")));
  tap("btn_plusTime");
  // The rate is valid again, so the missing cooldown is the one reason left for the tap to do
  // nothing. The rival lists differ here: they open their dialog even at 0.
  m.Countdown2 = 0;
  m.GveTimeCost = 300;
  const size_t before = dialogs().size();
  h.tap(100, 600);  // the tip goes
  h.frame();
  tap("btn_plusTime");
  // The tip may still be on its way out, so the number of dialogs may fall but must not rise.
  EXPECT_LE(dialogs().size(), before);
  h.advance(300);
  EXPECT_EQ(sent("ClearGveCD"), 0u);
}

TEST_F(ArenaScreen, AChallengeIsBoughtThroughItsDialogAtThePriceOfTheLastAnswer) {
  openWithRivals(ArenaUI::STATE_RANK_FIGHT);
  tap("btn_addNum");
  EXPECT_TRUE(dialogShows("Buy one more challenge for 20 diamonds?"));
  tapName(main, "OK");
  ASSERT_TRUE(waitFor([&] { return sent("BuyRankFightCount") == 1; }));
  ASSERT_TRUE(settled());
  // The number of challenges, the cash and the label all have to follow the server's answer.
  EXPECT_EQ(vo().RankTimes, 6);
  EXPECT_EQ(vo().Cash, 300);
  EXPECT_EQ(ui()->text("mc_rank", "txt_chaNum")->text(), "6");
  tap("btn_addNum");
  // The next price comes with the answer to the purchase: 20 before it, 30 after it.
  EXPECT_TRUE(dialogShows("Buy one more challenge for 30 diamonds?"));
}

TEST_F(ArenaScreen, TheFightButtonFightsTheChosenTargetOrRefuses) {
  // An empty list: nobody to fight, nothing sent.
  startWorld({{"arena.GetCompetitors.json", R"({"status":1,"data":{"Competitors":[]}})"}});
  openWithRivals(ArenaUI::STATE_FREE_FIGHT);
  tap("btn_fight");
  h.advance(300);
  EXPECT_EQ(sent("FreeFight"), 0u);

  // The player's own row is refused; another rival is fought by rank.
  openWithRivals(ArenaUI::STATE_RANK_FIGHT);
  // The choice is set directly instead of by a tap; row 3 is the player's own in this list.
  ui()->currentIdx = 3;
  tap("btn_fight");
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("rankFightWarning")));
  h.advance(300);
  EXPECT_EQ(sent("RankFight"), 0u);
  tapName(main, "OK");
  ui()->currentIdx = 1;
  tap("btn_fight");
  ASSERT_TRUE(waitFor([&] { return sent("RankFight") == 1; }));
  // A ranked fight names its opponent by rank, whereas a free fight sends the competitor's id.
  EXPECT_EQ(world->gameRequests("arena", "RankFight")[0].params.at("CompetitorRank"), "121");
  EXPECT_EQ(FightInfo::getInstance().type, FightInfo::FIGHT_TYPE_RANK);
  // An index far past the last row must be caught before the list is read, and the count of
  // requests stays at 1.
  ui()->currentIdx = 99;
  tap("btn_fight");
  h.advance(300);
  EXPECT_EQ(sent("RankFight"), 1u) << "a choice past the end";

  // With auto-fight on, a free fight is fought automatically.
  card::settings::SettingsInfo::getInstance().isAutoFightOpen = true;
  // A new world starts with the usual answers again and with no requests counted, so the free
  // fight below is the first.
  startWorld({});
  openWithRivals(ArenaUI::STATE_FREE_FIGHT);
  tap("btn_fight");
  ASSERT_TRUE(waitFor([&] { return sent("FreeFight") == 1; }));
  EXPECT_EQ(world->gameRequests("arena", "FreeFight")[0].params.at("isManual"), "0");
  // The setting belongs to a singleton, so it is switched off again for whatever runs next.
  card::settings::SettingsInfo::getInstance().isAutoFightOpen = false;
  ASSERT_TRUE(settled());

  // Thieves: a caught one is refused with a tip; one at large is fought
  // with its type set first; the details fight their target.
  ThiefInfo& m = ThiefInfo::getInstance();
  // Status 2 is a thief already caught and status 1 one still at large. The caught one comes
  // first, because a new list starts with row 0 chosen.
  m.ThievesList =
      ThiefInfo::thievesOf(Json::array({{{"UserThievesId", 8}, {"Status", 2}, {"HPCurrent", 5}, {"FleeTime", 60}},
                                        {{"UserThievesId", 9}, {"Status", 1}, {"HPCurrent", 5}, {"FleeTime", 60}}}));
  hub().showUI(ArenaUI::STATE_THIEF_FIGHT);
  ui()->updateThiefInfoBar();
  tap("btn_fight");
  EXPECT_TRUE(dialogShows(card::config::LanConfig::get("thiefHasCatched")));
  h.advance(300);
  EXPECT_EQ(sent("ThievesFight"), 0u);
  // A tap elsewhere dismisses the tip before the next thief is tried.
  h.tap(100, 600);
  ui()->currentIdx = 1;
  tap("btn_fight");
  // Checked right after the tap and before waiting for the request, which shows that the type is
  // set without waiting for an answer.
  EXPECT_EQ(FightInfo::getInstance().type, FightInfo::FIGHT_TYPE_THIEF);
  ASSERT_TRUE(waitFor([&] { return sent("ThievesFight") == 1; }));
  EXPECT_EQ(world->gameRequests("arena", "ThievesFight")[0].params.at("UserThievesId"), "9");
  ASSERT_TRUE(settled());

  m.ThievesInfoVo = ThiefInfoVo::fromThief(Json{{"UserThievesId", 4711}, {"HPCurrent", 10}, {"FleeTime", 60}});
  hub().showUI(ArenaUI::STATE_THIEF_DETAIL);
  tap("btn_fight");
  // The request is the same as from the list, so the fight type alone tells the two ways in apart.
  EXPECT_EQ(FightInfo::getInstance().type, FightInfo::FIGHT_TYPE_THIEF_DETAIL);
  ASSERT_TRUE(waitFor([&] { return sent("ThievesFight") == 2; }));
  // This is the second fight of the test, hence index 1; its id comes from the stored thief, not
  // from a row.
  EXPECT_EQ(world->gameRequests("arena", "ThievesFight")[1].params.at("UserThievesId"), "4711");
  ASSERT_TRUE(settled());
  m.ThievesInfoVo = ThiefInfoVo::fromJourneyBoss(Json{{"UserJourneyId", 77}, {"HPCurrent", 10}, {"FleeTime", 60}});
  hub().showUI(ArenaUI::STATE_GVE_THIEF_DETAIL);
  tap("btn_fight");
  EXPECT_EQ(FightInfo::getInstance().type, FightInfo::FIGHT_TYPE_GVE_FIGHT);
  ASSERT_TRUE(waitFor([&] { return sent("Fight", "journey") == 1; }));
  EXPECT_EQ(world->gameRequests("journey", "Fight")[0].params.at("userJourneyId"), "77");
}

// Which request each button sends, by state.
TEST_F(ArenaScreen, EachButtonAsksForItsListByState) {
  // Two bosses to start with. The refresh in the table replaces them, so a watch request for 31
  // would mean that the old list was used.
  ThiefInfo::getInstance().gveBossList =
      ThiefInfo::journeyBossesOf(Json::array({{{"UserJourneyId", 31}}, {{"UserJourneyId", 32}}}));
  // Rows without a parameter check just that the request goes out. The order counts in state 6:
  // its refresh has to come before its watch.
  const struct {
    int state;
    const char* button;
    const char* script;
    const char* doValue;
    const char* param;
    const char* value;
  } cases[] = {
      {0, "btn_freeFight", "arena", "GetCompetitors", nullptr, nullptr},
      {0, "btn_rankFight", "arena", "GetRankCompetitors", nullptr, nullptr},
      {2, "btn_rank", "arena", "GetMyRank", "Amount", "150"},
      {3, "btn_top", "arena", "GetRankUsers", "StartRank", "1"},
      {3, "btn_myRank", "arena", "GetMyRank", "Amount", "150"},
      {3, "btn_rankReward", "arena", "GetRankReward", nullptr, nullptr},
      {4, "btn_refresh", "arena", "GetThieves", nullptr, nullptr},
      {5, "btn_help", "friend", "GetAddFriends", nullptr, nullptr},
      {6, "btn_refresh", "journey", "GetJourneyList", nullptr, nullptr},
      {6, "btn_rank", "journey", "GetPointRank", "Amount", "150"},
      {6, "btn_watch", "journey", "GetJourneyDetail", "userJourneyId", "9001"},  // the refreshed list's first
      {7, "Gve_BtnRule", "journey", "GetRules", nullptr, nullptr},
      {9, "btn_top", "journey", "GetPointRank", "StartRank", "1"},
      {9, "btn_myRank", "journey", "GetMyPointRank", "Amount", "150"},
      {9, "btn_rankReward", "journey", "GetPointReward", nullptr, nullptr},
      {9, "btn_legionRank", "journey", "GetLegionRank", "StartRank", "1"},
      {11, "btn_playerRank", "journey", "GetPointRank", "Amount", "150"},
      {11, "btn_top", "journey", "GetLegionRank", "Amount", "150"},
      {11, "btn_myLegion", "journey", "GetMyLegionRank", "Amount", "150"},
      {11, "btn_LegionRankReward", "journey", "GetLegionPointReward", nullptr, nullptr},
      {18, "btn_top", "dwarfshop", "GetRanks", "StartRank", "1"},
      {18, "btn_myRank", "dwarfshop", "GetMyRank", "Amount", "150"},
      {18, "btn_rankReward", "dwarfshop", "GetRankRewards", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " " + c.button);
    if (std::string(c.button) == "btn_watch") {
      // The refreshed list is in before WATCH picks its first boss.
      ASSERT_TRUE(waitFor([] {
        const auto& list = ThiefInfo::getInstance().gveBossList;
        return !list.empty() && list.front().UserThievesId == 9001;
      }));
    }
    hub().showUI(c.state);
    // Several rows lead to the same request, so the count is compared with the one before the tap
    // instead of with a fixed number.
    const size_t before = sent(c.doValue, c.script);
    tap(c.button);
    ASSERT_TRUE(waitFor([&] { return sent(c.doValue, c.script) == before + 1; }));
    if (c.param) {
      // The newest request is the one from this tap; older ones of the same kind may carry another
      // parameter.
      EXPECT_EQ(world->gameRequests(c.script, c.doValue).back().params.at(c.param), c.value);
    }
    // The answer may open another state, so it has to be in before the next row shows its own.
    ASSERT_TRUE(settled());
  }
  // The watch button without a boss at the chosen place asks nothing.
  hub().showUI(ArenaUI::STATE_GVE_THIEF_FIGHT);
  ui()->currentIdx = 5;
  tap("btn_watch");
  h.advance(300);
  // The single request is the one from the table; the choice of place 5 has added none.
  EXPECT_EQ(sent("GetJourneyDetail", "journey"), 1u);
}

TEST_F(ArenaScreen, FeaturesThatAreNotHereAreReachedThroughHooks) {
  // Empty, they do nothing and the screen stays.
  for (auto [state, button] : std::vector<std::pair<int, const char*>>{{0, "btn_melee"},
                                                                       {0, "btn_legion"},
                                                                       {2, "btn_report"},
                                                                       {13, "btn_report"},
                                                                       {13, "btn_top"},
                                                                       {17, "btn_myRank"},
                                                                       {17, "btn_WinAndLoseReward"},
                                                                       {15, "btn_loseAndWinReward"}}) {
    // Each state is opened anew, so a tap that closed the screen in one round could not go
    // unnoticed in the next.
    hub().showUI(state);
    tap(button);
    EXPECT_TRUE(ui()) << button;
  }
  std::vector<std::string> calls;
  // Starts from a copy of the hooks in place, so those not replaced below stay as they are.
  ArenaController::Hooks h2 = ArenaController::hooks();
  // Makes a hook that writes down its name when called. It refers to the local list, so the hooks
  // must not be called once this test has ended.
  auto note = [&calls](const char* what) { return [&calls, what] { calls.emplace_back(what); }; };
  h2.cardTournament = note("tournament");
  h2.corpsBattle = note("corps");
  h2.arenaReplays = note("arena records");
  h2.factionReplays = note("faction records");
  // The one hook here with an argument: the rank to start from, which the top button gives as 1 in
  // both states.
  h2.factionRank = [&calls](int start) { calls.push_back("faction rank " + std::to_string(start)); };
  h2.myFactionRank = note("my faction rank");
  h2.tsbWinLoseRewards = note("win and loss");
  h2.tsbRankRewards = note("rank rewards");
  h2.tsbRank = note("cross-server ranking");
  ArenaController::setHooks(h2);
  const std::pair<int, const char*> taps[] = {{0, "btn_melee"},
                                              {0, "btn_legion"},
                                              {2, "btn_report"},
                                              {13, "btn_report"},
                                              {13, "btn_top"},
                                              {17, "btn_top"},
                                              {17, "btn_myRank"},
                                              {17, "btn_WinAndLoseReward"},
                                              {15, "btn_loseAndWinReward"},
                                              {16, "btn_personalRankReward"},
                                              {15, "btn_return"},
                                              {16, "btn_return"}};
  for (auto [state, button] : taps) {
    hub().showUI(state);
    tap(button);
  }
  // Compared as a list, so the order counts too, and a hook called twice for one tap would fail.
  // The last two entries are the return buttons of states 15 and 16, which lead back to the
  // cross-server ranking.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"tournament", "corps", "arena records", "faction records", "faction rank 1",
                                      "faction rank 1", "my faction rank", "win and loss", "win and loss",
                                      "rank rewards", "cross-server ranking", "cross-server ranking"}));
}

// Where the way back leads from each state; its tap goes no further.
TEST_F(ArenaScreen, TheReturnButtonGoesBackByState) {
  // These states go back by asking for the list they came from. The request's answer opens the
  // earlier screen, so leaving takes as long as the server does.
  const struct {
    int state;
    const char* script;
    const char* doValue;
    const char* param;
    const char* value;
  } asks[] = {{3, "arena", "GetRankCompetitors", nullptr, nullptr}, {7, "journey", "GetJourneyList", nullptr, nullptr},
              {8, "journey", "GetJourneyList", nullptr, nullptr},   {9, "journey", "GetJourneyList", nullptr, nullptr},
              {11, "journey", "GetJourneyList", nullptr, nullptr},  {10, "journey", "GetPointRank", "StartRank", "1"},
              {12, "journey", "GetLegionRank", "Amount", "150"},    {14, "arena", "GetMyRank", "Amount", "150"},
              {19, "dwarfshop", "GetRanks", "StartRank", "1"}};
  for (const auto& c : asks) {
    SCOPED_TRACE(c.state);
    hub().showUI(c.state);
    // Gives the state a list, so that there is one to be removed by the tap.
    ui()->updateVerticalAchSlide({Json::object()});
    const size_t before = sent(c.doValue, c.script);
    const int tapsBefore = mainTaps;
    tap("btn_return");
    EXPECT_EQ(mainTaps, tapsBefore) << "the tap goes no further";
    // Checked before waiting, so the list is taken away by the tap itself and not by the answer.
    EXPECT_EQ(ui()->verticalAchSlide, nullptr) << "the list goes first";
    ASSERT_TRUE(waitFor([&] { return sent(c.doValue, c.script) == before + 1; }));
    if (c.param) {
      EXPECT_EQ(world->gameRequests(c.script, c.doValue).back().params.at(c.param), c.value);
    }
    ASSERT_TRUE(settled());
  }
  // From these states the way back needs no request: the screen is gone as soon as the tap is
  // done.
  for (int state : {0, 4, 5, 6, 13, 17, 18}) {
    SCOPED_TRACE(state);
    hub().showUI(state);
    tap("btn_return");
    EXPECT_EQ(ui(), nullptr) << "the screen closes";
  }
  // From the rival lists back to the hub; with the meditation tutorial due,
  // to the lobby, which starts it.
  for (int state : {1, 2}) {
    hub().showUI(state);
    tap("btn_return");
    ASSERT_TRUE(ui());
    EXPECT_EQ(ui()->status, ArenaUI::STATE_MAIN);
  }
  bool started = false;
  ArenaController::Hooks withMuse = ArenaController::hooks();
  // The hook answers whether the tutorial is due. When it is, the same button that led to the hub
  // a moment ago closes the screen and starts the tutorial.
  withMuse.museGuideDue = [] { return true; };
  withMuse.startMuseGuide = [&started] { started = true; };
  ArenaController::setHooks(withMuse);
  hub().showUI(ArenaUI::STATE_RANK_FIGHT);
  tap("btn_return");
  EXPECT_EQ(ui(), nullptr);
  EXPECT_TRUE(started);
  // Any other button's tap reaches the screen-wide tap sound.
  hub().showUI(ArenaUI::STATE_RANK);
  const int tapsBefore = mainTaps;
  tap("btn_top");
  EXPECT_EQ(mainTaps, tapsBefore + 1);
}

}  // namespace
