#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "card/vo/stage/LevelVo.h"
#include "card/vo/stage/StoryLines.h"
#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::stage {

// One stage of a campaign map, filled from the static data. The progress
// fields (FinishedStage, CounterAttackTime) belong to the player and are
// written by the campaign, not by the static data.
class StageVo {
 public:
  // Unique over all maps; the key of every stage look-up.
  std::string MapStageDetailId;
  std::string MapStageId;
  std::string Name;
  // The stage's slot on its map, from 0; its name picture is numbered
  // Rank + 1.
  int32_t Rank = 0;
  // 0 hidden branch, 2 boss, 3 maze entrance, 4 team-maze entrance, any
  // other an ordinary stage.
  int32_t Type = 0;
  std::string Prev;
  std::string Next;
  std::string NextBranch;
  double X = 0;
  double Y = 0;
  // An absent list leaves it empty.
  std::vector<std::shared_ptr<LevelVo>> Levels;
  // The story before the first fight and after the first clear: the lines
  // {Orientations, Icon, NPC, Dialogue} as plain objects, shared and never
  // changed after loading; null when the data has none.
  std::shared_ptr<const StoryLines> Dialogue;
  std::shared_ptr<const StoryLines> DialogueAfter;
  int32_t FinishedStage = 0;
  int32_t CounterAttackTime = 0;

  static const ria::FieldTable<StageVo>& fields();
  void fill(const platform::Json& obj);

  // The story lines as the stage keeps them: the value as it came, except
  // that in each line's Dialogue text the first backslash-n pair becomes a
  // line break (only the first; later pairs stay as the two characters).
  static std::shared_ptr<const StoryLines> storyLines(const platform::ValueView& value);
};

}  // namespace card::stage
