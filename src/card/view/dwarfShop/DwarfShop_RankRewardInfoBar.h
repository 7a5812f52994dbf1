#pragma once
#include <any>
#include <string>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}

namespace card::dwarfShop {

// A row of the point-exchange rank rewards on the arena's list screen: the
// band of ranks, the reward's count and name, its picture with its stars
// and the badge of its kind. A tap on the picture of a card, chip or rune
// opens its detail popup.
class DwarfShop_RankRewardInfoBar : public platform::Sprite {
 public:
  DwarfShop_RankRewardInfoBar();
  const char* className() const override { return "DwarfShop_RankRewardInfoBar"; }
  void update(const platform::Json& entry);
  void setRank(const std::string& text);
  void setReward(const std::string& text);
  void setIcon(const platform::Json& entry);
  void dispose();
  platform::Json vo;

  // The texts of an entry.
  static std::string rankText(const platform::Json& entry);
  static std::string rewardText(const platform::Json& entry);

  platform::Sprite* clip() const { return clip_; }
  platform::Bitmap* picture() const { return picture_; }
  platform::Bitmap* badge() const { return badge_; }
  platform::Bitmap* chipOverlay() const { return chip_; }
  int stars() const { return stars_; }
  const std::any& tapRecord() const { return tapRecord_; }

 private:
  void tapped(double stageX, double stageY);

  platform::Sprite* clip_ = nullptr;
  platform::Bitmap* picture_ = nullptr;
  platform::Bitmap* chip_ = nullptr;
  platform::Sprite* starLayer_ = nullptr;
  platform::Bitmap* badge_ = nullptr;
  std::any tapRecord_;
  int stars_ = 0;
};

}  // namespace card::dwarfShop
