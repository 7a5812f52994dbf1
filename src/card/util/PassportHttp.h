#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"

namespace platform {
class UrlLoader;
}

namespace card::util {

// Calls to the passport service: one JSON object {serviceName, callPara} as
// the raw body of a POST, no query parameters, no packing, no answer filter.
// The caller gets the answer text as it comes and reads returnCode,
// returnMsg and returnObjs itself. A network failure or security refusal
// goes to the caller's fail handler when it gave one; otherwise the busy
// overlays come down, the failure is posted to the error log as "Passport"
// and the player sees the "passport_svrerror" tip. A call whose address is
// not https (unless its channel's setting allows plain http) is never sent
// and ends as a failure; for the passport's own calls the player is told
// why instead ("passport_http_refused": the server has no https, and the
// setting that lets plain http through), since no retry would help.
class PassportHttp : public platform::Trackable {
 public:
  using TextCallback = std::function<void(const std::string& text)>;

  // The failure a passport call is refused with when its address is not
  // https and plain http is not let through.
  static constexpr const char* kNotHttps = "the passport address is not https";
  // The key of the text a player is shown for a failed passport call:
  // "passport_http_refused" for that refusal, else "passport_svrerror".
  static const char* failureTextKey(const std::string& failure);

  // The path of both service addresses.
  static constexpr const char* kServicePath = "pp/httpService.do";
  // The services that go to the payment passport instead.
  static bool usesPaymentAddress(const std::string& serviceName);
  // The services of payments, whose plain-http setting is the payment
  // one (TransportRules).
  static bool isPaymentService(const std::string& serviceName);

  // What the envelope needs from the rest of the client. A hook left empty
  // keeps its default.
  struct Hooks {
    // The passport's service address. Default: PASSPORT_HTTP of UrlConfig.
    std::function<std::string()> passportAddress;
    // The payment passport's service address. Default: the setting
    // "pay_passport_root" followed by kServicePath.
    std::function<std::string()> paymentAddress;
    // Takes down the busy overlay of a key (DataLoading.hide). Default: a log line.
    std::function<void(const std::string& key)> hideBusy;
    // The localised text of a key (the application's text lookup).
    // Default: "v?" + key + "?", as the text lookup gives before one is installed.
    std::function<std::string(const std::string& key)> text;
    // Shows a one-tap tip (DialogController.showTip). Default: a log line.
    std::function<void(const std::string& text)> showTip;
  };
  static void setHooks(Hooks hooks);

  // The envelope from the per-type registry (Singleton).
  static PassportHttp& getInstance();

  PassportHttp();
  ~PassportHttp();
  PassportHttp(const PassportHttp&) = delete;
  PassportHttp& operator=(const PassportHttp&) = delete;

  // Sends one call. success receives the answer text, whatever it holds;
  // fail, when given, receives the failure's description instead of the
  // common handling.
  void callMethod(const std::string& serviceName, const platform::Json& param, TextCallback success,
                  TextCallback fail = {});

  size_t pendingCount() const { return pending_.size(); }
  // Drops every call in flight without callbacks (shutdown, tests).
  void cancelAll();

 private:
  struct Call {
    TextCallback success;
    TextCallback fail;
    std::unique_ptr<platform::UrlLoader> loader;
  };
  void finish(uint64_t id, bool failed, const std::string& detail);

  uint64_t nextId_ = 1;
  std::map<uint64_t, std::unique_ptr<Call>> pending_;
};

}  // namespace card::util
