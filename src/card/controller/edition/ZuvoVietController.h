#pragma once
#include <string>

#include "ria/controller/Controller.h"

namespace card::edition {

// The publisher Zuvo's Vietnamese edition. Its one status reaches an empty
// login-result step; every operation is empty.
class ZuvoVietController : public ria::Controller<ZuvoVietController> {
 public:
  std::string zuvoId;

  void onStatus(const std::string&, const std::string&) {}
  void init() {}
  void showLogin() {}
  void socialView() {}
  void share(const std::string&) {}
  void purchase(const std::string&) {}
  void invoke(const std::string&, const std::string&) {}
  void active() {}
  void sdkExiting() {}
  void showZuvoBtn() {}
  void setToken(const std::string&) {}
  void setFbUrl(const std::string&) {}
};

}  // namespace card::edition
