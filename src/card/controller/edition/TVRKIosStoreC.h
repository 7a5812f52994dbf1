#pragma once
#include <cstdint>
#include <string>

#include "ria/controller/Controller.h"

namespace card::edition {

// The TVRK edition's copy of the third iOS channel's adapter.
class TVRKIosStoreC : public ria::Controller<TVRKIosStoreC> {
 public:
  int32_t price = 0;
  std::string name;
  std::string serverId;

  void payment(int32_t price, const std::string& name, const std::string& serverId);
  void init() {}
  void login() {}
  void showCenter() {}
  void storeLogOut() {}
};

}  // namespace card::edition
