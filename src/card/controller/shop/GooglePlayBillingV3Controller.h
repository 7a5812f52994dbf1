#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/config/TransportRules.h"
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
// it; until then its report is kept, sealed in the local store, and sent
// again with the next purchase and at the next start, so a report lost on
// the way (or a run that ended before the consume) never costs the player a
// paid purchase. A purchase the passport refused is dropped unconsumed and
// never reported again; one whose report keeps failing is given up after
// kMaxReports reports and stays with the store. Purchase credentials and
// the store key are never logged.
class GooglePlayBillingV3Controller : public ria::Controller<GooglePlayBillingV3Controller> {
 public:
  // Lets the store-purchase check go over plain http (the local world).
  static constexpr const char* kAllowHttpSetting = config::TransportRules::kPaymentAllowHttp;
  // The setting of the store-purchase address.
  static constexpr const char* kRootSetting = "pay_passport_root";
  // Reports of one purchase before it is given up.
  static constexpr int kMaxReports = 20;

  GooglePlayBillingV3Controller();
  ~GooglePlayBillingV3Controller() override;

  // Starts billing with the store key and the product ids joined by "=";
  // the purchases an earlier run left unconsumed are reported again.
  void googleBillingV3Init(const std::string& publicKey, const std::string& productIds);
  // Starts a purchase; the kept reports of earlier purchases are sent
  // again first.
  void googleBillingV3billing(const std::string& productId, const std::string& price, const std::string& name);
  // Consumes the finished purchase at the store.
  void googleBillingV3Consume();
  // Releases billing at logout.
  void googleBillingV3Destroy();
  // Sends the kept reports of finished, unconfirmed purchases again; false
  // when there is none.
  bool retryPendingReport();

  bool isInitialised() const { return initialised_; }
  const std::vector<std::string>& productIds() const { return productIds_; }
  int releaseCount() const { return releases_; }
  bool hasPendingReport() const { return !pending_.empty(); }

 private:
  struct Report {
    std::string productId;
    std::string price;
    std::string signature;
    std::string signedData;
    // The player it was bought for, as the report names them.
    std::string gameRoleId;
    std::string userName;
    int reports = 0;
    // Tells this purchase's answers from those of another (not kept).
    uint64_t serial = 0;
  };
  void ensureWrapper(bool listen);
  void onStatus(platform::StatusEvent& e);
  void purchaseFinished(const std::string& signedData);
  void sendReport(Report& report);
  void reportAnswer(uint64_t serial, const std::string& text);
  Report* pendingBySerial(uint64_t serial);
  void drop(uint64_t serial);
  void consume(uint64_t serial);
  // The kept reports from and to the local store.
  void loadPending();
  void keepPending();
  static bool rootAllowed();

  std::unique_ptr<NativeExtensionForGoolebillingV3> ane_;
  bool listening_ = false;
  std::optional<std::string> signature_;
  std::string m_productId;
  std::string m_price;
  std::string m_name;
  // A purchase was started and has not reported its finish yet.
  bool started_ = false;
  std::vector<Report> pending_;
  bool pendingLoaded_ = false;
  uint64_t serial_ = 0;
  bool initialised_ = false;
  std::vector<std::string> productIds_;
  int releases_ = 0;
};

}  // namespace card::shop
