#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/WorldRun.h"

namespace {

using nlohmann::json;

// The real program, headless, against the local world's temple variant (a
// level-30 player with spare cards and runes, coins for the masters, and
// fragments): two cards and a rune sold from the improvement hub; the
// temple's meditations, the one-key settlement and the fragment exchange;
// and the magic card's fragment board.
class TempleWorld : public testsupport::WorldRun {
 protected:
  TempleWorld() : WorldRun("temple-world") {}
  testsupport::World world{{scenario("default"), scenario("veteran"), scenario("temple")}};
  static int count(const json& n, const std::string& name) {
    if (!n.is_object() || !n.value("visible", false)) return 0;
    int c = n.value("name", "") == name ? 1 : 0;
    if (auto it = n.find("children"); it != n.end())
      for (const auto& child : *it) c += count(child, name);
    return c;
  }
  // The texts of the visible nodes of that name, depth first.
  static void texts(const json& n, const std::string& name, std::vector<std::string>& out) {
    if (!n.is_object() || !n.value("visible", false)) return;
    if (n.value("name", "") == name) out.push_back(n.value("text", ""));
    if (auto it = n.find("children"); it != n.end())
      for (const auto& child : *it) texts(child, name, out);
  }
  std::string param(const std::string& script, const std::string& what, size_t i, const std::string& name) {
    auto requests = world.gameRequests(script, what);
    if (i >= requests.size()) return "<no request>";
    auto it = requests[i].params.find(name);
    return it == requests[i].params.end() ? "<absent>" : it->second;
  }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 8000\nwait 300\nidle 15000\nwait 1500\nidle 8000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";
const char* kTapFront = "tap 120 420\nwait 800\n";
const char* kTapNext = "tap 330 440\nwait 1500\n";
const char* kSettle = "idle 3000\nwait 800\n";

TEST_F(TempleWorld, TwoCardsAndARuneAreSoldFromTheHubAndTheCoinsRiseByTheirPrice) {
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script = std::string(kToLobby) + "tapname btn_enhance\nwait 500\nexpect NewUpgradeMainView\n" +
                             "tapname btn_sell\n" + kSettle + "expect SellView\n" + dump("sell") +
                             "tapname btn_slectedCard\n" + kSettle + "expect SellSelectView\n" + kTapFront + kTapNext +
                             dump("picker") + "tapname btn_confirmButton\n" + kSettle + "expect SellView\n" +
                             "tapname btn_selectedRune\n" + kSettle + kTapFront + "tapname btn_confirmButton\n" +
                             kSettle + dump("chosen") + "tapname btn_sellButton\n" + kSettle + dump("sold") +
                             "tapname btn_returnBtn\nwait 500\nexpect NewUpgradeMainView\ntapname btn_returnBtn\n"
                             "wait 500\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  json sell = tree("sell");
  EXPECT_EQ(text(sell, "txt_userCoins"), "125000");
  EXPECT_EQ(text(sell, "txt_value"), "0");
  EXPECT_EQ(world.gameRequests("card", "GetCardGroup").size(), 1u);

  // The picker: the cards outside the deck, two of them chosen.
  json picker = tree("picker");
  EXPECT_EQ(text(picker, "txt_selectedNum"), "2 chosen");
  EXPECT_EQ(count(picker, "img_selected"), 2);

  // Back on the sell screen: two card rows, one rune row, the price of both.
  json chosen = tree("chosen");
  EXPECT_EQ(count(chosen, "StrengItem"), 3);
  EXPECT_EQ(text(chosen, "txt_value"), "1200");
  auto prices = world.gameRequests("card", "GetSaleCoins");
  ASSERT_GE(prices.size(), 2u);
  EXPECT_EQ(param("card", "GetSaleCoins", prices.size() - 1, "Cards"), "119_118");
  EXPECT_EQ(param("card", "GetSaleCoins", prices.size() - 1, "Runes"), "207");

  // Sold: once, the lists empty and the coins up by the price.
  ASSERT_EQ(world.gameRequests("card", "SellItems").size(), 1u);
  EXPECT_EQ(param("card", "SellItems", 0, "Cards"), "119_118");
  EXPECT_EQ(param("card", "SellItems", 0, "Runes"), "207");
  json sold = tree("sold");
  EXPECT_EQ(count(sold, "StrengItem"), 0);
  EXPECT_EQ(text(sold, "txt_value"), "0");
  EXPECT_EQ(text(sold, "txt_userCoins"), "126200");
  json lobby = tree("lobby");
  EXPECT_EQ(count(lobby, "SellView"), 0);
}

TEST_F(TempleWorld, TheTempleMeditatesSettlesInOneGoListsTheResultAndExchangesARune) {
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script =
      std::string(kToLobby) + "tapname btn_temple\n" + kSettle + "expect MuseView\n" + dump("board") +
      "tapname btn_muse\n" + kSettle + "tapname btn_muse\n" + kSettle + dump("meditated") + "tapname btn_oneKey\n" +
      kSettle + "expect MuseResultView\n" + dump("result") + "tap 480 300\n" + kSettle + dump("fresh") +
      "tapname btn_exchange\n" + kSettle + "expect ExchangeView\n" + "tap 400 120\nwait 500\n" + dump("selected") +
      "tapname btn_exchange\n" + kSettle + "expect TipView\n" + dump("exchanged") + "tapname TipView\nwait 500\n" +
      "tapname btn_returnBtn\nwait 500\n" +
      "expect MuseView\ntapname btn_returnBtn\nwait 800\nexpect MainView\n" + dump("lobby") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  // The board as the server left it: two awards, masters 1 and 2, 2 selected.
  json board = tree("board");
  std::vector<std::string> labels;
  for (int seat = 0; seat < 3; ++seat) labels.push_back(text(board, "txt_reward" + std::to_string(seat)));
  EXPECT_EQ(labels, (std::vector<std::string>{"Blue fragment", "Lost rune", ""}));
  EXPECT_NE(node(board, "photo_npc2"), nullptr);
  EXPECT_EQ(node(board, "photo_npc3"), nullptr);
  EXPECT_EQ(text(board, "txt_userCoins"), "125000");

  // Two meditations: first at master 2, then at 3, which the first opened.
  ASSERT_EQ(world.gameRequests("muse", "Muse").size(), 2u);
  EXPECT_EQ(param("muse", "Muse", 0, "NpcId"), "2");
  EXPECT_EQ(param("muse", "Muse", 1, "NpcId"), "3");
  json meditated = tree("meditated");
  EXPECT_EQ(text(meditated, "txt_reward2"), "Rune 3");
  EXPECT_EQ(text(meditated, "txt_reward3"), "Purple fragment");
  EXPECT_EQ(text(meditated, "txt_userCoins"), "111000") << "4000 and 10000 spent";
  EXPECT_NE(node(meditated, "photo_npc3"), nullptr);

  // The one-key settlement's list: what was handed over and sold, and the gain.
  json result = tree("result");
  std::vector<std::string> rows;
  texts(result, "txt_line", rows);
  EXPECT_EQ(rows, (std::vector<std::string>{"You received:", "Rune 3 * 1", "Purple fragment * 1", "Blue fragment * 1",
                                            "You sold:", "Lost rune * 1", "Child's scrawl * 1", "Coins earned: 4800"}));
  // Closed, the board is entered anew: empty but for the scenario's two.
  EXPECT_EQ(world.gameRequests("muse", "Enter").size(), 2u);
  json fresh = tree("fresh");
  EXPECT_EQ(count(fresh, "MuseResultView"), 0);
  EXPECT_EQ(text(fresh, "txt_reward2"), "");
  EXPECT_EQ(text(fresh, "txt_userCoins"), "115800");

  // The exchange: the first rune selected and exchanged; the counts asked
  // again, the selection kept.
  json selected = tree("selected");
  EXPECT_EQ(count(selected, "img_selected"), 1);
  EXPECT_EQ(text(selected, "txt_fragement0"), "Blue: 36");
  ASSERT_EQ(world.gameRequests("muse", "Exchange").size(), 1u);
  EXPECT_EQ(param("muse", "Exchange", 0, "RuneId"), "12") << "the ground rune of three stars comes first";
  EXPECT_EQ(world.gameRequests("muse", "GetFragments").size(), 2u);
  json exchanged = tree("exchanged");
  EXPECT_EQ(count(exchanged, "img_selected"), 1);
  EXPECT_EQ(count(tree("lobby"), "MuseView"), 0);
}

TEST_F(TempleWorld, TheHubsFragmentsButtonOpensTheBoardWithTheCellsHeld) {
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script = std::string(kToLobby) + "tapname btn_enhance\nwait 500\ntapname btn_magicCard\n" +
                             kSettle + "expect FragmentView\ntapname cell3\nwait 300\n" + dump("board") +
                             "tapname btn_returnBtn\nwait 500\n" + dump("hub") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  json board = tree("board");
  EXPECT_EQ(text(board, "txt_tip"), "Fragment 3 comes from the tower dungeon's rewards. You hold it.");
  // Held: cells 1, 3 and 5; the others grey.
  int grey = 0;
  for (int n = 1; n <= 9; ++n) {
    const json* cell = node(board, "cell" + std::to_string(n));
    ASSERT_NE(cell, nullptr) << n;
    const bool filtered = cell->contains("filters") && !(*cell)["filters"].empty();
    grey += filtered ? 1 : 0;
    EXPECT_EQ(filtered, n != 1 && n != 3 && n != 5) << n;
  }
  EXPECT_EQ(grey, 6);
  EXPECT_EQ(count(tree("hub"), "FragmentView"), 0);
  EXPECT_NE(node(tree("hub"), "NewUpgradeMainView"), nullptr);
}

}  // namespace
