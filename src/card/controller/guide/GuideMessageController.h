#pragma once
#include <any>
#include <deque>
#include <functional>
#include <string>

#include "card/view/guide/GuideMessage.h"
#include "card/view/shop/ScreenSlot.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::guide {

// The one queue of sliding banners that every feature shows its rewards,
// unlocks and notices through (scrollAlert): each message slides in after
// the one before has slid out. Each message's stop callback runs when it
// has slid in and stopped; the end callback given with the last call runs
// once, when the queue has run out. The banner lives for the program and
// is on the main clip while it has messages.
class GuideMessageController : public ria::Controller<GuideMessageController> {
 public:
  using Callback = std::function<void()>;

  GuideMessageController();
  ~GuideMessageController() override;

  void scrollAlert(std::any item, platform::Json text, int type, Callback overFunc = {}, Callback stopFunc = {});
  // As a tap on the banner: a stopped message slides out.
  void alertContinue();
  // The level-up message, on a banner of its own (not queued): the title
  // and the details slide in over the main clip; ended runs when the banner
  // has slid out and gone.
  void levelUpMessage(const std::string& title, const std::string& details, Callback ended);

  // Takes both banners down and forgets their messages and callbacks
  // (logout).
  void reset();

  GuideMessage* alert() const { return alert_.get(); }
  GuideMessage* upgradeMessage() const { return upgrade_.get(); }
  size_t queued() const { return queue_.size(); }

 private:
  void stopped();
  void over();

  shop::ScreenSlot<GuideMessage> alert_;
  shop::ScreenSlot<GuideMessage> upgrade_;
  bool listening_ = false;
  std::deque<Callback> queue_;
  Callback overFunc_;
  Callback upgradeEnded_;
};

}  // namespace card::guide
