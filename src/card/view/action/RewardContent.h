#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace card::action {

// One row of the sign-reward tab: the award's picture (with the chip mark
// for card chips) centred on its frame, the award's text and the number of
// logins that bring it.
class RewardContent : public platform::Sprite {
 public:
  RewardContent();
  ~RewardContent() override;
  const char* className() const override { return "RewardContent"; }

  void setIcon(const std::shared_ptr<platform::BitmapData>& picture, bool chip = false);
  void setRewardData(const std::string& text);
  void setRewardInfo(const std::string& text);
  void dispose();

  platform::Bitmap* icon() const { return icon_; }
  bool chipShown() const;

 private:
  platform::Sprite* mc_ = nullptr;
  platform::DisplayObject* frame_ = nullptr;
  platform::Bitmap* icon_ = nullptr;
  platform::Bitmap* chip_ = nullptr;
};

}  // namespace card::action
