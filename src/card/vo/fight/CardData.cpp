/*
 * Maps a battle card's keys to its fields through one table built on first use. Three optional
 * fields have their own setters, which also raise a has-flag.
 */
#include "card/vo/fight/CardData.h"

namespace card::fight {

const ria::FieldTable<CardData>& CardData::fields() {
  static const ria::FieldTable<CardData> table{
      RIA_FIELD(CardData, UUID),
      RIA_FIELD(CardData, CardId),
      RIA_FIELD(CardData, UserCardId),
      RIA_FIELD(CardData, Attack),
      RIA_FIELD(CardData, HP),
      RIA_FIELD(CardData, Wait),
      RIA_FIELD(CardData, Level),
      ria::Field<CardData>("Evolution",
                           [](CardData& c, const platform::Json& v) {
                             ria::assignField(c.Evolution, v);
                             // Raised whatever the value is, so a carried 0 stays distinct from
                             // the default 0. Nothing here lowers the flags, so a reused object
                             // keeps them.
                             c.hasEvolution = true;
                           }),
      ria::Field<CardData>("SkillNew",
                           [](CardData& c, const platform::Json& v) {
                             ria::assignField(c.SkillNew, v);
                             c.hasSkillNew = true;
                           }),
      ria::Field<CardData>("WashTime",
                           [](CardData& c, const platform::Json& v) {
                             ria::assignField(c.WashTime, v);
                             c.hasWashTime = true;
                           }),
  };
  return table;
}

}  // namespace card::fight
