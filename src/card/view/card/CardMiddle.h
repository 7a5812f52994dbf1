#pragma once
#include "card/view/card/CardBase.h"

namespace platform {
class TextField;
}

namespace card::card {

// The middle card (225 by 322), the one of the long lists: picture, frame,
// name, attack and HP with their labels, cost and level in half-size gold
// digits, the wait badge, stars under the name and the lock mark. Once its
// picture is set it is drawn from a cached bitmap of itself.
class CardMiddle : public CardBase {
 public:
  CardMiddle();
  const char* className() const override { return "CardMiddle"; }
  void setInfo(const std::any& record) override;
  void setSource(const Picture& picture) override;
  // Shows the lock mark while the card's Lock is 1.
  void showLock();

  platform::Bitmap* lockMark() const { return lock_; }
  platform::Bitmap* costTens() const { return costTens_; }
  platform::Bitmap* costUnits() const { return costUnits_; }
  platform::Bitmap* levelTens() const { return levelTens_; }
  platform::Bitmap* levelUnits() const { return levelUnits_; }

 protected:
  void placeChip(platform::Bitmap& chip) override;

 private:
  platform::TextField* name_ = nullptr;
  platform::TextField* atk_ = nullptr;
  platform::TextField* hp_ = nullptr;
  platform::Bitmap* costTens_ = nullptr;
  platform::Bitmap* costUnits_ = nullptr;
  platform::Bitmap* levelTens_ = nullptr;
  platform::Bitmap* levelUnits_ = nullptr;
  platform::Bitmap* waitDigit_ = nullptr;
  platform::Bitmap* lock_ = nullptr;
};

}  // namespace card::card
