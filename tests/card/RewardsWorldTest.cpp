#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world: the lobby's award
// box claimed, an achievement claimed from the menu, an exchange in the
// card-collection event, and the point-exchange event with its greeting,
// an exchange, its slideshow and closing lines, and its ranking.
class RewardsWorld : public testsupport::WorldRun {
 protected:
  RewardsWorld() : WorldRun("rewards-world") {}
  static std::string param(const testsupport::World::Request& r, const std::string& name) {
    auto it = r.params.find(name);
    return it == r.params.end() ? "<absent>" : it->second;
  }
  // A few taps in the middle of the screen, one every 700 ms: the dialogue
  // and the slideshow move on with each.
  // A screenshot for the docs when CARD_SCREENSHOT_DIR names a folder.
  static std::string shot(const std::string& name) {
    const char* dir = std::getenv("CARD_SCREENSHOT_DIR");
    return dir && *dir ? "screenshot " + std::string(dir) + "/" + name + ".png\n" : std::string();
  }
  // The reached-or-open text of every reward row, in the list's order.
  static void collectResults(const nlohmann::json& n, std::vector<std::string>& out) {
    if (!n.is_object()) return;
    if (n.value("name", "") == "ExchangeInfoBar") {
      out.push_back(text(n, "txt_result"));
      return;
    }
    if (auto it = n.find("children"); it != n.end())
      for (const auto& c : *it) collectResults(c, out);
  }
  static std::string taps(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "tap 480 300\nwait 700\n";
    return s;
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";

TEST_F(RewardsWorld, TheAwardBoxAndAnAchievementAreClaimedFromTheLobby) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script = std::string(kToLobby) +
                             // The box: its effect, then the list.
                             "expect mc_Salary\ntapname mc_Salary\nwait 1000\nidle 5000\nwait 500\nexpect AwardView\n" +
                             dump("box") + shot("rewards-award-box") + "tapname btn_get\nidle 5000\nwait 500\nexpect TipView\ntapname TipView\n" +
                             "idle 5000\nwait 500\n" + dump("claimed") +
                             // The achievements from the menu.
                             "tapname btn_menu\nwait 300\ntapname btn_archievement\nidle 5000\nwait 800\n" +
                             "expect AchievementView\n" + dump("achievements") + shot("rewards-achievements") +
                             "tapname btn_get\nidle 5000\nwait 800\n" + dump("achClaimed") + shot("rewards-achievement-claimed") + taps(10) +
                             "tapname btn_returnBtn\nwait 500\n" + dump("back") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  nlohmann::json box = tree("box");
  ASSERT_FALSE(box.is_discarded());
  EXPECT_EQ(text(box, "txt_num"), "7/50");
  EXPECT_EQ(world.gameRequests("user", "GetUserSalary").size(), 1u);
  EXPECT_EQ(world.gameRequests("user", "AwardSalary").size(), 1u);
  nlohmann::json claimed = tree("claimed");
  EXPECT_EQ(node(claimed, "AwardView"), nullptr) << "the tip closes the box";
  EXPECT_GE(world.gameRequests("user", "GetUserinfo").size(), 2u) << "the profile is reloaded";

  nlohmann::json ach = tree("achievements");
  EXPECT_EQ(text(ach, "txt_achievement"), "2/4");
  auto claims = world.gameRequests("achievement", "GetReward");
  ASSERT_EQ(claims.size(), 1u);
  // The latest reached achievement stands on top: the fourth, claimed
  // already; the first one's button is the one that shows.
  EXPECT_EQ(param(claims[0], "AchievementId"), "1");
  nlohmann::json back = tree("back");
  EXPECT_EQ(node(back, "AchievementView"), nullptr);
  EXPECT_NE(node(back, "MainView"), nullptr);
}

TEST_F(RewardsWorld, TheTwoEventsExchangeAndThePointExchangeShowsItsRanking) {
  // The events variant turns the war-zone and cross-server rows off, so that
  // the two events' rows stand in the list's window together.
  testsupport::World world({scenario("default"), scenario("events")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) +
      // The collection: the first entry is chosen and its materials listed.
      "tapname mc_Action_COLLECT\nidle 5000\nwait 800\nexpect CardCollectView\n" + dump("collect") + shot("rewards-collection") +
      "tapname btn_get\nidle 5000\nwait 800\n" + dump("collected") + taps(3) + "tapname btn_close\nwait 500\n" +
      // The point exchange: the greeting, then the panel.
      "tapname mc_Action_DWARF_SHOP\nidle 5000\nwait 1500\nexpect DwarfShopPanel\n" + dump("greeting") + shot("rewards-dwarf-greeting") + taps(6) +
      "expect npcBitmap\n" + dump("panel") + shot("rewards-dwarf-panel") + "tapname btn_exchange\nidle 5000\nwait 1000\nexpect AwardPopUp\n" +
      dump("slideshow") + shot("rewards-dwarf-slideshow") + taps(8) + "idle 3000\nwait 500\n" + dump("closing") + shot("rewards-dwarf-closing") + taps(6) +
      "tapname btn_rank\nidle 5000\nwait 1000\nexpect DwarfShop_RankPlayerInfoBar\n" + dump("ranks") + shot("rewards-dwarf-ranking") +
      "tapname btn_rankReward\nidle 5000\nwait 1000\nexpect DwarfShop_RankRewardInfoBar\n" + dump("rewards") + shot("rewards-dwarf-rank-rewards") +
      "tapname btn_return\nidle 5000\nwait 1000\nexpect DwarfShop_RankPlayerInfoBar\ntapname btn_return\nwait 800\n" +
      "expect DwarfShopPanel\n" +
      "tapname btn_close\nwait 500\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  auto materials = world.gameRequests("collect", "GetCardInfo");
  ASSERT_GE(materials.size(), 2u);
  EXPECT_EQ(param(materials[0], "ActivityId"), "11");
  auto exchanges = world.gameRequests("collect", "Exchange");
  ASSERT_EQ(exchanges.size(), 1u);
  EXPECT_EQ(param(exchanges[0], "ActivityId"), "11");
  EXPECT_EQ(param(materials.back(), "ActivityId"), "11") << "the same entry is chosen again after the reload";
  EXPECT_EQ(world.gameRequests("collect", "GetInfo").size(), 2u);

  nlohmann::json panel = tree("panel");
  EXPECT_EQ(text(panel, "txt_point"), "120 Point");
  EXPECT_EQ(world.gameRequests("activity", "DwarfShopReward").size(), 1u);
  // After the exchange the total and the thresholds are the fresh status's:
  // the server counted 210 and reports 200 as reached, where a sum of the
  // cards handed in (120 + 2x5 + 1x5 + 3x3 = 144) would leave it open.
  EXPECT_EQ(world.gameRequests("activity", "DwarfShopStatus").size(), 2u) << "the status is asked for again";
  nlohmann::json closing = tree("closing");
  EXPECT_EQ(text(closing, "txt_point"), "210 Point");
  std::vector<std::string> results;
  collectResults(closing, results);
  // One row for 100 (coins), four for 200 (two cards, coins, a chip), three
  // for 400 (a rune, tickets, honour); 800 grants nothing and has no row.
  EXPECT_EQ(results, (std::vector<std::string>{"Reached", "Reached", "Reached", "Reached", "Reached", "Not yet",
                                               "Not yet", "Not yet"}));
  // The ranking, and again on the way back from the rank rewards.
  EXPECT_EQ(world.gameRequests("dwarfshop", "GetRanks").size(), 2u);
  EXPECT_EQ(param(world.gameRequests("dwarfshop", "GetRanks")[0], "StartRank"), "1");
  EXPECT_EQ(world.gameRequests("dwarfshop", "GetRankRewards").size(), 1u);
  nlohmann::json lobby = tree("lobby");
  EXPECT_EQ(node(lobby, "DwarfShopPanel"), nullptr);
  EXPECT_NE(node(lobby, "MainView"), nullptr);
}

}  // namespace
