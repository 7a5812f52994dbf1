#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "../fight/StandInFightScreen.h"
#include "ArenaFixture.h"
#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/util/BuildCounts.h"

namespace {

using namespace arenatest;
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

}  // namespace
