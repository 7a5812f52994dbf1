#pragma once
#include <string>

#include "ria/controller/Controller.h"

namespace card::edition {

// A second iOS store channel: a bill number request, and its kit's login
// token handed to the platform passport.
class IosStoreBController : public ria::Controller<IosStoreBController> {
 public:
  std::string productName;
  std::string productId;
  std::string price;

  void pay(const std::string& name, const std::string& id, const std::string& price);
  void onStatus(const std::string& code, const std::string& level);
  void init() {}
  void login() {}
};

}  // namespace card::edition
