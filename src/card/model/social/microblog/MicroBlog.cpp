/*
 * Logs a user in to a microblog service and sends statuses, portraits and general calls in that
 * user's name. A login comes through the web view, a password request or the system browser with a
 * local channel; a successful one ends in loginResult, which sets the token fields and dispatches
 * the event. Later calls add the token when there is one, and start and send both bring their
 * replies to answer, which turns them into result or error events. loaders_ owns the requests
 * under a key, and using a key again in start or send drops the earlier request.
 */
#include "card/model/social/microblog/MicroBlog.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <nlohmann/json.hpp>
#include <regex>

#include "card/view/dialog/DataLoading.h"
#include "platform/app/Runtime.h"
#include "platform/codec/UrlCode.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/Value.h"
#include "platform/events/ErrorEvent.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/LocalChannel.h"
#include "platform/net/UrlLoader.h"
#include "platform/ports/Ports.h"
#include "platform/ports/SystemBrowser.h"
#include "platform/ports/WebView.h"
#include "platform/storage/SharedObject.h"
#include "ria/utils/managers/CredentialVault.h"

namespace card::social::microblog {

using platform::Json;

namespace {

constexpr const char* kLog = "microblog";
constexpr const char* kStore = "microblog";
constexpr const char* kContext = "microblog/token";
constexpr const char* kCrLf = "\r\n";

// Milliseconds in both cases, as tokenFresh expects. The runtime's clock comes first; without a
// runtime the system time is used, which moves in whole seconds.
double nowMs() {
  if (auto* rt = platform::Runtime::currentOrNull()) return rt->wallMs();
  return static_cast<double>(std::time(nullptr)) * 1000.0;
}

// The vault is rebuilt when the storage directory changes, so that its key file follows the
// setting. A rebuild destroys the previous object, so use the reference at once and do not keep
// it.
ria::CredentialVault& vault() {
  static std::unique_ptr<ria::CredentialVault> v;
  const std::string path = ria::CredentialVault::keyPathFor(platform::Settings::instance().get("storage_dir"));
  if (!v || v->keyPath() != path) v = std::make_unique<ria::CredentialVault>(path);
  return *v;
}

// name=value pairs joined by "&", decoded.
std::map<std::string, std::string> pairs(const std::string& text) {
  // emplace leaves an existing entry alone, so the first of two equal names wins: "a=1&a=2&b"
  // gives a = "1" and b = "". Splitting comes before decoding, so an encoded "&" or "=" stays
  // inside its value.
  std::map<std::string, std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string pair = text.substr(start, end - start);
    const size_t eq = pair.find('=');
    if (!pair.empty())
      out.emplace(platform::percentDecode(pair.substr(0, eq)),
                  eq == std::string::npos ? "" : platform::percentDecode(pair.substr(eq + 1)));
    start = end + 1;
  }
  return out;
}

// Keeps a name or file name inside its quotation marks.
std::string escapeName(const std::string& name) {
  // A raw quotation mark would end the name early, and a raw line break would end the part's
  // header line. Other characters pass through, a percent sign included.
  std::string out;
  for (char c : name) {
    if (c == '"')
      out += "%22";
    else if (c == '\r')
      out += "%0D";
    else if (c == '\n')
      out += "%0A";
    else
      out += c;
  }
  return out;
}

}  // namespace

// Only line ends change here: "\r\n" and a lone "\r" both become "\n", so "a\r\nb\rc" turns into
// "a\nb\nc". The other bytes are copied as they stand.
std::string StringEncoders::utf8Encode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string StringEncoders::urlEncode(const std::string& bytes) { return platform::percentEncode(bytes); }

// Gives milliseconds since the epoch in UTC, or none when the text does not have exactly this
// form. The pattern fixes the number of digits, so the stoi calls below can neither fail nor
// overflow. The weekday only has to be three letters and is not compared with the date.
std::optional<double> resolveDate(const std::string& text) {
  static const std::regex form(R"(^([A-Za-z]{3}) ([A-Za-z]{3}) (\d{2}) (\d{2}):(\d{2}):(\d{2}) \+(\d{2})(\d{2}) (\d{4})$)");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return std::nullopt;
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int month = -1;
  for (int i = 0; i < 12; ++i)
    if (m[2].str() == months[i]) month = i;
  if (month < 0) return std::nullopt;
  std::tm t{};
  t.tm_year = std::stoi(m[9].str()) - 1900;
  t.tm_mon = month;
  t.tm_mday = std::stoi(m[3].str());
  t.tm_hour = std::stoi(m[4].str());
  t.tm_min = std::stoi(m[5].str());
  t.tm_sec = std::stoi(m[6].str());
  // The pattern admits any two digits, so the ranges are checked here. A second of 60 is let
  // through for leap seconds, and timegm carries it into the next minute.
  if (t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59 || t.tm_sec > 60) return std::nullopt;
  // The offset is taken away because the text gives local time: "+0800" is (8 * 60 + 0) * 60000 =
  // 28,800,000 ms, so 17:46 becomes 09:46 UTC. timegm is used since mktime would apply this
  // machine's own time zone as well.
  const double offsetMs = (std::stoi(m[7].str()) * 60.0 + std::stoi(m[8].str())) * 60000.0;
  return static_cast<double>(timegm(&t)) * 1000.0 - offsetMs;
}

MicroBlog::Api& MicroBlog::api() {
  static Api a;
  return a;
}

std::string MicroBlog::settingKey() { return platform::Settings::instance().get("microblog_app_key", "3185540217"); }

std::string MicroBlog::settingSecret() {
  auto& s = platform::Settings::instance();
  s.markSecret("microblog_app_secret");
  return s.get("microblog_app_secret", "c4d2d44428e8b9ef00dfb7c90baf94f5");
}

std::string MicroBlog::settingRedirect() {
  return platform::Settings::instance().get("microblog_redirect_uri", "https://www.cardbattle.example/weibo/callback");
}

MicroBlog::MicroBlog() {
  const Json& stored = platform::member(platform::SharedObject::getLocal(kStore).data(), "token");
  // Only a sealed value is read; anything else under this name is ignored. It is opened with the
  // same kContext that store() sealed it with, so the two uses must change together.
  if (!ria::CredentialVault::isSealed(stored)) return;
  auto opened = vault().open(stored, kContext);
  if (!opened) {
    platform::Log::info(kLog, "the stored token does not open: " + opened.error());
    return;
  }
  access_token = platform::toText(platform::member(*opened, "access_token"));
  expires_in = platform::toText(platform::member(*opened, "expires_in"));
  loginTime = platform::toNumber(platform::member(*opened, "loginTime"));
}

// The listeners capture this, so they are removed before the loaders close; a late event would
// otherwise reach a destroyed object.
MicroBlog::~MicroBlog() {
  closeWeb();
  for (auto& [path, loader] : loaders_) {
    loader->removeListenersOf(this);
    loader->close();
  }
}

// Call this only once access_token, expires_in and loginTime all belong to the same login, because
// the three are sealed together. The refresh token is not part of it, so it is not there after a
// restart.
void MicroBlog::store() {
  auto sealed = vault().seal(Json{{"access_token", access_token}, {"expires_in", expires_in}, {"loginTime", loginTime}},
                             kContext);
  if (!sealed) {
    // Never kept in the clear: without a key the token lasts this run.
    platform::Log::error(kLog, "token kept for this run only: " + sealed.error());
    return;
  }
  platform::SharedObject& so = platform::SharedObject::getLocal(kStore);
  so.data()["token"] = *sealed;
  if (auto r = so.flush(); !r) platform::Log::warn(kLog, "token not stored: " + r.error());
}

// loginTime is in milliseconds and expires_in is text in seconds: with loginTime 1,000,000 and
// "3600" the token counts as fresh up to and including 4,600,000.
bool MicroBlog::tokenFresh(double now) const {
  if (access_token.empty()) return false;
  const double lifetimeS = std::atof(expires_in.c_str());
  // atof gives 0 for empty or non-numeric text, and the negated comparison also refuses NaN, so a
  // token with no readable lifetime counts as stale.
  if (!(lifetimeS > 0)) return false;
  return now <= loginTime + lifetimeS * 1000.0;
}

void MicroBlog::webviewLogin() {
  if (tokenFresh(nowMs())) {
    // The arguments refer to the fields themselves, so loginResult assigns each string to itself,
    // which changes nothing, and then dispatches the event. Callers thus get the same event with
    // or without a new login.
    loginResult(access_token, expires_in, refresh_token);
    return;
  }
  // The state ties the service's return to this login: 128 bits nobody
  // can guess, so that no page can hand the client a login it never asked
  // for.
  state_ = platform::systemRandomHex(16);
  if (state_.empty()) {
    platform::Log::error(kLog, "no random state for the login; it was not started");
    error(MicroBlogErrorEvent::LOGIN_ERROR, "no random source");
    return;
  }
  const std::string address = api().authorize + "?client_id=" + StringEncoders::urlEncode(consumerKey) +
                              "&state=" + StringEncoders::urlEncode(state_) +
                              "&display=mobile&response_type=code&redirect_uri=" +
                              StringEncoders::urlEncode(redirect_uri);
  dialog::DataLoading::hide();
  platform::WebView& web = platform::Ports::webView();
  // With the window already open, its listeners are still in place and only the address is loaded
  // anew. The new state_ has replaced the old one by then, so a return from the earlier page no
  // longer matches.
  if (!webOpen_) {
    web.addEventListener(
        platform::Event::COMPLETE, [this](platform::Event&) { pageLoaded(platform::Ports::webView().location()); },
        false, 0, this);
    web.addEventListener(
        platform::Event::CLOSE, [this](platform::Event&) { webOpen_ = false; }, false, 0, this);
    webOpen_ = true;
  }
  web.open(address, platform::Rectangle{0, 0, 960, 640});
}

// webOpen_ is cleared and the listeners are removed before close(), so a CLOSE event that close()
// may raise does not come back into this object.
void MicroBlog::closeWeb() {
  if (!webOpen_) return;
  webOpen_ = false;
  platform::WebView& web = platform::Ports::webView();
  web.removeListenersOf(this);
  web.close();
}

// Runs for every page the web view finishes, most of which are not the login's return. It acts on
// an error, on a code, or on a token that comes with a uid, and tries them in that order.
void MicroBlog::pageLoaded(const std::string& address) {
  // Only the service's return to our own redirect address, for this login,
  // says anything about it.
  if (redirect_uri.empty() || address.rfind(redirect_uri, 0) != 0 || state_.empty()) return;
  // A matching prefix is not enough: for a redirect address R, "R?code=1" goes on but "Rx?code=1"
  // stops here, since the character after the prefix must be "?", "#" or "/". A redirect address
  // ending in "/" already carries its own boundary.
  if (address.size() > redirect_uri.size() && redirect_uri.back() != '/' &&
      std::string("?#/").find(address[redirect_uri.size()]) == std::string::npos)
    return;
  const size_t q = address.find('?');
  const size_t h = address.find('#');
  // The query runs from behind "?" to the "#", or to the end if no "#" follows. In "R?code=7#a=1",
  // q is 1 and h is 8, so the length is 8 - 1 - 1 = 6, which is "code=7".
  std::map<std::string, std::string> query =
      q == std::string::npos ? std::map<std::string, std::string>{}
                             : pairs(address.substr(q + 1, (h == std::string::npos || h < q ? address.size() : h) - q - 1));
  std::map<std::string, std::string> fragment =
      h == std::string::npos ? std::map<std::string, std::string>{} : pairs(address.substr(h + 1));
  // The query is looked up before the fragment, so a name in both takes the query's value. The
  // result is a copy and stays valid after the window is closed.
  auto value = [&](const char* name) -> std::optional<std::string> {
    if (auto it = query.find(name); it != query.end()) return it->second;
    if (auto it = fragment.find(name); it != fragment.end()) return it->second;
    return std::nullopt;
  };
  // A missing state compares unequal too. state_ is kept in this case, so the proper return can
  // still arrive afterwards.
  if (value("state") != state_) {
    platform::Log::warn(kLog, "a login return with another state was ignored");
    return;
  }
  // Each state serves for one return: once it is empty, further pages stop at the first check of
  // this method until another login starts.
  state_.clear();
  if (value("error_code") || value("error")) {
    closeWeb();
    dialog::DataLoading::show();
    error(MicroBlogErrorEvent::LOGIN_ERROR, "user denied your request");
    return;
  }
  if (auto code = value("code")) {
    dialog::DataLoading::show();
    closeWeb();
    exchangeCode(*code);
    return;
  }
  if (auto token = value("access_token"); token && value("uid")) {
    dialog::DataLoading::show();
    closeWeb();
    // The three fields are set before store(), which seals whatever they hold at that moment.
    loginTime = nowMs();
    access_token = *token;
    expires_in = value("expires_in").value_or("");
    store();
    loginResult(access_token, expires_in);
  }
}

void MicroBlog::exchangeCode(const std::string& code) {
  auto loader = std::make_shared<platform::UrlLoader>();
  loaders_["oauth2/access_token"] = loader;
  auto failed = [this](const std::string& why) {
    dialog::DataLoading::hide();
    error(MicroBlogErrorEvent::LOGIN_ERROR, why);
  };
  loader->addEventListener(
      platform::Event::COMPLETE,
      [this, failed](platform::Event&) {
        // The loader is found through the map and not captured, because a listener holding its own
        // loader's shared_ptr would form a cycle and keep it alive.
        auto it = loaders_.find("oauth2/access_token");
        if (it == loaders_.end()) return;
        Json a = platform::parseJson(it->second->data());
        const std::string token = platform::toText(platform::member(a, "access_token"));
        // An answer that parses but carries no token is reported like a failed request: the
        // overlay goes down and LOGIN_ERROR is dispatched.
        if (token.empty()) return failed("the token exchange gave no token");
        loginResult(token, platform::toText(platform::member(a, "expires_in")),
                    platform::toText(platform::member(a, "refresh_token")));
      },
      false, 0, this);
  for (const char* type : {platform::ErrorEvent::IO_ERROR, platform::ErrorEvent::SECURITY_ERROR})
    loader->addEventListener(type, [failed](platform::Event&) { failed("the token exchange failed"); }, false, 0, this);
  loader->load(platform::HttpRequest::postForm(api().accessToken, {{"client_id", consumerKey},
                                                                  {"client_secret", consumerSecret},
                                                                  {"grant_type", "authorization_code"},
                                                                  {"code", code},
                                                                  {"redirect_uri", redirect_uri}}));
}

// The fields are set before the event goes out, so a listener may send a call at once and it will
// carry the new token.
void MicroBlog::loginResult(const std::string& token, const std::string& expiresIn, const std::string& refreshToken) {
  access_token = token;
  expires_in = expiresIn;
  refresh_token = refreshToken;
  MicroBlogEvent e(MicroBlogEvent::LOGIN_RESULT);
  e.result = Json{{"access_token", token}, {"expires_in", expiresIn}, {"refresh_token", refreshToken}};
  dispatchEvent(e);
}

// 27 dashes and 13 letters, 40 characters in all. A random value of 0.5 gives int(12.5) = 12 and
// so the letter "m".
std::string MicroBlog::makeBoundary() {
  std::string b(27, '-');
  for (int i = 0; i < 13; ++i) b += static_cast<char>('a' + static_cast<int>(platform::random() * 25));
  return b;
}

// Each part opens with "--" and the boundary, then its header lines, an empty line and the
// content. The boundary must be the one named in the request's content type, so callers make it
// once and pass it to both. Field values and file bytes go in unchanged; only names are escaped.
std::string MicroBlog::multipartBody(const std::string& boundary,
                                     const std::vector<std::pair<std::string, std::string>>& fields,
                                     const MultipartFile& file) {
  std::string body;
  for (const auto& [name, value] : fields)
    body += "--" + boundary + kCrLf + "Content-Disposition: form-data; name=\"" + escapeName(name) + "\"" + kCrLf +
            kCrLf + value + kCrLf;
  body += "--" + boundary + kCrLf + "Content-Disposition: form-data; name=\"" + escapeName(file.field) +
          "\"; filename=\"" + escapeName(file.fileName) + "\"" + kCrLf + "Content-Type: image/pjpeg" + kCrLf + kCrLf +
          file.bytes + kCrLf;
  // The closing line ends like every other: strict form parsers want it.
  body += "--" + boundary + "--" + kCrLf;
  return body;
}

// Empty or absent arguments are left out of the request and not sent as empty fields. lat and lon
// are tested as optionals, so a coordinate of 0 is still sent.
void MicroBlog::updateStatus(const std::string& status, const std::string& picture, const std::string& fileName,
                             const std::string& url, std::optional<double> lat, std::optional<double> lon,
                             const std::string& annotations) {
  std::vector<std::pair<std::string, std::string>> params;
  if (!status.empty()) params.emplace_back("status", status);
  if (lat) params.emplace_back("lat", platform::toText(Json(*lat)));
  if (lon) params.emplace_back("long", platform::toText(Json(*lon)));
  if (!annotations.empty()) params.emplace_back("annotations", annotations);
  std::string path = api().statusUpdate;
  // A picture takes precedence over url: when both are given, the upload path is used and url is
  // not sent.
  if (!picture.empty())
    path = api().statusUpload;
  else if (!url.empty()) {
    path = api().statusUploadUrlText;
    params.emplace_back("url", url);
  }
  params.emplace_back("source", consumerKey);
  if (!access_token.empty()) params.emplace_back("access_token", access_token);
  // Through the proxy the path travels as a parameter and without the ".json" that the direct
  // address needs.
  const std::string address =
      proxyURI_.empty() ? api().base + path + ".json" : proxyURI_ + "?uri=" + path + "&method=POST";
  if (!picture.empty()) {
    const std::string boundary = makeBoundary();
    start(address, multipartBody(boundary, params, {"pic", fileName.empty() ? "pic.jpg" : fileName, picture}),
          "multipart/form-data; boundary=" + boundary, MicroBlogEvent::UPDATE_STATUS_RESULT,
          MicroBlogErrorEvent::UPDATE_STATUS_ERROR);
    return;
  }
  start(address, platform::HttpRequest::formEncode(params), "application/x-www-form-urlencoded",
        MicroBlogEvent::UPDATE_STATUS_RESULT, MicroBlogErrorEvent::UPDATE_STATUS_ERROR);
}

void MicroBlog::start(std::string url, std::string body, std::string contentType, std::string resultEvent,
                      std::string errorEvent) {
  // One call per path: a new one replaces the one in flight.
  const std::string key = resultEvent;
  if (auto it = loaders_.find(key); it != loaders_.end()) {
    it->second->removeListenersOf(this);
    it->second->close();
    // The old loader's own event may be what led here, so the runtime is given a reference before
    // the map entry is overwritten. Without that, the map could drop the last reference while the
    // loader is still running code.
    if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(it->second);
  }
  auto loader = std::make_shared<platform::UrlLoader>();
  loaders_[key] = loader;
  // A plain pointer avoids a loader that owns itself through its listener. It stays valid while
  // loaders_ holds the loader, and the listeners are removed before an entry is replaced.
  platform::UrlLoader* raw = loader.get();
  loader->addEventListener(
      platform::Event::COMPLETE,
      [this, raw, resultEvent, errorEvent](platform::Event&) { answer(raw->data(), resultEvent, errorEvent); }, false,
      0, this);
  for (const char* type : {platform::ErrorEvent::IO_ERROR, platform::ErrorEvent::SECURITY_ERROR})
    loader->addEventListener(
        type,
        [this, errorEvent](platform::Event& e) {
          auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
          error(errorEvent, err ? err->text : "the request failed");
        },
        false, 0, this);
  loader->load(platform::HttpRequest::postBody(std::move(url), std::move(body), std::move(contentType)));
}

void MicroBlog::error(const std::string& type, const std::string& message, int code) {
  MicroBlogErrorEvent e(type);
  e.message = message;
  e.code = code;
  dispatchEvent(e);
}

// Empty text is reported as NET_WORK_ERROR whatever errorEvent says, so a caller has to listen for
// both. The mere presence of "error" makes a failure: error "busy", code 5 and description "later"
// give "Error 5 : busy,description:later". Otherwise the whole object goes out as the result, with
// the cursors copied beside it.
void MicroBlog::answer(const std::string& text, const std::string& resultEvent, const std::string& errorEvent) {
  if (text.empty()) return error(MicroBlogErrorEvent::NET_WORK_ERROR, "The network error");
  Json a = platform::parseJson(text);
  if (!a.is_object()) return error(errorEvent, "The answer is not JSON");
  if (a.contains("error")) {
    const Json& code = platform::member(a, "error_code");
    return error(errorEvent,
                 "Error " + platform::toText(code) + " : " + platform::toText(a["error"]) +
                     ",description:" + platform::toText(platform::member(a, "error_description")),
                 platform::toInt32(code));
  }
  MicroBlogEvent e(resultEvent);
  e.result = a;
  e.nextCursor = platform::toNumber(platform::member(a, "next_cursor"));
  e.previousCursor = platform::toNumber(platform::member(a, "previous_cursor"));
  dispatchEvent(e);
}

// ---- the password and browser logins, portraits and general calls ----

int MicroBlog::settingChannelPort() {
  const int64_t port = platform::toInt(Json(platform::Settings::instance().get("microblog_channel_port", "47290")));
  // The range is checked on the 64-bit value before the cast, so 70000 falls back to the default
  // and is not cut down to some other port. 0 is within the range and passes.
  return port >= 0 && port <= 65535 ? static_cast<int>(port) : 47290;
}

int MicroBlog::channelPort() const { return channel_ ? channel_->port() : 0; }

// Both fields must be filled for the password login; if either is empty, the browser login starts
// instead.
void MicroBlog::login(const std::string& userName, const std::string& password) {
  if (!userName.empty() && !password.empty()) return passwordLogin(userName, password);
  browserLogin();
}

void MicroBlog::passwordLogin(const std::string& userName, const std::string& password) {
  _xauthUser = userName;
  _xauthPass = password;
  platform::HttpRequest request = platform::HttpRequest::postForm(api().accessToken, {{"client_id", consumerKey},
                                                                                      {"client_secret", consumerSecret},
                                                                                      {"grant_type", "password"},
                                                                                      {"username", userName},
                                                                                      {"password", password}});
  auto loader = std::make_shared<platform::UrlLoader>();
  if (auto it = loaders_.find("xauth"); it != loaders_.end()) {
    it->second->removeListenersOf(this);
    it->second->close();
    if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(it->second);
  }
  loaders_["xauth"] = loader;
  platform::UrlLoader* raw = loader.get();
  loader->addEventListener(
      platform::Event::COMPLETE,
      [this, raw](platform::Event&) {
        // The password is kept only while the request runs: the answer clears it here before
        // anything is parsed, and the I/O error listener below does the same.
        _xauthPass.clear();
        const std::string text = raw->data();
        if (text.empty()) return;
        Json a = platform::parseJson(text);
        const std::string token = platform::toText(platform::member(a, "access_token"));
        // An answer without a token is a refused login, not a login.
        if (!a.is_object() || platform::member(a, "access_token").is_null() || token.empty())
          return error(MicroBlogErrorEvent::LOGIN_ERROR,
                       a.is_object() ? platform::toText(platform::member(a, "error")) : "The answer is not JSON");
        loginResult(token, platform::toText(platform::member(a, "expires_in")),
                    platform::toText(platform::member(a, "refresh_token")));
      },
      false, 0, this);
  loader->addEventListener(
      platform::ErrorEvent::IO_ERROR,
      [this, raw](platform::Event& e) {
        _xauthPass.clear();
        auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
        const std::string text = raw->data();
        error(MicroBlogErrorEvent::LOGIN_ERROR, !text.empty() ? text : err ? err->text : "the login failed");
      },
      false, 0, this);
  loader->load(std::move(request));
}

// An earlier channel is closed first, so one browser login waits at a time. The new channel must
// be listening before the browser opens, or a quick reply would find nobody there. channelName_
// goes out as the state, while the channel itself listens under that name with "_" in front.
void MicroBlog::browserLogin() {
  closeChannel();
  channelName_ = consumerKey + std::to_string(static_cast<int>(platform::random() * 1000001));
  auto channel = std::make_unique<platform::LocalChannel>();
  // Only the service's own login page may call back.
  auto opened = channel->listen("_" + channelName_, platform::originOf(api().authorize), settingChannelPort());
  if (!opened) {
    channelName_.clear();
    return error(MicroBlogErrorEvent::LOGIN_ERROR, opened.error());
  }
  channel->addEventListener(
      platform::LocalChannelEvent::CALL,
      [this](platform::Event& e) {
        auto* call = dynamic_cast<platform::LocalChannelEvent*>(&e);
        if (!call || call->method != "loginResult") return;
        // A copy, because closeChannel() runs before the values are read for the last time. A call
        // with another method name or without a token leaves the channel open for a later one.
        const Json args = call->arguments;
        auto arg = [&args](const char* name) {
          const Json& v = platform::member(args, name);
          return v.is_null() ? std::string() : platform::toText(v);
        };
        if (arg("access_token").empty()) return;
        // One login, one answer: the channel closes with it.
        closeChannel();
        loginResult(arg("access_token"), arg("expires_in"), arg("refresh_token"));
      },
      false, 0, this);
  channel_ = std::move(channel);
  const std::string address = api().authorize + "?client_id=" + StringEncoders::urlEncode(consumerKey) +
                              "&state=" + StringEncoders::urlEncode(channelName_) +
                              "&display=flash&response_type=token";
  // With no browser there will be no reply, so the channel is closed before the error goes out and
  // a listener may start another login from it.
  if (platform::PortResult r = platform::Ports::browser().open(address); !r) {
    closeChannel();
    error(MicroBlogErrorEvent::LOGIN_ERROR, r.error);
  }
}

// Does nothing without a channel, so it can be called on every path. The listeners go first, then
// the channel is closed and handed to the runtime; with no runtime the reset() below destroys it
// at once.
void MicroBlog::closeChannel() {
  if (!channel_) return;
  channel_->removeListenersOf(this);
  channel_->close();
  // The channel's own call may be what led here.
  if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::shared_ptr<platform::LocalChannel>(std::move(channel_)));
  channel_.reset();
  channelName_.clear();
}

void MicroBlog::avatarUpload(const std::string& picture) {
  callApi(api().accountAvatarUpload, {{"image", picture, true}}, "POST", "avatar.jpg", "&file=image&method=post",
          MicroBlogEvent::AVATAR_UPDATE_RESULT, MicroBlogErrorEvent::AVATAR_UPDATE_ERROR);
}

void MicroBlog::callWeiboAPI(const std::string& path, std::vector<ApiParam> params, const std::string& method,
                             const std::string& resultEvent, const std::string& errorEvent) {
  // The name of the first parameter with bytes is copied out before params is moved into callApi.
  // It stays empty for a call without a file, and the proxy address then has "&file=" with nothing
  // behind it.
  std::string fileField;
  for (const ApiParam& p : params)
    if (p.bytes) {
      fileField = p.name;
      break;
    }
  const std::string m = method.empty() ? "GET" : method;
  callApi(path, std::move(params), m, "demo.jpg", "&file=" + fileField + "&method=" + m,
          resultEvent.empty() ? CALL_API_RESULT : resultEvent, errorEvent.empty() ? CALL_API_ERROR : errorEvent);
}

void MicroBlog::callApi(const std::string& path, std::vector<ApiParam> params, std::string method,
                        const std::string& fileName, const std::string& proxyFile, const std::string& resultEvent,
                        const std::string& errorEvent) {
  // Added behind the caller's own parameters, so that the search for the file and the fields below
  // treats them like the rest. The token is left out before a login.
  params.push_back({"source", consumerKey});
  if (!access_token.empty()) params.push_back({"access_token", access_token});
  // The first parameter with bytes is the file; the others are fields.
  std::optional<MultipartFile> file;
  std::vector<std::pair<std::string, std::string>> fields;
  for (ApiParam& p : params) {
    if (p.bytes && !file)
      file = MultipartFile{p.name, fileName, std::move(p.value)};
    else if (!p.bytes)
      fields.emplace_back(p.name, p.value);
  }
  std::string url;
  // The proxy is always sent a POST; the method meant for the service stands in proxyFile, which
  // the callers build before the method is overwritten here.
  if (proxyURI_.empty()) {
    url = api().base + path + ".json";
  } else {
    url = proxyURI_ + "?uri=" + path + proxyFile;
    method = "POST";
  }
  // Upper case first, so that "get" is also recognised by the comparison below.
  for (char& c : method) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Tested before the method, since bytes need a multipart body: a call with a file is posted even
  // if its method says GET.
  if (file) {
    const std::string boundary = makeBoundary();
    return send(path,
                platform::HttpRequest::postBody(url, multipartBody(boundary, fields, *file),
                                                "multipart/form-data; boundary=" + boundary),
                resultEvent, errorEvent);
  }
  if (method == "GET") {
    std::vector<std::string> encoded;
    // The values are encoded before sorting, and the order is that of the finished pairs: b=2 and
    // a=1 give "a=1&b=2". Names are put in as they are, so they must already be fit for an
    // address.
    for (const auto& [name, value] : fields) encoded.push_back(name + "=" + StringEncoders::urlEncodeUtf8String(value));
    std::sort(encoded.begin(), encoded.end());
    std::string query;
    for (const std::string& p : encoded) query += (query.empty() ? "" : "&") + p;
    return send(path, platform::HttpRequest::get(url + (query.empty() ? "" : "?" + query)), resultEvent, errorEvent);
  }
  send(path, platform::HttpRequest::postForm(url, fields), resultEvent, errorEvent);
}

// The path is the key here, so calls to different paths run side by side while a second call to
// the same path drops the first. The old loader is released late for the same reason as in start.
void MicroBlog::send(const std::string& path, platform::HttpRequest request, const std::string& resultEvent,
                     const std::string& errorEvent) {
  if (auto it = loaders_.find(path); it != loaders_.end()) {
    it->second->removeListenersOf(this);
    it->second->close();
    if (auto* rt = platform::Runtime::currentOrNull()) rt->releaseLater(it->second);
  }
  auto loader = std::make_shared<platform::UrlLoader>();
  loaders_[path] = loader;
  platform::UrlLoader* raw = loader.get();
  loader->addEventListener(
      platform::Event::COMPLETE,
      [this, raw, resultEvent, errorEvent](platform::Event&) { answer(raw->data(), resultEvent, errorEvent); }, false,
      0, this);
  loader->addEventListener(
      platform::ErrorEvent::IO_ERROR,
      [this, errorEvent](platform::Event& e) {
        auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
        error(errorEvent, err ? err->text : "the request failed");
      },
      false, 0, this);
  // A security error is passed on as it comes.
  loader->addEventListener(
      platform::ErrorEvent::SECURITY_ERROR,
      [this](platform::Event& e) {
        // The text is copied into a new event, which this object then dispatches under
        // SECURITY_ERROR and not under errorEvent; callers who need it must listen for that type
        // as well.
        if (auto* err = dynamic_cast<platform::ErrorEvent*>(&e)) {
          platform::ErrorEvent copy(platform::ErrorEvent::SECURITY_ERROR, err->text);
          dispatchEvent(copy);
        }
      },
      false, 0, this);
  loader->load(std::move(request));
}

}  // namespace card::social::microblog
