#pragma once
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"

namespace card::card {
class ItemSkillView;
}
namespace card::util {
class VerticalAchSlide;
}

namespace card::action {

class LoginRewardInfoBar;

// The lasting-login rewards (face 3): over a dimmed screen, the panel with
// its own close button and one row per login day, in the server's order.
class LoginRewardPanel : public platform::Sprite {
 public:
  static constexpr double kListTop = 90;
  static constexpr double ROWS = 5;

  LoginRewardPanel();
  ~LoginRewardPanel() override;
  const char* className() const override { return "LoginRewardPanel"; }

  void init(const std::vector<platform::Json>& entries);
  void pauseVerticalAchSlide();
  void onSlideStop();
  void update();
  void dispose();

  // The clip, whose btn_close closes the whole panel.
  platform::Sprite* mc = nullptr;
  util::VerticalAchSlide* verticalAchSlide = nullptr;
  std::vector<LoginRewardInfoBar*> rows() const;

 private:
  platform::WeakRef<card::ItemSkillView> popup_;
};

}  // namespace card::action
