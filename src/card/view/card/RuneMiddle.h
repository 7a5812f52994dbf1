#pragma once
#include "card/view/card/RuneBase.h"

namespace platform {
class TextField;
}

namespace card::card {

// The middle rune (225 by 322): the picture under the middle rune frame,
// the name, the property icon, the level digit and stars under the name.
class RuneMiddle : public RuneBase {
 public:
  RuneMiddle();
  const char* className() const override { return "RuneMiddle"; }
  void setInfo(const std::any& record) override;

  platform::Bitmap* levelDigit() const { return level_; }

 private:
  platform::TextField* name_ = nullptr;
  platform::Bitmap* prop_ = nullptr;
  platform::Bitmap* level_ = nullptr;
};

}  // namespace card::card
