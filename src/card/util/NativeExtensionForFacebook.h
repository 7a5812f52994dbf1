#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Json.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ports/NativeExtensionContext.h"

namespace card::util {

// The wrapper of the social network's extension. Its statuses
// "loginSuccess" (level: the access token and the user id joined by ","),
// "loginFail" and "logout" reach this wrapper's listeners unchanged, as
// platform::StatusEvent; every other status is dropped. The access token is
// a secret: it is never logged.
class NativeExtensionForFacebook : public platform::EventDispatcher {
 public:
  static constexpr const char* EXTENSION_ID = "com.facebook.android";
  static constexpr const char* LOGIN_SUCCESS = "loginSuccess";
  static constexpr const char* LOGIN_FAIL = "loginFail";
  static constexpr const char* LOGOUT = "logout";

  NativeExtensionForFacebook();
  ~NativeExtensionForFacebook() override;

  void login();
  void logout();
  void createKeyhashes(const std::string& packageName);
  void appEvents(const std::string& type, const std::string& eventName, const std::string& firstName,
                 const std::string& firstValue, const std::string& secondName = "", const std::string& secondValue = "",
                 const std::string& valueToSum = "");
  void appActivate(const std::string& applicationId);
  void openInterstitialAd(const std::string& placementId);

  // The access token and the user id of a "loginSuccess" level.
  static std::pair<std::string, std::string> splitLogin(const std::string& level);

 private:
  platform::Json call(const std::string& function, platform::Json args);

  std::unique_ptr<platform::NativeExtensionContext> context_;
};

}  // namespace card::util
