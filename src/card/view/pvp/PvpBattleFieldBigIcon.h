#pragma once
#include "card/util/slide/SlideItemRender.h"
#include "platform/display/Sprite.h"

namespace card::pvp {

// One zone of the zones row: the zone's emblem, with a padlock on a zone
// the player has not reached.
class PvpBattleFieldBigIcon : public platform::Sprite, public util::SlideItemRender {
 public:
  PvpBattleFieldBigIcon();
  const char* className() const override { return "PvpBattleFieldBigIcon"; }
  // A zone record {id, lock}; a recycled icon takes every field anew.
  void setItemData(const util::SlideDatum& data, int index) override;

  int battleFieldId = 0;
  bool isLock = false;
};

}  // namespace card::pvp
