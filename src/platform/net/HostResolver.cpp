/*
 * Turns a host and port into socket addresses without blocking. The constructor settles numeric
 * addresses at once and otherwise starts a glibc background lookup, which poll() checks and turns
 * into Done or Failed. The lookup's memory lives in a Job that the library writes to, so a
 * resolver dropped early hands its Job to a process-wide parked list, which is swept whenever a
 * resolver is created or the parked count is asked for.
 */
#include "platform/net/HostResolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <cmath>
#include <cstring>
#include <ctime>

namespace platform {

// The request points into host, service and hints, so a Job stays at one heap address from the
// start of its lookup to the end; only its unique_ptr moves.
struct HostResolver::Job {
  std::string host;
  std::string service;
  addrinfo hints{};
  gaicb request{};
  bool started = false;

  // A finished lookup owns its result list.
  ~Job() {
    if (request.ar_result) freeaddrinfo(request.ar_result);
  }
};

namespace {

// Never destroyed: at exit a parked lookup may still be running.
std::vector<std::unique_ptr<HostResolver::Job>>& parked() {
  static auto* list = new std::vector<std::unique_ptr<HostResolver::Job>>();
  return *list;
}

void reapParked() {
  auto& list = parked();
  for (auto it = list.begin(); it != list.end();) {
    if (gai_error(&(*it)->request) != EAI_INPROGRESS) {
      it = list.erase(it);
    } else {
      ++it;
    }
  }
}

// Tries IPv4 first, then IPv6. An IPv6 literal may come in brackets, as in URLs, but inet_pton
// takes it only without them. On false, out is untouched.
bool numericAddress(const std::string& host, int port, HostResolver::Address& out) {
  sockaddr_in v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4.sin_addr) == 1) {
    v4.sin_family = AF_INET;
    v4.sin_port = htons(static_cast<uint16_t>(port));
    std::memcpy(&out.storage, &v4, sizeof v4);
    out.length = sizeof v4;
    out.family = AF_INET;
    return true;
  }
  std::string h = host;
  if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
  sockaddr_in6 v6{};
  if (inet_pton(AF_INET6, h.c_str(), &v6.sin6_addr) == 1) {
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(static_cast<uint16_t>(port));
    std::memcpy(&out.storage, &v6, sizeof v6);
    out.length = sizeof v6;
    out.family = AF_INET6;
    return true;
  }
  return false;
}

}  // namespace

HostResolver::HostResolver(const std::string& host, int port) {
  reapParked();
  Address numeric;
  if (numericAddress(host, port, numeric)) {
    addresses_.push_back(numeric);
    state_ = State::Done;
    return;
  }
  if (host.empty()) {
    state_ = State::Failed;
    error_ = "no host name";
    return;
  }
  job_ = std::make_unique<Job>();
  job_->host = host;
  job_->service = std::to_string(port);
  job_->hints.ai_family = AF_UNSPEC;
  job_->hints.ai_socktype = SOCK_STREAM;
  // Skips address families this machine has no address for, and takes the service as a port number
  // without looking up a name.
  job_->hints.ai_flags = AI_ADDRCONFIG | AI_NUMERICSERV;
  job_->request.ar_name = job_->host.c_str();
  job_->request.ar_service = job_->service.c_str();
  job_->request.ar_request = &job_->hints;
  gaicb* list[1] = {&job_->request};
  int rc = getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr);
  if (rc != 0) {
    state_ = State::Failed;
    error_ = std::string("name lookup could not start: ") + gai_strerror(rc);
    job_.reset();
    return;
  }
  job_->started = true;
}

HostResolver::~HostResolver() {
  if (!job_ || !job_->started) return;
  int rc = gai_error(&job_->request);
  if (rc == EAI_INPROGRESS) rc = gai_cancel(&job_->request);
  // Still in the library's hands: it will write the result into the job.
  if (rc == EAI_NOTCANCELED || rc == EAI_INPROGRESS) parked().push_back(std::move(job_));
}

size_t HostResolver::parkedCount() {
  reapParked();
  return parked().size();
}

HostResolver::State HostResolver::poll(double maxWaitMs) {
  // Pending implies a live job_; both other states have none, so this return also guards the uses
  // of job_ below.
  if (state_ != State::Pending) return state_;
  int rc = gai_error(&job_->request);
  if (rc == EAI_INPROGRESS && maxWaitMs > 0) {
    double whole = std::floor(maxWaitMs / 1000);
    // Splits milliseconds into seconds and nanoseconds: 2500 gives 2 s and 500 * 1e6 = 500000000
    // ns.
    timespec wait{static_cast<time_t>(whole), static_cast<long>((maxWaitMs - whole * 1000) * 1e6)};
    const gaicb* list[1] = {&job_->request};
    gai_suspend(list, 1, &wait);
    rc = gai_error(&job_->request);
  }
  if (rc == EAI_INPROGRESS) return state_;
  if (rc != 0) {
    state_ = State::Failed;
    error_ = "cannot resolve " + job_->host + ": " + gai_strerror(rc);
  } else {
    for (addrinfo* ai = job_->request.ar_result; ai; ai = ai->ai_next) {
      if (!ai->ai_addr || ai->ai_addrlen > sizeof(sockaddr_storage)) continue;
      if (ai->ai_family != AF_INET && ai->ai_family != AF_INET6) continue;
      Address a;
      std::memcpy(&a.storage, ai->ai_addr, ai->ai_addrlen);
      a.length = ai->ai_addrlen;
      a.family = ai->ai_family;
      addresses_.push_back(a);
    }
    if (addresses_.empty()) {
      state_ = State::Failed;
      error_ = "no address for " + job_->host;
    } else {
      state_ = State::Done;
    }
  }
  // Frees the result list too, so the addresses and the host name in the error text had to be
  // copied out before this.
  job_.reset();
  return state_;
}

}  // namespace platform
