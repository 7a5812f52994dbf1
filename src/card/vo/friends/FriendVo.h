#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::friends {

// A friend, a suggested player or a player who asked to be a friend: the
// same record for every friend list the game server sends. Filled by name;
// keys the record does not declare are ignored.
class FriendVo {
 public:
  int64_t Uid = 0;
  std::string NickName;
  int32_t Level = 0;
  // Arena rank; 0 unranked.
  int32_t Rank = 0;
  int32_t Win = 0;
  int32_t Lose = 0;
  // Card id of the portrait; 0 the default one of the sex.
  int32_t Avatar = 0;
  int32_t Sex = 0;
  // 1 while energy may be sent to this friend.
  int32_t FEnergySend = 0;
  // 1 while energy this friend sent waits to be taken.
  int32_t FEnergySurplus = 0;
  std::string LastLogin;
  std::string LegionName;
  int32_t Coins = 0;
  int32_t FriendNum = 0;
  int32_t FriendNumMax = 0;

  static const ria::FieldTable<FriendVo>& fields();

  // The portrait's card id: Avatar, or 10000 for sex 0 and 10001 otherwise.
  int32_t portraitCardId() const { return Avatar != 0 ? Avatar : (Sex == 0 ? 10000 : 10001); }
  // Wins over all battles in percent, cut toward zero; 0 without battles.
  int32_t winRate() const;

  // One record per entry of the array, in order; anything but an array is
  // an empty list.
  static std::vector<std::shared_ptr<FriendVo>> listOf(const platform::Json& entries);
};

using FriendList = std::vector<std::shared_ptr<FriendVo>>;

}  // namespace card::friends
