#pragma once

namespace card::action {

// The welfare rows' own reward codes (WelfareType), apart from the
// activities' award codes: WelfareId holds the card or rune id of codes 1
// and 2 and the amount of codes 3 to 5.
struct WelfareCodes {
  static constexpr int CARD = 1;
  static constexpr int RUNE = 2;
  static constexpr int TICKETS = 3;
  static constexpr int COINS = 4;
  static constexpr int CASH = 5;
};

}  // namespace card::action
