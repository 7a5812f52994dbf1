#pragma once
#include <array>
#include <cstdint>

namespace card::cardGroup {

// Rows of a level table: from level, value is in force.
struct LevelRow {
  int32_t level;
  int32_t value;
};

// Open card slots, open rune slots and offered decks by player level.
inline constexpr std::array<LevelRow, 8> CARD_SEAT_OPEN{
    {{1, 3}, {3, 4}, {5, 5}, {10, 6}, {20, 7}, {30, 8}, {35, 9}, {40, 10}}};
inline constexpr std::array<LevelRow, 5> RUNE_SEAT_OPEN{{{1, 0}, {6, 1}, {20, 2}, {30, 3}, {40, 4}}};
inline constexpr std::array<LevelRow, 10> CARDGROUP{
    {{1, 1}, {15, 2}, {25, 3}, {35, 4}, {45, 5}, {55, 6}, {65, 7}, {75, 8}, {85, 9}, {95, 10}}};

// The value of the last row whose level is not above level; level 0 counts
// as 1, and a level below every row gets the first row.
template <size_t N>
constexpr int32_t valueAtLevel(const std::array<LevelRow, N>& table, int32_t level) {
  if (level <= 0) level = 1;
  int32_t value = table[0].value;
  for (const auto& row : table)
    if (row.level <= level) value = row.value;
  return value;
}

}  // namespace card::cardGroup
