/*
 * Draws a speech bubble with three dots once and leaves the blink to a frame handler that changes
 * nothing but its alpha.
 */
#include "card/res/chat/ChatTipMc.h"

#include <cmath>

#include "platform/display/Sprite.h"

namespace card::chat {

ChatTipMc::ChatTipMc() : platform::MovieClip(kFrames) {
  auto bubble = std::make_unique<platform::Shape>();
  bubble->setName("mc_bubble");
  auto& g = bubble->graphics();
  g.beginFill(0x2E6DB4);
  g.lineStyle(2, 0xFFFFFF);
  g.drawRoundRect(0, 0, kSize, kSize * 0.75, 14, 14);
  g.endFill();
  g.beginFill(0xFFFFFF);
  for (int i = 0; i < 3; ++i) g.drawCircle(14 + i * 14, kSize * 0.375, 4);
  g.endFill();
  platform::Shape* shape = addChild(std::move(bubble));
  // Frames 1 to 19 fade out and back; 20 is whole.
  setFrameHandler([shape](int frame) { shape->setAlpha(0.35 + 0.65 * std::abs(frame - 10) / 10.0); });
  // Frame 20 gives 0.35 + 0.65 * 10 / 10 = 1, full strength; frame 10 is the faintest at 0.35.
  gotoAndStop(kRestFrame);
}

}  // namespace card::chat
