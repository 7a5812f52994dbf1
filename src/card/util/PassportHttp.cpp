/*
 * Sends service calls as JSON over HTTP POST and brings each one to a single end. callMethod picks
 * the address, checks that it may carry secrets, and files the call in pending_ under a fresh id;
 * the loader's events, or a zero-delay timer for a refused call, then lead to finish(), which
 * removes the entry and runs a callback or the common failure handling. An id no longer in
 * pending_ is ignored, which is how cancelAll silences calls. Addresses, texts and overlays are
 * reached through one shared set of hooks.
 */
#include "card/util/PassportHttp.h"

#include <nlohmann/json.hpp>

#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/events/ErrorEvent.h"
#include "platform/net/UrlLoader.h"
#include "platform/time/Timer.h"
#include "ria/utils/LanFunction.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/HookRegistry.h"

namespace card::util {

namespace {

constexpr const char* kLogCategory = "passport";
// What the runtime sent with a text body when the caller named no type; the
// passport reads the raw body.
constexpr const char* kContentType = "application/x-www-form-urlencoded";

PassportHttp::Hooks defaultHooks() {
  PassportHttp::Hooks h;
  h.passportAddress = [] { return config::UrlConfig::PASSPORT_HTTP; };
  // The setting is joined to the path as it stands, so it must end in a slash: kServicePath does
  // not start with one.
  h.paymentAddress = [] {
    return platform::Settings::instance().get("pay_passport_root") + PassportHttp::kServicePath;
  };
  h.hideBusy = [](const std::string& key) { platform::Log::debug(kLogCategory, "busy overlay down: " + key); };
  h.text = ria::unlocalised;
  h.showTip = [](const std::string& text) { platform::Log::info(kLogCategory, "tip: " + text); };
  return h;
}

// Built on first use, so it is ready whichever static initialiser or caller asks first.
PassportHttp::Hooks& hooks() {
  static PassportHttp::Hooks h = defaultHooks();
  return h;
}

}  // namespace

bool PassportHttp::usesPaymentAddress(const std::string& serviceName) {
  return serviceName == "inAppPurchaseJson" || serviceName == "inGooglePurchaseJson";
}

// Wider than usesPaymentAddress: "pay", for example, goes to the passport address but is judged by
// the payment channel's plain-http setting.
bool PassportHttp::isPaymentService(const std::string& serviceName) {
  return usesPaymentAddress(serviceName) || serviceName == "mycardJson" || serviceName == "yeepayJson" ||
         serviceName == "pay" || serviceName == "unionPurchaseJson";
}
const char* PassportHttp::failureTextKey(const std::string& failure) {
  return failure == kNotHttps ? "passport_http_refused" : "passport_svrerror";
}

namespace {
using ListedHooks = PassportHttp::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "PassportHttp", &hooks,
    {
        RIA_HOOK(ListedHooks, passportAddress),
        RIA_HOOK(ListedHooks, paymentAddress),
        RIA_HOOK(ListedHooks, hideBusy),
        RIA_HOOK(ListedHooks, text),
        RIA_HOOK(ListedHooks, showTip),
    },
    [] { PassportHttp::setHooks({}); });
}  // namespace

// An empty hook brings the default back even where an earlier call had set another, so
// setHooks({}) resets all five. The registry's reset entry relies on that.
void PassportHttp::setHooks(Hooks h) {
  Hooks d = defaultHooks();
  hooks().passportAddress = h.passportAddress ? std::move(h.passportAddress) : std::move(d.passportAddress);
  hooks().paymentAddress = h.paymentAddress ? std::move(h.paymentAddress) : std::move(d.paymentAddress);
  hooks().hideBusy = h.hideBusy ? std::move(h.hideBusy) : std::move(d.hideBusy);
  hooks().text = h.text ? std::move(h.text) : std::move(d.text);
  hooks().showTip = h.showTip ? std::move(h.showTip) : std::move(d.showTip);
}

PassportHttp& PassportHttp::getInstance() { return ria::Singleton::getInstance<PassportHttp>(); }

PassportHttp::PassportHttp() = default;
PassportHttp::~PassportHttp() = default;

void PassportHttp::cancelAll() { pending_.clear(); }

void PassportHttp::callMethod(const std::string& serviceName, const platform::Json& param, TextCallback success,
                              TextCallback fail) {
  platform::Json call = platform::Json::object();
  call["serviceName"] = serviceName;
  call["callPara"] = param;
  // The replace handler turns invalid UTF-8 into U+FFFD; with the strict default, dump would throw
  // on such a parameter.
  std::string body = call.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
  std::string address = usesPaymentAddress(serviceName) ? hooks().paymentAddress() : hooks().passportAddress();

  uint64_t id = nextId_++;
  auto c = std::make_unique<Call>();
  c->success = std::move(success);
  c->fail = std::move(fail);
  // Every call carries the device id, and many a password, a card's PIN or
  // a receipt: none goes over plain http unless its channel allows it. The
  // refusal arrives as a failed call, after this one returns.
  using config::TransportRules;
  const auto channel = isPaymentService(serviceName) ? TransportRules::Channel::Payment : TransportRules::Channel::Passport;
  if (!TransportRules::secretsMayGo(address, channel)) {
    platform::Log::error(kLogCategory, "passport call " + serviceName + " refused: its address is not https");
    pending_.emplace(id, std::move(c));
    // The timer may outlive this object, hence the weak handle. After cancelAll it finds no entry
    // for its id, so the refusal is dropped too.
    platform::WeakRef<PassportHttp> self(this);
    // A payment service has a setting of its own: its refusal keeps the
    // common text.
    const char* why = channel == TransportRules::Channel::Payment ? "the payment address is not https" : kNotHttps;
    platform::setTimeout(
        [self, id, why] {
          if (PassportHttp* me = self.get()) me->finish(id, true, why);
        },
        0);
    return;
  }
  c->loader = std::make_unique<platform::UrlLoader>();
  platform::UrlLoader& loader = *c->loader;
  // Bare this is enough here: the loader belongs to an entry of pending_, which this object owns.
  loader.addEventListener(platform::Event::COMPLETE, [this, id](platform::Event&) { finish(id, false, {}); });
  auto failed = [this, id](platform::Event& e) {
    auto* err = e.as<platform::ErrorEvent>();
    finish(id, true, err ? err->text : std::string());
  };
  loader.addEventListener(platform::ErrorEvent::IO_ERROR, failed);
  loader.addEventListener(platform::ErrorEvent::SECURITY_ERROR, failed);
  // Filed before load(), so that an event raised during load() already finds its entry; otherwise
  // finish() would return early and the caller would hear nothing.
  pending_.emplace(id, std::move(c));
  loader.load(platform::HttpRequest::postBody(address, std::move(body), kContentType));
}

void PassportHttp::finish(uint64_t id, bool failed, const std::string& detail) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  // The call leaves the map before any callback runs, so a callback may start new calls or cancel
  // all without touching this one.
  std::unique_ptr<Call> c = std::move(it->second);
  pending_.erase(it);
  if (!failed) {
    // A refused call has no loader, but it arrives with failed set and never gets to this line.
    if (c->success) c->success(c->loader->data());
    return;
  }
  if (c->fail) {
    c->fail(detail);
    return;
  }
  hooks().hideBusy("default");
  hooks().hideBusy("login");
  ria::HttpLoader::log("Passport", detail);
  hooks().showTip(hooks().text(failureTextKey(detail)));
}

}  // namespace card::util
