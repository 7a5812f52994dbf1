/*
 * Keeps track of one skill panel as its ownership moves. While it is on no display held_ owns it;
 * showDesc passes it to a container and guideDesc to the caller. The weak desc_ follows it from
 * held_ to the container, and closeDesc uses both to find out where the panel is.
 */
#include "card/controller/guide/GuideSkillDescController.h"

#include "card/controller/dialog/DialogController.h"
#include "card/view/guide/GuideSkillDescView.h"
#include "platform/app/Runtime.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/Timer.h"

namespace card::guide {

GuideSkillDescView* GuideSkillDescController::make() {
  if (GuideSkillDescView* d = desc_.get()) return d;
  held_ = std::make_unique<GuideSkillDescView>();
  held_->setContainer(this);
  desc_ = held_.get();
  // The click listener belongs to the panel, so a new panel needs its own.
  listening_ = false;
  return held_.get();
}

void GuideSkillDescController::init(int cardId, int skillId) { make()->addInfo(cardId, skillId); }

std::unique_ptr<GuideSkillDescView> GuideSkillDescController::guideDesc() {
  // A panel already on display is forgotten too: it stays in its container, and closeDesc no
  // longer reaches it.
  desc_.reset();
  onClick_ = nullptr;
  return std::move(held_);
}

void GuideSkillDescController::showDesc(int cardId, int skillId, platform::DisplayObjectContainer* container,
                                        std::function<void()> onClick) {
  GuideSkillDescView* d = make();
  if (!container) container = dialog::DialogController::mainClip();
  // With no container at all the panel is still filled, but stays in held_.
  if (container) {
    if (held_)
      container->addChild(std::move(held_));
    else
      container->addChild(d);
  }
  d->addInfo(cardId, skillId);
  if (!onClick) return;
  onClick_ = std::move(onClick);
  if (listening_) return;
  listening_ = true;
  platform::WeakRef<GuideSkillDescView> panel(d);
  d->addEventListener(platform::MouseEvent::CLICK, [this, panel](platform::Event&) {
    // Only the panel held reacts; one handed over or closed is left alone.
    if (!panel || panel.get() != desc_.get()) return;
    std::function<void()> done = std::move(onClick_);
    onClick_ = nullptr;
    if (done) done();
    // The callback may have closed this panel or made another, so only a panel that is still the
    // current one is closed.
    if (panel && panel.get() == desc_.get()) closeDesc();
  });
}

void GuideSkillDescController::closeDesc() {
  GuideSkillDescView* d = desc_.get();
  desc_.reset();
  onClick_ = nullptr;
  if (held_) {
    held_.reset();
    return;
  }
  if (d && d->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = d->parent()->removeChild(d);
    // The close may come from the panel's own tap.
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
  }
}

void GuideSkillDescController::closeDescDelay(double ms) {
  platform::setTimeout([] { GuideSkillDescController::getInstance().closeDesc(); }, ms);
}

}  // namespace card::guide
