#pragma once
#include <cstdint>
#include <string>

#include "ria/controller/Controller.h"

namespace card::edition {

// A third iOS store channel: a bill number request without an overlay.
class IosStoreCController : public ria::Controller<IosStoreCController> {
 public:
  int32_t price = 0;
  std::string name;
  std::string serverId;

  void payment(int32_t price, const std::string& name, const std::string& serverId);
  void init() {}
  void login() {}
  void showCenter() {}
  void storeLogOut() {}
  void invoke(const std::string&) {}
};

}  // namespace card::edition
