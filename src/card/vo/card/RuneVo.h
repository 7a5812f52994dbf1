#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/card/LevelProgress.h"
#include "card/vo/card/SkillVo.h"
#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::card {

// A rune: the static record of the game data, or a player's copy of it.
// Filled by name like the card record.
class RuneVo {
 public:
  int32_t RuneId = 0;
  std::string RuneName;
  // 1 ground, 2 water, 3 wind, 4 fire.
  int32_t Property = 0;
  int32_t Color = 0;
  // The skills active at levels 0 to 4, one text per level.
  std::string LockSkill1;
  std::string LockSkill2;
  std::string LockSkill3;
  std::string LockSkill4;
  std::string LockSkill5;
  int32_t Price = 0;
  std::vector<int32_t> ExpArray;
  // Times per battle the skill may fire; 0 without limit.
  int32_t SkillTimes = 0;
  std::string Condition;
  int32_t SkillConditionSlide = 0;
  int32_t SkillConditionType = 0;
  int32_t SkillConditionRace = 0;
  int32_t SkillConditionColor = 0;
  int32_t SkillConditionCompare = 0;
  int32_t SkillConditionValue = 0;
  int32_t ThinkGet = 0;
  // Fragments needed in the meditation exchange; 0 not offered there.
  int32_t Fragment = 0;
  int32_t BaseExp = 0;
  // The player's copy; 0 in the static table.
  int32_t UserRuneId = 0;
  int32_t Level = 0;
  int32_t Exp = 0;

  virtual ~RuneVo() = default;

  static const ria::FieldTable<RuneVo>& fields();
  void fill(const platform::Json& obj);
  // A deep copy of the same record type.
  virtual std::shared_ptr<RuneVo> clone() const;

  // A player's copy of this static record: a clone with UserRuneId, Level
  // and Exp taken from the answer object (a missing one reads 0, as the
  // original's int() of nothing did).
  std::shared_ptr<RuneVo> copyWith(const platform::Json& answer) const;

  std::optional<int32_t> expAt(int32_t level) const { return levelEntry(ExpArray, level); }
  // LockSkill1 at level 0 to LockSkill5 at level 4; no skills at any other
  // level.
  std::string skillTextAtLevel() const;
  std::vector<std::shared_ptr<SkillVo>> getSkills(const SkillLookup& lookup) const;

  // Level 4 is the top.
  bool isTopLevel() const { return Level >= 4; }
  std::optional<LevelProgress> levelProgress() const;
};

}  // namespace card::card
