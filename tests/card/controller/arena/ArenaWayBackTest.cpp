#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../fight/StandInFightScreen.h"
#include "ArenaFixture.h"
#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/util/BuildCounts.h"
#include "card/view/arena/Gve_RuleInfoPanel.h"
#include "card/view/arena/ThiefDetailBar.h"
#include "card/vo/arena/ThiefInfoVo.h"
#include "platform/display/BitmapData.h"

namespace {

using namespace arenatest;
using card::arena::ArenaView;
using card::fight::FightController;
using card::res::EmbeddedPictures;
using card::util::BuildCounts;
using fight_standin::StandInFightScreen;

// Free fights of the world played headless from the arena's rivals to the
// way back, on a stand-in battle screen whose animations end at once and
// with the reward slideshow closed at once.
class ArenaWayBack : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    loadDefaultStaticData();
    card::settings::SettingsInfo::getInstance().isAutoFightOpen = true;
    FightController::Hooks hooks;
    hooks.makeScreen = [] { return std::make_unique<StandInFightScreen>(0, false); };
    hooks.mainMc = [this] { return main; };
    hooks.showRewards = [](const Json&, const Json&, const Json&, const Json&, const Json&, const Json&,
                           std::function<void()> done) {
      if (done) done();
      FightController::getInstance().rewardPopupClose();
    };
    FightController::setHooks(hooks);
  }
  void TearDown() override {
    FightController::getInstance().resetFight();
    FightController::setHooks({});
    card::settings::SettingsInfo::getInstance().isAutoFightOpen = false;
    ArenaTest::TearDown();
  }
  StandInFightScreen* battle() {
    return static_cast<StandInFightScreen*>(FightController::getInstance().fightView.get());
  }

  // FIGHT on the chosen rival, the battle played to its result and left:
  // what was built on the way back, from the tap on the result until the
  // fresh rival list is in.
  std::map<std::string, int64_t> fightAndComeBack() {
    tapName(ui(), "btn_fight");
    EXPECT_TRUE(waitFor([&] { return battle() && battle()->resultShown; }));
    if (!battle()) return {};
    EXPECT_EQ(ui(), nullptr) << "the battle took the arena screen down";
    BuildCounts::reset();
    battle()->tapResult();
    EXPECT_TRUE(waitFor([&] {
      return !battle() && ui() && ui()->status == ArenaUI::STATE_FREE_FIGHT && ui()->verticalAchSlide &&
             !ui()->verticalAchSlide->currentItems.empty() && !card::dialog::DataLoading::isShown();
    }));
    return BuildCounts::all();
  }
};

// The guard of the way back from a battle: no embedded picture is drawn a
// second time, and what the way back builds is what it shows (the free
// fight's fresh rows), never the whole arena screen again nor the thief
// and journey-boss panels that the free fight does not show.
TEST_F(ArenaWayBack, AFreeFightsWayBackDrawsNoPictureTwiceAndBuildsOnlyTheRowsItShows) {
  EmbeddedPictures::resetCounts();
  BuildCounts::reset();
  // The journey bosses first: their point status asks for its pictures.
  hub().showUI(ArenaUI::STATE_GVE_THIEF_FIGHT);
  ASSERT_NE(ui()->playerPointStatus, nullptr);
  EXPECT_EQ(ui()->thiefDetailBar, nullptr) << "made when a detail first shows";
  openWithRivals(ArenaUI::STATE_FREE_FIGHT);
  EXPECT_EQ(ui()->playerPointStatus, nullptr) << "the rivals' screen shows no point status";
  EXPECT_EQ(BuildCounts::of("Gve_PlayerPointStatus"), 1);
  EXPECT_EQ(BuildCounts::of("ThiefDetailBar"), 0);
  const size_t rows = ui()->verticalAchSlide->currentItems.size();
  ASSERT_GT(rows, 0u);
  const std::map<std::string, int64_t> onlyRows{{"PlayerInfoBar", static_cast<int64_t>(rows)}};

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(fightAndComeBack(), onlyRows);
    EXPECT_TRUE(hub().arenaView.onDisplay());
    EXPECT_EQ(ui()->currentIdx, 0) << "the first rival chosen, as on a new screen";
  }

  // Closed, then the journey bosses again: the screen is the one closed, its
  // point status is made anew, and its pictures are those drawn the first
  // time.
  hub().hideUI();
  const EmbeddedPictures::Counts before = EmbeddedPictures::counts();
  BuildCounts::reset();
  hub().showUI(ArenaUI::STATE_GVE_THIEF_FIGHT);
  ASSERT_NE(ui()->playerPointStatus, nullptr);
  EXPECT_EQ(BuildCounts::of("Gve_PlayerPointStatus"), 1);
  EXPECT_EQ(BuildCounts::of("ArenaView"), 0) << "the screen closed last, shown again";
  EXPECT_EQ(EmbeddedPictures::counts().drawn, before.drawn);
  EXPECT_GT(EmbeddedPictures::counts().shared, before.shared);
  EXPECT_EQ(EmbeddedPictures::drawnTwice(), std::vector<std::string>{});
  EXPECT_EQ(EmbeddedPictures::counts().spoilt, 0) << "no holder changed a shared picture";
}

// The whole screen as it is drawn.
std::vector<uint32_t> drawn(platform::DisplayObject& screen) {
  auto picture = platform::BitmapData::create(960, 640, false, 0xFF000000);
  picture->draw(screen);
  return picture->getPixels(picture->rect());
}

// A closed screen shown again shows nothing of before: no list, selection,
// target, point status, open panel or fight result, and it looks as a new
// one does; one whose boss-appear effect still plays is not taken again.
TEST_F(ArenaTest, TheScreenClosedLastIsShownAgainAsANewOneWouldBe) {
  hub().showUI();
  h.frame();
  ArenaView* first = hub().arenaView.get();
  const std::vector<uint32_t> asNew = drawn(*first);

  hub().openFreeFightAction();
  ASSERT_TRUE(waitFor([&] { return ui()->verticalAchSlide && ui()->status == ArenaUI::STATE_FREE_FIGHT; }));
  ui()->currentIdx = 2;
  ThiefInfo::getInstance().ThievesInfoVo = card::arena::ThiefInfoVo::fromJourneyBoss(
      Json{{"UserJourneyId", 77}, {"HPCurrent", 10}, {"HPCount", 20}, {"FleeTime", 60}, {"NickName", "Drake"}});
  ui()->ensureThiefDetailBar()->update(ThiefInfo::getInstance().ThievesInfoVo);
  ui()->setStatus(ArenaUI::STATE_GVE_THIEF_DETAIL);
  ui()->updatePlayerPointStatus(Json{{"userPointRank", 3}, {"userPoints", 1240}, {"nextPoint", 1500}});
  hub().showGveRule(Json::array({"1", "2"}));
  ASSERT_TRUE(ui()->gve_RuleInfoPanel->isOpen());
  ui()->setStatus(ArenaUI::STATE_GVE_RANK);
  ui()->showGveFightResult(Json{{"bossInfo", {{"NickName", "Drake"}, {"Grade", 3}}}, {"pointAward", {{"mvp", 40}}}});
  ASSERT_TRUE(settled());
  hub().hideUI();
  EXPECT_EQ(hub().arenaView.get(), nullptr);

  hub().showUI();
  h.frame();
  ASSERT_EQ(hub().arenaView.get(), first) << "the closed screen, not a new one";
  EXPECT_EQ(first->parent(), main);
  EXPECT_EQ(ui()->status, ArenaUI::STATE_MAIN);
  EXPECT_TRUE(ui()->takesTaps());
  EXPECT_EQ(ui()->verticalAchSlide, nullptr);
  EXPECT_EQ(ui()->currentIdx, 0);
  EXPECT_EQ(ui()->thiefDetailBar, nullptr);
  EXPECT_EQ(ui()->playerPointStatus, nullptr);
  EXPECT_FALSE(ui()->gve_RuleInfoPanel->isOpen());
  EXPECT_EQ(ui()->gve_RuleInfoPanel->parent(), ui());
  EXPECT_FALSE(ui()->gveFightResultShown());
  EXPECT_TRUE(ui()->fightResultData().is_null());
  EXPECT_TRUE(drawn(*first) == asNew) << "it looks as a new screen does";
  // Its detail shows the next target only.
  ui()->setStatus(ArenaUI::STATE_THIEF_DETAIL);
  ASSERT_NE(ui()->thiefDetailBar, nullptr);
  EXPECT_EQ(ui()->thiefDetailBar->shown(), nullptr);

  // The boss-appear effect still playing over the main clip: a new screen.
  ui()->showGveBossEffect();
  hub().hideUI();
  hub().showUI();
  EXPECT_NE(hub().arenaView.get(), first);
}

}  // namespace
