#pragma once
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::dialog {

// The message box: a 500 by 250 background (mc_dialogBg) and the message
// field (txt_message), centred in the band above the buttons' row. The
// buttons are added by the box view.
class InfoMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 500;
  static constexpr double kHeight = 250;
  static constexpr double kMessageX = 30;
  static constexpr double kMessageWidth = 440;
  static constexpr double kMessageHeight = 60;
  // The band above the buttons: 0 to kHeight - button height - 15.
  static constexpr double kMessageCentre = (kHeight - 46 - 15) / 2;

  InfoMc();
  const char* className() const override { return "InfoMc"; }

  platform::Sprite* background() const { return background_; }
  platform::TextField* message() const { return message_; }

 private:
  platform::Sprite* background_ = nullptr;
  platform::TextField* message_ = nullptr;
};

}  // namespace card::dialog
