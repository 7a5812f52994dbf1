/*
 * Passes Facebook requests to the native extension and turns its login statuses into the next step
 * of a sign-in or an account bind. login() records which of the two is running, and onStatus()
 * later reads that flag to choose the receiver. The two bind handlers are static, so they can be
 * set before the controller exists.
 */
#include "card/controller/user/AndroidFacebookController.h"

#include "card/controller/user/PassportController.h"
#include "card/util/NativeExtensionForFacebook.h"
#include "platform/core/Log.h"
#include "platform/events/StatusEvent.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::user {

namespace {
AndroidFacebookController::BindHandler& bindHandler() {
  // Allocated once and not deleted, so the handler remains usable even while other statics are
  // being destroyed at exit.
  static auto* h = new AndroidFacebookController::BindHandler;
  return *h;
}
}  // namespace

void AndroidFacebookController::setBindHandler(BindHandler handler) { bindHandler() = std::move(handler); }

namespace {
std::function<void()>& bindFailHandler() {
  static auto* h = new std::function<void()>;
  return *h;
}
}  // namespace

void AndroidFacebookController::setBindFailHandler(std::function<void()> handler) {
  bindFailHandler() = std::move(handler);
}

AndroidFacebookController::AndroidFacebookController() = default;
AndroidFacebookController::~AndroidFacebookController() = default;

// The extension is created on first use, and the status listener is attached with it, exactly once
// and before any request goes out.
util::NativeExtensionForFacebook& AndroidFacebookController::wrapper() {
  if (!wrapper_) {
    wrapper_ = std::make_unique<util::NativeExtensionForFacebook>();
    wrapper_->addEventListener(
        platform::StatusEvent::STATUS, [this](platform::Event& e) { onStatus(e); }, false, 0, this);
  }
  return *wrapper_;
}

void AndroidFacebookController::login(bool bind) {
  // Set before the request, because onStatus() depends on it when the answer arrives.
  isBind = bind;
  wrapper().login();
}

void AndroidFacebookController::onStatus(platform::Event& e) {
  auto* status = e.as<platform::StatusEvent>();
  // Only a failed bind with a handler set is reported; other failures fall through to the next
  // test and end there.
  if (status && status->code == util::NativeExtensionForFacebook::LOGIN_FAIL && isBind && bindFailHandler()) {
    bindFailHandler()();
    return;
  }
  if (!status || status->code != util::NativeExtensionForFacebook::LOGIN_SUCCESS) return;
  const auto [accessToken, userId] = util::NativeExtensionForFacebook::splitLogin(status->level);
  // Set for both kinds of login and ahead of the handlers, so a logout() called from one of them
  // takes effect.
  isLogin = true;
  if (!isBind) {
    // The passport takes the user id before the token, the bind handler the token first. All are
    // strings, so the compiler would not notice a swap.
    PassportController::getInstance().showAction("udid", userId, "facebook", accessToken);
  } else if (bindHandler()) {
    bindHandler()(accessToken, userId);
  } else {
    platform::Log::info("facebook", "a bind login succeeded; the settings screen is not there to continue it");
  }
}

void AndroidFacebookController::logout() {
  // This test also keeps a logout without a login from creating the extension.
  if (!isLogin) return;
  isLogin = false;
  wrapper().logout();
}

void AndroidFacebookController::appEvents(const std::string& type, const std::string& eventName,
                                          const std::string& parameterName1, const std::string& parameter1,
                                          const std::string& parameterName2, const std::string& parameter2,
                                          const std::string& valueToSum) {
  wrapper().appEvents(type, eventName, parameterName1, parameter1, parameterName2, parameter2, valueToSum);
}

void AndroidFacebookController::appActivate(const std::string& appId) { wrapper().appActivate(appId); }

void AndroidFacebookController::openInterstitialAd(const std::string& placementId) {
  if (!ria::ShareObjManager::getInstance().isShowTimeAD()) return;
  wrapper().openInterstitialAd(placementId);
}

}  // namespace card::user
