#pragma once

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}

namespace card::factionBattle {

// A row of the faction and cross-server rankings, shown in the arena's
// list screen: rank, level, points, name, faction and the head picture.
class FactionPlayerBanner : public platform::Sprite {
 public:
  FactionPlayerBanner();
  const char* className() const override { return "FactionPlayerBanner"; }
  void update(const platform::Json& vo);
  void dispose();

 private:
  platform::Bitmap* head_ = nullptr;
};

}  // namespace card::factionBattle
