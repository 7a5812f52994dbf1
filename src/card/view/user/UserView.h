#pragma once
#include <regex>
#include <string>

#include "ria/view/ViewComponent.h"

namespace platform {
class Event;
class Sprite;
}  // namespace platform

namespace card::user {

// The account screen: the role-creation screen mc_CreateRoleUI, which the
// passport login opens for an account without a role (sex, nickname and,
// where the server allows it, an invitation code; "start" goes to the
// controller's startAction), and the screens of the name-and-password
// login: mc_SelectUI (sign in or register), mc_LoginUI ("login" with the
// user name and password) and mc_RegisterUI ("register" with them and the
// invitation code). Their user names lose every abuse word as they are
// typed.
class UserView : public ria::ViewComponent {
 public:
  static constexpr int UI_LOGIN = 0;
  static constexpr int UI_REGISTER = 1;
  static constexpr int UI_CREATE_ROLE = 2;
  static constexpr int UI_SELECT = 3;

  UserView();
  ~UserView() override;
  const char* className() const override { return "UserView"; }

  // Removes every screen and adds the given one; the role-creation screen
  // also hides the random-name button, shows the male figure, sets the
  // invitation parts from isShowInvite and puts the focus on the nickname.
  void showUI(int screen);
  void hideAllUI();
  void dispose() override;

  // 0 male, 1 female.
  int sex() const { return sex_; }
  // The screen of that constant, shown or not; nullptr for another number.
  platform::Sprite* screen(int screen) const;

  // The abuse-word pattern the legion slogans use: case-sensitive, found
  // anywhere in a text, alternatives tried in their stored order.
  static const std::regex& reg();
  // Every match of reg() replaced by "**".
  static std::string maskAbuse(const std::string& text);

 private:
  // One of the four screens: made once with the view, held here while
  // another is shown.
  struct Screen {
    platform::WeakRef<platform::Sprite> ui;
    std::unique_ptr<platform::Sprite> held;
  };
  void onTap(platform::Event& e);
  void onAdded();
  void chooseSex(int sex);
  void accountTap(const std::string& part);
  void keepUserNameClean(platform::Sprite* ui);

  Screen screens_[4];
  platform::WeakRef<platform::Sprite> createRole_;
  int sex_ = 0;
  bool reported_ = false;
};

}  // namespace card::user
