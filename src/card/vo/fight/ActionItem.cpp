#include "card/vo/fight/ActionItem.h"

#include <nlohmann/json.hpp>

namespace card::fight {

const ria::FieldTable<ActionItem>& ActionItem::fields() {
  static const ria::FieldTable<ActionItem> table{
      RIA_FIELD(ActionItem, UUID),
      RIA_FIELD(ActionItem, Opp),
      RIA_FIELD(ActionItem, Target),
      RIA_FIELD(ActionItem, Value),
  };
  return table;
}

void ActionItem::fill(const platform::Json& obj) {
  if (!obj.is_object()) return;
  for (const auto& [key, value] : obj.items()) {
    if (key == "UUID")
      ria::assignField(UUID, value);
    else if (key == "Opp")
      ria::assignField(Opp, value);
    else if (key == "Target")
      Target = value;
    else if (key == "Value")
      ria::assignField(Value, value);
  }
}

}  // namespace card::fight
