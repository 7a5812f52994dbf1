#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::res {

// The lobby's duel clips, drawn in code with the child names the invitation
// list and the waiting dialog look up.
class DuelClips {
 public:
  static constexpr double kWaitingWidth = 540;
  static constexpr double kWaitingHeight = 190;
  static constexpr double kLoadingWidth = 457;
  static constexpr double kListWidth = 600;
  static constexpr double kListHeight = 540;
  static constexpr double kRowWidth = 550;
  static constexpr double kRowHeight = 96;
  static constexpr double kHeadSize = 76;

  // mc_InviteWaiting: txt_info, the bar mc_loading in its groove and the
  // button btn_cancel.
  static std::unique_ptr<platform::Sprite> inviteWaiting();
  // The bar's fill at that width (0 to kLoadingWidth).
  static void drawLoading(platform::Sprite& bar, double width);
  // InviteList: a framed panel with its title and btn_close.
  static std::unique_ptr<platform::Sprite> inviteList();
  // mc_ManualFightInviteInfo: the frame mc_headIcon, txt_name and the
  // buttons btn_yes and btn_no.
  static std::unique_ptr<platform::Sprite> inviteRow();
};

}  // namespace card::res
