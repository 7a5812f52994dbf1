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

void RoundItem::fill(const platform::ValueView& obj) {
  obj.forEachMember([this](std::string_view key, const platform::ValueView& value) {
    if (key == "Round") {
      ria::assignField(Round, value);
    } else if (key == "isAttack") {
      ria::assignField(isAttack, value);
    } else if (key == "Opps") {
      Opps.clear();
      if (!value.isList()) return;
      // One block holds the round's actions; each entry of Opps shares it.
      std::vector<ActionItem> read;
      read.reserve(16);
      value.forEachElement([&read](const platform::ValueView& element) { read.emplace_back().fill(element); });
      auto block = std::make_shared<std::vector<ActionItem>>(std::move(read));
      Opps.reserve(block->size());
      for (ActionItem& action : *block) Opps.emplace_back(block, &action);
    }
  });
}

}  // namespace card::fight
