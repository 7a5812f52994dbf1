#pragma once
#include "ria/view/ViewComponent.h"

namespace card::chat {

class ChatTipMc;

// The small chat icon beside a chat window: it blinks when a line arrives
// while the window is hidden, and a tap opens the window ("showChat").
class ChatTip : public ria::ViewComponent {
 public:
  static constexpr double kX = 30;
  static constexpr double kY = 470;

  ChatTip();
  const char* className() const override { return "ChatTip"; }

  // Shown unless hide; the clip plays (blinks) when blink.
  void showChatTip(bool blink = false, bool hide = false);
  ChatTipMc* clip() const { return clip_; }

 private:
  ChatTipMc* clip_ = nullptr;
};

}  // namespace card::chat
