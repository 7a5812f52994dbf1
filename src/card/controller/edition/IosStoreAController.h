#pragma once
#include <string>

#include "ria/controller/Controller.h"

namespace card::edition {

// An iOS store channel of another edition. The application's logout clears
// its login flag, which its kit's "loginSuccessFinished" would set.
class IosStoreAController : public ria::Controller<IosStoreAController> {
 public:
  std::string amount;
  std::string payInfo;
  bool isLogin = false;

  void logout() { isLogin = false; }
  // Asks the game server for a bill number under the busy overlay.
  void pay(const std::string& amount, const std::string& payInfo);
  void onStatus(const std::string& code, const std::string&) {
    if (code == "loginSuccessFinished") isLogin = true;
  }
  void init() {}
  void login() {}
  void log(int, const std::string&, const std::string&, const std::string&) {}
  std::string getToken() const { return ""; }
  void refreshToken() {}
  void setInvokeUrl(const std::string&) {}
};

}  // namespace card::edition
