#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "card/vo/user/JourneyActStatusVo.h"
#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::user {

// The player's profile record, filled by name from each profile answer. So
// far it declares the fields that the core of the client reads and writes;
// the profile feature declares the rest.
class UserInfoVo {
 public:
  // The logged-in player's id.
  std::string Uid;
  int32_t Coins = 0;
  int32_t Ticket = 0;
  int32_t Cash = 0;
  // The journey-boss activity's status; none when no profile answer carried
  // one (an answer with null takes it away).
  std::optional<JourneyActStatusVo> JourneyActStatus;

  static const ria::FieldTable<UserInfoVo>& fields();
  void fill(const platform::Json& obj);

  // Ends the journey-boss activity's countdown at once (countDown -1), so
  // that the lobby closes its entrance; nothing without a status.
  void endJourneyActivity();
};

}  // namespace card::user
