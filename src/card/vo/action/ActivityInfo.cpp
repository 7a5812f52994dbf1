#include "card/vo/action/ActivityInfo.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::action {

namespace {

// The award rows of a list (or of an object's values, in their order).
std::vector<std::shared_ptr<AwardInfo>> awardsOf(const platform::Json& list) {
  std::vector<std::shared_ptr<AwardInfo>> out;
  if (!list.is_array() && !list.is_object()) return out;
  for (const auto& element : list) {
    auto award = std::make_shared<AwardInfo>();
    award->update(element);
    out.push_back(std::move(award));
  }
  return out;
}

}  // namespace

const ria::FieldTable<ActivityInfo>& ActivityInfo::fields() {
  static const ria::FieldTable<ActivityInfo> table{
      RIA_FIELD(ActivityInfo, ActivityId),
      RIA_FIELD(ActivityInfo, Amount),
      RIA_FIELD(ActivityInfo, Type),
      RIA_FIELD(ActivityInfo, StartDate),
      RIA_FIELD(ActivityInfo, OverDate),
      ria::Field<ActivityInfo>("Award", [](ActivityInfo& r, const platform::Json& v) { r.Award = awardsOf(v); }),
      RIA_FIELD(ActivityInfo, AddProportion),
      RIA_FIELD(ActivityInfo, Pic),
      RIA_FIELD(ActivityInfo, Url),
      RIA_FIELD(ActivityInfo, Num),
      RIA_FIELD(ActivityInfo, IsAward),
      RIA_FIELD(ActivityInfo, CanAward),
  };
  return table;
}

void ActivityInfo::update(const platform::Json& row) {
  if (!row.is_object()) return;
  for (const auto& field : fields().declared()) {
    const platform::Json& value = platform::member(row, field.key().c_str());
    // The award list is the one list (a row's containers are all present
    // values); every other field takes a text or a number other than the
    // empty text and 0 (true, lists and objects are not copied).
    const bool taken = field.key() == "Award" ? value.is_array() || value.is_object()
                                              : (value.is_string() || value.is_number()) && platform::toFlag(value);
    if (taken) field.assign(*this, value);
  }
}

}  // namespace card::action
