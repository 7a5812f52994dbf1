#include "card/controller/shop/GooglePlayBillingV3Controller.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/shop/NativeExtensionForGoolebillingV3.h"
#include "card/controller/user/MobileTrackerManager.h"
#include "card/controller/user/PassportController.h"
#include "card/model/user/UserInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/events/StatusEvent.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::shop {

namespace {
constexpr const char* kLog = "billing";

// Only a plain 0 confirms: an empty or missing code is no confirmation, and
// consuming on one would lose a purchase the passport never booked.
bool confirmed(const platform::Json& answer) {
  const platform::Json& code = platform::member(answer, "returnCode");
  if (code.is_number()) return platform::toNumber(code) == 0;
  return code.is_string() && code.get<std::string>() == "0";
}
}  // namespace

GooglePlayBillingV3Controller::GooglePlayBillingV3Controller() = default;
GooglePlayBillingV3Controller::~GooglePlayBillingV3Controller() {
  if (ane_) ane_->removeListenersOf(this);
}

void GooglePlayBillingV3Controller::ensureWrapper(bool listen) {
  if (!ane_) ane_ = std::make_unique<NativeExtensionForGoolebillingV3>();
  if (listen && !listening_) {
    ane_->on<platform::StatusEvent>(platform::StatusEvent::STATUS, [this](platform::StatusEvent& e) { onStatus(e); },
                                    this);
    listening_ = true;
  }
}

void GooglePlayBillingV3Controller::googleBillingV3Init(const std::string& publicKey, const std::string& productIds) {
  productIds_.clear();
  size_t start = 0;
  while (start <= productIds.size()) {
    size_t end = productIds.find('=', start);
    if (end == std::string::npos) end = productIds.size();
    if (end > start) productIds_.push_back(productIds.substr(start, end - start));
    start = end + 1;
  }
  ensureWrapper(true);
  ane_->V3_Init(publicKey, productIds);
  initialised_ = true;
  platform::Log::info(kLog, "billing started with " + std::to_string(productIds_.size()) + " products");
}

void GooglePlayBillingV3Controller::googleBillingV3billing(const std::string& productId, const std::string& price,
                                                           const std::string& name) {
  retryPendingReport();
  m_productId = productId;
  m_price = price;
  m_name = name;
  started_ = true;
  ensureWrapper(true);
  ane_->V3_Billing(productId);
}

void GooglePlayBillingV3Controller::onStatus(platform::StatusEvent& e) {
  if (e.code == "signature") {
    signature_ = e.level;
  } else if (e.code == "PurchaseFinished") {
    purchaseFinished(e.level);
  }
}

void GooglePlayBillingV3Controller::purchaseFinished(const std::string& signedData) {
  // A finish without a start of its own would be reported under another
  // purchase's product, and one without a signature cannot be checked; the
  // store keeps both unconsumed, so nothing paid is lost by waiting.
  if (!started_ || !signature_) {
    platform::Log::warn(kLog, std::string("purchase finish not reported: ") +
                                  (started_ ? "no signature came first" : "no purchase was started"));
    return;
  }
  started_ = false;
  pending_ = Report{m_productId, m_price, *signature_, signedData, ++serial_};
  signature_.reset();
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + config::UrlConfig::IAP_LOG, nullptr,
                            platform::Json::object());
  sendReport();
  user::MobileTrackerManager::getInstance().trackAction("purchase", platform::toNumber(platform::Json(m_price)),
                                                        "USD");
}

bool GooglePlayBillingV3Controller::rootAllowed() {
  const auto& s = platform::Settings::instance();
  const std::string root = s.get(kRootSetting);
  if (root.rfind("https://", 0) == 0) return true;
  const std::string allow = s.get(kAllowHttpSetting);
  return (allow == "1" || allow == "true") && root.rfind("http://", 0) == 0;
}

void GooglePlayBillingV3Controller::sendReport() {
  if (!pending_) return;
  if (!rootAllowed()) {
    platform::Log::error(kLog, "store-purchase address is not https; the purchase is kept unreported");
    return;
  }
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  platform::Log::info(kLog, "reporting purchase of " + pending_->productId);
  user::PassportController::getInstance().googleBilling(vo.Uid, vo.UserName, pending_->productId, pending_->signature,
                                                        pending_->signedData,
                                                        [self = platform::WeakRef<GooglePlayBillingV3Controller>(this),
                                                         serial = pending_->serial](const std::string& text) {
                                                          if (auto* c = self.get()) c->reportAnswer(serial, text);
                                                        });
}

void GooglePlayBillingV3Controller::reportAnswer(uint64_t serial, const std::string& text) {
  platform::Json answer = platform::Json::parse(text, nullptr, false);
  if (answer.is_discarded() || !answer.is_object() || !confirmed(answer)) {
    platform::Log::warn(kLog, "purchase check failed; the purchase is kept for a retry");
    return;
  }
  // A second answer to a retried report, or one of a purchase already
  // consumed, must not consume the purchase that came after it.
  if (!pending_ || pending_->serial != serial) return;
  pending_.reset();
  googleBillingV3Consume();
}

bool GooglePlayBillingV3Controller::retryPendingReport() {
  if (!pending_) return false;
  sendReport();
  return true;
}

void GooglePlayBillingV3Controller::googleBillingV3Consume() {
  ensureWrapper(true);
  ane_->V3_Consume();
}

void GooglePlayBillingV3Controller::googleBillingV3Destroy() {
  ensureWrapper(false);
  ane_->V3_Destroy();
  initialised_ = false;
  ++releases_;
  platform::Log::info(kLog, "billing released");
}

}  // namespace card::shop
