// Arbitrary passport answers to the calls of the account and payment
// screens, over the client's own request layers against a loopback server:
// the e-mail binding (the question confirmed, the binding's answer, the
// confirmation screen), the UnionPay order (its answer, the payment
// application's address) and the store purchase's check (a purchase
// finished at the store, reported, retried, consumed or dropped). No
// crash, no hang, no request left waiting; the UnionPay order opens
// nothing but the payment application's address; a purchase is consumed
// at the store at most once, and only on the passport's confirmation; the
// purchase's signature is never logged (unless an answer holds that text).
//
// Input: parts cut at "\n--\n". The first byte of part 0 picks the call,
// the rest of it is the call's own text (the e-mail address, the product,
// the purchase's signed data); parts 1 to 3 answer the passport in turn,
// part 4 every other request.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "card/controller/shop/GooglePlayBillingV3Controller.h"
#include "card/controller/shop/NativeExtensionForGoolebillingV3.h"
#include "card/controller/user/PassportController.h"
#include "card/model/user/UserInfo.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/ports/NativeExtensionContext.h"
#include "platform/ports/NativeExtensions.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SystemBrowser.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "support/Check.h"
#include "support/ClientWorld.h"
#include "support/Parts.h"

namespace {

using card::shop::GooglePlayBillingV3Controller;
using card::user::PassportController;
using platform::Json;

constexpr const char* kExt = card::shop::NativeExtensionForGoolebillingV3::EXTENSION_ID;
constexpr const char* kSignature = "SIG-5f0c2e91d4";

// The store's billing extension: every call answers null and the consumes
// are counted; the store's statuses go to the extension's context. It
// keeps nothing per call, so that a run leaves no more memory taken than
// it found (the fuzzer looks for leaks after any run that does).
class Store : public platform::NativeExtensions {
 public:
  class Context : public platform::NativeExtensionContext {
   public:
    Context(const std::string& id, Store& store) : NativeExtensionContext(id), store_(store) {
      if (id == kExt) store_.context_ = this;
    }
    ~Context() override {
      if (store_.context_ == this) store_.context_ = nullptr;
    }
    Json call(const std::string& function, const Json&) override {
      if (function == "GoogleBilling_V3_Consume") ++store_.consumes;
      return Json();
    }

   private:
    Store& store_;
  };

  std::unique_ptr<platform::NativeExtensionContext> createContext(const std::string& id) override {
    return std::make_unique<Context>(id, *this);
  }
  void status(const std::string& code, const std::string& level) {
    if (context_) context_->dispatchStatusLater(code, level);
  }
  size_t consumes = 0;

 private:
  Context* context_ = nullptr;
};

// The system browser: what it was last handed, in a buffer kept from run
// to run.
class Browser : public platform::SystemBrowser {
 public:
  Browser() { last.reserve(16384); }
  platform::PortResult open(const std::string& url) override {
    last.assign(url);
    ++opened;
    return platform::PortResult::failure("no browser here");
  }
  std::string last;
  size_t opened = 0;
};

// The store's billing extension, there before the client starts: billing
// starts with the application and keeps the extension it found then.
struct StoreFirst {
  Store* store = nullptr;
  StoreFirst() {
    auto made = std::make_unique<Store>();
    store = made.get();
    platform::Ports::installNativeExtensions(std::move(made));
  }
};

struct World : StoreFirst, fuzzsupport::ClientWorld {
  Browser* browser = nullptr;
  std::string logged;

  World() {
    auto& s = platform::Settings::instance();
    s.set("pay_passport_root", server.root() + "pay/");
    s.set(GooglePlayBillingV3Controller::kAllowHttpSetting, "1");
    auto b = std::make_unique<Browser>();
    browser = b.get();
    platform::Ports::installBrowser(std::move(b));
    logged.reserve(1 << 16);
    platform::Log::setEnabled("all");
    platform::Log::setSink([this](platform::Log::Level, const std::string&, const std::string& m) {
      // Only whether the signature was ever logged counts.
      if (m.find(kSignature) != std::string::npos) logged.assign(kSignature);
    });
    auto& vo = card::user::UserInfo::getInstance().userInfoVo;
    vo.UserName = "ash";
  }
};

// The passport's answer is a confirmation: returnCode 0 or "0".
bool confirms(const std::string& text) {
  const Json answer = platform::parseJson(text);
  if (!answer.is_object()) return false;
  const Json& code = platform::member(answer, "returnCode");
  return (code.is_number() && platform::toNumber(code) == 0) || (code.is_string() && code.get<std::string>() == "0");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0 || size > 16384) return 0;
  std::vector<std::string> parts = fuzzsupport::splitParts(data, size, 5);
  for (std::string& p : parts) p = world.withRoot(std::move(p));
  parts.resize(5);
  const uint8_t call = parts[0].empty() ? 0 : static_cast<uint8_t>(parts[0][0]);
  const std::string own = parts[0].empty() ? "" : parts[0].substr(1);
  world.server.script({{"pp/httpService.do", {parts[1], parts[2], parts[3]}}}, parts[4]);
  world.logged.clear();

  PassportController& passport = PassportController::getInstance();
  switch (call % 3) {
    case 0:
      // The binding's question, confirmed, then the binding's answer.
      passport.bindAction(own, "secret-1");
      world.answerBoxes();
      world.settle();
      passport.bindokcloseAction();
      passport.bindcloseAction();
      break;
    case 1: {
      const size_t opened = world.browser->opened;
      passport.uppaySign("ash", "500123", own);
      world.settle();
      check(world.browser->opened <= opened + 1);
      if (world.browser->opened > opened) check(world.browser->last.rfind("uppay://", 0) == 0);
      break;
    }
    default: {
      // A purchase finished at the store, reported, then reported again
      // while it is kept.
      GooglePlayBillingV3Controller& billing = GooglePlayBillingV3Controller::getInstance();
      const size_t consumed = world.store->consumes;
      billing.googleBillingV3billing("gem_60", "4.99", "60 gems");
      // (with 0x80 in the first byte, a finish the store reports without
      // the signature first)
      if (!(call & 0x80)) world.store->status("signature", kSignature);
      world.store->status("PurchaseFinished", own);
      world.settle();
      for (int retry = 0; retry < 2 && billing.hasPendingReport(); ++retry) {
        billing.retryPendingReport();
        world.settle();
      }
      const size_t now = world.store->consumes;
      check(now - consumed <= 1);
      if (now > consumed) check(confirms(parts[1]) || confirms(parts[2]) || confirms(parts[3]));
      // (unless an answer holds the same text: what the passport says is
      // logged as it came)
      check(world.logged.empty() ||
            std::string(reinterpret_cast<const char*>(data), size).find(kSignature) != std::string::npos);
      // What this input left kept is confirmed, so the next starts afresh.
      world.server.script({{"pp/httpService.do", {R"({"returnCode":0})"}}}, "");
      if (billing.retryPendingReport()) world.settle();
      check(!billing.hasPendingReport());
      break;
    }
  }
  world.clear();
  return 0;
}
