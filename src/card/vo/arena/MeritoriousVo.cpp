/*
 * Maps a ranking entry to a player record and picks the player's portrait card.
 */
#include "card/vo/arena/MeritoriousVo.h"

#include "card/resource/ImageFactory.h"

namespace card::arena {

// The keys are spelled out because they are capitalised in the answer while the members are not; a
// renamed member must keep its key text. The table is built at the first call and shared
// afterwards.
const ria::FieldTable<MeritoriousVo>& MeritoriousVo::fields() {
  static const ria::FieldTable<MeritoriousVo> table{
      ria::Field<MeritoriousVo>("Avatar", &MeritoriousVo::avatar),
      ria::Field<MeritoriousVo>("Honor", &MeritoriousVo::honor),
      ria::Field<MeritoriousVo>("Level", &MeritoriousVo::level),
      ria::Field<MeritoriousVo>("NickName", &MeritoriousVo::nickName),
      ria::Field<MeritoriousVo>("Rank", &MeritoriousVo::rank),
      ria::Field<MeritoriousVo>("Uid", &MeritoriousVo::uid),
      ria::Field<MeritoriousVo>("Sex", &MeritoriousVo::sex),
  };
  return table;
}

// The avatar is already a number here, so 0 alone selects the default portrait.
int32_t MeritoriousVo::portraitCardId() const {
  if (avatar != 0) return avatar;
  return sex == 0 ? resource::ImageFactory::MALE_PORTRAIT : resource::ImageFactory::FEMALE_PORTRAIT;
}

}  // namespace card::arena
