#pragma once
#include <cstdint>
#include <string>

#include "card/vo/fight/ActionTarget.h"
#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::fight {

// One coded action of a round: who acts, the action code, the targets and
// the amount, as the record gives them (see ActionTarget for what of the
// targets is kept).
class ActionItem {
 public:
  std::string UUID;
  int32_t Opp = 0;
  ActionTarget Target;
  int32_t Value = 0;

  static const ria::FieldTable<ActionItem>& fields();
  // The declared keys of obj, with the table's conversions, from a value of
  // any parser (the request layer's, or the record reader's); a record holds
  // thousands of actions, so they are read in one pass without the table's
  // lookups.
  void fill(const platform::ValueView& obj);
};

}  // namespace card::fight
