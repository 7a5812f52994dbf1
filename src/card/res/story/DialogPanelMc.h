#pragma once
#include "platform/display/Sprite.h"

namespace card::res {

// mc_DialogPanel, the story panel's clip: the text box mc_content holding
// txt_chat, and the name plates mc_leftSideTalker and mc_rightSideTalker,
// each holding txt_name.
class DialogPanelMc : public platform::Sprite {
 public:
  static constexpr double kContentWidth = 960;
  static constexpr double kContentHeight = 150;
  static constexpr double kPlateWidth = 220;
  static constexpr double kPlateHeight = 44;

  DialogPanelMc();
  const char* className() const override { return "DialogPanelMc"; }
};

}  // namespace card::res
