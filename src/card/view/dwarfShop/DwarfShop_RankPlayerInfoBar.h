#pragma once

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::dwarfShop {

// A row of the dwarf-shop event's ranking, shown in the arena's list
// screen: rank, name, level and points.
class DwarfShop_RankPlayerInfoBar : public platform::Sprite {
 public:
  DwarfShop_RankPlayerInfoBar();
  const char* className() const override { return "DwarfShop_RankPlayerInfoBar"; }
  void update(const platform::Json& vo);
  void dispose() {}
};

}  // namespace card::dwarfShop
