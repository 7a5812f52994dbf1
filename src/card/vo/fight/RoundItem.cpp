#include "card/vo/fight/RoundItem.h"

namespace card::fight {

const ria::FieldTable<RoundItem>& RoundItem::fields() {
  static const ria::FieldTable<RoundItem> table{
      RIA_FIELD(RoundItem, Round),
      RIA_FIELD(RoundItem, isAttack),
      RIA_FIELD(RoundItem, Opps),
  };
  return table;
}

}  // namespace card::fight
