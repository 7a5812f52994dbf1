#pragma once
#include <string>
#include <vector>

namespace platform {
class Stage;
}

namespace card {

// How the fixed 960 by 640 game area sits on the device's screen, for both
// start-up stages: the whole area scaled uniformly to fit, bars for the
// rest, landscape only. On the desktop the "screen" is the area the stage
// is fitted into, the window, whose size the user may change at any time.
class StageLayout {
 public:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 640;

  // "L" (left edge, centred vertically) for a screen relatively taller
  // than 3:2, else "T" (top edge, centred horizontally). Either side of the
  // screen may be the long one.
  static std::string alignFor(int screenWidth, int screenHeight);
  // True when the screen's proportions differ from the game area's (an
  // exact comparison of the two ratios): the border picture is shown then.
  static bool needsBorder(int screenWidth, int screenHeight);
  // Sets the stage up for the area it is fitted into. The owner calls
  // align() again on every resize of the stage.
  static void apply(platform::Stage& stage, const std::string& quality);
  static void align(platform::Stage& stage);
  static bool needsBorder(const platform::Stage& stage);

  // The orientations this client declares.
  static const std::vector<std::string>& supportedOrientations();
  // Whether an orientation change the device announces may go ahead: only
  // to a supported orientation, and never to the default (portrait),
  // upside down or an orientation the device cannot tell.
  static bool acceptsOrientation(const std::string& orientation);
};

}  // namespace card
