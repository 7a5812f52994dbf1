#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::fight {

// One coded action of a round: who acts, the action code, the targets and
// the amount, as the record gives them. Target stays as it came, because an
// element may itself be a list of ids and code 1022 reads it as a side mark.
class ActionItem {
 public:
  std::string UUID;
  int32_t Opp = 0;
  platform::Json Target;
  int32_t Value = 0;

  static const ria::FieldTable<ActionItem>& fields();
  // The declared keys of obj, with the table's conversions, from a value of
  // any parser (the request layer's, or the record reader's); a record holds
  // thousands of actions, so they are read in one pass without the table's
  // lookups.
  void fill(const platform::ValueView& obj);
};

}  // namespace card::fight
