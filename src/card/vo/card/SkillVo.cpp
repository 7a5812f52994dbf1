/*
 * Maps a skill's JSON keys to its fields and copies skill records, so that skillsOf can hand out
 * copies while the table's own records stay shared.
 */
#include "card/vo/card/SkillVo.h"

namespace card::card {

const ria::FieldTable<SkillVo>& SkillVo::fields() {
  static const ria::FieldTable<SkillVo> table{
      RIA_FIELD(SkillVo, SkillId),
      RIA_FIELD(SkillVo, Name),
      RIA_FIELD(SkillVo, Type),
      RIA_FIELD(SkillVo, Desc),
      RIA_FIELD(SkillVo, LanchType),
      RIA_FIELD(SkillVo, LanchCondition),
      RIA_FIELD(SkillVo, LanchConditionValue),
      RIA_FIELD(SkillVo, AffectType),
      RIA_FIELD(SkillVo, AffectValue),
      RIA_FIELD(SkillVo, AffectValue2),
      RIA_FIELD(SkillVo, SkillCategory),
  };
  return table;
}

void SkillVo::fill(const platform::Json& obj) { fields().fill(*this, obj); }

// Virtual so that a derived skill can copy itself whole; this body copies the SkillVo part only.
std::shared_ptr<SkillVo> SkillVo::clone() const { return std::make_shared<SkillVo>(*this); }

}  // namespace card::card
