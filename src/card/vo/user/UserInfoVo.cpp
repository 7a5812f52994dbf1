#include "card/vo/user/UserInfoVo.h"

#include <nlohmann/json.hpp>

namespace card::user {

namespace {
void assignJourney(UserInfoVo& record, const platform::Json& in) {
  if (!in.is_object()) {
    record.JourneyActStatus.reset();
    return;
  }
  // Each answer's status replaces the one before, as a whole.
  JourneyActStatusVo status;
  JourneyActStatusVo::fields().fill(status, in);
  record.JourneyActStatus = status;
}

void readJourney(const UserInfoVo& record, platform::Json& out) {
  if (record.JourneyActStatus) {
    JourneyActStatusVo::fields().toJson(*record.JourneyActStatus, out);
  } else {
    out = nullptr;
  }
}
}  // namespace

const ria::FieldTable<UserInfoVo>& UserInfoVo::fields() {
  static const ria::FieldTable<UserInfoVo> table{
      RIA_FIELD(UserInfoVo, Uid),
      RIA_FIELD(UserInfoVo, Coins),
      RIA_FIELD(UserInfoVo, Ticket),
      RIA_FIELD(UserInfoVo, Cash),
      ria::Field<UserInfoVo>("JourneyActStatus", assignJourney, readJourney),
  };
  return table;
}

void UserInfoVo::fill(const platform::Json& obj) { fields().fill(*this, obj); }

void UserInfoVo::endJourneyActivity() {
  if (JourneyActStatus) JourneyActStatus->countDown = -1;
}

}  // namespace card::user
