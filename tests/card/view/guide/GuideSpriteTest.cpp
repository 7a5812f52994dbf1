#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../controller/maze/FeatureFixture.h"
#include "card/controller/fight/FightController.h"
#include "card/view/guide/GuideSprite.h"
#include "card/view/story/DialogPanel.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace {

using card::guide::GuideSprite;
using card::story::DialogPanel;

class GuideSpriteTest : public featuretest::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    vo().NickName = "Rowan";
    vo().Sex = 0;
  }
  void TearDown() override {
    if (GuideSprite* o = overlay.get()) o->dispose();
    FeatureTest::TearDown();
  }
  // A control on the main clip that counts the clicks it hears.
  platform::Sprite* control(double x, double y, double w, double h) {
    auto* c = main->addNew<platform::Sprite>();
    c->graphics().beginFill(0x336699);
    c->graphics().drawRect(0, 0, w, h);
    c->graphics().endFill();
    c->setPosition(x, y);
    c->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { ++clicks; });
    return c;
  }
  GuideSprite* make() {
    overlay = GuideSprite::make();
    overlay->addEventListener(GuideSprite::GUIDE_STEP_OVER, [this](platform::Event&) { ++ends; });
    return overlay.get();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) h.frame();
  }
  std::string typed() const {
    DialogPanel* p = overlay->dialogPanel();
    return p && p->chat() ? p->chat()->text() : "<none>";
  }
  platform::WeakRef<GuideSprite> overlay;
  int clicks = 0;
  int ends = 0;
};

// Only a tap inside the target passes, edges included, as a click that
// reaches the target; a target off the stage swallows every tap.
TEST_F(GuideSpriteTest, APointerStepPassesOnlyTapsInsideItsTargetEdgesIncluded) {
  platform::Sprite* button = control(300, 200, 100, 50);
  GuideSprite* o = make();
  o->setClickArea(0, 0, button, "Tap here", 24, platform::Point{100, 100});
  o->setClickArea(1, 0, button, "", 24, std::nullopt, false);
  o->openGuide();
  EXPECT_TRUE(card::fight::FightController::getInstance().isPause) << "battles stand still under the overlay";
  ASSERT_TRUE(o->finger() && o->finger()->visible());
  EXPECT_TRUE(o->guildInfo()->visible());

  struct Tap {
    double x, y;
    int clicks;
    int step;
  } taps[] = {
      {299, 225, 0, 0},  // one to the left
      {401, 225, 0, 0},  // one to the right
      {350, 251, 0, 0},  // one below
      {400, 250, 1, 1},  // the bottom right corner counts
  };
  for (const Tap& t : taps) {
    SCOPED_TRACE(std::to_string(t.x) + "," + std::to_string(t.y));
    h.tap(t.x, t.y);
    EXPECT_EQ(clicks, t.clicks);
    EXPECT_EQ(o->currentGuildStep, t.step);
  }
  // The last step does not continue: its tap clicks and closes.
  h.tap(300, 200);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(card::fight::FightController::getInstance().isPause);
  EXPECT_EQ(o->parent(), main) << "closed, the overlay still covers the screen until its owner removes it";
  h.tap(350, 225);
  EXPECT_EQ(clicks, 2) << "a closed overlay takes no taps";

  // A target that left the stage: every tap is swallowed, the step stays.
  GuideSprite* again = make();
  platform::Sprite* gone = control(10, 10, 40, 40);
  again->setClickArea(0, 0, gone, "", 24, std::nullopt);
  std::unique_ptr<platform::DisplayObject> held = main->removeChild(gone);
  again->openGuide();
  h.tap(30, 30);
  EXPECT_EQ(again->currentGuildStep, 0);
  EXPECT_EQ(clicks, 2);
  o->dispose();
}

// Two lines: a tap while typing completes the page, the next moves on, and
// the last one closes the overlay; the speaker and head follow the player.
TEST_F(GuideSpriteTest, TwoDialogueLinesAreCompletedAndTurnedByTaps) {
  GuideSprite* o = make();
  o->setClickArea(0, 0, nullptr, "1$0_0$player_name$Where am I?", 24, std::nullopt, true, true);
  o->setClickArea(1, 0, nullptr, "2$1_0$Medis$In the forest.", 24, std::nullopt, false, true);
  o->openGuide();
  DialogPanel* panel = o->dialogPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parent(), main) << "the panel lies beside the overlay";
  EXPECT_EQ(main->getChildIndex(panel), main->getChildIndex(o) + 1);
  EXPECT_FALSE(panel->mouseEnabled());
  frames(3);
  const std::string early = typed();
  h.frame();
  EXPECT_EQ(typed(), std::string("Where am I?").substr(0, early.size() + 1)) << "one character a frame";
  EXPECT_EQ(text(panel, "txt_name"), "Rowan");
  EXPECT_EQ(panel->headKey(DialogPanel::SIDE_LEFT), "m_0_0");

  h.tap(480, 320);
  EXPECT_EQ(typed(), "Where am I?");
  EXPECT_EQ(o->currentGuildStep, 0);
  h.tap(480, 320);
  EXPECT_EQ(o->currentGuildStep, 1);
  EXPECT_EQ(panel->headKey(DialogPanel::SIDE_RIGHT), "1_0");
  frames(2);
  h.tap(480, 320);
  EXPECT_EQ(typed(), "In the forest.");
  EXPECT_EQ(ends, 0);
  h.tap(480, 320);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(panel->visible());
}

// A long line shows its first two lines only: the first tap completes them,
// the second moves on.
TEST_F(GuideSpriteTest, ALongLineShowsOnlyItsFirstPage) {
  vo().Sex = 1;
  std::string longText;
  for (int i = 0; i < 120; ++i) longText += "word ";
  GuideSprite* o = make();
  o->setClickArea(0, 0, nullptr, "1$0_3$player_name$" + longText, 24, std::nullopt, false, true);
  o->openGuide();
  frames(2);
  EXPECT_EQ(o->dialogPanel()->headKey(DialogPanel::SIDE_LEFT), "f_0_3");
  h.tap(480, 320);
  const size_t shown = typed().size();
  EXPECT_GT(shown, 10u);
  EXPECT_LT(shown, longText.size()) << "only the first page";
  EXPECT_LE(o->dialogPanel()->chat()->numLines(), 2);
  h.tap(480, 320);
  EXPECT_EQ(ends, 1);
}

TEST_F(GuideSpriteTest, LinesWithFewerFieldsAndADisposedOverlay) {
  EXPECT_EQ(GuideSprite::splitLine("1$0_0$player_name$a$b"),
            (std::vector<std::string>{"1", "0_0", "player_name", "a$b"}));
  EXPECT_EQ(GuideSprite::splitLine("2$1_0"), (std::vector<std::string>{"2", "1_0", "", ""}));
  EXPECT_EQ(GuideSprite::splitLine(""), (std::vector<std::string>{"", "", "", ""}));

  GuideSprite* o = make();
  o->setClickArea(0, 0, nullptr, "2$$$", 24, std::nullopt, false, true);
  o->dispose();
  EXPECT_TRUE(o->isGuideOver);
  o->openGuide();
  EXPECT_EQ(o->parent(), nullptr) << "a disposed overlay cannot be opened";
  EXPECT_FALSE(card::fight::FightController::getInstance().isPause);
}

}  // namespace
