/*
 * Checks the pool's combined sort and filter call on small tables of cards and runes. Each test
 * wraps records in std::any, calls startSortItem with a sort code, a colour and a race or
 * property, and reads the result as a list of ids. The result also carries the labels for the
 * buttons, and the pool remembers the last one. Ties and unknown codes are covered, since both
 * decide what order a player sees.
 */
#include "CardWidgetFixture.h"
#include "card/config/LanConfig.h"

namespace cardwidget_test {
namespace {

using card::card::CardVo;
using card::card::ItemManager;
using card::card::RuneVo;
using card::config::LanConfig;

// Builds a bare record and lays the given fields over it, so attack, health, cost and level can be
// picked to collide on purpose.
std::shared_ptr<CardVo> mk(int id, Json fields) {
  auto c = std::make_shared<CardVo>();
  c->CardId = id;
  c->fill(fields);
  return c;
}

// The pointer form of any_cast gives null on a type mismatch, so one loop serves cards and runes.
// An entry of another type is skipped and shows up as a list that is too short.
std::vector<std::string> order(const ItemManager::SortResult& r) {
  std::vector<std::string> out;
  for (const auto& a : r.currentVos) {
    if (const auto* c = std::any_cast<std::shared_ptr<CardVo>>(&a)) out.push_back(std::to_string((*c)->CardId));
    if (const auto* u = std::any_cast<std::shared_ptr<RuneVo>>(&a)) out.push_back(std::to_string((*u)->RuneId));
  }
  return out;
}

// Every card sort code on one table, and the keys that break ties: a
// descending code reverses the id order inside each group too.
TEST_F(CardWidgetTest, EachCardSortCodeOrdersTheTable) {
  // Two rows share card id 3 but differ in every sort value, and other rows share attack, health,
  // cost or level. Each code therefore meets a tie or a repeated id.
  std::vector<std::any> cards = {
      std::any(mk(7, {{"UserCardId", 70}, {"Attack", 500}, {"HP", 900}, {"Cost", 5}, {"Level", 3}, {"Evolution", 0}})),
      std::any(mk(3, {{"UserCardId", 90}, {"Attack", 500}, {"HP", 100}, {"Cost", 9}, {"Level", 3}, {"Evolution", 1}})),
      std::any(mk(5, {{"UserCardId", 10}, {"Attack", 800}, {"HP", 900}, {"Cost", 5}, {"Level", 8}, {"Evolution", 0}})),
      std::any(mk(3, {{"UserCardId", 20}, {"Attack", 100}, {"HP", 400}, {"Cost", 1}, {"Level", 9}, {"Evolution", 1}})),
  };
  // Ids alone cannot tell the two copies of card 3 apart, so the notes beside the rows give the
  // values. Code 2, for example, puts card 5 first with 800, then the tie at 500 as 7 before 3,
  // then the other 3 with 100.
  struct Case {
    int code;
    std::vector<std::string> ids;
  } cases[] = {
      {1, {"3", "7", "3", "5"}},   // UserCardId 90, 70, 20, 10
      {2, {"5", "7", "3", "3"}},   // 800; 500 by id 7, 3; then 100
      {3, {"3", "3", "7", "5"}},   // 100; 500 by id 3, 7; 800
      {4, {"7", "5", "3", "3"}},   // HP 900 (7, 5), 400, 100
      {5, {"3", "3", "5", "7"}},   // HP 100, 400, 900 (5, 7)
      {6, {"3", "7", "5", "3"}},   // cost 9, 5 (7, 5), 1
      {7, {"3", "5", "7", "3"}},   // cost 1, 5 (5, 7), 9
      {8, {"3", "5", "7", "3"}},   // level 9, 8, 3 (7, 3)
      {9, {"3", "7", "5", "3"}},   // level 3 (3, 7), 8, 9
      {10, {"3", "3", "7", "5"}},  // evolved id 3 (level 9, then 3), then 7, 5
      {0, {"7", "3", "5", "3"}},   // unknown: the table's order
      {11, {"7", "3", "5", "3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto r = pool().startSortItem(ItemManager::CARD, "", 0, cards, c.code, 0, 0);
    EXPECT_EQ(order(r), c.ids);
    // The code is echoed back even when it is unknown, and the label stays the same for each code
    // in the table.
    EXPECT_EQ(r.sortCon, c.code);
    EXPECT_EQ(r.sortLabel, LanConfig::get("排序"));
  }
  // Code 10's ties: the two evolved copies of card 3 by level descending.
  auto r = pool().startSortItem(ItemManager::CARD, "", 0, cards, 10, 0, 0);
  // Both copies read as "3" in the id list, so only the level shows which came first.
  EXPECT_EQ(std::any_cast<std::shared_ptr<CardVo>>(r.currentVos[0])->Level, 9);
  EXPECT_EQ(order(ItemManager::SortResult{}), std::vector<std::string>{});
  EXPECT_EQ(cards.size(), 4u);
  // Sorting works on the result's own list; the caller's table keeps its order, which the cases
  // above depend on when they reuse it.
  EXPECT_EQ(std::any_cast<std::shared_ptr<CardVo>>(cards[0])->CardId, 7) << "the caller's list is unchanged";
}

TEST_F(CardWidgetTest, FiltersPassOnlyTheirRaceOrPropertyAndColour) {
  std::vector<std::any> cards;
  for (int id = 1; id <= 8; ++id) cards.emplace_back(card(id));
  // The last three arguments are the sort code, the colour and the race or property. A zero in
  // either filter lets everything through.
  auto nature = pool().startSortItem(ItemManager::CARD, "", 0, cards, 0, 0, ItemManager::NATURE);
  EXPECT_EQ(order(nature), (std::vector<std::string>{"2", "7"}));
  EXPECT_EQ(nature.raceLabel, LanConfig::get("森林"));
  EXPECT_EQ(nature.colorLabel, LanConfig::get("allStartLv"));
  auto all = pool().startSortItem(ItemManager::CARD, "", 0, cards, 0, 0, 0);
  EXPECT_EQ(all.currentVos.size(), 8u) << "races 99 and 100 pass only the race filter 0";
  EXPECT_EQ(ItemManager::RACE(99), LanConfig::get("ItemCard_Race"));
  // No card meets both filters, which gives an empty list and not an error.
  auto none = pool().startSortItem(ItemManager::CARD, "", 0, cards, 0, 5, 3);
  EXPECT_TRUE(none.currentVos.empty());
  // Filter values without a label leave the optionals empty, so a caller has to test them before
  // use.
  auto odd = pool().startSortItem(ItemManager::CARD, "", 0, cards, 0, 9, 99);
  EXPECT_FALSE(odd.raceLabel.has_value());
  EXPECT_FALSE(odd.colorLabel.has_value());

  std::vector<std::any> runes = {std::any(rune(1)), std::any(rune(2)), std::any(rune(3))};
  auto three = pool().startSortItem(ItemManager::RUNE, "", 0, runes, 0, 3, 0);
  EXPECT_EQ(order(three), (std::vector<std::string>{"1", "3"}));
  auto fire = pool().startSortItem(ItemManager::RUNE, "", 0, runes, 0, 3, ItemManager::FIRE);
  // Both filters apply together: runes 1 and 3 pass colour 3, and only rune 3 also has the fire
  // property.
  EXPECT_EQ(order(fire), (std::vector<std::string>{"3"}));
  EXPECT_EQ(fire.colorLabel, LanConfig::get("startLv_3"));
  EXPECT_EQ(fire.raceLabel, LanConfig::get("f_qua"));
  // The pool keeps the latest result, including the filter that produced it.
  EXPECT_EQ(pool().sortResult().siftProp, ItemManager::FIRE);
}

TEST_F(CardWidgetTest, RuneSortCodes) {
  std::vector<std::any> runes = {std::any(rune(1, {{"UserRuneId", 5}, {"Level", 2}})),
                                 std::any(rune(2, {{"UserRuneId", 9}, {"Level", 2}})),
                                 std::any(rune(3, {{"UserRuneId", 7}, {"Level", 4}}))};
  struct Case {
    int code;
    std::vector<std::string> ids;
  } cases[] = {{1, {"2", "3", "1"}}, {2, {"3", "2", "1"}}, {3, {"1", "2", "3"}}, {4, {"2", "3", "1"}},
               {5, {"1", "3", "2"}}, {6, {"1", "2", "3"}}, {10, {"1", "2", "3"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(order(pool().startSortItem(ItemManager::RUNE, "", 0, runes, c.code, 0, 0)), c.ids);
  }
}

}  // namespace
}  // namespace cardwidget_test
