/*
 * Runs HTTP requests side by side on one curl multi handle. send() wraps a request in a Transfer
 * and puts it in active_, or in early_ if it could not start. collect() drives curl, follows
 * redirects and moves ended transfers to early_; handOver() then reports progress and calls the
 * callbacks. Callbacks therefore never run inside send(), and since one may destroy the client, a
 * life token is tested after each. Defaults, redirect rule, id counter and shared client are
 * process-wide and have no lock, so calls belong on one thread.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ports/WebAddress.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {

const char* kLog = "net";

HttpDefaults& defaultsSlot() {
  static HttpDefaults d;
  return d;
}

void ensureCurlGlobal() {
  static bool done = false;
  if (!done) {
    done = true;
    curl_global_init(CURL_GLOBAL_DEFAULT);
  }
}

std::unique_ptr<HttpClient>& sharedSlot() {
  static std::unique_ptr<HttpClient> slot;
  return slot;
}

// Shared by the clients of the process, so an id from one client does not also name a request of
// another. Failed sends use up an id too.
HttpClient::Id g_nextId = 1;

// URLs may carry session keys in their query; logs get the part before it.
std::string loggable(const std::string& url) { return url.substr(0, url.find('?')); }

// Header names compare without regard to case, as HTTP has it, so a caller's "content-type" also
// holds back the client's own "Content-Type".
bool hasHeaderNamed(const HttpParams& headers, const char* name) {
  for (const auto& h : headers)
    if (strcasecmp(h.first.c_str(), name) == 0) return true;
  return false;
}

// Header lines arrive with their line ending, so " text/html\r\n" becomes "text/html".
std::string trim(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

// The redirect statuses the client follows.
bool isRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Whether two addresses are on the same server: the same origin, or the
// same host reached again over https in place of plain http.
bool sameServer(const std::string& from, const std::string& to) {
  const std::string a = webOrigin(from), b = webOrigin(to);
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  // Origins read "http://host:80" and "https://host:443".
  if (a.rfind("http://", 0) != 0 || !a.ends_with(":80")) return false;
  return b == "https://" + a.substr(7, a.size() - 10) + ":443";
}

HttpClient::RedirectRule& redirectRuleSlot() {
  static HttpClient::RedirectRule rule;
  return rule;
}

}  // namespace

// Everything one request needs over all its redirects. curl holds raw pointers to this object, its
// body, header list and error buffer, so it must stay at one address while its handle is open; the
// lists pass around unique_ptrs, never the object itself.
struct HttpClient::Transfer {
  Id id = 0;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string url;
  // What the request asked for, kept so that a redirect can be sent on.
  HttpMethod method = HttpMethod::Get;
  std::string postBody;
  std::string contentType;
  HttpParams headers;  // the caller's own
  bool noCache = true;
  int connectTimeoutMs = 0;
  // Counts hops over the whole chain and is not reset by follow(), which is what ends a redirect
  // loop.
  int redirects = 0;
  Callback done;
  std::function<void(uint64_t, uint64_t)> onProgress;
  HttpResponse response;
  // Set once when the request is made, so the elapsed time in the answer includes the redirects.
  double startMs = 0;
  double lastActivityMs = 0;
  int idleTimeoutMs = 0;
  size_t maxBody = 0;
  curl_off_t lastUp = 0;
  curl_off_t lastDown = 0;
  // Body size last passed to onProgress; if it equals the current size there is nothing new to
  // report.
  uint64_t reportedBytes = 0;
  // The answer being read is a redirect with a Location: its body is
  // nobody's.
  long hopStatus = 0;
  bool hopping = false;
  bool tooLarge = false;
  // True while the easy handle sits in the multi handle. It must be taken out there before
  // closeEasy() runs, so each path that ends a transfer does that first.
  bool inMulti = false;
  // Marks a transfer in the list being delivered, which cannot be erased from while deliver()
  // walks it.
  bool cancelled = false;
  char errorBuffer[CURL_ERROR_SIZE] = {0};

  ~Transfer() { closeEasy(); }

  // The handle goes first because curl does not copy the header list and may refer to it until
  // cleanup. Calling this twice is harmless, as both pointers are cleared.
  void closeEasy() {
    if (easy) curl_easy_cleanup(easy);
    easy = nullptr;
    curl_slist_free_all(headerList);
    headerList = nullptr;
  }

  void touched() { lastActivityMs = realMonotonicMs(); }

  static size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    t->touched();
    // Claims the bytes as taken so that curl carries on to the end of the redirect answer, while
    // none of them reach the caller's body or the size limit.
    if (t->hopping) return n;
    // A body of exactly maxBody bytes still passes: with a limit of 1000 and 900 held, a chunk of
    // 100 is kept and one of 101 ends the transfer.
    if (t->response.body.size() + n > t->maxBody) {
      t->tooLarge = true;
      return 0;  // makes curl end the transfer with a write error
    }
    t->response.body.append(data, n);
    return n;
  }

  static size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    t->touched();
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
      // A new status line: an interim answer came before, and only the
      // final answer's headers count.
      t->response.headers.clear();
      const size_t space = line.find(' ');
      // Reads the number after the first space, so "HTTP/1.1 302 Found" gives 302; a line without
      // a space gives 0, which is no redirect.
      t->hopStatus = space == std::string::npos ? 0 : std::strtol(line.c_str() + space + 1, nullptr, 10);
      t->hopping = false;
      return n;
    }
    auto colon = line.find(':');
    if (colon != std::string::npos && colon > 0) {
      std::string name = line.substr(0, colon);
      if (isRedirect(t->hopStatus) && strcasecmp(name.c_str(), "Location") == 0) t->hopping = true;
      t->response.headers.emplace_back(std::move(name), trim(line.substr(colon + 1)));
    }
    return n;
  }

  static int onXfer(void* user, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
    auto* t = static_cast<Transfer*>(user);
    // curl calls this regularly even when nothing moves, so only a changed count is activity;
    // otherwise the idle time-out could never fire. Sent bytes count as well, which keeps a long
    // upload alive.
    if (dlnow != t->lastDown || ulnow != t->lastUp) {
      t->lastDown = dlnow;
      t->lastUp = ulnow;
      t->touched();
    }
    return 0;
  }
};

// With no current Runtime the client is not registered as a poller, and its owner has to call
// poll() itself.
HttpClient::HttpClient() {
  ensureCurlGlobal();
  multi_ = curl_multi_init();
  if (Runtime* rt = Runtime::currentOrNull()) {
    runtime_ = rt;
    runtimeLife_ = rt->application().lifeToken();
    rt->addPoller(this);
  }
}

// Drops unfinished requests without calling their callbacks. Easy handles leave the multi handle
// before they are closed, and the multi handle is cleaned up last.
HttpClient::~HttpClient() {
  // A Runtime that ended before us has no poller list to leave.
  if (runtime_ && !runtimeLife_.expired()) runtime_->removePoller(this);
  auto* multi = static_cast<CURLM*>(multi_);
  for (auto& [id, t] : active_) {
    if (t->inMulti) curl_multi_remove_handle(multi, t->easy);
    t->inMulti = false;
  }
  active_.clear();
  early_.clear();
  if (delivering_) {
    // Destroyed from inside a callback: the list being handed out belongs to
    // poll(), which notices we are gone and stops.
    for (auto& t : *delivering_) t->cancelled = true;
  }
  if (multi) curl_multi_cleanup(multi);
}

HttpClient& HttpClient::shared() {
  // curl (and the TLS library under it) must be set up before the slot, so
  // that at exit the slot's client is torn down while they still work.
  ensureCurlGlobal();
  auto& slot = sharedSlot();
  Runtime* rt = Runtime::currentOrNull();
  // Replacing the client also drops whatever the old one still had pending, with no callback.
  if (slot && !slot->attachedTo(rt)) slot.reset();
  if (!slot) slot = std::make_unique<HttpClient>();
  return *slot;
}

void HttpClient::releaseShared() { sharedSlot().reset(); }

void HttpClient::setDefaults(const HttpDefaults& defaults) { defaultsSlot() = defaults; }

const HttpDefaults& HttpClient::defaults() { return defaultsSlot(); }

// Leaves out answers already taken by handOver(), so a callback asking for the count does not see
// its own request.
size_t HttpClient::pending() const { return active_.size() + early_.size(); }

// Reaches requests already under way, since follow() reads the rule afresh at each hop. An empty
// rule means no check beyond the built-in ones.
void HttpClient::setRedirectRule(RedirectRule rule) { redirectRuleSlot() = std::move(rule); }

// Always returns a Transfer, even if the request cannot run: then easy is null and the response
// holds the reason, which send() turns into a queued failure.
std::unique_ptr<HttpClient::Transfer> HttpClient::makeTransfer(Id id, HttpRequest request, Callback done) {
  const HttpDefaults& d = defaults();
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->url = request.fullUrl();
  t->method = request.method;
  if (request.method == HttpMethod::Post) {
    t->postBody = request.bodyBytes();
    t->contentType = request.bodyContentType();
  }
  t->headers = std::move(request.headers);
  t->noCache = request.noCache.value_or(d.noCache);
  // At least 1, because curl reads 0 as a wish for its own default time-out.
  t->connectTimeoutMs = std::max(1, request.connectTimeoutMs.value_or(d.connectTimeoutMs));
  t->done = std::move(done);
  t->onProgress = std::move(request.onProgress);
  t->response.id = id;
  t->response.url = t->url;
  t->startMs = realMonotonicMs();
  t->lastActivityMs = t->startMs;
  // Here 0 is a real setting and switches the idle time-out off; negative values end up as 0.
  t->idleTimeoutMs = std::max(0, request.idleTimeoutMs.value_or(d.idleTimeoutMs));
  t->maxBody = d.maxBodyBytes;

  std::string scheme = HttpRequest::schemeOf(request.url);
  if (scheme != "http" && scheme != "https") {
    t->response.result = HttpResult::Security;
    t->response.errorText = "scheme not allowed: " + (scheme.empty() ? std::string("none") : scheme);
    return t;
  }
  if (!openEasy(*t)) t->response.errorText = "could not create a transfer";
  return t;
}

// Builds a fresh handle from the Transfer's current fields, for the first request and again for
// each hop, so no option of the previous hop lingers. The user agent and certificate file come
// from the defaults at that moment, while time-outs and the body limit were fixed in
// makeTransfer().
bool HttpClient::openEasy(Transfer& t) {
  const HttpDefaults& d = defaults();
  t.closeEasy();
  t.easy = curl_easy_init();
  CURL* e = t.easy;
  if (!e) return false;
  curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are checked and followed here (follow()), never by curl,
  // which would carry the body and the headers to wherever one points.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals for its time-outs, which would act on the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.connectTimeoutMs));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::onXfer);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  // Lets collectFinished() get from a curl handle back to its Transfer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  if (!d.userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, d.userAgent.c_str());
  if (!d.trustedCertificates.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, d.trustedCertificates.c_str());

  HttpParams headers;
  if (t.noCache) {
    if (!hasHeaderNamed(t.headers, "Cache-Control")) headers.emplace_back("Cache-Control", "no-cache");
    if (!hasHeaderNamed(t.headers, "Pragma")) headers.emplace_back("Pragma", "no-cache");
  }
  if (t.method == HttpMethod::Post) {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // curl keeps only the pointer to the body, so postBody must not change while the handle is in
    // use. The explicit size lets the body contain zero bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.data());
    if (!hasHeaderNamed(t.headers, "Content-Type")) headers.emplace_back("Content-Type", t.contentType);
    // No "100 continue" round trip before larger bodies.
    if (!hasHeaderNamed(t.headers, "Expect")) headers.emplace_back("Expect", "");
  } else {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  for (const auto& h : t.headers) headers.push_back(h);
  for (const auto& [name, value] : headers) {
    // "Name;" is curl's way of sending a header with an empty value; "Name:"
    // would remove it.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    if (name == "Expect" && value.empty()) line = "Expect:";
    t.headerList = curl_slist_append(t.headerList, line.c_str());
  }
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
  return true;
}

// Checks the target, then rewrites the Transfer and starts it again. The handle must already be
// out of the multi handle, since openEasy() closes it. Nothing in the Transfer changes until the
// checks have passed, so a refused redirect keeps its status and headers; on Ok the caller has to
// put the Transfer back into active_.
HttpResult HttpClient::follow(Transfer& t, const std::string& to, std::string& why) {
  if (t.redirects >= kMaxRedirects) {
    why = "more than " + std::to_string(kMaxRedirects) + " redirects";
    return HttpResult::NetworkError;
  }
  const std::string scheme = HttpRequest::schemeOf(to);
  if (scheme != "http" && scheme != "https") {
    why = "a redirect to a scheme that is not http or https";
    return HttpResult::Security;
  }
  // What set out over https never goes on over plain http: what it
  // carries was meant to be sent encrypted.
  if (HttpRequest::schemeOf(t.url) == "https" && scheme != "https") {
    why = "a redirect from https to plain http";
    return HttpResult::Security;
  }
  std::string notWeb;
  if (!isWebAddress(to, &notWeb)) {
    why = "a redirect to an address that is refused: " + notWeb;
    return HttpResult::Security;
  }
  const long status = t.hopStatus;
  // 307 and 308 ask for the same method and body again. After the others a POST goes on as a GET:
  // a POST answered with 302 is fetched without its body, one answered with 307 is posted again,
  // but only to the same server.
  const bool keepsBody = status == 307 || status == 308;
  const bool same = sameServer(t.url, to);
  if (t.method == HttpMethod::Post && keepsBody && !same) {
    why = "a redirect that would carry the request's body to another server";
    return HttpResult::Security;
  }
  if (const RedirectRule& rule = redirectRuleSlot(); rule && !rule(t.url, to, why)) {
    if (why.empty()) why = "a redirect the host rules refuse";
    return HttpResult::Security;
  }
  ++t.redirects;
  if (!keepsBody && t.method == HttpMethod::Post) {
    t.method = HttpMethod::Get;
    t.postBody.clear();
    t.contentType.clear();
  }
  // The caller's headers were meant for the server it named.
  if (!same) t.headers.clear();
  // The next hop is judged against this address, not the first one. response.url is left alone and
  // keeps naming what the caller asked for.
  t.url = to;
  HttpResponse& r = t.response;
  // Clears what the redirect answer left behind, so that headers, byte counts and error text of
  // one hop do not mix with those of the next.
  r.status = 0;
  r.headers.clear();
  r.body.clear();
  t.hopStatus = 0;
  t.hopping = false;
  t.tooLarge = false;
  t.lastUp = t.lastDown = 0;
  t.reportedBytes = 0;
  t.errorBuffer[0] = 0;
  t.touched();
  Log::debug(kLog, "#" + std::to_string(t.id) + " redirected to " + loggable(to));
  if (!openEasy(t) || curl_multi_add_handle(static_cast<CURLM*>(multi_), t.easy) != CURLM_OK) {
    why = "could not start the transfer";
    return HttpResult::NetworkError;
  }
  t.inMulti = true;
  return HttpResult::Ok;
}

// Never calls done itself. A request that cannot start waits in early_ and fails through the next
// handOver(), so the caller has the id before any answer comes.
HttpClient::Id HttpClient::send(HttpRequest request, Callback done) {
  Id id = g_nextId++;
  HttpMethod method = request.method;
  auto t = makeTransfer(id, std::move(request), std::move(done));
  Log::debug(kLog,
             std::string(method == HttpMethod::Post ? "POST " : "GET ") + loggable(t->url) + " #" + std::to_string(id));
  if (!t->easy || !multi_ || curl_multi_add_handle(static_cast<CURLM*>(multi_), t->easy) != CURLM_OK) {
    if (t->response.errorText.empty()) t->response.errorText = "could not start the transfer";
    early_.push_back(std::move(t));
    return id;
  }
  t->inMulti = true;
  // Entries get here only after curl accepted them, so a non-empty active_ also means that multi_
  // is not null.
  active_.emplace(id, std::move(t));
  return id;
}

// True means the callback will not be called. A request may be running, waiting in early_ or in
// the list being delivered; in the last case an empty done shows that its callback was already
// taken, and the answer is false.
bool HttpClient::cancel(Id id) {
  auto it = active_.find(id);
  if (it != active_.end()) {
    if (it->second->inMulti) curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    active_.erase(it);
    Log::debug(kLog, "cancelled #" + std::to_string(id));
    return true;
  }
  for (auto i = early_.begin(); i != early_.end(); ++i) {
    if ((*i)->id == id) {
      early_.erase(i);
      return true;
    }
  }
  if (delivering_) {
    for (auto& t : *delivering_) {
      if (t->id == id && !t->cancelled && t->done) {
        t->cancelled = true;
        return true;
      }
    }
  }
  return false;
}

void HttpClient::cancelAll() {
  // Ids are gathered first because cancel() erases from the containers walked here. Ids whose
  // answer was already handed out do no harm: cancel() just returns false.
  std::vector<Id> ids;
  for (auto& [id, t] : active_) ids.push_back(id);
  for (auto& t : early_) ids.push_back(t->id);
  if (delivering_)
    for (auto& t : *delivering_) ids.push_back(t->id);
  for (Id id : ids) cancel(id);
}

void HttpClient::collectFinished(TransferList& done) {
  auto* multi = static_cast<CURLM*>(multi_);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* raw = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
    // Copied now, as msg is no longer valid once the handle is removed from the multi handle.
    CURLcode code = msg->data.result;
    if (!raw) continue;
    auto it = active_.find(raw->id);
    if (it == active_.end()) continue;
    std::unique_ptr<Transfer> t = std::move(it->second);
    active_.erase(it);
    // Must come before follow(), which closes this handle and opens another. The status and
    // redirect address can still be read from it after removal.
    curl_multi_remove_handle(multi, t->easy);
    t->inMulti = false;
    HttpResponse& r = t->response;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    char* location = nullptr;
    if (code == CURLE_OK && isRedirect(status) &&
        curl_easy_getinfo(t->easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
      t->hopStatus = status;
      std::string why;
      // location belongs to the easy handle; the string made for this call keeps the address alive
      // when follow() closes that handle.
      const HttpResult followed = follow(*t, location, why);
      if (followed == HttpResult::Ok) {
        const Id id = t->id;
        active_.emplace(id, std::move(t));
        continue;
      }
      r.result = followed;
      r.errorText = why;
      r.body.clear();
      done.push_back(std::move(t));
      continue;
    }
    if (code == CURLE_OK) {
      // curl counts any complete answer as success, so error statuses are sorted out here: 404
      // becomes HttpError, while 304 stays Ok.
      r.result = r.status >= 400 ? HttpResult::HttpError : HttpResult::Ok;
      if (r.status >= 400) r.errorText = "HTTP status " + std::to_string(r.status);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      // No overall time limit is set on the handle, so this comes from connecting; silence after
      // that is for collectIdle() to notice.
      r.result = HttpResult::Timeout;
      r.errorText = "connect time-out";
    } else {
      r.result = HttpResult::NetworkError;
      if (t->tooLarge) {
        r.errorText = "answer larger than " + std::to_string(t->maxBody) + " bytes";
      } else {
        r.errorText = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
      }
    }
    done.push_back(std::move(t));
  }
}

// Ends transfers on which nothing moved for their idle time. The clock restarts with every byte,
// so a slow but steady download has no limit on its total time.
void HttpClient::collectIdle(TransferList& done, double now) {
  auto* multi = static_cast<CURLM*>(multi_);
  for (auto it = active_.begin(); it != active_.end();) {
    Transfer& t = *it->second;
    if (t.idleTimeoutMs > 0 && now - t.lastActivityMs >= t.idleTimeoutMs) {
      std::unique_ptr<Transfer> owned = std::move(it->second);
      it = active_.erase(it);
      if (owned->inMulti) curl_multi_remove_handle(multi, owned->easy);
      owned->inMulti = false;
      owned->response.result = HttpResult::Timeout;
      owned->response.status = 0;
      owned->response.errorText = "no data for " + std::to_string(owned->idleTimeoutMs) + " ms";
      done.push_back(std::move(owned));
    } else {
      ++it;
    }
  }
}

// Gives the earliest moment a transfer runs out of idle time, or -1 if none has such a limit.
double HttpClient::nextIdleDeadline() const {
  double next = -1;
  for (const auto& [id, t] : active_) {
    if (t->idleTimeoutMs <= 0) continue;
    double due = t->lastActivityMs + t->idleTimeoutMs;
    if (next < 0 || due < next) next = due;
  }
  return next;
}

// Waits only if the first round finished nothing, so ready answers are not held up. curl calls the
// body and header functions from within curl_multi_perform.
void HttpClient::drive(TransferList& done, double maxWaitMs) {
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  collectFinished(done);
  if (done.empty() && !active_.empty() && maxWaitMs > 0) {
    double wait = maxWaitMs;
    double deadline = nextIdleDeadline();
    // The wait never runs past an idle deadline: with 2000 ms allowed, a last activity at 1000, an
    // idle limit of 30000 and the clock at 30500, the deadline is 31000 and the wait 500 ms.
    if (deadline >= 0) wait = std::min(wait, std::max(0.0, deadline - realMonotonicMs()));
    // Rounded up, since 0.4 ms cut down to 0 would skip the wait and return before the deadline.
    int waitMs = static_cast<int>(std::ceil(wait));
    if (waitMs > 0) {
      curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
      curl_multi_perform(multi, &running);
      collectFinished(done);
    }
  }
  // Runs after the last read, so data that has just come in counts before a transfer is judged
  // idle.
  collectIdle(done, realMonotonicMs());
}

// Reports at most once per transfer and call, however many chunks came in. A callback may send or
// cancel and so change active_, hence the ids are collected first and each is looked up again.
// False means a callback destroyed the client and no member may be touched any more.
bool HttpClient::reportProgress(const std::weak_ptr<const void>& life) {
  std::vector<Id> ids;
  for (auto& [id, t] : active_)
    if (t->onProgress && t->response.body.size() != t->reportedBytes) ids.push_back(id);
  for (Id id : ids) {
    auto it = active_.find(id);
    if (it == active_.end()) continue;
    Transfer& t = *it->second;
    t.reportedBytes = t.response.body.size();
    curl_off_t total = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    auto fn = t.onProgress;  // the transfer may be cancelled inside
    uint64_t loaded = t.reportedBytes;
    // curl gives -1 for a length the server did not state; listeners get 0 as the total then.
    EventDispatcher::guarded([&] { fn(loaded, total > 0 ? static_cast<uint64_t>(total) : 0); });
    if (life.expired()) return false;
  }
  return true;
}

void HttpClient::deliver(TransferList& done, const std::weak_ptr<const void>& life) {
  // A callback may call poll() and so start a delivery inside this one; the outer list is put back
  // when the inner one is through.
  TransferList* outer = delivering_;
  delivering_ = &done;
  for (auto& t : done) {
    if (t->cancelled || !t->done) continue;
    HttpResponse& r = t->response;
    r.elapsedMs = realMonotonicMs() - t->startMs;
    if (r.result != HttpResult::Ok) {
      std::string line = "#";
      line.append(std::to_string(r.id)).append(" ").append(loggable(r.url)).append(": ");
      line.append(httpResultName(r.result)).append(" (").append(r.errorText).append(")");
      Log::info(kLog, line);
    }
    // Bytes that came in the same poll as the end are still reported, so a
    // listener always sees the last progress before the answer.
    if (t->onProgress && t->easy && !r.body.empty() && r.body.size() != t->reportedBytes) {
      t->reportedBytes = r.body.size();
      curl_off_t total = -1;
      curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
      auto progress = t->onProgress;
      uint64_t loaded = t->reportedBytes;
      EventDispatcher::guarded([&] { progress(loaded, total > 0 ? static_cast<uint64_t>(total) : 0); });
      if (life.expired()) return;
      // The progress listener may have cancelled this very request, and then its answer must not
      // follow.
      if (t->cancelled) continue;
    }
    // The callback is moved out first: it may destroy this client, cancel
    // other requests or send new ones.
    Callback fn = std::move(t->done);
    // A moved-from function need not be empty, and cancel() relies on an empty done to tell that
    // the answer has gone out.
    t->done = nullptr;
    EventDispatcher::guarded([&] { fn(r); });
    if (life.expired()) return;  // delivering_ died with us; `done` is poll()'s
  }
  delivering_ = outer;
}

void HttpClient::poll(double maxWaitMs) {
  collect(maxWaitMs);
  handOver();
}

// Does the network part without calling any callback and returns how many answers are ready. If
// some already wait in early_, it does not block for more.
size_t HttpClient::collect(double maxWaitMs) {
  if (!active_.empty()) {
    TransferList done;
    drive(done, early_.empty() ? maxWaitMs : 0);
    for (auto& t : done) early_.push_back(std::move(t));
  }
  return early_.size();
}

void HttpClient::handOver() {
  std::weak_ptr<const void> life = lifeToken();
  // Taken out of the member so that callbacks can send or poll freely: a send that fails inside
  // one lands in the new early_ and waits for the next round.
  TransferList done = std::move(early_);
  early_.clear();
#ifdef CARD_REPEATABLE_RUNS
  // A fuzzing build: the answers one poll took in go on in the order of
  // their requests, not of their arrival, the same on every run.
  std::stable_sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
#endif
  // Progress of running transfers goes out before the finished answers. If a listener destroyed
  // the client, the answers in done are dropped with this return.
  if (!reportProgress(life)) return;
  deliver(done, life);
}

}  // namespace platform
