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
  // Held in place: a record has thousands of actions.
  std::vector<ActionItem> Opps;

  static const ria::FieldTable<RoundItem>& fields();
  // As the table fills it, in one pass, from a value of any parser (see
  // ActionItem::fill).
  void fill(const platform::ValueView& obj);
  void fillOpps(const platform::ValueView& list);
};

}  // namespace card::fight
