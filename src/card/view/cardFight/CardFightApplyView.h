#pragma once
#include <vector>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::cardFight {

class CardFightApplyItem;

// The tournament's entry: the coin race and the cash race, one row each.
class CardFightApplyView : public ria::ViewComponent {
 public:
  CardFightApplyView();
  const char* className() const override { return "CardFightApplyView"; }
  void setRaceInfo(const platform::Json& races);
  void update();
  void setNull();

  // The rows built and not yet released.
  std::vector<CardFightApplyItem*> items;
  util::VerticalAchSlide* list() const { return list_; }

 private:
  util::VerticalAchSlide* list_ = nullptr;
};

}  // namespace card::cardFight
