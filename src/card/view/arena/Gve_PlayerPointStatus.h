#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
class BitmapData;
class MouseEvent;
class TextField;
}  // namespace platform

namespace card::arena {

// The player's journey-boss points along the foot of the journey-boss
// list: the point rank, the points, the points of the next target and that
// target's reward (its picture with the card's or rune's stars, the chip
// mark for card chips, the count). FRIENDS asks for the friends'
// contributions, a tap on the next target asks for the point rewards, a
// tap on the picture of a card or rune opens its detail.
class Gve_PlayerPointStatus : public platform::Sprite {
 public:
  Gve_PlayerPointStatus();
  ~Gve_PlayerPointStatus() override;
  const char* className() const override { return "Gve_PlayerPointStatus"; }

  void setCurrentRank(int64_t rank);
  void setCurrentPoint(int64_t points);
  // "--" for 0.
  void setNextReward(int64_t points);
  // The reward by its kind (1 coins, 2 diamonds, 3 magic coins, 4 card,
  // 5 rune, 6 honour, 7 card chip), its id or amount, and its count.
  void setIcon(int type, int64_t value, int64_t count);
  void dispose();

  // What the strip shows (tests and diagnostics).
  platform::TextField* field(const std::string& name) const;
  platform::Bitmap* rewardPicture() const { return picture_; }
  bool chipShown() const;
  int stars() const { return stars_; }
  // The card or rune record a tap on the picture opens, if any.
  const std::any& vo() const { return vo_; }

 private:
  void tapped(platform::MouseEvent& e);
  void drawStars(int count);
  void centre(platform::DisplayObject* o, double w, double h);

  platform::Sprite* clip_ = nullptr;
  platform::DisplayObject* head_ = nullptr;
  platform::Bitmap* picture_ = nullptr;
  platform::Bitmap* chip_ = nullptr;
  platform::Bitmap* starStrip_ = nullptr;
  // The strip's own pictures.
  std::shared_ptr<platform::BitmapData> coins_, magicCoins_, honour_, star_;
  std::any vo_;
  int stars_ = 0;
};

}  // namespace card::arena
