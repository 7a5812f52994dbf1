#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::res {

// The bar above the share's sign-in pages (webviewTop): the width of the
// stage, 100 high, with the network's name and btn_close.
class WebviewTopMc {
 public:
  static constexpr double kHeight = 100;
  static std::unique_ptr<platform::Sprite> make();
};

}  // namespace card::res
