#pragma once
#include "platform/core/Json.h"

namespace card::fight {

// The extra result data of a decided battle, as far as the playback and the
// reward slideshow read it. Every value is kept as it came; null means the
// record did not carry it.
class ExtDatas {
 public:
  platform::Json Bonus;
  platform::Json FirstBonusWin;
  platform::Json addBonus;
  platform::Json StarUp;
  platform::Json UserLevel;
  platform::Json PrevExp;
  platform::Json NextExp;
  platform::Json Exp;
  platform::Json Award;
  platform::Json Clear;
  platform::Json User;
  platform::Json BonusWin;
  platform::Json BonusLose;
  platform::Json CardChip;
  platform::Json AwardCards;
  platform::Json AwardChips;
};

}  // namespace card::fight
