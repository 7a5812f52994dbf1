#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace card::res {

// The small building blocks of the code-drawn feature screens (crafting,
// chips, the war zone, the faction and cross-server battles): a named
// sprite, a child put in place, a named text field, a gold-rimmed plate.
struct ClipParts {
  static constexpr uint32_t kGold = 0xC8A050;

  static std::unique_ptr<platform::Sprite> named(const std::string& name);

  template <class T>
  static T* put(platform::DisplayObjectContainer& parent, std::unique_ptr<T> child, double x, double y) {
    child->setPosition(x, y);
    return parent.addChild(std::move(child));
  }
  // A text field of CardClips::text added to parent; a multi-line one wraps.
  static platform::TextField* text(platform::DisplayObjectContainer& parent, const std::string& name, double x,
                                   double y, double w, double h, double size, uint32_t colour = 0xFFFFFF,
                                   bool centred = false, bool multiline = false);
  // The feature screens' return button, in the top right corner.
  static std::unique_ptr<platform::MovieClip> returnButton();
  // A named plate of the size with a thin gold rim, taking no mouse.
  static std::unique_ptr<platform::Sprite> plate(const std::string& name, double w, double h, uint32_t fill = 0x1C2638);
};

}  // namespace card::res
