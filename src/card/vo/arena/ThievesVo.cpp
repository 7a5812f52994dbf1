#include "card/vo/arena/ThievesVo.h"

namespace card::arena {

const ria::FieldTable<ThievesVo>& ThievesVo::fields() {
  static const ria::FieldTable<ThievesVo> table{
      RIA_FIELD(ThievesVo, FleeTime),      RIA_FIELD(ThievesVo, LastAttackerName), RIA_FIELD(ThievesVo, HPCount),
      RIA_FIELD(ThievesVo, HPCurrent),     RIA_FIELD(ThievesVo, LastAttackerUid),  RIA_FIELD(ThievesVo, MaxAttackName),
      RIA_FIELD(ThievesVo, MaxAttackUid),  RIA_FIELD(ThievesVo, NickName),         RIA_FIELD(ThievesVo, Status),
      RIA_FIELD(ThievesVo, ThievesId),     RIA_FIELD(ThievesVo, Time),             RIA_FIELD(ThievesVo, Uid),
      RIA_FIELD(ThievesVo, UserThievesId), RIA_FIELD(ThievesVo, Awards),           RIA_FIELD(ThievesVo, Type),
      RIA_FIELD(ThievesVo, Round),         RIA_FIELD(ThievesVo, Avatar),           RIA_FIELD(ThievesVo, Sex),
  };
  return table;
}

}  // namespace card::arena
