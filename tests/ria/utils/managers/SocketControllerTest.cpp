/*
 * Exercises SocketController and its SocketClient objects over a loopback TCP server: framing,
 * heartbeats, reconnection, error reporting and replacement of named clients. The fixture rebuilds
 * the controller singleton for each test and installs a RecordingProxy, which notes logins, frames
 * and errors and can run a hook per frame. A typical test opens a client, pushes raw bytes or a
 * disconnect from the server, waits until the proxy shows the effect, then checks what was
 * recorded. Time-driven behaviour is stepped one tick at a time, and the tick's count decides what
 * it does: multiples of three send heartbeats, multiples of six attempt reconnection.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "ria/utils/managers/SocketController.h"
#include "ria/utils/managers/SocketEvent.h"
#include "support/FakeTcpServer.h"
#include "support/Harness.h"

using ria::SocketClient;
using ria::SocketController;
using ria::SocketEvent;
using ria::SocketFrame;
using testsupport::FakeTcpServer;

namespace {

// Builds one wire frame: a four-byte little-endian length, a two-byte little-endian id, then the
// body. The length covers id and body but not itself, so frame(4006, "ab") starts with 04 00 00 00
// and is 8 bytes long, and an empty body gives length 2.
std::string frame(int16_t id, const std::string& body) {
  std::string out;
  uint32_t len = static_cast<uint32_t>(body.size() + 2);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(len >> (8 * i)));
  out.push_back(static_cast<char>(id & 0xff));
  out.push_back(static_cast<char>((id >> 8) & 0xff));
  return out + body;
}

// Equal to frame(4002, ""), since 0x0FA2 is 4002. The explicit size 6 is needed because the bytes
// contain zeros; without it the string would end after the first byte.
const std::string kMatchingBeat("\x02\x00\x00\x00\xA2\x0F", 6);
// Equal to frame(5002, ""), since 0x138A is 5002.
const std::string kFightingBeat("\x02\x00\x00\x00\x8A\x13", 6);

// Plays the peak war's proxy: its logins switch the heartbeat on (unless
// told not to), and it records what reached it.
class RecordingProxy : public ria::SocketProtocolHandler {
 public:
  // A copy of one delivered frame, so tests can inspect it after the handler call has returned.
  // len is the frame's length field and so counts the two id bytes too.
  struct Seen {
    std::string socket;
    int16_t type;
    int32_t len;
    std::string body;
  };

  void login(SocketClient& c) override { loggedIn(c); }
  void loginFightServer(SocketClient& c) override { loggedIn(c); }
  void responseMatching(SocketClient& c, SocketFrame& f) override { seen(c, f); }
  void responseFighting(SocketClient& c, SocketFrame& f) override { seen(c, f); }
  void socketError() override { ++errors; }

  std::vector<std::string> logins;
  std::vector<Seen> frames;
  int errors = 0;
  // Read at each login, so changing it affects later logins, including those after a reconnection,
  // and leaves clients already logged in alone.
  bool heartbeatOnLogin = true;
  // Optional hook run inside the delivery call, for tests that read the message, throw or dispose
  // the client from within a handler.
  std::function<void(SocketClient&, SocketFrame&)> onFrame;

 private:
  void loggedIn(SocketClient& c) {
    logins.push_back(c.socketName);
    if (heartbeatOnLogin) c.isHeartBeatOpen = true;
  }
  void seen(SocketClient& c, SocketFrame& f) {
    // Recorded before the hook runs, because the hook may throw or dispose the client. A frame
    // whose handler throws therefore still counts here.
    frames.push_back({c.socketName, f.type, f.len, platform::toString(f.message.bytes())});
    if (onFrame) onFrame(c, f);
  }
};

class SocketControllerTest : public testsupport::VirtualTest {
 protected:
  SocketControllerTest() {
    // The controller is a singleton, so whatever an earlier test left is destroyed first; the next
    // registry() call then works on a fresh instance with its own tick count.
    SocketController::destroyForTests();
    registry().setProtocolHandler(&proxy);
  }
  // Runs before the proxy and server members are destroyed, so the controller is gone before the
  // handler it points to.
  ~SocketControllerTest() override { SocketController::destroyForTests(); }

  SocketController& registry() { return SocketController::getInstance(); }
  // Only for names that are registered: getSocketByName returns null for others, and this
  // dereferences the result.
  SocketClient& client(const char* name) { return *registry().getSocketByName(name); }

  // Creates and connects a client and waits for its login and for the
  // server to have taken the connection.
  SocketClient& open(const char* name, bool reconnect = false) {
    // Both counts are taken before connecting, so the waits below look for one more login and one
    // more connection whatever earlier opens left behind.
    size_t before = proxy.logins.size();
    size_t accepted = server.connectionCount();
    registry().createSocket(name, reconnect);
    registry().connectSocket(name, "127.0.0.1", server.port());
    // EXPECT rather than ASSERT, because the fatal macros can only be used in functions returning
    // void. The same holds in tick().
    EXPECT_TRUE(h.runUntil([&] { return proxy.logins.size() > before; }));
    EXPECT_TRUE(server.waitForConnections(accepted + 1, 30000));
    return client(name);
  }

  // One tick; true when it was one whose count the rule picks.
  int64_t tick() {
    // The count before the advance is the one this tick acts on, so that is what callers test with
    // % 3 or compare with 6.
    int64_t c = registry().tickCount();
    h.advance(SocketController::TICK_MS);
    EXPECT_EQ(registry().tickCount(), c + 1) << "one tick per second";
    return c;
  }

  FakeTcpServer server;
  RecordingProxy proxy;
};

}  // namespace

TEST_F(SocketControllerTest, AFrameSplitFourPlusTwoIsDeliveredOnceWithAnEmptyBody) {
  SocketClient& c = open(SocketController::FIGHTING);
  std::string beat = frame(5003, "");
  // Exactly the length prefix and nothing of the id, so the client knows the frame's size but must
  // keep waiting.
  server.send(0, beat.substr(0, 4));
  ASSERT_TRUE(h.runUntil([&] { return c.bufferedBytes() == 4; }));
  EXPECT_TRUE(proxy.frames.empty()) << "four bytes deliver nothing";
  server.send(0, beat.substr(4));
  ASSERT_TRUE(h.runUntil([&] { return !proxy.frames.empty(); }));
  // Gives a wrong second delivery time to show up before the count is checked.
  h.advance(100);
  ASSERT_EQ(proxy.frames.size(), 1u);
  EXPECT_EQ(proxy.frames[0].type, 5003);
  EXPECT_EQ(proxy.frames[0].len, 2);
  EXPECT_EQ(proxy.frames[0].body, "");
  EXPECT_EQ(c.bufferedBytes(), 0u);
}

TEST_F(SocketControllerTest, TwoAndAHalfFramesDeliverTwoAndKeepTheRest) {
  SocketClient& c = open(SocketController::MATCHING);
  std::vector<int32_t> statuses;
  proxy.onFrame = [&](SocketClient&, SocketFrame& f) {
    // Bodies are little-endian and read during the call.
    if (f.type == 4001) statuses.push_back(f.message.readInt());
  };
  std::string third = frame(4008, std::string("\x10\x27\x00\x00", 4));
  // Sends 10 + 8 + 5 bytes in one go. The last 5 are the third frame's length and the first byte
  // of its id, which is why 5 bytes must stay buffered.
  server.send(0, frame(4001, std::string("\x03\x00\x00\x00", 4)) + frame(4006, "ab") + third.substr(0, 5));
  ASSERT_TRUE(h.runUntil([&] { return proxy.frames.size() == 2 && c.bufferedBytes() == 5; }));
  EXPECT_EQ(statuses, std::vector<int32_t>{3});
  EXPECT_EQ(proxy.frames[1].body, "ab");
  server.send(0, third.substr(5));
  ASSERT_TRUE(h.runUntil([&] { return proxy.frames.size() == 3; }));
  EXPECT_EQ(proxy.frames[2].type, 4008);
  EXPECT_EQ(proxy.frames[2].body, std::string("\x10\x27\x00\x00", 4));
}

TEST_F(SocketControllerTest, HeartbeatsGoOnEveryThirdTickOnlyWhereTheLoginSwitchedThemOn) {
  open(SocketController::MATCHING);
  // Switched off after matching has logged in, so only the fighting client starts without a
  // heartbeat.
  proxy.heartbeatOnLogin = false;
  SocketClient& fighting = open(SocketController::FIGHTING);
  EXPECT_FALSE(fighting.isHeartBeatOpen);
  EXPECT_TRUE(registry().tickRunning());

  std::string expected;
  int beats = 0;
  for (int i = 0; i < 7; ++i) {
    if (tick() % 3 == 0) {
      expected += kMatchingBeat;
      ++beats;
    }
  }
  // Any seven consecutive counts hold at least two multiples of three: 1 to 7 holds 3 and 6, while
  // 0 to 6 holds three. This keeps the byte comparison below from passing on an empty expectation.
  EXPECT_GE(beats, 2);
  // The last tick's heartbeat goes out at the next network poll.
  h.runtime().pollNetwork(0);
  ASSERT_TRUE(server.waitForBytes(0, expected.size(), 30000));
  // Waits for one byte more than expected and wants that wait to fail, which catches surplus
  // heartbeats that arrive late.
  EXPECT_FALSE(server.waitForBytes(0, expected.size() + 1, 150)) << "no heartbeat between the third ticks";
  EXPECT_EQ(server.received(0), expected);
  EXPECT_EQ(server.received(1), "") << "heartbeats stay off until a login switches them on";

  // Switched on later (as the heartbeat answer does), the next third tick sends one.
  fighting.isHeartBeatOpen = true;
  // Ends right after a tick whose count is a multiple of three, at most three ticks on, so exactly
  // one heartbeat is due.
  while (tick() % 3 != 0) {
  }
  h.runtime().pollNetwork(0);
  ASSERT_TRUE(server.waitForBytes(1, 6, 30000));
  EXPECT_EQ(server.received(1), kFightingBeat);
}

TEST_F(SocketControllerTest, ALostFightingConnectionStopsItsHeartbeatAndComesBackOnASixthTick) {
  SocketClient& c = open(SocketController::FIGHTING, true);
  ASSERT_TRUE(c.isHeartBeatOpen);
  // Lost after the first tick, the next sixth tick is five ticks away.
  tick();
  server.closeConnection(0);
  ASSERT_TRUE(h.runUntil([&] { return proxy.errors == 1; }));
  EXPECT_FALSE(c.isHeartBeatOpen);
  EXPECT_FALSE(c.ifConnect());

  // Either state counts, as the attempt may still be in progress or already finished when it is
  // checked.
  auto attempted = [&] { return c.isConnecting() || c.ifConnect(); };
  // If an attempt is already visible before the loop, it is put down to the last completed tick,
  // whose count is one below the current tickCount().
  int64_t reconnectedAt = attempted() ? registry().tickCount() - 1 : -1;
  for (int i = 0; i < 7 && reconnectedAt < 0; ++i) {
    int64_t count = tick();
    if (attempted()) reconnectedAt = count;
  }
  ASSERT_GE(reconnectedAt, 0) << "reconnected within six ticks";
  EXPECT_EQ(reconnectedAt, 6);
  ASSERT_TRUE(h.runUntil([&] { return proxy.logins.size() == 2; }));
  EXPECT_TRUE(c.isHeartBeatOpen) << "the login runs again on the new connection";
  EXPECT_TRUE(server.waitForConnections(2, 30000));
}

TEST_F(SocketControllerTest, CloseLeavesMatchingClosedForGoodAndFightingIsReconnected) {
  struct Case {
    const char* name;
    bool reconnect;
    size_t connections;
  };
  // The last field is the total of connections expected: matching keeps its single one, fighting
  // gets a second from the reconnection.
  for (const Case& cs : {Case{SocketController::MATCHING, false, 1}, Case{SocketController::FIGHTING, true, 2}}) {
    SCOPED_TRACE(cs.name);
    FakeTcpServer fresh;
    proxy.logins.clear();
    registry().createSocket(cs.name, cs.reconnect);
    std::vector<std::string> heard;
    client(cs.name).addEventListener(SocketEvent::SOCKET_EVENT_CLOSE,
                                     [&](platform::Event& e) { heard.push_back(e.as<SocketEvent>()->socketName); });
    registry().connectSocket(cs.name, "127.0.0.1", fresh.port());
    ASSERT_TRUE(h.runUntil([&] { return proxy.logins.size() == 1; }));
    registry().closeSocket(cs.name);
    // Checked with no wait in between, so the close event has to be dispatched within closeSocket
    // itself.
    EXPECT_EQ(heard, std::vector<std::string>{cs.name});
    // Closing keeps the client registered under its name; only disposing removes it.
    EXPECT_TRUE(registry().isSocketExcist(cs.name));
    // The tick count runs on from one case to the next, but seven consecutive counts always
    // include a multiple of six, so a reconnection gets its chance wherever the case starts.
    for (int i = 0; i < 7; ++i) tick();
    // The result is not checked here; the comparisons below decide. For matching the condition
    // already holds and this returns at once.
    h.runUntil([&] { return proxy.logins.size() == cs.connections; }, 30000);
    fresh.waitForConnections(cs.connections, 30000);
    EXPECT_EQ(fresh.connectionCount(), cs.connections);
    EXPECT_EQ(proxy.logins.size(), cs.connections);
    EXPECT_EQ(proxy.errors, 0) << "a close of our own is no error";
    // Disposed while the listener's captured vector and this case's server still exist, since both
    // end with the iteration.
    registry().disposeSocket(cs.name);
  }
}

TEST_F(SocketControllerTest, ABadLengthClosesTheConnectionAndTakesTheReconnectionPath) {
  SocketClient& c = open(SocketController::FIGHTING, true);
  // A good frame, then a length that leaves no room for the id.
  server.send(0, frame(5005, "ok") + std::string("\x01\x00\x00\x00\x00\x00\x00", 7) + frame(5005, "never"));
  ASSERT_TRUE(h.runUntil([&] { return proxy.errors == 1; }));
  ASSERT_EQ(proxy.frames.size(), 1u);
  EXPECT_EQ(proxy.frames[0].body, "ok");
  EXPECT_EQ(c.bufferedBytes(), 0u);
  EXPECT_FALSE(c.isHeartBeatOpen);
  EXPECT_TRUE(server.waitForClosed(0, 30000)) << "the client dropped the connection";

  for (int i = 0; i < 7 && proxy.logins.size() < 2; ++i) {
    tick();
    h.runUntil([&] { return proxy.logins.size() == 2; }, 200);
  }
  // The sixth tick has started the reconnection; its login may take a while.
  h.runUntil([&] { return proxy.logins.size() == 2; }, 30000);
  EXPECT_EQ(proxy.logins.size(), 2u);
  ASSERT_TRUE(server.waitForConnections(2, 30000));
  // The new connection frames afresh.
  server.send(1, frame(5003, ""));
  ASSERT_TRUE(h.runUntil([&] { return proxy.frames.size() == 2; }));
  EXPECT_EQ(proxy.frames[1].type, 5003);
}

TEST_F(SocketControllerTest, AHandlerThatThrowsDoesNotGetTheSameFrameAgain) {
  std::vector<std::string> uncaught;
  platform::EventDispatcher::setUncaughtHandler([&](const std::string& what) { uncaught.push_back(what); });
  open(SocketController::MATCHING);
  proxy.onFrame = [](SocketClient&, SocketFrame& f) {
    if (f.type == 4006) throw std::runtime_error("handler failed");
  };
  server.send(0, frame(4006, "a"));
  ASSERT_TRUE(h.runUntil([&] { return proxy.frames.size() == 1; }));
  // Had the failed frame stayed in the buffer, 4006 would be delivered again ahead of this one,
  // and the checks on size and type below would fail.
  server.send(0, frame(4001, "b"));
  ASSERT_TRUE(h.runUntil([&] { return proxy.frames.size() >= 2; }));
  h.advance(50);
  platform::EventDispatcher::setUncaughtHandler(nullptr);
  ASSERT_EQ(proxy.frames.size(), 2u);
  EXPECT_EQ(proxy.frames[1].type, 4001);
  EXPECT_EQ(uncaught.size(), 1u);
}

TEST_F(SocketControllerTest, AHandlerMayDisposeItsOwnClientAndTheRestGoesToNoOne) {
  open(SocketController::MATCHING);
  proxy.onFrame = [&](SocketClient&, SocketFrame& f) {
    // As the match announcement does: drop "matching", make "fighting".
    if (f.type == 4008) {
      registry().disposeSocket(SocketController::MATCHING);
      registry().createSocket(SocketController::FIGHTING, true);
    }
  };
  // Both frames go out in one send, so the second can already be waiting when the first one's
  // handler disposes the client.
  server.send(0, frame(4008, "") + frame(4006, "late"));
  ASSERT_TRUE(h.runUntil([&] { return registry().isSocketExcist(SocketController::FIGHTING); }));
  h.advance(50);
  ASSERT_EQ(proxy.frames.size(), 1u);
  EXPECT_FALSE(registry().isSocketExcist(SocketController::MATCHING));
  EXPECT_EQ(registry().getSocketByName(SocketController::MATCHING), nullptr);
}

TEST_F(SocketControllerTest, FailedConnectionsReachTheHandlerAsSocketErrors) {
  struct Case {
    const char* name;
    int port;
    const char* event;
  };
  // Two kinds of failure: a port that nothing listens on gives an I/O error, and port 0 gives a
  // security error. Both must reach socketError.
  const Case cases[] = {
      {SocketController::MATCHING, FakeTcpServer::closedPort(), SocketEvent::SOCKET_EVENT_IO_ERROR},
      {SocketController::FIGHTING, 0, SocketEvent::SOCKET_EVENT_SECURITY_ERROR},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    int before = proxy.errors;
    registry().createSocket(cs.name);
    bool heard = false;
    client(cs.name).addEventListener(cs.event, [&](platform::Event&) { heard = true; });
    registry().connectSocket(cs.name, "127.0.0.1", cs.port);
    ASSERT_TRUE(h.runUntil([&] { return proxy.errors > before; }));
    EXPECT_TRUE(heard);
  }
  // Other names are not the proxy's business.
  registry().createSocket("other");
  registry().connectSocket("other", "127.0.0.1", FakeTcpServer::closedPort());
  bool failed = false;
  // Added after connectSocket, so this relies on the failure being reported later, while runUntil
  // is waiting, and not inside the connect call.
  client("other").addEventListener(SocketEvent::SOCKET_EVENT_IO_ERROR, [&](platform::Event&) { failed = true; });
  ASSERT_TRUE(h.runUntil([&] { return failed; }));
  // Still one error from each of the two cases above; the failure of "other" reached its own
  // listener only.
  EXPECT_EQ(proxy.errors, 2);
}

TEST_F(SocketControllerTest, RegistryKeepsOneClientPerNameAndOneCounter) {
  EXPECT_FALSE(registry().tickRunning()) << "no tick before the first connection";
  SocketClient* first = &open(SocketController::MATCHING);
  std::vector<std::string> events;
  first->addEventListener(SocketEvent::SOCKET_EVENT_CLOSE,
                          [&](platform::Event& e) { events.push_back("close:" + e.as<SocketEvent>()->socketName); });
  first->addEventListener(SocketEvent::SOCKET_EVENT_DISPOSE,
                          [&](platform::Event& e) { events.push_back("dispose:" + e.as<SocketEvent>()->socketName); });

  // Creating a name that already exists closes and disposes the old client first. Its dispose
  // event carries an empty socket name, hence "dispose:" with nothing after it. The pointer in
  // first is not used beyond this call.
  registry().createSocket(SocketController::MATCHING);
  EXPECT_EQ(events, (std::vector<std::string>{"close:matching", "dispose:"})) << "the old client goes first";
  EXPECT_NE(registry().getSocketByName(SocketController::MATCHING), nullptr);
  EXPECT_TRUE(server.waitForClosed(0, 30000));

  // Unknown names do nothing.
  registry().connectSocket("nobody", "127.0.0.1", server.port());
  registry().closeSocket("nobody");
  registry().disposeSocket("nobody");
  EXPECT_FALSE(registry().isSocketExcist("nobody"));

  tick();
  tick();
  int64_t count = registry().tickCount();
  registry().disposeAllSocketClients();
  EXPECT_FALSE(registry().tickRunning());
  EXPECT_FALSE(registry().isSocketExcist(SocketController::MATCHING));
  // Time passes with no clients left, and the count must stay where it was. The next connection
  // restarts the ticking from that count.
  h.advance(3000);
  EXPECT_EQ(registry().tickCount(), count);
  open(SocketController::MATCHING);
  EXPECT_TRUE(registry().tickRunning());
  tick();
  EXPECT_EQ(registry().tickCount(), count + 1) << "the counter is never reset";

  try {
    // The fixture has already made the single instance, so constructing another directly must
    // throw.
    SocketController second;
    ADD_FAILURE() << "a second registry was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), SocketController::SECOND_INSTANCE_ERROR);
  }
  EXPECT_EQ(&SocketController::getInstance(), &registry());
}
