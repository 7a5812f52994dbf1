/*
 * Records each purchase request and queues the outcome events a test asks for. While available, a
 * purchase gets no answer until completePurchase() or failPurchase() is called; while unavailable,
 * it fails by itself.
 */
#include "platform/ports/FakeBilling.h"

#include <nlohmann/json.hpp>

#include "platform/ports/Later.h"
#include "platform/ports/PortEvents.h"

namespace platform {

void FakeBilling::purchase(const std::string& productId) {
  // Recorded before the availability check, so refused purchases are listed too.
  purchases_.push_back(productId);
  if (!available_) failLater(this, "store billing is not available", "productId", productId);
}

void FakeBilling::completePurchase(const std::string& productId, const std::string& receipt) {
  deliverLater(this, [productId, receipt](FakeBilling& b) {
    Event e(Billing::PURCHASE_COMPLETE);
    e.data()["productId"] = productId;
    e.data()["receipt"] = receipt;
    b.dispatchEvent(e);
  });
}

void FakeBilling::failPurchase(const std::string& productId, const std::string& text) {
  failLater(this, text, "productId", productId);
}

}  // namespace platform
