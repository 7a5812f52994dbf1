#pragma once
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {

// Store purchases. A purchase answers between frames with
//   Event PURCHASE_COMPLETE, data() {"productId", "receipt"}, or
//   ErrorEvent (ErrorEvent::ERROR) with a text, data() {"productId"}.
class Billing : public EventDispatcher {
 public:
  static constexpr const char* PURCHASE_COMPLETE = "purchaseComplete";

  virtual bool available() const = 0;
  virtual void purchase(const std::string& productId) = 0;
};

}  // namespace platform
