#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"

namespace card::action {

// The award codes that every activities row shares (sign rewards, events,
// the sign-in calendar, the lasting-login rewards): 1 coins, 2 cash, 3 magic
// coins (tickets), 4 card, 5 rune, 6 an award without an item, 7 card chip.
// The welfare rows number theirs apart (WelfareCodes).
class AwardCodes {
 public:
  static constexpr int COINS = 1;
  static constexpr int CASH = 2;
  static constexpr int TICKETS = 3;
  static constexpr int CARD = 4;
  static constexpr int RUNE = 5;
  static constexpr int PLAIN = 6;
  static constexpr int CARD_CHIP = 7;

  // The name of an award: the card's name (4, 7), the rune's (5), empty
  // when the static data lacks it; the value as decimal text otherwise.
  static std::string name(int type, int32_t value);
  // The text of a row: "activity<code>" with its "$0" filled by the name.
  static std::string rowText(int type, int32_t value);

  // What a claim's reward slideshow shows: the amounts [coins, exp,
  // tickets, cash], the card and rune ids and the card chips
  // [{ChipId, Num}].
  struct Slides {
    platform::Json amounts = platform::Json::array({0, 0, 0, 0});
    platform::Json cards = platform::Json::array();
    platform::Json runes = platform::Json::array();
    platform::Json cardChips = platform::Json::array();
    bool empty() const;
    // Adds one award of a code: the amount to its slot, the id to its
    // list, a chip entry of count; code 6 and unknown codes add nothing.
    void add(int type, int32_t id, int32_t count);
  };
};

}  // namespace card::action
