#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ria/controller/Controller.h"

namespace platform {
class StatusEvent;
}

namespace card::shop {

class NativeExtensionForGoolebillingV3;

// The store billing bridge: starts the billing extension with the store key
// and product ids, starts a purchase, and reports each finished purchase
// (its signature and signed data) to the passport's store-purchase check.
// A purchase is consumed at the store only once the passport has confirmed
// it; until then it is kept and its report can be sent again, so a report
// lost on the way never costs the player a paid purchase. Purchase
// credentials and the store key are never logged.
class GooglePlayBillingV3Controller : public ria::Controller<GooglePlayBillingV3Controller> {
 public:
  // Lets the store-purchase check go over plain http (the local world).
  static constexpr const char* kAllowHttpSetting = "payment_allow_http";
  // The setting of the store-purchase address.
  static constexpr const char* kRootSetting = "pay_passport_root";

  GooglePlayBillingV3Controller();
  ~GooglePlayBillingV3Controller() override;

  // Starts billing with the store key and the product ids joined by "=".
  void googleBillingV3Init(const std::string& publicKey, const std::string& productIds);
  // Starts a purchase; a confirmed-but-unsent report of an earlier purchase
  // is sent again first.
  void googleBillingV3billing(const std::string& productId, const std::string& price, const std::string& name);
  // Consumes the finished purchase at the store.
  void googleBillingV3Consume();
  // Releases billing at logout.
  void googleBillingV3Destroy();
  // Sends the kept report of a finished, unconfirmed purchase again; false
  // when there is none.
  bool retryPendingReport();

  bool isInitialised() const { return initialised_; }
  const std::vector<std::string>& productIds() const { return productIds_; }
  int releaseCount() const { return releases_; }
  bool hasPendingReport() const { return pending_.has_value(); }

 private:
  struct Report {
    std::string productId;
    std::string price;
    std::string signature;
    std::string signedData;
    // Tells this purchase's answers from those of an earlier report.
    uint64_t serial = 0;
  };
  void ensureWrapper(bool listen);
  void onStatus(platform::StatusEvent& e);
  void purchaseFinished(const std::string& signedData);
  void sendReport();
  void reportAnswer(uint64_t serial, const std::string& text);
  static bool rootAllowed();

  std::unique_ptr<NativeExtensionForGoolebillingV3> ane_;
  bool listening_ = false;
  std::optional<std::string> signature_;
  std::string m_productId;
  std::string m_price;
  std::string m_name;
  // A purchase was started and has not reported its finish yet.
  bool started_ = false;
  std::optional<Report> pending_;
  uint64_t serial_ = 0;
  bool initialised_ = false;
  std::vector<std::string> productIds_;
  int releases_ = 0;
};

}  // namespace card::shop
