#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/stage/StageVo.h"
#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::stage {

// A campaign map with its stages, filled from the static data. The static
// map table and the campaign share these records, so a change made through
// one is seen through the other.
class MapVo {
 public:
  // The map's id (decimal digits) and its key in the map table.
  std::string MapStageId;
  std::string Name;
  // Stages that carry stars; the map's star maximum is Count x 3.
  int32_t Count = 0;
  int32_t EverydayReward = 0;
  // The map's place in the campaign, 0 first.
  int32_t Rank = 0;
  int32_t MazeCount = 0;
  // Stars the previous map must hold before this one unlocks.
  int32_t NeedStar = 0;
  std::string Icon;
  std::string IconFight;
  // Ids of the neighbouring maps; 0 or less: none.
  int32_t Prev = 0;
  int32_t Next = 0;
  // In the order of the static data, not sorted.
  std::vector<std::shared_ptr<StageVo>> MapStageDetails;

  // The sum of the stages' FinishedStage, worked out on each call.
  int currentStars() const;
  // Whether a stage of the map is under a monster counter-attack.
  bool hasMonster() const;

  static const ria::FieldTable<MapVo>& fields();
  void fill(const platform::Json& obj);
};

}  // namespace card::stage
