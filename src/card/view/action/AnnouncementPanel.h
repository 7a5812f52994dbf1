#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/action/ActivityInfo.h"
#include "platform/display/Sprite.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::action {

class AnnouncementContent;

// The events tab (face 1): the server clock above the list of running
// events, one banner row each. While the tab is the panel's face its
// per-frame step moves the list and steps the clock by one second once at
// least a second of wall time has passed (the first frame steps at once).
class AnnouncementPanel : public platform::Sprite {
 public:
  static constexpr double ROWS = 10;
  static constexpr double kHeader = 58;

  AnnouncementPanel();
  ~AnnouncementPanel() override;
  const char* className() const override { return "AnnouncementPanel"; }

  void init(const std::vector<std::shared_ptr<ActivityInfo>>& activities);
  void updateBg();
  void update();
  void updateServerTime();
  void dispose();

  util::VerticalAchSlide* list() const { return list_; }
  std::vector<AnnouncementContent*> rows() const;
  double percent = 0;
  // The wall time of the last clock step; none before the first.
  std::optional<double> preTime;
  double cellHeight() const { return cellHeight_; }

 private:
  platform::Sprite* mc_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  double cellHeight_ = 0;
  int count_ = 0;
  std::string shownTime_;
};

}  // namespace card::action
