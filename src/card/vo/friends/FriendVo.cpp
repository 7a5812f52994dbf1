/*
 * Turns the entries of a friend list into records through one shared field table, and works out
 * the win percentage from the Win and Lose that the table stored.
 */
#include "card/vo/friends/FriendVo.h"

#include <nlohmann/json.hpp>

namespace card::friends {

const ria::FieldTable<FriendVo>& FriendVo::fields() {
  static const ria::FieldTable<FriendVo> table{
      RIA_FIELD(FriendVo, Uid),          RIA_FIELD(FriendVo, NickName),     RIA_FIELD(FriendVo, Level),
      RIA_FIELD(FriendVo, Rank),         RIA_FIELD(FriendVo, Win),          RIA_FIELD(FriendVo, Lose),
      RIA_FIELD(FriendVo, Avatar),       RIA_FIELD(FriendVo, Sex),          RIA_FIELD(FriendVo, FEnergySend),
      RIA_FIELD(FriendVo, FEnergySurplus), RIA_FIELD(FriendVo, LastLogin),  RIA_FIELD(FriendVo, LegionName),
      RIA_FIELD(FriendVo, Coins),        RIA_FIELD(FriendVo, FriendNum),    RIA_FIELD(FriendVo, FriendNumMax),
  };
  return table;
}

int32_t FriendVo::winRate() const {
  // Counts a server should never send (negative ones) give no figure.
  if (Win < 0 || Lose < 0) return 0;
  // Added as doubles, since the sum of two large int32 counts could overflow.
  const double total = static_cast<double>(Win) + static_cast<double>(Lose);
  if (total == 0) return 0;
  // Divided first and multiplied after, as the figure has always been shown
  // (29 of 100 gives 28).
  const double rate = static_cast<double>(Win) / total * 100.0;
  // The cast drops the fraction: 2 wins and 1 loss give 66.67, returned as 66.
  return rate > 100 ? 100 : static_cast<int32_t>(rate);
}

std::vector<std::shared_ptr<FriendVo>> FriendVo::listOf(const platform::Json& entries) {
  std::vector<std::shared_ptr<FriendVo>> list;
  if (!entries.is_array()) return list;
  for (const platform::Json& entry : entries) {
    auto record = std::make_shared<FriendVo>();
    // An entry that is no object still yields a record with default values, so positions in the
    // list match those in the array.
    if (entry.is_object()) fields().fill(*record, entry);
    list.push_back(std::move(record));
  }
  return list;
}

}  // namespace card::friends
