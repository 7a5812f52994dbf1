#include "card/controller/fight/FightController.h"

#include "card/controller/fight/RewardSlideshow.h"
#include "platform/app/Runtime.h"
#include "platform/display/DisplayObjectContainer.h"

namespace card::fight {

void FightController::resetFight() {
  platform::Sprite* view = fightView.get();
  if (!view) return;
  isPause = false;
  fightView.reset();
  if (auto* parent = view->parent()) {
    // The call may come from inside one of the screen's own handlers.
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(view);
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

void FightController::showRewards(const platform::Json& data, const platform::Json& cards, const platform::Json& runes,
                                  const platform::Json& chips, const platform::Json& points,
                                  const platform::Json& cardChips, std::function<void()> done) {
  RewardSlideshow::show(data, cards, runes, chips, points, cardChips, std::move(done));
}

void FightController::rewardPopupClose() { fightView.reset(); }

}  // namespace card::fight
