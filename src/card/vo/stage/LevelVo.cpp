/*
 * Maps a level's fields by name, the nested Dialogues list included, in a table built once and
 * applied by each fill() call.
 */
#include "card/vo/stage/LevelVo.h"

namespace card::stage {

const ria::FieldTable<LevelVo>& LevelVo::fields() {
  static const ria::FieldTable<LevelVo> table{
      RIA_FIELD(LevelVo, EnergyExpend),  RIA_FIELD(LevelVo, AchievementText), RIA_FIELD(LevelVo, Hint),
      RIA_FIELD(LevelVo, FirstBonusWin), RIA_FIELD(LevelVo, Dialogues),
  };
  return table;
}

void LevelVo::fill(const platform::Json& obj) { fields().fill(*this, obj); }

}  // namespace card::stage
