#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/WorldRun.h"

namespace {

// The real program, headless, against the local world: from the lobby's
// mall button into the shop, a pack bought, its cards revealed one tap at
// a time (or skipped), and the result list with the price taken off.
class ShopWorld : public testsupport::WorldRun {
 protected:
  ShopWorld() : WorldRun("shop-world") {}
  nlohmann::json tree(const std::string& name) {
    std::ifstream f(dir_ + "/" + name);
    return nlohmann::json::parse(f, nullptr, false);
  }
  static void visit(const nlohmann::json& n, const std::function<void(const nlohmann::json&)>& fn) {
    if (!n.is_object() || !n.value("visible", false)) return;
    fn(n);
    if (auto it = n.find("children"); it != n.end())
      for (const auto& c : *it) visit(c, fn);
  }
  static std::vector<const nlohmann::json*> all(const nlohmann::json& t, const std::string& name) {
    std::vector<const nlohmann::json*> out;
    visit(t, [&](const nlohmann::json& n) {
      if (n.value("name", "") == name) out.push_back(&n);
    });
    return out;
  }
  // The text of the first visible field so named under the first visible
  // node named `under`.
  static std::string textUnder(const nlohmann::json& t, const std::string& under, const std::string& name) {
    auto parents = all(t, under);
    if (parents.empty()) return "<no " + under + ">";
    auto fields = all(*parents.front(), name);
    return fields.empty() ? "<missing>" : fields.front()->value("text", "<no text>");
  }
  std::string dumpTo(const std::string& name) { return "dump " + dir_ + "/" + name + "\n"; }
};

const char* kToLobby =
    "wait 4800\ntap 480 320\nwait 300\nexpect btn_agree\ntapname btn_agree\nwait 300\n"
    "expect mc_northEnLoginPanel\ntapname btn_udid\nidle 60000\nwait 300\nidle 60000\nwait 1500\nidle 60000\n"
    "waitfor 20000 ActionView\ntapname btn_close\nwaitgone 5000 ActionView\nwait 2000\n"
    "expect MainView\n";
const char* kToShop = "tapname btn_mall\nidle 60000\nwait 500\nexpect ShopView\n";

TEST_F(ShopWorld, APackBoughtFromTheLobbyIsRevealedCardByCardThenListedWithThePriceTakenOff) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  std::string script = std::string(kToLobby) + kToShop + dumpTo("shop.json") +
                       // Buy with nothing chosen only says so.
                       "tapname btn_buy\nwait 300\nexpect TipView\ntap 480 320\nwait 300\n" +
                       "tapname goods_1\nwait 200\ntapname btn_buy\nidle 60000\nwait 300\nexpect ItemSkillView\n" +
                       dumpTo("first.json");
  // Five cards, five taps; each but the last fades to black and back.
  for (int i = 0; i < 5; ++i) script += "tap 200 320\nwait 800\n";
  script += "idle 60000\nwait 500\nexpect ShopResultView\n" + dumpTo("result.json") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  nlohmann::json shop = tree("shop.json");
  ASSERT_FALSE(shop.is_discarded());
  for (const char* row : {"goods_1", "goods_2", "goods_3"}) EXPECT_EQ(all(shop, row).size(), 1u) << row;
  EXPECT_EQ(textUnder(shop, "goods_1", "txt_price"), "1000");
  EXPECT_EQ(textUnder(shop, "mc_shopMainUI", "txt_coin"), "15800");
  EXPECT_TRUE(all(shop, "btn_skip").empty());

  nlohmann::json first = tree("first.json");
  EXPECT_TRUE(all(first, "btn_skip").empty()) << "a level-12 player has no skip";
  EXPECT_FALSE(all(first, "lightMask").empty());

  ASSERT_EQ(world.gameRequests("shop", "Buy").size(), 1u);
  EXPECT_EQ(world.gameRequests("shop", "Buy")[0].params["GoodsId"], "1");
  EXPECT_EQ(world.gameRequests("shop", "GetGoods").size(), 2u) << "the list follows the purchase";

  nlohmann::json result = tree("result.json");
  ASSERT_FALSE(result.is_discarded());
  EXPECT_EQ(textUnder(result, "mc_shopListUI", "txt_coin"), "14800") << "1000 coins off at once";
  auto rows = all(result, "ShopListItem");
  ASSERT_EQ(rows.size(), 5u);
  // Most stars first: 9 (five), 13 and 8 (four, in dealt order), 5 and 10.
  std::vector<std::string> names;
  for (const auto* row : rows) names.push_back(textUnder(*row, "mc_shopListItem", "txt_cardName"));
  EXPECT_EQ(names, (std::vector<std::string>{"Forest Card 9", "Forest Card 13", "Kingdom Card 8", "Forest Card 5",
                                             "Wilds Card 10"}));
  EXPECT_FALSE(all(result, "sbshilianchou").empty()) << "a coin pack offers the ten-draw";
  // Over the list, one offer to share: each card of four stars or more
  // refills the same dialog, which shows the five-star card at the end.
  auto offers = all(result, "ShareView");
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_NE(textUnder(*offers.front(), "ShareMc", "txt_message").find("5-star card, Forest Card 9"), std::string::npos)
      << textUnder(*offers.front(), "ShareMc", "txt_message");
}

TEST_F(ShopWorld, AVeteranSkipsTheRevealAndLaterPurchasesOfTheVisitGoStraightToTheList) {
  testsupport::World world({scenario("default"), scenario("veteran")});
  ASSERT_TRUE(world.ok()) << world.error();
  const std::string script = std::string(kToLobby) + kToShop +
                             "tapname goods_1\nwait 200\ntapname btn_buy\nidle 60000\nwait 300\n"
                             "expect ItemSkillView\ntap 200 320\nwait 150\n" +
                             // The skip in the middle of a fade ends the reveal at once.
                             "tapname btn_skip\nwait 800\nexpect ShopResultView\n" + dumpTo("skipped.json") +
                             // The pack's four-star cards are offered for sharing first.
                             "expect ShareView\ntapname btn_cancel\nwait 200\n"
                             "tapname btn_continueBuy\nidle 60000\nwait 300\n" + dumpTo("again.json") + "quit\n";
  auto r = run(world, script);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  nlohmann::json skipped = tree("skipped.json");
  ASSERT_FALSE(skipped.is_discarded());
  EXPECT_EQ(all(skipped, "ShopListItem").size(), 5u);
  EXPECT_TRUE(all(skipped, "ItemSkillView").empty());
  EXPECT_TRUE(all(skipped, "lightMask").empty()) << "the screen does not turn black afterwards";
  nlohmann::json again = tree("again.json");
  EXPECT_EQ(world.gameRequests("shop", "Buy").size(), 2u);
  EXPECT_TRUE(all(again, "ItemSkillView").empty()) << "no reveal after a skip";
  EXPECT_EQ(textUnder(again, "mc_shopListUI", "txt_coin"), "13800");
}

}  // namespace
