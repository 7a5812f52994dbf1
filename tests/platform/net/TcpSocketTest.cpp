/*
 * Drives a TcpSocket against a FakeTcpServer over loopback and checks the events, bytes and state
 * it shows. The shared listeners append each event's name to one log and add up received bytes,
 * and the tests then compare the log's exact order. The socket reports its events while the
 * Runtime runs, so a test starts an action, calls runUntil with a condition and asserts
 * afterwards. The server works on its own, which is why tests wait for it separately before using
 * a connection by index. StuckListener stands in for a host that gives no answer.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <memory>
#include <mutex>

#include "platform/app/Runtime.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/net/TcpSocket.h"
#include "support/FakeTcpServer.h"

using namespace platform;
using testsupport::FakeTcpServer;

namespace {

class TcpSocketTest : public ::testing::Test {
 protected:
  // The socket goes before the runtime it was used with. A test that has already reset either
  // pointer is fine, since resetting an empty unique_ptr does nothing.
  void TearDown() override {
    socket.reset();
    rt.reset();
  }

  // The listeners capture the fixture, not the socket, so the log survives when a test destroys or
  // replaces the socket.
  void listen(TcpSocket& s) {
    s.addEventListener(Event::CONNECT, [this](Event&) { events.push_back("connect"); });
    s.on<ProgressEvent>(ProgressEvent::SOCKET_DATA, [this](ProgressEvent& e) {
      events.push_back("socketData");
      // Each event's count is added, so bytesLoaded is taken as the size of that piece. The sum is
      // not reset when a test clears the events.
      dataBytes += e.bytesLoaded;
    });
    s.addEventListener(Event::CLOSE, [this](Event&) { events.push_back("close"); });
    s.addEventListener(ErrorEvent::IO_ERROR, [this](Event& e) {
      events.push_back("ioError");
      errorText = e.as<ErrorEvent>()->text;
    });
    s.addEventListener(ErrorEvent::SECURITY_ERROR, [this](Event&) { events.push_back("securityError"); });
  }
  // Searches the whole log since it was last cleared, so an event that came earlier satisfies the
  // wait at once.
  bool heard(const std::string& type) const { return std::find(events.begin(), events.end(), type) != events.end(); }
  bool runUntilHeard(const std::string& type, double ms = 5000) {
    return rt->runUntil([&] { return heard(type); }, ms);
  }

  // Members are built in this order and destroyed in reverse: the runtime exists before the
  // socket, and the server outlasts both.
  FakeTcpServer server;
  std::unique_ptr<Runtime> rt = std::make_unique<Runtime>(std::make_unique<VirtualClock>());
  std::unique_ptr<TcpSocket> socket = std::make_unique<TcpSocket>();
  std::vector<std::string> events;
  size_t dataBytes = 0;
  std::string errorText;
};

TEST_F(TcpSocketTest, RoundTripWithLittleEndianHelpers) {
  // A reply once the 10-byte request is in: int 7, short -2, then text.
  std::string reply(
      "\x07\x00\x00\x00\xfe\xff"
      "pong",
      10);
  // The request is 4 + 2 + 4 = 10 bytes. The reply's length is passed explicitly because a plain
  // literal would end at its first zero byte, after \x07.
  server.whenReceived(10, reply);
  listen(*socket);
  socket->addEventListener(Event::CONNECT, [&](Event&) {
    EXPECT_TRUE(socket->connected());
    socket->writeInt(0x01020304);
    socket->writeShort(-3);
    socket->writeBytes(std::string("ping"));
    socket->flush();
  });
  socket->connect("127.0.0.1", server.port());
  EXPECT_TRUE(events.empty()) << "no event inside connect()";
  EXPECT_TRUE(socket->busy());
  // Counts bytes rather than events, since TCP may deliver the reply in several pieces.
  ASSERT_TRUE(rt->runUntil([&] { return dataBytes >= reply.size(); }, 30000));
  EXPECT_EQ(events.front(), "connect");
  // Low byte first: 0x01020304 goes out as 04 03 02 01, and -3, which is 0xfffd, as fd ff.
  EXPECT_EQ(server.received(0), std::string("\x04\x03\x02\x01\xfd\xff"
                                            "ping",
                                            10));
  EXPECT_EQ(socket->bytesAvailable(), reply.size());
  EXPECT_EQ(socket->readInt(), 7);
  EXPECT_EQ(socket->readShort(), -2);
  EXPECT_EQ(socket->readBytes(2), "po");
  // Two of the ten bytes are left here and an int needs four. The read returns 0 and consumes
  // nothing, so the next one still gets "ng".
  EXPECT_EQ(socket->readUnsignedInt(), 0u) << "too few bytes: nothing read";
  // Asking for more than there is yields what is left.
  EXPECT_EQ(socket->readBytes(100), "ng");
  EXPECT_EQ(socket->bytesAvailable(), 0u);
  EXPECT_FALSE(socket->busy()) << "connected and idle is not busy";
}

TEST_F(TcpSocketTest, BytesWaitingToBeReadKeepTheSocketBusy) {
  listen(*socket);
  socket->connect("127.0.0.1", server.port());
  ASSERT_TRUE(runUntilHeard("connect"));
  // The client can hear its connect before the server has taken the connection, and send(0, ...)
  // needs connection 0 to exist.
  ASSERT_TRUE(server.waitForConnections(1, 30000));
  EXPECT_FALSE(socket->busy());
  server.send(0, "answer");
  // No poll has read them yet.
  bool busy = false;
  // The runtime is deliberately not run in this loop, so busy() itself has to notice the bytes
  // waiting in the system's queue. The deadline uses real time because the fixture's clock is
  // virtual.
  for (const double end = realMonotonicMs() + 30000; !busy && realMonotonicMs() < end;) {
    busy = socket->busy();
    if (!busy) usleep(1000);
  }
  EXPECT_TRUE(busy) << "bytes still to read keep the socket busy";
  ASSERT_TRUE(rt->runUntil([&] { return socket->bytesAvailable() >= 6; }, 30000));
  // The six bytes are still unread by the test here. Busy thus covers bytes the socket has yet to
  // take in, not those it holds for its user.
  EXPECT_FALSE(socket->busy()) << "once read, the socket is idle again";
}

TEST_F(TcpSocketTest, NamesAreResolvedWithoutBlocking) {
  server.sendOnConnect("hello");
  listen(*socket);
  socket->connect("localhost", server.port());
  ASSERT_TRUE(rt->runUntil([&] { return dataBytes >= 5; }, 30000));
  EXPECT_EQ(events.front(), "connect");
  EXPECT_EQ(socket->readBytes(5), "hello");
  // The host stays the name that was passed in, not the address it resolved to.
  EXPECT_EQ(socket->host(), "localhost");
}

TEST_F(TcpSocketTest, FakeServerDataHandlerAnswersWholeFrames) {
  // Frames of a little-endian 2-byte length and a body; each is answered
  // with its body in capitals. Partial frames wait for the rest.
  server.setDataHandler([](int, std::string& pending) {
    std::string out;
    while (pending.size() >= 2) {
      // The casts keep a byte of 0x80 or more from being sign-extended where char is signed. Bytes
      // 03 00 give a length of 3.
      size_t len = static_cast<uint8_t>(pending[0]) | (static_cast<uint8_t>(pending[1]) << 8);
      // An incomplete frame stays in pending, which is passed by reference, so the next call sees
      // it with the new bytes appended.
      if (pending.size() < 2 + len) break;
      std::string body = pending.substr(2, len);
      pending.erase(0, 2 + len);
      // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
      // first.
      for (char& c : body) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      out += body;
    }
    return out;
  });
  listen(*socket);
  socket->connect("127.0.0.1", server.port());
  ASSERT_TRUE(runUntilHeard("connect"));
  socket->writeShort(3);
  socket->writeBytes(std::string("abc"));
  socket->writeShort(2);
  // Pending now holds 3 bytes of a frame that needs 2 + 2 = 4, so the first answer is just "ABC".
  // The later "e" completes it and brings the total to 5.
  socket->writeBytes(std::string("d"));  // half a frame
  socket->flush();
  ASSERT_TRUE(rt->runUntil([&] { return dataBytes >= 3; }, 30000));
  socket->writeBytes(std::string("e"));
  socket->flush();
  ASSERT_TRUE(rt->runUntil([&] { return dataBytes >= 5; }, 30000));
  EXPECT_EQ(socket->readBytes(10), "ABCDE");
}

// Requests flushed one after another go out together at the next poll, so
// that a peer answering what it reads answers them together (a headless
// run takes the first bytes after a request as its answer); bytes flushed
// before a close still go out.
TEST_F(TcpSocketTest, FlushedRequestsGoOutTogetherAtTheNextPollOrTheClose) {
  // Guards reads, which the server's handler fills while the test body looks at it.
  std::mutex mutex;
  std::vector<std::string> reads;  // what each of the server's reads took in
  server.setDataHandler([&](int, std::string& pending) {
    std::lock_guard<std::mutex> lock(mutex);
    reads.push_back(pending);
    // Emptying pending makes the next entry hold new bytes only, so entries match single reads.
    pending.clear();
    return std::string();
  });
  // Returns a copy made under the lock, so comparisons work on a stable list.
  auto readsSoFar = [&] {
    std::lock_guard<std::mutex> lock(mutex);
    return reads;
  };
  listen(*socket);
  socket->connect("127.0.0.1", server.port());
  ASSERT_TRUE(runUntilHeard("connect"));
  socket->writeBytes(std::string("login"));
  socket->flush();
  socket->writeBytes(std::string("beat"));
  socket->flush();
  // Waits 200 ms without running the runtime; a flush that wrote straight to the network would
  // show up here.
  EXPECT_FALSE(server.waitForBytes(0, 1, 200)) << "nothing goes out before the poll";
  rt->pollNetwork(0);
  ASSERT_TRUE(rt->runUntil([&] { return !readsSoFar().empty(); }, 30000));
  EXPECT_EQ(readsSoFar(), std::vector<std::string>{"loginbeat"}) << "one piece";
  socket->writeBytes(std::string("bye"));
  socket->flush();
  // No poll runs between this flush and the close, so the close itself has to send the bytes: 5 +
  // 4 + 3 = 12 in all.
  socket->close();
  ASSERT_TRUE(server.waitForBytes(0, 12, 30000));
  EXPECT_EQ(server.received(0), "loginbeatbye");
}

TEST_F(TcpSocketTest, PeerCloseComesAfterItsLastBytes) {
  server.whenReceived(3, "bye", /*closeAfter=*/true);
  listen(*socket);
  socket->connect("127.0.0.1", server.port());
  ASSERT_TRUE(runUntilHeard("connect"));
  socket->writeBytes("abc", 3);
  socket->flush();
  ASSERT_TRUE(runUntilHeard("close"));
  EXPECT_EQ(events, (std::vector<std::string>{"connect", "socketData", "close"}));
  EXPECT_FALSE(socket->connected());
  EXPECT_EQ(socket->readBytes(3), "bye") << "bytes stay readable after the peer closed";
  // Runs on a little to show that the close is not reported twice.
  rt->advance(100);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(TcpSocketTest, ServerClosingOnDemandIsAClose) {
  listen(*socket);
  socket->connect("127.0.0.1", server.port());
  ASSERT_TRUE(runUntilHeard("connect"));
  ASSERT_TRUE(server.waitForConnections(1, 30000));
  server.closeConnection(0);
  ASSERT_TRUE(runUntilHeard("close"));
  EXPECT_EQ(events, (std::vector<std::string>{"connect", "close"}));
}

TEST_F(TcpSocketTest, FailedConnectionsAreIoErrors) {
  struct Case {
    const char* name;
    std::string host;
    int port;
    int timeoutMs;
    const char* event;
  };
  // The three fail at different stages: a port nobody listens on, a name under the reserved
  // .invalid domain, which does not resolve, and a port above 65535, reported as a security error
  // instead.
  std::vector<Case> cases = {
      {"refused", "127.0.0.1", FakeTcpServer::closedPort(), 5000, "ioError"},
      {"unknown host", "nonexistent-host.invalid", 80, 2000, "ioError"},
      {"bad port", "127.0.0.1", 70000, 5000, "securityError"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // A fresh socket per case needs its listeners added again.
    socket = std::make_unique<TcpSocket>();
    listen(*socket);
    double start = realMonotonicMs();
    EXPECT_NO_THROW(socket->connect(c.host, c.port, c.timeoutMs));
    EXPECT_TRUE(events.empty());
    EXPECT_NO_THROW(rt->runUntil([&] { return !events.empty(); }, c.timeoutMs + 30000));
    // Leaves room for a second event, which the exact comparison below would catch.
    rt->advance(50);
    EXPECT_EQ(events, (std::vector<std::string>{c.event}));
    EXPECT_FALSE(socket->connected());
    EXPECT_FALSE(socket->busy());
    // Ended by the attempt's own limit at the latest (generously: a busy
    // machine is slow to say even that).
    EXPECT_LT(realMonotonicMs() - start, c.timeoutMs + 20000);
  }
}

// A loopback listener whose accept queue is full: a further connection
// attempt gets no answer at all, as from a dead host.
class StuckListener {
 public:
  // The port in the zeroed address is 0, so the system picks a free one and getsockname reads it
  // back.
  StuckListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 0);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Fill the queue (never accepted).
    for (int i = 0; i < 3; ++i) {
      // Non-blocking, because a connect that finds the queue full would otherwise hang the
      // constructor.
      int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
      // The sockets are kept open until destruction so that they go on occupying the queue.
      fillers_.push_back(c);
    }
    // Gives the loopback handshakes time to settle before a test tries to connect.
    usleep(50 * 1000);
  }
  ~StuckListener() {
    for (int c : fillers_) ::close(c);
    ::close(fd_);
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

TEST_F(TcpSocketTest, ConnectTimeOutIsAnIoError) {
  StuckListener stuck;
  listen(*socket);
  double start = realMonotonicMs();
  socket->connect("127.0.0.1", stuck.port(), 300);
  ASSERT_TRUE(rt->runUntil([&] { return !events.empty(); }, 30000));
  double took = realMonotonicMs() - start;
  EXPECT_EQ(events, (std::vector<std::string>{"ioError"})) << errorText;
  EXPECT_NE(errorText.find("time-out"), std::string::npos) << errorText;
  // Allows 5 ms less than the 300 ms limit, so timer rounding does not fail the test.
  EXPECT_GE(took, 295);
  // Nothing but the limit ends it: the listener never takes the connection.
  EXPECT_LT(took, 20000);
}

TEST_F(TcpSocketTest, NoEventsAfterALocalClose) {
  listen(*socket);
  socket->connect("127.0.0.1", server.port());
  ASSERT_TRUE(runUntilHeard("connect"));
  ASSERT_TRUE(server.waitForConnections(1, 30000));
  // Bytes already in the socket's queue when it is closed are not heard.
  server.send(0, "unheard");
  // Lets the bytes arrive without a poll, so they are queued but unread when close() runs.
  usleep(50 * 1000);
  socket->close();
  server.send(0, "more");
  // The condition is never true, so this runs for the whole 200 ms and gives stray events their
  // chance.
  rt->runUntil([] { return false; }, 200);
  EXPECT_EQ(events, (std::vector<std::string>{"connect"}));
  EXPECT_EQ(socket->bytesAvailable(), 0u);
  EXPECT_TRUE(server.waitForClosed(0, 30000)) << "the server saw the close";

  // Closed while the name lookup or the connection is still running.
  events.clear();
  // Neither attempt gets a poll before it is closed. The same socket is connected again straight
  // after a close, so leftovers of the first attempt must not reach the second.
  socket->connect("localhost", server.port());
  socket->close();
  socket->connect("127.0.0.1", server.port());
  socket->close();
  rt->runUntil([] { return false; }, 200);
  EXPECT_TRUE(events.empty());
}

TEST_F(TcpSocketTest, ListenersMayDestroyOrReconnectTheSocket) {
  server.sendOnConnect("x");
  listen(*socket);
  // Reconnect from the connect listener: only the second connection's
  // events follow.
  int connects = 0;
  // Added after the logging listener, whose "connect" is in the log both times. The counter limits
  // this to one reconnect; otherwise each connection would start another.
  socket->addEventListener(Event::CONNECT, [&](Event&) {
    if (++connects == 1) socket->connect("127.0.0.1", server.port());
  });
  // Destroy from the data listener.
  socket->addEventListener(ProgressEvent::SOCKET_DATA, [&](Event&) { socket.reset(); });
  socket->connect("127.0.0.1", server.port());
  ASSERT_TRUE(rt->runUntil([&] { return socket == nullptr; }, 30000));
  rt->advance(100);
  // The server greets both connections with "x", yet one socketData is logged: the abandoned
  // connection's bytes are not heard.
  EXPECT_EQ(events, (std::vector<std::string>{"connect", "connect", "socketData"}));
  EXPECT_TRUE(server.waitForClosed(1, 30000));
}

TEST_F(TcpSocketTest, LargeWritesGoOutOverSeveralPolls) {
  listen(*socket);
  std::string big;
  // Makes 8 MiB (8388608 bytes). The period of 251 does not divide power-of-two block sizes, so a
  // lost or swapped block would show in the comparison.
  for (int i = 0; i < (8 << 20); ++i) big += static_cast<char>(i % 251);
  socket->connect("127.0.0.1", server.port());
  // Flushed while connecting: sent once connected.
  socket->writeBytes(big);
  socket->flush();
  EXPECT_EQ(socket->bytesPending(), big.size());
  ASSERT_TRUE(rt->runUntil([&] { return socket->bytesPending() == 0; }, 30000));
  // An empty pending count means the socket has handed everything over, not that the server has
  // it, hence this second wait.
  ASSERT_TRUE(server.waitForBytes(0, big.size(), 30000));
  // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
  EXPECT_TRUE(server.received(0) == big);
  EXPECT_FALSE(socket->busy());
}

TEST_F(TcpSocketTest, RuntimeEndingWhileConnected) {
  server.sendOnConnect("x");
  listen(*socket);
  socket->connect("127.0.0.1", server.port());
  ASSERT_TRUE(runUntilHeard("connect"));
  auto resolving = std::make_unique<TcpSocket>();
  resolving->connect("localhost", server.port());
  // Reverses the usual teardown order: one connected socket and one that was just told to connect
  // by name outlive the runtime, and their destructors must cope without it.
  rt.reset();
  socket.reset();
  resolving.reset();
  EXPECT_TRUE(server.waitForClosed(0, 30000));
}

}  // namespace
