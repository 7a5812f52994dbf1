#pragma once
#include <string>

#include "ria/view/ViewComponent.h"

namespace card::settings {

class FacebookConnectMc;

// The confirmation of a Facebook binding or its release: the account name
// and a password field. A guest account (its user name is the device id)
// has no password of its own: the field holds the guest placeholder and the
// view is not shown; the controller asks the player with a dialog instead.
class FaceBookConnectView : public ria::ViewComponent {
 public:
  static constexpr const char* UNBIND = "unBind";

  FaceBookConnectView();
  const char* className() const override { return "FaceBookConnectView"; }

  // Prepares the view for the current account: user name, direction (the
  // login type holds "facebook": a release) and the password field.
  void updateInfo(const std::string& userName, const std::string& loginType, bool guest,
                  const std::string& guestPassword);
  void setFbInfo(const std::string& id, const std::string& token);
  // Sends "bandingFB" with the password, id, token and direction.
  void onConfirm();

  // "unBind" when the account is bound already, else "".
  std::string isBind;
  // The view is meant to be shown (a registered account).
  bool shown = false;
  std::string fbId;
  std::string fbToken;
  FacebookConnectMc* ui() const { return ui_; }

 private:
  FacebookConnectMc* ui_ = nullptr;
};

}  // namespace card::settings
