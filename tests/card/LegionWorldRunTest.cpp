/*
 * Plays one long session through the legion screens, dumping the node tree at each stop, and
 * examines the dumps after the client has quit. Texts and nodes are compared stop by stop in the
 * order of the script, the shop's grid is checked by arithmetic on node bounds, and the world's
 * request counts close the test. One variable holds the current tree, so each block must finish
 * with its nodes before the next dump is loaded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world: the bar's friend
// button shows the social page, whose legion button opens the legion screen
// on the player's own legion; each tab, the honour shop from the technology
// tab, and back to the social page, whose friend button still reaches the
// friend list.
class LegionWorldRun : public testsupport::WorldRun {
 protected:
  LegionWorldRun() : WorldRun("legion-world") {}
  // Counts over the whole run so far, so it is read after the script has ended.
  static size_t count(testsupport::World& w, const char* doValue) { return w.gameRequests("legion", doValue).size(); }
};

// Ends on MainView with ActionView closed, so a script can go on with the lobby's buttons.
const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(LegionWorldRun, TheFriendButtonLeadsThroughTheSocialPageToTheLegionsTabsAndTheHonourShop) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  // Follows each tab's tap, giving the page time to fill before it is expected and dumped.
  const std::string tab = "idle 60000\nwait 800\n";
  // The shop is opened from LegionTab4 and must be gone again before LegionTab5 is tapped.
  const std::string script =
      std::string(kToLobby) + "tapname btn_friend\nwaitfor 5000 SocialView\nwait 500\n" + dump("social") +
      "tapname legionMc\nwaitfor 5000 LegionView\n" + tab + "expect LegionInfoView\n" + dump("info") +
      "tapname LegionTab1\n" + tab + "expect LegionListView\n" + dump("list") + "tapname LegionTab3\n" + tab +
      "expect LegionMemberView\n" + dump("members") + "tapname LegionTab4\n" + tab + "expect LegionTechView\n" +
      dump("tech") + "tapname UI_LegionShopBtn\nwaitfor 5000 LegionShopView\n" + tab + dump("shop") +
      "tapname btn_returnBtn\nwaitgone 5000 LegionShopView\nwait 300\ntapname LegionTab5\n" + tab +
      "expect LegionApplyView\n" + dump("applicants") + "tapname btn_returnBtn\nwaitgone 5000 LegionView\nwait 300\n" +
      "expect SocialView\ntapname friendMc\nidle 60000\nwait 800\nexpect FriendMainView\n" + dump("friends") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  nlohmann::json t = tree("social");
  EXPECT_EQ(text(*node(t, "friendMc"), "txt"), "Friends");
  EXPECT_EQ(text(*node(t, "legionMc"), "txt"), "Legion");

  t = tree("info");
  EXPECT_EQ(text(t, "txt_legionName"), "Owls");
  EXPECT_EQ(text(t, "txt_job"), "Head");
  EXPECT_EQ(text(t, "txt_honor"), "900");
  EXPECT_NE(node(t, "UI_ModifyBtn"), nullptr) << "the head may change the emblem";
  EXPECT_EQ(node(t, "UI_ResignationBtn"), nullptr) << "a head has no duty to resign";
  EXPECT_EQ(node(t, "UI_ApplyJoin"), nullptr);

  t = tree("list");
  EXPECT_EQ(text(t, "txt_page"), "1/2");
  EXPECT_EQ(node(t, "UI_CreateLegionBtn"), nullptr) << "a member founds no legion";
  EXPECT_EQ(text(t, "txt_name"), "Owls");

  t = tree("members");
  EXPECT_EQ(text(t, "txt_name"), "Rowan");
  EXPECT_NE(node(t, "UI_ReSellBtn"), nullptr);

  t = tree("tech");
  EXPECT_EQ(text(t, "txt_asset"), "5000");
  EXPECT_EQ(text(t, "txt_name"), "Owls");

  t = tree("shop");
  // Cells count from item_0, so item_8 is the ninth.
  EXPECT_NE(node(t, "item_8"), nullptr) << "nine offered cards";
  // Four cells to a row, 30 apart across; each row one cell height plus 60
  // below the one above.
  auto bounds = [&t](const std::string& name) {
    // Reads whatever tree t holds at the call. A missing cell gives zeros, which fail the height
    // checks below instead of ending the test on a null pointer.
    const nlohmann::json* n = node(t, name);
    return n ? (*n)["bounds"] : nlohmann::json::array({0, 0, 0, 0});
  };
  const nlohmann::json first = bounds("item_0");
  // Bounds are x, y, width and height, in that order.
  const double width = first[2], height = first[3];
  EXPECT_GT(height, 160) << "a cell holds the card, its price and the exchange button";
  struct Cell {
    const char* name;
    int column, row;
  };
  // The index is row * 4 + column: item_7 is column 3 of row 1, so it lies 3 * (width + 30) across
  // and height + 60 down from item_0. The chosen cells cover a row's second and last places and
  // the starts of rows 1 and 2.
  for (const Cell& c :
       std::vector<Cell>{{"item_1", 1, 0}, {"item_3", 3, 0}, {"item_4", 0, 1}, {"item_7", 3, 1}, {"item_8", 0, 2}}) {
    // Names the cell in a failure, since the checks are the same for each.
    SCOPED_TRACE(c.name);
    const nlohmann::json b = bounds(c.name);
    EXPECT_DOUBLE_EQ(b[0].get<double>() - first[0].get<double>(), c.column * (width + 30));
    EXPECT_DOUBLE_EQ(b[1].get<double>() - first[1].get<double>(), c.row * (height + 60));
    EXPECT_DOUBLE_EQ(b[3].get<double>(), height) << "every cell is as high as the first";
  }
  EXPECT_EQ(text(t, "txt_honor"), "900");

  EXPECT_EQ(text(tree("applicants"), "txt_name"), "Fennick");
  EXPECT_NE(node(tree("friends"), "FriendMainView"), nullptr);

  EXPECT_EQ(count(world, "GetSetting"), 1u);
  // The technology data may be asked for more than once; the other three requests must come
  // exactly once in the run.
  EXPECT_GE(count(world, "GetTech"), 1u);
  EXPECT_EQ(count(world, "HonorShop"), 1u);
  EXPECT_EQ(count(world, "GetApplys"), 1u);
}

}  // namespace
