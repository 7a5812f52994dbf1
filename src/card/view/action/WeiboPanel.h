#pragma once
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::action {

class WelfareBar;
class WelfareIcon;

// The welfare tab (face 2): the level block with the one level-welfare row
// the controller chose (its reward, and by the player's level and the row's
// Get the not-yet mark, the claimed mark or the claim button) and below it
// the list of pay-welfare rows. The share block of other editions stays
// hidden and takes no taps.
class WeiboPanel : public platform::Sprite {
 public:
  static constexpr double kListTop = 170;
  static constexpr double kListWidth = 800;
  static constexpr double kListHeight = 377;

  WeiboPanel();
  ~WeiboPanel() override;
  const char* className() const override { return "WeiboPanel"; }

  void setInfoEvo(const std::shared_ptr<platform::Json>& level, const std::vector<std::shared_ptr<platform::Json>>& pay);
  // Draws the level block again from its row.
  void drawLevelBlock();
  void update();
  // A tap on the face that is not the level block's claim button (the
  // panel sends that one): a pay row's button or picture, the level
  // block's picture.
  void tap(platform::DisplayObject* target);

  // The level row shown; null until the controller hands one over.
  std::shared_ptr<platform::Json> levelWelfare;
  util::VerticalAchSlide* list() const { return list_; }
  std::vector<WelfareBar*> rows() const;
  platform::Sprite* levelBlock() const { return level_; }
  WelfareIcon* levelIcon() const { return icon_; }

 private:
  platform::Sprite* mc_ = nullptr;
  platform::Sprite* level_ = nullptr;
  WelfareIcon* icon_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
};

}  // namespace card::action
