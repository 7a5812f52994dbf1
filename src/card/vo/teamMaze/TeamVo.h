#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::teamMaze {

// One room of a team-maze hall, as the chat server lists it. The join
// condition and the player count travel as 16-bit values; they are kept as
// int32 so that the shared field conversions fill them by name.
struct TeamVo {
  int32_t Id = 0;
  std::string Uid;
  std::string Uname;
  int32_t LegionID = 0;
  std::string LegionName;
  // 0 anyone may join, 1 only the leader's legion.
  int32_t JoinCnd = 0;
  // Players in the room, 1 to 3; 3 is full.
  int32_t Unum = 0;

  static const ria::FieldTable<TeamVo>& fields();
  void fill(const platform::Json& obj) { fields().fill(*this, obj); }
  platform::Json toJson() const;
  bool operator==(const TeamVo&) const = default;
};

// One player of the room the player is in.
struct PrepareVo {
  std::string Uid;
  std::string Uname;
  int32_t Sex = 0;
  // Card id of the portrait, 0 for the default of the sex.
  int32_t Avatar = 0;
  int32_t Level = 0;
  // The team-maze proficiency.
  int32_t avatarLv = 0;
  int32_t IsLeader = 0;
  // 1 ready, 2 (or 0 for a newcomer) not ready.
  int32_t prepare = 0;
  bool operator==(const PrepareVo&) const = default;
};

}  // namespace card::teamMaze
