#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "ria/vo/FieldTable.h"

namespace card::arena {

// One rival of the arena's lists (free and ranked fights, the ranking),
// copied by declared key from an answer's entry; the faction battle's camp
// list fills it the same way.
class CompetitorVo {
 public:
  // The rival's player id: sent to start a free fight, and compared as text
  // with the profile's Uid to recognise the player's own row.
  int64_t Uid = 0;
  // 0 or less shows as "--"; sent to start a ranked fight.
  int32_t Rank = 0;
  std::string NickName;
  // Shown instead of NickName when it is there.
  std::string JourneyName;
  int32_t Level = 0;
  // The card whose portrait is the head picture; 0 or not a number: the
  // default portrait of Sex.
  std::string Avatar;
  int32_t Sex = 0;
  int32_t Win = 0;
  int32_t Lose = 0;
  // Shows the fragment mark on the row.
  bool Chip = false;

  static const ria::FieldTable<CompetitorVo>& fields();
  void fill(const platform::Json& obj) { fields().fill(*this, obj); }
  // The head picture's card id.
  int32_t portraitCardId() const;
};

}  // namespace card::arena
