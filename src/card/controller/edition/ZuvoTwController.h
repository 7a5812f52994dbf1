#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ria/controller/Controller.h"

namespace card::util {
class CustomWebView;
}

namespace card::edition {

// The publisher Zuvo's traditional-Chinese edition: a signed payment page
// in a web view, the receipt deposit, the kit's login status and a web
// login page handler (which nothing opens).
class ZuvoTwController : public ria::Controller<ZuvoTwController> {
 public:
  // Settings: the publisher's signing key (32 upper-case hexadecimal
  // digits), its payment host and the game's server prefix.
  static constexpr const char* kSignKeySetting = "zuvo_tw_sign_key";
  static constexpr const char* kPayHostSetting = "zuvo_tw_pay_host";
  static constexpr const char* kServerPrefixSetting = "zuvo_tw_server_prefix";

  ZuvoTwController();
  ~ZuvoTwController() override;

  int32_t zuvoId = 0;
  std::string zuvoUserId;
  std::string transactionId;

  // Opens the signed payment page over the stage.
  void androidPurchase(const std::string& serverId, const std::string& creditId, const std::string& userId);
  // The page's address at a given time in milliseconds.
  static std::string purchaseAddress(const std::string& serverId, const std::string& creditId,
                                     const std::string& userId, const std::string& timeMs);
  void deposit(const std::string& receipt, const std::string& transactionId);
  void onStatus(const std::string& code, const std::string& level);
  // A login page's finished address.
  void webLoginFinished(const std::string& address);

  util::CustomWebView* webView() const { return webView_.get(); }

  void init() {}
  void loginZuvo() {}
  void showZuvoBtn() {}
  void setToken(const std::string&) {}
  void setFbUrl(const std::string&) {}
  void fbInvite() {}
  void ShareWithBmp(const std::string&, const std::string&) {}
  void Share(const std::string&) {}
  void buyProduct(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                  const std::string&, const std::string&) {}
  void logout() {}

 private:
  void closeWebView();
  std::unique_ptr<util::CustomWebView> webView_;
};

}  // namespace card::edition
