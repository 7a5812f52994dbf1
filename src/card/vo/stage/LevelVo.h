#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/stage/DialoguesVo.h"
#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::stage {

// One difficulty level of a stage, from the static data.
class LevelVo {
 public:
  // Energy a fight of this level costs (the server charges it).
  double EnergyExpend = 0;
  // The pass condition shown on the level's row and in the battle result.
  std::string AchievementText;
  // The battle hint shown with the result ("hint" + the number); 0 or less
  // lets the battle pick one.
  int32_t Hint = 0;
  // The first win's reward; "Card" or "Rune" in it marks a treasure.
  std::string FirstBonusWin;
  // An absent list leaves it empty.
  std::vector<std::shared_ptr<DialoguesVo>> Dialogues;

  static const ria::FieldTable<LevelVo>& fields();
  void fill(const platform::Json& obj);
};

}  // namespace card::stage
