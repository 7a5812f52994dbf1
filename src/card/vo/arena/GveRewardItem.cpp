/*
 * Flattens the nested rewards of the point targets into one list of single items for display, with
 * the target's points and status repeated on every item.
 */
#include "card/vo/arena/GveRewardItem.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::arena {

using platform::Json;
using platform::member;

std::vector<GveRewardItem> GveRewardItem::listOf(const Json& pointStatus) {
  std::vector<GveRewardItem> items;
  if (!pointStatus.is_array()) return items;
  for (const Json& entry : pointStatus) {
    const Json& reward = member(entry, "reward");
    if (!reward.is_object()) continue;
    const int64_t point = platform::toInt(member(entry, "point"));
    const int64_t status = platform::toInt(member(entry, "status"));
    // Captures the entry's point and status by reference, so it must stay inside the loop body
    // where they live.
    auto add = [&](const char* type, std::string id, int64_t num) {
      items.push_back({type, std::move(id), num, point, status});
    };
    // A card or rune given twice in the list makes two items of 1, not one of 2.
    for (const char* kind : {"card", "rune"}) {
      const Json& ids = member(reward, kind);
      if (ids.is_array())
        for (const Json& id : ids) add(kind, platform::toText(id), 1);
    }
    for (const char* kind : {"cash", "coins", "ticket", "honor"}) {
      const int64_t amount = platform::toInt(member(reward, kind));
      if (amount > 0) add(kind, "", amount);
    }
    const Json& chips = member(reward, "cardChip");
    const Json& counts = member(reward, "cardChipNum");
    if (chips.is_array())
      for (size_t i = 0; i < chips.size(); ++i) {
        // With chips [7, 9] and counts [3], chip 7 gets 3, and chip 9 has no count, reads 0 and
        // becomes 1.
        int64_t count = counts.is_array() && i < counts.size() ? platform::toInt(counts[i]) : 0;
        if (count == 0) count = 1;
        add("cardChip", platform::toText(chips[i]), count);
      }
  }
  return items;
}

}  // namespace card::arena
