#pragma once
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::dialog {

// The one-tap tip: a 460 by 210 plate, the message field (txt_message)
// filling the band from 18 to 164, and the closing hint (txt_close) below.
class TipMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 460;
  static constexpr double kHeight = 210;
  static constexpr double kBandTop = 18;
  static constexpr double kBandHeight = 146;

  TipMc();
  const char* className() const override { return "TipMc"; }

  platform::TextField* message() const { return message_; }
  platform::TextField* closeHint() const { return close_; }

 private:
  platform::TextField* message_ = nullptr;
  platform::TextField* close_ = nullptr;
};

}  // namespace card::dialog
