#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::card {

// A skill of the static game data. Every field comes from the static data.
class SkillVo {
 public:
  int32_t SkillId = 0;
  std::string Name;
  // The effect kind; the battle screen picks the skill's animation by it.
  int32_t Type = 0;
  std::string Desc;
  int32_t LanchType = 0;
  int32_t LanchCondition = 0;
  int32_t LanchConditionValue = 0;
  // 53, 59 and 60 mark a skill whose effect is the skill named by AffectValue.
  int32_t AffectType = 0;
  int32_t AffectValue = 0;
  int32_t AffectValue2 = 0;
  // 1 attack, 2 magic, 3 defence, 4 cure, 5 buff.
  int32_t SkillCategory = 0;

  virtual ~SkillVo() = default;

  static const ria::FieldTable<SkillVo>& fields();
  // Writes the declared keys of obj over this record.
  void fill(const platform::Json& obj);
  virtual std::shared_ptr<SkillVo> clone() const;
};

// The skill table's record of an id, or null when the table has none. The
// static-data tables hand theirs out this way; the records stay shared.
using SkillLookup = std::function<std::shared_ptr<const SkillVo>(int32_t id)>;

}  // namespace card::card
