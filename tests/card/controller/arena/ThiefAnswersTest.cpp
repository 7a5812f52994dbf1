/*
 * Drives the arena hub with answers about explorations, thieves and journey bosses, and checks
 * what reaches the ThiefInfo model, the arena screen and the reward slideshows. Some steps hand a
 * written answer straight to a response method and check the result at once; others open a screen
 * or tap a button and wait for the local world's answer. The hub, the model and the fight
 * controller are singletons that outlive a test, so the fixture empties the records it uses before
 * and after each one. A slideshow here never closes by itself: a test runs its stored closure when
 * it wants what follows the close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/model/fight/FightInfo.h"
#include "card/util/slide/HorizontalAchSlide.h"
#include "card/view/arena/Gve_FriendInfoBar.h"
#include "card/view/arena/Gve_PlayerPointStatus.h"
#include "card/view/arena/Gve_RankPlayerInfoBar.h"
#include "card/view/arena/Gve_RuleInfoPanel.h"
#include "card/view/arena/PointExchangePanel.h"
#include "card/view/arena/ThiefDetailBar.h"
#include "card/view/arena/ThiefInfoBar.h"
#include "card/vo/fight/FightVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"

namespace {

using namespace arenatest;
using card::arena::ThiefInfoBar;
using card::arena::ThiefInfoVo;
using card::arena::ThievesVo;

// The thief and journey-boss answers at the hub, against the local world:
// explorations, the lists, the details, the panels, the rankings and the
// way back from a detail's fight. The reward slideshows are caught, with
// what runs when they close.
class ThiefAnswers : public ArenaTest {
 protected:
  // One caught call of the showRewards hook. It keeps five of the six Json arguments; the sixth is
  // dropped because no test reads it.
  struct Slide {
    Json data, cards, runes, chips, points;
    // Running it stands for the player closing the slideshow. An empty function would throw here,
    // so call it only where a closing step is expected.
    std::function<void()> closed;
  };
  void SetUp() override {
    ArenaTest::SetUp();
    card::fight::FightController::Hooks fights;
    fights.showRewards = [this](const Json& data, const Json& cards, const Json& runes, const Json& chips,
                                const Json& points, const Json&, std::function<void()> done) {
      // Slides are kept in the order they were asked for, so a test can tell by the count whether
      // an answer opened none, one or several.
      slides.push_back({data, cards, runes, chips, points, std::move(done)});
    };
    card::fight::FightController::setHooks(fights);
    ThiefInfo& m = ThiefInfo::getInstance();
    // A thief, boss or target left by an earlier test would upset the list sizes and the null
    // targets checked below.
    m.ThievesList.clear();
    m.gveBossList.clear();
    m.ThievesInfoVo.reset();
    // The experience starts at 2480, below the 2510 that an exploration's answer brings, so the
    // step on closing its slideshow can be seen.
    profile(Json{{"Energy", 42}, {"EnergyMax", 50}, {"Exp", 2480}, {"Level", 12}});
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it must be taken out before the fixture is
    // destroyed.
    card::fight::FightController::setHooks({});
    // A fight record left here would make the next slideshow pass for a battle's, which is one of
    // the conditions for going back to a detail.
    card::fight::FightController::getInstance().fightVo.reset();
    card::fight::FightInfo::getInstance().type = card::fight::FightInfo::FIGHT_TYPE_STAGE;
    ThiefInfo& m = ThiefInfo::getInstance();
    m.ThievesList.clear();
    m.gveBossList.clear();
    m.ThievesInfoVo.reset();
    ArenaTest::TearDown();
  }
  // Wraps the data in the envelope with status 1 that the response methods take. Malformed text
  // throws in the parse, so a typing slip in a case shows up there and not as a wrong screen.
  static Json answer(const char* data) { return Json{{"status", 1}, {"data", Json::parse(data)}}; }
  // Needs an open screen, and is null until a detail first shows on it.
  card::arena::ThiefDetailBar* detail() { return ui()->thiefDetailBar; }
  // Gives null while there is no list, when the index is past its rows, or when the row is of
  // another kind, so it can be polled in a wait while an answer is still on its way. The screen
  // itself must already be open.
  ThiefInfoBar* row(size_t i) {
    auto* list = ui()->verticalAchSlide;
    return list && i < list->currentItems.size() ? dynamic_cast<ThiefInfoBar*>(list->currentItems[i]) : nullptr;
  }
  // A missing list also counts as not paused.
  static bool paused(card::util::AchSlide* list) { return list && list->pause(); }
  // The effect hangs on the main clip and not on the arena screen, so it counts as playing only
  // while it is attached there and visible.
  bool effectPlays() {
    platform::MovieClip* effect = ui()->bossEffect();
    return effect && effect->parent() == main && effect->visible();
  }
  // Nothing empties this between the steps of one test; a step that reads the first slide after
  // earlier ones has to clear it first.
  std::vector<Slide> slides;
};

TEST_F(ThiefAnswers, AnExplorationOpensWhatItFoundShowsItsRewardsAndAlwaysCostsTwoEnergy) {
  const struct {
    const char* what;
    const char* data;
    // Two energy are taken whatever was found, but the count stops at zero: 42 becomes 40, 10
    // becomes 8, and 1 becomes 0.
    int energyBefore, energyAfter;
    int state;  // -1: no screen
    bool effect;
    // A missing or empty Bonus opens no slideshow; several rewards together open just one.
    size_t slideshows;
  } cases[] = {
      {"a thief", R"({"Countdown": 120, "Bonus": ["Coins_150", "Exp_30"], "ThievesInfo": {"UserThievesId": 4712,
         "ThievesId": 4, "Type": 2, "HPCount": 9000, "HPCurrent": 9000, "FleeTime": 3600, "Status": 0}})",
       42, 40, ArenaUI::STATE_THIEF_DETAIL, false, 1},
      {"a boss of grade 4", R"({"Countdown": 9, "Bonus": [], "JourneyInfo": {"UserJourneyId": 9001,
         "JourneyName": "Ashen Colossus", "Grade": 4, "HPCount": 500, "HPCurrent": 400, "FleeTime": 60, "CDTime": 30,
         "CDTimeStatus": 1, "clear_cd_time": {"time": 60, "cash": 2}}})",
       42, 40, ArenaUI::STATE_GVE_THIEF_DETAIL, true, 0},
      {"a boss of grade 3", R"({"JourneyInfo": {"UserJourneyId": 9003, "Grade": 3, "HPCurrent": 1}})", 10, 8,
       ArenaUI::STATE_GVE_THIEF_DETAIL, false, 0},
      {"nothing, one energy left", R"({"Countdown": 0, "Bonus": []})", 1, 0, -1, false, 0},
      {"only a reward", R"({"Bonus": ["Card_7", "Card_3", "Rune_2", "Chip_4", "Cash_x"]})", 42, 40, -1, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Closed before each case, so that a null screen afterwards proves this answer opened nothing.
    hub().hideUI();
    slides.clear();
    vo().Energy = c.energyBefore;
    hub().responseExplore(answer(c.data));
    EXPECT_EQ(vo().Energy, c.energyAfter);
    EXPECT_EQ(slides.size(), c.slideshows);
    if (c.state < 0) {
      EXPECT_EQ(ui(), nullptr);
      // The first case without a screen follows a boss, so a null target also shows that the boss
      // did not linger in the model.
      EXPECT_EQ(ThiefInfo::getInstance().ThievesInfoVo, nullptr);
      continue;
    }
    ASSERT_NE(ui(), nullptr);
    EXPECT_EQ(ui()->status, c.state);
    EXPECT_TRUE(detail()->visible());
    // Compared as pointers: the detail shows the very record the model holds, not an equal copy.
    EXPECT_EQ(detail()->shown(), ThiefInfo::getInstance().ThievesInfoVo);
    EXPECT_EQ(effectPlays(), c.effect);
  }

  // The thief's rewards, its cooldown, and the experience on the close.
  hub().hideUI();
  slides.clear();
  hub().responseExplore(answer(R"({"Countdown": 120, "Bonus": ["Coins_150", "Exp_30", "Ticket_1"],
      "ThievesInfo": {"UserThievesId": 4712, "Type": 2, "FleeTime": 3600, "HPCurrent": 1},
      "Exp": 2510, "PrevExp": 2200, "NextExp": 2800, "UserLevel": 12})"));
  ASSERT_EQ(slides.size(), 1u);
  // Each reward's figure goes to the slot of its kind: Coins_150, Exp_30 and Ticket_1 give 150, 30
  // and 1, and the last slot stays 0.
  EXPECT_EQ(slides[0].data, Json::array({150, 30, 1, 0}));
  EXPECT_EQ(ThiefInfo::getInstance().Countdown2, 120);
  EXPECT_EQ(timerText(), "02:00");
  // The 2510 is the answer's Exp, and it agrees with the 2480 of the profile plus the 30 gained.
  slides[0].closed();
  EXPECT_EQ(vo().Exp, 2510);

  // The boss's cooldown and clearing rate; a list of rewards of one kind
  // each, the second card counting.
  hub().hideUI();
  slides.clear();
  hub().responseExplore(answer(cases[1].data));
  // The boss's own CDTime of 30 is used, not the Countdown of 9 that stands beside it in the same
  // answer.
  EXPECT_EQ(ThiefInfo::getInstance().Countdown2, 30);
  EXPECT_EQ(ThiefInfo::getInstance().GveTimeCost, 60);
  EXPECT_EQ(ThiefInfo::getInstance().GveCashCost, 2);
  EXPECT_EQ(ui()->text("mc_timer", "txt_time")->defaultTextFormat().color, ArenaUI::kGveTimerColor);
  // The boss's Bonus was empty and opened no slideshow, so the first slide is this answer's.
  hub().responseExplore(answer(cases[4].data));
  ASSERT_EQ(slides.size(), 1u);
  EXPECT_EQ(slides[0].cards, Json::array({3}));
  EXPECT_EQ(slides[0].runes, Json::array({2}));
  EXPECT_EQ(slides[0].chips, Json::array({4}));
  EXPECT_EQ(slides[0].data, Json::array({0, 0, 0, 0})) << "an unreadable figure is not credited";
}

// The steps share one model and one screen and each starts from what the one before left, so their
// order matters.
TEST_F(ThiefAnswers, TheThiefListAndDetailKeepTheModelsRecordsInStep) {
  ThiefInfo& m = ThiefInfo::getInstance();
  // One thief is put in beforehand, so that an answer without a list can be seen to leave the
  // records alone.
  m.ThievesList = ThiefInfo::thievesOf(Json::parse(R"([{"UserThievesId": 4711, "HPCurrent": 8800, "FleeTime": 50}])"));
  hub().responseThieves(answer(R"({"Countdown": 10})"));
  EXPECT_EQ(ui(), nullptr) << "no list in the answer: nothing opens";
  EXPECT_EQ(m.ThievesList.size(), 1u);

  hub().responseThieves(answer(R"({"Countdown": 10, "Thieves": []})"));
  ASSERT_NE(ui(), nullptr);
  EXPECT_EQ(ui()->status, ArenaUI::STATE_THIEF_FIGHT);
  EXPECT_TRUE(m.ThievesList.empty()) << "an empty list counts";
  EXPECT_TRUE(ui()->verticalAchSlide->currentItems.empty());
  EXPECT_EQ(timerText(), "00:10");

  // The world's list, then a detail that writes the thief back.
  hub().openThievesListAction();
  ASSERT_TRUE(waitFor([&] { return m.ThievesList.size() == 1 && row(0); }));
  EXPECT_EQ(FeatureTest::text(row(0), "txt_type"), "Mystic thief");
  // The list's record with the same UserThievesId, 4711, takes over the detail's HP and flee time,
  // so going back to the list shows no stale figures.
  hub().responseThievesDetail(answer(R"({"Countdown": 300, "ThievesInfo": {"UserThievesId": 4711, "Type": 1,
      "HPCount": 12000, "HPCurrent": 4000, "FleeTime": 5000, "Status": 1}})"));
  EXPECT_EQ(ui()->status, ArenaUI::STATE_THIEF_DETAIL);
  EXPECT_EQ(m.ThievesList[0].HPCurrent, 4000);
  EXPECT_EQ(m.ThievesList[0].FleeTime, 5000);
  EXPECT_EQ(FeatureTest::text(detail(), "txt_fightAbility"), "4000/12000");

  // A detail without its thief: kept while the detail shows, else gone.
  hub().responseThievesDetail(answer(R"({"Countdown": 300})"));
  EXPECT_NE(m.ThievesInfoVo, nullptr);
  EXPECT_EQ(ui()->status, ArenaUI::STATE_THIEF_DETAIL);
  // Leaving the detail is what changes the outcome: the next answer also lacks its thief, but now
  // the target is cleared.
  ui()->setStatus(ArenaUI::STATE_THIEF_FIGHT);
  hub().responseThievesDetail(answer(R"({})"));
  EXPECT_EQ(m.ThievesInfoVo, nullptr);
  hub().responseGveBossDetail(answer(R"({})"));
  EXPECT_EQ(ui()->status, ArenaUI::STATE_THIEF_FIGHT) << "nothing opens";

  // The chat's pushes keep one placeholder until the next list.
  m.addPlaceholderThief();
  // The 12 marks the placeholder. After the second call the list still holds two records and the
  // time reads 600 again, so the placeholder was renewed and not joined by another.
  m.ThievesList.back().FleeTime = 12;
  m.addPlaceholderThief();
  ASSERT_EQ(m.ThievesList.size(), 2u);
  EXPECT_EQ(m.ThievesList.back().FleeTime, 600);
  EXPECT_EQ(m.ThievesList.back().HPCurrent, 9999);
  hub().responseThieves(answer(R"({"Thieves": [{"UserThievesId": 4711}]})"));
  ASSERT_EQ(m.ThievesList.size(), 1u);
  EXPECT_EQ(m.ThievesList[0].UserThievesId, 4711);
}

TEST_F(ThiefAnswers, TheJourneyBossListShowsItsStripRowsAndTheRulesWhenItCarriesTheCards) {
  hub().openGveBossListAction();
  ASSERT_TRUE(waitFor([&] { return ui() && ui()->status == ArenaUI::STATE_GVE_THIEF_FIGHT && row(2); }));
  ASSERT_TRUE(settled());
  EXPECT_EQ(ThiefInfo::getInstance().gveBossList.size(), 3u);
  EXPECT_EQ(FeatureTest::text(row(0), "txt_type"), "Ashen Colossus");
  EXPECT_TRUE(row(1)->receiveShown()) << "a beaten boss whose reward waits";
  EXPECT_FALSE(row(1)->field("txt_state")->visible());
  EXPECT_EQ(row(0)->status(), ThiefInfoBar::STATUS_SELECTED);
  card::arena::Gve_PlayerPointStatus* strip = ui()->playerPointStatus;
  EXPECT_TRUE(strip->visible());
  EXPECT_EQ(strip->field("txt_curRank")->text(), "37");
  EXPECT_EQ(strip->field("txt_curPoint")->text(), "1240");
  EXPECT_EQ(strip->field("txt_nextReward")->text(), "1500");
  EXPECT_FALSE(ui()->gve_RuleInfoPanel->isOpen()) << "the world's list carries no cards";

  // The list sits one level deeper under the same name, with actCards beside it. The two cards
  // become the two entries of the rules panel.
  hub().responseGveBossList(answer(R"({"journeyList": {"journeyList": [], "actCards": [4, 9]}})"));
  ASSERT_TRUE(ui()->gve_RuleInfoPanel->isOpen());
  EXPECT_EQ(ui()->gve_RuleInfoPanel->list()->datas.size(), 2u);
  EXPECT_TRUE(paused(ui()->verticalAchSlide)) << "the list holds still under the rules";
  tapName(ui()->gve_RuleInfoPanel, "btn_close");
  EXPECT_FALSE(ui()->gve_RuleInfoPanel->isOpen());
  EXPECT_FALSE(paused(ui()->verticalAchSlide));

  // RECEIVE on the beaten boss: its result on the list screen.
  hub().openGveBossListAction();
  // The empty list handed in above left no rows, so a second row with its reward waiting means
  // that the world's list is back.
  ASSERT_TRUE(waitFor([&] { return row(1) && row(1)->receiveShown(); }));
  ASSERT_TRUE(settled());
  tapName(row(1), "btn_receive");
  ASSERT_TRUE(waitFor([&] { return ui()->gveFightResultShown(); }));
  EXPECT_EQ(world->gameRequests("journey", "ReceiveBossReward")[0].params.at("userJourneyId"), "9002");
}

TEST_F(ThiefAnswers, TheBossDetailCarriesItsPictureRankingAndRules) {
  hub().openGveBossDetailAction("9001");
  ASSERT_TRUE(waitFor([&] { return ui() && ui()->status == ArenaUI::STATE_GVE_THIEF_DETAIL; }));
  ASSERT_TRUE(waitFor([&] { return detail()->loadCount <= 0 && !card::dialog::DataLoading::isShown(); }));
  EXPECT_EQ(world->gameRequests("journey", "GetJourneyDetail")[0].params.at("userJourneyId"), "9001");
  const auto& picture = detail()->bossPicture()->bitmapData();
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture->getPixel32(145, 125), 0xFF000000u) << "the world's picture, not the stand-in";
  EXPECT_EQ(FeatureTest::text(detail(), "txt_rank"), "Current MVP:");
  EXPECT_EQ(FeatureTest::text(detail(), "txt_playerName"), "Ilse Marrow");
  EXPECT_EQ(ThiefInfo::getInstance().GveTimeCost, 60);

  tapName(ui(), "Gve_BtnRule");
  ASSERT_TRUE(waitFor([&] { return ui()->gve_RuleInfoPanel->isOpen(); }));
  ASSERT_TRUE(settled());
  EXPECT_EQ(ui()->gve_RuleInfoPanel->list()->datas.size(), 5u);
}

TEST_F(ThiefAnswers, ThePointStripsButtonsOpenTheRewardsAndTheContributionsWhoseReceiveReloadsThem) {
  hub().openGveBossListAction();
  ASSERT_TRUE(waitFor([&] { return ui() && ui()->status == ArenaUI::STATE_GVE_THIEF_FIGHT; }));
  ASSERT_TRUE(settled());
  tapName(ui(), "txt_nextReward");
  ASSERT_TRUE(waitFor([&] { return ui()->pointExchangePanel->isOpen(); }));
  ASSERT_TRUE(settled());
  EXPECT_EQ(ui()->pointExchangePanel->list()->datas.size(), 9u);
  EXPECT_TRUE(paused(ui()->verticalAchSlide));
  tapName(ui()->pointExchangePanel, "btn_close");
  EXPECT_FALSE(ui()->pointExchangePanel->isOpen());
  EXPECT_FALSE(paused(ui()->verticalAchSlide));

  tapName(ui(), "btn_friendContribution");
  ASSERT_TRUE(waitFor([&] { return ui()->status == ArenaUI::STATE_GVE_FRIEND_CONTRIBUTION; }));
  ASSERT_TRUE(settled());
  EXPECT_EQ(ui()->verticalAchSlide->datas.size(), 2u);
  EXPECT_EQ(ui()->text("mc_gve_friendContributionTitle", "txt_friendNum")->text(), "2");
  auto* first = dynamic_cast<card::arena::Gve_FriendInfoBar*>(ui()->verticalAchSlide->currentItems[0]);
  ASSERT_NE(first, nullptr);
  tapName(first, "btn_receive");
  ASSERT_TRUE(waitFor([&] { return slides.size() == 1; }));
  EXPECT_EQ(world->gameRequests("journey", "ReceiveContributionPoint")[0].params.at("friendUid"), "600000");
  // This slideshow carries more figures than an exploration's four. Were the array shorter,
  // indexing it would fill in nulls and the comparison would fail.
  EXPECT_EQ(slides[0].data[5], 42);
  slides[0].closed();
  // The first request came from opening the screen, so the second is the reload after the close.
  ASSERT_TRUE(waitFor([&] { return sent("GetFriendContribution", "journey") == 2; }));
}

TEST_F(ThiefAnswers, TheJourneyBossRankingsAndTheirRewardsAreStatesEightToTwelve) {
  hub().openGveBossListAction();
  ASSERT_TRUE(waitFor([&] { return ui() && ui()->status == ArenaUI::STATE_GVE_THIEF_FIGHT; }));
  ASSERT_TRUE(settled());
  // A walk through the screens: each button is tapped on the screen the step before opened, and
  // btn_return leads somewhere else depending on where it is tapped. Moving a row breaks those
  // after it.
  const struct {
    const char* button;
    int state;
    const char* doValue;
    size_t rows;
  } steps[] = {{"btn_rank", ArenaUI::STATE_GVE_RANK, "GetPointRank", 6},
               {"btn_rankReward", ArenaUI::STATE_GVE_RANK_REWARD, "GetPointReward", 5},
               {"btn_return", ArenaUI::STATE_GVE_RANK, "GetPointRank", 6},
               {"btn_legionRank", ArenaUI::STATE_GVE_LEGION_RANK, "GetLegionRank", 4},
               {"btn_LegionRankReward", ArenaUI::STATE_GVE_LEGION_RANK_REWARD, "GetLegionPointReward", 4},
               {"btn_return", ArenaUI::STATE_GVE_LEGION_RANK, "GetLegionRank", 4},
               {"btn_myLegion", ArenaUI::STATE_GVE_LEGION_RANK, "GetMyLegionRank", 2},
               {"btn_return", ArenaUI::STATE_GVE_THIEF_FIGHT, "GetJourneyList", 3}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.button);
    const size_t before = sent(s.doValue, "journey");
    tapName(ui(), s.button);
    // The state alone would not do: btn_myLegion goes from the legion ranking to the same state,
    // so only one more request shows that the tap worked. Counting from before also allows for
    // requests repeated along the walk.
    ASSERT_TRUE(waitFor([&] { return sent(s.doValue, "journey") == before + 1 && ui() && ui()->status == s.state; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(ui()->verticalAchSlide->datas.size(), s.rows);
    if (s.state == ArenaUI::STATE_GVE_RANK_REWARD) {
      EXPECT_EQ(ui()->text("mc_gve_rankRewardTitle", "txt_point")->text(), "1240");
    }
    if (s.state == ArenaUI::STATE_GVE_LEGION_RANK_REWARD) {
      EXPECT_EQ(ui()->text("mc_gve_LegionRankRewardTitle", "txt_point")->text(), "30450");
    }
  }
  EXPECT_EQ(world->gameRequests("journey", "GetPointRank")[0].params.at("StartRank"), "1");
  EXPECT_EQ(world->gameRequests("journey", "GetPointRank")[0].params.at("Amount"), "150");
}

TEST_F(ThiefAnswers, ADetailFightsSlideshowGoesBackToTheDetailWhileItsTargetStands) {
  using card::fight::FightInfo;
  ThiefInfo& m = ThiefInfo::getInstance();
  auto& fights = card::fight::FightController::getInstance();
  const auto thief = ThiefInfoVo::fromThief(Json{{"UserThievesId", 4712}, {"Type", 2}, {"HPCurrent", 10}});
  const auto boss = ThiefInfoVo::fromJourneyBoss(Json{{"UserJourneyId", 9001}, {"HPCurrent", 10}});
  const auto beaten = ThiefInfoVo::fromThief(Json{{"UserThievesId", 4712}, {"HPCurrent", 0}});
  // It still has 5 HP, so its Status of 2 alone rules out the way back.
  const auto caught = ThiefInfoVo::fromThief(Json{{"UserThievesId", 4712}, {"HPCurrent", 5}, {"Status", 2}});
  const struct {
    // The first two cases meet every condition for going back; each later one breaks a single
    // condition: HP, status, fight type, fight record or target.
    const char* what;
    int type;
    bool battle;
    std::shared_ptr<ThiefInfoVo> target;
    int state;  // -1: no screen
  } cases[] = {{"a thief's detail", FightInfo::FIGHT_TYPE_THIEF_DETAIL, true, thief, ArenaUI::STATE_THIEF_DETAIL},
               {"a boss's detail", FightInfo::FIGHT_TYPE_GVE_FIGHT, true, boss, ArenaUI::STATE_GVE_THIEF_DETAIL},
               {"no HP left", FightInfo::FIGHT_TYPE_THIEF_DETAIL, true, beaten, -1},
               {"caught", FightInfo::FIGHT_TYPE_THIEF_DETAIL, true, caught, -1},
               {"from the list", FightInfo::FIGHT_TYPE_THIEF, true, thief, -1},
               {"not a battle's slideshow", FightInfo::FIGHT_TYPE_THIEF_DETAIL, false, thief, -1},
               {"no target", FightInfo::FIGHT_TYPE_GVE_FIGHT, true, nullptr, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hub().hideUI();
    FightInfo::getInstance().type = c.type;
    fights.fightVo = c.battle ? std::make_shared<card::fight::FightVo>() : nullptr;
    m.ThievesInfoVo = c.target;
    hub().backToDetailAfterFight();
    if (c.state < 0) {
      EXPECT_EQ(ui(), nullptr);
      continue;
    }
    ASSERT_NE(ui(), nullptr);
    EXPECT_EQ(ui()->status, c.state);
    EXPECT_EQ(detail()->shown(), c.target);
  }
}

}  // namespace
