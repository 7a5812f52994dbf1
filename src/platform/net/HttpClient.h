#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/core/Trackable.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

// What every request gets unless it says otherwise. The application sets
// these once at start ("every request: idle time-out 15000 ms, no caching").
struct HttpDefaults {
  int idleTimeoutMs = 15000;
  int connectTimeoutMs = 10000;
  bool noCache = true;
  // Empty: no User-Agent header.
  std::string userAgent;
  // An answer longer than this ends as a network error instead of eating memory.
  size_t maxBodyBytes = 64u << 20;
  // A file of the certificates to trust in place of the system's (a test's
  // own authority); empty: the system's.
  std::string trustedCertificates;
};

// HTTP on libcurl's multi interface, driven by the frame loop: nothing here
// blocks the main thread. Requests start on the next poll; completions are
// handed to their callbacks from poll(), that is from the network phase of a
// frame. Every request ends in exactly one callback (unless it is cancelled
// first), and failures of every kind arrive as results, never as exceptions.
// Redirects (301, 302, 303, 307, 308) are followed by the client itself, at
// most five, each checked before anything is sent on: never from https to
// plain http, never to an address with user information, and only where
// the redirect rule allows. A 303, and a 301 or 302 of a POST, goes on as a
// GET without body; a 307 or 308 keeps method and body, but only on the
// same server: what was posted to one server never reaches another, and
// neither do the request's own headers. A refused redirect ends the
// request with one Security failure.
// A client may be destroyed from inside one of its own callbacks.
class HttpClient : public NetworkPoller, public Trackable {
 public:
  using Id = uint64_t;
  static constexpr int kMaxRedirects = 5;
  using Callback = std::function<void(HttpResponse&)>;
  // Whether a request may go on from one address to the one a redirect
  // names; why says what was refused.
  using RedirectRule = std::function<bool(const std::string& from, const std::string& to, std::string& why)>;

  // Registers with the current Runtime when there is one; without one the
  // owner calls poll() itself.
  HttpClient();
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The process-wide client, created on first use against the current
  // Runtime. When that Runtime has ended, the next call drops the old client
  // (with its transfers, silently) and makes a new one.
  static HttpClient& shared();
  // Ends the process-wide client now (application shutdown, test tear-down).
  static void releaseShared();

  static void setDefaults(const HttpDefaults& defaults);
  static const HttpDefaults& defaults();
  // The application's rule for redirects (its host rules), for every
  // client; none: every redirect the client's own checks let through.
  static void setRedirectRule(RedirectRule rule);

  Id send(HttpRequest request, Callback done);
  // After cancel the request's callback is never called. False when the id
  // is unknown or already answered.
  bool cancel(Id id);
  void cancelAll();
  size_t pending() const;

  void poll(double maxWaitMs) override;
  bool busy() const override { return !active_.empty() || !early_.empty(); }
  // The frame loop's two steps: the finished transfers are held with the
  // requests answered early (cancel still reaches them), then handed on.
  size_t collect(double maxWaitMs) override;
  void handOver() override;

 private:
  struct Transfer;
  using TransferList = std::vector<std::unique_ptr<Transfer>>;

  std::unique_ptr<Transfer> makeTransfer(Id id, HttpRequest request, Callback done);
  static bool openEasy(Transfer& t);
  // Points the transfer at the redirect's address and starts it again (Ok),
  // or says why not and how the request then ends.
  HttpResult follow(Transfer& t, const std::string& to, std::string& why);
  bool attachedTo(const Runtime* rt) const { return runtime_ == rt && !runtimeLife_.expired(); }
  void drive(TransferList& done, double maxWaitMs);
  void collectFinished(TransferList& done);
  void collectIdle(TransferList& done, double now);
  double nextIdleDeadline() const;
  bool reportProgress(const std::weak_ptr<const void>& life);
  void deliver(TransferList& done, const std::weak_ptr<const void>& life);

  void* multi_ = nullptr;
  std::map<Id, std::unique_ptr<Transfer>> active_;
  // Requests answered without touching the network (a refused scheme, a
  // handle curl would not take), and transfers collect() found finished;
  // they are answered on the next poll or hand-over.
  TransferList early_;
  // The list being handed out by poll(), so that cancel() can reach it.
  TransferList* delivering_ = nullptr;
  Runtime* runtime_ = nullptr;
  std::weak_ptr<const void> runtimeLife_;
};

}  // namespace platform
