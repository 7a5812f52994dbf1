#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::arena {

// One line of a journey boss's damage ranking; the first is the current MVP.
class HpRankVo {
 public:
  std::string NickName;
  int64_t HP = 0;
  int32_t Round = 0;
  static const ria::FieldTable<HpRankVo>& fields();
};

// The thief or journey boss of the detail panel: a thief copied from
// ThievesInfo (fromThief), a boss from userJourneyInfo or JourneyInfo
// through the boss mapping (fromJourneyBoss), whose name, id and picture
// come under other keys.
class ThiefInfoVo {
 public:
  int32_t UserThievesId = 0;
  // The finder of a thief; the boss's own name.
  std::string NickName;
  int32_t Level = 0;
  int32_t ThievesId = 0;
  int32_t Type = 0;
  int32_t Grade = 0;
  int32_t HPCount = 0;
  int32_t HPCurrent = 0;
  int32_t FleeTime = 0;
  int32_t Status = 0;
  platform::Json Time;
  std::string Uid;
  platform::Json Awards;
  platform::Json Attackers;
  int32_t Avatar = 0;
  // The address of the boss's picture.
  std::string iconUrl;
  std::vector<std::shared_ptr<HpRankVo>> HpRankList;

  static const ria::FieldTable<ThiefInfoVo>& fields();
  static const ria::FieldTable<ThiefInfoVo>& journeyFields();

  static std::shared_ptr<ThiefInfoVo> fromThief(const platform::Json& entry);
  static std::shared_ptr<ThiefInfoVo> fromJourneyBoss(const platform::Json& entry);

  bool isJourneyBoss() const;
};

}  // namespace card::arena
