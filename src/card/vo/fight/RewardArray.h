#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::fight {

// The twelve reward slots of one battle, which the result panel and the
// reward slideshow read. A slot a builder did not fill is absent (null) and
// reads as 0 or as an empty list.
class RewardArray {
 public:
  static constexpr int COINS = 0;
  static constexpr int EXP = 1;
  static constexpr int CARDS = 2;
  static constexpr int RUNES = 3;
  static constexpr int CHIPS = 4;
  static constexpr int CASH = 5;
  static constexpr int TICKETS = 6;
  static constexpr int ATTACK_POINTS = 7;
  static constexpr int POINT_TARGETS = 8;
  static constexpr int CD_TIME = 9;
  static constexpr int CARD_CHIPS = 10;
  static constexpr int ANGER = 11;
  static constexpr int SIZE = 12;

  const platform::Json& slot(int i) const;
  platform::Json& slot(int i);
  // The slot as a whole number (0 when absent or not a number).
  int32_t number(int i) const;
  // The slot as a list (empty when absent or not a list).
  platform::Json list(int i) const;
  // Every slot absent.
  void clear();
  bool empty() const;

 private:
  std::array<platform::Json, SIZE> slots_;
};

}  // namespace card::fight
