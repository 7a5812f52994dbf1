#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The clips of the live-battle widgets of the battle board, drawn in code
// with the child names the screen looks up.
class LiveClips {
 public:
  static constexpr double kChatPanelWidth = 260;
  static constexpr double kChatPanelHeight = 70;
  static constexpr double kTimeBarWidth = 560;
  static constexpr double kTimeBarHeight = 14;

  // mc_fightChatPanel: a speech bubble (mc_bubble, its tail pointing down
  // at the head icon, or up when flipped) with txt_info.
  static std::unique_ptr<platform::Sprite> chatPanel(bool flipped);
  // mc_DealTimeLoading: the countdown bar mc_timeBar behind its mask
  // mc_timeMask, and the waiting bar mc_bar.
  static std::unique_ptr<platform::Sprite> dealTimeLoading();
  // mc_ChatContent: the input field txt_chat and the button btn_send.
  static std::unique_ptr<platform::Sprite> chatContent();
  // A head-icon marker (mc_Depositing, mc_Disconnection, mc_Surrender).
  static std::unique_ptr<platform::Sprite> marker(const std::string& name, const std::string& label, uint32_t fill);
  // anim_roundButtonEffect: the looping glow over the end button. Its art
  // lies at (-glowOffsetX, -glowOffsetY) from its origin, so that placed at
  // that offset from the button it covers the button.
  static constexpr double kGlowOffsetX = 228;
  static constexpr double kGlowOffsetY = 159;
  static std::unique_ptr<platform::MovieClip> roundButtonEffect();
};

}  // namespace card::res
