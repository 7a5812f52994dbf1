#pragma once
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::stage {

// One dialogue line of a stage level, as the static data gives it. The
// levels carry them; no screen reads them.
class DialoguesVo {
 public:
  std::string Orientations;
  std::string Icon;
  std::string NPC;
  std::string Dialogue;

  static const ria::FieldTable<DialoguesVo>& fields();
  void fill(const platform::Json& obj);
};

}  // namespace card::stage
