/*
 * Draws one zone icon from the record handed to it: the id picks the emblem's frame, and the lock
 * flag shows or hides the padlock. Both values stay in public fields for the view that owns the
 * row.
 */
#include "card/view/pvp/PvpBattleFieldBigIcon.h"

#include <nlohmann/json.hpp>

#include "card/res/pvp/PvpClips.h"
#include "card/view/pvp/PvpViewParts.h"
#include "platform/core/Value.h"

namespace card::pvp {

PvpBattleFieldBigIcon::PvpBattleFieldBigIcon() {
  setName("PvpBattleFieldBigIcon");
  addChild(PvpClips::battleFieldBigIcon());
  // With the children deaf to the mouse, a tap reports the icon itself, which PvpBattleFieldView
  // relies on when it casts the click target.
  setMouseChildren(false);
}

void PvpBattleFieldBigIcon::setItemData(const util::SlideDatum& data, int) {
  // The pointer form of any_cast gives null instead of throwing on a datum of another type, and an
  // empty record then takes its place.
  const auto* row = std::any_cast<platform::Json>(&data);
  const platform::Json none;
  const platform::Json& zone = row ? *row : none;
  battleFieldId = platform::toInt32(platform::member(zone, "id"));
  isLock = platform::toFlag(platform::member(zone, "lock"));
  PvpViewParts::show(this, "mc_lock", isLock);
  PvpViewParts::frame(this, "mc_fieldIcon", battleFieldId);
}

}  // namespace card::pvp
