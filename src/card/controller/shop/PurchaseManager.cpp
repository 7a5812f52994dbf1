/*
 * Collects what the store reports about a product until both price and receipt are known, then has
 * the passport check the receipt. Products and transactions arrive as JSON statuses in either
 * order and meet in one shared record per product id. One check runs at a time, with its record
 * held in finishProduct until the answer. A confirmed receipt finishes the store transaction, a
 * refused one is left alone, and one without a usable answer passes to a PurchaseRetry, which
 * repeats the check on a timer.
 */
#include "card/controller/shop/PurchaseManager.h"

#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/user/MobileTrackerManager.h"
#include "card/controller/user/PassportController.h"
#include "card/model/user/UserInfo.h"
#include "card/util/UDTool.h"
#include "card/util/VelmADServiceManager.h"
#include "card/vo/shop/IapProductVo.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/events/StatusEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/ports/NativeExtensions.h"
#include "platform/ports/Ports.h"
#include "platform/time/Timer.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/loader/HttpLoader.h"

namespace card::shop {

using platform::Json;
using user::PassportController;

namespace {

constexpr const char* kLog = "iap";

// A missing or null field reads as "", so the later tests for an empty receipt or price also cover
// absent ones.
std::string text(const Json& obj, const char* key) {
  const Json& v = platform::member(obj, key);
  return v.is_null() ? std::string() : platform::toText(v);
}

// Shared by the first check and the retries. Without a login the failure callback runs at once,
// inside this call, so callers must have their state in place beforehand.
void sendCheck(const IapProductVo& r, PassportController::TextCallback ok, PassportController::TextCallback fail) {
  if (!PassportController::username) {
    // Without a passport login there is no account to credit; the check
    // fails so that the receipt is kept and tried again.
    if (fail) fail("no passport login");
    return;
  }
  PassportController::getInstance().payment(r.receipt, r.price, r.productId, std::move(ok), std::move(fail));
}

}  // namespace

PurchaseManager& PurchaseManager::getInstance() { return ria::Singleton::getInstance<PurchaseManager>(); }

PurchaseManager::PurchaseManager() {
  context_ = platform::Ports::nativeExtensions().createContext(EXTENSION_ID);
  // Without a context no status ever arrives, and each method that calls the extension skips the
  // call.
  if (context_)
    context_->on<platform::StatusEvent>(platform::StatusEvent::STATUS,
                                        [this](platform::StatusEvent& e) { onStatus(e); }, this);
}

PurchaseManager::~PurchaseManager() {
  if (!context_) return;
  context_->removeListenersOf(this);
  context_->dispose();
}

std::string PurchaseManager::uid() { return user::UserInfo::getInstance().userInfoVo.Uid; }

void PurchaseManager::iapLog(const std::string& str) {
  ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + config::UrlConfig::IAP_LOG, nullptr, Json{{"Str", str}});
}

void PurchaseManager::startPay(const std::string& productId, int amountGiven) {
  amount = amountGiven;
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  // Wrapping the text in Json and dumping it adds quotes and escapes special characters, so names
  // with quotes in them stay one valid JSON string.
  iapLog(Json("Uid:" + vo.Uid + "|UserName:" + vo.UserName + "|UDID" + util::UDTool::UDID() + "|appid" + productId)
             .dump());
  if (context_) context_->call("startPayment", Json::array({productId, amountGiven}));
}

void PurchaseManager::getProducts(const std::vector<std::string>& productIds) {
  Json ids = Json::array();
  for (const auto& id : productIds) ids.push_back(id);
  // The id list is a single argument, hence the nesting: the ids "a" and "b" are sent as
  // [["a","b"]].
  if (context_) context_->call("getProducts", Json::array({ids}));
}

void PurchaseManager::alert(const std::string& title, const std::string& message) {
  if (context_) context_->call("alert", Json::array({title, message}));
}

void PurchaseManager::finishTransaction(const std::string& transactionId) {
  if (context_) context_->call("finishTransaction", Json::array({transactionId}));
}

void PurchaseManager::onStatus(platform::StatusEvent& e) {
  Json level = platform::parseJson(e.level);
  // Handled before the readability test, so a failed restore is reported even when its level is
  // not JSON. Its code is the text "restore", while checkFailed sends numbers.
  if (e.code == "restoreFailed") {
    dispatchPurchase(PURCHASE_CHECK_FAILED, Json{{"code", "restore"}});
    return;
  }
  if (level.is_discarded()) {
    platform::Log::warn(kLog, "unreadable store status " + e.code);
    return;
  }
  if (e.code == "products") productDetails(level);
  if (e.code == "transactions") transactions(level);
}

PurchaseManager::Record PurchaseManager::recordOf(const std::string& productId) {
  // operator[] adds an empty entry for an unknown id, which is filled here. Price and receipt
  // therefore land in the same record whichever comes first.
  Record& r = currentPayProducts[productId];
  if (!r) {
    r = std::make_shared<IapProductVo>();
    r->productId = productId;
  }
  return r;
}

void PurchaseManager::productDetails(const Json& details) {
  const Json& products = platform::member(details, "products");
  for (const Json& p : products.is_array() ? products : Json::array()) {
    Record r = recordOf(text(p, "identifier"));
    const std::string locale = text(p, "priceLocale");
    const size_t eq = locale.find('=');
    r->realPrice = text(p, "price");
    // The part after the first "=" goes before the amount: locale "en_US@currency=USD" with price
    // "0.99" gives "USD0.99", while a locale without "=" gives "0.99". realPrice keeps the bare
    // amount for tracking.
    r->price = (eq == std::string::npos ? std::string() : locale.substr(eq + 1)) + r->realPrice;
    r->local = locale;
    // The receipt came earlier and was waiting for this price.
    if (!r->receipt.empty()) finishPurchase(r);
  }
  // Read after the products, so transactions in the same status find their prices already set.
  const Json& list = platform::member(details, "transactions");
  for (const Json& t : list.is_array() ? list : Json::array()) takeTransaction(t, true);
}

void PurchaseManager::takeTransaction(const Json& t, bool sendWhenReady) {
  Record r = recordOf(text(t, "productIdentifier"));
  r->receipt = text(t, "receipt");
  r->transactionId = text(t, "transactionIdentifier");
  // Without a price the record waits in currentPayProducts until productDetails brings one.
  if (sendWhenReady && !r->price.empty()) finishPurchase(r);
}

void PurchaseManager::transactions(const Json& list) {
  for (const Json& t : list.is_array() ? list : Json::array()) {
    const std::string state = text(t, "state");
    const std::string productId = text(t, "productIdentifier");
    if (state == "purchased") {
      // The record is taken first, so when the price is known listeners hear PURCHASE_CHECKING
      // before the purchased event. States other than these three are ignored.
      takeTransaction(t, true);
      dispatchPurchase(TRANSACTION_STATE_PUCHASED, Json{{"productId", productId}});
    } else if (state == "purchasing") {
      dispatchPurchase(TRANSACTION_STATE_PUCHASING, Json{{"productId", productId}});
    } else if (state == "failed") {
      dispatchPurchase(TRANSACTION_STATE_FAILED, Json{{"productId", productId}});
    }
  }
}

void PurchaseManager::finishPurchase(const Record& record) {
  if (!record) return;
  util::VelmADServiceManager::instance().reportEvent(util::VelmADServiceManager::EvtName_Purchase);
  // One check at a time: a non-empty finishProduct means an answer is still due. The new record
  // keeps its place in currentPayProducts.
  if (!finishProduct.empty()) return;
  dispatchPurchase(PURCHASE_CHECKING, Json{{"code", 0}});
  iapLog(record->logJson().dump() + "Uid:" + uid());
  // All of this is set before sendCheck, which may fail at once and run checkFailed inside this
  // method.
  currentVo = record;
  finishProduct.push_back(record);
  // Taken out so that a later products status does not send the same receipt again. The caller's
  // own shared pointer keeps the record alive through the erase.
  currentPayProducts.erase(record->productId);
  // The passport's answer may come after the manager is gone.
  platform::WeakRef<PurchaseManager> self(this);
  sendCheck(
      *record,
      [self](const std::string& answer) {
        if (PurchaseManager* m = self.get()) m->checkAnswer(answer);
      },
      [self](const std::string&) {
        platform::Log::warn(kLog, "receipt check not reached");
        if (PurchaseManager* m = self.get()) m->checkFailed(3, true);
      });
}

void PurchaseManager::checkAnswer(const std::string& answerText) {
  if (currentVo) iapLog(currentVo->logJson().dump() + "|" + answerText);
  Json answer = platform::parseJson(answerText);
  // Text that is not a JSON object says nothing about the receipt, so it is treated like an
  // unreached passport: code 3 with retries. A refusal gives code 2 and none.
  if (answer.is_discarded() || !answer.is_object()) return checkFailed(3, true);
  // A refusal is the passport's last word on the receipt: trying it again
  // would only be refused again, for the rest of the run.
  if (!PassportController::succeeded(answer)) {
    platform::Log::warn(kLog, "the passport refused a receipt; it is not tried again");
    return checkFailed(2, false);
  }
  for (const Record& r : finishProduct) {
    // The store transaction is finished only after the passport's confirmation; until then it
    // stays open at the store.
    finishTransaction(r->transactionId);
    // The currency is the last three characters of the locale: "en_US@currency=JPY" gives "JPY". A
    // locale shorter than three characters counts as "USD".
    const std::string currency = r->local.size() >= 3 ? r->local.substr(r->local.size() - 3) : "USD";
    user::MobileTrackerManager::getInstance().trackAction("purchase", platform::toNumber(Json(r->realPrice)),
                                                          r->local.empty() ? "USD" : currency);
  }
  // Emptied before the event, so a listener that starts another purchase finds the check free.
  finishProduct.clear();
  dispatchPurchase(PURCHASE_CHECKED, Json{{"code", 1}});
}

void PurchaseManager::checkFailed(int code, bool retry) {
  // The records leave finishProduct before any retry starts or listener is told, so the next check
  // is not blocked by this failed one.
  std::vector<Record> failed = std::move(finishProduct);
  finishProduct.clear();
  if (retry) {
    for (const Record& r : failed) {
      // The retry must be owned by a shared_ptr before it starts, because attempt takes a weak
      // reference to itself. The list keeps it alive between timer ticks.
      retries_.push_back(std::make_shared<PurchaseRetry>(r));
      retries_.back()->startRetry();
    }
  }
  dispatchPurchase(PURCHASE_CHECK_FAILED, Json{{"code", code}});
}

size_t PurchaseManager::retriesRunning() const {
  size_t n = 0;
  for (const auto& r : retries_) n += r->running() ? 1 : 0;
  return n;
}

void PurchaseManager::dispatchPurchase(const char* type, const Json& data) {
  platform::Event e(type);
  e.data() = data;
  dispatchEvent(e);
}

PurchaseRetry::PurchaseRetry(PurchaseManager::Record record) : record_(std::move(record)) {}
PurchaseRetry::~PurchaseRetry() = default;

// False before startRetry, when there is no timer yet, and again as soon as a readable answer has
// set done_.
bool PurchaseRetry::running() const { return timer_ && timer_->running() && !done_; }

void PurchaseRetry::startRetry() {
  timer_ = std::make_unique<platform::Timer>(kDelayMs, kTimes);
  // Capturing this is enough here, since the retry owns the timer and the listener goes with it.
  timer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { attempt(); });
  timer_->start();
}

void PurchaseRetry::attempt() {
  // A tick may still come after the answer; done_ keeps it from sending the receipt again.
  if (done_ || !record_) return;
  PurchaseManager::iapLog(record_->logJson().dump() + "Uid:" + PurchaseManager::uid());
  // The answer may come after the retry is gone (shutdown).
  std::weak_ptr<PurchaseRetry> self = weak_from_this();
  sendCheck(
      *record_,
      [self](const std::string& text) {
        auto me = self.lock();
        if (!me) return;
        PurchaseManager::iapLog(me->record_->logJson().dump() + "|" + text);
        Json answer = platform::parseJson(text);
        // An unreadable answer leaves the timer running for the next try. With several checks
        // under way, the first readable answer decides and later ones are ignored.
        if (answer.is_discarded() || !answer.is_object() || me->done_) return;
        me->done_ = true;
        if (me->timer_) me->timer_->stop();
        // Refused for good: no more tries, and the transaction stays open
        // at the store.
        if (!PassportController::succeeded(answer)) {
          platform::Log::warn(kLog, "the passport refused a receipt; its retries stop");
          return;
        }
        // Reached only on a confirmation, so a receipt checked late closes its store transaction
        // just as one confirmed at the first check does.
        PurchaseManager::getInstance().finishTransaction(me->record_->transactionId);
      },
      [](const std::string&) { platform::Log::warn(kLog, "receipt retry not reached"); });
}

}  // namespace card::shop
