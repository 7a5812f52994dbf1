#include "card/view/arena/ArenaView.h"

#include "card/res/arena/ArenaClips.h"
#include "card/view/arena/ArenaUI.h"

namespace card::arena {

ArenaView::ArenaView() {
  setName("ArenaView");
  init();
}

ArenaView::~ArenaView() = default;

void ArenaView::init() {
  dispose();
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
