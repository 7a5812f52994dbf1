#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"

namespace card::shop {

// The shop's windows stand over a transparent layer the size of the stage
// that takes every press, so that nothing beneath reacts.
inline std::unique_ptr<platform::Sprite> modalLayer() {
  auto layer = std::make_unique<platform::Sprite>();
  layer->setName("modalLayer");
  layer->graphics().beginFill(0x000000, 0.01);
  layer->graphics().drawRect(0, 0, 960, 640);
  layer->graphics().endFill();
  return layer;
}

inline void centre(platform::DisplayObject& clip) {
  clip.setPosition((960 - clip.width()) / 2, (640 - clip.height()) / 2);
}

// A tap on the named child of the clip runs fn.
inline void onTap(platform::DisplayObjectContainer& clip, const std::string& name, const void* owner,
                  std::function<void()> fn) {
  if (auto* child = clip.getChildByName(name))
    child->addEventListener(
        platform::MouseEvent::CLICK, [fn = std::move(fn)](platform::Event&) { fn(); }, false, 0, owner);
}

}  // namespace card::shop
