#include <gtest/gtest.h>

#include <string>

#include "ScriptedGuideFixture.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/controller/guide/GuideStoryController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/award/AwardPopUp.h"

namespace scriptedtest {
namespace {

using card::fight::RewardSlideshow;
using card::guide::GuideStoryController;
using card::user::UserInfo;

class StoryGuide : public ScriptedGuideTest {
 protected:
  void SetUp() override {
    ScriptedGuideTest::SetUp();
    card::award::AwardPopUp::Hooks slides;
    slides.mainClip = [this] { return main; };
    card::award::AwardPopUp::setHooks(slides);
  }
  void TearDown() override {
    RewardSlideshow::reset();
    card::award::AwardPopUp::setHooks({});
    ScriptedGuideTest::TearDown();
  }
  GuideStoryController& story() { return GuideStoryController::getInstance(); }
  // A slideshow with a page of coins and the given chips, paged through to
  // its close.
  void slideshowWith(const Json& chips, const Json& cardChips) {
    card::fight::FightController::getInstance().showRewards(Json::array({50}), Json::array(), Json::array(), chips,
                                                            Json::array(), cardChips);
    for (int i = 0; i < 12 && RewardSlideshow::awardPopUp(); ++i) {
      for (int f = 0; f < 200 && RewardSlideshow::awardPopUp() && RewardSlideshow::awardPopUp()->animationState != 1;
           ++f)
        h.frame();
      if (RewardSlideshow::awardPopUp()) h.tap(480, 320);
    }
    for (int i = 0; i < 200 && RewardSlideshow::awardPopUp(); ++i) h.frame();
    ASSERT_EQ(RewardSlideshow::awardPopUp(), nullptr);
  }
};

// The first chips of the run tell the story: six lines, saved as it opens
// (12_6), the check order held back while it runs, and run again at its
// end without the activities panel. The second chips of the run tell
// nothing, though the profile came back without guide 12.
TEST_F(StoryGuide, TheMagicFragmentStoryPlaysOncePerRunAndHoldsTheChecksBack) {
  makeLobby();
  slideshowWith(Json::array(), Json::array({Json{{"CardId", 3}, {"Num", 2}}}));
  EXPECT_EQ(story().overlay(), nullptr) << "card chips are not magic chips";

  slideshowWith(Json::array({Json{{"ChipId", 1}, {"Num", 2}}}), Json::array());
  GuideSprite* overlay = story().overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(GuideStoryController::isInGuide);
  EXPECT_TRUE(overlay->isOpen());
  EXPECT_EQ(card::guide::GuideProgress::value(profile().FreshStep, 12), 6);
  EXPECT_TRUE(waitForSave("12_6")) << "saved when it opens";
  ASSERT_EQ(overlay->guildContainer.size(), 6u);
  const char* prefixes[] = {"1$0_4$player_name$", "2$1_0$Medis$", "1$0_1$player_name$",
                            "2$1_0$Medis$",       "1$0_1$player_name$", "2$1_3$Medis$"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(overlay->guildContainer[static_cast<size_t>(i)]->showText,
              prefixes[i] + card::config::LanConfig::get("magibFragmentGuide" + std::to_string(i + 1)));
  EXPECT_EQ(readLine(overlay), card::config::LanConfig::get("magibFragmentGuide1"));
  screenshot("guide-fragment-story.png");

  // While it runs a level reached starts nothing, and the check order stops.
  profile().Level = 10;
  profile().FreshStep = Json::parse(R"({"12": 6, "9": "0"})");
  UserInfo::getInstance().updateUserExp(-1, -1, -1, 11);
  EXPECT_EQ(guides().arenaGuideSprite.get(), nullptr);
  profile().Level = 11;
  UserInfo::getInstance().checkGuide();
  EXPECT_EQ(guides().arenaGuideSprite.get(), nullptr);
  EXPECT_EQ(activitiesOpened, 0);

  readDialogue(overlay);
  EXPECT_FALSE(GuideStoryController::isInGuide);
  EXPECT_EQ(story().overlay(), nullptr);
  ASSERT_NE(guides().arenaGuideSprite.get(), nullptr) << "the check at the end starts what the story held back";
  EXPECT_EQ(activitiesOpened, 0) << "the check at the story's end opens no activities panel";

  guides().disposeArenaGuide();
  profile().FreshStep = Json::parse(R"({"9": 9})");
  slideshowWith(Json::array({Json{{"ChipId", 2}, {"Num", 1}}}), Json::array());
  EXPECT_EQ(story().overlay(), nullptr) << "once per run";
  EXPECT_EQ(saves().size(), 1u);
}

// Guide 12 counts as done only with a true value (each case a fresh run
// of the program, since a run tells the story once).
struct TwelveCase {
  const char* freshStep;
  bool due;
};

class StoryDue : public StoryGuide, public ::testing::WithParamInterface<TwelveCase> {};

TEST_P(StoryDue, AZeroOrEmptyValueForGuideTwelveCountsAsNotDone) {
  profile().FreshStep = Json::parse(GetParam().freshStep);
  EXPECT_EQ(story().magicFragmentGuide(), GetParam().due);
  EXPECT_EQ(GuideStoryController::isInGuide, GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(Values, StoryDue,
                         ::testing::Values(TwelveCase{"{}", true}, TwelveCase{R"({"12": 0})", true},
                                           TwelveCase{R"({"12": ""})", true}, TwelveCase{R"({"12": 6})", false},
                                           TwelveCase{R"({"12": "6"})", false},
                                           TwelveCase{"[0,0,0,0,0,0,0,0,0,0,0,0,1]", false}));

}  // namespace
}  // namespace scriptedtest
