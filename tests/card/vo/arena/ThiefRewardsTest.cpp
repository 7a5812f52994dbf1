/*
 * Pins down how loosely typed reward data turns into typed values: reward texts become the
 * optional figures of an ExploreBonus, and a list of point targets becomes one flat, ordered list
 * of GveRewardItem records. Both tests compare a parsed result with a table of expected values, so
 * a new input form is covered by adding a row. Unusable input is expected to be skipped without
 * failing the rest of the list.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/arena/ExploreBonus.h"
#include "card/vo/arena/GveRewardItem.h"

namespace {

using card::arena::ExploreBonus;
using card::arena::GveRewardItem;
using platform::Json;
using Slot = std::optional<int64_t>;

TEST(ExploreBonusTest, EachTextGoesToTheFirstKindItNamesAndALaterOneReplacesAnEarlier) {
  // A {} in a Slot column is an empty optional, so a row can tell a reward that is absent from one
  // of zero. The columns run coins, exp, ticket, cash, card, rune, chip, which is not the order of
  // the texts in the first row.
  const struct {
    const char* what;
    Json texts;
    Slot coins, exp, ticket, cash, card, rune, chip;
  } cases[] = {
      {"every kind", Json::array({"Coins_150", "Exp_30", "Card_12", "Rune_3", "Chip_2", "Ticket_1", "Cash_5"}), 150,
       30, 1, 5, 12, 3, 2},
      {"two cards: the second counts", Json::array({"Card_12", "Card_7"}), {}, {}, {}, {}, 7, {}, {}},
      // "CardChip" names Card first, as the kinds are tested in order.
      {"the first kind in the order wins", Json::array({"CardChip_9"}), {}, {}, {}, {}, {}, {}, {}},
      {"a number that stops at a letter", Json::array({"Coins_80x"}), 80, {}, {}, {}, {}, {}, {}},
      {"any separator", Json::array({"Exp:40"}), {}, 40, {}, {}, {}, {}, {}},
      {"no number: skipped", Json::array({"Coins_abc", "Exp_"}), {}, {}, {}, {}, {}, {}, {}},
      {"an unreadable later text keeps the earlier", Json::array({"Cash_5", "Cash_x"}), {}, {}, {}, 5, {}, {}, {}},
      {"a negative figure is no reward", Json::array({"Coins_-50"}), {}, {}, {}, {}, {}, {}, {}},
      {"beyond 64 bits", Json::array({"Coins_99999999999999999999"}), {}, {}, {}, {}, {}, {}, {}},
      {"unknown words and non-texts", Json::array({"Honour_5", 17, nullptr, Json::object()}), {}, {}, {}, {}, {}, {},
       {}},
      {"not a list", Json("Coins_10"), {}, {}, {}, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ExploreBonus b = ExploreBonus::read(c.texts);
    EXPECT_EQ(b.coins, c.coins);
    EXPECT_EQ(b.exp, c.exp);
    EXPECT_EQ(b.ticket, c.ticket);
    EXPECT_EQ(b.cash, c.cash);
    EXPECT_EQ(b.card, c.card);
    EXPECT_EQ(b.rune, c.rune);
    EXPECT_EQ(b.chip, c.chip);
    // Each Slot counts here by presence, not by value, so any() must agree with the seven slots in
    // every row.
    EXPECT_EQ(b.any(), c.coins || c.exp || c.ticket || c.cash || c.card || c.rune || c.chip);
  }
}

// The items of one entry follow a fixed order of kinds, not that of the JSON: card precedes coins
// although coins is written first. A zero honor gives no item, and neither does an entry without a
// reward. Chip counts pair by index, and a zero or missing count becomes 1, so [9, 14, "21"] with
// [2, 0] gives 2, 1 and 1.
TEST(GveRewardItemTest, ThePointTargetsGiveTheirItemsInOrderWithTheChipsCounted) {
  const Json status = Json::parse(R"([
    {"point": 500, "status": 1, "reward": {"coins": 5000, "card": [5, "6"], "honor": 0}},
    {"point": 800, "status": 0},
    {"point": 1000, "status": "1", "reward": {"cash": 50, "rune": [2], "ticket": 1, "honor": 20}},
    {"point": 3000, "status": 0, "reward": {"cardChip": [9, 14, "21"], "cardChipNum": [2, 0]}},
    {"point": 4000, "status": 0, "reward": {"cardChip": [3]}},
    "not an entry"
  ])");
  const std::vector<GveRewardItem> items = GveRewardItem::listOf(status);
  const struct {
    const char *type, *id;
    int64_t num, point, status;
  } want[] = {{"card", "5", 1, 500, 1},         {"card", "6", 1, 500, 1},       {"coins", "", 5000, 500, 1},
              {"rune", "2", 1, 1000, 1},        {"cash", "", 50, 1000, 1},      {"ticket", "", 1, 1000, 1},
              {"honor", "", 20, 1000, 1},       {"cardChip", "9", 2, 3000, 0},  {"cardChip", "14", 1, 3000, 0},
              {"cardChip", "21", 1, 3000, 0},   {"cardChip", "3", 1, 4000, 0}};
  // Stops the test on a mismatch, since the loop below indexes want by the size of items.
  ASSERT_EQ(items.size(), std::size(want));
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].itemType, want[i].type);
    EXPECT_EQ(items[i].itemId, want[i].id);
    EXPECT_EQ(items[i].num, want[i].num);
    EXPECT_EQ(items[i].point, want[i].point);
    EXPECT_EQ(items[i].status, want[i].status);
  }
  EXPECT_TRUE(GveRewardItem::listOf(Json::object()).empty());
}

}  // namespace
