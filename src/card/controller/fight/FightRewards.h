#pragma once
#include "card/vo/fight/ExtDatas.h"
#include "card/vo/fight/RewardArray.h"

namespace card::fight {

// The three builders of the reward array, by fight type: the stage's bonus
// texts ("Coins_100", "Card_2011" ...), the maze's award, and the award
// lists of every other fight type.
class FightRewards {
 public:
  static RewardArray stage(const ExtDatas& ext);
  static RewardArray maze(const ExtDatas& ext);
  static RewardArray list(const ExtDatas& ext);
};

}  // namespace card::fight
