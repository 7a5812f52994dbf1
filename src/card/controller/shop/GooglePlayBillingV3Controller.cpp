#include "card/controller/shop/GooglePlayBillingV3Controller.h"

#include "platform/core/Log.h"

namespace card::shop {

void GooglePlayBillingV3Controller::googleBillingV3Init(const std::string& publicKey, const std::string& productIds) {
  publicKey_ = publicKey;
  productIds_.clear();
  size_t start = 0;
  while (start <= productIds.size()) {
    size_t end = productIds.find('=', start);
    if (end == std::string::npos) end = productIds.size();
    if (end > start) productIds_.push_back(productIds.substr(start, end - start));
    start = end + 1;
  }
  initialised_ = true;
  platform::Log::info("billing", "billing started with " + std::to_string(productIds_.size()) + " products");
}

void GooglePlayBillingV3Controller::googleBillingV3Destroy() {
  initialised_ = false;
  ++releases_;
  platform::Log::info("billing", "billing released");
}

}  // namespace card::shop
