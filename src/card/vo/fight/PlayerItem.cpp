/*
 * Maps the keys of a player record onto the members through one table, built on the first call and
 * shared by later ones.
 */
#include "card/vo/fight/PlayerItem.h"

namespace card::fight {

const ria::FieldTable<PlayerItem>& PlayerItem::fields() {
  static const ria::FieldTable<PlayerItem> table{
      RIA_FIELD(PlayerItem, Uid),
      RIA_FIELD(PlayerItem, UUID),
      RIA_FIELD(PlayerItem, NickName),
      RIA_FIELD(PlayerItem, Avatar),
      RIA_FIELD(PlayerItem, Level),
      RIA_FIELD(PlayerItem, HP),
      RIA_FIELD(PlayerItem, Sex),
      ria::Field<PlayerItem>("HeroHP",
                             [](PlayerItem& p, const platform::Json& v) {
                               // The flag tells a HeroHP sent as 0 from one never sent, as both
                               // leave the number 0.
                               ria::assignField(p.HeroHP, v);
                               p.hasHeroHP = true;
                             }),
      RIA_FIELD(PlayerItem, Cards),
      RIA_FIELD(PlayerItem, Runes),
  };
  return table;
}

}  // namespace card::fight
