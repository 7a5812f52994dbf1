/*
 * Fills an achievement record from JSON through a table that ties its members to their keys.
 */
#include "card/vo/achievement/AchievementInfoVo.h"

namespace card::achievement {

// Built on the first call and shared by all records; a new member must be listed here too, or fill
// will pass it by.
const ria::FieldTable<AchievementInfoVo>& AchievementInfoVo::fields() {
  static const ria::FieldTable<AchievementInfoVo> table{
      RIA_FIELD(AchievementInfoVo, Reward),        RIA_FIELD(AchievementInfoVo, Type),
      RIA_FIELD(AchievementInfoVo, AchievementId), RIA_FIELD(AchievementInfoVo, Count),
      RIA_FIELD(AchievementInfoVo, Condition),     RIA_FIELD(AchievementInfoVo, Name),
      RIA_FIELD(AchievementInfoVo, Pic),           RIA_FIELD(AchievementInfoVo, Amount),
      RIA_FIELD(AchievementInfoVo, IsReward),
  };
  return table;
}

void AchievementInfoVo::fill(const platform::Json& obj) { fields().fill(*this, obj); }

}  // namespace card::achievement
