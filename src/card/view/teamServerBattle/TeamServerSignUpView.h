#pragma once
#include <string>

#include "platform/display/Sprite.h"

namespace card::teamServerBattle {

class TeamServerInfoPanel;

// The sign-up panel: the home server's pairing, the countdown under one of
// its two captions, and the join, bet, match-details, rules and return
// buttons; its tip takes the pairing's place while there is none.
class TeamServerSignUpView : public platform::Sprite {
 public:
  TeamServerSignUpView();
  const char* className() const override { return "TeamServerSignUpView"; }
  void setVsInformation(const std::string& leftNumber, const std::string& leftName, const std::string& rightNumber,
                        const std::string& rightName);
  void setSignUpViewJoinStatus(int phase);
  void setSignUpViewBetStatus(int state);
  void updateTime(const std::string& text);
  platform::Sprite* clip() const { return clip_; }
  void dispose();

 private:
  platform::Sprite* clip_ = nullptr;
  TeamServerInfoPanel* left_ = nullptr;
  TeamServerInfoPanel* right_ = nullptr;
};

}  // namespace card::teamServerBattle
