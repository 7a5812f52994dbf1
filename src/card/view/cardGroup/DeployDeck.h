#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"

namespace card::cardGroup {

// The deck being deployed: which cards and runes stand in it, in which
// slots, and its cost. The deployment screen draws it; the rules that admit
// a card or rune, and those that allow a save, live here so that every way
// in (taps, the lessons, loading a stored deck) goes through them.
class DeployDeck {
 public:
  static constexpr int kCardSlots = 10;
  static constexpr int kRuneSlots = 4;

  // Why a card or rune stayed out. Only the rune type and copy rules tell
  // the player; a full deck or a card outside the four races is silent.
  enum class Refusal { None, NoSlot, SameRune, BadRace, TooManyCopies };
  enum class SaveCheck { Ok, OverCost, NoCard };

  // Sets the open slots for the player's level (0 counts as 1) and the cost
  // limit; the free slots become every open slot and the total 0. The cards
  // and runes already in the deck are not touched.
  void init(int32_t level, int32_t leaderShip);
  // Empties the deck (closing the screen, loading a stored deck).
  void clear();

  // Places a card or rune in the lowest free open slot. The refusal's
  // message, where it has one, is shown by the caller (refusalText).
  Refusal equipCard(const std::shared_ptr<card::CardVo>& card);
  Refusal equipRune(const std::shared_ptr<card::RuneVo>& rune);
  // Takes the player's card or rune out of the deck; false when not in it.
  bool dischargeCard(int32_t userCardId);
  bool dischargeRune(int32_t userRuneId);
  bool hasCard(int32_t userCardId) const;
  bool hasRune(int32_t userRuneId) const;
  // How many cards of that CardId stand in the deck.
  int32_t retrieveCardNum(int32_t cardId) const;

  // The first reason the deck cannot be saved from the screen.
  SaveCheck checkSave() const;

  // The message text of a refusal, "" for silent ones.
  std::string refusalText(Refusal refusal, const card::CardVo* card) const;
  static std::string saveText(SaveCheck check);

  // The slot a card or rune sits in, none when it is not in the deck.
  std::optional<int> cardSeat(int32_t userCardId) const;
  std::optional<int> runeSeat(int32_t userRuneId) const;

  std::vector<std::shared_ptr<card::CardVo>> _cardVos;
  std::vector<std::shared_ptr<card::RuneVo>> _runeVos;
  // Free open slots, ascending.
  std::vector<int> cardContainerNum;
  std::vector<int> runeContainerNum;
  int32_t cost = 0;
  int32_t currentCost = 0;
  int openCardSlots = 0;
  int openRuneSlots = 0;
  // The total turns red while above the limit.
  bool overCost() const { return currentCost > cost; }
  // Whether a card was placed or taken out since the last set-up: only then
  // does the limit text take its spaced form.
  bool cardMoved = false;

 private:
  static int takeLowest(std::vector<int>& free);
  static void giveBack(std::vector<int>& free, int seat);
  // Per slot, the UserCardId / UserRuneId placed there, 0 when empty.
  std::array<int32_t, kCardSlots> cardSeats_{};
  std::array<int32_t, kRuneSlots> runeSeats_{};
};

}  // namespace card::cardGroup
