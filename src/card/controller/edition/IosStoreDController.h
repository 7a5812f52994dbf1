#pragma once
#include <cstdint>
#include <string>

#include "ria/controller/Controller.h"

namespace card::edition {

// A fourth iOS store channel: a bill number request; its kit's "logOut"
// logs the player out.
class IosStoreDController : public ria::Controller<IosStoreDController> {
 public:
  int32_t price = 0;
  std::string description;

  void purchase(int32_t price, const std::string& description);
  void onStatus(const std::string& code, const std::string& level);
  void init(int32_t) {}
  void showLogin() {}
  void logOut() {}
  void openCenter() {}
};

}  // namespace card::edition
