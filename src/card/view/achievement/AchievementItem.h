#pragma once
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
}

namespace card::achievement {

class AchItemMc;
class AchievementInfoVo;

// One row of the achievements screen: the record's name, its condition (or
// the hidden text), its progress, the picture on its left and, once
// reached, the claim button or the claimed seal. A tap on the claim button
// asks the owner to claim the row's achievement.
class AchievementItem : public platform::Sprite {
 public:
  using Claim = std::function<void(AchievementItem&)>;
  explicit AchievementItem(Claim claim);
  ~AchievementItem() override;
  const char* className() const override { return "AchievementItem"; }

  void setInfo(std::shared_ptr<AchievementInfoVo> record);
  // Forgets the record, so that the claim button does nothing (the row
  // goes back to the pool).
  void dispose();
  // The claim succeeded: the seal in place of the button.
  void claimed();

  const std::shared_ptr<AchievementInfoVo>& record() const { return record_; }
  AchItemMc* clip() const { return clip_; }
  platform::Bitmap* picture() const { return picture_; }

  // Its progress has reached its target.
  static bool reached(const AchievementInfoVo& r);

 private:
  void showPicture(const std::shared_ptr<platform::BitmapData>& picture);

  Claim claim_;
  std::shared_ptr<AchievementInfoVo> record_;
  platform::Bitmap* background_ = nullptr;
  platform::Bitmap* picture_ = nullptr;
  AchItemMc* clip_ = nullptr;
};

}  // namespace card::achievement
