#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A scripted TCP server on 127.0.0.1 with a free port, on its own thread
// (test code only). Every connection gets the same script; everything a
// connection sent is recorded. Connections are numbered from 0 in the order
// they were accepted.
class FakeTcpServer {
 public:
  // Called on the server thread with the bytes of a connection not consumed
  // yet; it removes what it used from `pending` and returns bytes to send
  // (empty: nothing). For protocol fakes that frame their input.
  using DataHandler = std::function<std::string(int connection, std::string& pending)>;

  FakeTcpServer();
  ~FakeTcpServer();
  FakeTcpServer(const FakeTcpServer&) = delete;
  FakeTcpServer& operator=(const FakeTcpServer&) = delete;

  int port() const { return port_; }
  // A loopback port nobody listens on (bound, then released), for refused
  // connections.
  static int closedPort();

  // Script, for connections accepted afterwards as well as open ones:
  void sendOnConnect(std::string bytes);
  // Once a connection has received `total` bytes in all, it sends `reply`
  // (once), and closes afterwards when closeAfter is set.
  void whenReceived(size_t total, std::string reply, bool closeAfter = false);
  void setDataHandler(DataHandler handler);

  // On demand, from the test thread (or a handler). send() writes before it
  // returns, behind whatever was queued for that connection before, so that
  // bytes sent before some other answer (a push before the HTTP answer that
  // caused it) are on the socket first; only what the socket cannot take at
  // once is left to the server's thread.
  void send(int connection, std::string bytes);
  void closeConnection(int connection);

  size_t connectionCount() const;
  std::string received(int connection) const;
  bool isOpen(int connection) const;
  // Bounded waits on real time.
  bool waitForConnections(size_t count, int timeoutMs) const;
  bool waitForBytes(int connection, size_t count, int timeoutMs) const;
  bool waitForClosed(int connection, int timeoutMs) const;

  // The server's thread waits that long in real time before each write of
  // what is queued, as on a loaded machine; for tests of the order in which
  // bytes arrive.
  void delayWrites(int ms);

 private:
  struct Rule {
    size_t total;
    std::string reply;
    bool closeAfter;
  };
  struct Connection {
    int fd = -1;
    bool open = true;
    std::string received;
    std::string pending;  // for the data handler
    bool fresh = false;   // bytes arrived since the handler last ran
    std::string outbox;   // waiting for the socket to take it
    std::vector<bool> fired;
    bool closeWhenSent = false;
  };

  void run();
  void wake();
  void accept();
  void readFrom(int index);
  void applyRules(int index);
  void writeTo(Connection& c);
  void closeLocked(Connection& c);

  int listenFd_ = -1;
  int wakeFd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> writeDelayMs_{0};
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::string onConnect_;
  std::vector<Rule> rules_;
  DataHandler handler_;
  std::vector<Connection> connections_;
};

}  // namespace testsupport
