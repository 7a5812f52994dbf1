#pragma once
#include <string>

#include "platform/display/Sprite.h"

namespace card::teamServerBattle {

class TeamServerInfoPanel;

// The over panel after a finished map battle: the two servers, their
// crystal totals and the winner's crown, with the rank, rules and return
// buttons.
class TeamServerOverView : public platform::Sprite {
 public:
  static constexpr double kSuccessLeftX = 19.85;
  static constexpr double kSuccessRightX = 717.55;

  TeamServerOverView();
  const char* className() const override { return "TeamServerOverView"; }
  // 0 the left (blue) side, 1 the right (red) one, anything else none.
  void setSuccessTag(int side);
  void setStoneNum(int32_t left, int32_t right);
  void setVsInformation(const std::string& leftNumber, const std::string& leftName, const std::string& rightNumber,
                        const std::string& rightName);
  platform::Sprite* clip() const { return clip_; }
  void dispose();

 private:
  platform::Sprite* clip_ = nullptr;
  TeamServerInfoPanel* left_ = nullptr;
  TeamServerInfoPanel* right_ = nullptr;
};

}  // namespace card::teamServerBattle
