#include <gtest/gtest.h>

#include "FactionFixture.h"
#include "card/chat/ChatMarkup.h"
#include "card/config/LanConfig.h"
#include "card/util/slide/HorizontalAchSlide.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/factionBattle/ExchangeItemBanner.h"
#include "card/view/factionBattle/FactionBattleMap.h"
#include "card/view/factionBattle/FactionBattleView.h"
#include "card/view/shop/GoodsItem.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace factiontest {
namespace {

using card::config::LanConfig;
using card::factionBattle::CastleVo;
using card::factionBattle::ExchangeItemBanner;
using card::factionBattle::FactionBattleMap;
using card::factionBattle::FactionBattleView;

TEST(FactionStoneBar, TheBoundaryIsRedsShareOfTheBar) {
  struct Case {
    int red, blue;
    double offset;
  };
  const Case cases[] = {{0, 0, 136}, {0, 50, 0}, {50, 0, 272}, {100, 300, 68}, {300, 100, 204}, {1, 1, 136}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(FactionBattleView::barOffset(c.red, c.blue), c.offset) << c.red << "/" << c.blue;
}

TEST(FactionNotice, AFightResultSignsOnlyGainsAndANoticeShowsAsItComes) {
  ASSERT_EQ(LanConfig::loadEdition("EN"), "");
  const auto won = FactionBattleView::noticeOf(Json{{"isWin", 1}, {"opponentName", "Bo"}, {"point", 0}, {"stone", 12}});
  EXPECT_EQ(won.line, LanConfig::replace(LanConfig::get("youWin"), "Bo"));
  EXPECT_EQ(won.points, "0");
  EXPECT_EQ(won.stones, "+12");
  const auto lost =
      FactionBattleView::noticeOf(Json{{"isWin", 0}, {"opponentName", "Kit"}, {"point", -3}, {"stone", 0}});
  EXPECT_EQ(lost.line, LanConfig::replace(LanConfig::get("youLost"), "Kit"));
  EXPECT_EQ(lost.points, "-3");
  const auto notice = FactionBattleView::noticeOf(Json("Ember Ford has fallen"));
  EXPECT_TRUE(notice.text);
  EXPECT_EQ(notice.line, "Ember Ford has fallen");
  // The chat's pushes may carry a string of the wire's whole length: the
  // banner's line is held to a player's chat line.
  const std::string run(65535, 'a');
  for (const Json& entry : {Json(run), Json{{"isWin", 1}, {"opponentName", run}, {"point", 1}, {"stone", 1}}}) {
    const auto n = FactionBattleView::noticeOf(entry);
    EXPECT_LE(n.line.size(), card::chat::markup::kMaxPlayerLineChars) << entry.dump().substr(0, 40);
    EXPECT_NE(n.line.find(std::string(100, 'a')), std::string::npos);
  }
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
  // A press, moves in steps of at most 10 units and a release, one frame
  // apart, as a finger drags.
  void dragOnStage(double x1, double y1, double x2, double y2) {
    platform::Stage& s = stage();
    s.mouseMove(x1, y1);
    s.mouseDown(x1, y1);
    const int steps = std::max(1, static_cast<int>(std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / 10));
    for (int i = 1; i <= steps; ++i) {
      s.mouseMove(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
      h.frame();
    }
    s.mouseUp(x2, y2);
    h.frame();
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

TEST_F(FactionViewTest, AtFullSizeADragInTheMapAreaMovesTheMapWithinItsBounds) {
  openMapAsRed();
  FactionBattleMap* map = view()->map();
  // Fitted, a drag moves nothing.
  dragOnStage(400, 400, 300, 300);
  EXPECT_DOUBLE_EQ(map->x(), 0);
  EXPECT_DOUBLE_EQ(map->y(), FactionBattleMap::kAreaTop);
  tapName(panel("mc_FactionMapView"), "btn_zoomOut");
  ASSERT_FALSE(map->fitted());
  // Dragged at once after FULL, while the camera still eases to the
  // marker: the drag takes over from the camera.
  const double x0 = map->x(), y0 = map->y();
  dragOnStage(400, 400, 300, 330);
  for (int i = 0; i < 30; ++i) h.frame();
  EXPECT_DOUBLE_EQ(map->x(), std::clamp(x0 - 100, FactionBattleMap::kMinX, 0.0));
  EXPECT_DOUBLE_EQ(map->y(), std::clamp(y0 - 70, FactionBattleMap::kMinY, FactionBattleMap::kAreaTop));
  struct Case {
    double x1, y1, x2, y2;
    double x, y;  // where three such drags leave the map
  };
  // Far drags stop at the map's edges.
  const Case cases[] = {{700, 600, 20, 70, FactionBattleMap::kMinX, FactionBattleMap::kMinY},
                        {20, 70, 790, 630, 0, FactionBattleMap::kAreaTop},
                        {700, 100, 100, 100, FactionBattleMap::kMinX, FactionBattleMap::kAreaTop},
                        {100, 600, 700, 100, 0, FactionBattleMap::kMinY}};
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) dragOnStage(c.x1, c.y1, c.x2, c.y2);
    EXPECT_DOUBLE_EQ(map->x(), c.x) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    EXPECT_DOUBLE_EQ(map->y(), c.y) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  }
  // A press outside the map area (on the side panel) drags nothing, and a
  // drag that leaves the area stops where it left.
  const double xs = map->x(), ys = map->y();
  dragOnStage(900, 300, 500, 200);
  EXPECT_DOUBLE_EQ(map->x(), xs);
  EXPECT_DOUBLE_EQ(map->y(), ys);
  dragOnStage(300, 300, -50, 300);
  EXPECT_DOUBLE_EQ(map->x(), xs - 290) << "the last move inside the area was at 10";
  dragOnStage(500, 300, 200, 300);
  EXPECT_DOUBLE_EQ(map->x(), xs - 590);
  // A drag is no tap: nothing is chosen by it.
  EXPECT_EQ(map->selected(), 0);
}

// Each castle's player count stands on the map, 25 screen units above the
// top-left corner of the castle's name at either zoom, in the names' size;
// the castle itself is only its picture and name, so the arrow over a chosen
// castle stands half that height and 30 units above it.
TEST_F(FactionViewTest, TheCountLabelsStand25ScreenUnitsAboveTheNamesAndTheArrowByTheCastleAlone) {
  openMapAsRed();
  FactionBattleMap* map = view()->map();
  std::vector<platform::DisplayObjectContainer*> labels;
  for (int i = 0; i < map->numChildren(); ++i)
    if (map->getChildAt(i)->name() == "mc_mapPlayerNum")
      labels.push_back(dynamic_cast<platform::DisplayObjectContainer*>(map->getChildAt(i)));
  ASSERT_EQ(labels.size(), 21u);
  auto check = [&](const char* zoom, double size) {
    for (int id = 1; id <= 21; ++id) {
      platform::DisplayObjectContainer* castle = map->castleSprite(id);
      auto* name = dynamic_cast<platform::TextField*>(castle->getChildByName("txt_castleName"));
      auto* count = find<platform::TextField>(labels[static_cast<size_t>(id - 1)], "txt_castleInfo");
      ASSERT_TRUE(name && count) << zoom << " castle " << id;
      EXPECT_EQ(castle->getChildByName("txt_castleInfo"), nullptr);
      const platform::Point n = name->localToGlobal({0, 0}), c = count->localToGlobal({0, 0});
      EXPECT_NEAR(c.x, n.x, 1e-6) << zoom << " castle " << id;
      EXPECT_NEAR(c.y, n.y - 25, 1e-6) << zoom << " castle " << id;
      EXPECT_EQ(count->defaultTextFormat().size, size) << zoom << " castle " << id;
      EXPECT_EQ(name->defaultTextFormat().size, size) << zoom << " castle " << id;
      // Picture (its height above the origin) and name only.
      const double picture = 50 + 10 * controller().castleConfig[static_cast<size_t>(id - 1)].castleType;
      EXPECT_NEAR(castle->height(), picture + std::max(34.0, name->y() + name->height()), 1e-6)
          << zoom << " castle " << id;
    }
    // Castle 3 is next to the player's castle 2.
    pressAndRelease(3, 0);
    ASSERT_EQ(map->selected(), 3) << zoom;
    platform::DisplayObject* arrow = map->getChildByName("mc_Arrow");
    const CastleVo& vo = controller().castleConfig[2];
    EXPECT_NEAR(arrow->y(), vo.y - map->castleSprite(3)->height() / 2 - 30, 1e-6) << zoom;
  };
  ASSERT_TRUE(map->fitted());
  check("fitted", 40);
  // Hidden until the all-map information tool opens them.
  EXPECT_FALSE(find<platform::TextField>(labels[0], "txt_castleInfo")->visible());
  view()->openAllMapPointInfo();
  for (auto* l : labels) EXPECT_TRUE(find<platform::TextField>(l, "txt_castleInfo")->visible());
  tapName(panel("mc_FactionMapView"), "btn_zoomOut");
  ASSERT_TRUE(until([&] { return !map->moving(); }));
  check("full size", 22);
  view()->closeAllMapPointInfo();
  for (auto* l : labels) EXPECT_FALSE(find<platform::TextField>(l, "txt_castleInfo")->visible());
}

// The map screen has no background: its frame (the top strip and the button
// column) and the map must hide whatever lies behind the screen, at either
// zoom, and so must the panels on the screen's background.
TEST_F(FactionViewTest, NothingBehindTheScreenShowsThroughTheMapOrItsFrame) {
  openMapAsRed();
  auto* lobby = stage().addChildAt(std::make_unique<platform::Sprite>(), 0);
  // What the stage shows over a lobby of that colour.
  auto shot = [&](uint32_t colour) {
    lobby->graphics().clear();
    lobby->graphics().beginFill(colour);
    lobby->graphics().drawRect(0, 0, 960, 640);
    lobby->graphics().endFill();
    auto data = platform::BitmapData::create(960, 640, false, 0xFF000000);
    data->draw(stage());
    return data;
  };
  auto check = [&](const char* screen) {
    const auto green = shot(0x00FF00), magenta = shot(0xFF00FF);
    int through = 0, first = -1;
    for (int y = 0; y < 640; ++y)
      for (int x = 0; x < 960; ++x)
        if (green->getPixel(x, y) != magenta->getPixel(x, y)) {
          if (first < 0) first = y * 960 + x;
          ++through;
        }
    EXPECT_EQ(through, 0) << screen << ": the lobby shows through " << through << " pixels, the first at "
                          << first % 960 << "," << first / 960;
  };
  ASSERT_TRUE(view()->map()->fitted());
  check("the fitted map");
  tapName(panel("mc_FactionMapView"), "btn_zoomOut");
  ASSERT_TRUE(until([&] { return !view()->map()->moving(); }));
  check("the map at full size");
  controller().openToolsShop();
  ASSERT_TRUE(until([&] { return view()->getStatus() == FactionScreen::UI_TOOLS_SHOP; }));
  check("the tools shop");
  stage().removeChild(lobby);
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

TEST_F(FactionViewTest, TheMysteryShopOffersOnlyWhatIsOpenAndPaidForShowsItsCardsAndReturnsWhereItCameFrom) {
  loadDefaultStaticData();
  openMapAsRed();
  answer("GetExchangeShop",
         ok(Json{{"stoneNum", 120},
                 {"exchangeShop",
                  Json::array({Json{{"exchangeId", 1}, {"itemId", 5}, {"isOpen", 1}, {"stoneNum", 100}, {"Num", 2}},
                               Json{{"exchangeId", 2}, {"itemId", 9}, {"Type", 1}, {"isOpen", 1}, {"stoneNum", 150}},
                               Json{{"exchangeId", 3}, {"itemId", 5}, {"isOpen", 0}, {"stoneNum", 10}}})}}));
  controller().openMysteryShop();
  ASSERT_TRUE(until([&] { return view()->getStatus() == FactionScreen::UI_MYSTERY_SHOP; }));
  ASSERT_NE(view()->itemList(), nullptr);
  auto rows = [&] {
    std::vector<ExchangeItemBanner*> out;
    for (platform::DisplayObject* o : view()->itemList()->currentItems)
      out.push_back(dynamic_cast<ExchangeItemBanner*>(o));
    return out;
  };
  ASSERT_EQ(rows().size(), 3u);
  auto shown = [](platform::DisplayObjectContainer* row, const char* name) {
    auto* o = find<platform::DisplayObject>(row, name);
    return o && o->visible();
  };
  // Open and paid for; open but too dear; locked (the lock, no arrow).
  EXPECT_TRUE(rows()[0]->enabled());
  EXPECT_FALSE(rows()[1]->enabled());
  EXPECT_FALSE(rows()[2]->enabled());
  EXPECT_FALSE(shown(rows()[0], "img_editLock"));
  EXPECT_FALSE(shown(rows()[1], "img_editLock"));
  EXPECT_TRUE(shown(rows()[2], "img_editLock"));
  EXPECT_EQ(text(rows()[0], "txt_count"), "X2");
  EXPECT_EQ(text(rows()[0], "txt_stonePrice"), "100");
  EXPECT_TRUE(shown(rows()[0], "mc_arrow"));
  EXPECT_FALSE(shown(rows()[2], "mc_arrow")) << "the last item points nowhere";
  ASSERT_TRUE(rows()[1]->cardVo);
  EXPECT_EQ(rows()[1]->cardVo->IsChip, 1);
  EXPECT_TRUE(rows()[2]->itemPic()->filters().size() > 0) << "a locked item's card is greyed";

  // A greyed button asks nothing.
  auto tapOn = [&](platform::DisplayObject* o) {
    const auto r = o->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
  };
  tapOn(find<platform::DisplayObject>(rows()[1], "btn_exchange"));
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_EQ(view()->selectedItem(), 1);
  EXPECT_FALSE(dialogShows(LanConfig::replace(LanConfig::get("exchangeWarning"), "150", rows()[1]->cardVo->CardName)));

  // The card's picture opens its detail; the list waits for it.
  tapOn(rows()[0]->itemPic());
  ASSERT_TRUE(until([&] { return card::card::ItemSkillView::getInstance().isOpen(); }));
  EXPECT_TRUE(static_cast<card::util::AchSlide*>(view()->itemList())->pause());
  card::card::ItemSkillView::getInstance().closeView();
  ASSERT_TRUE(until([&] { return !static_cast<card::util::AchSlide*>(view()->itemList())->pause(); }));

  answer("Exchange", ok(Json{{"stoneNum", 20}, {"exchangeId", 1}}));
  const std::string name = rows()[0]->cardVo->CardName;
  tapOn(find<platform::DisplayObject>(rows()[0], "btn_exchange"));
  ASSERT_TRUE(until([&] { return dialogShows(LanConfig::replace(LanConfig::get("exchangeWarning"), "100", name)); }));
  tapName(main, "OK");
  ASSERT_TRUE(until([&] { return controller().stoneNum == 20; }));
  ASSERT_TRUE(until([&] { return dialogShows(LanConfig::get("LegionShopExchanged")); }));
  // The rows are filled again: the next item is open, but 20 stones pay for none.
  EXPECT_EQ(text(panel("mc_MysteryShop"), "txt_stoneNum"), "20");
  EXPECT_FALSE(rows()[0]->enabled());
  EXPECT_TRUE(shown(rows()[2], "img_editLock")) << "exchanging the first opens the second, not the third";
  // The tip goes with a tap; then the shop's return.
  h.tap(480, 320);
  ASSERT_TRUE(until([&] { return !dialogShows(LanConfig::get("LegionShopExchanged")); }));
  tapName(panel("mc_MysteryShop"), "btn_return");
  EXPECT_EQ(view()->getStatus(), FactionScreen::UI_BATTLE_VIEW);
  EXPECT_EQ(view()->itemList(), nullptr);
}

TEST_F(FactionViewTest, TheToolsShopsRowsSelectByTapNotByDragAndBuyTheSelectedOne) {
  openMapAsRed();
  answer(
      "GetProps",
      ok(Json{{"props",
               Json::array(
                   {Json{{"PropId", 1}, {"Name", "War Horn"}, {"Description", "Attack|One use"}, {"Price", 20}},
                    Json{{"PropId", 4}, {"Name", "Scout's Map"}, {"Description", "See all|$0 left"}, {"Price", 50}}})},
              {"cash", 320},
              {"mapPropExpire", 90}}));
  controller().openToolsShop();
  ASSERT_TRUE(until([&] { return view()->getStatus() == FactionScreen::UI_TOOLS_SHOP; }));
  ASSERT_NE(view()->toolsList(), nullptr);
  const auto& items = view()->toolsList()->currentItems;
  ASSERT_EQ(items.size(), 2u);
  auto* horn = dynamic_cast<card::shop::GoodsItem*>(items[0]);
  auto* scout = dynamic_cast<card::shop::GoodsItem*>(items[1]);
  ASSERT_TRUE(horn && scout);
  EXPECT_EQ(text(panel("mc_ToolsShop"), "txt_cash"), "320");
  // The scout's time left runs down in its row.
  const std::string before = scout->descTxt()->text();
  ASSERT_TRUE(until([&] { return scout->descTxt()->text() != before; }));

  // A drag along the list selects nothing; a tap selects the row.
  const auto r = scout->getBounds(&stage());
  const double x = r.x + r.width / 2, y = r.y + r.height / 2;
  stage().mouseMove(x, y);
  stage().mouseDown(x, y);
  stage().mouseMove(x, y - 30);
  stage().mouseUp(x, y - 30);
  for (int i = 0; i < 30; ++i) h.frame();
  EXPECT_EQ(view()->selectedTool(), -1);
  const auto at = scout->getBounds(&stage());
  h.tap(at.x + at.width / 2, at.y + at.height / 2);
  ASSERT_TRUE(until([&] { return view()->selectedTool() == 4; }));
  EXPECT_TRUE(scout->isSelected);
  tapName(panel("mc_ToolsShop"), "btn_buy");
  EXPECT_TRUE(
      until([&] { return dialogShows(LanConfig::replace(LanConfig::get("buyWarning"), "50", "Scout's Map")); }));
}

TEST_F(FactionViewTest, TheMarkerShowsTheMoveCooldownAndATapOnItOffersToClearIt) {
  openMapAsRed();
  FactionBattleMap* map = view()->map();
  // The map data's move cool-down, counted down on the marker.
  ASSERT_TRUE(until([&] { return map->cdTime()->visible(); }));
  const std::string shown = text(map->cdTime(), "txt_cdTime");
  EXPECT_EQ(shown, card::arena::ArenaUI::formToTimeString(controller().moveCdTime));
  EXPECT_DOUBLE_EQ(find<platform::DisplayObject>(map, "mc_heroHp")->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(find<platform::DisplayObject>(map, "mc_cardHp")->scaleX(), 0.75);
  answer("GetClearCDPrice", ok(Json{{"Cash", 12}}));
  const auto r = map->cdTime()->getBounds(&stage());
  h.tap(r.x + r.width / 2, r.y + r.height / 2);
  ASSERT_TRUE(until([&] { return dialogShows(LanConfig::replace(LanConfig::get("clearCdTime"), "12")); }));
  answer("ClearCD", ok(Json{{"Cash", 488}}));
  tapName(main, "OK");
  ASSERT_TRUE(until([&] { return controller().moveCdTime == 0; }));
  EXPECT_TRUE(until([&] { return !map->cdTime()->visible(); }));
  // A move brings the next cool-down and the bars of the answer.
  answer("Attack", ok(Json{{"code", 1}, {"moveCD", 30}, {"userHpRatio", 0.5}, {"cardHpRatio", 0.25}}));
  controller().attackCastle(3);
  ASSERT_TRUE(until([&] { return map->cdTime()->visible(); }));
  EXPECT_DOUBLE_EQ(find<platform::DisplayObject>(map, "mc_cardHp")->scaleX(), 0.25);
}

// The player list's rows scroll in the list's own area: the camps' counts
// and tabs stand clear of it, and it ends at the bottom of the screen, so
// that the last row of a long camp can be scrolled fully into sight.
TEST_F(FactionViewTest, ThePlayerListsRowsScrollInTheirOwnAreaClearOfTheCampsCountsAndTabs) {
  openMapAsRed();
  Json players = Json::array();
  for (int i = 0; i < 12; ++i) players.push_back(Json{{"NickName", "Player " + std::to_string(i)}, {"Level", 10 + i}});
  answer("GetCampUsers", ok(Json{{"forceUsersInfo", players}, {"redCampCnt", 12}, {"blueCampCnt", 9}}));
  for (const char* tab : {"btn_faction1Info", "btn_faction2Info"}) {
    tapName(panel("mc_FactionMapView"), tab);
    ASSERT_TRUE(until([&] { return view()->getStatus() == FactionScreen::UI_PLAYERS_LIST; })) << tab;
    platform::DisplayObjectContainer* p = panel("mc_FactionPlayersInfoView");
    auto* list = find<card::util::VerticalAchSlide>(p, "playerList");
    ASSERT_NE(list, nullptr) << tab;
    const platform::Point at = list->localToGlobal({0, 0});
    const platform::Rectangle area{at.x, at.y, list->maskRect.width, list->maskRect.height};
    EXPECT_DOUBLE_EQ(area.y, 100) << tab;
    EXPECT_GE(area.x, 0) << tab;
    EXPECT_LE(area.x + area.width, platform::Stage::kWidth) << tab;
    EXPECT_LE(area.y + area.height, platform::Stage::kHeight) << tab;
    // Every other part of the panel, shown or not (the tabs change with
    // the camp), keeps out of the list's area.
    for (int i = 0; i < p->numChildren(); ++i) {
      platform::DisplayObject* c = p->getChildAt(i);
      if (c == list) continue;
      EXPECT_FALSE(c->getBounds(&stage()).intersects(area)) << tab << ": " << c->name() << " lies on the list";
    }
    // The rows are as wide as the list, and the last one fits its view.
    ASSERT_FALSE(list->currentItems.empty()) << tab;
    for (platform::DisplayObject* row : list->currentItems) {
      EXPECT_GE(row->x(), 0) << tab;
      EXPECT_LE(row->x() + row->width(), area.width) << tab;
    }
    list->localEnd();
    for (int i = 0; i < 60; ++i) h.frame();
    const platform::DisplayObject* last = list->currentItems.back();
    EXPECT_GE(last->y(), list->maskRect.y) << tab;
    EXPECT_LE(last->y() + last->height(), list->maskRect.y + list->maskRect.height) << tab;
    tapName(p, "btn_return");
    ASSERT_TRUE(until([&] { return onMap(); })) << tab;
  }
}

// The battle chat's tip is the map's: it stands on the map overlay, 100
// units right while the map is fitted and at the left edge at full size,
// keeps its place when a zoom is refused, and shows over the map after
// another panel has been open.
TEST_F(FactionViewTest, TheBattleChatsTipStandsOnTheMapAndMovesWithTheZoom) {
  constexpr uint32_t kTipColour = 0x3060A0;
  auto* tip = main->addNew<platform::Sprite>();
  tip->setName("chatTip");
  tip->graphics().beginFill(kTipColour);
  tip->graphics().drawRect(30, 470, 56, 42);
  tip->graphics().endFill();
  FactionBattleController::Hooks& hooks = FactionBattleController::hooks();
  hooks.joinHomeChat = [tip](platform::DisplayObjectContainer* into) {
    if (!into) return;
    into->addChild(tip);
    tip->setY(100);
  };
  hooks.moveChatTip = [tip](double x) { tip->setX(x); };
  // The colour the stage shows at the tip's middle.
  auto tipShows = [&] {
    auto data = platform::BitmapData::create(960, 640, false, 0xFF000000);
    data->draw(stage());
    const platform::Point middle = tip->localToGlobal({30 + 28, 470 + 21});
    return (data->getPixel(static_cast<int>(middle.x), static_cast<int>(middle.y)) & 0xFFFFFF) == kTipColour;
  };
  openMapAsRed();
  FactionBattleMap* map = view()->map();
  ASSERT_TRUE(map->fitted());
  EXPECT_EQ(tip->parent(), view()->overlay());
  EXPECT_DOUBLE_EQ(tip->x(), 100);
  EXPECT_TRUE(tipShows());
  tapName(panel("mc_FactionMapView"), "btn_zoomOut");
  EXPECT_DOUBLE_EQ(tip->x(), 0);
  // FIT while the camera still eases to the marker is refused.
  ASSERT_TRUE(map->moving());
  tapName(panel("mc_FactionMapView"), "btn_zoomIn");
  EXPECT_FALSE(map->fitted());
  EXPECT_TRUE(controller().isFullScreen);
  EXPECT_DOUBLE_EQ(tip->x(), 0);
  ASSERT_TRUE(until([&] { return !map->moving(); }));
  tapName(panel("mc_FactionMapView"), "btn_zoomIn");
  EXPECT_TRUE(map->fitted());
  EXPECT_DOUBLE_EQ(tip->x(), 100);
  controller().openToolsShop();
  ASSERT_TRUE(until([&] { return view()->getStatus() == FactionScreen::UI_TOOLS_SHOP; }));
  EXPECT_FALSE(tipShows()) << "the tip is the map's, not the tools shop's";
  tapName(panel("mc_ToolsShop"), "btn_return");
  ASSERT_TRUE(onMap());
  EXPECT_EQ(tip->parent(), view()->overlay());
  EXPECT_DOUBLE_EQ(tip->x(), 100);
  EXPECT_TRUE(tipShows());
}

}  // namespace
}  // namespace factiontest
