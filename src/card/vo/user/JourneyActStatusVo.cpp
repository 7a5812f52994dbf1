/*
 * Lists the status fields by name in one table, built on the first call and shared afterwards.
 */
#include "card/vo/user/JourneyActStatusVo.h"

namespace card::user {

const ria::FieldTable<JourneyActStatusVo>& JourneyActStatusVo::fields() {
  static const ria::FieldTable<JourneyActStatusVo> table{RIA_FIELD(JourneyActStatusVo, isOpen),
                                                         RIA_FIELD(JourneyActStatusVo, countDown)};
  return table;
}

}  // namespace card::user
