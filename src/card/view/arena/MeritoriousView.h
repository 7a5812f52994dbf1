#pragma once
#include <vector>

#include "card/vo/arena/MeritoriousVo.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::arena {

// The world boss's honour ranking: ten players at a time, from the top or
// from the player's own place, with the way to the award screen. Made with
// MeritoriousController and kept for the program.
class MeritoriousView : public ria::ViewComponent {
 public:
  static constexpr double kListWidth = 817;
  static constexpr double kListHeight = 538;
  static constexpr int kRowGap = 10;

  MeritoriousView();
  ~MeritoriousView() override;
  const char* className() const override { return "MeritoriousView"; }

  // The list drops its rows and shows these, all live.
  void updateRank(const std::vector<MeritoriousVo>& list);
  util::VerticalAchSlide* list() const { return list_; }

 private:
  void tapped(platform::DisplayObject* target);

  util::VerticalAchSlide* list_ = nullptr;
};

}  // namespace card::arena
