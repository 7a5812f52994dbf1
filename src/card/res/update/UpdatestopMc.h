#pragma once

#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace card::update {

// The full-screen notice of a stopped service or a required update, drawn
// in code: a dark screen that takes every tap, the notice text txt_message
// in the middle, above it the pictures mc_stop (the stopped service) and
// mc_up (the update), and below it the buttons btn_bbs (the operator's
// notice page) and btn_down (the download), which stand in the same place.
// Pictures and buttons start visible, as the editor drew them; the screen
// that uses the layout decides which show.
class UpdatestopMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 960;
  static constexpr double kHeight = 640;
  // The text band and the button row.
  static constexpr double kMessageX = 130;
  static constexpr double kMessageY = 250;
  static constexpr double kMessageWidth = 700;
  static constexpr double kMessageHeight = 120;
  static constexpr double kButtonWidth = 200;
  static constexpr double kButtonHeight = 56;
  static constexpr double kButtonY = 430;
  static constexpr double kPictureY = 110;

  // Label keys of the two buttons.
  static constexpr const char* kNoticeLabelKey = "update_bbs";
  static constexpr const char* kDownloadLabelKey = "update_down";

  UpdatestopMc();
  const char* className() const override { return "updatestopMc"; }

  platform::TextField* message() const { return message_; }
  platform::Sprite* noticeButton() const { return bbs_; }
  platform::Sprite* downloadButton() const { return down_; }
  platform::Sprite* stopPicture() const { return stop_; }
  platform::Sprite* updatePicture() const { return up_; }

 private:
  platform::TextField* message_ = nullptr;
  platform::Sprite* bbs_ = nullptr;
  platform::Sprite* down_ = nullptr;
  platform::Sprite* stop_ = nullptr;
  platform::Sprite* up_ = nullptr;
};

}  // namespace card::update
