#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::arena {

// A thief or a journey boss as the thief lists answer it, filled by name.
// The lobby's tick lowers FleeTime and marks a beaten thief caught.
class ThievesVo {
 public:
  // Status values: 0 and 1 at large, 2 caught.
  static constexpr int32_t STATUS_CAUGHT = 2;

  // Seconds until the thief flees.
  int32_t FleeTime = 0;
  std::string LastAttackerName;
  int32_t HPCount = 0;
  int32_t HPCurrent = 0;
  std::string LastAttackerUid;
  std::string MaxAttackName;
  std::string MaxAttackUid;
  std::string NickName;
  int32_t Status = 0;
  int32_t ThievesId = 0;
  int32_t Time = 0;
  std::string Uid;
  std::string UserThievesId;
  platform::Json Awards;
  int32_t Type = 0;
  int32_t Round = 0;
  std::string Avatar;
  int32_t Sex = 0;
  // Not in the answer: the lobby's list sets it to the thief's kind.
  int32_t Level = 0;

  static const ria::FieldTable<ThievesVo>& fields();
  void fill(const platform::Json& obj) { fields().fill(*this, obj); }
  // Still to be caught: time left to flee and not marked caught.
  bool atLarge() const { return FleeTime > 0 && (Status == 0 || Status == 1); }
};

}  // namespace card::arena
