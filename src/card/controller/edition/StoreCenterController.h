#pragma once
#include <string>

#include "ria/controller/Controller.h"

namespace card::edition {

// An Android store channel of another edition: every operation is empty.
class StoreCenterController : public ria::Controller<StoreCenterController> {
 public:
  void initCenter() {}
  void login() {}
  void purchase(const std::string&, int = 1) {}
  void pbPurchase(int) {}
  void exitCenter() {}
  void onStatus(const std::string&, const std::string&) {}
};

}  // namespace card::edition
