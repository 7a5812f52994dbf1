#pragma once
#include <memory>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::achievement {

class AchMainUIMc;
class AchievementInfoVo;
class AchievementItem;

// The achievements screen: the done figure and a touch list of every
// achievement, rows taken from a pool as the list scrolls. The return
// button sends "closeAch" and then "setNull"; a row's claim button asks the
// controller to claim ("claim").
class AchievementView : public ria::ViewComponent {
 public:
  using List = std::vector<std::shared_ptr<AchievementInfoVo>>;
  static constexpr int kRowWindow = 12;
  static constexpr int kRowGap = 2;

  AchievementView();
  ~AchievementView() override;
  const char* className() const override { return "AchievementView"; }

  void setAchievement(const List& records, int done, int total);
  void update();
  void setNull();

  util::VerticalAchSlide* list() const { return list_; }
  AchMainUIMc* layout() const { return layout_; }
  size_t pooled() const { return pool_.size(); }

 private:
  std::unique_ptr<platform::DisplayObject> takeRow(const std::shared_ptr<AchievementInfoVo>& record);

  AchMainUIMc* layout_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  std::vector<std::unique_ptr<AchievementItem>> pool_;
};

}  // namespace card::achievement
