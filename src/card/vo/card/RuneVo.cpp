/*
 * Fills rune records by field name and derives the active skills and the experience progress from
 * the rune's level. Unlike a card, a player's rune takes just three figures from the answer; the
 * rest stays as the static record has it. Skill texts and experience tables are read by the same
 * helpers that cards use.
 */
#include "card/vo/card/RuneVo.h"

#include <nlohmann/json.hpp>

#include "card/vo/card/SkillText.h"
#include "platform/core/Value.h"

namespace card::card {

const ria::FieldTable<RuneVo>& RuneVo::fields() {
  // Built on first use and then shared; fill writes only the keys with a row here.
  static const ria::FieldTable<RuneVo> table{
      RIA_FIELD(RuneVo, RuneId),
      RIA_FIELD(RuneVo, RuneName),
      RIA_FIELD(RuneVo, Property),
      RIA_FIELD(RuneVo, Color),
      RIA_FIELD(RuneVo, LockSkill1),
      RIA_FIELD(RuneVo, LockSkill2),
      RIA_FIELD(RuneVo, LockSkill3),
      RIA_FIELD(RuneVo, LockSkill4),
      RIA_FIELD(RuneVo, LockSkill5),
      RIA_FIELD(RuneVo, Price),
      RIA_FIELD(RuneVo, ExpArray),
      RIA_FIELD(RuneVo, SkillTimes),
      RIA_FIELD(RuneVo, Condition),
      RIA_FIELD(RuneVo, SkillConditionSlide),
      RIA_FIELD(RuneVo, SkillConditionType),
      RIA_FIELD(RuneVo, SkillConditionRace),
      RIA_FIELD(RuneVo, SkillConditionColor),
      RIA_FIELD(RuneVo, SkillConditionCompare),
      RIA_FIELD(RuneVo, SkillConditionValue),
      RIA_FIELD(RuneVo, ThinkGet),
      RIA_FIELD(RuneVo, Fragment),
      RIA_FIELD(RuneVo, BaseExp),
      RIA_FIELD(RuneVo, UserRuneId),
      RIA_FIELD(RuneVo, Level),
      RIA_FIELD(RuneVo, Exp),
  };
  return table;
}

void RuneVo::fill(const platform::Json& obj) { fields().fill(*this, obj); }

std::shared_ptr<RuneVo> RuneVo::clone() const { return std::make_shared<RuneVo>(*this); }

// No general fill here: a key such as Price in the answer is ignored, and a missing Level
// overwrites the static value instead of keeping it.
std::shared_ptr<RuneVo> RuneVo::copyWith(const platform::Json& answer) const {
  std::shared_ptr<RuneVo> copy = clone();
  copy->UserRuneId = platform::toInt32(platform::member(answer, "UserRuneId"));
  copy->Level = platform::toInt32(platform::member(answer, "Level"));
  copy->Exp = platform::toInt32(platform::member(answer, "Exp"));
  return copy;
}

// Each level replaces the skills of the one before, so level 2 gives LockSkill3 alone. The empty
// default makes getSkills return an empty list.
std::string RuneVo::skillTextAtLevel() const {
  switch (Level) {
    case 0:
      return LockSkill1;
    case 1:
      return LockSkill2;
    case 2:
      return LockSkill3;
    case 3:
      return LockSkill4;
    case 4:
      return LockSkill5;
    default:
      return {};
  }
}

std::vector<std::shared_ptr<SkillVo>> RuneVo::getSkills(const SkillLookup& lookup) const {
  return skillsOf(skillTextAtLevel(), lookup);
}

// With ExpArray {0, 50, 120}, Level 1 and Exp 70, 50 is still needed out of a span of 70, so
// progress is 20. A negative Level finds no entry and gives none.
std::optional<LevelProgress> RuneVo::levelProgress() const {
  if (isTopLevel()) return std::nullopt;
  return levelProgressOf(ExpArray, Level, Exp);
}

}  // namespace card::card
