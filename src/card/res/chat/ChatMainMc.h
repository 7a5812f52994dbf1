#pragma once
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::chat {

// A tab of the chat panel: a plate with its label in each of two looks,
// normal and pressed; a selected tab shows the pressed one.
class ChatTabButton : public platform::Sprite {
 public:
  static constexpr double kWidth = 100;
  static constexpr double kHeight = 40;

  explicit ChatTabButton(const std::string& name);
  const char* className() const override { return "ChatTabButton"; }

  void setLabel(const std::string& text);
  void setPressed(bool pressed);
  bool pressed() const { return pressed_; }
  // The label of the look shown now.
  platform::TextField* label() const;

 private:
  platform::Sprite* normal_ = nullptr;
  platform::Sprite* down_ = nullptr;
  bool pressed_ = false;
};

// The chat panel drawn in code: the six tabs, the back button, the line
// area (txt_message), the input row (txt_pre, txt_send, btn_send).
class ChatMainMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 720;
  static constexpr double kHeight = 330;
  static constexpr double kX = 120;
  static constexpr double kY = 60;
  static constexpr double kMessageX = 16;
  static constexpr double kMessageY = 62;
  static constexpr double kMessageWidth = 688;
  static constexpr double kMessageHeight = 196;
  static constexpr double kInputX = 16;
  static constexpr double kInputY = 272;
  static constexpr double kInputWidth = 560;
  static constexpr double kInputHeight = 40;

  ChatMainMc();
  const char* className() const override { return "ChatMainMc"; }
};

// The small menu over a player's name: close hint, add friend, private
// chat, free fight.
class ChatMenuMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 260;
  static constexpr double kHeight = 230;

  ChatMenuMc();
  const char* className() const override { return "ChatMenuMc"; }
};

}  // namespace card::chat
