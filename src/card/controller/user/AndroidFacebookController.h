#pragma once
#include <memory>

#include "ria/controller/Controller.h"

namespace card::util {
class NativeExtensionForFacebook;
}

namespace card::user {

// The one user of the Facebook extension. So far it offers the logout that
// the application runs at every logout and the login flag it rests on; the
// Facebook login and binding come with the accounts feature.
class AndroidFacebookController : public ria::Controller<AndroidFacebookController> {
 public:
  AndroidFacebookController();
  ~AndroidFacebookController() override;

  // A Facebook login succeeded in this run.
  bool isLogin = false;
  // The running login is a bind.
  bool isBind = false;

  // Only while logged in: marks it logged out and asks the extension to log
  // out. Before any login it does nothing.
  void logout();

 private:
  util::NativeExtensionForFacebook& wrapper();

  std::unique_ptr<util::NativeExtensionForFacebook> wrapper_;
};

}  // namespace card::user
