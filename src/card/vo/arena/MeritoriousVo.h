#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::arena {

// One player of the world boss's honour ranking.
class MeritoriousVo {
 public:
  // The card whose portrait is the player's; 0 for the default of the sex.
  int32_t avatar = 0;
  std::string honor;
  int32_t level = 0;
  std::string nickName;
  int32_t rank = 0;
  std::string uid;
  int32_t sex = 0;

  static const ria::FieldTable<MeritoriousVo>& fields();
  void fill(const platform::Json& obj) { fields().fill(*this, obj); }
  // The portrait's card id.
  int32_t portraitCardId() const;
};

}  // namespace card::arena
