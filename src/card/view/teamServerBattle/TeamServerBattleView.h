#pragma once
#include <string>

#include "ria/view/ViewComponent.h"

namespace platform {
class Event;
}

namespace card::teamServerBattle {

class TeamServerSignUpView;
class TeamServerOverView;
class TeamServerBattleVsView;

// The cross-server screen between the lobby and the battle map: the sign-
// up panel, the over panel or the bracket, one at a time, with the rules
// above them. Its taps become the controller's actions.
class TeamServerBattleView : public ria::ViewComponent {
 public:
  TeamServerBattleView();
  ~TeamServerBattleView() override;
  const char* className() const override { return "TeamServerBattleView"; }

  void openSignUpView();
  void setServersInfo(const std::string& leftNumber, const std::string& leftName, const std::string& rightNumber,
                      const std::string& rightName);
  void setSignUpViewBetStatus(int state);
  void setSignUpViewJoinStatus(int phase);
  void updateTeamServerBattleTime();
  void openMatchInfosView();
  void openOverView();
  void closeMatchInfosView();
  void closeSignUpPanel();
  void closeOverPanel();
  void update();
  // Closes and frees the panels and stops taking taps; the controller takes
  // the screen off its parent.
  void dispose() override;

  TeamServerSignUpView* signUp() const { return signUp_; }
  TeamServerOverView* over() const { return over_; }
  TeamServerBattleVsView* bracket() const { return bracket_; }
  platform::Sprite* rules() const { return rules_; }
  bool signUpShown() const;
  bool overShown() const;
  bool bracketShown() const;

 private:
  void tapped(platform::Event& e);
  void close(platform::DisplayObject* panel);
  void showPanel(platform::DisplayObject* panel);

  TeamServerSignUpView* signUp_ = nullptr;
  TeamServerOverView* over_ = nullptr;
  TeamServerBattleVsView* bracket_ = nullptr;
  platform::Sprite* rules_ = nullptr;
  bool listening_ = true;
};

}  // namespace card::teamServerBattle
