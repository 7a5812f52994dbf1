#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/ErrorOr.h"
#include "platform/core/Json.h"
#include "platform/net/HttpRequest.h"

namespace ria {

// The one gateway to the game server over HTTP. Every request gets the
// client's query parameters, is packed and signed when the server has
// switched packing on, and ends in exactly one answer: the server's JSON
// object, or an error answer {status: 0, message} for a network failure, a
// security refusal or a text that is not a JSON object. That answer goes to
// the installed filter first and reaches the caller only when the filter lets
// it through. Failures are posted to the game server's error log.
//
// Everything is static and runs on the main thread; answers arrive in the
// network phase of a frame, in the order they come in.
class HttpLoader {
 public:
  using Json = ::platform::Json;
  using Method = ::platform::HttpMethod;
  using JsonCallback = std::function<void(const Json& answer)>;
  using TextCallback = std::function<void(const std::string& text)>;
  // (address as the caller gave it, answer) -> true when the filter dealt
  // with the answer and the caller must not get it.
  using Filter = std::function<bool(const std::string& url, const Json& answer)>;
  using ErrorAnswerMaker = std::function<Json(const std::string& text)>;
  using KeyProvider = std::function<std::string()>;

  // Process-wide settings, written by their owners (start-up, application
  // controller, answer filter). They outlive release().
  static inline std::string platform;            // "phpp"
  static inline std::string language;            // "phpl"
  static inline std::string ver_client;          // "pvc"
  static inline std::string ver_build;           // "pvb"
  static inline std::optional<std::string> att;  // "platformtype"; unset sends "null"
  static inline int32_t encryptType = 0;         // 1 and 2 pack, anything else is plain
  static inline std::string encryptHost;         // only addresses holding this are packed
  static inline KeyProvider func;                // key of packing type 2; none falls back to plain

  // Names of the settings that stand for the compiled key module: the extra
  // packed field, the five character codes (comma separated) and the text of
  // the type-1 key. All empty unless configured; all secret.
  static constexpr const char* kPackFieldName = "pack_field_name";
  static constexpr const char* kPackFieldValue = "pack_field_value";
  static constexpr const char* kPackKeyCodes = "pack_key_codes";
  static constexpr const char* kPackKeyText = "pack_key_text";

  // Limits on what goes to the error log and on what an answer may be.
  static constexpr size_t kLogTextMax = 2000;
  static constexpr int kMaxAnswerDepth = 512;
  static constexpr size_t kMaxAnswerKeys = 10000;

  // Sends a request and hands the parsed answer object to callback once the
  // filter has let it through. vars: a JSON object of texts and numbers (null
  // for none), sent as the form body.
  static void httpJson(const std::string& url, JsonCallback callback = {});
  static void httpJson(const std::string& url, JsonCallback callback, const Json& vars, Method method = Method::Post);
  // Sends a request and hands the raw answer text to success, or the error
  // text to error. No method means the HTTP client's default (GET).
  static void httpData(const std::string& url, TextCallback success, const Json& vars, TextCallback error = {},
                       std::optional<Method> method = std::nullopt);
  // Posts one entry to the error log, fire and forget. Both fields are capped
  // and cleared of secrets first.
  static void log(const std::string& url, const std::string& msg);

  static void setFilterFun(Filter filter);
  static void setJsonErrorHandler(ErrorAnswerMaker maker);
  // Empty: no error log.
  static void setLogUrl(const std::string& address);
  static void setErrorMessage(const std::string& jsonText, const std::string& ioText, const std::string& securityText);

  // What httpJson does with an answer text (parse, filter, callback); open so
  // that tests and the fuzzer can feed texts without a server.
  static void answerJson(const std::string& url, const std::string& text, const JsonCallback& callback);
  // The same for an answer a reader of its own made from the text (the
  // battle record's): the filter, then the callback.
  static void answerValue(const std::string& url, const Json& answer, const JsonCallback& callback);
  // The text as an answer object, or the reason it is not one.
  static ::platform::ErrorOr<Json> parseAnswer(const std::string& text);
  // The same with a cap on the values the text holds in all (objects,
  // lists and plain values), for answers whose size the request layer does
  // not bound (a socket's inflated payload).
  static ::platform::ErrorOr<Json> parseAnswer(const std::string& text, size_t maxValues);
  // The error answer the installed maker builds from a text.
  static Json errorAnswer(const std::string& text);
  // The escaping of the version parameters: letters, digits and @*_+-./
  // stay, every other byte becomes %XX.
  static std::string enc(const std::string& text);

  // The sequence number last sent (the next POST sends one more).
  static int32_t sequence();
  static void setSequence(int32_t n);
  static size_t pendingCount();
  // The source of random fractions in [0, 1) for the starting sequence
  // number and the packing prefix; none means platform::random.
  static void setRandomSource(std::function<double()> source);

  // The single instance, made on first use.
  static HttpLoader& instance();
  // Ends the instance: requests in flight are dropped without callbacks and
  // the installed hooks and texts are forgotten (shutdown, tests).
  static void release();

  // Only one may exist; a second throws "Create HttpData Instance Error".
  HttpLoader();
  ~HttpLoader();
  HttpLoader(const HttpLoader&) = delete;
  HttpLoader& operator=(const HttpLoader&) = delete;

 private:
  struct Pending;
  enum class Outcome { Answer, IoError, SecurityError };

  void send(const std::string& url, TextCallback success, const Json& vars, TextCallback error,
            std::optional<Method> method);
  void finish(uint64_t id, Outcome outcome, const std::string& detail);
  static void deliver(const std::string& url, const Json& answer, const JsonCallback& callback);
  static std::vector<std::string> logSecrets();
  static double randomFraction();
  static std::string randomPrefix();
  static std::string typeOneKey();

  int32_t sequence_ = 0;
  uint64_t nextId_ = 1;
  std::map<uint64_t, std::unique_ptr<Pending>> pending_;
  Filter filter_;
  ErrorAnswerMaker maker_;
  std::string logUrl_;
  std::string jsonText_;
  std::string ioText_;
  std::string securityText_;
};

}  // namespace ria
