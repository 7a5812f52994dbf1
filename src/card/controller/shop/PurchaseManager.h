#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ports/NativeExtensionContext.h"

namespace platform {
class StatusEvent;
class Timer;
}  // namespace platform

namespace card::shop {

class IapProductVo;

// The App Store purchase flow: product details, the payment, the receipt
// of each purchased transaction checked by the passport, the transaction
// finished at the store once the check succeeds, and a receipt whose check
// failed on the way (no answer, an unreadable one) handed to a
// PurchaseRetry. A receipt the passport refused is not tried again. The
// store extension speaks through one extension context: calls by name, and
// statuses whose level is JSON.
class PurchaseManager : public platform::EventDispatcher {
 public:
  static constexpr const char* EXTENSION_ID = "com.velmora.card.iap";
  // PurchaseEvent types; data() holds "productId" or "code".
  static constexpr const char* TRANSACTION_STATE_PUCHASED = "transactionStatePurchased";
  static constexpr const char* TRANSACTION_STATE_PUCHASING = "transactionStatePurchasing";
  static constexpr const char* TRANSACTION_STATE_FAILED = "transactionStateFailed";
  static constexpr const char* PURCHASE_CHECKING = "purchaseChecking";
  static constexpr const char* PURCHASE_CHECKED = "purchaseChecked";
  static constexpr const char* PURCHASE_CHECK_FAILED = "purchaseCheckFailed";

  using Record = std::shared_ptr<IapProductVo>;

  static PurchaseManager& getInstance();
  PurchaseManager();
  ~PurchaseManager() override;

  void startPay(const std::string& productId, int amount);
  void getProducts(const std::vector<std::string>& productIds);
  void finishPurchase(const Record& record);
  void closePurchase(const std::string&) {}
  void alert(const std::string& title, const std::string& message);

  // The store's answers (also the statuses of the extension).
  void productDetails(const platform::Json& details);
  void transactions(const platform::Json& list);

  int amount = 0;
  Record currentVo;
  std::map<std::string, Record> currentPayProducts;
  std::vector<Record> finishProduct;
  size_t retriesRunning() const;

  // Finishes a transaction at the store; PurchaseRetry calls it too.
  void finishTransaction(const std::string& transactionId);
  static void iapLog(const std::string& text);
  static std::string uid();

 private:
  void onStatus(platform::StatusEvent& e);
  void takeTransaction(const platform::Json& t, bool sendWhenReady);
  Record recordOf(const std::string& productId);
  void checkAnswer(const std::string& text);
  void checkFailed(int code, bool retry);
  void dispatchPurchase(const char* type, const platform::Json& data);

  std::unique_ptr<platform::NativeExtensionContext> context_;
  std::vector<std::shared_ptr<class PurchaseRetry>> retries_;
};

// One receipt tried again every 20 s, at most 20 times, until the passport
// confirms it or refuses it (an answer that is no refusal, or no answer,
// waits for the next try).
class PurchaseRetry : public std::enable_shared_from_this<PurchaseRetry> {
 public:
  static constexpr double kDelayMs = 20000;
  static constexpr int kTimes = 20;

  explicit PurchaseRetry(PurchaseManager::Record record);
  ~PurchaseRetry();
  void startRetry();
  bool running() const;

 private:
  void attempt();
  PurchaseManager::Record record_;
  std::unique_ptr<platform::Timer> timer_;
  bool done_ = false;
};

}  // namespace card::shop
