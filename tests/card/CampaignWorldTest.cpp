#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world: from the lobby to
// the campaign map, a new stage's story, its panel, its battle and result,
// the story after its first clear, and back to a map that shows the new star
// and the energy spent.
class CampaignWorld : public testsupport::WorldRun {
 protected:
  CampaignWorld() : WorldRun("campaign-world") {}
  // The first word of text said twice in a row (in any case), or "".
  static std::string repeatedWord(const std::string& text) {
    std::istringstream words(text);
    std::string last, word;
    while (words >> word) {
      std::string folded;
      for (char c : word) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (folded == last) return word;
      last = folded;
    }
    return "";
  }
  static int visibleChildren(const nlohmann::json* n, const std::string& name) {
    int count = 0;
    if (!n || !n->contains("children")) return -1;
    for (const auto& c : (*n)["children"])
      if (c.value("name", "") == name && c.value("visible", false)) ++count;
    return count;
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(CampaignWorld, AStageGoesFromTheMapThroughItsStoryAndBattleBackToTheMapWithItsStar) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + "tapname btn_map\nidle 60000\nwait 500\nexpect StageView\n" + dump("map") +
      // Stage 3 is new: its story comes first; four taps read it.
      "tapname mc_StagePoint3\nwait 300\nexpect DialogPanel\n" + dump("story") +
      "tapname mc_content\nwait 2500\ntapname mc_content\nwait 2500\ntapname mc_content\nwait 500\n"
      "expect SelectStageView\n" +
      dump("panel") + "tapname btn_fight\nidle 60000\nwait 1000\nexpect mc_FightMainUI\n" + dump("battle") +
      "waitfor 120000 txt_click\nwait 500\n" + dump("result") +
      // Leaving the result announces the stage the clear unlocked.
      "tap 480 560\nwaitfortext 5000 txt_tips Unlocked\n" + dump("unlocked") + "wait 1500\nexpect DialogPanel\n" +
      dump("after") + "tapname mc_content\nwait 1500\ntap 480 320\nwait 1500\nexpect StageView\n" + dump("back") +
      "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // The map: the world's progress, three stars on stage 1 and one on 2.
  nlohmann::json map = tree("map");
  EXPECT_EQ(text(map, "txt_starsCount"), "4 / 15");
  EXPECT_EQ(visibleChildren(node(map, "mc_StagePoint1"), "mc_StageStar"), 3);
  EXPECT_EQ(visibleChildren(node(map, "mc_StagePoint3"), "mc_StageStar"), 0);
  EXPECT_EQ(text(map, "txt_moveAbility"), "42/50");
  EXPECT_EQ(world.gameRequests("mapstage", "GetUserMapStages").size(), 1u);

  // The story: the player on the left with the own name.
  nlohmann::json story = tree("story");
  EXPECT_NE(node(story, "mc_leftSideTalker"), nullptr);
  EXPECT_EQ(text(story, "txt_name"), "Rowan");

  // The panel of a new stage: its first level's cost and a fight button.
  nlohmann::json panel = tree("panel");
  EXPECT_EQ(text(panel, "txt_move"), "2");
  EXPECT_NE(node(panel, "btn_fight"), nullptr);
  EXPECT_EQ(node(panel, "btn_find"), nullptr);

  // The battle of stage 3, from its own record of the world.
  auto fights = world.gameRequests("mapstage", "EditUserMapStages");
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].params["MapStageDetailId"], "3");
  EXPECT_EQ(fights[0].source, "game/mapstage.EditUserMapStages.3.json");
  EXPECT_EQ(node(tree("battle"), "StageView"), nullptr) << "the map gives way to the battle";
  EXPECT_NE(text(tree("result"), "txt_click"), "<missing>");
  // The notice names the stage as the world's static data does, after the
  // word the text adds: no word said twice ("Unlocked: Stage Stage 4").
  const std::string unlocked = text(tree("unlocked"), "txt_tips");
  EXPECT_EQ(unlocked.substr(0, unlocked.find_last_not_of(' ') + 1), "Unlocked: Stage Wolf Hollow");
  EXPECT_EQ(repeatedWord(unlocked), "") << unlocked;

  // The first clear's story before the rewards, then the map again with the
  // new star, the next stage open and the energy spent.
  EXPECT_NE(node(tree("after"), "mc_rightSideTalker"), nullptr);
  nlohmann::json back = tree("back");
  EXPECT_EQ(node(back, "DialogPanel"), nullptr);
  EXPECT_EQ(text(back, "txt_starsCount"), "5 / 15");
  EXPECT_EQ(visibleChildren(node(back, "mc_StagePoint3"), "mc_StageStar"), 1);
  EXPECT_EQ(text(node(back, "mc_StagePoint4") ? *node(back, "mc_StagePoint4") : back, "stageName"), "Wolf Hollow");
  EXPECT_EQ(text(back, "txt_moveAbility"), "40/50");
  EXPECT_EQ(world.gameRequests("mapstage", "GetUserMapStages").size(), 1u) << "the map came back without asking";
}

}  // namespace
