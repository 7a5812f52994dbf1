#pragma once
#include <functional>
#include <string>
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
// (0, 510) on the main clip. Every tap on it stops at the bar, which plays
// its own sounds; the back button walks a cascade over the campaign map's
// panels and the maze, which belong to their own features (Hooks).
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

  // The campaign map and the maze, which the back button closes in turn.
  // Each "shown" answers false and each "hide" does nothing until its
  // feature plugs in; the last step leaves the campaign map.
  struct Hooks {
    std::function<bool()> stagePanelShown;
    std::function<void()> hideStagePanel;
    std::function<bool()> mazeShown;
    std::function<void()> hideMaze;
    std::function<bool()> mazePanelShown;
    std::function<void()> hideMazePanel;
    std::function<void()> leaveMap;
  };
  static void setHooks(Hooks hooks);
  // The hooks in place, for a feature that plugs in its own and leaves the
  // others as they are.
  static Hooks& currentHooks();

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

  // The badges; each remembers its state where said (see the source).
  void setFriendNew(bool on);
  void setNewMail(bool on);
  void setNewGoods(bool on);
  platform::DisplayObject* friendBadge() const { return friendBadge_; }
  platform::DisplayObject* mailBadge() const { return mailBadge_; }
  platform::DisplayObject* goodsBadge() const { return goodsBadge_; }

  // The highlight on top of the bar at (x, y), under that name; a second
  // call moves and renames the same one.
  void addRectBtnEffect(double x, double y, const std::string& name);
  // Takes it off only when it exists, carries that name and is on the bar.
  void removeRectBtnEffect(const std::string& name);
  platform::DisplayObject* rectBtnEffect() const { return highlight_; }

 private:
  platform::DisplayObject* button(int id) const;
  void tapped(platform::DisplayObject* target);
  void back();
  platform::DisplayObject* badge(platform::DisplayObject*& slot, const char* name, bool bitmap);

  BottomBarMc* clip_ = nullptr;
  platform::Shape* barMask_ = nullptr;
  std::vector<int> options_;
  bool animating_ = false;
  platform::DisplayObject* friendBadge_ = nullptr;
  platform::DisplayObject* mailBadge_ = nullptr;
  platform::DisplayObject* goodsBadge_ = nullptr;
  bool friendOn_ = false;
  bool mailOn_ = false;
  platform::DisplayObject* highlight_ = nullptr;
  std::unique_ptr<platform::DisplayObject> highlightOff_;
};

}  // namespace card::bottomBar
