/*
 * Runs a poll loop on one background thread that accepts loopback connections, records what they
 * send and writes back what the script or the test has queued. Each pass accepts, reads, applies
 * the rules and the data handler, then writes the outboxes. Calls from the test change the script
 * or a connection under mutex_, and several then signal an eventfd so that poll returns early; the
 * waiting calls sleep on changed_, which the loop notifies. Connections are never erased, so a
 * connection's number stays its index in connections_ even after it closed. writeTo() and
 * closeLocked() expect the caller to hold mutex_.
 */
#include "support/FakeTcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace testsupport {

FakeTcpServer::FakeTcpServer() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname() below reads back which one it was.
  addr.sin_port = 0;
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 64) != 0) {
    if (listenFd_ >= 0) ::close(listenFd_);
    // After a failed set-up no thread starts and port() stays 0; the destructor copes because it
    // checks each descriptor and joinable().
    listenFd_ = -1;
    return;
  }
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  thread_ = std::thread([this] { run(); });
}

FakeTcpServer::~FakeTcpServer() {
  // The flag must be set before the wake-up, or the thread could wake, see no stop and poll again.
  // The join comes before the closes because the thread polls and reads these descriptors until it
  // ends.
  stopping_ = true;
  wake();
  if (thread_.joinable()) thread_.join();
  for (auto& c : connections_)
    if (c.fd >= 0) ::close(c.fd);
  if (listenFd_ >= 0) ::close(listenFd_);
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

// Gives 0 when no port could be bound. The socket is bound but never put into listening.
int FakeTcpServer::closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  int port = 0;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

void FakeTcpServer::wake() {
  if (wakeFd_ < 0) return;
  // An eventfd takes exactly eight bytes and adds them to its counter, so several wake-ups before
  // the thread looks merge into one.
  uint64_t one = 1;
  [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

void FakeTcpServer::sendOnConnect(std::string bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  onConnect_ = std::move(bytes);
}

void FakeTcpServer::whenReceived(size_t total, std::string reply, bool closeAfter) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.push_back(Rule{total, std::move(reply), closeAfter});
  }
  wake();  // open connections may have received that much already
}

// Does not wake the thread: the handler is picked up on the next pass, which poll's timeout starts
// after 100 ms at the latest.
void FakeTcpServer::setDataHandler(DataHandler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handler_ = std::move(handler);
}

void FakeTcpServer::send(int connection, std::string bytes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (connection < 0 || connection >= static_cast<int>(connections_.size())) return;
    // This reference holds only under the lock, since an accept on the server's thread may grow
    // the vector and move its elements.
    Connection& c = connections_[connection];
    c.outbox += bytes;
    // Written here, not on the server's thread: a caller that answers
    // something else afterwards (the world's HTTP answer after its push)
    // must find these bytes on their way first.
    writeTo(c);
  }
  // The thread may be in a poll set up while the outbox was empty. Waking it makes it build a new
  // set that also asks for POLLOUT if bytes are left over.
  wake();
}

// Affects only the loop in run(); the write that send() makes itself is not delayed.
void FakeTcpServer::delayWrites(int ms) { writeDelayMs_ = ms; }

void FakeTcpServer::closeConnection(int connection) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (connection < 0 || connection >= static_cast<int>(connections_.size())) return;
    // Only marks the connection. writeTo() closes it once the outbox is empty, so bytes queued
    // earlier still go out.
    connections_[connection].closeWhenSent = true;
  }
  wake();
}

size_t FakeTcpServer::connectionCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return connections_.size();
}

std::string FakeTcpServer::received(int connection) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (connection < 0 || connection >= static_cast<int>(connections_.size())) return {};
  return connections_[connection].received;
}

bool FakeTcpServer::isOpen(int connection) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (connection < 0 || connection >= static_cast<int>(connections_.size())) return false;
  return connections_[connection].open;
}

bool FakeTcpServer::waitForConnections(size_t count, int timeoutMs) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return connections_.size() >= count; });
}

// A number not accepted yet counts as "not there yet" rather than as an error, so a test may wait
// for connection 0 before the client has connected. At the timeout the result is the condition's
// last value.
bool FakeTcpServer::waitForBytes(int connection, size_t count, int timeoutMs) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
    return connection >= 0 && connection < static_cast<int>(connections_.size()) &&
           connections_[connection].received.size() >= count;
  });
}

// A connection that was never accepted does not count as closed here, whereas isOpen() answers
// false for it.
bool FakeTcpServer::waitForClosed(int connection, int timeoutMs) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
    return connection >= 0 && connection < static_cast<int>(connections_.size()) && !connections_[connection].open;
  });
}

void FakeTcpServer::closeLocked(Connection& c) {
  if (c.fd >= 0) {
    ::shutdown(c.fd, SHUT_RDWR);
    ::close(c.fd);
  }
  // The -1 makes a second close harmless and tells the loop to skip this entry. The received bytes
  // stay readable, while unsent ones are dropped.
  c.fd = -1;
  c.open = false;
  c.outbox.clear();
}

void FakeTcpServer::accept() {
  for (;;) {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // The listening socket is non-blocking, so the loop takes every waiting connection and ends on
    // the error once none is left.
    if (fd < 0) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Small frames go out as they are written (no coalescing wait for an
      // acknowledgement), so what was sent is there when sent.
      int one = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      Connection c;
      c.fd = fd;
      // Copied at this moment, so a later sendOnConnect() does not change what this connection is
      // greeted with.
      c.outbox = onConnect_;
      connections_.push_back(std::move(c));
    }
    changed_.notify_all();
  }
}

void FakeTcpServer::writeTo(Connection& c) {
  while (c.fd >= 0 && !c.outbox.empty()) {
    ssize_t n = ::send(c.fd, c.outbox.data(), c.outbox.size(), MSG_NOSIGNAL);
    if (n > 0) {
      c.outbox.erase(0, static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // A full socket is no failure: the rest stays in the outbox and run() asks for POLLOUT.
      // Other errors close the connection.
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) closeLocked(c);
      return;
    }
  }
  if (c.fd >= 0 && c.outbox.empty() && c.closeWhenSent) closeLocked(c);
}

void FakeTcpServer::applyRules(int index) {
  std::unique_lock<std::mutex> lock(mutex_);
  Connection& c = connections_[index];
  // Rules may have been added since the last pass; the new slots start as not fired, so old
  // connections get them too.
  c.fired.resize(rules_.size(), false);
  for (size_t i = 0; i < rules_.size(); ++i) {
    // With rules at 4 and 10 bytes and 12 bytes arriving in one read, both fire in this pass, and
    // their replies are queued in the order the rules were added.
    if (c.fired[i] || c.received.size() < rules_[i].total) continue;
    c.fired[i] = true;
    c.outbox += rules_[i].reply;
    if (rules_[i].closeAfter) c.closeWhenSent = true;
  }
  // fresh stays set while there is no handler, so one installed later still gets the bytes that
  // came before it.
  if (!handler_ || !c.fresh) return;
  c.fresh = false;
  // The handler runs without the lock, so it may call send() and friends.
  // Only this thread adds connections, so the index stays valid.
  DataHandler handler = handler_;
  std::string pending = std::move(c.pending);
  lock.unlock();
  std::string reply = handler(index, pending);
  lock.lock();
  Connection& again = connections_[index];
  // What the handler left unused goes back in front, so a frame cut in two is whole when the next
  // bytes are appended.
  again.pending = std::move(pending) + again.pending;
  again.outbox += reply;
}

void FakeTcpServer::readFrom(int index) {
  char buffer[65536];
  bool peerClosed = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection& c = connections_[index];
    for (;;) {
      ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        c.received.append(buffer, static_cast<size_t>(n));
        c.pending.append(buffer, static_cast<size_t>(n));
        c.fresh = true;
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        // Zero bytes means the peer has ended its side; that closes the whole connection here,
        // even if replies are still queued.
        peerClosed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
      }
    }
  }
  // Notified before the close, so waiters for bytes see them; the notice at the end of the pass in
  // run() covers the close.
  changed_.notify_all();
  if (peerClosed) {
    std::lock_guard<std::mutex> lock(mutex_);
    closeLocked(connections_[index]);
  }
}

void FakeTcpServer::run() {
  while (!stopping_) {
    std::vector<pollfd> fds;
    std::vector<int> index;
    fds.push_back({listenFd_, POLLIN, 0});
    fds.push_back({wakeFd_, POLLIN, 0});
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (size_t i = 0; i < connections_.size(); ++i) {
        Connection& c = connections_[i];
        if (c.fd < 0) continue;
        short want = POLLIN;
        // POLLOUT is asked for only with bytes waiting, since an idle socket is nearly always
        // writable and poll would return at once each time.
        if (!c.outbox.empty()) want |= POLLOUT;
        fds.push_back({c.fd, want, 0});
        index.push_back(static_cast<int>(i));
      }
    }
    // Bounded, so that stop is seen even if a wake-up were lost.
    ::poll(fds.data(), fds.size(), 100);
    if (stopping_) break;
    // Reading resets the counter to zero; left unread, it would make each later poll return
    // immediately.
    if (fds[1].revents & POLLIN) {
      uint64_t count;
      [[maybe_unused]] ssize_t n = ::read(wakeFd_, &count, sizeof count);
    }
    if (fds[0].revents & POLLIN) accept();
    for (size_t k = 0; k < index.size(); ++k) {
      int i = index[k];
      // The first two entries are the listening socket and the eventfd, so index[k] belongs to
      // fds[k + 2].
      if (fds[k + 2].revents & (POLLIN | POLLHUP | POLLERR)) readFrom(i);
    }
    // Replies due by the script (rules may have been added since), bytes
    // queued by the test and closes on demand.
    for (size_t i = 0;; ++i) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // Goes over connections_ and not the polled set, so a connection accepted in this pass
        // gets its greeting right away.
        if (i >= connections_.size()) break;
        if (connections_[i].fd < 0) continue;
      }
      applyRules(static_cast<int>(i));
      if (const int delay = writeDelayMs_; delay > 0) {
        bool queued = false;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          queued = !connections_[i].outbox.empty();
        }
        // Sleeps without the lock, so that the test's thread can call send() and get its bytes out
        // meanwhile.
        if (queued) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      }
      std::lock_guard<std::mutex> lock(mutex_);
      writeTo(connections_[i]);
    }
    changed_.notify_all();
  }
}

}  // namespace testsupport
