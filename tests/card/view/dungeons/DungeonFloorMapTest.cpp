#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "card/view/dungeons/DungeonFloorMap.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "support/Harness.h"

namespace {

using card::dungeons::DungeonFloorMap;

class DungeonFloorMapTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    map = stage().addChild(std::make_unique<DungeonFloorMap>());
    map->addEventListener(platform::Event::COMPLETE, [this](platform::Event&) { ++completes; });
  }

  // What one sweep walk did, frame by frame.
  struct Walk {
    std::vector<int> effectStops;  // the stop under the figure as each effect starts
    std::vector<int> effectFrames;  // frames each effect was shown
    int frames = 0;
    int endStop = -1;
  };

  Walk walk(int first, int last) {
    Walk w;
    map->toTheLevel(first, last);
    bool playing = false;
    while (map->isAnimation() && w.frames < 5000) {
      map->update();
      ++w.frames;
      // The three floors always join into one shaft, in some order.
      std::array<platform::Sprite*, 3> f{map->floor(0), map->floor(1), map->floor(2)};
      std::sort(f.begin(), f.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
      EXPECT_DOUBLE_EQ(f[1]->y(), f[0]->y() + f[0]->height()) << "frame " << w.frames;
      EXPECT_DOUBLE_EQ(f[2]->y(), f[1]->y() + f[1]->height()) << "frame " << w.frames;
      EXPECT_GE(f[0]->y(), -f[0]->height()) << "a floor wholly above the top is moved under";
      if (map->isPlayEffect() && !playing) {
        w.effectStops.push_back(map->roleStop());
        w.effectFrames.push_back(0);
      }
      playing = map->isPlayEffect();
      if (playing) {
        EXPECT_TRUE(map->effect()->visible());
        ++w.effectFrames.back();
      }
      h.frame();
    }
    w.endStop = map->roleStop();
    return w;
  }

  DungeonFloorMap* map = nullptr;
  int completes = 0;
};

TEST_F(DungeonFloorMapTest, TheWalkPlaysTheEffectOnFiveStopsAndEndsOnTheFifthBelowTheStartOnce) {
  const Walk w = walk(12, 40);
  ASSERT_FALSE(map->isAnimation()) << "the walk ends on its own";
  // The figure starts on floor 2's middle stop; after floor 3 comes floor 1
  // again, the shaft being endless.
  EXPECT_EQ(w.effectStops, (std::vector<int>{4, 5, 6, 7, 8}));
  EXPECT_EQ(w.endStop, 0);
  for (int n : w.effectFrames) EXPECT_GE(n, map->effect()->totalFrames() - 1) << "the effect plays through";
  EXPECT_FALSE(map->effect()->visible());
  EXPECT_EQ(map->effect()->currentFrame(), 1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(map->currentLayerId(), 40);
  EXPECT_EQ(map->markState(4), 2);
  EXPECT_EQ(map->markState(3), 1);
  EXPECT_EQ(map->markState(1), 1);
  // Titles return at the end, the figure's bar naming the last layer.
  const auto& t = map->titles();
  const auto at = std::find(t.begin(), t.end(), 40);
  ASSERT_NE(at, t.end());
  for (auto i = t.begin(); i != t.end(); ++i)
    if (*i != 0) {
      EXPECT_EQ(*i, 40 + (i - at));
    }

  // An idle map ignores further frames: the event is sent once.
  for (int i = 0; i < 200; ++i) map->update();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(map->currentLayerId(), 40);

  // However many layers the sweep passes, the walk is the same.
  const Walk shorter = walk(12, 14);
  EXPECT_EQ(shorter.effectStops, w.effectStops);
  EXPECT_EQ(shorter.frames, w.frames);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(map->currentLayerId(), 14);
}

TEST_F(DungeonFloorMapTest, TheFirstStepMovesFloorOneUnderFloorThreeAndTitlesStayOffDuringTheWalk) {
  map->show(20);
  EXPECT_DOUBLE_EQ(map->floor(1)->y(), 0);
  EXPECT_DOUBLE_EQ(map->floor(0)->y(), -map->floor(0)->height());
  EXPECT_DOUBLE_EQ(map->floor(2)->y(), map->floor(1)->height());
  map->toTheLevel(20, 30);
  EXPECT_EQ(map->titles(), (std::array<int, 4>{0, 0, 0, 0}));
  map->update();
  EXPECT_DOUBLE_EQ(map->floor(1)->y(), -6);
  EXPECT_DOUBLE_EQ(map->floor(0)->y(), map->floor(2)->y() + map->floor(2)->height());
  EXPECT_TRUE(map->isPlayEffect()) << "the effect starts on the stop the figure stands on";
  EXPECT_EQ(map->curEffectId(), 4);
  EXPECT_EQ(map->count(), 5);

  // Showing a layer stops the walk, and no event is sent for it.
  map->show(20);
  EXPECT_FALSE(map->isAnimation());
  EXPECT_EQ(map->nextPoint(), 8);
  for (int i = 0; i < 100; ++i) map->update();
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(map->titles(), (std::array<int, 4>{19, 20, 21, 22}));
}

TEST_F(DungeonFloorMapTest, TitlesNameTheBarsOnTheScreenAroundTheFigure) {
  struct Case {
    int layer;
    std::array<int, 4> titles;
  };
  for (const Case& c : std::vector<Case>{{13, {12, 13, 14, 15}}, {1, {0, 1, 2, 3}}, {99, {98, 99, 100, 0}},
                                         {100, {99, 100, 0, 0}}}) {
    SCOPED_TRACE(c.layer);
    map->show(c.layer);
    EXPECT_EQ(map->titles(), c.titles);
    int shownTitles = 0;
    for (int i = 1; i <= 4; ++i) {
      // A titled picture rides on its bar's floor.
      auto* title = map->getChildByName("mc_layerTitle" + std::to_string(i));
      for (int f = 0; f < 3 && !title; ++f) title = map->floor(f)->getChildByName("mc_layerTitle" + std::to_string(i));
      ASSERT_TRUE(title);
      if (title->visible()) ++shownTitles;
    }
    EXPECT_EQ(shownTitles, static_cast<int>(std::count_if(c.titles.begin(), c.titles.end(), [](int n) { return n > 0; })));
  }
  // The title of 13 on floor 2's middle bar: the head, the digits and the
  // tail side by side, centred on the bar.
  map->show(13);
  auto* floor2 = map->floor(1);
  auto* bar = floor2->getChildByName("mc_layer2");
  auto* title = floor2->getChildByName("mc_layerTitle2");
  ASSERT_TRUE(bar && title);
  EXPECT_TRUE(bar->visible());
  auto* pic = dynamic_cast<platform::Sprite*>(title);
  ASSERT_TRUE(pic);
  auto* head = pic->getChildByName("bm_LayerTitle1");
  auto* tail = pic->getChildByName("bm_LayerTitle2");
  ASSERT_TRUE(head && tail && pic->getChildByName("com.velmora.card.res.numFont.FontStyle1_1") &&
              pic->getChildByName("com.velmora.card.res.numFont.FontStyle1_3"));
  EXPECT_DOUBLE_EQ(title->width(), head->width() + 2 * 18 + tail->width() + 10);
  EXPECT_DOUBLE_EQ(title->height(), tail->height());
  EXPECT_DOUBLE_EQ(title->x(), bar->x() + std::floor((bar->width() - title->width()) / 2));
  EXPECT_DOUBLE_EQ(title->y(), bar->y() + std::floor((bar->height() - title->height()) / 2));
}

}  // namespace
