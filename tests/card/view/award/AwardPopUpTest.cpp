/*
 * Drives the reward slideshow through FightController and RewardSlideshow, and checks its pages,
 * the credits to the profile and the order of the closing steps. SetUp seeds the profile and
 * installs hooks that append to one shared event list, so comparing that list shows both which
 * steps ran and in what order. A typical test calls a show function, turns pages with nextPage,
 * lets the last page leave with runOut and then compares. Waiting is done in bounded frame loops,
 * so a popup that gets stuck ends in a failed check instead of a hang.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../card/CardWidgetFixture.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/StandInFightScreen.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/res/award/CardRewardMc.h"
#include "card/view/award/AwardPopUp.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace cardwidget_test {
namespace {

using card::award::AwardPopUp;
using card::fight::FightController;
using card::fight::RewardSlideshow;
using card::user::UserInfo;

// Returns the text of the first visible field in list order. Every field up to that one must exist
// in the clip, because the lookup result is used without a null check. With none visible the
// result is empty.
std::string title(AwardPopUp& p) {
  for (const char* name : {"txt_congratulation", "txt_congratulation1", "txt_congratulation2"}) {
    auto* t = p.clip()->child<platform::TextField>(name);
    if (t->visible()) return t->text();
  }
  return "";
}

class AwardTest : public CardWidgetTest {
 protected:
  // The base SetUp must run first: it loads the texts and the card, rune and skill tables that the
  // popup's pages draw on. The hooks must be in place before a test shows a slideshow.
  void SetUp() override {
    CardWidgetTest::SetUp();
    main = stage().addNew<platform::Sprite>();
    main->setName("mainMc");
    screen = main->addNew<platform::Sprite>();
    AwardPopUp::Hooks hooks;
    hooks.mainClip = [this] { return main; };
    hooks.cardSend = [this](int id) { events.push_back("share " + std::to_string(id)); };
    AwardPopUp::setHooks(hooks);
    RewardSlideshow::Hooks battle;
    battle.battleExperience = [this] { events.push_back("experience"); };
    battle.magicFragmentGuide = [this] { events.push_back("magic guide"); };
    battle.thiefDetail = [this] { events.push_back("after close"); };
    RewardSlideshow::setHooks(battle);
    auto& profile = UserInfo::getInstance();
    // These starting figures are the base of the sums in the tests, for example 100 coins plus a
    // reward of 50 gives 150.
    profile.userInfoVo.Coins = 100;
    profile.userInfoVo.Ticket = 2;
    profile.userInfoVo.Cash = 7;
    profile.addDataHandler(UserInfo::USER_DATA_CHANGE, this,
                           [this](const Json&) { events.push_back("profile changed"); });
    battleScreen = stage().addNew<fight_standin::StandInFightScreen>();
    FightController::getInstance().fightView = battleScreen;
  }
  // The hooks are static and capture this fixture, so they are emptied before the fixture goes
  // away. The slideshow is reset first, and the base TearDown comes last because it destroys the
  // singletons.
  void TearDown() override {
    RewardSlideshow::reset();
    AwardPopUp::setHooks({});
    RewardSlideshow::setHooks({});
    CardWidgetTest::TearDown();
  }
  // Asked anew on each use, because the slideshow may replace the popup or drop it during a frame;
  // null means that it has closed.
  AwardPopUp* popup() { return RewardSlideshow::awardPopUp(); }
  // Frames until the page rests, then a tap; returns the page's title.
  std::string nextPage() {
    // State 0 is the slide-in and 1 is the resting page. popup() is tested before each read of the
    // state, since a frame can close the popup.
    for (int i = 0; i < 200 && popup() && popup()->animationState != 1; ++i) h.frame();
    if (!popup()) return "<closed>";
    // The title has to be read before the tap, which sets the change to the next page going.
    std::string t = title(*popup());
    h.tap(480, 320);
    return t;
  }
  // Runs frames without tapping, so it ends early only if the last page has already been tapped
  // away.
  void runOut() {
    for (int i = 0; i < 200 && popup(); ++i) h.frame();
  }

  platform::Sprite* main = nullptr;
  platform::Sprite* screen = nullptr;
  card::fight::FightScreen* battleScreen = nullptr;
  std::vector<std::string> events;
};

TEST_F(AwardTest, CoinsTicketsAndACardCreditTheProfileAtOnceAndTheCloseEndsTheBattleInOrder) {
  // The first array is read by position: coins, experience, an array holding the tickets, then
  // cash, which may be text. So 100 + 50 = 150 coins, 2 + 3 = 5 tickets and 7 + 5 = 12 cash. The
  // later arrays are cards, runes, magic chips, points reached and card chips.
  FightController::getInstance().showRewards(Json::array({50, 30, Json::array({3}), "5"}), Json::array({4, 1}),
                                             Json::array({2}), Json::array(), Json::array(), Json::array(),
                                             [this] { events.push_back("caller's callback"); });
  auto& vo = UserInfo::getInstance().userInfoVo;
  EXPECT_EQ(vo.Coins, 150);
  EXPECT_EQ(vo.Ticket, 5);
  EXPECT_EQ(vo.Cash, 12);
  // One showRewards call announces the profile twice, and the caller's callback is not among the
  // events yet.
  EXPECT_EQ(events, (std::vector<std::string>{"profile changed", "profile changed"}));
  events.clear();
  ASSERT_NE(popup(), nullptr);
  EXPECT_FALSE(main->mouseChildren()) << "the screens take no taps";
  EXPECT_EQ(popup()->x(), 960);
  popup()->addEventListener(AwardPopUp::REWARD_POPUP_CLOSE, [this](platform::Event&) { events.push_back("close event"); });

  std::vector<std::string> titles;
  // Five pages: coins with experience, tickets with cash, card 4, card 1 and rune 2.
  for (int i = 0; i < 5; ++i) titles.push_back(nextPage());
  EXPECT_EQ(titles, (std::vector<std::string>{card::config::LanConfig::get("congratulations5"),
                                              card::config::LanConfig::get("congratulations5"),
                                              card::config::LanConfig::get("congratulations1"),
                                              card::config::LanConfig::get("congratulations1"),
                                              card::config::LanConfig::get("congratulations3")}));
  EXPECT_TRUE(FightController::getInstance().fightView) << "held until the slideshow closes";
  runOut();
  EXPECT_EQ(popup(), nullptr);
  // The callback and the experience come before the popup's own close event, the thief detail
  // after it. Sharing comes last and names card 4 but not card 1; in the fixture's table their
  // Color values are 5 and 1.
  EXPECT_EQ(events, (std::vector<std::string>{"caller's callback", "experience", "close event", "after close",
                                              "share 4"}));
  EXPECT_FALSE(FightController::getInstance().fightView) << "the battle has ended";
  EXPECT_TRUE(main->mouseChildren());
}

// Without a hook of its own, the close puts the battle's experience into the
// profile; figures the record leaves out stay as they were.
TEST_F(AwardTest, TheCloseCreditsTheBattlesExperienceToTheProfile) {
  // Removes the experience hook set in SetUp, which would otherwise only log the step and leave
  // the profile unchanged.
  RewardSlideshow::setHooks({});
  auto& vo = UserInfo::getInstance().userInfoVo;
  vo.Level = 7;
  vo.Exp = 10;
  vo.PrevExp = 5;
  vo.NextExp = 300;
  auto record = std::make_shared<card::fight::FightVo>();
  record->ExtData = card::fight::ExtDatas{};
  record->ExtData->Exp = 120;
  // NextExp arrives as text and still ends up as the number 400. Exp is replaced and not added: 10
  // becomes 120, not 130.
  record->ExtData->NextExp = "400";
  FightController::getInstance().fightVo = record;
  FightController::getInstance().showRewards(Json::array({50}), Json::array(), Json::array(), Json::array(),
                                             Json::array(), Json::array());
  EXPECT_EQ(vo.Exp, 10) << "not before the close";
  for (int i = 0; i < 5 && popup(); ++i) nextPage();
  runOut();
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(vo.Exp, 120);
  EXPECT_EQ(vo.NextExp, 400);
  EXPECT_EQ(vo.PrevExp, 5);
  EXPECT_EQ(vo.Level, 7);
  FightController::getInstance().fightVo.reset();
}

TEST_F(AwardTest, PagesCountersAndTaps) {
  // With coins and experience null, the first page is skipped and the slideshow opens on the cost
  // page.
  FightController::getInstance().showRewards(Json::array({nullptr, nullptr, nullptr, 5}), Json::array(),
                                             Json::array(), Json::array({25}), Json::array(), Json::array());
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->type, AwardPopUp::TYPE_COST_REWARD);
  auto* cash = popup()->clip()->child<platform::TextField>("txt_cash");
  EXPECT_TRUE(cash->visible());
  EXPECT_FALSE(popup()->clip()->getChildByName("mc_ticket")->visible());
  EXPECT_EQ(cash->text(), "X 5");
  // With no ticket to show, the cash picture takes the height of mc_point.
  EXPECT_EQ(popup()->clip()->getChildByName("mc_cash")->y(), popup()->clip()->getChildByName("mc_point")->y());
  // A tap while sliding in does nothing.
  h.tap(10, 10);
  EXPECT_EQ(popup()->animationState, 0);
  nextPage();
  // The tap in nextPage does not switch the type at once, so frames must run until the next page
  // is filled.
  for (int i = 0; i < 200 && popup()->type != AwardPopUp::TYPE_CHIP_REWARD; ++i) h.frame();
  EXPECT_EQ(popup()->clip()->child<platform::TextField>("txt_itemName")->text(),
            card::config::LanConfig::get("magicChip") + "25");
  nextPage();
  runOut();
  // The magic guide step appears because a chip was awarded; it runs between the experience and
  // the thief detail.
  EXPECT_EQ(events, (std::vector<std::string>{"profile changed", "profile changed", "experience", "magic guide",
                                              "after close"}));
}

TEST_F(AwardTest, AnEmptySlideshowClosesInsideShowAndASecondOneReplacesTheFirst) {
  // Zero coins with 30 experience is still enough to open the data page.
  FightController::getInstance().showRewards(Json::array({0, 30}), Json::array(), Json::array(), Json::array(),
                                             Json::array(), Json::array(), [this] { events.push_back("first"); });
  EXPECT_EQ(UserInfo::getInstance().userInfoVo.Coins, 100) << "experience is not credited";
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->type, AwardPopUp::TYPE_DATA_REWARD);
  events.clear();
  // The first slideshow is still open here. Its callback is dropped: "first" never appears in the
  // events checked below.
  FightController::getInstance().showRewards(Json::array(), Json::array(), Json::array(), Json::array(),
                                             Json::array(), Json::array(), [this] { events.push_back("second"); });
  EXPECT_EQ(popup(), nullptr) << "nothing to show: closed inside show";
  // Filling always writes the (unchanged) figures back and announces them.
  EXPECT_EQ(events, (std::vector<std::string>{"profile changed", "profile changed", "second", "experience",
                                              "after close"}));
  EXPECT_FALSE(FightController::getInstance().fightView);
  h.frame();
  EXPECT_EQ(AwardPopUp::showing(), 0);
  EXPECT_TRUE(main->mouseChildren());
}

TEST_F(AwardTest, UnknownIdsShowTheTitleWithoutPictureOrName) {
  // None of 999, 0 and 77 is in the fixture's tables, yet each still gets a page. ChipId 2 is
  // looked up as a card, which gives the name Dryad and, with its Color of 2, two stars.
  FightController::getInstance().showRewards(Json::array(), Json::array({999, 0}), Json::array({77}), Json::array(),
                                             Json::array({300}), Json::array({{{"ChipId", 2}, {"Num", 4}}}));
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->type, AwardPopUp::TYPE_CARD_REWARD);
  EXPECT_EQ(popup()->itemIcon()->bitmapData(), nullptr);
  EXPECT_EQ(popup()->visibleStars(), 0);
  // Two calls, one for each unknown card, id 0 included.
  nextPage();
  nextPage();
  for (int i = 0; i < 200 && popup()->type != AwardPopUp::TYPE_CARD_CHIP_REWARD; ++i) h.frame();
  EXPECT_EQ(popup()->clip()->child<platform::TextField>("txt_itemName")->text(), "Dryad X 4");
  EXPECT_EQ(popup()->visibleStars(), 2);
  nextPage();
  for (int i = 0; i < 200 && popup()->type != AwardPopUp::TYPE_RUNE_REWARD; ++i) h.frame();
  EXPECT_EQ(popup()->clip()->child<platform::TextField>("txt_itemName")->text(), "");
  nextPage();
  for (int i = 0; i < 200 && popup()->type != AwardPopUp::TYPE_POINT_REACH; ++i) h.frame();
  EXPECT_EQ(popup()->clip()->child<platform::TextField>("txt_pointFinished")->text(),
            card::config::LanConfig::get("pointFinished") + "300");
  nextPage();
  runOut();
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(AwardTest, TheMazeClearSlideshowUsesItsTitlesAndEndsWithTheFinishedNotice) {
  // setHooks replaces the whole set, so the battle steps from SetUp no longer log anything here.
  RewardSlideshow::Hooks battle;
  battle.mazeExperience = [this](const Json& ext) { events.push_back("maze exp " + ext["Exp"].dump()); };
  battle.mazeFinished = [this] { events.push_back("finished notice"); };
  RewardSlideshow::setHooks(battle);
  // Coins go from 100 to 140. CardId and the one entry of SecondDropCard give a card page each,
  // hence the kinds 0, 3, 3 after the coin page.
  RewardSlideshow::showMazeExtraRewards(
      Json{{"Exp", 77}, {"Clear", {{"IsClear", 1}, {"Coins", 40}, {"CardId", 1}, {"SecondDropCard", {{{"CardId", 2}}}}}}});
  AwardPopUp* maze = RewardSlideshow::mazeFinalAwardPopUp();
  ASSERT_NE(maze, nullptr);
  EXPECT_EQ(UserInfo::getInstance().userInfoVo.Coins, 140);
  EXPECT_EQ(title(*maze), card::config::LanConfig::get("congratulations6"));
  std::vector<int> kinds;
  // The raw maze pointer may be used only while mazeFinalAwardPopUp() is not null, so the
  // condition asks again before each pass.
  for (int i = 0; i < 400 && RewardSlideshow::mazeFinalAwardPopUp(); ++i) {
    if (maze->animationState == 1) {
      kinds.push_back(maze->type);
      if (maze->type == AwardPopUp::TYPE_CARD_REWARD) {
        EXPECT_EQ(title(*maze), card::config::LanConfig::get("congratulations2"));
      }
      // A tap in the corner turns the page just as one in the middle does. The frame after it
      // takes the popup out of state 1, so no page is recorded twice.
      h.tap(1, 1);
    }
    h.frame();
  }
  EXPECT_EQ(kinds, (std::vector<int>{0, 3, 3}));
  EXPECT_EQ(RewardSlideshow::mazeFinalAwardPopUp(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"profile changed", "profile changed", "maze exp 77", "finished notice"}));

  // Nothing to show: it closes at once and the notice follows.
  events.clear();
  RewardSlideshow::showMazeExtraRewards(Json{{"Exp", 5}, {"Clear", {{"IsClear", 1}, {"Coins", 0}}}});
  EXPECT_EQ(RewardSlideshow::mazeFinalAwardPopUp(), nullptr);
  EXPECT_EQ(events.back(), "finished notice");
}

TEST_F(AwardTest, ThiefRewardAndCooldownPurchases) {
  // This popup is left open on purpose of the checks that follow needing no page turn; the reset
  // in TearDown disposes of it.
  RewardSlideshow::showThievesReward(Json{{"status", 1}, {"data", {{"AwardCards", {3}}}}});
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->type, AwardPopUp::TYPE_CARD_REWARD);
  RewardSlideshow::Hooks battle;
  battle.arenaSetTime = [this](int s) { events.push_back("timer " + std::to_string(s)); };
  battle.expense = [this](const std::string& name, int64_t cash) { events.push_back(name + " " + std::to_string(cash)); };
  RewardSlideshow::setHooks(battle);
  events.clear();
  card::arena::ThiefInfo::getInstance().Countdown2 = 900;
  // Cash falls from 7 to 2 and the countdown from 900 to 0. The timer is set first, then the
  // expense is reported, then the profile announces its change.
  RewardSlideshow::updateTime(Json{{"data", {{"Cash", 5}}}});
  EXPECT_EQ(card::arena::ThiefInfo::getInstance().Countdown2, 0);
  EXPECT_EQ(UserInfo::getInstance().userInfoVo.Cash, 2);
  // 2 - 50 would be -48, so the balance stops at 0, while the expense is still reported as the
  // full 50.
  RewardSlideshow::updateGveFightTime(Json{{"data", {{"Cash", 50}}}});
  EXPECT_EQ(UserInfo::getInstance().userInfoVo.Cash, 0) << "never below 0";
  EXPECT_EQ(events, (std::vector<std::string>{"timer 0", "清除盗贼冷却时间 5", "profile changed", "timer 0",
                                              "清除GVE战斗冷却时间 50", "profile changed"}));
}

}  // namespace
}  // namespace cardwidget_test
