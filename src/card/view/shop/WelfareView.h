#pragma once
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::shop {

// The pay-welfare screen: the player's figures, set once, and the list of
// what paying players receive. It only shows the entries; nothing is
// claimed from it.
class WelfareView : public ria::ViewComponent {
 public:
  WelfareView();
  ~WelfareView() override;
  const char* className() const override { return "WelfareView"; }

  void setWelfare(const platform::Json& entries);
  void setFigures(int cash, int coins, int tickets);
  void update();
  void setNull();
  util::VerticalAchSlide* list() const { return list_; }

 private:
  platform::Sprite* ui_ = nullptr;
  platform::Sprite* returnBtn_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
};

}  // namespace card::shop
