#include "card/controller/stage/StageController.h"

#include "card/view/bottomBar/BottomBar.h"
#include "platform/app/Runtime.h"
#include "ria/utils/Singleton.h"

namespace card::stage {

void StageController::hideUI() {
  if (ria::ViewComponent* view = stageView.get()) {
    stageView.reset();
    view->dispose();
    if (auto* parent = view->parent()) {
      std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(view);
      if (auto* rt = platform::Runtime::currentOrNull())
        rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    }
  }
  using bottomBar::BottomBar;
  ria::Singleton::getInstance<BottomBar>().setOptions(
      {BottomBar::BTN_MENU, BottomBar::BTN_MALL, BottomBar::BTN_CARD_GROUP, BottomBar::BTN_FRIEND});
}

}  // namespace card::stage
