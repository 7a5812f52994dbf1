/*
 * Plays the arena through scripted taps in the headless program and checks it from two sides: the
 * display trees dumped along the way and the requests the local world received. Each test starts a
 * world, builds one script from the shared login and battle pieces, runs it to quit and only then
 * reads the dumps by name. A dump shows the screen at its moment in the script, while the request
 * counts cover the whole run.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

using nlohmann::json;

// The real program, headless, against the local world: from the lobby's
// ARENA button into the arena's hub, its rivals, fights, ranking, rewards
// and purchases, and back to the lobby.
class ArenaWorld : public testsupport::WorldRun {
 protected:
  ArenaWorld() : WorldRun("arena-world") {}
  // The arena screen of a dumped tree (null when none is open).
  const json* arena(const std::string& name) {
    // The tree is stored because the returned pointer leads into it. Loading another name leaves
    // that pointer good, since map entries do not move; loading the same name again replaces the
    // tree under it.
    trees_[name] = tree(name);
    return node(trees_[name], "ArenaView");
  }
  // Counts the nodes called name in n and everything below it. A match does not end the descent,
  // so a match inside another match counts as well.
  static int count(const json& n, const std::string& name) {
    // A hidden node drops its whole subtree from the count, and a node without a visible flag is
    // taken as hidden. Rows kept under an invisible parent therefore do not add to the expected
    // figures.
    if (!n.is_object() || !n.value("visible", false)) return 0;
    int c = n.value("name", "") == name ? 1 : 0;
    if (auto it = n.find("children"); it != n.end())
      for (const auto& child : *it) c += count(child, name);
    return c;
  }
  std::map<std::string, json> trees_;
};

// Leads from the program's start through the agreement and the login panel to the lobby.
// ActionView is closed and waited away before MainView is expected, so a test's own steps begin
// without that view on the screen.
const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";
// The battle plays to its result; a tap there leaves it.
const char* kBattle =
    "idle 60000\nwait 1000\nexpect mc_FightMainUI\nwaitfor 120000 txt_click\nwait 500\ntap 480 560\nidle 60000\nwait "
    "1500\n";

// One free fight from the hub and back. The first btn_return leads from the rivals to the hub, the
// second from the hub to the lobby, which is why the hub is dumped between them.
TEST_F(ArenaWorld, AFreeFightGoesFromTheRivalsThroughTheBattleBackToAFreshList) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script = std::string(kToLobby) + "tapname btn_arena\nwait 500\nexpect ArenaUI\n" + dump("hub") +
                             "tapname btn_freeFight\nidle 60000\nwait 500\nexpect PlayerInfoBar\n" + dump("free") +
                             "tapname btn_fight\n" + kBattle + "expect PlayerInfoBar\n" + dump("after") +
                             "tapname btn_return\nwait 500\n" + dump("hubAgain") +
                             "tapname btn_return\nwait 500\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  // The checks below read dumps written during the run, so a failed run ends the test here and
  // shows its output.
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const json* hub = arena("hub");
  ASSERT_NE(hub, nullptr);
  for (const char* entry : {"btn_freeFight", "btn_dungeon", "btn_rankFight", "btn_melee", "btn_legion", "btn_return"})
    EXPECT_NE(node(*hub, entry), nullptr) << entry;
  // btn_fight comes with a list of rivals, so its absence tells the hub apart from the fight
  // states.
  EXPECT_EQ(node(*hub, "btn_fight"), nullptr);
  // Level 12: the dungeon's and the tournament's badges.
  EXPECT_EQ(count(*hub, "mc_levelLimit"), 2);

  const json* free = arena("free");
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(count(*free, "PlayerInfoBar"), 6);
  EXPECT_EQ(text(*free, "txt_playerName"), "Ilse Marrow");
  EXPECT_EQ(text(*free, "txt_rank"), "--");
  EXPECT_EQ(text(*free, "txt_time"), "00:00");
  // Asserted rather than expected, because the next lines index the first request.
  ASSERT_EQ(world.gameRequests("arena", "FreeFight").size(), 1u);
  EXPECT_EQ(world.gameRequests("arena", "FreeFight")[0].params["Competitor"], "600000");
  EXPECT_EQ(world.gameRequests("arena", "FreeFight")[0].params["isManual"], "1");

  // Back from the battle: the free-fight state with a list asked again.
  const json* after = arena("after");
  ASSERT_NE(after, nullptr);
  EXPECT_NE(node(*after, "btn_refresh"), nullptr);
  EXPECT_EQ(count(*after, "PlayerInfoBar"), 6);
  // One request on entering the free fight and one on coming back from the battle.
  EXPECT_EQ(world.gameRequests("arena", "GetCompetitors").size(), 2u);

  const json* again = arena("hubAgain");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(node(*again, "btn_rankFight"), nullptr);
  EXPECT_EQ(arena("lobby"), nullptr) << "the last return closes the arena";
}

// The challenges go from 5 to 4 with the fight and back to 5 with the purchase; a second purchase
// then clears the cool-down. Both purchases pass through an InfoView, and the script dumps it
// before tapping OK because the price is read from that dump.
TEST_F(ArenaWorld, ARankedFightSpendsAChallengeAndOneIsBoughtThroughItsDialog) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + "tapname btn_arena\nwait 500\ntapname btn_rankFight\nidle 60000\nwait 500\n" +
      "expect mc_rank\n" + dump("ranked") + "tapname btn_fight\n" + kBattle + "expect mc_rank\n" + dump("after") +
      "tapname btn_addNum\nwait 300\nexpect InfoView\n" + dump("question") + "tapname OK\nidle 60000\nwait 500\n" +
      dump("bought") + "tapname btn_plusTime\nwait 300\nexpect InfoView\n" + dump("cooldown") +
      "tapname OK\nidle 60000\nwait 500\n" + dump("cleared") +
      "tapname btn_return\nwait 300\ntapname btn_return\nwait 500\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const json* ranked = arena("ranked");
  ASSERT_NE(ranked, nullptr);
  EXPECT_EQ(text(*ranked, "txt_chaNum"), "5");
  EXPECT_EQ(text(*ranked, "txt_rank"), "128") << "the rank panel's figure";
  ASSERT_EQ(world.gameRequests("arena", "RankFight").size(), 1u);
  // A ranked rival is named by rank, here 120 against the player's own 128, where the free fight
  // names its rival by Competitor.
  EXPECT_EQ(world.gameRequests("arena", "RankFight")[0].params["CompetitorRank"], "120");

  // Back from the battle with a challenge spent and the list asked again.
  const json* after = arena("after");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(text(*after, "txt_chaNum"), "4");
  EXPECT_EQ(world.gameRequests("arena", "GetRankCompetitors").size(), 2u);

  // A challenge at the rivals answer's price, and the cooldown's clearing
  // at a diamond per started minute.
  trees_["question"] = tree("question");
  // The dump is searched as text, so the check holds whichever node of the dialog carries the
  // sentence.
  EXPECT_NE(trees_["question"].dump().find("Buy one more challenge for 20 diamonds?"), std::string::npos);
  const json* bought = arena("bought");
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(text(*bought, "txt_chaNum"), "5");
  EXPECT_EQ(world.gameRequests("arena", "BuyRankFightCount").size(), 1u);
  trees_["cooldown"] = tree("cooldown");
  // At one diamond per started minute, a price of 4 means that more than three minutes and at most
  // four were left.
  EXPECT_NE(trees_["cooldown"].dump().find("Clear the cool-down for 4 diamonds?"), std::string::npos);
  const json* cleared = arena("cleared");
  ASSERT_NE(cleared, nullptr);
  EXPECT_EQ(text(*cleared, "txt_time"), "00:00");
  EXPECT_EQ(world.gameRequests("arena", "BuyRankFightTime").size(), 1u);
  // The lobby shows the diamonds left: 320 less 20 and 4.
  trees_["lobby"] = tree("lobby");
  EXPECT_EQ(text(trees_["lobby"], "txt_diamond"), "296");
}

// Goes from the ranked rivals to the player's ranking, the top list and the rewards, then takes
// btn_return twice. The way back skips the top list, although the rewards were opened from there.
TEST_F(ArenaWorld, TheRankingLeadsToItsRewardsAndBack) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + "tapname btn_arena\nwait 500\ntapname btn_rankFight\nidle 60000\nwait 500\n" +
      "tapname btn_rank\nidle 60000\nwait 500\n" + dump("mine") + "tapname btn_top\nidle 60000\nwait 500\n" +
      dump("top") + "tapname btn_rankReward\nidle 60000\nwait 500\nexpect RankRewardInfoBar\n" + dump("rewards") +
      "tapname btn_return\nidle 60000\nwait 500\n" + dump("back") + "tapname btn_return\nidle 60000\nwait 500\n" +
      dump("ranked") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // Asked once when the ranking opens and once more when the rewards return to it.
  ASSERT_EQ(world.gameRequests("arena", "GetMyRank").size(), 2u);
  // The amount asked for is not the number of bars on the screen: 150 is sent for both lists,
  // while this one shows 6 bars and the top list 20.
  EXPECT_EQ(world.gameRequests("arena", "GetMyRank")[0].params["Amount"], "150");
  const json* mine = arena("mine");
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(count(*mine, "PlayerInfoBar"), 6);
  EXPECT_NE(node(*mine, "btn_top"), nullptr);

  ASSERT_EQ(world.gameRequests("arena", "GetRankUsers").size(), 1u);
  EXPECT_EQ(world.gameRequests("arena", "GetRankUsers")[0].params["StartRank"], "1");
  EXPECT_EQ(world.gameRequests("arena", "GetRankUsers")[0].params["Amount"], "150");
  const json* top = arena("top");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(count(*top, "PlayerInfoBar"), 20);
  EXPECT_EQ(text(*top, "txt_rank"), "1");

  const json* rewards = arena("rewards");
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(world.gameRequests("arena", "GetRankReward").size(), 1u);
  EXPECT_EQ(count(*rewards, "RankRewardInfoBar"), 6);
  EXPECT_EQ(text(*rewards, "txt_myRank"), "Your arena rank: 128");
  EXPECT_EQ(text(*rewards, "txt_rank"), "1");

  // The rewards' return shows the ranking around the player, the ranking's
  // return the ranked rivals.
  const json* back = arena("back");
  ASSERT_NE(back, nullptr);
  // Six bars, not the top list's twenty, show which of the two rankings came back.
  EXPECT_EQ(count(*back, "PlayerInfoBar"), 6);
  const json* ranked = arena("ranked");
  ASSERT_NE(ranked, nullptr);
  EXPECT_NE(node(*ranked, "mc_rank"), nullptr);
  // The first request came with entering the ranked fight, the second with leaving the ranking.
  EXPECT_EQ(world.gameRequests("arena", "GetRankCompetitors").size(), 2u);
}

}  // namespace
