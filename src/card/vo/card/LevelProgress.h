#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace card::card {

// Where a card or rune stands within its level, from its experience table
// (E(n): the experience total at which level n is reached).
struct LevelProgress {
  int64_t needed = 0;    // E(level + 1) - exp: experience still needed
  int64_t span = 0;      // E(level + 1) - E(level)
  int64_t progress = 0;  // exp - E(level): the span less what is still needed
};

// The entry of a level list at an index, or none when the index is outside
// the list. Levels come from answers, so an index is never trusted.
std::optional<int32_t> levelEntry(const std::vector<int32_t>& list, int64_t index);

// Progress below the top level; none when the table lacks E(level) or
// E(level + 1).
std::optional<LevelProgress> levelProgressOf(const std::vector<int32_t>& expArray, int32_t level, int32_t exp);

}  // namespace card::card
