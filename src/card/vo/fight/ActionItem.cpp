/*
 * Reads an action's four keys by two routes that have to agree: a field table built once, and a
 * direct pass over the members. Both hand Target to ActionTarget::assign.
 */
#include "card/vo/fight/ActionItem.h"

#include <nlohmann/json.hpp>

namespace card::fight {

const ria::FieldTable<ActionItem>& ActionItem::fields() {
  static const ria::FieldTable<ActionItem> table{
      RIA_FIELD(ActionItem, UUID),
      RIA_FIELD(ActionItem, Opp),
      ria::Field<ActionItem>::ofView(
          "Target", [](ActionItem& a, const platform::ValueView& v) { a.Target.assign(v); },
          [](const ActionItem& a, platform::Json& out) { out = a.Target.toJson(); }),
      RIA_FIELD(ActionItem, Value),
  };
  return table;
}

// A key the object lacks leaves its field unchanged, so start from a fresh item. A new field has
// to be added both here and in the table.
void ActionItem::fill(const platform::ValueView& obj) {
  obj.forEachMember([this](std::string_view key, const platform::ValueView& value) {
    if (key == "UUID")
      ria::assignField(UUID, value);
    else if (key == "Opp")
      ria::assignField(Opp, value);
    else if (key == "Target")
      Target.assign(value);
    else if (key == "Value")
      ria::assignField(Value, value);
  });
}

}  // namespace card::fight
