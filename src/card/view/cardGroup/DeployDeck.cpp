/*
 * Keeps a deck of cards and runes, places them in numbered slots and decides whether the deck may
 * be saved. Three records move together for each kind: the list of equipped objects, the seat
 * array holding the owned copy's id per slot (0 for empty), and the ascending list of free slots.
 * init sets the open slots and the cost limit for a level, equipping takes the lowest free slot,
 * and discharging returns it. Cost is only totalled while editing and is compared with the limit
 * in checkSave.
 */
#include "card/view/cardGroup/DeployDeck.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/controller/cardGroup/DeckTables.h"

namespace card::cardGroup {

// With five card slots open and slots 0 and 2 held, the free list becomes 1, 3, 4.
void DeployDeck::init(int32_t level, int32_t leaderShip) {
  openCardSlots = std::clamp(valueAtLevel(CARD_SEAT_OPEN, level), 0, kCardSlots);
  openRuneSlots = std::clamp(valueAtLevel(RUNE_SEAT_OPEN, level), 0, kRuneSlots);
  cardContainerNum.clear();
  runeContainerNum.clear();
  for (int i = 0; i < openCardSlots; ++i) cardContainerNum.push_back(i);
  for (int i = 0; i < openRuneSlots; ++i) runeContainerNum.push_back(i);
  // Whatever the deck held keeps its slot, so those slots are not free.
  for (int i = 0; i < kCardSlots; ++i)
    if (cardSeats_[i] != 0) std::erase(cardContainerNum, i);
  for (int i = 0; i < kRuneSlots; ++i)
    if (runeSeats_[i] != 0) std::erase(runeContainerNum, i);
  // The total follows what the deck holds, so a set-up over a deck that is
  // not empty cannot let an over-cost deck pass the save check.
  currentCost = 0;
  for (const auto& c : _cardVos) currentCost += c->Cost;
  cost = leaderShip;
  cardMoved = false;
}

void DeployDeck::clear() {
  _cardVos.clear();
  _runeVos.clear();
  // The seats must be read before they are zeroed below. Slots past the open count are emptied but
  // not offered as free.
  for (int i = 0; i < kCardSlots; ++i)
    if (cardSeats_[i] != 0 && i < openCardSlots) giveBack(cardContainerNum, i);
  for (int i = 0; i < kRuneSlots; ++i)
    if (runeSeats_[i] != 0 && i < openRuneSlots) giveBack(runeContainerNum, i);
  cardSeats_.fill(0);
  runeSeats_.fill(0);
  currentCost = 0;
}

// The list must not be empty, which both equip methods check first, and must be sorted for its
// front to be the lowest.
int DeployDeck::takeLowest(std::vector<int>& free) {
  const int seat = free.front();
  free.erase(free.begin());
  return seat;
}

// Sorting restores the order takeLowest needs: slot 2 returned to 4, 5 gives 2, 4, 5, and the next
// card goes to 2. Duplicates are not filtered, so return a slot only once.
void DeployDeck::giveBack(std::vector<int>& free, int seat) {
  free.push_back(seat);
  std::sort(free.begin(), free.end());
}

// RuneId is the kind and UserRuneId the player's own copy. Two copies of one kind are refused, and
// a full deck answers NoSlot before either test.
DeployDeck::Refusal DeployDeck::equipRune(const std::shared_ptr<card::RuneVo>& rune) {
  if (!rune || runeContainerNum.empty()) return Refusal::NoSlot;
  for (const auto& r : _runeVos)
    if (r->RuneId == rune->RuneId) return Refusal::SameRune;
  if (hasRune(rune->UserRuneId)) return Refusal::SameRune;
  _runeVos.push_back(rune);
  runeSeats_[takeLowest(runeContainerNum)] = rune->UserRuneId;
  return Refusal::None;
}

DeployDeck::Refusal DeployDeck::equipCard(const std::shared_ptr<card::CardVo>& card) {
  if (!card || cardContainerNum.empty()) return Refusal::NoSlot;
  if (card->Race < 1 || card->Race > 4) return Refusal::BadRace;
  // The limit counts copies of one CardId, and zero or less means no limit. With MaxInDeck 2 and
  // two copies placed, 2 >= 2 refuses the third.
  if (card->MaxInDeck > 0 && retrieveCardNum(card->CardId) >= card->MaxInDeck) return Refusal::TooManyCopies;
  // One copy of the player's is in a deck at most once; a second tap on it
  // is the removal (the screen tests hasCard first).
  if (hasCard(card->UserCardId)) return Refusal::NoSlot;
  // All refusals come before this point, so a refused card leaves the deck unchanged.
  currentCost += card->Cost;
  cardMoved = true;
  _cardVos.push_back(card);
  cardSeats_[takeLowest(cardContainerNum)] = card->UserCardId;
  return Refusal::None;
}

bool DeployDeck::dischargeCard(int32_t userCardId) {
  auto it = std::find_if(_cardVos.begin(), _cardVos.end(), [&](const auto& c) { return c->UserCardId == userCardId; });
  if (it == _cardVos.end()) return false;
  // The cost is read through the iterator, so this must come before the erase that invalidates it.
  currentCost -= (*it)->Cost;
  cardMoved = true;
  _cardVos.erase(it);
  if (auto seat = cardSeat(userCardId)) {
    cardSeats_[*seat] = 0;
    giveBack(cardContainerNum, *seat);
  }
  return true;
}

bool DeployDeck::dischargeRune(int32_t userRuneId) {
  auto it = std::find_if(_runeVos.begin(), _runeVos.end(), [&](const auto& r) { return r->UserRuneId == userRuneId; });
  if (it == _runeVos.end()) return false;
  _runeVos.erase(it);
  if (auto seat = runeSeat(userRuneId)) {
    runeSeats_[*seat] = 0;
    giveBack(runeContainerNum, *seat);
  }
  return true;
}

bool DeployDeck::hasCard(int32_t userCardId) const { return cardSeat(userCardId).has_value(); }
bool DeployDeck::hasRune(int32_t userRuneId) const { return runeSeat(userRuneId).has_value(); }

int32_t DeployDeck::retrieveCardNum(int32_t cardId) const {
  return static_cast<int32_t>(
      std::count_if(_cardVos.begin(), _cardVos.end(), [&](const auto& c) { return c->CardId == cardId; }));
}

std::optional<int> DeployDeck::cardSeat(int32_t userCardId) const {
  for (int i = 0; i < kCardSlots; ++i)
    if (cardSeats_[i] == userCardId && userCardId != 0) return i;
  return std::nullopt;
}

std::optional<int> DeployDeck::runeSeat(int32_t userRuneId) const {
  for (int i = 0; i < kRuneSlots; ++i)
    if (runeSeats_[i] == userRuneId && userRuneId != 0) return i;
  return std::nullopt;
}

DeployDeck::SaveCheck DeployDeck::checkSave() const {
  // A total equal to the limit passes: with a limit of 30, 30 is accepted and 31 is OverCost.
  // Runes add no cost, and a deck of runes alone is NoCard.
  if (currentCost > cost) return SaveCheck::OverCost;
  if (_cardVos.empty()) return SaveCheck::NoCard;
  return SaveCheck::Ok;
}

std::string DeployDeck::refusalText(Refusal refusal, const card::CardVo* card) const {
  using config::LanConfig;
  switch (refusal) {
    case Refusal::SameRune:
      return LanConfig::get("相同符文");
    case Refusal::TooManyCopies: {
      return LanConfig::replaceList(LanConfig::get("cardMaxInDeskTips$0"),
                                    {std::to_string(card ? card->MaxInDeck : 0)});
    }
    // The other refusals have no text, so a caller gets an empty string for them.
    default:
      return "";
  }
}

std::string DeployDeck::saveText(SaveCheck check) {
  switch (check) {
    case SaveCheck::OverCost:
      return config::LanConfig::get("COST不足");
    case SaveCheck::NoCard:
      return config::LanConfig::get("卡组至少有一张以上卡牌");
    default:
      return "";
  }
}

}  // namespace card::cardGroup
