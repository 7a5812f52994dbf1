#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world with the first map's
// boss beaten: the map's maze entrance shows the maze panel with the maze's
// summary, EXPLORE opens the maze's first layer on its board, and BACK leaves
// the maze for the map again.
class MazeWorld : public testsupport::WorldRun {
 protected:
  MazeWorld() : WorldRun("maze-world") {}
};

const char* kToMap =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\ntapname btn_map\nidle 60000\nwait 1000\nexpect StageView\n";

TEST_F(MazeWorld, TheMapsMazeEntranceLeadsThroughItsPanelIntoTheMazeAndBack) {
  testsupport::World world({scenario("default"), scenario("maze")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script = std::string(kToMap) + "tapname mc_StagePoint6\nidle 60000\nwait 1000\nexpect MazeUI\n" +
                             dump("panel") + "tapname btn_explore\nidle 60000\nwait 1500\nexpect MazeView\n" +
                             dump("layer") + "tapname btn_back\nidle 60000\nwait 1000\nexpect StageView\n" +
                             dump("back") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // The panel: the summary of the first map's maze (asked again when the
  // maze is left, for the panel under it).
  auto shows = world.gameRequests("maze", "Show");
  ASSERT_GE(shows.size(), 1u);
  EXPECT_EQ(shows[0].params["MapStageId"], "1");
  nlohmann::json panel = tree("panel");
  EXPECT_EQ(text(panel, "txt_levelInfo"), "Current floor: 1");
  EXPECT_NE(node(panel, "btn_reset"), nullptr);

  // EXPLORE: the layer the summary named, on the board.
  auto layers = world.gameRequests("maze", "Info");
  ASSERT_EQ(layers.size(), 1u);
  EXPECT_EQ(layers[0].params["MapStageId"], "1");
  EXPECT_EQ(layers[0].params["Layer"], "1");
  nlohmann::json layer = tree("layer");
  EXPECT_EQ(text(layer, "txt_layer"), "Layer 1/3");
  EXPECT_NE(node(layer, "MazeGame"), nullptr);

  // BACK: the maze is gone and the map is there.
  nlohmann::json back = tree("back");
  EXPECT_EQ(node(back, "MazeView"), nullptr);
  EXPECT_NE(node(back, "StageView"), nullptr);
}

}  // namespace
