/*
 * Checks the deck rules on DeployDeck alone, without the deploy screen. init sets the number of
 * open slots by level and the cost limit; equipping takes a free slot or names a refusal, and
 * removing gives the slot and the cost back. Cost is not a reason to refuse a card: it is looked
 * at only when saving.
 */
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/view/card/CardWidgetFixture.h"
#include "card/view/cardGroup/DeployDeck.h"

namespace cardwidget_test {
namespace {

using card::cardGroup::DeployDeck;
using Refusal = DeployDeck::Refusal;

// UserCardId tells two owned copies of one card apart; seats and removal go by it, copy limits by
// the card id.
std::shared_ptr<card::card::CardVo> own(int cardId, int userCardId) {
  auto c = card::factory::VoFactory::getInstance().getCardVo(cardId);
  c->UserCardId = userCardId;
  return c;
}
std::shared_ptr<card::card::RuneVo> ownRune(int runeId, int userRuneId) {
  // Cloned so that setting the owner's id does not change the object the factory handed out.
  auto r = card::factory::VoFactory::getRuneVo(runeId)->clone();
  r->UserRuneId = userRuneId;
  return r;
}

class DeployRulesTest : public CardWidgetTest {};

// The levels stand around the steps: 19 to 20 and 39 to 40 each open a card slot and a rune slot.
// Level 0 counts like 1, and nothing opens between 40 and 99.
TEST_F(DeployRulesTest, SlotsOpenWithTheLevel) {
  struct Row {
    int level, cards, runes;
  } rows[] = {{0, 3, 0}, {1, 3, 0}, {3, 4, 0}, {6, 5, 1}, {19, 6, 1}, {20, 7, 2}, {39, 9, 3}, {40, 10, 4}, {99, 10, 4}};
  for (auto row : rows) {
    DeployDeck deck;
    deck.init(row.level, 50);
    // These vectors hold the numbers of the free slots, so on an empty deck their size is the
    // number of open slots.
    EXPECT_EQ(deck.cardContainerNum.size(), size_t(row.cards)) << "level " << row.level;
    EXPECT_EQ(deck.runeContainerNum.size(), size_t(row.runes)) << "level " << row.level;
  }
}

TEST_F(DeployRulesTest, EachRuleAdmitsOrRefusesWithItsText) {
  using card::config::LanConfig;
  // An empty text means that the refusal is silent, as for NoSlot and BadRace.
  struct Case {
    const char* what;
    int level;
    std::vector<std::pair<int, int>> before;  // (CardId, UserCardId) placed first; negative CardId: a rune
    std::pair<int, int> item;
    Refusal expected;
    std::string text;
  } cases[] = {
      {"fourth card at level 1", 1, {{1, 1}, {2, 2}, {3, 3}}, {7, 4}, Refusal::NoSlot, ""},
      {"a card outside the four races", 40, {}, {6, 1}, Refusal::BadRace, ""},
      {"a boss card", 40, {}, {5, 1}, Refusal::BadRace, ""},
      {"copies up to MaxInDeck", 40, {{4, 1}}, {4, 2}, Refusal::None, ""},
      {"a copy past MaxInDeck",
       40,
       {{4, 1}, {4, 2}},
       {4, 3},
       Refusal::TooManyCopies,
       LanConfig::replaceList(LanConfig::get("cardMaxInDeskTips$0"), {"2"})},
      {"no copy limit at MaxInDeck 0", 40, {{1, 1}, {1, 2}, {1, 3}}, {1, 4}, Refusal::None, ""},
      {"a rune at level 1", 1, {}, {-1, 1}, Refusal::NoSlot, ""},
      {"a second rune at level 6", 6, {{-1, 1}}, {-2, 2}, Refusal::NoSlot, ""},
      {"the same rune type twice", 40, {{-1, 1}}, {-1, 2}, Refusal::SameRune, LanConfig::get("相同符文")},
      {"two rune types", 40, {{-1, 1}}, {-2, 2}, Refusal::None, ""},
  };
  for (const auto& c : cases) {
    DeployDeck deck;
    // The limit of 10 is passed by the row of four copies of card 1, at 3 each, and they are still
    // accepted.
    deck.init(c.level, 10);
    // A negative id stands for a rune: {-2, 2} equips rune 2 with UserRuneId 2.
    auto put = [&](std::pair<int, int> item) {
      if (item.first < 0) return deck.equipRune(ownRune(-item.first, item.second));
      return deck.equipCard(own(item.first, item.second));
    };
    // The cards placed first must all be accepted, or the row would test another rule than the one
    // it names.
    for (auto b : c.before) ASSERT_EQ(put(b), Refusal::None) << c.what;
    const Refusal got = put(c.item);
    EXPECT_EQ(got, c.expected) << c.what;
    // The text for too many copies depends on the card; for runes there is none, so null is
    // passed.
    std::shared_ptr<card::card::CardVo> shown = c.item.first > 0 ? own(c.item.first, c.item.second) : nullptr;
    EXPECT_EQ(deck.refusalText(got, shown.get()), c.text) << c.what;
    EXPECT_FALSE(deck.refusalText(got, shown.get()).starts_with("TODO")) << c.what;
  }
}

TEST_F(DeployRulesTest, CostRemovalSlotsAndSaveChecks) {
  DeployDeck deck;
  // Level 1 opens slots 0, 1 and 2.
  deck.init(1, 10);
  EXPECT_EQ(deck.checkSave(), DeployDeck::SaveCheck::NoCard);
  EXPECT_EQ(DeployDeck::saveText(deck.checkSave()), card::config::LanConfig::get("卡组至少有一张以上卡牌"));
  ASSERT_EQ(deck.equipCard(own(1, 101)), Refusal::None);  // cost 3, slot 0
  ASSERT_EQ(deck.equipCard(own(3, 102)), Refusal::None);  // cost 5, slot 1
  ASSERT_EQ(deck.equipCard(own(8, 103)), Refusal::None);  // cost 6, slot 2: placing past the limit is allowed
  // 3 + 5 + 6.
  EXPECT_EQ(deck.currentCost, 14);
  EXPECT_TRUE(deck.overCost());
  EXPECT_EQ(deck.checkSave(), DeployDeck::SaveCheck::OverCost);
  EXPECT_EQ(DeployDeck::saveText(deck.checkSave()), card::config::LanConfig::get("COST不足"));
  // Removal goes by UserCardId, not by card id or slot; the total falls to 14 - 3.
  ASSERT_TRUE(deck.dischargeCard(101));
  EXPECT_EQ(deck.currentCost, 11);
  // Now slots 0 and 2 are free, and the next card has to take 0.
  ASSERT_TRUE(deck.dischargeCard(103));
  ASSERT_EQ(deck.equipCard(own(7, 104)), Refusal::None);  // cost 2, the lowest free slot
  EXPECT_EQ(deck.cardSeat(104), 0);
  EXPECT_EQ(deck.cardSeat(102), 1);
  EXPECT_EQ(deck.cardContainerNum, (std::vector<int>{2}));
  std::vector<int> order;
  for (auto& c : deck._cardVos) order.push_back(c->UserCardId);
  // The list keeps the order of placing, not of seats: 102 sits in slot 1 but comes before 104 in
  // slot 0.
  EXPECT_EQ(order, (std::vector<int>{102, 104}));
  // 5 + 2; the next card's 3 brings the total to exactly 10.
  EXPECT_EQ(deck.currentCost, 7);
  ASSERT_EQ(deck.equipCard(own(1, 105)), Refusal::None);
  EXPECT_EQ(deck.currentCost, 10);
  EXPECT_FALSE(deck.overCost()) << "a total equal to the limit is not over it";
  EXPECT_EQ(deck.checkSave(), DeployDeck::SaveCheck::Ok);
  EXPECT_FALSE(deck.dischargeCard(999));
  deck.clear();
  EXPECT_TRUE(deck._cardVos.empty());
  // The free slots are back in rising order, as after init.
  EXPECT_EQ(deck.cardContainerNum, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(deck.currentCost, 0);
}

}  // namespace
}  // namespace cardwidget_test
