#pragma once
#include <vector>

#include "card/view/card/CardBase.h"

namespace card::card {

// The large card (370 by 570) of the detail popup: picture, frame, the
// large card clip with name, attack and HP, cost and level in gold digits,
// the wait badge, full stars along the top and one skill row per skill of
// the card at its level, the first skill at the top.
class CardMax : public CardBase {
 public:
  static constexpr double kLowestRowY = 452;
  static constexpr double kRowStep = 40;

  CardMax();
  const char* className() const override { return "CardMax"; }
  void setInfo(const std::any& record) override;
  void setSource(const Picture& picture) override;
  void dispose() override;

  // The skill rows from the top down.
  std::vector<platform::Sprite*> skillRows() const;

 private:
  platform::Sprite* clip_ = nullptr;
  platform::Sprite* rows_ = nullptr;
  platform::Bitmap* costTens_ = nullptr;
  platform::Bitmap* costUnits_ = nullptr;
  platform::Bitmap* levelTens_ = nullptr;
  platform::Bitmap* levelUnits_ = nullptr;
  platform::Bitmap* waitDigit_ = nullptr;
};

}  // namespace card::card
