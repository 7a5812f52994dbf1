#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "card/vo/fight/ActionItem.h"
#include "ria/vo/FieldTable.h"

namespace card::fight {

// One round of a battle record: its number, whether the attacker acts in
// it, and its actions in playing order.
class RoundItem {
 public:
  int32_t Round = 0;
  bool isAttack = false;
  std::vector<std::shared_ptr<ActionItem>> Opps;

  static const ria::FieldTable<RoundItem>& fields();
  // As the table fills it, in one pass, from a value of any parser (see
  // ActionItem::fill). The round's actions share one allocation.
  void fill(const platform::ValueView& obj);
};

}  // namespace card::fight
