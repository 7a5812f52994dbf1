/*
 * Runs a small HTTP listener on the loopback address, polled without blocking. Each poll accepts
 * new connections, gathers their bytes, and hands them to serve, which has read judge the whole
 * text received so far and sends the answer. A connection carries one request: it is closed and
 * removed before its call is dispatched to listeners. A session counter, changed by listen and
 * close, tells a running poll that a listener has altered the channel under it.
 */
#include "platform/net/LocalChannel.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/codec/UrlCode.h"
#include "platform/core/Log.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {

constexpr const char* kLog = "net";

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// name=value pairs joined by "&", as a form sends them; the last of a name
// given twice stays.
Json arguments(const std::string& text) {
  // "a=1&b&a=x+y" gives a = "x y" and b = "": a name without "=" gets an empty value, and empty
  // pairs between two "&" are skipped.
  Json out = Json::object();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    std::string pair = text.substr(start, end - start);
    // Done before percentDecode, so that a plus sent as %2B is not taken for a blank.
    std::replace(pair.begin(), pair.end(), '+', ' ');
    const size_t eq = pair.find('=');
    if (!pair.empty())
      out[percentDecode(pair.substr(0, eq))] = eq == std::string::npos ? "" : percentDecode(pair.substr(eq + 1));
    start = end + 1;
  }
  return out;
}

struct Request {
  std::string method;
  std::string path;
  std::string query;
  std::string origin;
  std::string contentType;
  size_t contentLength = 0;
  size_t bodyAt = 0;
};

// The request line and headers once they are all in; none while more is due.
std::optional<Request> head(const std::string& in, bool& malformed) {
  // An empty result has two meanings, told apart by malformed: left false, the blank line ending
  // the headers has not come yet; set true, more bytes cannot help.
  const size_t end = in.find("\r\n\r\n");
  if (end == std::string::npos) return std::nullopt;
  Request r;
  r.bodyAt = end + 4;
  size_t lineEnd = in.find("\r\n");
  const std::string line = in.substr(0, lineEnd);
  const size_t sp1 = line.find(' ');
  const size_t sp2 = sp1 == std::string::npos ? std::string::npos : line.find(' ', sp1 + 1);
  if (sp2 == std::string::npos) {
    malformed = true;
    return std::nullopt;
  }
  r.method = line.substr(0, sp1);
  const std::string target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  const size_t q = target.find('?');
  r.path = target.substr(0, q);
  if (q != std::string::npos) r.query = target.substr(q + 1);
  size_t at = lineEnd + 2;
  // The last header's line break is found at end itself, which moves at past end and stops the
  // loop; a request without headers never enters it.
  while (at < end) {
    const size_t next = in.find("\r\n", at);
    const std::string h = in.substr(at, next - at);
    at = next + 2;
    const size_t colon = h.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = lower(trim(h.substr(0, colon)));
    const std::string value = trim(h.substr(colon + 1));
    if (name == "origin") {
      r.origin = value;
    } else if (name == "content-type") {
      r.contentType = lower(value);
    } else if (name == "content-length") {
      char* stop = nullptr;
      const unsigned long n = std::strtoul(value.c_str(), &stop, 10);
      // Trailing characters as in "12x" are refused, and "-1" wraps to a huge number that exceeds
      // the limit. An empty value reads as 0. The cap also keeps bodyAt + contentLength from
      // overflowing in read().
      if (!stop || *stop != '\0' || n > LocalChannel::kMaxRequest) {
        malformed = true;
        return std::nullopt;
      }
      r.contentLength = n;
    }
  }
  return r;
}

}  // namespace

LocalChannel::LocalChannel() = default;

LocalChannel::~LocalChannel() { close(); }

ErrorOr<void> LocalChannel::listen(const std::string& name, const std::string& allowedOrigin, int port) {
  // The earlier channel goes first, so it is gone even when the arguments are then refused.
  close();
  if (name.empty() || name.find_first_of("/?#% ") != std::string::npos)
    return ErrorText{"a channel name is letters, digits and marks without /, ?, #, % or blanks"};
  if (allowedOrigin.empty()) return ErrorText{"a channel needs the origin of the pages that may call it"};
  if (port < 0 || port > 65535) return ErrorText{"no such port: " + std::to_string(port)};
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return ErrorText{std::string("no socket: ") + std::strerror(errno)};
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  // This machine only: nothing from the network reaches the channel.
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0) {
    // The text is taken before the socket is closed, since close may overwrite errno.
    const std::string why = std::strerror(errno);
    ::close(fd);
    return ErrorText{"the channel cannot listen on port " + std::to_string(port) + ": " + why};
  }
  // With port 0 the system picks the port at bind; asking the socket is how port_ learns the real
  // number.
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  fd_ = fd;
  port_ = ntohs(addr.sin_port);
  name_ = name;
  origin_ = lower(allowedOrigin);
  ++session_;
  link_.attach();
  Log::debug(kLog, "local channel listening on 127.0.0.1:" + std::to_string(port_));
  return {};
}

// Can be called on a closed channel, as listen() and the destructor may do. The new session number
// comes with the cleared list, so a poll() that is dispatching an event knows its index no longer
// holds.
void LocalChannel::close() {
  ++session_;
  for (Connection& c : connections_) ::close(c.fd);
  connections_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  port_ = 0;
  link_.detach();
}

void LocalChannel::answer(int fd, int status, const std::string& reason, bool allowOrigin) {
  std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
  if (allowOrigin) {
    out += "Access-Control-Allow-Origin: " + origin_ + "\r\n";
    out += "Access-Control-Allow-Methods: GET, POST\r\n";
    out += "Vary: Origin\r\n";
  }
  out += "Content-Length: 0\r\nConnection: close\r\n\r\n";
  // The answer is a few hundred bytes: a fresh socket takes it whole.
  [[maybe_unused]] ssize_t sent = ::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
}

LocalChannel::Reading LocalChannel::read(const std::string& in, const std::string& name,
                                         const std::string& allowedOrigin) {
  Reading out;
  bool malformed = false;
  std::optional<Request> r = head(in, malformed);
  if (!r) {
    out.complete = malformed;
    out.status = malformed ? 400 : 0;
    return out;
  }
  // Bytes beyond the announced length are ignored; a request without Content-Length is complete at
  // its blank line.
  if (in.size() < r->bodyAt + r->contentLength) return out;  // the body is still coming
  out.complete = true;
  // The second test matters when both origins are empty: they would compare equal and let a
  // request without an Origin header through.
  if (lower(r->origin) != lower(allowedOrigin) || allowedOrigin.empty()) {
    out.status = 403;
    return out;
  }
  out.allowOrigin = true;
  const std::string prefix = "/" + name + "/";
  // A browser's preflight gets its 204 before the path is looked at, and carries no call.
  if (r->method == "OPTIONS") {
    out.status = 204;
    return out;
  }
  // For the name "ch", "/ch/ping" passes, while "/ch/", "/ch/a/b" and "/other/ping" get 404.
  if ((r->method != "GET" && r->method != "POST") || r->path.compare(0, prefix.size(), prefix) != 0 ||
      r->path.size() == prefix.size() || r->path.find('/', prefix.size()) != std::string::npos) {
    out.status = 404;
    return out;
  }
  Json args = arguments(r->query);
  if (r->method == "POST" && r->contentType.rfind("application/x-www-form-urlencoded", 0) == 0) {
    Json body = arguments(in.substr(r->bodyAt, r->contentLength));
    // Form fields replace query arguments of the same name. A POST body of another content type is
    // left unread, and just the query counts.
    for (auto it = body.begin(); it != body.end(); ++it) args[it.key()] = *it;
  }
  out.status = 204;
  // The method is decoded after the path was checked for "/", so an escaped slash stays part of
  // the name.
  out.call.emplace(percentDecode(r->path.substr(prefix.size())), std::move(args));
  return out;
}

bool LocalChannel::serve(Connection& c, std::optional<LocalChannelEvent>& call) {
  Reading r = read(c.in, name_, origin_);
  if (!r.complete) return true;
  // at() throws for a status that is not listed, so a new status in read() needs its reason here
  // too.
  static const std::map<int, const char*> kReasons{
      {204, "No Content"}, {400, "Bad Request"}, {403, "Forbidden"}, {404, "Not Found"}};
  if (r.status == 403) Log::warn(kLog, "a call on the local channel from another origin was refused");
  answer(c.fd, r.status, kReasons.at(r.status), r.allowOrigin);
  call = std::move(r.call);
  return false;
}

void LocalChannel::poll(double /*maxWaitMs*/) {
  if (fd_ < 0) return;
  // Remembered to compare after each dispatch.
  const uint64_t session = session_;
  for (;;) {
    const int cfd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (cfd < 0) break;
    // A caller over the limit is closed without an answer; the loop goes on so that the queue of
    // waiting callers is drained.
    if (connections_.size() >= kMaxConnections) {
      ::close(cfd);
      continue;
    }
    // The deadline counts from the accept and is not extended by later bytes, so a slow trickle
    // cannot hold a place.
    connections_.push_back({cfd, "", realMonotonicMs() + kRequestTimeoutMs});
  }
  for (size_t i = 0; i < connections_.size();) {
    Connection& c = connections_[i];
    bool done = false;
    char buf[4096];
    for (;;) {
      const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
      if (n > 0) {
        c.in.append(buf, static_cast<size_t>(n));
        // Leaves 4096 bytes for the request line and headers beside the largest body: 16384 + 4096
        // = 20480 bytes in all.
        if (c.in.size() > kMaxRequest + 4096) {
          answer(c.fd, 413, "Payload Too Large", false);
          done = true;
          break;
        }
        continue;
      }
      if (n == 0) done = true;  // the caller gave up
      break;
    }
    std::optional<LocalChannelEvent> call;
    // serve() runs before the clock is checked, so a request completed in this poll is answered
    // even if late. A caller that has closed its side is not served.
    if (!done) done = !serve(c, call) || realMonotonicMs() > c.deadlineMs;
    if (!done) {
      ++i;
      continue;
    }
    ::close(c.fd);
    // Removed before the dispatch, because a listener may clear the list. From here c no longer
    // refers to this connection, call is a local that outlives it, and i already points at the
    // next one.
    connections_.erase(connections_.begin() + static_cast<long>(i));
    if (call) {
      // The listener may close or reopen the channel: then this poll ends.
      dispatchEvent(*call);
      if (session != session_) return;
    }
  }
}

}  // namespace platform
