#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the fuzz targets that drive a
// flow through the client's own request layers: each request gets the next
// scripted answer of the first route whose text its path holds, on a
// kept-alive connection. Answers are matched by path, not by arrival, so
// that requests the client sends side by side get the same answers in every
// run of an input. Nothing here is the client's: it stands where the game
// server and the passport stand.
//
// It serves from a process of its own, forked when it is made, which the
// target scripts over a socket pair: how many connections, reads and
// wake-ups an answer takes there depends on the machine's load, and that
// work, in a thread of the target, would count in the target's coverage
// and make a run from a fixed seed reach other figures each time.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/net/HttpClient.h"

namespace fuzzsupport {

class LoopbackServer {
 public:
  using Routes = std::vector<std::pair<std::string, std::deque<std::string>>>;

  LoopbackServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 64) != 0)
      std::abort();
    socklen_t len = sizeof a;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) std::abort();
    const pid_t parent = ::getpid();
    server_ = ::fork();
    if (server_ < 0) std::abort();
    if (server_ == 0) {
      // Gone with the target, however it ends; never back into the fuzzer.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) ::_exit(0);
      ::close(pair[0]);
      control_ = pair[1];
      run();
      ::_exit(0);
    }
    ::close(pair[1]);
    ::close(listen_);
    control_ = pair[0];
  }

  ~LoopbackServer() {
    ::close(control_);
    int status = 0;
    ::waitpid(server_, &status, 0);
  }

  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // The address the client is given for this server. Once the server is
  // the proxy of every request (proxyEverything), "http://127.0.0.1:9/",
  // the same text in every run whatever port the system gave the server:
  // the address is then only what the client asks the proxy for, and an
  // input that names it (or a path compared with it) is the same bytes
  // each time. Before: the server's own "http://127.0.0.1:<port>/".
  std::string root() const { return proxied_ ? "http://127.0.0.1:9/" : ownRoot(); }

  // Makes this server the proxy of every HTTP request of the process, so
  // that an address an answer names, whatever its host, reaches this
  // server and nothing else: no request and no name look-up leaves the
  // machine. An https address is refused at once. Every network poll of
  // the runtime then waits until every request in flight has its answer
  // (or has timed out) before the answers are handed on: an answer comes
  // in the first poll after its request on every run, however long the
  // server takes to write it, and what a target's frames and polls do
  // does not depend on the machine's load.
  void proxyEverything(platform::Runtime& runtime) {
    ::setenv("http_proxy", ownRoot().c_str(), 1);
    ::setenv("https_proxy", ownRoot().c_str(), 1);
    ::setenv("all_proxy", ownRoot().c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    proxied_ = true;
    if (!barrier_) {
      barrier_ = std::make_unique<AnswerBarrier>(runtime);
      runtime.addPoller(barrier_.get());
    }
  }

  // Replaces every route: requests whose path holds route.first get its
  // answers one after another (the last repeats); a path no route holds
  // gets `rest`. In force when it returns.
  void script(const Routes& routes, const std::string& rest) {
    std::string m = "S";
    putNumber(m, routes.size());
    for (const auto& [route, answers] : routes) {
      putText(m, route);
      putNumber(m, answers.size());
      for (const std::string& a : answers) putText(m, a);
    }
    putText(m, rest);
    ask(m);
  }

  // The requests answered since the last script.
  size_t served() const { return ask("A"); }

  // The requests answered by the route of that text since the last script.
  size_t served(const std::string& route) const {
    std::string m = "R";
    putText(m, route);
    return ask(m);
  }

 private:
  // Polled before the HTTP client (made before its first request): holds
  // each poll until no transfer is in flight, so that the client's own
  // collect takes every answer at once. Left out of the coverage (see
  // fuzz/coverage-ignore.txt), as the time it waits is the machine's.
  class AnswerBarrier : public platform::NetworkPoller {
   public:
    explicit AnswerBarrier(platform::Runtime& runtime) : runtime_(runtime) {}
    ~AnswerBarrier() override {
      if (platform::Runtime::currentOrNull() == &runtime_) runtime_.removePoller(this);
    }
    void poll(double) override {
      platform::HttpClient& http = platform::HttpClient::shared();
      while (http.collect(1) < http.pending()) ::usleep(100);
    }
    bool busy() const override { return false; }

   private:
    platform::Runtime& runtime_;
  };

  std::string ownRoot() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  // --- the control socket: length-prefixed messages, each answered by a
  // number.
  static void putNumber(std::string& m, uint64_t n) { m.append(reinterpret_cast<const char*>(&n), sizeof n); }
  static void putText(std::string& m, const std::string& text) {
    putNumber(m, text.size());
    m += text;
  }
  static bool readAll(int fd, void* to, size_t n) {
    for (size_t got = 0; got < n;) {
      const ssize_t r = ::read(fd, static_cast<char*>(to) + got, n - got);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) return false;
      got += static_cast<size_t>(r);
    }
    return true;
  }
  static bool writeAll(int fd, const void* from, size_t n) {
    for (size_t sent = 0; sent < n;) {
      const ssize_t w = ::send(fd, static_cast<const char*>(from) + sent, n - sent, MSG_NOSIGNAL);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      sent += static_cast<size_t>(w);
    }
    return true;
  }
  uint64_t ask(const std::string& body) const {
    std::string m;
    putText(m, body);
    uint64_t answer = 0;
    if (!writeAll(control_, m.data(), m.size()) || !readAll(control_, &answer, sizeof answer)) std::abort();
    return answer;
  }

  // --- the serving process

  static bool takeNumber(const std::string& m, size_t& at, uint64_t& n) {
    if (m.size() - at < sizeof n) return false;
    std::memcpy(&n, m.data() + at, sizeof n);
    at += sizeof n;
    return true;
  }
  static bool takeText(const std::string& m, size_t& at, std::string& text) {
    uint64_t n = 0;
    if (!takeNumber(m, at, n) || m.size() - at < n) return false;
    text.assign(m, at, n);
    at += n;
    return true;
  }

  // One message of the target: false when the target is gone.
  bool control() {
    uint64_t n = 0;
    std::string m;
    if (!readAll(control_, &n, sizeof n)) return false;
    m.resize(n);
    if (!readAll(control_, m.data(), n) || m.empty()) return false;
    size_t at = 1;
    uint64_t answer = 0;
    if (m[0] == 'S') {
      Routes routes;
      uint64_t count = 0;
      if (!takeNumber(m, at, count)) return false;
      for (uint64_t i = 0; i < count; ++i) {
        std::string route, a;
        uint64_t answers = 0;
        if (!takeText(m, at, route) || !takeNumber(m, at, answers)) return false;
        routes.emplace_back(route, std::deque<std::string>());
        for (uint64_t j = 0; j < answers; ++j) {
          if (!takeText(m, at, a)) return false;
          routes.back().second.push_back(a);
        }
      }
      if (!takeText(m, at, rest_)) return false;
      routes_ = std::move(routes);
      served_ = 0;
      servedByRoute_.clear();
    } else if (m[0] == 'A') {
      answer = served_;
    } else if (m[0] == 'R') {
      std::string route;
      if (!takeText(m, at, route)) return false;
      const auto found = servedByRoute_.find(route);
      answer = found == servedByRoute_.end() ? 0 : found->second;
    }
    return writeAll(control_, &answer, sizeof answer);
  }

  std::string answerFor(const std::string& path) {
    ++served_;
    for (auto& [route, answers] : routes_) {
      if (path.find(route) == std::string::npos || answers.empty()) continue;
      ++servedByRoute_[route];
      std::string a = answers.front();
      if (answers.size() > 1) answers.pop_front();
      return a;
    }
    return rest_;
  }

  static size_t contentLength(const std::string& head) {
    size_t at = 0;
    while ((at = head.find("\r\n", at)) != std::string::npos) {
      at += 2;
      static const char kName[] = "content-length:";
      if (head.size() - at < sizeof kName - 1) break;
      if (::strncasecmp(head.c_str() + at, kName, sizeof kName - 1) == 0)
        return std::strtoul(head.c_str() + at + sizeof kName - 1, nullptr, 10);
    }
    return 0;
  }

  // Answers every whole request in the buffer; false when the peer is to
  // be dropped.
  bool serve(int fd, std::string& buf) {
    for (;;) {
      const size_t end = buf.find("\r\n\r\n");
      if (end == std::string::npos) return buf.size() < (1u << 20);
      const size_t body = contentLength(buf.substr(0, end + 2));
      if (buf.size() < end + 4 + body) return true;
      const size_t sp1 = buf.find(' ');
      const size_t sp2 = sp1 == std::string::npos ? sp1 : buf.find(' ', sp1 + 1);
      const std::string path = sp2 == std::string::npos ? "" : buf.substr(sp1 + 1, sp2 - sp1 - 1);
      const bool tunnel = buf.compare(0, 8, "CONNECT ") == 0;
      buf.erase(0, end + 4 + body);
      if (tunnel) {
        static const char kRefused[] = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        (void)::send(fd, kRefused, sizeof kRefused - 1, MSG_NOSIGNAL);
        return false;
      }
      const std::string answer = answerFor(path);
      std::string out =
          "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(answer.size()) +
          "\r\n\r\n" + answer;
      if (!writeAll(fd, out.data(), out.size())) return false;
    }
  }

  void run() {
    for (;;) {
      std::vector<pollfd> fds{{control_, POLLIN, 0}, {listen_, POLLIN, 0}};
      for (auto& [fd, buf] : clients_) fds.push_back({fd, POLLIN, 0});
      if (::poll(fds.data(), fds.size(), -1) < 0) continue;
      if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) && !control()) return;
      if (fds[1].revents & POLLIN) {
        const int c = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c >= 0) clients_[c];
      }
      for (size_t i = 2; i < fds.size(); ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char chunk[65536];
        const ssize_t n = ::recv(fds[i].fd, chunk, sizeof chunk, 0);
        std::string& buf = clients_[fds[i].fd];
        if (n > 0) buf.append(chunk, static_cast<size_t>(n));
        if (n <= 0 || !serve(fds[i].fd, buf)) {
          ::close(fds[i].fd);
          clients_.erase(fds[i].fd);
        }
      }
    }
  }

  int listen_ = -1;
  int port_ = 0;
  bool proxied_ = false;
  pid_t server_ = -1;
  std::unique_ptr<AnswerBarrier> barrier_;
  // The target's end in the target, the server's end in the server.
  int control_ = -1;
  // The serving process's own.
  std::map<int, std::string> clients_;
  Routes routes_;
  std::string rest_;
  size_t served_ = 0;
  std::map<std::string, size_t> servedByRoute_;
};

}  // namespace fuzzsupport
