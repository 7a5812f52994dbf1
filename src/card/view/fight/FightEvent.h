#pragma once
#include <string>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/events/Event.h"

namespace card::fight {

class FightScreenCard;

// The event of the battle screen. Its parts raise the ends of their
// animations with it (bubbling, so the controller listens on the screen
// alone), and the screen raises the player's requests with it.
class FightEvent : public platform::Event {
 public:
  static constexpr const char* FIGHT_FINISH_SINGLE_CARD_MOVE = "fightFinishSingleCardMove";
  static constexpr const char* FIGHT_FINISH_MULTI_CARD_MOVE = "fightFinishMultiCardMove";
  static constexpr const char* FIGHT_AREA_CHANGED = "fightAreaChanged";
  static constexpr const char* FIGHT_CARD_REGION_ANIMATION_OVER = "fightCardRegionAnimationOver";
  static constexpr const char* FIGHT_FINISH_ALL_SKILL_EFFECT = "fightFinishAllSkillEffect";
  static constexpr const char* FIGHT_ROUND_CHANGE_OVER = "fightRoundChangeOver";
  static constexpr const char* FIGHT_REQUEST_ROUND_DATA = "fightRequestRoundData";
  static constexpr const char* FIGHT_CLICK_RESULT = "fightClickResult";
  static constexpr const char* FIGHT_GUIDE_STEP = "fightGuideStep";
  static constexpr const char* FIGHT_RESET_CARD_POS = "fightResetCardPos";

  explicit FightEvent(std::string type, bool bubbles = true) : platform::Event(std::move(type), bubbles) {}

  // FIGHT_REQUEST_ROUND_DATA: 1 plays cardList now, 0 hands the rest of the
  // battle to automatic play.
  int isManual = 0;
  // The chosen hand cards in the order of choice; may be empty.
  std::vector<platform::WeakRef<FightScreenCard>> cardList;
};

}  // namespace card::fight
