#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world and its scripted duel
// friend: a duel from the friend list to its result, then the menu's fight
// record with that duel replayed.
class DuelWorld : public testsupport::WorldRun {
 protected:
  DuelWorld() : WorldRun("duel-world") {}
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(DuelWorld, ADuelWithTheScriptedFriendEndsInAResultAndReplaysFromTheFightRecord) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) +
      // The friend list's duel button: the friend accepts, the battle starts.
      "tapname btn_friend\nidle 60000\nwait 500\nexpect SocialView\ntapname friendMc\nidle 60000\nwait 500\nexpect FriendMainView\n"
      "tapname Btn_InviteFight\nidle 60000\nwaitfor 30000 mc_DealTimeLoading\n" +
      dump("turn") +
      // The own turn: the end button sends the (empty) choice.
      "waitfor 30000 mc_timeBar\ntapname btn_end\nidle 60000\n"
      "waitfor 60000 mc_FightResult\n" +
      dump("result") +
      "tapname mc_FightResult\nidle 60000\nwait 1000\nwaitgone 10000 mc_FightResult\nquit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const auto starts = world.gameRequests("fight", "PvpGetCurrentData");
  ASSERT_EQ(starts.size(), 1u);
  // The battle the relay started for the invited friend.
  EXPECT_EQ(starts[0].params.at("battleid").rfind("duel-5002", 0), 0u) << starts[0].params.at("battleid");
  const auto deals = world.gameRequests("fight", "PvpDealCard");
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_EQ(deals[0].params.at("manual"), "1");
  nlohmann::json result = tree("result");
  ASSERT_FALSE(result.is_discarded());
  EXPECT_NE(node(result, "mc_FightResult"), nullptr);
}

// The visible card and hero figures of the battle screen with their places:
// what a player sees of the board.
std::vector<std::string> boardFigures(const nlohmann::json& n) {
  std::vector<std::string> out;
  if (!n.is_object() || !n.value("visible", false)) return out;
  const std::string text = n.value("text", "");
  if ((text.rfind("HP:", 0) == 0 || text.rfind("AT:", 0) == 0) && n.contains("bounds")) {
    const auto& b = n["bounds"];
    out.push_back(text + " at " + std::to_string(static_cast<int>(b[0].get<double>() + 0.5)) + "," +
                  std::to_string(static_cast<int>(b[1].get<double>() + 0.5)));
  }
  if (auto it = n.find("children"); it != n.end())
    for (const auto& c : *it)
      for (auto& f : boardFigures(c)) out.push_back(std::move(f));
  return out;
}

// The world cuts the player's chat at the duel's first playback
// confirmation; the reconnect's relay announces the restore (1007 status 1)
// and the restored battle shows the board it had, then plays on to its
// result.
TEST_F(DuelWorld, ADuelWhoseChatIsCutComesBackToTheSameBoardAndPlaysOn) {
  testsupport::World world({scenario("default"), scenario("duelrestore")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) +
      "tapname btn_friend\nidle 60000\nwait 500\nexpect SocialView\ntapname friendMc\nidle 60000\nwait 500\n"
      "expect FriendMainView\ntapname Btn_InviteFight\n"
      // The cut: the player's offline mark, gone again with the reconnect.
      "waitfor 60000 mc_Disconnection\n" +
      dump("dropped") +
      "waitgone 60000 mc_Disconnection\n"
      // Restored: both playbacks confirmed, the own turn.
      "waitfor 60000 mc_timeBar\nwait 500\n" +
      dump("restored") +
      "tapname btn_end\nidle 60000\nwaitfor 60000 mc_FightResult\n" + dump("result") +
      "tapname mc_FightResult\nidle 60000\nwait 1000\nwaitgone 10000 mc_FightResult\nquit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto restores = world.gameRequests("fight", "PvpReinit");
  ASSERT_EQ(restores.size(), 1u);
  EXPECT_EQ(restores[0].params.at("battleid"), "duel-500201");
  const auto dropped = boardFigures(tree("dropped"));
  const auto restored = boardFigures(tree("restored"));
  EXPECT_GE(dropped.size(), 4u);
  EXPECT_EQ(restored, dropped);
  EXPECT_EQ(world.gameRequests("fight", "PvpDealCard").size(), 1u);
  EXPECT_NE(node(tree("result"), "mc_FightResult"), nullptr);
}

// A stage's VIDEO lists its strategy replays; one plays as a stage replay
// and leaving it comes back to the stage with its list open again.
TEST_F(DuelWorld, AStagesReplayListPlaysAReplayAndComesBackToIt) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) +
      "tapname btn_map\nidle 60000\nwait 1000\nexpect StageView\ntapname mc_StagePoint1\nwait 1000\n"
      "expect SelectStageView\ntapname btn_video\nidle 60000\nwaitfor 10000 StrategyInfo\nwait 500\n" +
      dump("videos") +
      "tapname StrategyInfo\nidle 60000\nwaitfor 60000 mc_FightResult\ntapname mc_FightResult\nidle 60000\n"
      "waitfor 20000 StrategyInfo\nwait 500\n" +
      dump("again") +
      "tapname btn_return\nwaitgone 5000 StageFightVideoView\nexpect SelectStageView\ntapname btn_back\nwait 800\n"
      "tapname btn_back\nwait 800\nexpect MainView\nquit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto lists = world.gameRequests("mapstage", "GetVideo");
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].params.at("MapStageDetailId"), "1");
  EXPECT_EQ(world.gameRequests("replay", "Duel").size(), 1u);
  EXPECT_EQ(text(tree("videos"), "txt_playerName"), "Maple");
  EXPECT_EQ(text(tree("again"), "txt_playerName"), "Maple");
}

TEST_F(DuelWorld, TheMenusFightRecordListsTheDuelAndReplaysIt) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script = std::string(kToLobby) +
                             "tapname btn_menu\nidle 60000\nwait 500\ntapname btn_vs\nidle 60000\nwait 500\n"
                             "waitfor 10000 FightRecordItemMc\n" +
                             dump("record") +
                             // Add friend without a row asks for one; with the first row chosen it goes out.
                             "tapname btn_addfriend\nwaitfor 5000 TipView\ntapname TipView\nwaitgone 5000 TipView\n"
                             "tapname FightRecordItemMc\nwait 300\ntapname btn_addfriend\nidle 60000\n"
                             "waitfor 5000 TipView\ntapname TipView\nwaitgone 5000 TipView\n"
                             "tapname btn_video\nidle 60000\nwaitfor 60000 mc_FightResult\n"
                             "tapname mc_FightResult\nidle 60000\nwait 1000\nwaitfor 10000 FightRecordView\n" +
                             dump("back") +
                             "tapname btn_return\nidle 60000\nwaitgone 10000 FightRecordView\nexpect MainView\nquit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  nlohmann::json record = tree("record");
  ASSERT_FALSE(record.is_discarded());
  const nlohmann::json* own = node(record, "FightRecordItemMeMc");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(text(*own, "txt_winning"), "66%");
  EXPECT_EQ(text(*own, "txt_nick"), "Rowan");
  EXPECT_EQ(world.gameRequests("replay", "Duel").size(), 1u);
  const auto applies = world.gameRequests("friend", "Apply");
  ASSERT_EQ(applies.size(), 1u);
  // The chosen row: the topmost one drawn, the last of the list.
  EXPECT_EQ(applies[0].params.at("FUid"), "500202");
}

}  // namespace
