#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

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
