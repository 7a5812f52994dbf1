/*
 * Builds list rows for thieves and journey bosses from their answer entries. Both kinds share one
 * record, filled through one of two field tables, and the factories then complete the members that
 * the chosen table leaves out. The loose comparison with zero decides whether a boss's reward is
 * open.
 */
#include "card/vo/arena/ThievesVo.h"

#include <nlohmann/json.hpp>

#include "platform/core/Value.h"

namespace card::arena {

const ria::FieldTable<ThievesVo>& ThievesVo::fields() {
  static const ria::FieldTable<ThievesVo> table{
      RIA_FIELD(ThievesVo, FleeTime),
      RIA_FIELD(ThievesVo, LastAttackerName),
      RIA_FIELD(ThievesVo, HPCount),
      RIA_FIELD(ThievesVo, HPCurrent),
      RIA_FIELD(ThievesVo, LastAttackerUid),
      RIA_FIELD(ThievesVo, MaxAttackName),
      RIA_FIELD(ThievesVo, MaxAttackUid),
      RIA_FIELD(ThievesVo, NickName),
      RIA_FIELD(ThievesVo, Status),
      RIA_FIELD(ThievesVo, ThievesId),
      RIA_FIELD(ThievesVo, Time),
      RIA_FIELD(ThievesVo, Uid),
      RIA_FIELD(ThievesVo, UserThievesId),
      RIA_FIELD(ThievesVo, Awards),
      RIA_FIELD(ThievesVo, Type),
      RIA_FIELD(ThievesVo, Round),
      RIA_FIELD(ThievesVo, Avatar),
      RIA_FIELD(ThievesVo, Sex),
  };
  return table;
}

// Unlike the detail record, a row keeps NickName and JourneyName apart, so both are read under
// their own keys. A key added for both kinds has to be entered in both tables.
const ria::FieldTable<ThievesVo>& ThievesVo::journeyFields() {
  static const ria::FieldTable<ThievesVo> table{
      ria::Field<ThievesVo>("UserJourneyId", &ThievesVo::UserThievesId),
      RIA_FIELD(ThievesVo, NickName),
      RIA_FIELD(ThievesVo, Level),
      RIA_FIELD(ThievesVo, ThievesId),
      RIA_FIELD(ThievesVo, Grade),
      RIA_FIELD(ThievesVo, JourneyName),
      RIA_FIELD(ThievesVo, Round),
      RIA_FIELD(ThievesVo, HPCount),
      RIA_FIELD(ThievesVo, HPCurrent),
      RIA_FIELD(ThievesVo, FleeTime),
      RIA_FIELD(ThievesVo, Status),
      RIA_FIELD(ThievesVo, LastAttackerName),
      RIA_FIELD(ThievesVo, LastAttackerUid),
      RIA_FIELD(ThievesVo, MaxAttackName),
      RIA_FIELD(ThievesVo, MaxAttackUid),
      RIA_FIELD(ThievesVo, Time),
      RIA_FIELD(ThievesVo, Uid),
      RIA_FIELD(ThievesVo, Awards),
      RIA_FIELD(ThievesVo, Avatar),
      RIA_FIELD(ThievesVo, Sex),
  };
  return table;
}

ThievesVo ThievesVo::fromThief(const platform::Json& entry) {
  ThievesVo vo;
  fields().fill(vo, entry);
  // Copied after the fill, because ThievesId is still 0 before it.
  vo.Level = vo.ThievesId;
  return vo;
}

ThievesVo ThievesVo::fromJourneyBoss(const platform::Json& entry) {
  ThievesVo vo;
  journeyFields().fill(vo, entry);
  // The boss table carries neither Type nor EnableAward, so both are set here; isJourneyBoss()
  // depends on the first.
  vo.Type = TYPE_JOURNEY_BOSS;
  // The flag is closed by a zero value only: false, 0 or "0" gives false, while true, 1 and also
  // null give true, as null is not loosely zero.
  vo.EnableAward = !looselyZero(platform::member(entry, "enableAward"));
  return vo;
}

// Each JSON kind is tested before it is read, since get() throws on a value of the wrong kind.
// Null, arrays and objects reach the end and are not zero; a text that parses as no number is not
// zero either.
bool looselyZero(const platform::Json& v) {
  if (v.is_boolean()) return !v.get<bool>();
  if (v.is_number()) return v.get<double>() == 0;
  if (v.is_string()) {
    double d = 0;
    return platform::parseNumber(v.get<std::string>(), d) && d == 0;
  }
  return false;
}

}  // namespace card::arena
