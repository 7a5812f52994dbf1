/*
 * Checks the display helpers on a virtual stage: bitmap clips cut from a timeline, the grey
 * filter, commands for nested clips, floating notices, mirrored pictures and records filled from
 * JSON. Playback and animation are driven by h.frame() and h.advance(), so a test decides exactly
 * how far they have gone before it looks. The helper timeline() supplies clips whose frames can be
 * told apart by their width.
 */
#include <gtest/gtest.h>

#include "card/controller/dialog/DialogController.h"
#include "card/util/BitmapClip.h"
#include "card/util/FloatTips.h"
#include "card/util/MovieClipManage.h"
#include "card/util/ObjectTranslator.h"
#include "card/vo/card/CardVo.h"
#include "platform/core/Json.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/Harness.h"

namespace {

using card::util::BitmapClip;
using card::util::FloatTips;
using card::util::MovieClipManage;
using card::util::ObjectTranslator;

// A timeline clip of n frames, frame f showing a square f pixels wide.
std::unique_ptr<platform::MovieClip> timeline(int n) {
  auto clip = std::make_unique<platform::MovieClip>(n);
  for (int f = 1; f <= n; ++f) {
    auto square = std::make_unique<platform::Shape>();
    square->graphics().beginFill(0xFF0000);
    // Frame f is drawn 10 + f wide, so the bitmap at index 4, taken from frame 5, is 15 pixels
    // wide.
    square->graphics().drawRect(0, 0, 10 + f, 10);
    square->graphics().endFill();
    clip->addChildOnFrames(std::move(square), f, f);
  }
  return clip;
}

class DisplayHelpersTest : public testsupport::VirtualTest {};

TEST_F(DisplayHelpersTest, ABitmapClipPlaysItsFramesOnePerRenderedFrameAndCopiesShareThem) {
  auto source = timeline(12);
  BitmapClip* clip = stage().addNew<BitmapClip>();
  clip->parseBitmapSprite(*source);
  ASSERT_EQ(clip->frames()->size(), 12u);
  EXPECT_EQ(clip->frames()->at(4)->width(), 15);
  // Parsing walks the source through its timeline and leaves it on the last frame; a caller who
  // still shows the source must move it back.
  EXPECT_EQ(source->currentFrame(), 12);
  // Nothing is shown until the clip plays, which the index -1 stands for.
  EXPECT_EQ(clip->shown(), -1);

  BitmapClip* copy = stage().addChild(clip->clone());
  EXPECT_EQ(copy->frames(), clip->frames());
  clip->play();
  // A second play on a running clip must not make it advance twice per frame; the sequence checked
  // below would then skip pictures.
  clip->play();
  copy->play();
  std::vector<int> seen;
  for (int i = 0; i < 25; ++i) {
    h.frame();
    seen.push_back(clip->shown());
  }
  // The first rendered frame shows index 0. Over 25 frames the twelve pictures wrap twice, so
  // steps 12 and 24 show index 0 again.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(seen[i], i % 12) << i;
  copy->stop();
  const int stopped = copy->shown();
  h.frame();
  EXPECT_EQ(copy->shown(), stopped);
  EXPECT_NE(clip->shown(), seen.back());
  clip->stop();
  clip->gotof(3);
  EXPECT_EQ(clip->shown(), 3);
  clip->dispose();
  // The frames are shared, not counted per clip: disposing one clip disposes the pictures of its
  // copies as well.
  EXPECT_TRUE(copy->frames()->at(0)->disposed());
}

TEST_F(DisplayHelpersTest, TheGreyFilterUsesTheLighterGreenWeight) {
  platform::Sprite s;
  BitmapClip::setBlackFilters(s);
  ASSERT_EQ(s.filters().size(), 1u);
  auto* m = dynamic_cast<platform::ColorMatrixFilter*>(s.filters()[0].get());
  ASSERT_TRUE(m);
  EXPECT_DOUBLE_EQ(m->matrix[0], 0.3086);
  EXPECT_DOUBLE_EQ(m->matrix[1], 0.694);
  EXPECT_DOUBLE_EQ(m->matrix[2], 0.082);
  // The matrix has rows of five values, so index 18 = 3 * 5 + 3 is the factor that carries alpha
  // over unchanged.
  EXPECT_DOUBLE_EQ(m->matrix[18], 1);
}

TEST_F(DisplayHelpersTest, NestedClipCommandsWalkTimelinesDepthFirst) {
  auto outer = timeline(5);
  auto* nested = outer->addNew<platform::MovieClip>(4);
  auto* plain = outer->addNew<platform::Sprite>();
  auto* hidden = plain->addNew<platform::MovieClip>(4);
  // The clips are moved off frame 1 first, so that a return to frame 1 can be seen.
  nested->gotoAndStop(3);
  hidden->gotoAndStop(3);
  outer->gotoAndStop(4);
  MovieClipManage manage(outer.get());
  ASSERT_TRUE(manage.stop().ok());
  EXPECT_EQ(outer->currentFrame(), 1);
  EXPECT_EQ(nested->currentFrame(), 1);
  // This clip sits below a plain sprite. The walk goes down only through movie clips, so it is not
  // reached and stays on frame 3.
  EXPECT_EQ(hidden->currentFrame(), 3);
  ASSERT_TRUE(manage.replay().ok());
  EXPECT_TRUE(outer->isPlaying());
  EXPECT_TRUE(nested->isPlaying());
  // Given a clip, a command acts on that clip and leaves the outer one playing.
  ASSERT_TRUE(manage.pause(nested).ok());
  EXPECT_FALSE(nested->isPlaying());
  EXPECT_TRUE(outer->isPlaying());
  // With no clip to act on, or with a plain sprite as the target, a command returns a failed
  // result.
  EXPECT_FALSE(MovieClipManage().play().ok());
  EXPECT_FALSE(manage.play(plain).ok());
}

TEST_F(DisplayHelpersTest, FloatingNoticesRiseHoldFadeAndGo) {
  platform::Sprite* main = stage().addNew<platform::Sprite>();
  // The source is static and the lambda holds a pointer into this test's stage, so it has to be
  // cleared at the end of the test.
  card::dialog::DialogController::setMainClipSource([main] { return main; });
  FloatTips::getInstance().showTips({{"Stamina +5", 0}, {"Gold +100", 65280}});
  ASSERT_EQ(main->numChildren(), 1);
  auto* layer = dynamic_cast<platform::Sprite*>(main->getChildAt(0));
  ASSERT_TRUE(layer);
  EXPECT_DOUBLE_EQ(layer->y(), 250);
  EXPECT_FALSE(layer->mouseChildren());
  auto* first = dynamic_cast<platform::TextField*>(layer->getChildAt(0));
  auto* second = dynamic_cast<platform::TextField*>(layer->getChildAt(1));
  // Colour 0 is shown as white, while any other value, here 65280, is taken as it stands.
  EXPECT_EQ(first->defaultTextFormat().color, std::optional<uint32_t>(0xFFFFFF));
  EXPECT_EQ(second->defaultTextFormat().color, std::optional<uint32_t>(65280));
  EXPECT_DOUBLE_EQ(second->y(), 30);
  h.advance(40);
  // The layer has risen by 80, from 250 to 170. It then holds at full alpha and is gone from the
  // main clip after the last advance.
  EXPECT_DOUBLE_EQ(layer->y(), 170);
  h.advance(400);
  EXPECT_DOUBLE_EQ(layer->alpha(), 1);
  h.advance(1300);
  EXPECT_EQ(main->numChildren(), 0);
  card::dialog::DialogController::setMainClipSource(nullptr);
}

TEST_F(DisplayHelpersTest, MirroringSwapsTheColumnsAndRecordsFillByName) {
  auto picture = platform::BitmapData::create(2, 1, true, 0);
  picture->setPixel32(0, 0, 0xFFFF0000);
  picture->setPixel32(1, 0, 0xFF0000FF);
  auto mirrored = ObjectTranslator::flipHorizontal(*picture);
  EXPECT_EQ(mirrored->getPixel32(0, 0), 0xFF0000FFu);
  EXPECT_EQ(mirrored->getPixel32(1, 0), 0xFFFF0000u);

  auto record = ObjectTranslator::objectToInstance<card::card::CardVo>(
      platform::Json{{"CardId", "14"}, {"CardName", "Knight"}, {"Unknown", 1}});
  // The text "14" is converted to the number type of the field, and a key that the record lacks is
  // passed over.
  EXPECT_EQ(record.CardId, 14);
  EXPECT_EQ(record.CardName, "Knight");
}

}  // namespace
