/*
 * Maps an arena rival's answer entry to the record by a shared field table, and picks the card
 * that serves as the head picture.
 */
#include "card/vo/arena/CompetitorVo.h"

#include "card/resource/ImageFactory.h"
#include "platform/core/Value.h"

namespace card::arena {

const ria::FieldTable<CompetitorVo>& CompetitorVo::fields() {
  static const ria::FieldTable<CompetitorVo> table{
      RIA_FIELD(CompetitorVo, Uid),         RIA_FIELD(CompetitorVo, Rank),  RIA_FIELD(CompetitorVo, NickName),
      RIA_FIELD(CompetitorVo, JourneyName), RIA_FIELD(CompetitorVo, Level), RIA_FIELD(CompetitorVo, Avatar),
      RIA_FIELD(CompetitorVo, Sex),         RIA_FIELD(CompetitorVo, Win),   RIA_FIELD(CompetitorVo, Lose),
      RIA_FIELD(CompetitorVo, Chip),
  };
  return table;
}

// Avatar is text, so it is wrapped as a JSON value to go through the common number conversion:
// "305" gives card 305, "0" falls through to the portrait chosen by Sex, where any value but 0
// takes the female one.
int32_t CompetitorVo::portraitCardId() const {
  const int32_t id = platform::toInt32(platform::Json(Avatar));
  if (id != 0) return id;
  return Sex == 0 ? resource::ImageFactory::MALE_PORTRAIT : resource::ImageFactory::FEMALE_PORTRAIT;
}

}  // namespace card::arena
