/*
 * Passes login, event and advertising requests to the social network's native extension by
 * function name, and repeats its login and logout statuses to its own listeners. The context is
 * made once in the constructor and lives as long as the object. Without one, call answers null and
 * requests do nothing.
 */
#include "card/util/NativeExtensionForFacebook.h"

#include <nlohmann/json.hpp>

#include "card/util/DesktopNativeBridges.h"
#include "platform/events/StatusEvent.h"
#include "platform/ports/NativeExtensions.h"
#include "platform/ports/Ports.h"

namespace card::util {

NativeExtensionForFacebook::NativeExtensionForFacebook() {
  DesktopNativeBridges::ensureInstalled();
  context_ = platform::Ports::nativeExtensions().createContext(EXTENSION_ID);
  if (!context_) return;
  context_->on<platform::StatusEvent>(
      platform::StatusEvent::STATUS,
      [this](platform::StatusEvent& e) {
        // Other statuses, such as an "exception" for an unavailable function, are dropped here, so
        // listeners hear nothing of them.
        if (e.code != LOGIN_SUCCESS && e.code != LOGIN_FAIL && e.code != LOGOUT) return;
        platform::StatusEvent out(platform::StatusEvent::STATUS, e.code, e.level);
        dispatchEvent(out);
      },
      this);
}

NativeExtensionForFacebook::~NativeExtensionForFacebook() {
  if (!context_) return;
  // The listener captures this object, so it has to be gone before the object is.
  context_->removeListenersOf(this);
  context_->dispose();
}

platform::Json NativeExtensionForFacebook::call(const std::string& function, platform::Json args) {
  if (!context_) return nullptr;
  return context_->call(function, args);
}

void NativeExtensionForFacebook::login() { call("login", platform::Json::array()); }

void NativeExtensionForFacebook::logout() { call("logout", platform::Json::array()); }

void NativeExtensionForFacebook::createKeyhashes(const std::string& packageName) {
  // The function names, spaces included, are the keys the extension is called by and must match
  // its own exactly.
  call("create keyhashes", platform::Json::array({packageName}));
}

void NativeExtensionForFacebook::appEvents(const std::string& type, const std::string& eventName,
                                           const std::string& firstName, const std::string& firstValue,
                                           const std::string& secondName, const std::string& secondValue,
                                           const std::string& valueToSum) {
  // All seven texts are sent in this fixed order, even empty ones, since the receiver gets them by
  // position only.
  call("app events",
       platform::Json::array({type, eventName, firstName, firstValue, secondName, secondValue, valueToSum}));
}

void NativeExtensionForFacebook::appActivate(const std::string& applicationId) {
  call("app activate", platform::Json::array({applicationId}));
}

void NativeExtensionForFacebook::openInterstitialAd(const std::string& placementId) {
  call("Audience Network", platform::Json::array({placementId}));
}

// "abc,123,x" gives "abc" and "123"; whatever follows a second comma is ignored. Without a comma
// the whole text is the first part and the second is empty.
std::pair<std::string, std::string> NativeExtensionForFacebook::splitLogin(const std::string& level) {
  size_t comma = level.find(',');
  if (comma == std::string::npos) return {level, ""};
  size_t next = level.find(',', comma + 1);
  return {level.substr(0, comma), level.substr(comma + 1, next == std::string::npos ? next : next - comma - 1)};
}

}  // namespace card::util
