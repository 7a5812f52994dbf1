#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the fuzz targets that drive a
// flow through the client's own request layers: each request gets the next
// scripted answer of the first route whose text its path holds, on a
// kept-alive connection. Answers are matched by path, not by arrival, so
// that requests the client sends side by side get the same answers in every
// run of an input. Nothing here is the client's: it stands where the game
// server and the passport stand.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fuzzsupport {

class LoopbackServer {
 public:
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
    if (::pipe2(wake_, O_CLOEXEC) != 0) std::abort();
    thread_ = std::thread([this] { run(); });
  }

  ~LoopbackServer() {
    stopping_ = true;
    (void)!::write(wake_[1], "x", 1);
    thread_.join();
    for (auto& [fd, buf] : clients_) ::close(fd);
    ::close(listen_);
    ::close(wake_[0]);
    ::close(wake_[1]);
  }

  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:<port>/".
  std::string root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  // Makes this server the proxy of every HTTP request of the process, so
  // that an address an answer names, whatever its host, reaches this
  // server and nothing else: no request and no name look-up leaves the
  // machine. An https address is refused at once.
  void proxyEverything() const {
    ::setenv("http_proxy", root().c_str(), 1);
    ::setenv("https_proxy", root().c_str(), 1);
    ::setenv("all_proxy", root().c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
  }

  // Replaces every route: requests whose path holds route.first get its
  // answers one after another (the last repeats); a path no route holds
  // gets `rest`.
  void script(std::vector<std::pair<std::string, std::deque<std::string>>> routes, std::string rest) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_ = std::move(routes);
    rest_ = std::move(rest);
    served_ = 0;
    servedByRoute_.clear();
  }

  size_t served() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return served_;
  }

  // The requests answered by the route of that text since the last script.
  size_t served(const std::string& route) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto at = servedByRoute_.find(route);
    return at == servedByRoute_.end() ? 0 : at->second;
  }

 private:
  std::string answerFor(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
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
      for (size_t sent = 0; sent < out.size();) {
        const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
          if (n < 0 && errno == EINTR) continue;
          return false;
        }
        sent += static_cast<size_t>(n);
      }
    }
  }

  void run() {
    while (!stopping_) {
      std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listen_, POLLIN, 0}};
      for (auto& [fd, buf] : clients_) fds.push_back({fd, POLLIN, 0});
      if (::poll(fds.data(), fds.size(), 1000) < 0) continue;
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
  int wake_[2] = {-1, -1};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::map<int, std::string> clients_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, std::deque<std::string>>> routes_;
  std::string rest_;
  size_t served_ = 0;
  std::map<std::string, size_t> servedByRoute_;
};

}  // namespace fuzzsupport
