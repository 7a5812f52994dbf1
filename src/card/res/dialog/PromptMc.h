#pragma once
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::dialog {

class DialogButton;

// The blocking OK/cancel prompt (mc_Prompt): a 420 by 220 plate, the text
// field txt_info and the buttons btn_ok and btn_cancel.
class PromptMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 420;
  static constexpr double kHeight = 220;

  PromptMc();
  const char* className() const override { return "PromptMc"; }

  platform::TextField* info() const { return info_; }
  DialogButton* okButton() const { return ok_; }
  DialogButton* cancelButton() const { return cancel_; }

 private:
  platform::TextField* info_ = nullptr;
  DialogButton* ok_ = nullptr;
  DialogButton* cancel_ = nullptr;
};

}  // namespace card::dialog
