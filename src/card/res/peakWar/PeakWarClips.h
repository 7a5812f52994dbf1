#pragma once
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::peakWar {

// The peak war's editor clips, drawn in code with the child names its
// screens look up. Buttons are the season's two-frame press buttons; tabs
// are two-frame clips (the frame given at each is the selected look).
class PeakWarClips {
 public:
  static std::unique_ptr<platform::Sprite> entranceUI();   // bop_entranceUI
  static std::unique_ptr<platform::Sprite> prepareUI();    // bop_prepareUI
  static std::unique_ptr<platform::Sprite> gameRule();     // bop_gameRule
  static std::unique_ptr<platform::Sprite> onlookerUI();   // bop_onlookerMainUI
  static std::unique_ptr<platform::Sprite> onlookerItem(); // bop_onlookerItem
  static std::unique_ptr<platform::Sprite> advancePanel(); // AdvancePanel
  static std::unique_ptr<platform::Sprite> listItem();     // ListItem
  static std::unique_ptr<platform::Sprite> awardTitle();   // AwardTitle
  static std::unique_ptr<platform::Sprite> awardListItem();// AwardListItem
};

}  // namespace card::peakWar
