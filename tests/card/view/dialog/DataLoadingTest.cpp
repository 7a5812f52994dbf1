/*
 * Checks the loading overlay kept per string key: show puts a key's clip into the container given
 * to setRes, hide takes it off again, and setPercent drives the digit clips inside it. The
 * overlay's state is static, so it is set up before each test and reset after it. The tests look
 * at the clips' parents, frames and visibility as well as at isShown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "card/res/dialog/LoadingMc.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/Harness.h"

namespace {

using card::dialog::DataLoading;

class DataLoadingTest : public testsupport::VirtualTest {
 protected:
  DataLoadingTest() {
    // Added before any overlay, so that the stacking test has something the overlay must lie
    // above.
    main = stage().addNew<platform::Sprite>();
    DataLoading::setRes(nullptr, &stage());
  }
  // Keys, clips and container are static and would otherwise carry over into the next test.
  ~DataLoadingTest() override { DataLoading::resetForTests(); }

  // A hidden key may still own a clip, so the parent decides, not the mere existence of the clip.
  bool onStage(const std::string& key) {
    platform::MovieClip* clip = DataLoading::clipOf(key);
    return clip && clip->parent() == &stage();
  }
  // The key must have been shown before, since the result of clipOf is used unchecked.
  platform::MovieClip* digit(const std::string& key, const char* name) {
    auto* percent = DataLoading::clipOf(key)->child<platform::DisplayObjectContainer>("mc_percent");
    return percent ? percent->child<platform::MovieClip>(name) : nullptr;
  }

  platform::Sprite* main = nullptr;
};

TEST_F(DataLoadingTest, OneKeyIsNotCounted) {
  DataLoading::show();
  DataLoading::show("default");
  EXPECT_TRUE(onStage("default"));
  int overlays = 0;
  for (const auto& c : stage().children())
    if (c->name() == "LoadingMc") ++overlays;
  EXPECT_EQ(overlays, 1);
  // One hide undoes both shows: the key is either shown or not, with no count of its callers.
  DataLoading::hide();
  EXPECT_FALSE(DataLoading::isShown("default"));
  EXPECT_FALSE(onStage("default"));
}

TEST_F(DataLoadingTest, KeysAreIndependent) {
  DataLoading::show("login");
  DataLoading::show("default");
  DataLoading::hide("default");  // what every answer does
  EXPECT_TRUE(DataLoading::isShown("login"));
  EXPECT_TRUE(onStage("login"));
  EXPECT_FALSE(DataLoading::isShown("default"));
  DataLoading::hide("boss");  // never shown: nothing
  DataLoading::setPercent("boss", 50);
  // Neither hide nor setPercent makes a clip for a key that was never shown.
  EXPECT_EQ(DataLoading::clipOf("boss"), nullptr);
  EXPECT_TRUE(DataLoading::isShown("login"));
  DataLoading::hide("login");
  EXPECT_FALSE(onStage("login"));
}

TEST_F(DataLoadingTest, AnOverlayCoversTheScreenAboveTheMainClipAndPlaysWhileShown) {
  DataLoading::show("InitLocaleStaticData");
  platform::MovieClip* clip = DataLoading::clipOf("InitLocaleStaticData");
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(stage().getChildIndex(clip), stage().getChildIndex(main));
  // Two points far apart must both hit the clip itself, so the main clip beneath gets neither.
  EXPECT_EQ(stage().hitTarget(5, 5), clip);
  EXPECT_EQ(stage().hitTarget(955, 635), clip);
  EXPECT_FALSE(clip->getChildByName("mc_percent")->visible());
  EXPECT_TRUE(clip->isPlaying());
  int before = clip->currentFrame();
  h.frame();
  // Only a change is asked for, so a clip that wraps round to its first frame passes too.
  EXPECT_NE(clip->currentFrame(), before);
  DataLoading::hide("InitLocaleStaticData");
  EXPECT_FALSE(clip->isPlaying());
  // The clip is kept for the key's next show; other keys have their own.
  DataLoading::show("InitLocaleStaticData");
  EXPECT_EQ(DataLoading::clipOf("InitLocaleStaticData"), clip);
  DataLoading::show("deposit");
  EXPECT_NE(DataLoading::clipOf("deposit"), clip);
}

TEST_F(DataLoadingTest, PercentShowsTwoDigitsAndTheHundredsOnlyAtAHundred) {
  struct Case {
    int percent;
    bool hundreds;
    int tens, units;
  };
  // Frames count from 1, so a digit d stands on frame d + 1: 42 puts mc_2 on frame 5 and mc_3 on
  // frame 3.
  const Case cases[] = {{100, true, 0, 0}, {42, false, 4, 2}, {7, false, 0, 7}, {5, false, 0, 5}, {0, false, 0, 0}};
  DataLoading::show("group");
  for (const Case& c : cases) {
    DataLoading::setPercent("group", c.percent);
    EXPECT_TRUE(DataLoading::clipOf("group")->getChildByName("mc_percent")->visible());
    EXPECT_EQ(digit("group", "mc_1")->visible(), c.hundreds) << c.percent;
    // The hundreds clip stays on the frame of digit 1 even for 7 or 42; only its visibility
    // changes.
    EXPECT_EQ(digit("group", "mc_1")->currentFrame(), 2) << c.percent;
    // The tens stay visible at zero, so 7 reads as 07.
    EXPECT_TRUE(digit("group", "mc_2")->visible());
    EXPECT_EQ(digit("group", "mc_2")->currentFrame(), c.tens + 1) << c.percent;
    EXPECT_EQ(digit("group", "mc_3")->currentFrame(), c.units + 1) << c.percent;
    auto* units = digit("group", "mc_3")->child<platform::TextField>("txt_digit");
    EXPECT_EQ(units->text(), std::to_string(c.units));
  }
  // A new show hides the percent again.
  DataLoading::hide("group");
  DataLoading::show("group");
  EXPECT_FALSE(DataLoading::clipOf("group")->getChildByName("mc_percent")->visible());
}

TEST_F(DataLoadingTest, TheBusyClipGivenIsUsed) {
  // Drops the container set by the fixture, so this test starts with its own factory and
  // container.
  DataLoading::resetForTests();
  int made = 0;
  DataLoading::setRes(
      [&] {
        ++made;
        return std::make_unique<card::dialog::LoadingMc>();
      },
      main);
  DataLoading::show("connectFb");
  DataLoading::hide("connectFb");
  DataLoading::show("connectFb");
  // Two shows with a hide between them call the factory once, because the key keeps its clip.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(DataLoading::clipOf("connectFb")->parent(), main);
}

TEST_F(DataLoadingTest, AKeyWhoseClipWentWithItsContainerShowsAgain) {
  DataLoading::resetForTests();
  auto* layer = stage().addNew<platform::Sprite>();
  DataLoading::setRes(nullptr, layer);
  DataLoading::show("boss");
  stage().removeChild(layer);
  // The key stops counting as shown once its container is gone, though hide was never called.
  EXPECT_FALSE(DataLoading::isShown("boss"));
  DataLoading::show("boss");  // no container any more: nothing, no fault
  EXPECT_FALSE(DataLoading::isShown("boss"));
  DataLoading::setRes(nullptr, &stage());
  DataLoading::show("boss");
  EXPECT_TRUE(onStage("boss"));
}

}  // namespace
