#pragma once
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::fight {

// The playback speed button of the battle screen. The step lives in the
// controller, so a speed chosen in one battle is the speed of the next.
class FightSpdSetting : public platform::Sprite {
 public:
  FightSpdSetting();
  ~FightSpdSetting() override;
  void updateInfo();
  platform::DisplayObject* button() const { return button_; }
  platform::TextField* label() const { return label_; }
  void dispose();

 private:
  platform::Sprite* button_ = nullptr;
  platform::TextField* label_ = nullptr;
  uint64_t tap_ = 0;
};

}  // namespace card::fight
