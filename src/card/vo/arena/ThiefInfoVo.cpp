/*
 * Builds the detail panel's record from two kinds of answer entry. Each kind has its own field
 * table, which decides the keys that are read, and a factory that fills the record and then sets
 * what the table does not cover. isJourneyBoss() later tells the two apart by Type, so the
 * factories decide its answer.
 */
#include "card/vo/arena/ThiefInfoVo.h"

#include "card/vo/arena/ThievesVo.h"

namespace card::arena {

const ria::FieldTable<HpRankVo>& HpRankVo::fields() {
  static const ria::FieldTable<HpRankVo> table{RIA_FIELD(HpRankVo, NickName), RIA_FIELD(HpRankVo, HP),
                                               RIA_FIELD(HpRankVo, Round)};
  return table;
}

const ria::FieldTable<ThiefInfoVo>& ThiefInfoVo::fields() {
  static const ria::FieldTable<ThiefInfoVo> table{
      RIA_FIELD(ThiefInfoVo, UserThievesId), RIA_FIELD(ThiefInfoVo, NickName), RIA_FIELD(ThiefInfoVo, ThievesId),
      RIA_FIELD(ThiefInfoVo, Type),          RIA_FIELD(ThiefInfoVo, HPCount),  RIA_FIELD(ThiefInfoVo, HPCurrent),
      RIA_FIELD(ThiefInfoVo, FleeTime),      RIA_FIELD(ThiefInfoVo, Status),   RIA_FIELD(ThiefInfoVo, Time),
      RIA_FIELD(ThiefInfoVo, Uid),           RIA_FIELD(ThiefInfoVo, Awards),   RIA_FIELD(ThiefInfoVo, Attackers),
      RIA_FIELD(ThiefInfoVo, Avatar),
  };
  return table;
}

// Keys that differ are bound to the thief's members: UserJourneyId lands in UserThievesId and
// JourneyName in NickName, so one panel can read both kinds. Type is not in this table.
const ria::FieldTable<ThiefInfoVo>& ThiefInfoVo::journeyFields() {
  static const ria::FieldTable<ThiefInfoVo> table{
      ria::Field<ThiefInfoVo>("UserJourneyId", &ThiefInfoVo::UserThievesId),
      ria::Field<ThiefInfoVo>("JourneyName", &ThiefInfoVo::NickName),
      RIA_FIELD(ThiefInfoVo, Level),
      RIA_FIELD(ThiefInfoVo, ThievesId),
      RIA_FIELD(ThiefInfoVo, Grade),
      RIA_FIELD(ThiefInfoVo, HPCount),
      RIA_FIELD(ThiefInfoVo, HPCurrent),
      RIA_FIELD(ThiefInfoVo, FleeTime),
      RIA_FIELD(ThiefInfoVo, Status),
      RIA_FIELD(ThiefInfoVo, Time),
      RIA_FIELD(ThiefInfoVo, Uid),
      RIA_FIELD(ThiefInfoVo, Awards),
      RIA_FIELD(ThiefInfoVo, Attackers),
      RIA_FIELD(ThiefInfoVo, Avatar),
      ria::Field<ThiefInfoVo>("JourneyBigAvatar", &ThiefInfoVo::iconUrl),
      RIA_FIELD(ThiefInfoVo, HpRankList),
  };
  return table;
}

std::shared_ptr<ThiefInfoVo> ThiefInfoVo::fromThief(const platform::Json& entry) {
  auto vo = std::make_shared<ThiefInfoVo>();
  fields().fill(*vo, entry);
  // Must follow the fill, which supplies ThievesId: a thief with ThievesId 4 gets level 4. The
  // thief table has no Level of its own.
  vo->Level = vo->ThievesId;
  return vo;
}

std::shared_ptr<ThiefInfoVo> ThiefInfoVo::fromJourneyBoss(const platform::Json& entry) {
  auto vo = std::make_shared<ThiefInfoVo>();
  journeyFields().fill(*vo, entry);
  // Set by hand since the boss table does not read a Type; without it the record would keep 0 and
  // isJourneyBoss() would answer false.
  vo->Type = ThievesVo::TYPE_JOURNEY_BOSS;
  return vo;
}

bool ThiefInfoVo::isJourneyBoss() const { return Type == ThievesVo::TYPE_JOURNEY_BOSS; }

}  // namespace card::arena
