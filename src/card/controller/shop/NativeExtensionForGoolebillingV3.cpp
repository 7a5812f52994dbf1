/*
 * Turns four typed calls into named calls with JSON arguments on one extension context, and sends
 * the context's status events on to its own listeners. Without a context the calls do nothing and
 * no status arrives.
 */
#include "card/controller/shop/NativeExtensionForGoolebillingV3.h"

#include <nlohmann/json.hpp>

#include "platform/events/StatusEvent.h"
#include "platform/ports/NativeExtensions.h"
#include "platform/ports/Ports.h"

namespace card::shop {

NativeExtensionForGoolebillingV3::NativeExtensionForGoolebillingV3() {
  context_ = platform::Ports::nativeExtensions().createContext(EXTENSION_ID);
  if (!context_) return;
  context_->on<platform::StatusEvent>(
      platform::StatusEvent::STATUS,
      [this](platform::StatusEvent& e) {
        platform::StatusEvent out(platform::StatusEvent::STATUS, e.code, e.level);
        dispatchEvent(out);
      },
      this);
}

NativeExtensionForGoolebillingV3::~NativeExtensionForGoolebillingV3() {
  if (!context_) return;
  // Unsubscribes first, so a status sent during dispose cannot reach a half-destroyed wrapper.
  context_->removeListenersOf(this);
  context_->dispose();
}

// Functions are chosen by text and arguments by position, so the compiler checks neither; the
// array order below is part of the contract.
void NativeExtensionForGoolebillingV3::call(const char* function, platform::Json args) {
  if (context_) context_->call(function, args);
}

void NativeExtensionForGoolebillingV3::V3_Init(const std::string& publicKey, const std::string& productIds) {
  call("GoogleBilling_V3_init", platform::Json::array({publicKey, productIds}));
}

void NativeExtensionForGoolebillingV3::V3_Billing(const std::string& productId) {
  call("GoogleBilling_V3_pay", platform::Json::array({productId}));
}

void NativeExtensionForGoolebillingV3::V3_Consume() { call("GoogleBilling_V3_Consume", platform::Json::array()); }

void NativeExtensionForGoolebillingV3::V3_Destroy() { call("GoogleBilling_V3_Destory", platform::Json::array()); }

}  // namespace card::shop
