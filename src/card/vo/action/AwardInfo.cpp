#include "card/vo/action/AwardInfo.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::action {

const ria::FieldTable<AwardInfo>& AwardInfo::fields() {
  static const ria::FieldTable<AwardInfo> table{
      RIA_FIELD(AwardInfo, AwardType),
      RIA_FIELD(AwardInfo, AwardValue),
      RIA_FIELD(AwardInfo, LoginTimes),
  };
  return table;
}

void AwardInfo::update(const platform::Json& row) {
  if (!row.is_object()) return;
  for (const auto& field : fields().declared()) {
    const platform::Json& value = platform::member(row, field.key().c_str());
    // A zero, and a value that reads as none, leaves the field alone.
    if (!platform::toFlag(value)) continue;
    field.assign(*this, value);
  }
}

}  // namespace card::action
