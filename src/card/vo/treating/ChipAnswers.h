#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace card::card {
class CardVo;
}

namespace card::treating {

using CardPtr = std::shared_ptr<card::CardVo>;

// One entry of the chip list: the chips the player holds of one card, how
// many one card takes, and the coins one compose costs.
struct ChipEntry {
  int32_t CardId = 0;
  int32_t ChipNum = 0;
  int32_t ChipAmount = 0;
  int32_t Coins = 0;
};

// Two entries side by side on the compose screen; the last row of an odd
// list has a left entry only.
struct ChipRow {
  ChipEntry left;
  std::optional<ChipEntry> right;
};

// The chip-list answer: the entries in answer order and the universal cards
// of colour 3, 4 and 5 the player can use.
struct ChipList {
  std::vector<ChipEntry> entries;
  int32_t num3 = 0, num4 = 0, num5 = 0;
};

// What one decomposition gained: chips of a card.
struct ChipGain {
  int32_t ChipId = 0;
  int32_t ChipNum = 0;
};

struct DecomposeResult {
  std::vector<ChipGain> gains;
  bool perfect = false;
};

// The readers of the chip answers. Whatever an answer holds they give a
// well-formed result: a missing field reads as 0, an entry or gain whose
// card the static table lacks is skipped, so that no cell and no slot is
// ever shown without its card.
class ChipAnswers {
 public:
  // data.CardChips, with supernum3, supernum4 and supernum5 read beside
  // data, at the top of the answer.
  static ChipList chipList(const platform::Json& answer);
  // The entries two by two, in order.
  static std::vector<ChipRow> rows(const std::vector<ChipEntry>& entries);
  // data (the gains) and the top-level perfect flag.
  static DecomposeResult decompose(const platform::Json& answer);
  // The cards of a card-list answer (data.Cards) the player may decompose,
  // in answer order: in no deck, with a static record marked decomposable,
  // of 4 stars or more and of one of the four races.
  static std::vector<CardPtr> decomposable(const platform::Json& answer, const std::set<std::string>& deckIds);
};

}  // namespace card::treating
