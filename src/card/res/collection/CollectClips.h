#pragma once
#include "platform/display/Sprite.h"

namespace card::collection {

// The card-collection screen's layout (collect_cardCollectMainView): the
// tip txt_tips, the get button btn_get with its own text txt_btnGetText
// above it (which takes no taps and stays when the button hides), the close
// button btn_close and the material tip txt_cardCollectTips.
class CollectMainMc : public platform::Sprite {
 public:
  CollectMainMc();
  const char* className() const override { return "collect_cardCollectMainView"; }
};

// An entry row (collect_cardListItem), 180 by 60, two frames: 1 chosen, 2
// not; its text txt_cardPro.
class CollectListItemMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 180;
  static constexpr double kHeight = 60;
  CollectListItemMc();
  const char* className() const override { return "collect_cardListItem"; }
  void gotoAndStop(int frame);
  int currentFrame() const { return frame_; }

 private:
  int frame_ = 0;
};

// A material (collect_cardElemItem), 110 by 160: the card widget goes at
// the back, the count txt_num below it and the dimming mask mc_mask over it.
class CollectElemItemMc : public platform::Sprite {
 public:
  static constexpr double kWidth = 110;
  static constexpr double kHeight = 160;
  CollectElemItemMc();
  const char* className() const override { return "collect_cardElemItem"; }
};

}  // namespace card::collection
