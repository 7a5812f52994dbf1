/*
 * Fills a map and its stages through a field table, and answers questions about progress by
 * walking the stage list afresh, so a value written into a stage shows at the next call.
 */
#include "card/vo/stage/MapVo.h"

namespace card::stage {

const ria::FieldTable<MapVo>& MapVo::fields() {
  static const ria::FieldTable<MapVo> table{
      RIA_FIELD(MapVo, MapStageId),     RIA_FIELD(MapVo, Name), RIA_FIELD(MapVo, Count),
      RIA_FIELD(MapVo, EverydayReward), RIA_FIELD(MapVo, Rank), RIA_FIELD(MapVo, MazeCount),
      RIA_FIELD(MapVo, NeedStar),       RIA_FIELD(MapVo, Icon), RIA_FIELD(MapVo, IconFight),
      RIA_FIELD(MapVo, Prev),           RIA_FIELD(MapVo, Next), RIA_FIELD(MapVo, MapStageDetails),
  };
  return table;
}

int MapVo::currentStars() const {
  int stars = 0;
  // A null stage entry adds nothing; FinishedStage values of 3, 1 and 0 give 4.
  for (const auto& s : MapStageDetails)
    if (s) stars += s->FinishedStage;
  return stars;
}

bool MapVo::hasMonster() const {
  for (const auto& s : MapStageDetails)
    if (s && s->CounterAttackTime > 0) return true;
  return false;
}

void MapVo::fill(const platform::Json& obj) { fields().fill(*this, obj); }

}  // namespace card::stage
