#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::dwarfShop {

// One row of the reward list: what a threshold grants.
struct ExchangeRow {
  std::string itemType;  // "card", "rune", "cash", "coins", "ticket", "honor", "cardChip"
  std::string itemId;    // the card or rune id ("" for amounts)
  int32_t num = 0;
  int32_t point = 0;
  int32_t status = 0;  // 1 reached
};

// A card the player can hand in.
struct HandIn {
  std::string itemId;
  int32_t num = 0;
  int32_t point = 0;
};

// What the reward answer grants.
struct Granted {
  std::vector<int64_t> amounts;  // coins, exp, ticket, cash
  std::vector<int64_t> cards, runes, chips;
  platform::Json cardChips = platform::Json::array();
};

// The readers of the event's two answers.
class DwarfShopAnswers {
 public:
  // The reward rows of the thresholds (data.actStatus.exchangeStatus).
  static std::vector<ExchangeRow> rowsOf(const platform::Json& exchangeStatus);
  // The hand-in cards (goods), sorted by points with the selection sort the
  // panel has always used (equal points may swap).
  static std::vector<HandIn> itemsOf(const platform::Json& goods);
  static void sortByPoint(std::vector<HandIn>& items);
  // The master's lines in bold: the first text, then each further one that
  // is not empty after a line break. Server texts are escaped first, so only
  // the bold and the breaks are markup.
  static std::string lines(const std::string& first, const std::vector<std::string>& more);
  static std::string escape(const std::string& text);
  // The reward answer's grants (data.actStatus.reward).
  static Granted grantedOf(const platform::Json& reward);
};

}  // namespace card::dwarfShop
