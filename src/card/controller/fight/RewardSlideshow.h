#pragma once
#include <functional>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"

namespace card::award {
class AwardPopUp;
}

namespace card::fight {

// The battle controller's reward slideshow, which most features open
// through FightController::showRewards: at most one at a time (a second
// one takes the first down without its callback), and its close is the end
// of a battle: the battle's experience reaches the profile and the battle
// controller lets go of its battle screen.
class RewardSlideshow {
 public:
  using Json = platform::Json;

  // What the slideshow's close reaches of the battle and the other
  // features. Empty hooks do nothing.
  struct Hooks {
    // Puts the last battle's experience and level into the profile when the
    // battle record has extra data (UserInfo.updateUserExp with Exp,
    // PrevExp, NextExp and UserLevel of its ExtData).
    std::function<void()> battleExperience;
    // Starts the magic-fragment guide (magic chips were given).
    std::function<void()> magicFragmentGuide;
    // After every close, before the battle screen is let go: back to the
    // thief detail after a thief or journey-boss fight whose thief still
    // stands, or the maze-clear slideshow after a maze fight that cleared it.
    std::function<void()> afterClose;
  };
  static void setHooks(Hooks hooks);

  // Lists as the slideshow takes them; done, when given, runs first at the
  // close.
  static void show(const Json& data, const Json& cards, const Json& runes, const Json& chips, const Json& points,
                   const Json& cardChips, std::function<void()> done = {});
  // The slideshow showing now, or null.
  static award::AwardPopUp* awardPopUp();
  // Takes a showing slideshow down without its callback (tests, logout).
  static void reset();
};

}  // namespace card::fight
