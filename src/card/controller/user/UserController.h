#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class Sprite;
}

namespace card::user {

class UserView;
class UserInfoVo;

// Creates the player's role after the first game-server login of a new
// account (sex, nickname, invitation code), plays the introduction film,
// which the player may skip, and then starts the feature controllers. It
// also shows the level-up message after a level rise.
class UserController : public ria::Controller<UserController> {
 public:
  static const ria::ActionTable<UserController>& actions();

  // What this controller reaches of features that are not its own; until
  // they plug in, no word is forbidden, no tutorial stage is current, no
  // deck slot opens, and the banner is a one-tap tip.
  struct Hooks {
    // hasWrongWord of the chat's word filter.
    std::function<bool(const std::string& text)> hasWrongWord;
    // The current stage is a tutorial stage ("1" to "3") with FinishedStage 1.
    std::function<bool()> tutorialStageJustFinished;
    // unlockNewSlot of the deck editor at a level.
    std::function<bool(int32_t level)> unlockNewSlot;
    // The bottom bar's highlight "cardGroup" at (725, 70).
    std::function<void()> highlightDeckButton;
    // The level-up banner: title, body, and what runs when it ends.
    std::function<void(const std::string& title, const std::string& body, std::function<void()> ended)> showBanner;
    // A message box with the text (the nickname's forbidden-word message).
    std::function<void(const std::string& text)> showMessage;
  };
  static void setHooks(Hooks hooks);
  // The hooks in place, for a feature that plugs in its own and leaves the
  // others as they are.
  static Hooks& currentHooks();
  static bool hasWrongWord(const std::string& text);
  static void showMessage(const std::string& text);

  // The film played after the role is created, from the application's files.
  static constexpr const char* kFilm = "cg.flv";

  UserController();
  ~UserController() override;

  // The name-and-password login's requests.
  static constexpr const char* kLoginPath = "login.php?do=Login";
  static constexpr const char* kRegisterPath = "login.php?do=Register";

  // Makes the view once, adds it to the main clip, brings it to the front
  // and shows the screen (-1: the select screen).
  void showView(int screen = -1);
  // The name-and-password login: the select screen, the sign-in form
  // filled with the account saved on this device.
  void init();
  // Signs in at the game server with the account; on success the account
  // is kept (the password sealed) and the game or role creation follows.
  void loginAction(const std::string& userName, const std::string& password);
  // Opens an account at the game server and signs in with it as above.
  void registerAction(const std::string& userName, const std::string& password, const std::string& inviteCode);
  // Sends the role; on success the film plays.
  void startAction(const std::string& nickName, int32_t sex, const std::string& code);
  // Disposes the view and starts the feature controllers.
  void initController();
  // Readies the level-up banner (it is made once and kept).
  void isUpgrade();
  // Shows the level-up banner for the difference between the record as it
  // was and the new profile answer's data.
  void userUpgradeMessage(const UserInfoVo& before, const platform::Json& data);

  UserView* userView() const { return userView_.get(); }
  // The skip button while the film plays.
  platform::Sprite* skipButton() const { return skipBtn_.get(); }
  bool filmPlaying() const { return filmPlaying_; }
  bool upgradeMessageReady() const { return upgradeReady_; }

  // The banner's body: the rises of cost, hero HP and friend limit joined
  // by a comma; empty when none rose.
  static std::string upgradeBody(const UserInfoVo& before, const platform::Json& data);

 private:
  void roleAccepted();
  // Both logins: the checks, the request and what follows a success.
  void accountLogin(const std::string& path, const std::string& userName, const std::string& password,
                    const platform::Json& more);
  void filmEnded();
  void removeSkipButton();

  platform::WeakRef<UserView> userView_;
  platform::WeakRef<platform::Sprite> skipBtn_;
  bool filmPlaying_ = false;
  bool upgradeReady_ = false;
};

}  // namespace card::user
