#pragma once

#include "card/view/arena/RankRewardInfoBar.h"

namespace card::dwarfShop {

// A row of the dwarf-shop event's rank rewards, shown in the arena's list
// screen: the rank-reward row with the same record.
class DwarfShop_RankRewardInfoBar : public arena::RankRewardInfoBar {
 public:
  DwarfShop_RankRewardInfoBar() : arena::RankRewardInfoBar(0) { setName("DwarfShop_RankRewardInfoBar"); }
  const char* className() const override { return "DwarfShop_RankRewardInfoBar"; }
};

}  // namespace card::dwarfShop
