#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace card::res {

// The compendium's clips: the common screen background (UI_BG) and its
// buttons (btn_returnBtn, btn_IllustratedFilter).
class IllustratedClips {
 public:
  static std::unique_ptr<platform::Sprite> background();
  static std::unique_ptr<platform::Sprite> button(const std::string& name, const std::string& label);
};

}  // namespace card::res
