/*
 * Builds and takes down the arena's background and list screen, and switches the list between
 * taking taps and resting. Both children are held as plain pointers that turn null on disposal,
 * which the other methods check first.
 */
#include "card/view/arena/ArenaView.h"

#include "card/res/arena/ArenaClips.h"
#include "card/util/BuildCounts.h"
#include "card/view/arena/ArenaUI.h"

namespace card::arena {

ArenaView::ArenaView() {
  setName("ArenaView");
  init();
}

ArenaView::~ArenaView() = default;

void ArenaView::init() {
  // Clears any earlier pair, so a repeated call does not stack a second background and list.
  dispose();
  util::BuildCounts::note("ArenaView");
  uiBg = addChildAt(res::ArenaClips::background(), 0);
  arenaUI = addChild(std::make_unique<ArenaUI>());
}

void ArenaView::dispose() {
  if (uiBg) {
    removeChild(uiBg);
    uiBg = nullptr;
  }
  if (arenaUI) {
    arenaUI->dispose();
    // A tap of the list screen may still be running: it goes at the frame's end.
    arenaUI->removeFromParentLater();
    arenaUI = nullptr;
  }
}

bool ArenaView::reusable() const { return uiBg && arenaUI && arenaUI->reusable(); }

void ArenaView::park() {
  if (!arenaUI) return;
  arenaUI->dispose();
  // Assigned directly, because setStatus would redraw the screen.
  arenaUI->status = -1;
}

void ArenaView::renew() {
  if (arenaUI) arenaUI->renew();
}

void ArenaView::show() {
  if (!arenaUI) return;
  arenaUI->setStatus(ArenaUI::STATE_MAIN);
  arenaUI->addMouseListener();
}

void ArenaView::hide() {
  if (!arenaUI) return;
  arenaUI->removeMouseListener();
  arenaUI->status = -1;
}

}  // namespace card::arena
