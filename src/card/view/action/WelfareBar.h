#pragma once
#include <memory>

#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::util {
class AchSlide;
}

namespace card::action {

class WelfareIcon;

// One pay-welfare row: its reward's picture, title and description, and by
// its Get the not-yet mark (0), the claim button (1) or the claimed mark.
// The row shares its record with the panel's held list, so a claim shows
// again after the tab is refilled.
class WelfareBar : public platform::Sprite {
 public:
  WelfareBar();
  ~WelfareBar() override;
  const char* className() const override { return "WelfareBar"; }

  void setInfos(const std::shared_ptr<platform::Json>& row);
  // A tap the list reported: the claim button, or the reward's picture
  // (its detail opens; the list waits until it closes).
  void tap(platform::DisplayObject* target, util::AchSlide* list);

  const std::shared_ptr<platform::Json>& welfareData() const { return welfareData_; }
  WelfareIcon* icon() const { return icon_; }

 private:
  void draw();

  platform::Sprite* mc_ = nullptr;
  WelfareIcon* icon_ = nullptr;
  std::shared_ptr<platform::Json> welfareData_;
};

}  // namespace card::action
