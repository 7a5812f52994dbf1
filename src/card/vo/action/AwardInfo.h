#pragma once
#include <cstdint>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::action {

// One award row of the activities: a sign reward, or one of an event's
// awards. AwardType is an award code of AwardCodes (1 coins to 7 card
// chip); AwardValue the amount, the number shown, or the card or rune id;
// LoginTimes the logins at which a sign reward is given.
class AwardInfo {
 public:
  int32_t AwardType = 0;
  int32_t AwardValue = 0;
  int32_t LoginTimes = 0;

  static const ria::FieldTable<AwardInfo>& fields();
  // Copies each of the three keys that the row has with a value other than
  // zero; the others keep their value (0 in a new record).
  void update(const platform::Json& row);
};

}  // namespace card::action
