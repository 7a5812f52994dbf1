#include <gtest/gtest.h>

#include "FactionFixture.h"
#include "card/chat/ChatMarkup.h"
#include "card/config/LanConfig.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/HorizontalAchSlide.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/factionBattle/ExchangeItemBanner.h"
#include "card/view/factionBattle/FactionBattleMap.h"
#include "card/view/factionBattle/FactionBattleView.h"
#include "card/view/shop/GoodsItem.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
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
  static platform::DisplayObjectContainer* markerOf(FactionBattleMap* map) {
    return dynamic_cast<platform::DisplayObjectContainer*>(map->marker());
  }
  // Whether a part so named is there and shown.
  static bool shown(platform::DisplayObjectContainer* in, const std::string& name) {
    const auto* o = find<platform::DisplayObject>(in, name);
    return o && o->visible();
  }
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
  // The map, fitted, for a player of the camp standing on that castle.
  void openMapAt(int camp, int at, std::vector<int> owners = {}) {
    answer("JoinCamp", ok(Json{{"joinCamp", camp == 1 ? "Red Keep" : "Blue Citadel"}, {"campId", camp}}));
    answer("GetMapInfo", mapData(2, 600, at, std::move(owners)));
    controller().requestBattleGroupInfoAction();
    ASSERT_TRUE(until([&] { return onMap(); }));
  }
  void openMapAsRed() { openMapAt(1, 2); }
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
  // The winner's name glows red for the red camp, green for any other; it
  // stands at x 100 without the camp's caption.
  auto* name = find<platform::TextField>(view(), "txt_Name");
  auto glow = [&] {
    auto g =
        name->filters().empty() ? nullptr : std::dynamic_pointer_cast<platform::GlowFilter>(name->filters().front());
    return g ? g->color : 0xFFFFFFFFu;
  };
  EXPECT_EQ(glow(), 0x447718u);
  EXPECT_DOUBLE_EQ(name->x(), 100);
  EXPECT_FALSE(shown(view(), "txt_Corps"));
  view()->playResult(LanConfig::get("castleName1"));
  EXPECT_EQ(glow(), 0xFF0000u);
  view()->playResult(LanConfig::get("castleName21"));
  EXPECT_EQ(glow(), 0x447718u);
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
  // The red camp's figure.
  EXPECT_TRUE(shown(markerOf(map), "mc_icon1"));
  EXPECT_FALSE(shown(markerOf(map), "mc_icon2"));
  // The map data's move cool-down, counted down on the marker: a countdown
  // clip 225 units above it, in its middle.
  ASSERT_TRUE(until([&] { return map->cdTime()->visible(); }));
  platform::DisplayObject* countdown = map->cdTime();
  EXPECT_EQ(countdown->name(), "UI_timeController");
  EXPECT_EQ(countdown->parent(), map->marker());
  EXPECT_DOUBLE_EQ(countdown->y(), -225);
  EXPECT_DOUBLE_EQ(countdown->x() + countdown->width() / 2, 0);
  const std::string shown = text(map->cdTime(), "txt_time");
  EXPECT_EQ(shown, card::arena::ArenaUI::formToTimeString(controller().moveCdTime));
  EXPECT_DOUBLE_EQ(find<platform::DisplayObject>(map, "mc_heroHp")->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(find<platform::DisplayObject>(map, "mc_cardHp")->scaleX(), 0.75);
  // It takes taps at either zoom.
  answer("GetClearCDPrice", ok(Json{{"Cash", 12}}));
  const std::string ask = LanConfig::replace(LanConfig::get("clearCdTime"), "12");
  for (bool fitted : {true, false}) {
    ASSERT_EQ(map->fitted(), fitted);
    const auto r = countdown->getBounds(&stage());
    const platform::Point marker = map->marker()->localToGlobal({0, 0});
    EXPECT_NEAR(countdown->localToGlobal({0, 0}).y, marker.y - 225 * map->scaleY(), 1e-6);
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
    ASSERT_TRUE(until([&] { return dialogShows(ask); })) << (fitted ? "fitted" : "full size");
    if (!fitted) break;
    tapName(main, "CANCEL");
    ASSERT_TRUE(until([&] { return !dialogShows(ask); }));
    ASSERT_TRUE(view()->zoomOut());
    ASSERT_TRUE(until([&] { return !map->moving(); }));
  }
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

// Fitted, the arrow over a chosen castle is 202.5 by 234 map units and the
// info panel three times its own width by 157.5; at full size both have
// their own sizes. The panel stands 20 units right of the arrow, or, on a
// fitted map, 20 units left of it once its x and own width pass 1800; it
// never covers the arrow, also after a zoom with a castle chosen.
TEST_F(FactionViewTest, TheArrowAndTheInfoPanelTakeTheZoomsSizesAndStandBesideEachOther) {
  // Blue, on castle 17, in reach of castles 12 and 16.
  openMapAt(2, 17);
  FactionBattleMap* map = view()->map();
  EXPECT_FALSE(shown(markerOf(map), "mc_icon1"));
  EXPECT_TRUE(shown(markerOf(map), "mc_icon2"));
  auto* arrow = find<platform::DisplayObject>(map, "mc_Arrow");
  auto* info = find<platform::DisplayObject>(map, "mc_mapPointInfo");
  ASSERT_TRUE(arrow && info);
  // Their own sizes, at scale 1.
  const double arrowW = arrow->width() / arrow->scaleX(), arrowH = arrow->height() / arrow->scaleY();
  const double infoW = info->width() / info->scaleX(), infoH = info->height() / info->scaleY();
  // Whether the panel stands left of the arrow.
  auto check = [&](int castle, bool fitted, const char* how) {
    SCOPED_TRACE(std::string("castle ") + std::to_string(castle) + " " + how);
    EXPECT_EQ(map->fitted(), fitted);
    EXPECT_EQ(map->selected(), castle);
    EXPECT_TRUE(arrow->visible() && info->visible());
    EXPECT_NEAR(arrow->width(), fitted ? 202.5 : arrowW, 1e-9);
    EXPECT_NEAR(arrow->height(), fitted ? 234 : arrowH, 1e-9);
    EXPECT_NEAR(info->width(), fitted ? 3 * infoW : infoW, 1e-9);
    EXPECT_NEAR(info->height(), fitted ? 157.5 : infoH, 1e-9);
    const CastleVo& vo = controller().castleConfig[static_cast<size_t>(castle - 1)];
    EXPECT_DOUBLE_EQ(arrow->x(), vo.x);
    EXPECT_DOUBLE_EQ(info->y(), arrow->y() + 10);
    const double right = arrow->x() + arrow->width() / 2 + 20;
    const bool left = fitted && right + infoW > 1800;
    EXPECT_NEAR(info->x(), left ? arrow->x() - arrow->width() / 2 - info->width() - 20 : right, 1e-9);
    EXPECT_FALSE(info->getBounds(map).intersects(arrow->getBounds(map))) << "the panel covers the arrow";
    return left;
  };
  struct Case {
    int castle;
    bool leftWhenFitted;
  };
  // Castle 12's panel ends 3.5 units short of 1800 by its own width; 16's
  // and the player's own castle's pass it.
  for (const Case& c : {Case{12, false}, Case{16, true}, Case{17, true}}) {
    if (!map->fitted()) {
      ASSERT_TRUE(until([&] { return !map->moving(); }));
      ASSERT_TRUE(view()->zoomIn());
    }
    pressAndRelease(c.castle, 0);
    EXPECT_EQ(check(c.castle, true, "chosen on the fitted map"), c.leftWhenFitted);
    ASSERT_TRUE(view()->zoomOut());
    check(c.castle, false, "then at full size");
    ASSERT_TRUE(until([&] { return !map->moving(); }));
    pressAndRelease(c.castle, 0);
    check(c.castle, false, "chosen at full size");
    ASSERT_TRUE(view()->zoomIn());
    EXPECT_EQ(check(c.castle, true, "then fitted"), c.leftWhenFitted);
  }
}

// A castle that changes hands plays its previous owner's flag at the
// castle's x and 20 units above the castle's y by the flag's height, at
// either zoom; only then does the castle show its new owner.
TEST_F(FactionViewTest, APreviousOwnersFlagStandsAtItsCastleByItsHeightAnd20Units) {
  openMapAt(1, 2, {1, 0, 0, 0, 1});
  FactionBattleMap* map = view()->map();
  CastleVo& castle5 = controller().castleConfig[4];
  struct Case {
    bool fitted;
    int from, to;
    const char* flag;
  };
  for (const Case& c : {Case{true, 1, 2, "mc_RedFlag"}, Case{false, 2, 1, "mc_BlueFlag"}}) {
    SCOPED_TRACE(c.flag);
    if (map->fitted() != c.fitted) {
      ASSERT_TRUE(until([&] { return !map->moving(); }));
      ASSERT_TRUE(c.fitted ? view()->zoomIn() : view()->zoomOut());
    }
    ASSERT_EQ(castle5.castleStatus, c.from);
    castle5.castleStatus = c.to;
    view()->updateCastleData();
    auto* flag = find<platform::DisplayObject>(map, c.flag);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->parent(), map);
    EXPECT_GT(flag->height(), 0);
    EXPECT_DOUBLE_EQ(flag->x(), castle5.x);
    EXPECT_DOUBLE_EQ(flag->y(), castle5.y - flag->height() - 20);
    // Red to blue at castle 5: the flag at (188.35, 460.4).
    if (c.from == 1) {
      EXPECT_NEAR(flag->y(), 460.4, 1e-9);
    }
    ASSERT_TRUE(until([&] { return find<platform::DisplayObject>(map, c.flag) == nullptr; }));
  }
}

// The collect countdown stands at x 823, in the middle of the room between
// COLLECT and TOOLS, above the overlay's own parts, and shows while the
// battle has not ended. PLAYERS or RANK stands 5 units below TOOLS, RANK at
// the column's top (y 21.5) once the battle is over, and no two shown parts
// of the column overlap.
TEST_F(FactionViewTest, TheCollectCountdownStandsBetweenCollectAndToolsAndTheColumnKeepsItsRules) {
  openMapAsRed();
  platform::DisplayObjectContainer* clip = panel("mc_FactionMapView");
  // On the overlay itself (the marker on the map has a countdown of its own).
  auto* countdown =
      dynamic_cast<platform::DisplayObjectContainer*>(view()->overlay()->getChildByName("UI_timeController"));
  ASSERT_NE(countdown, nullptr);
  EXPECT_GT(view()->overlay()->getChildIndex(countdown), view()->overlay()->getChildIndex(clip));
  EXPECT_NE(find<platform::DisplayObject>(countdown, "btn_plusTime"), nullptr);
  EXPECT_FALSE(shown(countdown, "btn_plusTime"));
  controller().collectCdTime = 75;
  view()->updateCollectTime();
  EXPECT_EQ(text(countdown, "txt_time"), card::arena::ArenaUI::formToTimeString(75));
  auto part = [&](const char* name) { return find<platform::DisplayObject>(clip, name); };
  platform::DisplayObject* collect = part("btn_collect");
  platform::DisplayObject* tools = part("btn_tools");
  constexpr int kFaction = FactionBattleController::BATTLE_TYPE_FACTION;
  constexpr int kCross = FactionBattleController::BATTLE_TYPE_TEAM_SERVER;
  struct Case {
    int type, status;
    bool countdown;
    const char* belowTools;  // shown 5 units below TOOLS
    bool rankOnTop;
  };
  const Case cases[] = {
      {kFaction, 0, true, "btn_factionInfo", false},
      {kFaction, 1, true, "btn_factionInfo", false},
      {kFaction, 2, true, "btn_rank", false},
      {kFaction, 3, false, nullptr, true},
      {kCross, 1, true, nullptr, false},
      {kCross, 2, true, "btn_rank", false},
      {kCross, 5, false, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("battle type " + std::to_string(c.type) + ", status " + std::to_string(c.status));
    controller().fightType = c.type;
    view()->setBtnStatus(c.status);
    EXPECT_EQ(countdown->visible(), c.countdown);
    const platform::Rectangle above = collect->getBounds(&stage()), below = tools->getBounds(&stage());
    const platform::Rectangle at = countdown->getBounds(&stage());
    EXPECT_DOUBLE_EQ(at.x, 823);
    EXPECT_NEAR(at.y + at.height / 2, (above.bottom() + below.top()) / 2, 1e-9);
    EXPECT_GE(at.top(), above.bottom());
    EXPECT_LE(at.bottom(), below.top());
    if (c.belowTools) {
      EXPECT_TRUE(part(c.belowTools)->visible());
      EXPECT_DOUBLE_EQ(part(c.belowTools)->y(), tools->y() + tools->height() + 5);
    }
    if (c.rankOnTop) {
      EXPECT_TRUE(part("btn_rank")->visible());
      EXPECT_DOUBLE_EQ(part("btn_rank")->y(), 21.5);
    }
    // The shown parts of the column, the countdown among them, stand apart.
    std::vector<platform::DisplayObject*> shown;
    if (countdown->visible()) shown.push_back(countdown);
    for (int i = 0; i < clip->numChildren(); ++i) {
      platform::DisplayObject* o = clip->getChildAt(i);
      if (o->visible() && o->name().rfind("btn_", 0) == 0 && o->getBounds(&stage()).x >= 810) shown.push_back(o);
    }
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i]->getBounds(&stage()).intersects(shown[j]->getBounds(&stage())))
            << shown[i]->name() << " and " << shown[j]->name() << " overlap";
  }
  controller().fightType = kFaction;
}

// In the cross-server battle the camps' icons give way to the servers'
// numbers, in digits of the third style at 0.7: red's 8 units left of the
// stone bar, blue's 8 units right of its end, each in the middle of its
// icon's height. The faction battle shows the icons and no numbers.
TEST_F(FactionViewTest, TheCrossServerMapShowsTheServersNumbersInTheCampIconsPlaces) {
  auto& cross = card::teamServerBattle::TeamServerBattleController::getInstance();
  cross.obj = Json{{"actStatus",
                    {{"teamInfo",
                      {{"BlueTeam", {{"Server", "7"}, {"ServerName", "Ash"}}},
                       {"RedTeam", {{"Server", "128"}, {"ServerName", "Oak"}}}}}}}};
  for (int type : {FactionBattleController::BATTLE_TYPE_FACTION, FactionBattleController::BATTLE_TYPE_TEAM_SERVER}) {
    const bool faction = type == FactionBattleController::BATTLE_TYPE_FACTION;
    SCOPED_TRACE(faction ? "faction" : "cross-server");
    controller().fightType = type;
    auto* v = stage().addChild(std::make_unique<FactionBattleView>());
    auto* bar = find<platform::DisplayObjectContainer>(v, "mc_factionInfoBar");
    ASSERT_NE(bar, nullptr);
    platform::DisplayObject* blueBar = find<platform::DisplayObject>(bar, "mc_blueBar");
    platform::DisplayObject* redIcon = find<platform::DisplayObject>(bar, "mc_redTeamIcon");
    platform::DisplayObject* blueIcon = find<platform::DisplayObject>(bar, "mc_blueTeamIcon");
    EXPECT_EQ(redIcon->visible(), faction);
    EXPECT_EQ(blueIcon->visible(), faction);
    auto* red = find<platform::Bitmap>(bar, "bm_redServer");
    auto* blue = find<platform::Bitmap>(bar, "bm_blueServer");
    if (faction) {
      EXPECT_EQ(red, nullptr);
      EXPECT_EQ(blue, nullptr);
    } else {
      ASSERT_TRUE(red && blue);
      for (auto [number, server] : {std::pair{red, "128"}, std::pair{blue, "7"}}) {
        EXPECT_DOUBLE_EQ(number->scaleX(), 0.7);
        EXPECT_DOUBLE_EQ(number->scaleY(), 0.7);
        EXPECT_EQ(number->bitmapData()->width(),
                  card::util::ExtraTools::getNumberBitmapData(server, "FontStyle3_", -4)->width());
      }
      const platform::Rectangle r = red->getBounds(bar), b = blue->getBounds(bar), i = redIcon->getBounds(bar),
                                j = blueIcon->getBounds(bar);
      EXPECT_NEAR(r.right(), blueBar->x() - 8, 1e-9);
      EXPECT_NEAR(b.left(), blueBar->x() + 272 + 8, 1e-9);
      EXPECT_NEAR(r.y + r.height / 2, i.y + i.height / 2, 1e-9);
      EXPECT_NEAR(b.y + b.height / 2, j.y + j.height / 2, 1e-9);
    }
    v->dispose();
    EXPECT_EQ(find<platform::Bitmap>(bar, "bm_redServer"), nullptr);
    stage().removeChild(v);
  }
  controller().fightType = FactionBattleController::BATTLE_TYPE_FACTION;
  cross.obj = Json();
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
