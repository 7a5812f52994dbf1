#pragma once
#include "platform/ports/Billing.h"

namespace platform {

// The desktop has no store: every purchase fails with "not available".
class DesktopBilling : public Billing {
 public:
  bool available() const override { return false; }
  void purchase(const std::string& productId) override;
};

}  // namespace platform
