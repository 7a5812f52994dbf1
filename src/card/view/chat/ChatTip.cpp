/*
 * Keeps the chat icon at rest and hidden until showChatTip shows it; a tap hides it again and
 * calls "showChat".
 */
#include "card/view/chat/ChatTip.h"

#include "card/res/chat/ChatTipMc.h"
#include "platform/events/MouseEvent.h"

namespace card::chat {

ChatTip::ChatTip() {
  setName("chatTip");
  clip_ = addChild(std::make_unique<ChatTipMc>());
  clip_->setX(kX);
  clip_->setY(kY);
  clip_->gotoAndStop(ChatTipMc::kRestFrame);
  clip_->setVisible(false);
  clip_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
    clip_->gotoAndStop(ChatTipMc::kRestFrame);
    clip_->setVisible(false);
    callMethod("showChat");
  });
}

void ChatTip::showChatTip(bool blink, bool hide) {
  clip_->setVisible(!hide);
  // Without blink nothing is stopped: a clip already playing goes on playing.
  if (blink) clip_->play();
}

}  // namespace card::chat
