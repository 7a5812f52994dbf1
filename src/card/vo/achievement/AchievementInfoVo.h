#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::achievement {

// One achievement, filled by name from the elements of an answer's
// "AchievementInfos" or from the achievement list.
class AchievementInfoVo {
 public:
  std::string Reward;
  // 2: hidden until reached.
  int32_t Type = 0;
  int32_t AchievementId = 0;
  // The target.
  int32_t Count = 0;
  std::string Condition;
  std::string Name;
  std::string Pic;
  // The progress.
  int32_t Amount = 0;
  int32_t IsReward = 0;

  static const ria::FieldTable<AchievementInfoVo>& fields();
  void fill(const platform::Json& obj);
};

}  // namespace card::achievement
