/*
 * Builds, on first use, the one table through which fill writes id, num and type.
 */
#include "card/vo/fragment/FragmentVo.h"

namespace card::fragment {

const ria::FieldTable<FragmentVo>& FragmentVo::fields() {
  static const ria::FieldTable<FragmentVo> table{
      RIA_FIELD(FragmentVo, id),
      RIA_FIELD(FragmentVo, num),
      RIA_FIELD(FragmentVo, type),
  };
  return table;
}

}  // namespace card::fragment
