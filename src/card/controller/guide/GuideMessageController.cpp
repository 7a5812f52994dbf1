/*
 * Runs two sliding banners: one fed from a queue of messages, the other for the level-up message
 * alone. scrollAlert starts or extends the queue; the banner's slide events then come back through
 * stopped and over, which take entries off queue_ and run the callbacks. An empty queue_ means
 * that the next message has to start the banner afresh.
 */
#include "card/controller/guide/GuideMessageController.h"

#include "card/controller/dialog/DialogController.h"
#include "card/util/slide/SlideEvent.h"

namespace card::guide {

GuideMessageController::GuideMessageController() = default;

GuideMessageController::~GuideMessageController() {
  alert_.drop();
  upgrade_.drop();
}

void GuideMessageController::scrollAlert(std::any item, platform::Json text, int type, Callback overFunc,
                                         Callback stopFunc) {
  GuideMessage* banner = alert_.make();
  if (queue_.empty()) {
    banner->setMsg({std::move(item)}, {std::move(text)}, {type});
    // The flag is not cleared by reset, so the two listeners are added once however often the
    // queue empties and refills.
    if (!listening_) {
      listening_ = true;
      banner->addEventListener(util::SlideEvent::SLIDE_OVER, [this](platform::Event&) { over(); });
      banner->addEventListener(util::SlideEvent::SLIDE_STOP, [this](platform::Event&) { stopped(); });
    }
    alert_.show(dialog::DialogController::mainClip());
  } else {
    banner->addMessage(std::move(item), std::move(text), type);
  }
  overFunc_ = std::move(overFunc);
  // Pushed even when the callback is empty, because the queue's emptiness decides how the next
  // message is given to the banner.
  queue_.push_back(std::move(stopFunc));
}

void GuideMessageController::alertContinue() {
  if (GuideMessage* banner = alert_.get()) banner->slideOut();
}

void GuideMessageController::stopped() {
  if (queue_.empty()) return;
  Callback stop = std::move(queue_.front());
  queue_.pop_front();
  if (stop) stop();
}

void GuideMessageController::over() {
  if (!queue_.empty()) queue_.pop_front();
  // A callback may queue the next message at once.
  Callback end = overFunc_;
  // Hidden before the end callback runs; the other way round, a message queued by that callback
  // would be hidden at once.
  if (queue_.empty()) alert_.hide();
  if (end) end();
}

void GuideMessageController::levelUpMessage(const std::string& title, const std::string& details, Callback ended) {
  GuideMessage* banner = upgrade_.get();
  if (!banner) {
    banner = upgrade_.make();
    banner->addEventListener(util::SlideEvent::SLIDE_OVER, [this](platform::Event&) {
      upgrade_.hide();
      // Taken out and cleared first, so that a callback which shows another level-up message keeps
      // the new callback.
      Callback done = std::move(upgradeEnded_);
      upgradeEnded_ = nullptr;
      if (done) done();
    });
  }
  upgradeEnded_ = std::move(ended);
  banner->setMsg({platform::Json(title)}, {platform::Json(details)}, {GuideMessage::USER_UPGRADE});
  upgrade_.show(dialog::DialogController::mainClip());
}

}  // namespace card::guide

namespace card::guide {

void GuideMessageController::reset() {
  queue_.clear();
  overFunc_ = nullptr;
  upgradeEnded_ = nullptr;
  alert_.hide();
  upgrade_.hide();
}

}  // namespace card::guide
