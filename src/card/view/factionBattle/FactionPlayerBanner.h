#pragma once

#include <cstdint>
#include <string>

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

  // The portrait: the photo of the card whose id is the whole number at
  // the start of the record's avatar; without one, the default man's
  // (sex 0) or woman's portrait.
  static int32_t portraitCard(const platform::Json& vo);
  void setHeadIcon(int32_t cardId);
  int32_t headIcon() const { return headId_; }
  // The score caption's key by battle type: the faction battle counts
  // scores, the cross-server battle crystals.
  static std::string scoreCaptionKey(int fightType);

 private:
  platform::Bitmap* head_ = nullptr;
  int32_t headId_ = 0;
};

}  // namespace card::factionBattle
