/*
 * Five record keys fill a rune; showEffectNum and thisRoundIsActive are not in the table, so
 * filling leaves them alone.
 */
#include "card/vo/fight/RuneData.h"

namespace card::fight {

const ria::FieldTable<RuneData>& RuneData::fields() {
  static const ria::FieldTable<RuneData> table{
      RIA_FIELD(RuneData, UUID),  RIA_FIELD(RuneData, RuneId),           RIA_FIELD(RuneData, UserRuneId),
      RIA_FIELD(RuneData, Level), RIA_FIELD(RuneData, RemainSkillTimes),
  };
  return table;
}

}  // namespace card::fight
