#pragma once

namespace platform {
class DisplayObject;
}

namespace ria {

// The default entrance and exit animations of pop-up windows: the window
// grows from 80 % to full size about its own centre while it fades in, and
// shrinks back to 80 % while it fades out. A width or height of 0 stands for
// the window's own size.
class AnimateManager {
 public:
  // Position and scale over 0.1 s, ease-in sine; alpha from 0.3 to 1 over
  // 0.3 s, linear.
  static void showWin7Window(platform::DisplayObject* window, double width = 0, double height = 0);
  // Position and scale over 0.1 s, ease-in sine, then the window is hidden
  // and put back at its place at full size; alpha to 0.3 over 0.1 s, linear,
  // then back to 1.
  static void hideWin7Window(platform::DisplayObject* window, double width = 0, double height = 0);
};

}  // namespace ria
