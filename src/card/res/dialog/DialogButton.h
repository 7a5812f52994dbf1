#pragma once
#include <cstdint>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::dialog {

// A dialog button drawn in code: a rounded plate with a centred label, the
// label's text taken from the localisation table. The plate takes the taps;
// the label lets them through to it.
class DialogButton : public platform::Sprite {
 public:
  static constexpr double kWidth = 140;
  static constexpr double kHeight = 46;

  DialogButton(const std::string& labelKey, uint32_t plateColor, double width = kWidth, double height = kHeight);
  const char* className() const override { return "DialogButton"; }

  platform::TextField* label() const { return label_; }

 private:
  platform::TextField* label_ = nullptr;
};

}  // namespace card::dialog
