#include "card/vo/card/LevelProgress.h"

namespace card::card {

std::optional<int32_t> levelEntry(const std::vector<int32_t>& list, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(list.size())) return std::nullopt;
  return list[static_cast<size_t>(index)];
}

std::optional<LevelProgress> levelProgressOf(const std::vector<int32_t>& expArray, int32_t level, int32_t exp) {
  auto here = levelEntry(expArray, level);
  auto next = levelEntry(expArray, int64_t{level} + 1);
  if (!here || !next) return std::nullopt;
  // In 64 bits: server figures near the ends of the 32-bit range must not
  // overflow when subtracted.
  LevelProgress p;
  p.needed = int64_t{*next} - exp;
  p.span = int64_t{*next} - *here;
  p.progress = p.span - p.needed;
  return p;
}

}  // namespace card::card
