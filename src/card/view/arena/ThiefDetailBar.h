#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::arena {

class ThiefInfoVo;

// The detail panel of a thief or journey boss in the list screen's detail
// states. So far it shows the target's name, health and flee time; the
// full panel (the health bar, the boss's picture and damage ranking) comes
// with the thief screens.
class ThiefDetailBar : public platform::Sprite {
 public:
  ThiefDetailBar();
  ~ThiefDetailBar() override;
  const char* className() const override { return "ThiefDetailBar"; }

  void update(const std::shared_ptr<ThiefInfoVo>& vo);
  // The flee time, in seconds.
  void setTime(int seconds);
  // The health bar's per-frame step.
  void enterFrameHandler() {}
  void dispose();

 private:
  platform::TextField* field(const char* name) const;
  std::shared_ptr<ThiefInfoVo> vo_;
};

}  // namespace card::arena
