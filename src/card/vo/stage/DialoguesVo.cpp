/*
 * Binds the four texts of a dialogue line to their keys in a table built on first use, which
 * fill() then applies.
 */
#include "card/vo/stage/DialoguesVo.h"

namespace card::stage {

const ria::FieldTable<DialoguesVo>& DialoguesVo::fields() {
  static const ria::FieldTable<DialoguesVo> table{
      RIA_FIELD(DialoguesVo, Orientations),
      RIA_FIELD(DialoguesVo, Icon),
      RIA_FIELD(DialoguesVo, NPC),
      RIA_FIELD(DialoguesVo, Dialogue),
  };
  return table;
}

void DialoguesVo::fill(const platform::Json& obj) { fields().fill(*this, obj); }

}  // namespace card::stage
