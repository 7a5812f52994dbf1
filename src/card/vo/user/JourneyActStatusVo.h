#pragma once
#include <cstdint>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::user {

// The journey-boss activity's status in the profile record, filled by name.
class JourneyActStatusVo {
 public:
  // The journey entrance shows in the lobby.
  int32_t isOpen = 0;
  // Whole seconds left; the lobby's tick counts it down while it is 0 or
  // more, and below 0 the lobby closes the activity's entrance.
  int32_t countDown = 0;

  static const ria::FieldTable<JourneyActStatusVo>& fields();
};

}  // namespace card::user
