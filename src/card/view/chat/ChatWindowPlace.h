#pragma once
#include <memory>

#include "card/view/chat/ChatTip.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::chat {

// Puts a chat window and its tip on top of a container: handed over while
// the controller still holds them, moved once a container has them. Both
// chat controllers move their windows between the lobby and the battle
// maps this way.
template <class View>
void placeChatWindow(platform::DisplayObjectContainer* container, std::unique_ptr<View>& ownView,
                     std::unique_ptr<ChatTip>& ownTip, View* view, ChatTip* tip) {
  if (!container) return;
  if (ownView) {
    container->addChild(std::move(ownView));
    container->addChild(std::move(ownTip));
    return;
  }
  if (view) container->addChild(view);
  if (tip) container->addChild(tip);
}

}  // namespace card::chat
