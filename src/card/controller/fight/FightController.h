#pragma once

#include <functional>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"
#include "ria/controller/Controller.h"

namespace card::fight {

// Battle playback. So far it offers what the application shell calls: the
// way out of a battle left on screen by an earlier login, and the pause
// flag that the card popup sets; reading and playing battle records comes
// with the battle feature.
class FightController : public ria::Controller<FightController> {
 public:
  // While true (and the battle is not a live one) the battle stands still.
  // A new battle starts with it false.
  bool isPause = false;

  // The battle screen, set when a battle record is read and held until the
  // battle's reward slideshow closes. The main clip owns it; this only
  // points at it.
  platform::WeakRef<platform::Sprite> fightView;

  // Leaves a battle that is on screen at once (the screen removed and
  // released, the battle state cleared); nothing without one.
  void resetFight();

  // The reward slideshow (RewardSlideshow; an open one is taken down
  // without its callback); done runs first when it closes.
  void showRewards(const platform::Json& data, const platform::Json& cards, const platform::Json& runes,
                   const platform::Json& chips, const platform::Json& points, const platform::Json& cardChips,
                   std::function<void()> done = {});
  // The slideshow closed: the battle screen is forgotten, so the next
  // battle record starts a battle.
  void rewardPopupClose();
};

}  // namespace card::fight
