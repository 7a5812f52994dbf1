#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::res {

// The Facebook pages' bar (mc_FacebookTopBar: back and forward, each with
// an unavailable look, refresh and close) and the gift list's row frame.
class SocialClips {
 public:
  static std::unique_ptr<platform::Sprite> facebookTopBar(double width, double height);
  static std::unique_ptr<platform::Sprite> friendInfoBar();
};

}  // namespace card::res
