#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ria/controller/Controller.h"

namespace platform {
class Event;
}
namespace card::util {
class NativeExtensionForFacebook;
}

namespace card::user {

// The one user of the Facebook extension: the login for the passport's
// Facebook login or for binding Facebook to the account, the logout, app
// events, app activation and the interstitial advertisement. A failed or
// cancelled login gives no callback, except a failed bind (see
// setBindFailHandler).
class AndroidFacebookController : public ria::Controller<AndroidFacebookController> {
 public:
  // The settings screen's continuation of a bind (newFBLoginSuccess with
  // the access token and the Facebook user id); unset, a bind login only
  // notes its success in the "facebook" log.
  using BindHandler = std::function<void(const std::string& accessToken, const std::string& userId)>;
  static void setBindHandler(BindHandler handler);
  // A bind login that failed (the settings screen's fbRes); unset, nothing.
  static void setBindFailHandler(std::function<void()> handler);

  AndroidFacebookController();
  ~AndroidFacebookController() override;

  // A Facebook login succeeded in this run.
  bool isLogin = false;
  // The running login is a bind.
  bool isBind = false;

  void login(bool bind = false);
  // Only while logged in: marks it logged out and asks the extension to log
  // out. Before any login it does nothing.
  void logout();
  void appEvents(const std::string& type, const std::string& eventName, const std::string& parameterName1,
                 const std::string& parameter1, const std::string& parameterName2 = "",
                 const std::string& parameter2 = "", const std::string& valueToSum = "");
  void appActivate(const std::string& appId);
  // Only when the local store's advertisement timing allows it.
  void openInterstitialAd(const std::string& placementId);

 private:
  util::NativeExtensionForFacebook& wrapper();
  void onStatus(platform::Event& e);

  std::unique_ptr<util::NativeExtensionForFacebook> wrapper_;
};

}  // namespace card::user
