#include "card/controller/user/AndroidFacebookController.h"

#include "card/util/NativeExtensionForFacebook.h"

namespace card::user {

AndroidFacebookController::AndroidFacebookController() = default;
AndroidFacebookController::~AndroidFacebookController() = default;

util::NativeExtensionForFacebook& AndroidFacebookController::wrapper() {
  if (!wrapper_) wrapper_ = std::make_unique<util::NativeExtensionForFacebook>();
  return *wrapper_;
}

void AndroidFacebookController::logout() {
  if (!isLogin) return;
  isLogin = false;
  wrapper().logout();
}

}  // namespace card::user
