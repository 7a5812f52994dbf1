#pragma once
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::settings {

// One button of a settings switch pair: frame 1 lit (its state holds),
// frame 2 dim.
class SwitchMc : public platform::MovieClip {
 public:
  SwitchMc(const std::string& name, const std::string& label);
  const char* className() const override { return "SwitchMc"; }
  // "lit" or "dim", for the display dumps of runs without a screen.
  const std::string* diagnosticText() const override { return &state_; }

 private:
  std::string state_ = "dim";
};

// The settings screen mc_SettingsUI drawn in code: mc_headIcon (the place of
// the large avatar), the switch pairs mc_musicOpen/mc_musicClose,
// mc_audioOpen/mc_audioClose and mc_autoFightOpen/mc_autoFightClose, and the
// buttons btn_editHeadIcon, btn_nick, btn_Return and btn_facebookConnect
// (frame 1 not bound, frame 2 bound).
class SettingsUIMc : public platform::Sprite {
 public:
  static constexpr double kHeadSize = 120;
  SettingsUIMc();
  const char* className() const override { return "mc_SettingsUI"; }
};

// The avatar grid's background mc_HeadIconSelect.
class HeadIconSelectMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 600;
  static constexpr double kHeight = 560;
  HeadIconSelectMc();
  const char* className() const override { return "mc_HeadIconSelect"; }
};

// The frame drawn over each slot of a grid row, mc_LockedHeadIcon.
class LockedHeadIconMc : public platform::Sprite {
 public:
  static constexpr double kSize = 120;
  LockedHeadIconMc();
  const char* className() const override { return "mc_LockedHeadIcon"; }
};

// The nickname form ChangeNickMc: txt_oldnick, txt_nick (input), txt_tip,
// btn_ok and btn_cancel.
class ChangeNickMc : public platform::Sprite {
 public:
  ChangeNickMc();
  const char* className() const override { return "ChangeNickMc"; }
};

// The Facebook confirmation mc_facebookConnectView: txt_userName, txt_tips,
// input_pass (a password field), btn_confirm and btn_cancel.
class FacebookConnectMc : public platform::Sprite {
 public:
  FacebookConnectMc();
  const char* className() const override { return "mc_facebookConnectView"; }
};

}  // namespace card::settings
