#pragma once

#include "ria/view/ViewComponent.h"

namespace platform {
class Sprite;
}

namespace card::arena {

class ArenaUI;

// The arena screen's shell: the common background at the bottom and the
// list screen above it. Its container is the arena hub, which the list
// screen reaches through this view's callMethod.
class ArenaView : public ria::ViewComponent {
 public:
  ArenaView();
  ~ArenaView() override;
  const char* className() const override { return "ArenaView"; }

  ArenaUI* arenaUI = nullptr;
  platform::Sprite* uiBg = nullptr;

  // A new background and list screen (the old ones disposed).
  void init();
  void dispose() override;
  // Whether the screen, closed, can be shown again as it was made (see
  // ArenaUI::reusable); park() closes it for that, renew() makes it so.
  bool reusable() const;
  void park();
  void renew();
  // The list screen in its hub state and taking taps. The hub, which owns
  // the view while it is off the display, puts it on the main clip first.
  void show();
  // The list screen taking no taps and in state -1, without a redraw; the
  // hub has taken the view off the main clip.
  void hide();
};

}  // namespace card::arena
