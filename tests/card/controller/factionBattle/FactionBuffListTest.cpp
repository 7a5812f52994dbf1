#include <gtest/gtest.h>

#include <climits>

#include "FactionFixture.h"
#include "card/config/LanConfig.h"
#include "card/res/factionBattle/FactionClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/factionBattle/BuffBanner.h"
#include "card/view/factionBattle/FactionBattleBuffView.h"
#include "card/view/factionBattle/FactionBattleView.h"
#include "platform/core/Trackable.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace factiontest {
namespace {

using card::config::LanConfig;
using card::factionBattle::BuffBanner;
using card::factionBattle::FactionBattleBuffView;
using card::factionBattle::FactionBattleView;
using card::factionBattle::FactionClips;

// The buffs the player has bought, over the real faction screen, as the
// buff request's answer fills them.
class FactionBuffListTest : public FactionTest {
 protected:
  void SetUp() override {
    FactionTest::SetUp();
    FactionBattleController::hooks().makeScreen = [] { return std::make_unique<FactionBattleView>(); };
    everyFrame([] { FactionBattleController::getInstance().update(); });
    answer("JoinCamp", ok(Json{{"joinCamp", "Red Keep"}, {"campId", 1}}));
    answer("GetMapInfo", mapData(2, 600, 1));
    controller().requestBattleGroupInfoAction();
    ASSERT_TRUE(until([&] { return view() && view()->getStatus() == FactionScreen::UI_BATTLE_VIEW; }));
  }
  FactionBattleView* view() const { return dynamic_cast<FactionBattleView*>(controller().screen()); }
  FactionBattleBuffView* buffs() const { return view()->buffView(); }
  bool open() const { return buffs()->parent() == view(); }
  // Eight bought buffs, more than the list shows at once: tools 1 to 7 by
  // number or text, and ids no tool has.
  static Json eightBuffs() {
    return Json::array({Json{{"PropId", 1}, {"Des", "Attack +10% in every fight"}, {"Cnt", 2}},
                        Json{{"PropId", "4"}, {"Des", "See the players at every castle"}, {"Cnt", "3"}},
                        Json{{"PropId", 8}, {"Des", "A tool of a later edition"}, {"Cnt", 1}},
                        Json{{"PropId", INT_MIN}, {"Cnt", 1}},
                        Json{{"PropId", 7}, {"Des", "Stones +20% when collecting"}, {"Cnt", 12}},
                        Json{{"PropId", 2}, {"Des", "Health back to full"}, {"Cnt", 1}},
                        Json{{"PropId", 3}, {"Des", "Moves without a cool-down"}, {"Cnt", 1}},
                        Json{{"PropId", 5}, {"Des", "Attack and health +5%"}, {"Cnt", 4}}});
  }
  // Opens the list through the controller's buff request.
  void openBuffs(const Json& list) {
    answer("GetBuff", ok(Json{{"userBuffInfo", list}}));
    const size_t before = sent("GetBuff");
    const uint64_t made = buffs()->list()->requested();
    controller().getBuffAction();
    ASSERT_TRUE(waitSent("GetBuff", before + 1));
    // Filled from this answer: rows made again.
    ASSERT_TRUE(until([&] { return open() && buffs()->list()->requested() > made; }));
  }
  // A press at (x, y) and a release dx across and dy down, as a finger
  // drags.
  void drag(double x, double y, double dx, double dy) { dragOnStage(x, y, x + dx, y + dy); }
  static platform::Point middleOf(platform::DisplayObject* o) {
    const platform::Rectangle r = o->getBounds(o->stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  static bool samePicture(const platform::BitmapData& a, const platform::BitmapData& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
  }
};

// The buff answer's records, one row each in a list one row wide and 600
// high, centred 20 from the top, on a shade of black at 60 % over the
// whole stage on top of the screen.
TEST_F(FactionBuffListTest, TheBuffAnswerShowsARowPerBuffOnAShadeOverTheScreen) {
  auto before = platform::BitmapData::create(960, 640, false, 0xFF000000);
  h.frame();
  before->draw(stage());
  openBuffs(eightBuffs());
  EXPECT_EQ(view()->getChildIndex(buffs()), view()->numChildren() - 1) << "on top of the screen";
  EXPECT_EQ(view()->getStatus(), FactionScreen::UI_BATTLE_VIEW) << "over the panel shown, which stays";
  const platform::Rectangle layer = buffs()->getBounds(&stage());
  EXPECT_EQ(layer, (platform::Rectangle{0, 0, 960, 640}));
  // Left of the rows the screen shows through the shade, at 40 %.
  h.frame();
  auto after = platform::BitmapData::create(960, 640, false, 0xFF000000);
  after->draw(stage());
  for (auto [x, y] : {std::pair{100, 300}, {900, 600}, {500, 630}}) {
    const uint32_t was = before->getPixel(x, y), now = after->getPixel(x, y);
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(static_cast<double>((now >> shift) & 0xFF), ((was >> shift) & 0xFF) * 0.4, 2.0) << x << "," << y;
  }

  card::util::VerticalAchSlide* list = buffs()->list();
  const platform::Point at = list->localToGlobal({0, 0});
  EXPECT_DOUBLE_EQ(at.x, (960 - FactionClips::kBuffRowWidth) / 2);
  EXPECT_DOUBLE_EQ(at.y, 20);
  EXPECT_DOUBLE_EQ(list->maskRect.height, 600);
  EXPECT_DOUBLE_EQ(list->maskRect.width, FactionClips::kBuffRowWidth);
  // The first five rows at once, 15 apart, each as wide as the list.
  ASSERT_EQ(list->currentItems.size(), 5u);
  struct Row {
    int icon;  // the tool whose icon shows, 0 for none
    const char* des;
    const char* cnt;
  };
  const Row rows[] = {{1, "Attack +10% in every fight", "2"},
                      {4, "See the players at every castle", "3"},
                      {0, "A tool of a later edition", "1"},
                      {0, "", "1"},
                      {7, "Stones +20% when collecting", "12"}};
  for (size_t i = 0; i < 5; ++i) {
    auto* row = dynamic_cast<BuffBanner*>(list->currentItems[i]);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_DOUBLE_EQ(row->y(), static_cast<double>(i) * (FactionClips::kBuffRowHeight + 15)) << i;
    EXPECT_DOUBLE_EQ(row->width(), FactionClips::kBuffRowWidth) << i;
    EXPECT_EQ(text(row, "txt_des"), rows[i].des) << i;
    EXPECT_EQ(text(row, "txt_num"), LanConfig::replace(LanConfig::get("bought"), rows[i].cnt)) << i;
    const auto& icon = row->icon()->bitmapData();
    if (rows[i].icon == 0) {
      EXPECT_EQ(icon, nullptr) << i;
      continue;
    }
    ASSERT_NE(icon, nullptr) << i;
    EXPECT_TRUE(samePicture(*icon, *FactionBattleController::getToolsIcon(rows[i].icon - 1))) << i;
    // The icon stands in its well on the row's plate, above it.
    EXPECT_EQ(row->icon()->getBounds(row),
              (platform::Rectangle{FactionClips::kBuffIconX, FactionClips::kBuffIconY, FactionClips::kBuffIconSize,
                                   FactionClips::kBuffIconSize}))
        << i;
    EXPECT_GT(row->getChildIndex(row->icon()), row->getChildIndex(row->getChildByName("mc_BuffBanner"))) << i;
  }
  EXPECT_NE(LanConfig::get("bought"), "bought") << "the count line has its text";
  screenshot("faction-buffs.png");

  // A second answer empties the list and fills it again.
  openBuffs(Json::array({Json{{"PropId", 2}, {"Des", "Health back to full"}, {"Cnt", 1}}}));
  ASSERT_EQ(buffs()->list()->currentItems.size(), 1u);
  EXPECT_EQ(text(buffs()->list(), "txt_des"), "Health back to full");
}

// A press and release less than 15 apart on both axes, anywhere on the
// list (on the shade or on a row), close it; a drag of 20 along either
// axis does not, and along the list it scrolls the rows.
TEST_F(FactionBuffListTest, ATapAnywhereClosesTheListAndADragOf20OnlyScrollsIt) {
  struct Case {
    const char* what;
    bool onRow;
    double dx, dy;
    bool closes;
  };
  const Case cases[] = {{"a tap on the shade", false, 0, 0, true},
                        {"a tap on a row", true, 0, 0, true},
                        {"14 across and down on a row", true, 14, -14, true},
                        {"14 across and down on the shade", false, -14, 14, true},
                        {"20 across on a row", true, 20, 0, false},
                        {"20 down on the shade", false, 0, 20, false},
                        {"15 across on the shade", false, 15, 0, false},
                        {"20 up on a row", true, 0, -20, false}};
  for (const Case& c : cases) {
    openBuffs(eightBuffs());
    card::util::VerticalAchSlide* list = buffs()->list();
    const platform::Point from = c.onRow ? middleOf(list->currentItems[1]) : platform::Point{100, 300};
    drag(from.x, from.y, c.dx, c.dy);
    for (int i = 0; i < 30; ++i) h.frame();
    EXPECT_EQ(!open(), c.closes) << c.what;
    EXPECT_EQ(view()->getStatus(), FactionScreen::UI_BATTLE_VIEW) << c.what;
    if (c.dy < -15) {
      EXPECT_GT(list->maskRect.y, 0) << c.what << ": the rows scroll";
    }
  }
  // The list opens again with its rows after closing.
  openBuffs(eightBuffs());
  EXPECT_EQ(buffs()->list()->currentItems.size(), 5u);
}

// The list over a winner banner that has stopped: a drag on it reaches
// nothing beneath (the banner would take any tap that is not on a button
// to the over panel), and the tap that closes it neither.
TEST_F(FactionBuffListTest, TapsOnTheListReachNothingBeneathIt) {
  view()->playResult(LanConfig::get("castleName1"));
  for (int i = 0; i < 70; ++i) h.frame();
  openBuffs(eightBuffs());
  drag(100, 300, 20, 0);
  EXPECT_TRUE(open());
  EXPECT_EQ(view()->getStatus(), FactionScreen::UI_BATTLE_VIEW);
  drag(100, 300, 0, 0);
  EXPECT_FALSE(open());
  EXPECT_EQ(view()->getStatus(), FactionScreen::UI_BATTLE_VIEW);
  EXPECT_TRUE(view()->winnerShowing());
}

// The screen's dispose disposes the list: its rows are given back, it
// takes no more taps, and its frame step does nothing.
TEST_F(FactionBuffListTest, TheScreensDisposeGivesTheRowsBackAndTheListTakesNoMoreTaps) {
  openBuffs(eightBuffs());
  platform::WeakRef<platform::DisplayObject> row(buffs()->list()->currentItems.front());
  view()->dispose();
  EXPECT_FALSE(row) << "the rows are given back";
  EXPECT_EQ(buffs()->list(), nullptr);
  view()->update();
  buffs()->setData(eightBuffs());
  drag(100, 300, 0, 0);
  EXPECT_EQ(buffs()->parent(), view()) << "a tap no longer closes it";
}

// What a buff record shows, whatever its fields hold.
TEST(FactionBuffRow, ARecordShowsItsToolsIconItsTextAndItsCount) {
  ASSERT_EQ(LanConfig::loadEdition("EN"), "");
  struct Case {
    Json buff;
    int32_t icon;
    const char* des;
    const char* cnt;
  };
  const Case cases[] = {{Json{{"PropId", 3}, {"Des", "Moves"}, {"Cnt", 2}}, 2, "Moves", "2"},
                        {Json{{"PropId", "7"}, {"Des", 12}, {"Cnt", "4"}}, 6, "12", "4"},
                        {Json{{"PropId", "x"}, {"Des", nullptr}, {"Cnt", "many"}}, -1, "", "0"},
                        {Json{{"PropId", INT_MIN}, {"Cnt", 2.9}}, INT_MIN, "", "2"},
                        {Json::array(), -1, "", "0"}};
  for (const Case& c : cases) {
    const BuffBanner::Shown s = BuffBanner::shownOf(c.buff);
    EXPECT_EQ(s.iconIndex, c.icon) << c.buff.dump();
    EXPECT_EQ(s.des, c.des) << c.buff.dump();
    EXPECT_EQ(s.num, LanConfig::replace(LanConfig::get("bought"), c.cnt)) << c.buff.dump();
  }
}

}  // namespace
}  // namespace factiontest
