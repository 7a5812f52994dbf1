#pragma once
#include "card/view/card/CardBase.h"

namespace card::card {

// The small card (110 by 170): picture, race or evolved frame, the small
// card clip with name, attack, HP and level, small stars along the top. It
// passes no mouse events to its parts, so a tap reports the widget itself.
class CardSmall : public CardBase {
 public:
  CardSmall();
  const char* className() const override { return "CardSmall"; }
  void setInfo(const std::any& record) override;

 protected:
  void placeChip(platform::Bitmap& chip) override;

 private:
  platform::Sprite* clip_ = nullptr;
};

}  // namespace card::card
