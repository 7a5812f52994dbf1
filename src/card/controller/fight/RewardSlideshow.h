#pragma once
#include <cstdint>
#include <functional>
#include <string>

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
    // PrevExp, NextExp and UserLevel of its ExtData). Default: exactly
    // that, from FightController's record.
    std::function<void()> battleExperience;
    // Starts the magic-fragment guide (magic chips were given).
    std::function<void()> magicFragmentGuide;
    // After every close, before the battle screen is let go: back to the
    // thief detail after a thief or journey-boss fight whose thief still
    // stands. (The maze-clear slideshow after a maze fight that cleared the
    // layer follows the close by itself.)
    std::function<void()> thiefDetail;

    // The maze-clear slideshow's close: the experience and level of the
    // battle's extra data into the profile (UserInfo.updateUserExp) and the
    // battle record forgotten.
    std::function<void(const Json& extData)> mazeExperience;
    // Whether that update raised the level (UserInfo.isUserUpgrade); the
    // level-up banner then runs done when it has slid away (its SLIDE_OVER).
    std::function<bool()> levelRose;
    std::function<void(std::function<void()> done)> afterLevelBanner;
    // The maze's finished notice (MazeController.showFinishedInfo).
    std::function<void()> mazeFinished;
    // The social ask pop-up, when the social features are on.
    std::function<void()> socialAsk;

    // The arena list screen's cooldown timer (ArenaUI.setTime).
    std::function<void(int seconds)> arenaSetTime;
    // A spend of premium currency (TalkingDataManager.expense).
    std::function<void(const std::string& name, int64_t cash)> expense;
  };
  static void setHooks(Hooks hooks);
  // The hooks in place, for a feature that plugs in its own.
  static Hooks& hooks();

  // Lists as the slideshow takes them; done, when given, runs first at the
  // close.
  static void show(const Json& data, const Json& cards, const Json& runes, const Json& chips, const Json& points,
                   const Json& cardChips, std::function<void()> done = {});
  // The slideshow showing now, or null.
  static award::AwardPopUp* awardPopUp();
  // Takes the showing slideshows down without their callbacks (tests,
  // logout).
  static void reset();

  // The maze-clear slideshow of a battle's extra data (its Clear part): the
  // maze's coins and cards under the maze-clear titles.
  static void showMazeExtraRewards(const Json& extData);
  static award::AwardPopUp* mazeFinalAwardPopUp();

  // Answers of the arena's thief requests: the thief reward opens the
  // slideshow with its cards; the two cooldown purchases clear the
  // cooldown and take the cash spent off the profile (not below 0).
  static void showThievesReward(const Json& answer);
  static void updateTime(const Json& answer);
  static void updateGveFightTime(const Json& answer);
};

}  // namespace card::fight
