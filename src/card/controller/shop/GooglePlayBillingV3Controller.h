#pragma once
#include <string>
#include <vector>

#include "ria/controller/Controller.h"

namespace card::shop {

// The store billing bridge's controller. So far it keeps what the
// application hands it at start (the store's licensing key and the product
// ids) and the release at logout; purchases through the store come with the
// payments feature. The key is never logged.
class GooglePlayBillingV3Controller : public ria::Controller<GooglePlayBillingV3Controller> {
 public:
  // Starts billing with the store key and the product ids joined by "=".
  void googleBillingV3Init(const std::string& publicKey, const std::string& productIds);
  // Releases billing; the next purchase needs a new init.
  void googleBillingV3Destroy();

  bool isInitialised() const { return initialised_; }
  const std::vector<std::string>& productIds() const { return productIds_; }
  int releaseCount() const { return releases_; }

 private:
  bool initialised_ = false;
  std::string publicKey_;
  std::vector<std::string> productIds_;
  int releases_ = 0;
};

}  // namespace card::shop
