#pragma once
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class Shape;
}

namespace card::bottomBar {

class BottomBarMc;

// The strip along the bottom of the screen that stays in place while the
// player moves between the lobby, the campaign map and the maze: the energy
// panel with its counter and bar, and up to six navigation buttons. One
// long-lived object from the Singleton cache; the application places it at
// (0, 510) on the main clip. So far it offers the layout of its buttons and
// the energy counter's per-frame step; the taps and badges come with the
// lobby feature.
class BottomBar : public platform::Sprite {
 public:
  static constexpr int BTN_MENU = 0;
  static constexpr int BTN_MALL = 1;
  static constexpr int BTN_CARD_GROUP = 2;
  static constexpr int BTN_FRIEND = 3;
  static constexpr int BTN_DECK = 4;
  static constexpr int BTN_BACK = 5;
  // The gap between two laid-out buttons.
  static constexpr double colspan = 5;

  BottomBar();
  const char* className() const override { return "BottomBar"; }

  BottomBarMc* mc_bottomBar() const { return clip_; }

  // Shows exactly the listed buttons, left to right in list order; BACK has
  // a fixed place of its own and comes last.
  void setOptions(const std::vector<int>& ids);
  const std::vector<int>& options() const { return options_; }
  // Switches the counter animation on.
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  // While the animation is on, moves the shown energy one unit towards the
  // profile's energy per call and redraws the counter and the bar; when they
  // are equal the animation ends.
  void updateMoveMent();

 private:
  platform::DisplayObject* button(int id) const;

  BottomBarMc* clip_ = nullptr;
  platform::Shape* barMask_ = nullptr;
  std::vector<int> options_;
  bool animating_ = false;
};

}  // namespace card::bottomBar
