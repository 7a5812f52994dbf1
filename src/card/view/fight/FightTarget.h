#pragma once
#include "card/view/fight/FightScreenCard.h"
#include "platform/core/Trackable.h"

namespace card::fight {

class FightScreenRegion;

// One target of an action: a battle card, or the hero's HP ball of a
// region (an id that names no card stands for that side's hero).
struct FightTarget {
  platform::WeakRef<FightScreenCard> card;
  FightScreenRegion* hpBallOf = nullptr;
};

}  // namespace card::fight
