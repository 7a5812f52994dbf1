#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::arena {

// A row of the thief list or of the journey-boss list. A thief entry is
// copied by its own keys (fromThief), a journey-boss entry through the
// boss mapping (fromJourneyBoss), which names some fields differently. The
// lobby's tick lowers FleeTime and marks a beaten thief caught.
class ThievesVo {
 public:
  // Status values: 0 and 1 at large, 2 caught.
  static constexpr int32_t STATUS_CAUGHT = 2;
  // Type of a journey boss; thieves are 1 (mystic) and 2 (elite).
  static constexpr int32_t TYPE_JOURNEY_BOSS = 11;

  // Seconds until the thief flees.
  int32_t FleeTime = 0;
  std::string LastAttackerName;
  int32_t HPCount = 0;
  int32_t HPCurrent = 0;
  std::string LastAttackerUid;
  std::string MaxAttackName;
  std::string MaxAttackUid;
  std::string NickName;
  int32_t Status = 0;
  int32_t ThievesId = 0;
  platform::Json Time;
  std::string Uid;
  // The thief's id (UserThievesId), or the boss's (UserJourneyId).
  int32_t UserThievesId = 0;
  platform::Json Awards;
  int32_t Type = 0;
  int32_t Round = 0;
  std::string Avatar;
  int32_t Sex = 0;
  // A thief's level is its kind (ThievesId); a boss sends its own.
  int32_t Level = 0;
  // Journey bosses only: grade 1 to 5 (the name's colour), the boss's name
  // and whether its reward can still be taken.
  int32_t Grade = 0;
  std::string JourneyName;
  bool EnableAward = false;

  // The thief mapping's table: every key as it is named here.
  static const ria::FieldTable<ThievesVo>& fields();
  // The journey-boss mapping's table.
  static const ria::FieldTable<ThievesVo>& journeyFields();
  void fill(const platform::Json& obj) { fields().fill(*this, obj); }

  static ThievesVo fromThief(const platform::Json& entry);
  static ThievesVo fromJourneyBoss(const platform::Json& entry);

  bool isJourneyBoss() const { return Type == TYPE_JOURNEY_BOSS; }
  // Still to be caught: time left to flee and not marked caught.
  bool atLarge() const { return FleeTime > 0 && (Status == 0 || Status == 1); }
};

// Whether a value equals 0 as the runtime compared loosely: a number or
// flag of 0, or a text that reads as 0 (the empty text too); an absent or
// null value does not.
bool looselyZero(const platform::Json& v);

}  // namespace card::arena
