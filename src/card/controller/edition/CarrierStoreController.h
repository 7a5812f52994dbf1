#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ria/controller/Controller.h"

namespace card::util {
class CustomWebView;
}

namespace card::edition {

// A Korean carrier's Android store: a web login page whose result (after
// "#") goes to the platform passport, and a logout page.
class CarrierStoreController : public ria::Controller<CarrierStoreController> {
 public:
  // Settings: the carrier's login page and the application's URL scheme.
  static constexpr const char* kLoginPageSetting = "carrier_login_page";
  static constexpr const char* kSchemeSetting = "carrier_scheme";

  CarrierStoreController();
  ~CarrierStoreController() override;

  // When set, the page loader shows no busy overlay; nothing sets it.
  std::function<void()> clear_logoview;

  void login();
  void logOut(const std::string& url);
  // A finished page address of the login page.
  void webLoginFinished(const std::string& address);
  util::CustomWebView* webView() const { return webView_.get(); }

 private:
  bool makeWebView();
  void closeWebView();
  std::unique_ptr<util::CustomWebView> webView_;
};

}  // namespace card::edition
