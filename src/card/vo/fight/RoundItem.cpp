#include "card/vo/fight/RoundItem.h"

#include <nlohmann/json.hpp>

namespace card::fight {

const ria::FieldTable<RoundItem>& RoundItem::fields() {
  static const ria::FieldTable<RoundItem> table{
      RIA_FIELD(RoundItem, Round),
      RIA_FIELD(RoundItem, isAttack),
      RIA_FIELD(RoundItem, Opps),
  };
  return table;
}

void RoundItem::fill(const platform::Json& obj) {
  if (!obj.is_object()) return;
  for (const auto& [key, value] : obj.items()) {
    if (key == "Round") {
      ria::assignField(Round, value);
    } else if (key == "isAttack") {
      ria::assignField(isAttack, value);
    } else if (key == "Opps") {
      Opps.clear();
      if (!value.is_array()) continue;
      Opps.reserve(value.size());
      for (const auto& element : value) {
        auto action = std::make_shared<ActionItem>();
        action->fill(element);
        Opps.push_back(std::move(action));
      }
    }
  }
}

}  // namespace card::fight
