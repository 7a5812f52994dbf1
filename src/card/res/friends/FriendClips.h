#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::res {

// The friend screens' clips: the row (mc_FriendItem with its texts and the
// send and collect buttons), a named button, a text field and the friend
// count clip (mc_friendNum with txt_friendNum).
class FriendClips {
 public:
  static constexpr double kRowWidth = 800;
  static constexpr double kRowHeight = 100;

  static std::unique_ptr<platform::Sprite> row();
  static std::unique_ptr<platform::Sprite> button(const std::string& name, const std::string& label, double width = 140,
                                                  double height = 50, uint32_t fill = 0x2A4060);
  static std::unique_ptr<platform::TextField> text(const std::string& name, double x, double y, double width,
                                                   double height, double size, uint32_t color = 0xFFFFFF);
  static std::unique_ptr<platform::Sprite> friendNum();
  // A framed panel that takes the taps falling on it.
  static std::unique_ptr<platform::Sprite> panel(const std::string& name, double width, double height);
};

}  // namespace card::res
