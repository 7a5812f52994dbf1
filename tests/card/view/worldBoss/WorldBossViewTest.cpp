/*
 * Checks the world boss screen and the panel for automatic attacks. A boss record reaches the view
 * either through openScreen and the test server or straight through show, and the view derives
 * names, pictures, title, HP bar and flee countdown from it. Time passes only when a test advances
 * it, so slides and countdowns can be checked partway. The panel is made by the controller when a
 * list of fight results arrives, and its buttons send the player's choice back to that controller.
 * The cooldown, the flee time and the honour total are static in BossModel and shared by all
 * views.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "../../controller/worldBoss/BossFixture.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/worldBoss/WorldBossFightInfo.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/worldBoss/BossVo.h"
#include "platform/display/Bitmap.h"

namespace {

using namespace bosstest;
using card::worldBoss::AutoWorldBossView;
using card::worldBoss::BossVo;
using card::worldBoss::WorldBossFightInfo;

class WorldBossViewTest : public BossTest {
 protected:
  // A record of a boss with the world's cards.
  static BossVo record(int64_t hp, int64_t full, Json feeble = Json::array({9, 24})) {
    // The level is given as text and the other values as numbers, and the honour stands beside the
    // boss object, not inside it. Tests vary only the HP and the weak cards.
    return BossVo::read(Json{{"Boss",
                              {{"BossCardId", 19},
                               {"BossCardLevel", "7"},
                               {"FeebleCardId", feeble},
                               {"BossHp", full},
                               {"BossCurrentHp", hp}}},
                             {"MyHonor", 340}},
                        true);
  }
  // The flee time is set first, because applyBossData reads it to choose the title and to start or
  // stop the countdown.
  void show(const BossVo& vo, int fleeSeconds) {
    BossModel::bossEndTime = fleeSeconds;
    view()->applyBossData(vo);
  }
};

TEST_F(WorldBossViewTest, TheBossRecordShowsItsCardsHonourAndHp) {
  openScreen();
  EXPECT_EQ(text("bossNameTxt"), "Hell Card 19");
  EXPECT_EQ(text("txt_name1"), "Forest Card 9");
  EXPECT_EQ(text("txt_name2"), "Kingdom Card 24");
  EXPECT_EQ(text("txt_honor"), "120");
  EXPECT_EQ(text("txt_hp"), "76500/100000");
  // An hour or more is written with hours, a shorter time as minutes and seconds: 90 seconds give
  // "01:30" in a later test.
  EXPECT_EQ(text("txt_leftTime"), "1:00:00");
  // The order is the boss, then the first weak card, then the second.
  EXPECT_EQ(view()->cardsId(), (std::array<std::string, 3>{"19", "9", "24"}));
  ASSERT_NE(view()->headIcon()->bitmapData(), nullptr);
  // Each picture lies just beneath its frame, which takes the taps.
  platform::DisplayObject* frame = view()->part("mc_headIcon");
  // The picture must sit directly below the frame in the same parent. Above it, the picture would
  // cover the part that opens the card's detail.
  EXPECT_EQ(frame->parent()->getChildIndex(view()->headIcon()) + 1, frame->parent()->getChildIndex(frame));
  EXPECT_EQ(BossModel::totalHonor, "120");
  EXPECT_EQ(vo().honor, 120);
  screenshot("world-boss.png");

  // A weak card the game data lacks: an empty name; a record without weak
  // cards or boss leaves those parts empty.
  show(record(10, 100, Json::array({999, 24})), 60);
  EXPECT_EQ(text("txt_name1"), "");
  EXPECT_EQ(text("txt_name2"), "Kingdom Card 24");
  // An empty record has to clear what the previous one left behind, or the old boss would stay on
  // the screen.
  view()->applyBossData(BossVo::read(Json::object(), true));
  EXPECT_EQ(text("txt_name1"), "");
  EXPECT_EQ(text("txt_name2"), "");
  EXPECT_EQ(view()->headIcon()->bitmapData(), nullptr);
  EXPECT_EQ(view()->weakIcon(0)->bitmapData(), nullptr);
}

TEST_F(WorldBossViewTest, TheTitleShowsTheBossHereDeadOrFled) {
  // The HP is tested before the flee time: with both at 0 the boss counts as dead, not fled. The
  // countdown runs only with HP left and time remaining.
  const struct {
    const char* what;
    int64_t hp;
    int flee;
    int frame;
    bool counting;
    const char* left;
  } cases[] = {{"here", 500, 90, WorldBossView::TITLE_HERE, true, "01:30"},
               {"dead", 0, 90, WorldBossView::TITLE_DEAD, false, ""},
               {"fled", 500, 0, WorldBossView::TITLE_FLED, false, ""},
               {"dead and gone", 0, 0, WorldBossView::TITLE_DEAD, false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One view goes through all the cases, so each has to undo the title, timer and text of the
    // case before it.
    show(record(c.hp, 1000), c.flee);
    EXPECT_EQ(title(), c.frame);
    EXPECT_EQ(view()->endTimerRunning(), c.counting);
    EXPECT_EQ(text("txt_leftTime"), c.left);
  }
}

TEST_F(WorldBossViewTest, TheHpBarSlidesToItsShareAndNeverDividesByZero) {
  // Before any boss data the full HP is 0: the text changes, the bar stays.
  const double before = view()->hp->maskMc()->width();
  view()->updateHp(1500);
  EXPECT_EQ(view()->hp->txt_hp()->text(), "1500/0");
  // Long enough for a slide to end, so an unchanged width means that none was started.
  h.advance(400);
  EXPECT_DOUBLE_EQ(view()->hp->maskMc()->width(), before);

  show(record(3000, 3000), 100);
  h.advance(400);
  // Measured at full HP after the slide has ended; the checks below are shares of this width.
  const double full = view()->hp->maskMc()->width();
  view()->updateHp(1500);
  EXPECT_EQ(view()->hp->txt_hp()->text(), "1500/3000");
  // At 150 ms the bar is still wider than half, and after 350 ms in all it has reached 1500 / 3000
  // of the full width.
  h.advance(150);
  EXPECT_GT(view()->hp->maskMc()->width(), full / 2) << "still sliding";
  h.advance(200);
  EXPECT_NEAR(view()->hp->maskMc()->width(), full / 2, 0.5);
  EXPECT_EQ(title(), WorldBossView::TITLE_HERE);

  // HP 0: dead, the flee countdown stops and its text empties.
  view()->updateHp(0);
  EXPECT_EQ(title(), WorldBossView::TITLE_DEAD);
  EXPECT_FALSE(view()->endTimerRunning());
  EXPECT_EQ(text("txt_leftTime"), "");
  EXPECT_TRUE(boss().getBossDied());
}

TEST_F(WorldBossViewTest, TheFleeCountdownEndsWithTheBossFledAndItsDataAskedOnce) {
  // Prepared before the countdown ends, because its end asks for the boss again. The boss in this
  // answer still has 600 HP but no time left, so the title has to stay at fled after it is
  // applied.
  startWorld({{"worldboss.GetBoss.json", R"({"status":1,"data":{"Boss":{"BossCardId":19,"BossHp":1000,
      "BossCurrentHp":600},"BossFleeTime":0}})"}});
  show(record(600, 1000), 2);
  h.advance(1000);
  EXPECT_EQ(text("txt_leftTime"), "00:01");
  h.advance(1000);
  EXPECT_EQ(text("txt_leftTime"), "00:00");
  EXPECT_EQ(sent("GetBoss"), 0u);
  // "00:00" stays up for a full second. From 2 seconds the texts are 00:01 and 00:00, and only the
  // third second ends the countdown.
  h.advance(1000);
  EXPECT_EQ(title(), WorldBossView::TITLE_FLED);
  EXPECT_EQ(text("txt_leftTime"), "");
  EXPECT_FALSE(view()->endTimerRunning());
  ASSERT_TRUE(sentAndSettled("GetBoss", 1));
  // The answer again has a flee time of 0. If that counted as another end, the view would keep
  // asking, so five more seconds must bring no second request.
  h.advance(5000);
  ASSERT_TRUE(settled());
  EXPECT_EQ(sent("GetBoss"), 1u);
  EXPECT_EQ(title(), WorldBossView::TITLE_FLED);
}

TEST_F(WorldBossViewTest, ClearingTheCooldownCostsTenForEveryBegunMinute) {
  const struct {
    // Minutes are rounded up and cost 10 each: 60 seconds are one minute and cost 10, 61 begin a
    // second and cost 20, 601 begin an eleventh and cost 110. Zero and negative times cost
    // nothing.
    double seconds;
    int price;
  } prices[] = {{0, 0}, {-3, 0}, {1, 10}, {60, 10}, {61, 20}, {600, 100}, {601, 110}};
  for (const auto& p : prices) EXPECT_EQ(WorldBossView::clearPrice(p.seconds), p.price) << p.seconds;

  openScreen();
  BossModel::canLineUpCd = 0;
  tapName(view(), "btn_plusTime");
  EXPECT_TRUE(dialogs().empty()) << "no cooldown, nothing to buy";
  for (auto [seconds, named] : {std::pair{61, "20 diamonds"}, std::pair{60, "10 diamonds"}}) {
    SCOPED_TRACE(seconds);
    BossModel::canLineUpCd = seconds;
    tapName(view(), "btn_plusTime");
    ASSERT_TRUE(dialogShows("Clear the cool-down for " + std::string(named)));
    // Cancelling has to close the question and leave the cooldown as it was; the purchase below
    // relies on that.
    tapName(main, "CANCEL");
    EXPECT_FALSE(dialogShows("Clear the cool-down"));
  }
  // The cooldown is still 60 from the last round, so the button asks again. After OK the request
  // goes out and the cooldown drops to 0.
  tapName(view(), "btn_plusTime");
  tapName(main, "OK");
  ASSERT_TRUE(sentAndSettled("BuyTime", 1));
  EXPECT_EQ(BossModel::canLineUpCd, 0);
  EXPECT_EQ(vo().Cash, 310);
}

TEST_F(WorldBossViewTest, ACardsFrameOpensItsDetailWithTheBossAtItsLevel) {
  openScreen();
  auto& popup = card::card::ItemSkillView::getInstance();
  tapName(view(), "mc_headIcon");
  ASSERT_TRUE(popup.isOpen());
  ASSERT_NE(popup.item(), nullptr);
  // Holding a share of the record keeps it alive, whatever the popup does with its item.
  std::shared_ptr<card::card::CardVo> shown = popup.item()->cardVo();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->CardId, 19);
  EXPECT_EQ(shown->Level, 10) << "the boss's level";
  // The level belongs to this one boss. Written into the shared record, it would show up wherever
  // card 19 is displayed.
  EXPECT_EQ(card::factory::VoFactory::getInstance().getCardVo(19)->Level, 0) << "the static record stays";
  popup.closeView();
  tapName(view(), "weakCard2Mc");
  ASSERT_TRUE(popup.isOpen());
  ASSERT_NE(popup.item()->cardVo(), nullptr);
  EXPECT_EQ(popup.item()->cardVo()->CardId, 24);
}

// The panel of the automatic attack.
TEST_F(WorldBossViewTest, TheResultListKeepsTwelveRowsAliveAndOpensAtItsEnd) {
  // Row n is built from i = n - 1, so row 30 has 100 + 29 = 129 coins, 30 + 29 = 59 honour and win
  // 29 % 3 = 2.
  Json rows = Json::array();
  for (int i = 0; i < 30; ++i) rows.push_back({{"coins", 100 + i}, {"exp", 10}, {"honor", 30 + i}, {"win", i % 3}});
  boss().responseAutoAttackWorldBossList(Json{{"status", 1}, {"fightResultList", rows}});
  AutoWorldBossView* p = panel();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->running()) << "a new panel starts idle";
  EXPECT_FALSE(p->choiceShown());
  EXPECT_EQ(p->v->datas.size(), 30u);
  // All 30 results are kept as data while only a few have a row object. The last row object
  // therefore belongs to the last result only when the list stands at its end.
  EXPECT_LE(p->v->currentItems.size(), 12u);
  auto* last = dynamic_cast<WorldBossFightInfo*>(p->v->currentItems.back());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->field("txt_id")->text(), "No. 30") << "the list opens at its end";
  EXPECT_EQ(last->field("txt_honor")->text(), "+59 Honour");
  EXPECT_EQ(last->field("txt_gold")->text(), "129");
  // Row 30 has win 2 (lost), row 29 win 1, row 28 win 0 (neither mark).
  EXPECT_TRUE(last->shows("mc_fail"));
  EXPECT_FALSE(last->shows("mc_success"));
  auto* before = dynamic_cast<WorldBossFightInfo*>(p->v->currentItems[p->v->currentItems.size() - 2]);
  EXPECT_TRUE(before->shows("mc_success"));
  auto* neither = dynamic_cast<WorldBossFightInfo*>(p->v->currentItems[p->v->currentItems.size() - 3]);
  EXPECT_FALSE(neither->shows("mc_success"));
  EXPECT_FALSE(neither->shows("mc_fail"));
  EXPECT_EQ(boss().datas.size(), 30u);
  EXPECT_EQ(p->field("txt_money")->text(), "320");

  WorldBossFightInfo first;
  // The row's number comes from seq in its data, so a row can be filled without a list.
  first.setDatas(Json{{"seq", 1}, {"coins", 5}, {"exp", 1}, {"honor", 2}, {"win", 1}});
  EXPECT_EQ(first.field("txt_id")->text(), "No. 1");
}

TEST_F(WorldBossViewTest, ThePanelsModeChoiceShowsThePricesAndItsReturnLeavesTheAttackOff) {
  openScreen();
  // Even an empty result list makes the panel, which is all that this test needs to begin.
  boss().responseAutoAttackWorldBossList(Json{{"fightResultList", Json::array()}});
  ASSERT_NE(panel(), nullptr);
  // The prices are asked for at each tap, and the choice appears only once they have come, hence
  // the rising request counts further down.
  tapName(panel(), "btn_attack");
  ASSERT_TRUE(sentAndSettled("AutoFightPrice", 1));
  ASSERT_TRUE(panel()->choiceShown());
  EXPECT_EQ(panel()->field("txt_5times")->text(), "50 diamonds, the cool-down of each attack cleared");
  EXPECT_EQ(panel()->field("txt_3times")->text(), "30 diamonds, the cool-down of each attack cleared");
  EXPECT_EQ(boss().autoAttack5TimesPrice, 50);
  screenshot("world-boss-auto-choice.png");
  // The choice's own return.
  platform::DisplayObject* choice = panel()->part("mc_autoTypeSelect");
  tapName(dynamic_cast<platform::DisplayObjectContainer*>(choice), "btn_return");
  EXPECT_FALSE(panel()->choiceShown());
  EXPECT_FALSE(boss().isAutoAttackBoss);
  EXPECT_NE(panel(), nullptr) << "the panel stays";

  // Three times: running, then back to idle when the attack ends.
  tapName(panel(), "btn_attack");
  ASSERT_TRUE(sentAndSettled("AutoFightPrice", 2));
  tapName(panel(), "btn_3times");
  EXPECT_TRUE(panel()->running());
  EXPECT_FALSE(panel()->choiceShown());
  EXPECT_EQ(boss().autoAttackNum, 3);
  ASSERT_TRUE(sentAndSettled("AutoLineUp", 1));
  // Pausing switches off both the panel's running state and the controller's attack flag, so the
  // next tap on attack starts with the choice again.
  tapName(panel(), "btn_pause");
  EXPECT_FALSE(panel()->running());
  EXPECT_FALSE(boss().isAutoAttackBoss);

  // Endless: the cooldown from the boss data, then running.
  tapName(panel(), "btn_attack");
  ASSERT_TRUE(sentAndSettled("AutoFightPrice", 3));
  tapName(panel(), "btn_auto");
  // The first GetBoss came from openScreen. The endless mode asks a second time, since it needs
  // the current cooldown before it can run.
  ASSERT_TRUE(sentAndSettled("GetBoss", 2));
  EXPECT_TRUE(panel()->running());
  EXPECT_EQ(boss().autoAttackNum, WorldBossController::kEndless);
  screenshot("world-boss-auto-running.png");

  // The panel's return stops the attack and closes it; a result list that
  // comes later makes a new, idle panel.
  tapName(panel(), "btn_return");
  EXPECT_EQ(panel(), nullptr);
  EXPECT_FALSE(boss().isAutoAttackBoss);
  EXPECT_FALSE(boss().autoAttackTimerRunning());
  // A result may still arrive after the panel was closed. It makes a new panel but must not start
  // the attack again.
  boss().responseAutoAttackWorldBossList(Json{{"fightResultList", Json::array({{{"win", 1}}})}});
  ASSERT_NE(panel(), nullptr);
  EXPECT_FALSE(panel()->running());
  ASSERT_TRUE(settled());
}

}  // namespace
