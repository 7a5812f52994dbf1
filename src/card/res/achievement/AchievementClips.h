#pragma once
#include "platform/display/Sprite.h"

namespace card::achievement {

// The achievements screen's layout (ui_achMainUI): the plate under the list
// and the done figure txt_achievement.
class AchMainUIMc : public platform::Sprite {
 public:
  AchMainUIMc();
  const char* className() const override { return "ui_achMainUI"; }
};

// One achievement row (item_achItem), 890 by 110: the name txt_name, the
// condition txt_desc, the progress txt_progress, the claim button btn_get
// and the claimed seal mc_got. The row's background and the achievement's
// picture are laid beneath by the row itself.
class AchItemMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 890;
  static constexpr double kHeight = 110;
  AchItemMc();
  const char* className() const override { return "item_achItem"; }
};

}  // namespace card::achievement
