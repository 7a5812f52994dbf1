#pragma once
#include <memory>
#include <string>

#include "card/model/settings/SettingsInfo.h"
#include "card/view/settings/SettingsView.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::settings {

class FaceBookConnectView;

// The device settings and the settings screen opened from the main menu:
// the switches (kept whole in the local store), the avatar grid of the
// unlocked cards, the paid nickname change, and binding the account to a
// Facebook login or releasing it. A guest account, which has no password
// of its own, binds with the guest placeholder (a secret setting) only after
// the player has said yes to a question.
class SettingsController : public ria::Controller<SettingsController> {
 public:
  // The switch kinds the settings screen sends.
  static constexpr int SETTINGS_OPEN_MUSIC = SettingsView::SETTINGS_OPEN_MUSIC;
  static constexpr int SETTINGS_CLOSE_MUSIC = SettingsView::SETTINGS_CLOSE_MUSIC;
  static constexpr int SETTINGS_OPEN_AUDIO = SettingsView::SETTINGS_OPEN_AUDIO;
  static constexpr int SETTINGS_CLOSE_AUDIO = SettingsView::SETTINGS_CLOSE_AUDIO;
  static constexpr int SETTINGS_OPEN_AUTO_FIGHT = SettingsView::SETTINGS_OPEN_AUTO_FIGHT;
  static constexpr int SETTINGS_CLOSE_AUTO_FIGHT = SettingsView::SETTINGS_CLOSE_AUTO_FIGHT;
  static constexpr int SETTINGS_CHANGE_HEAD_ICON = SettingsView::SETTINGS_CHANGE_HEAD_ICON;

  static constexpr const char* GET_CHANGE_NICK_CASH = "user.php?do=GetChangeNickCash";
  static constexpr const char* CHANGE_NICK = "user.php?do=ChangeNick";
  // The guest placeholder password: a secret setting, never logged.
  static constexpr const char* GUEST_PASSWORD_SETTING = "guest_bind_password";
  static constexpr const char* DEFAULT_GUEST_PASSWORD = "qemvor";
  static constexpr const char* CONNECT_FB_BUSY = "connectFb";

  static const ria::ActionTable<SettingsController>& actions();
  static std::string guestPassword();

  SettingsController();
  ~SettingsController() override;

  // The one settings record.
  SettingsInfo& settingsInfo() const { return SettingsInfo::getInstance(); }
  platform::WeakRef<SettingsView> settingsView;

  // Copies the settings saved in the local store, if any, into the record.
  void init();
  // A new settings screen above the menu.
  void showUI();
  void hideUI() { dispose(); }
  void dispose();
  // Per-frame step: the avatar grid's drag and glide.
  void update();

  // Applies a switch, redraws the screen and saves the whole record.
  void saveSettingsAction(int kind);
  void editHeadIconAction();
  // With the grid showing: hides it and sends the avatar change; otherwise
  // closes the screen.
  void backAction();
  void connectFacebookAction();
  void bandingFBAction(const std::string& password, const std::string& id, const std::string& token,
                       const std::string& isBind);
  void newFBLoginSuccess(const std::string& token, const std::string& id);
  // A Facebook login result: {"loginFail": true} or {"id", "accessToken"}.
  void fbRes(const platform::Json& result);
  void nickAction();
  void dochangenickAction(const std::string& nickName, int price);

  // The confirmation view once made.
  FaceBookConnectView* faceBookConnectView() const { return fbView_.get(); }
  void closeFacebookConnectAction();

 private:
  void startBinding();
  void bindingRes(const std::string& text);
  void redraw();
  bool facebookBound() const;

  platform::WeakRef<FaceBookConnectView> fbView_;
  // The view while it is off the screen; on the screen the main clip holds it.
  std::unique_ptr<FaceBookConnectView> fbHeld_;
};

}  // namespace card::settings
