#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "card/vo/card/CardVo.h"
#include "platform/display/Sprite.h"

namespace card::fight {

// What the playback asks of one battle card on the screen. The battle
// screen makes the cards (FightScreen::makeCard); the playback keeps them by
// UUID for the whole battle and tells them what to show. Every change or
// pose is stepped by the card region that holds the card, which reports the
// end with a FightEvent.
class FightScreenCard : public platform::Sprite {
 public:
  std::string UUID;
  int32_t UserCardId = 0;
  // The card's own copy of the static record, with the battle's figures
  // written over it.
  std::shared_ptr<card::CardVo> cardVo;
  // Rounds before the card can be played from the hand; 0 playable.
  int32_t curWait = 0;
  // How far the attack pose moves the card: 10 in the lower region, -10 in
  // the upper one.
  int32_t attackOffset = 10;

  // The attack pose and its undoing; they come in pairs.
  virtual void attack() = 0;
  virtual void reset() = 0;
  // Starts showing an attack or HP change of that amount.
  virtual void atkChanged(int32_t value) = 0;
  virtual void hpChanged(int32_t value) = 0;
  // curWait becomes n and is shown.
  virtual void setWaitTime(int32_t n) { curWait = n; }
  // Shows curWait.
  virtual void updateWait() {}
  // Shows the figures of the record again and ends any change or fade.
  virtual void resetData() { curWait = cardVo ? cardVo->Wait : 0; }
};

}  // namespace card::fight
