#pragma once
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/ports/NativeExtensionContext.h"

namespace card::shop {

// The thin wrapper of the store's billing extension: one context, four
// calls, and every status the extension reports passed on unchanged as
// platform::StatusEvent.
class NativeExtensionForGoolebillingV3 : public platform::EventDispatcher {
 public:
  static constexpr const char* EXTENSION_ID = "air.com.quellan.googlebilling.v3";

  NativeExtensionForGoolebillingV3();
  ~NativeExtensionForGoolebillingV3() override;

  void V3_Init(const std::string& publicKey, const std::string& productIds);
  void V3_Billing(const std::string& productId);
  void V3_Consume();
  void V3_Destroy();

 private:
  void call(const char* function, platform::Json args);
  std::unique_ptr<platform::NativeExtensionContext> context_;
};

}  // namespace card::shop
