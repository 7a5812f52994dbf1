#pragma once
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::main {

// The lobby's small editor-drawn clips built in code: a rounded plate with a
// label, under the clip class the lobby looks them up by (the event icons
// mc_Action_*, the pending-reward box AwardBoxMc and its effect
// AwardBoxEffect, the login-reward button btn_LoginSignReward with its
// mc_shine, the duel-invitation button Btn_InviteAttension, the journey-boss
// button mc_gve_mainBtn).
class LobbyClip : public platform::Sprite {
 public:
  LobbyClip(std::string clipClass, double width, double height, uint32_t colour, const std::string& label);
  const char* className() const override { return clipClass_.c_str(); }

  // A countdown text under that name, below the label.
  platform::TextField* addTimer(const char* name);

  // The event icon of that clip class with its countdown text, if it has one.
  static std::unique_ptr<LobbyClip> actionIcon(const std::string& clipClass);
  static std::unique_ptr<LobbyClip> awardBox();
  static std::unique_ptr<LobbyClip> awardBoxEffect();
  static std::unique_ptr<LobbyClip> loginRewardButton();
  static std::unique_ptr<LobbyClip> inviteButton();
  static std::unique_ptr<LobbyClip> gveButton();

 private:
  std::string clipClass_;
};

}  // namespace card::main
