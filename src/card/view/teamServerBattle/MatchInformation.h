#pragma once

#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/display/Sprite.h"

namespace card::teamServerBattle {

// A row of the plain list of pairs: the blue and the red server joined by
// two thin white lines to the match's bet button. Its children take no
// taps; the bracket asks isClickIn where a tap on the row landed.
class MatchInformation : public platform::Sprite {
 public:
  static constexpr int STATUS_NOT_BET = 0;
  static constexpr int STATUS_BET = 1;
  static constexpr int STATUS_BETED = 2;

  MatchInformation();
  const char* className() const override { return "MatchInformation"; }
  void setData(const MatchVo& match);
  void update(int state);
  // A tap at this stage point lies on a shown, un-greyed bet button.
  bool isClickIn(double stageX, double stageY) const;
  const MatchVo& obj() const { return obj_; }
  platform::Sprite* clip() const { return clip_; }
  platform::Sprite* lines() const { return lines_; }
  void dispose() {}

 private:
  MatchVo obj_;
  platform::Sprite* lines_ = nullptr;
  platform::Sprite* clip_ = nullptr;
};

}  // namespace card::teamServerBattle
