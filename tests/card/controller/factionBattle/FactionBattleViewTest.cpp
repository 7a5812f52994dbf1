#include <gtest/gtest.h>

#include "FactionFixture.h"
#include "card/config/LanConfig.h"
#include "card/view/factionBattle/FactionBattleMap.h"
#include "card/view/factionBattle/FactionBattleView.h"
#include "platform/display/TextField.h"

namespace factiontest {
namespace {

using card::config::LanConfig;
using card::factionBattle::FactionBattleMap;
using card::factionBattle::FactionBattleView;

TEST(FactionStoneBar, TheBoundaryIsRedsShareOfTheBar) {
  struct Case {
    int red, blue;
    double offset;
  };
  const Case cases[] = {{0, 0, 136}, {0, 50, 0}, {50, 0, 272}, {100, 300, 68}, {300, 100, 204}, {1, 1, 136}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FactionBattleView::barOffset(c.red, c.blue), c.offset) << c.red << "/" << c.blue;
}

TEST(FactionNotice, AFightResultSignsOnlyGainsAndANoticeShowsAsItComes) {
  ASSERT_EQ(LanConfig::loadEdition("EN"), "");
  const auto won = FactionBattleView::noticeOf(Json{{"isWin", 1}, {"opponentName", "Bo"}, {"point", 0}, {"stone", 12}});
  EXPECT_EQ(won.line, LanConfig::replace(LanConfig::get("youWin"), "Bo"));
  EXPECT_EQ(won.points, "0");
  EXPECT_EQ(won.stones, "+12");
  const auto lost = FactionBattleView::noticeOf(Json{{"isWin", 0}, {"opponentName", "Kit"}, {"point", -3}, {"stone", 0}});
  EXPECT_EQ(lost.line, LanConfig::replace(LanConfig::get("youLost"), "Kit"));
  EXPECT_EQ(lost.points, "-3");
  const auto notice = FactionBattleView::noticeOf(Json("Ember Ford has fallen"));
  EXPECT_TRUE(notice.text);
  EXPECT_EQ(notice.line, "Ember Ford has fallen");
}

class FactionViewTest : public FactionTest {
 protected:
  void SetUp() override {
    FactionTest::SetUp();
    FactionBattleController::hooks().makeScreen = [] { return std::make_unique<FactionBattleView>(); };
    everyFrame([] { FactionBattleController::getInstance().update(); });
  }
  FactionBattleView* view() const { return dynamic_cast<FactionBattleView*>(controller().screen()); }
  platform::DisplayObjectContainer* panel(const std::string& name) const {
    return find<platform::DisplayObjectContainer>(view(), name);
  }
  bool onMap() const { return view() && view()->getStatus() == FactionScreen::UI_BATTLE_VIEW; }
  void openMapAsRed() {
    answer("JoinCamp", ok(Json{{"joinCamp", "Red Keep"}, {"campId", 1}}));
    answer("GetMapInfo", mapData(2, 600, 2));
    controller().requestBattleGroupInfoAction();
    ASSERT_TRUE(until([&] { return onMap(); }));
  }
  // A press and a release d apart at a castle's place on the screen.
  void pressAndRelease(int castleId, double d) {
    platform::DisplayObject* c = view()->map()->castleSprite(castleId);
    const auto r = c->getBounds(&stage());
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    stage().mouseMove(x, y);
    stage().mouseDown(x, y);
    stage().mouseMove(x + d, y);
    stage().mouseUp(x + d, y);
  }
};

TEST_F(FactionViewTest, TheSignUpPanelsJoinOpensTheFittedMapAndItsZoomButtonsSwitch) {
  answer("JoinCamp", ok(Json{{"joinCamp", "Red Keep"}, {"campId", 1}}));
  answer("GetMapInfo", mapData(2, 600, 1));
  controller().openFactionEntrance(ok(Json{{"actStatus", {{"openStatus", 1}, {"countDown", 300}}}, {"campId", 0}}));
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(text(panel("mc_SignUpPanel"), "txt_info"), LanConfig::get("signUpTime"));
  screenshot("faction-sign-up.png");
  tapName(panel("mc_SignUpPanel"), "btn_join");
  ASSERT_TRUE(until([&] { return onMap(); }));
  EXPECT_TRUE(view()->map()->fitted());
  screenshot("faction-map-fitted.png");
  tapName(panel("mc_FactionMapView"), "btn_zoomOut");
  EXPECT_FALSE(view()->map()->fitted());
  EXPECT_TRUE(controller().isFullScreen);
  until([&] { return !view()->map()->moving(); });
  screenshot("faction-map-full.png");
  tapName(panel("mc_FactionMapView"), "btn_zoomIn");
  EXPECT_TRUE(view()->map()->fitted());
  EXPECT_FALSE(controller().isFullScreen);
}

TEST_F(FactionViewTest, AtFullSizeATapSelectsACastleInReachAndItsAttackButtonAttacks) {
  openMapAsRed();
  FactionBattleMap* map = view()->map();
  tapName(panel("mc_FactionMapView"), "btn_zoomOut");
  ASSERT_TRUE(until([&] { return !map->moving(); }));
  // 15 apart is a drag; 14 apart a tap.
  pressAndRelease(3, 15);
  EXPECT_EQ(map->selected(), 0);
  pressAndRelease(3, 14);
  EXPECT_EQ(map->selected(), 3);
  EXPECT_TRUE(map->attackButton()->visible());
  // The own castle shows no attack button.
  pressAndRelease(2, 0);
  EXPECT_EQ(map->selected(), 2);
  EXPECT_FALSE(map->attackButton()->visible());
  // Two steps away cannot be chosen.
  pressAndRelease(8, 0);
  EXPECT_EQ(map->selected(), 2);
  pressAndRelease(1, 0);
  ASSERT_EQ(map->selected(), 1);
  answer("Attack", ok(Json{{"code", 1}, {"moveCD", 20}}));
  const auto r = map->attackButton()->getBounds(&stage());
  h.tap(r.x + r.width / 2, r.y + r.height / 2);
  ASSERT_TRUE(until([&] { return controller().currentMapIdx == 1; }));
  EXPECT_TRUE(until([&] { return !map->moving(); }));
}

TEST_F(FactionViewTest, TheOtherCampsHomeCastleCannotBeChosen) {
  answer("JoinCamp", ok(Json{{"joinCamp", "Blue Citadel"}, {"campId", 2}}));
  answer("GetMapInfo", mapData(2, 600, 2));
  controller().requestBattleGroupInfoAction();
  ASSERT_TRUE(until([&] { return onMap(); }));
  FactionBattleMap* map = view()->map();
  // Fitted: no drag test.
  pressAndRelease(1, 0);
  EXPECT_EQ(map->selected(), 0);
  pressAndRelease(3, 0);
  EXPECT_EQ(map->selected(), 3);
}

TEST_F(FactionViewTest, ANoticeShowsOnlyOverTheMapAndFadesOverFiveHundredFrames) {
  openMapAsRed();
  controller().openToolsShop();
  ASSERT_TRUE(until([&] { return view()->getStatus() == FactionScreen::UI_TOOLS_SHOP; }));
  controller().channelDataContainer.push_back(Json("Ember Ford has fallen"));
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_EQ(view()->banner()->parent(), nullptr);
  EXPECT_EQ(controller().channelDataContainer.size(), 1u);
  tapName(panel("mc_ToolsShop"), "btn_return");
  ASSERT_TRUE(until([&] { return view()->banner()->parent() != nullptr; }));
  EXPECT_TRUE(controller().channelDataContainer.empty());
  EXPECT_EQ(text(view()->banner(), "txt_info2"), "Ember Ford has fallen");
  EXPECT_TRUE(until([&] { return view()->banner()->parent() == nullptr; }));
}

TEST_F(FactionViewTest, TheWinnerBannerHoldsTapsUntilItStopsThenTheOverPanelShows) {
  answer("JoinCamp", ok(Json{{"joinCamp", "Red Keep"}, {"campId", 1}}));
  Json over = mapData(3, 600, 1);
  over["data"]["mapInfo"]["stoneCnt"] = Json{{"redForce", 200}, {"blueForce", 200}};
  answer("GetMapInfo", over);
  controller().requestBattleGroupInfoAction();
  ASSERT_TRUE(until([&] { return onMap(); }));
  EXPECT_EQ(text(view(), "txt_Name"), LanConfig::get("castleName21"));
  tapName(panel("mc_FactionMapView"), "btn_return");
  EXPECT_EQ(view()->getStatus(), FactionScreen::UI_BATTLE_VIEW);
  for (int i = 0; i < 70; ++i) h.frame();
  tapName(panel("mc_FactionMapView"), "btn_return");
  EXPECT_EQ(view()->getStatus(), FactionScreen::UI_BATTLE_OVER_VIEW);
  EXPECT_EQ(text(view(), "txt_winner"), LanConfig::get("castleName21"));
  screenshot("faction-over.png");
}

TEST_F(FactionViewTest, TheMysteryShopOffersOnlyWhatIsOpenAndPaidForAndReturnsWhereItCameFrom) {
  openMapAsRed();
  answer("GetExchangeShop",
         ok(Json{{"stoneNum", 120},
                 {"exchangeShop", Json::array({Json{{"exchangeId", 1}, {"isOpen", 1}, {"stoneNum", 100}, {"Num", 2}},
                                               Json{{"exchangeId", 2}, {"isOpen", 1}, {"stoneNum", 150}},
                                               Json{{"exchangeId", 3}, {"isOpen", 0}, {"stoneNum", 10}}})}}));
  controller().openMysteryShop();
  ASSERT_TRUE(until([&] { return view()->getStatus() == FactionScreen::UI_MYSTERY_SHOP; }));
  auto* list = find<platform::DisplayObjectContainer>(view(), "itemList");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->numChildren(), 3);
  auto greyed = [&](int i) {
    auto* row = dynamic_cast<platform::DisplayObjectContainer*>(list->getChildAt(i));
    return !row->getChildByName("btn_exchange")->filters().empty();
  };
  EXPECT_FALSE(greyed(0));
  EXPECT_TRUE(greyed(1));
  EXPECT_TRUE(greyed(2));
  EXPECT_EQ(text(dynamic_cast<platform::DisplayObjectContainer*>(list->getChildAt(0)), "txt_num"), "X2");
  EXPECT_EQ(dynamic_cast<platform::DisplayObjectContainer*>(list->getChildAt(2))->getChildByName("mc_arrow"), nullptr);
  answer("Exchange", ok(Json{{"stoneNum", 20}, {"exchangeId", 1}}));
  auto* button = dynamic_cast<platform::DisplayObjectContainer*>(list->getChildAt(0))->getChildByName("btn_exchange");
  const auto r = button->getBounds(&stage());
  h.tap(r.x + r.width / 2, r.y + r.height / 2);
  ASSERT_TRUE(until([&] { return dialogShows(LanConfig::replace(LanConfig::get("exchangeWarning"), "100", "")); }));
  tapName(main, "OK");
  ASSERT_TRUE(until([&] { return controller().stoneNum == 20; }));
  ASSERT_TRUE(until([&] { return dialogShows(LanConfig::get("LegionShopExchanged")); }));
  // The tip goes with a tap; then the shop's return.
  h.tap(480, 320);
  ASSERT_TRUE(until([&] { return !dialogShows(LanConfig::get("LegionShopExchanged")); }));
  tapName(panel("mc_MysteryShop"), "btn_return");
  EXPECT_EQ(view()->getStatus(), FactionScreen::UI_BATTLE_VIEW);
}

}  // namespace
}  // namespace factiontest
