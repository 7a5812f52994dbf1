#include "card/controller/arena/ArenaController.h"

#include "platform/app/Runtime.h"

namespace card::arena {

void ArenaController::hideUI() {
  ria::ViewComponent* view = arenaView.get();
  if (!view) return;
  arenaView.reset();
  view->setVisible(false);
  view->dispose();
  if (auto* parent = view->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(view);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

}  // namespace card::arena
