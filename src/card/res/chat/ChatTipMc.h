#pragma once
#include "platform/display/MovieClip.h"

namespace card::chat {

// The chat icon: a 20-frame blink of a speech bubble (alpha falling and
// rising) whose frame 20 is the resting picture.
class ChatTipMc : public platform::MovieClip {
 public:
  static constexpr int kFrames = 20;
  static constexpr int kRestFrame = 20;
  static constexpr double kSize = 56;

  ChatTipMc();
  const char* className() const override { return "ChatTipMc"; }
};

}  // namespace card::chat
