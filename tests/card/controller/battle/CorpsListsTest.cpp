#include <gtest/gtest.h>

#include "CorpsFixture.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/battle/CorpsMapPopups.h"

namespace corpstest {
namespace {

using card::battle::CorpsBattleMap;
using card::util::VerticalAchSlide;

// The sign-up and video lists under a finger: real presses, moves and
// releases on the stage, a frame between moves as on a screen.
class CorpsListsTest : public CorpsTest {
 protected:
  CorpsBattleMap* m() { return c().map(); }
  static platform::Point centre(const platform::DisplayObject* o, const platform::Stage& s) {
    const auto r = o->getBounds(&s);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // A finger pressed at p, moved dy along five frames, lifted, and the
  // list left to glide and settle.
  void drag(platform::Point p, double dy) {
    stage().mouseMove(p.x, p.y);
    stage().mouseDown(p.x, p.y);
    h.frame();
    for (int i = 1; i <= 5; ++i) {
      stage().mouseMove(p.x, p.y + dy * i / 5);
      h.frame();
    }
    stage().mouseUp(p.x, p.y + dy);
    for (int i = 0; i < 150; ++i) h.frame();
  }
  static double scrolled(const VerticalAchSlide* list) { return list->maskRect.y; }
  // Where a row's part shows on the stage: stage bounds do not follow a
  // list's scroll position, so it is taken off here.
  platform::Point shownCentre(const platform::DisplayObject* o, const VerticalAchSlide* list) {
    const platform::Point p = centre(o, stage());
    return {p.x, p.y - scrolled(list)};
  }
};

TEST_F(CorpsListsTest, TheSignUpListScrollsUnderADragOnlyWhileItsPopupShows) {
  openMap(mapAnswer(Json::array({territory(6, 1, "Sunday 20:00")})));
  Json legions = Json::array();
  for (int i = 1; i <= 24; ++i) legions.push_back(Json{{"LegionName", "Legion " + std::to_string(i)}});
  answer("GetSignList", ok(legions));
  const auto p = m()->localToGlobal(CorpsBattleMap::iconPoints()[5]);
  h.tap(p.x, p.y);
  ASSERT_TRUE(waitFor([&] { return m()->signPopup().showing(); }));
  auto& popup = m()->signPopup();
  ASSERT_EQ(popup.rowCount(), 12);
  VerticalAchSlide* list = popup.list();
  const platform::Point middle = centre(list, stage());
  const double mapX = m()->x();

  // A tap on a row moves nothing.
  h.tap(middle.x, middle.y);
  for (int i = 0; i < 10; ++i) h.frame();
  EXPECT_DOUBLE_EQ(scrolled(list), 0);
  EXPECT_TRUE(popup.showing());

  // A drag upwards brings the later rows in, and stops inside the list.
  drag(middle, -150);
  const double after = scrolled(list);
  EXPECT_GT(after, 50);
  const double end = list->currentItems.back()->y() + list->currentItems.back()->height() - list->maskRect.height;
  EXPECT_LE(after, end + 1);
  EXPECT_DOUBLE_EQ(m()->x(), mapX) << "the map under the popup stays";
  // Pulled far past its end it comes back to the last row.
  drag(middle, -900);
  EXPECT_NEAR(scrolled(list), end, 1);
  // Down again to the first row.
  drag(middle, 900);
  EXPECT_NEAR(scrolled(list), 0, 1);

  // Closed, the list takes no drags.
  tapName(&popup, "btn_cancel");
  ASSERT_FALSE(popup.showing());
  const double closed = scrolled(list);
  drag(middle, -150);
  EXPECT_DOUBLE_EQ(scrolled(list), closed);
}

TEST_F(CorpsListsTest, TheVideoListScrollsUnderADragAndOnlyATapOnPlayReplays) {
  openMap(mapAnswer(Json::array({territory(3, 6)})));
  m()->tapButton("btn_Video");
  Json rows = Json::array();
  for (int i = 1; i <= 10; ++i)
    rows.push_back(Json{{"attackLegionName", "Red"}, {"defendLegionName", "Blue"},
                        {"attackNickName", "A" + std::to_string(i)}, {"defendNickName", "D" + std::to_string(i)},
                        {"Win", i % 2}, {"fightResult", "http://x/rec" + std::to_string(i)}});
  answer("GetFightVideos", ok(Json{{"legionFightInfo", rows}}));
  const auto watch = m()->mapList()[2].corpsMapIcon->watchButton()->getBounds(&stage());
  h.tap(watch.x + watch.width / 2, watch.y + watch.height / 2);
  ASSERT_TRUE(waitFor([&] { return c().video() != nullptr; }));
  auto* v = c().video();
  ASSERT_EQ(v->rows().size(), 10u);
  VerticalAchSlide* list = v->list();
  const size_t logged = log.size();

  // A drag that starts on a row's PLAY scrolls the list and plays nothing.
  const platform::Point play = centre(v->rows()[1]->getChildByName("btn_play"), stage());
  drag(play, -250);
  EXPECT_GT(scrolled(list), 100);
  EXPECT_EQ(log.size(), logged) << "a drag is no tap";

  // A tap on the PLAY of a row now in view replays that row's battle.
  card::battle::CorpsBattleRecord* shown = nullptr;
  for (auto* r : v->rows()) {
    const platform::Point p = shownCentre(r->getChildByName("btn_play"), list);
    if (p.y > 60 && p.y < 580) {
      shown = r;
      break;
    }
  }
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown, v->rows()[0]);
  const platform::Point at = shownCentre(shown->getChildByName("btn_play"), list);
  h.tap(at.x, at.y);
  ASSERT_EQ(log.size(), logged + 1);
  EXPECT_EQ(log.back(), "video 11 " + shown->row().fightResult);
  // A tap on a row beside its button plays nothing.
  const platform::Point name = shownCentre(shown->getChildByName("txt_leftName"), list);
  h.tap(name.x, name.y);
  EXPECT_EQ(log.size(), logged + 1);

  // While the search panel shows the list stands still.
  tapName(v, "btn_find");
  ASSERT_TRUE(v->searchPanel()->visible());
  const double before = scrolled(list);
  drag({100, 500}, 250);
  EXPECT_DOUBLE_EQ(scrolled(list), before);
  tapName(v->searchPanel(), "btn_return");
  ASSERT_FALSE(v->searchPanel()->visible());
  ASSERT_EQ(c().video(), v) << "the panel's BACK closes the panel only";
  h.frame();
  drag({100, 300}, 250);
  EXPECT_LT(scrolled(list), before);
  tapName(v, "btn_return");
  EXPECT_EQ(c().video(), nullptr);
}

}  // namespace
}  // namespace corpstest
