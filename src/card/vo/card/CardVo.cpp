/*
 * Fills card records by field name from JSON and derives a card's skills, level figures and
 * experience progress from them. A player's copy starts as a clone of the static record, has the
 * answer's keys written over it, and only then settles its cost. Skills go through one text of ids
 * cut off by level, which skillsOf turns into records.
 */
#include "card/vo/card/CardVo.h"

#include "card/vo/card/SkillText.h"

namespace card::card {

const ria::FieldTable<CardVo>& CardVo::fields() {
  // Built once, on the first call, and shared by all cards. A field added to the class needs a row
  // here, or fill will pass over its key.
  static const ria::FieldTable<CardVo> table{
      RIA_FIELD(CardVo, CardId),
      RIA_FIELD(CardVo, CardName),
      RIA_FIELD(CardVo, Cost),
      RIA_FIELD(CardVo, EvoCost),
      RIA_FIELD(CardVo, Color),
      RIA_FIELD(CardVo, Race),
      RIA_FIELD(CardVo, Wait),
      RIA_FIELD(CardVo, Skill),
      RIA_FIELD(CardVo, SkillNew),
      RIA_FIELD(CardVo, LockSkill1),
      RIA_FIELD(CardVo, LockSkill2),
      RIA_FIELD(CardVo, ImageId),
      RIA_FIELD(CardVo, FullImageId),
      RIA_FIELD(CardVo, Price),
      RIA_FIELD(CardVo, HpArray),
      RIA_FIELD(CardVo, AttackArray),
      RIA_FIELD(CardVo, ExpArray),
      RIA_FIELD(CardVo, BaseExp),
      RIA_FIELD(CardVo, SeniorPacket),
      RIA_FIELD(CardVo, MasterPacket),
      RIA_FIELD(CardVo, Maze),
      RIA_FIELD(CardVo, Robber),
      RIA_FIELD(CardVo, UserCardId),
      RIA_FIELD(CardVo, Level),
      RIA_FIELD(CardVo, Exp),
      RIA_FIELD(CardVo, Attack),
      RIA_FIELD(CardVo, HP),
      RIA_FIELD(CardVo, MagicCard),
      RIA_FIELD(CardVo, Boss),
      RIA_FIELD(CardVo, BossCounter),
      RIA_FIELD(CardVo, Glory),
      RIA_FIELD(CardVo, FightMPacket),
      RIA_FIELD(CardVo, Evolution),
      RIA_FIELD(CardVo, WashTime),
      RIA_FIELD(CardVo, FactionCounter),
      RIA_FIELD(CardVo, MaxInDeck),
      RIA_FIELD(CardVo, RacePacket),
      RIA_FIELD(CardVo, RacePacketRoll),
      RIA_FIELD(CardVo, CanDecompose),
      RIA_FIELD(CardVo, IsChip),
      RIA_FIELD(CardVo, Lock),
      RIA_FIELD(CardVo, NewSkill),
      RIA_FIELD(CardVo, FragmentCanUse),
      RIA_FIELD(CardVo, Dust),
      RIA_FIELD(CardVo, DustLevel),
      RIA_FIELD(CardVo, DustNumber),
      RIA_FIELD(CardVo, PeakArenaGroupType),
  };
  return table;
}

void CardVo::fill(const platform::Json& obj) { fields().fill(*this, obj); }

// copyWith calls this virtually, so a derived record must override it or its copies lose their
// derived part.
std::shared_ptr<CardVo> CardVo::clone() const { return std::make_shared<CardVo>(*this); }

std::shared_ptr<CardVo> CardVo::copyWith(const platform::Json& answer) const {
  std::shared_ptr<CardVo> copy = clone();
  copy->fill(answer);
  // Must follow the fill, since the answer can set Evolution and can also write Cost or EvoCost.
  if (copy->evolved()) copy->Cost = copy->EvoCost;
  return copy;
}

// The two lists are checked separately: if only AttackArray reaches Level, Attack changes, HP
// stays and the result is false. A list value of 0 still counts as found.
bool CardVo::applyLevelStats() {
  auto attack = attackAt(Level);
  auto hp = hpAt(Level);
  if (attack) Attack = *attack;
  if (hp) HP = *hp;
  return attack && hp;
}

// The thresholds add up: at level 10, Skill "1", LockSkill1 "2" and LockSkill2 "3" give "1_2_3".
// An empty part leaves a doubled "_", which skillsOf skips.
std::string CardVo::skillTextAtLevel() const {
  std::string text = Skill;
  if (Level >= 5) text += "_" + LockSkill1;
  if (Level >= 10) text += "_" + LockSkill2;
  if (Level >= 15) text += "_" + SkillNew;
  if (!NewSkill.empty()) text += "_" + NewSkill;
  return text;
}

std::vector<std::shared_ptr<SkillVo>> CardVo::getSkills(const SkillLookup& lookup) const {
  return skillsOf(skillTextAtLevel(), lookup);
}

// A card at level 12 is at the top when not evolved, but has three levels to go when evolved.
bool CardVo::isTopLevel() const { return evolved() ? Level >= 15 : Level >= 10; }

std::optional<LevelProgress> CardVo::levelProgress() const {
  if (isTopLevel()) return std::nullopt;
  return levelProgressOf(ExpArray, Level, Exp);
}

}  // namespace card::card
