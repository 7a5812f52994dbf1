#include "ria/utils/loader/HttpLoader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/codec/Base64.h"
#include "platform/codec/Md5.h"
#include "platform/codec/Zlib.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/events/ErrorEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlLoader.h"
#include "ria/utils/ServerAddress.h"
#include "ria/utils/loader/LogText.h"

namespace ria {

namespace {

// HttpLoader has a member named platform; inside it the runtime's namespace
// goes by this name.
namespace pf = ::platform;

constexpr int32_t kSequenceMax = 10000000;
constexpr const char* kLogCategory = "http";

HttpLoader* g_current = nullptr;
std::unique_ptr<HttpLoader> g_owned;
std::function<double()> g_random;

void appendUtf8(std::string& out, uint32_t cp) {
  if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

struct HttpLoader::Pending {
  // The address with v, phpp and phpl, before packing; the error log names it.
  std::string url;
  TextCallback successCallback;
  TextCallback errorCallback;
  Json vars;
  std::optional<Method> method;
  std::string dataFormat = "text";
  // 1 when the request went out packed with type 1 (diagnostic only).
  int encript = 0;
  std::unique_ptr<pf::UrlLoader> loader;
};

HttpLoader::HttpLoader() {
  if (g_current) throw std::logic_error("Create HttpData Instance Error");
  g_current = this;
  sequence_ = static_cast<int32_t>(randomFraction() * 10000);
  // Stand-ins until the application installs the localised texts.
  jsonText_ = "HttpLoader: the answer is not JSON";
  ioText_ = "HttpLoader: network error";
  securityText_ = "HttpLoader: security error";
  auto& settings = pf::Settings::instance();
  for (const char* name : {kPackFieldName, kPackFieldValue, kPackKeyCodes, kPackKeyText}) settings.markSecret(name);
}

HttpLoader::~HttpLoader() {
  pending_.clear();
  if (g_current == this) g_current = nullptr;
}

HttpLoader& HttpLoader::instance() {
  if (!g_current) g_owned = std::make_unique<HttpLoader>();
  return *g_current;
}

void HttpLoader::release() { g_owned.reset(); }

void HttpLoader::setFilterFun(Filter filter) { instance().filter_ = std::move(filter); }
void HttpLoader::setJsonErrorHandler(ErrorAnswerMaker maker) { instance().maker_ = std::move(maker); }
void HttpLoader::setLogUrl(const std::string& address) { instance().logUrl_ = address; }

void HttpLoader::setErrorMessage(const std::string& jsonText, const std::string& ioText,
                                 const std::string& securityText) {
  HttpLoader& self = instance();
  self.jsonText_ = jsonText;
  self.ioText_ = ioText;
  self.securityText_ = securityText;
}

int32_t HttpLoader::sequence() { return instance().sequence_; }
void HttpLoader::setSequence(int32_t n) { instance().sequence_ = n; }
size_t HttpLoader::pendingCount() { return instance().pending_.size(); }
void HttpLoader::setRandomSource(std::function<double()> source) { g_random = std::move(source); }

double HttpLoader::randomFraction() {
  double r = g_random ? g_random() : pf::random();
  if (!(r >= 0)) return 0;  // also NaN
  return r < 1 ? r : std::nextafter(1.0, 0.0);
}

std::string HttpLoader::randomPrefix() {
  // Letters "a" to "y" only: "z" never appears, and the sixth character, a
  // digit from 5 to 9, tells how many letters follow before the Base64 text.
  auto letter = [] { return static_cast<char>('a' + std::min(24, static_cast<int>(randomFraction() * 25))); };
  std::string prefix;
  for (int i = 0; i < 5; ++i) prefix += letter();
  int n = 5 + std::min(4, static_cast<int>(randomFraction() * 5));
  prefix += static_cast<char>('0' + n);
  for (int i = 0; i < n; ++i) prefix += letter();
  return prefix;
}

std::string HttpLoader::typeOneKey() {
  auto& settings = pf::Settings::instance();
  std::string key;
  std::string codes = settings.get(kPackKeyCodes);
  int taken = 0;
  size_t at = 0;
  while (at < codes.size() && taken < 5) {
    size_t end = codes.find(',', at);
    if (end == std::string::npos) end = codes.size();
    double code = 0;
    if (pf::parseNumber(codes.substr(at, end - at), code) && code >= 1 && code <= 0x10FFFF) {
      appendUtf8(key, static_cast<uint32_t>(code));
      ++taken;
    }
    at = end + 1;
  }
  return key + settings.get(kPackKeyText);
}

std::vector<std::string> HttpLoader::logSecrets() {
  auto& settings = pf::Settings::instance();
  return {settings.get(kPackFieldValue), settings.get(kPackKeyText), typeOneKey()};
}

std::string HttpLoader::enc(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  static const std::string kept = "@*_+-./";
  std::string out;
  for (unsigned char c : text) {
    if ((c < 0x80 && std::isalnum(c)) || kept.find(static_cast<char>(c)) != std::string::npos) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

HttpLoader::Json HttpLoader::errorAnswer(const std::string& text) {
  HttpLoader& self = instance();
  if (self.maker_) return self.maker_(text);
  return Json{{"status", 0}, {"message", text}};
}

void HttpLoader::httpJson(const std::string& url, JsonCallback callback) {
  httpJson(url, std::move(callback), Json(), Method::Post);
}

void HttpLoader::httpJson(const std::string& url, JsonCallback callback, const Json& vars, Method method) {
  httpData(
      url, [url, callback](const std::string& text) { answerJson(url, text, callback); }, vars,
      [url, callback](const std::string& error) { deliver(url, errorAnswer(error), callback); }, method);
}

void HttpLoader::httpData(const std::string& url, TextCallback success, const Json& vars, TextCallback error,
                          std::optional<Method> method) {
  instance().send(url, std::move(success), vars, std::move(error), method);
}

void HttpLoader::send(const std::string& url, TextCallback success, const Json& vars, TextCallback error,
                      std::optional<Method> method) {
  auto rec = std::make_unique<Pending>();
  rec->successCallback = std::move(success);
  rec->errorCallback = std::move(error);
  rec->vars = vars;
  rec->method = method;

  std::string address = url;
  auto append = [&address](const std::string& param) {
    address += address.find('?') == std::string::npos ? '?' : '&';
    address += param;
  };
  const bool post = method == Method::Post;
  if (post) {
    // The number 10,000,000 itself is still sent; the one after it is 1.
    sequence_ = sequence_ >= kSequenceMax ? 1 : sequence_ + 1;
    append("v=" + std::to_string(sequence_));
  }
  append("phpp=" + platform + "&phpl=" + language);
  rec->url = address;

  // Only requests to the game server itself are packed and signed: the
  // address must go to the packing host's server and lie under its path
  // (a foreign address that merely holds the host's text is sent plain).
  const bool hostMatches = !encryptHost.empty() && ServerAddress::isUnder(address, encryptHost);
  int packing = 0;
  if (encryptType == 1 && hostMatches) {
    packing = 1;
  } else if (func && encryptType == 2 && hostMatches) {
    packing = 2;
  }

  pf::HttpParams fields;
  if (packing != 0) {
    Json packed = Json::object();
    size_t q = address.find('?');
    if (q != std::string::npos) {
      packed["mzsg"] = address.substr(q + 1);
      address.erase(q);
    }
    if (vars.is_object())
      for (auto it = vars.begin(); it != vars.end(); ++it) packed[it.key()] = it.value();
    auto& settings = pf::Settings::instance();
    std::string fieldName = settings.get(kPackFieldName);
    if (!fieldName.empty()) packed[fieldName] = settings.get(kPackFieldValue);
    // A posted text that is not valid UTF-8 is written with replacement
    // characters instead of failing the request.
    std::string text = packed.dump(-1, ' ', false, Json::error_handler_t::replace);
    auto zipped = pf::Zlib::compress(pf::toBytes(text));
    if (!zipped.ok()) pf::Log::warn(kLogCategory, "packing failed: " + zipped.error());
    std::string z = randomPrefix() + pf::Base64::encode(zipped.value());
    // The key is made for this request only and never kept.
    std::string b = pf::Md5::hex(z + (packing == 1 ? typeOneKey() : func()));
    fields = {{"z", std::move(z)}, {"b", std::move(b)}};
    rec->encript = packing == 1 ? 1 : 0;
  } else if (vars.is_object()) {
    for (auto it = vars.begin(); it != vars.end(); ++it) fields.emplace_back(it.key(), pf::toText(it.value()));
  }
  append("pvc=" + enc(ver_client) + "&pvb=" + enc(ver_build) + "&platformtype=" + enc(att.value_or("null")));

  pf::HttpRequest request;
  request.method = method.value_or(Method::Get);
  request.url = address;
  if (request.method == Method::Post) {
    request.form = std::move(fields);
  } else {
    request.query = std::move(fields);
  }

  uint64_t id = nextId_++;
  rec->loader = std::make_unique<pf::UrlLoader>();
  pf::UrlLoader& loader = *rec->loader;
  loader.addEventListener(pf::Event::COMPLETE, [this, id](pf::Event&) { finish(id, Outcome::Answer, {}); });
  loader.addEventListener(pf::ErrorEvent::IO_ERROR, [this, id](pf::Event& e) {
    auto* err = e.as<pf::ErrorEvent>();
    finish(id, Outcome::IoError, err ? err->text : std::string());
  });
  loader.addEventListener(pf::ErrorEvent::SECURITY_ERROR, [this, id](pf::Event& e) {
    auto* err = e.as<pf::ErrorEvent>();
    finish(id, Outcome::SecurityError, err ? err->text : std::string());
  });
  pending_.emplace(id, std::move(rec));
  loader.load(std::move(request));
}

void HttpLoader::finish(uint64_t id, Outcome outcome, const std::string& detail) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  // Off the table before anyone hears of it; the loader itself stays alive
  // until this returns, since we are inside its event.
  std::unique_ptr<Pending> rec = std::move(it->second);
  pending_.erase(it);
  if (outcome == Outcome::Answer) {
    if (rec->successCallback) rec->successCallback(rec->loader->data());
    return;
  }
  std::string text = outcome == Outcome::IoError ? ioText_ : securityText_;
  // Posted before the caller hears: the caller may end this instance.
  log(rec->url, detail);
  if (rec->errorCallback) rec->errorCallback(text);
}

pf::ErrorOr<HttpLoader::Json> HttpLoader::parseAnswer(const std::string& text) {
  return parseAnswer(text, std::numeric_limits<size_t>::max());
}

pf::ErrorOr<HttpLoader::Json> HttpLoader::parseAnswer(const std::string& text, size_t maxValues) {
  // Answers are shallow and modest; a text nested or wide beyond these
  // limits would cost stack in every reader after us, or hold more than any
  // screen reads, so it counts as not JSON. Each limit is
  // checked as the text is read, before the values it would hold exist.
  auto read = pf::readJson(text, pf::JsonLimits{kMaxAnswerDepth, kMaxAnswerKeys, maxValues});
  if (!read) return pf::ErrorText{read.error()};
  Json& answer = *read;
  if (!answer.is_object()) return pf::ErrorText{"the answer is not a JSON object"};
  return std::move(answer);
}

void HttpLoader::answerJson(const std::string& url, const std::string& text, const JsonCallback& callback) {
  auto parsed = parseAnswer(text);
  if (parsed.ok()) {
    deliver(url, *parsed, callback);
    return;
  }
  // "null", a list or a bare value is no answer either: like a text that does
  // not parse it becomes the error answer, so that the filter takes the busy
  // overlay down and no caller waits for ever.
  std::string jsonText = instance().jsonText_;
  size_t window = kLogTextMax * 4;
  log(url, jsonText + parsed.error() + (text.size() > window ? text.substr(0, window) : text));
  deliver(url, errorAnswer(jsonText), callback);
}

void HttpLoader::answerValue(const std::string& url, const Json& answer, const JsonCallback& callback) {
  deliver(url, answer, callback);
}

void HttpLoader::deliver(const std::string& url, const Json& answer, const JsonCallback& callback) {
  // A copy: the filter may install another one while it runs.
  Filter filter = instance().filter_;
  if (filter && filter(url, answer)) return;
  if (callback) callback(answer);
}

void HttpLoader::log(const std::string& url, const std::string& msg) {
  HttpLoader& self = instance();
  if (self.logUrl_.empty()) return;
  std::vector<std::string> secrets = logSecrets();
  pf::HttpParams form{{"Url", LogText::prepare(url, secrets, kLogTextMax)},
                      {"Msg", LogText::prepare(msg, secrets, kLogTextMax)}};
  pf::Log::debug(kLogCategory, "error log: " + form[0].second);
  // Fire and forget: no parameters, no packing, no filter, no answer read.
  pf::HttpClient::shared().send(pf::HttpRequest::postForm(self.logUrl_, std::move(form)), [](pf::HttpResponse&) {});
}

}  // namespace ria
