#include "card/vo/fight/ActionItem.h"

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

}  // namespace card::fight
