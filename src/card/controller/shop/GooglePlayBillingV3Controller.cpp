/*
 * Carries a store purchase from its start to its consume. The extension answers through status
 * events: a signature first, then the signed data, which purchaseFinished joins with the
 * remembered product into a Report. The report is saved before it is sent, and reportAnswer
 * decides by the passport's reply whether to consume, drop or keep it. The list in memory is the
 * working copy and is written back whole after each change, so the saved list must be loaded
 * before anything is added to it.
 */
#include "card/controller/shop/GooglePlayBillingV3Controller.h"

#include <nlohmann/json.hpp>

#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/shop/NativeExtensionForGoolebillingV3.h"
#include "card/controller/user/MobileTrackerManager.h"
#include "card/controller/user/PassportController.h"
#include "card/model/user/UserInfo.h"
#include "platform/core/Concat.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/events/StatusEvent.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::shop {

namespace {
constexpr const char* kLog = "billing";

// Only a plain 0 confirms: an empty or missing code is no confirmation, and
// consuming on one would lose a purchase the passport never booked.
bool confirmed(const platform::Json& answer) {
  // Both {"returnCode": 0} and {"returnCode": "0"} confirm; "", "00", null and a missing code do
  // not.
  const platform::Json& code = platform::member(answer, "returnCode");
  if (code.is_number()) return platform::toNumber(code) == 0;
  return code.is_string() && code.get<std::string>() == "0";
}
}  // namespace

// Defined here because the unique_ptr member needs the complete wrapper type, which the header
// only forward-declares.
GooglePlayBillingV3Controller::GooglePlayBillingV3Controller() = default;
GooglePlayBillingV3Controller::~GooglePlayBillingV3Controller() {
  if (ane_) ane_->removeListenersOf(this);
}

// Makes the wrapper on first need and subscribes at most once, since a second subscription would
// handle each finish twice. Releasing passes false: it needs the wrapper for the call but no
// status from it.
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
  // Splits at "=" and skips empty pieces: "a=b" gives "a" from 0 to 1, then "b" from 2 to 3, and
  // start becomes 4, past the size of 3, which ends the loop. An empty string gives no ids.
  while (start <= productIds.size()) {
    size_t end = productIds.find('=', start);
    if (end == std::string::npos) end = productIds.size();
    if (end > start) productIds_.push_back(productIds.substr(start, end - start));
    start = end + 1;
  }
  // Listening starts before the extension does, so a status sent during the start is not missed.
  // The extension gets the joined string as it came, not the split list.
  ensureWrapper(true);
  ane_->V3_Init(publicKey, productIds);
  initialised_ = true;
  platform::Log::info(kLog, "billing started with " + std::to_string(productIds_.size()) + " products");
  // What an earlier run left unconsumed is reported again, and consumed
  // once the report succeeds.
  retryPendingReport();
}

void GooglePlayBillingV3Controller::googleBillingV3billing(const std::string& productId, const std::string& price,
                                                           const std::string& name) {
  retryPendingReport();
  // The finish event does not bring the product or the price, so they are remembered here and
  // copied into the report by purchaseFinished.
  m_productId = productId;
  m_price = price;
  m_name = name;
  // Set before the extension is called, so a finish reported during the call already counts as
  // belonging to a started purchase.
  started_ = true;
  ensureWrapper(true);
  ane_->V3_Billing(productId);
}

void GooglePlayBillingV3Controller::onStatus(platform::StatusEvent& e) {
  // The same field, level, carries the signature for one code and the signed purchase data for the
  // other. Other codes are ignored.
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
    platform::Log::warn(kLog, platform::concat("purchase finish not reported: ",
                                               started_ ? "no signature came first" : "no purchase was started"));
    return;
  }
  started_ = false;
  // keepPending overwrites the saved list with the one in memory. Adding a report before the saved
  // ones are loaded would erase those of an earlier run.
  loadPending();
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  Report report;
  report.productId = m_productId;
  report.price = m_price;
  report.signature = *signature_;
  report.signedData = signedData;
  // The player is fixed at the moment of the finish, so a retry after another login still names
  // the one who bought.
  report.gameRoleId = vo.Uid;
  report.userName = vo.UserName;
  report.serial = ++serial_;
  pending_.push_back(std::move(report));
  // A signature serves one purchase; left in place, it would let the next finish pass without its
  // own.
  signature_.reset();
  // Saved before the report goes out, so a run that ends while the answer is awaited still has it
  // at its next start.
  keepPending();
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + config::UrlConfig::IAP_LOG, nullptr,
                            platform::Json::object());
  sendReport(pending_.back());
  user::MobileTrackerManager::getInstance().trackAction("purchase", platform::toNumber(platform::Json(m_price)),
                                                        "USD");
}

bool GooglePlayBillingV3Controller::rootAllowed() {
  return config::TransportRules::secretsMayGo(platform::Settings::instance().get(kRootSetting),
                                              config::TransportRules::Channel::Payment);
}

void GooglePlayBillingV3Controller::sendReport(Report& report) {
  // Checked on every send, because the setting is read anew each time. A blocked send does not use
  // up one of the kMaxReports tries.
  if (!rootAllowed()) {
    platform::Log::error(kLog, "store-purchase address is not https; the purchase is kept unreported");
    return;
  }
  // Counted and saved before sending, so a try counts even if the run ends before its answer.
  ++report.reports;
  keepPending();
  platform::Log::info(kLog, "reporting purchase of " + report.productId);
  user::PassportController::getInstance().googleBilling(
      report.gameRoleId, report.userName, report.productId, report.signature, report.signedData,
      [self = platform::WeakRef<GooglePlayBillingV3Controller>(this), serial = report.serial](const std::string& text) {
        if (auto* c = self.get()) c->reportAnswer(serial, text);
      });
}

GooglePlayBillingV3Controller::Report* GooglePlayBillingV3Controller::pendingBySerial(uint64_t serial) {
  for (Report& r : pending_)
    if (r.serial == serial) return &r;
  return nullptr;
}

void GooglePlayBillingV3Controller::drop(uint64_t serial) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    // Serials are unique within a run, so at most one report goes. The method returns right after
    // the erase, which makes the iterator invalid.
    if (it->serial != serial) continue;
    pending_.erase(it);
    keepPending();
    return;
  }
}

void GooglePlayBillingV3Controller::consume(uint64_t serial) {
  // The kept report goes first: a run that ends now must not consume it a
  // second time at its next start.
  drop(serial);
  googleBillingV3Consume();
}

void GooglePlayBillingV3Controller::reportAnswer(uint64_t serial, const std::string& text) {
  // A second answer to a retried report, or one of a purchase already
  // consumed or dropped, changes nothing.
  Report* report = pendingBySerial(serial);
  if (!report) return;
  platform::Json answer = platform::parseJson(text);
  const platform::Json& code = platform::member(answer, "returnCode");
  if (answer.is_object() && confirmed(answer)) {
    consume(serial);
    return;
  }
  // A code that is present but not 0 is a refusal. Text that is not an object, or an object
  // without a code, says nothing about the purchase and falls through to the retry rule.
  if (answer.is_object() && !code.is_null()) {
    // The passport's answer, and a no: reporting it again would only be
    // refused again. It stays unconsumed with the store.
    platform::Log::warn(kLog, "the passport refused the purchase of " + report->productId +
                                  " (returnCode " + platform::toText(code) + "); it is not reported again");
    // The log line above needs the report, and drop destroys it, so the order matters.
    drop(serial);
    return;
  }
  // The count already includes the report just answered: when the 20th gets an unusable answer,
  // reports is 20 and the purchase is given up.
  if (report->reports >= kMaxReports) {
    platform::Log::warn(kLog, "purchase of " + report->productId + " given up after " +
                                  std::to_string(report->reports) + " reports; it stays with the store");
    drop(serial);
    return;
  }
  platform::Log::warn(kLog, "purchase check failed; the purchase is kept for a retry");
}

bool GooglePlayBillingV3Controller::retryPendingReport() {
  loadPending();
  // The serials are copied first because an answer arriving inside sendReport may erase from
  // pending_ during the walk. Each report is looked up again and skipped if it has gone.
  std::vector<uint64_t> open;
  for (const Report& r : pending_) open.push_back(r.serial);
  for (uint64_t serial : open)
    if (Report* r = pendingBySerial(serial)) sendReport(*r);
  return !open.empty();
}

void GooglePlayBillingV3Controller::loadPending() {
  if (pendingLoaded_) return;
  // Loading happens once a run; a second load would add the same purchases again.
  pendingLoaded_ = true;
  const platform::Json kept = ria::ShareObjManager::getInstance().getPendingPurchases();
  if (!kept.is_array()) return;
  for (const platform::Json& k : kept) {
    if (!k.is_object()) continue;
    auto text = [&k](const char* key) { return platform::toText(platform::member(k, key)); };
    Report r;
    r.productId = text("productId");
    r.price = text("price");
    r.signature = text("signature");
    r.signedData = text("signedData");
    r.gameRoleId = text("gameRoleId");
    r.userName = text("userName");
    // The count is carried over, so the limit holds across runs and not for each run anew.
    r.reports = static_cast<int>(platform::toInt32(platform::member(k, "reports")));
    // Serials are not saved; each loaded report gets a new one from the counter that new purchases
    // also use.
    r.serial = ++serial_;
    // Without signed data there is nothing to check, so such an entry is left out.
    if (!r.signedData.empty()) pending_.push_back(std::move(r));
  }
}

void GooglePlayBillingV3Controller::keepPending() {
  platform::Json list = platform::Json::array();
  for (const Report& r : pending_)
    list.push_back({{"productId", r.productId},
                    {"price", r.price},
                    {"signature", r.signature},
                    {"signedData", r.signedData},
                    {"gameRoleId", r.gameRoleId},
                    {"userName", r.userName},
                    {"reports", r.reports}});
  // An empty list is handed over as null, which loadPending reads as nothing kept because it is
  // not an array.
  ria::ShareObjManager::getInstance().savePendingPurchases(list.empty() ? platform::Json() : list);
}

void GooglePlayBillingV3Controller::googleBillingV3Consume() {
  ensureWrapper(true);
  ane_->V3_Consume();
}

// Only the extension is released. The wrapper, its subscription and the pending reports stay, so a
// later googleBillingV3Init can carry on with them.
void GooglePlayBillingV3Controller::googleBillingV3Destroy() {
  ensureWrapper(false);
  ane_->V3_Destroy();
  initialised_ = false;
  ++releases_;
  platform::Log::info(kLog, "billing released");
}

}  // namespace card::shop
