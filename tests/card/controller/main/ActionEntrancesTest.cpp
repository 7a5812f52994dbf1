#include <gtest/gtest.h>

#include "card/ShellFixture.h"
#include "card/controller/main/ActionEntrances.h"
#include "card/view/main/MainView.h"

namespace {

using card::main::ActionEntrances;
using card::main::MainView;

class ActionEntrancesTest : public shelltest::ShellTest {
 protected:
  void TearDown() override {
    ActionEntrances::clear();
    MainView::setHooks({});
    ShellTest::TearDown();
  }
};

// The lobby's event rows open their features through one table: the war
// zone's row asks for the season's progress; a row no feature took opens
// nothing.
TEST_F(ActionEntrancesTest, TheWarZoneAndJourneyRowsOpenTheirFeaturesAndRowsNoFeatureTookOpenNothing) {
  start();
  ASSERT_TRUE(MainView::currentHooks().actionEntrance);
  EXPECT_TRUE(ActionEntrances::has(MainView::ACTION_PVP));
  // The thieves' and the two events' rows.
  EXPECT_TRUE(ActionEntrances::has(MainView::ACTION_GVE));
  EXPECT_TRUE(ActionEntrances::has(MainView::ACTION_DWARF_SHOP));
  EXPECT_TRUE(ActionEntrances::has(MainView::ACTION_COLLECT));
  EXPECT_TRUE(ActionEntrances::has(MainView::ACTION_FACTION_BATTLE));
  EXPECT_TRUE(ActionEntrances::has(MainView::ACTION_TEAM_SERVER_BATTLE));
  // A row that no feature took opens nothing.
  EXPECT_FALSE(ActionEntrances::has(99));
  EXPECT_FALSE(ActionEntrances::open(99));
  MainView::currentHooks().actionEntrance(MainView::ACTION_PVP);
  ASSERT_TRUE(h.runUntil([&] { return !server.requestsTo("/game/pvp.php").empty(); }));
  EXPECT_EQ(server.requestsTo("/game/pvp.php")[0].param("do"), "GetProgress");
  // The journey row asks for the journey bosses.
  MainView::currentHooks().actionEntrance(MainView::ACTION_GVE);
  ASSERT_TRUE(h.runUntil([&] { return !server.requestsTo("/game/journey.php").empty(); }));
  EXPECT_EQ(server.requestsTo("/game/journey.php")[0].param("do"), "GetJourneyList");

  // A feature may add its row later; a row set to nothing is forgotten.
  int opened = 0;
  ActionEntrances::set(MainView::ACTION_COLLECT, [&] { ++opened; });
  EXPECT_TRUE(ActionEntrances::open(MainView::ACTION_COLLECT));
  EXPECT_EQ(opened, 1);
  ActionEntrances::set(MainView::ACTION_COLLECT, nullptr);
  EXPECT_FALSE(ActionEntrances::has(MainView::ACTION_COLLECT));
}

}  // namespace
