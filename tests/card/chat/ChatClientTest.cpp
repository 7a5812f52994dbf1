/*
 * Drives ChatClient against a fake TCP server on loopback and compares the bytes the server
 * received and the handler calls with what is expected. The fixture's server callback cuts
 * incoming bytes into frames and answers logins, and heartbeats when told to. Two clocks are at
 * work: the harness moves virtual time for the client's five-second timers, while socket traffic
 * needs real time, which pump gives it. Tests therefore advance the virtual clock first and then
 * poll until the effect shows. The hooks are shared by all clients, so they are cleared around
 * each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "card/chat/ChatClient.h"
#include "card/chat/ChatFrames.h"
#include "support/ChatServerFrames.h"
#include "support/FakeTcpServer.h"
#include "support/Harness.h"

using card::chat::ChatClient;
using card::chat::ChatErrorPack;
using card::chat::ChatFrames;
using card::chat::ChatPack;
using card::chat::ChatPvpPack;
using testsupport::ChatServerFrames;
using testsupport::FakeTcpServer;

namespace {

// Records what reached it; it has the methods named in `has`.
class RecordingHandler : public card::chat::ChatPackHandler {
 public:
  std::set<std::string> has{"HandlePack_5", "HandlePack_101", "HandlePack_112", "HandlePack_PvpFight"};
  std::vector<std::string> calls;
  std::vector<int> errors;
  std::function<void()> on101;

  bool handlePack(const std::string& method, const ChatPack* pack) override {
    // The refusal comes before any recording, so neither calls nor errors shows a pack whose
    // method is missing from has.
    if (!has.count(method)) return false;
    // The pack's type is appended when there is a pack: a channel line gives "HandlePack_112:112",
    // a call with a null pack just "HandlePack_101".
    calls.push_back(method + (pack ? ":" + std::to_string(pack->type) : ""));
    if (auto* e = dynamic_cast<const ChatErrorPack*>(pack)) errors.push_back(e->error_type);
    if (method == "HandlePack_101" && on101) on101();
    return true;
  }
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// Counts whole frames of one id in what a connection sent.
int framesOf(const std::string& sent, int16_t id) {
  int n = 0;
  // Six bytes are needed to read a header: four of length, two of id.
  for (size_t at = 0; at + 6 <= sent.size();) {
    uint32_t len = 0;
    // Little-endian. The cast through uint8_t keeps a byte above 0x7f from being sign-extended and
    // setting the higher bits.
    for (int i = 0; i < 4; ++i) len |= static_cast<uint32_t>(static_cast<uint8_t>(sent[at + i])) << (8 * i);
    const int16_t fid = static_cast<int16_t>(static_cast<uint8_t>(sent[at + 4]) | static_cast<uint8_t>(sent[at + 5]) << 8);
    if (fid == id) ++n;
    // The length counts the id and the body but not itself, so a frame with an empty body has
    // length 2 and the step is 6.
    at += 4 + len;
  }
  return n;
}

class ChatClientTest : public testsupport::VirtualTest {
 protected:
  ChatClientTest() {
    // A hook set by an earlier test may capture that test's locals by reference, so none may be
    // left when a new client runs.
    ChatClient::setHooks({});
    server.setDataHandler([this](int, std::string& pending) {
      std::string reply;
      // One read may bring several frames or part of one. Whole frames are taken off the front of
      // pending; the rest stays there for the next call.
      while (pending.size() >= 6) {
        uint32_t len = 0;
        for (int i = 0; i < 4; ++i) len |= static_cast<uint32_t>(static_cast<uint8_t>(pending[i])) << (8 * i);
        if (pending.size() < 4 + len) break;
        const int id = static_cast<uint8_t>(pending[4]) | static_cast<uint8_t>(pending[5]) << 8;
        // The id has to be read before this, since erasing moves the next frame to the front.
        pending.erase(0, 4 + len);
        if (id == 100) reply += ChatServerFrames::loginAnswer(loginResult);
        if (id == 1 && answerHeartbeats) reply += ChatServerFrames::heartbeatAnswer();
      }
      return reply;
    });
  }
  ~ChatClientTest() override { ChatClient::setHooks({}); }

  std::unique_ptr<ChatClient> makeClient(int port) {
    // The client keeps reporting to the fixture's handler, which outlives it because tests hold
    // the client in a local.
    return std::make_unique<ChatClient>("7", "Al", "k", "127.0.0.1", port, &handler);
  }
  std::string sent(int connection = 0) { return server.received(connection); }
  bool waitFor(const std::function<bool()>& pred) { return h.runUntil(pred, 30000); }
  // Lets loopback traffic through for a while (real time) without moving
  // the virtual clock, so timer counts stay exact; true once pred holds.
  bool pump(const std::function<bool()>& pred = [] { return false; }, int realMs = 150) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    while (std::chrono::steady_clock::now() < end) {
      runtime().pollNetwork(5);
      if (pred()) return true;
    }
    // One last look after the deadline. With the default predicate the whole time is spent and the
    // result is false, which suits tests that wait to see that nothing happens.
    return pred();
  }

  // The server's callback reads these two flags, so they are declared before the server and
  // destroyed after it.
  std::atomic<int32_t> loginResult{1};
  std::atomic<bool> answerHeartbeats{false};
  FakeTcpServer server;
  RecordingHandler handler;
};

TEST_F(ChatClientTest, LogsInWithPasswordIdAndNameThenOneHeartbeat) {
  auto client = makeClient(server.port());
  client->connect();
  ASSERT_TRUE(waitFor([&] { return handler.count("HandlePack_101") == 1; }));
  // The heartbeat goes out once the login's answer is in: it reaches the
  // server after that.
  const std::string expected = ChatFrames::login("k", "7", "Al") + ChatFrames::heartbeat();
  EXPECT_TRUE(pump([&] { return sent().size() >= expected.size(); }, 30000));
  EXPECT_EQ(sent(), expected);
  EXPECT_TRUE(client->isConnected());
  EXPECT_EQ(handler.calls, std::vector<std::string>{"HandlePack_101"}) << "the login answer carries no record";
}

TEST_F(ChatClientTest, ARefusedLoginHandsNothingOn) {
  loginResult = 0;
  auto client = makeClient(server.port());
  client->connect();
  // The 6 is the heartbeat frame, which has no body: it follows a refused login too.
  ASSERT_TRUE(waitFor([&] { return sent().size() >= ChatFrames::login("k", "7", "Al").size() + 6; }));
  pump();
  EXPECT_TRUE(handler.calls.empty());
  EXPECT_TRUE(client->isConnected());
}

TEST_F(ChatClientTest, HeartbeatsEveryFiveSecondsOnlyOnceTheServerAnswered) {
  auto client = makeClient(server.port());
  client->connect();
  ASSERT_TRUE(waitFor([&] { return handler.count("HandlePack_101") == 1; }));
  // Long enough for two five-second beats, had the timer been running.
  h.advance(12000);
  pump();
  EXPECT_EQ(framesOf(sent(), 1), 1) << "no answer yet: only the heartbeat of the login";

  // The server answers from now on: the next login's heartbeat is answered
  // and the timer runs.
  answerHeartbeats = true;
  // The login's heartbeat went unanswered, so this answer, sent by hand, is what starts the timer
  // on the open connection.
  server.send(0, ChatServerFrames::heartbeatAnswer());
  ASSERT_TRUE(pump([&] { return client->heartbeatRunning(); }, 30000));
  // Beat 1 was the login's. For beat 2 the count is still 1 after 4900 and becomes 2 at 5000; each
  // round starts where the last beat fell.
  for (int beat = 2; beat <= 4; ++beat) {
    h.advance(4900);
    pump();
    EXPECT_EQ(framesOf(sent(), 1), beat - 1) << "too early for heartbeat " << beat;
    h.advance(100);
    EXPECT_TRUE(pump([&] { return framesOf(sent(), 1) == beat; }, 30000)) << beat;
  }
}

TEST_F(ChatClientTest, ALossGivesOne404AndAReconnectionFiveSecondsLater) {
  answerHeartbeats = true;
  auto client = makeClient(server.port());
  client->connect();
  // Waiting for the timer, not just the login, gives the later check that the loss stopped it
  // something to prove.
  ASSERT_TRUE(waitFor([&] { return client->heartbeatRunning(); }));
  server.closeConnection(0);
  ASSERT_TRUE(waitFor([&] { return handler.errors.size() == 1; }));
  EXPECT_EQ(handler.errors, std::vector<int>{404});
  EXPECT_FALSE(client->heartbeatRunning());
  EXPECT_TRUE(client->reconnectPending());

  h.advance(4900);
  EXPECT_EQ(server.connectionCount(), 1u);
  h.advance(100);
  ASSERT_TRUE(waitFor([&] { return handler.count("HandlePack_101") == 2; }));
  EXPECT_EQ(server.connectionCount(), 2u);
  EXPECT_EQ(sent(1).substr(0, ChatFrames::login("k", "7", "Al").size()), ChatFrames::login("k", "7", "Al"));
  EXPECT_EQ(handler.errors.size(), 1u);
}

TEST_F(ChatClientTest, EachFailedAttemptGivesAnother404UntilClosed) {
  auto client = makeClient(FakeTcpServer::closedPort());
  client->connect();
  ASSERT_TRUE(waitFor([&] { return handler.errors.size() == 1; }));
  h.advance(5000);
  ASSERT_TRUE(waitFor([&] { return handler.errors.size() == 2; }));
  client->close();
  // Another attempt would be due five seconds after the second failure. Two such periods pass to
  // show that close cancelled it.
  h.advance(5000);
  pump();
  h.advance(5000);
  pump();
  EXPECT_EQ(handler.errors, (std::vector<int>{404, 404}));
}

TEST_F(ChatClientTest, AClientClosedHereReportsNoLoss) {
  auto client = makeClient(server.port());
  client->connect();
  ASSERT_TRUE(waitFor([&] { return handler.count("HandlePack_101") == 1; }));
  client->close();
  EXPECT_TRUE(server.waitForClosed(0, 30000));
  // Covers two reconnection delays, so a reconnection left pending by close would show as a second
  // connection.
  h.advance(11000);
  pump();
  EXPECT_TRUE(handler.errors.empty());
  EXPECT_EQ(server.connectionCount(), 1u);
  EXPECT_FALSE(client->isConnected());
}

TEST_F(ChatClientTest, FramesReachTheirMethodsInOrderWhateverTheirSlicing) {
  std::vector<std::string> maze;
  ChatClient::Hooks hooks;
  hooks.teamMazePack = [&](int16_t id, int32_t len, const platform::ByteArray& body) {
    maze.push_back(std::to_string(id) + "/" + std::to_string(len) + "/" + std::to_string(body.length()));
  };
  ChatClient::setHooks(hooks);
  auto client = makeClient(server.port());
  client->connect();
  ASSERT_TRUE(waitFor([&] { return handler.count("HandlePack_101") == 1; }));

  const std::string line = ChatServerFrames::channelLine(101, "8", "Bo", "chat_world", "hi");
  const std::string stream = line.substr(0, 3);  // split inside the length
  server.send(0, stream);
  pump();
  EXPECT_EQ(handler.count("HandlePack_112:112"), 0);
  // The rest of the split line and six more frames go out in one write, so the client must both
  // join and separate.
  server.send(0, line.substr(3) + ChatServerFrames::frame(1002, ChatServerFrames::i16(10) + ChatServerFrames::i16(1)) +
                     ChatServerFrames::frame(1001, "") + ChatServerFrames::frame(109, ChatServerFrames::str("x")) +
                     ChatServerFrames::frame(2005, "abc") + ChatServerFrames::frame(3, "") +
                     ChatServerFrames::frame(2001, ""));
  // 2001 is the last frame sent, so once it has arrived the frames before it have been dealt with.
  ASSERT_TRUE(waitFor([&] { return maze.size() == 2; }));
  EXPECT_EQ(handler.calls, (std::vector<std::string>{"HandlePack_101", "HandlePack_112:112", "HandlePack_PvpFight:1002"}))
      << "1001, 109 and 3 have no method and are dropped";
  // The length includes the two-byte id: "abc" is a body of 3 with a length of 5, and an empty
  // body has a length of 2.
  EXPECT_EQ(maze, (std::vector<std::string>{"2005/5/3", "2001/2/0"})) << "the length field as received";
}

TEST_F(ChatClientTest, ABadFrameLengthDropsTheConnectionAndReconnects) {
  auto client = makeClient(server.port());
  client->connect();
  ASSERT_TRUE(waitFor([&] { return handler.count("HandlePack_101") == 1; }));
  // A length of 1 cannot hold even the id, and 0x7fffffff announces about 2 GiB. The "xx"
  // completes a six-byte header.
  for (const std::string& bad : {ChatServerFrames::i32(1) + "xx", ChatServerFrames::i32(0x7fffffff) + "xx"}) {
    const size_t before = handler.errors.size();
    // The newest connection has the highest index: 0 in the first round, 1 in the second, after
    // the reconnection.
    const int conn = static_cast<int>(server.connectionCount()) - 1;
    server.send(conn, bad);
    ASSERT_TRUE(waitFor([&] { return handler.errors.size() == before + 1; }));
    EXPECT_TRUE(server.waitForClosed(conn, 30000));
    h.advance(5000);
    // Index conn means conn + 1 connections so far, so the reconnection makes conn + 2. The
    // client's own state is awaited as well, because the next round needs it connected.
    ASSERT_TRUE(waitFor([&] { return server.connectionCount() == static_cast<size_t>(conn) + 2 && client->isConnected(); }));
  }
}

TEST_F(ChatClientTest, SendsGoOutOnlyWhileConnected) {
  auto client = makeClient(server.port());
  // Sent before connecting, this is dropped rather than queued: the expected bytes begin with the
  // login and never contain it.
  client->sendChannelMessage("lost");
  client->connect();
  ASSERT_TRUE(waitFor([&] { return handler.count("HandlePack_101") == 1; }));
  client->sendChannelMessage("hi");
  client->sendChannelMessage("yo", "Legion_5");
  client->sendPriMessage("psst", 42);
  // An empty friend list puts nothing on the wire, so expected has no frame for it.
  client->sendFriendList({});
  client->sendFightInvite("7", 1, 10001, "Al", "8", "Bo");
  const std::string expected =
      ChatFrames::login("k", "7", "Al") + ChatFrames::heartbeat() +
      ChatFrames::channelMessage(101, "chat_world", "hi") + ChatFrames::channelMessage(101, "Legion_5", "yo") +
      ChatFrames::privateMessage(101, "42", "psst") + ChatFrames::fightInvite("7", "Al", 1, 10001, "8", "Bo");
  // What was written goes out at the socket's next poll.
  ASSERT_TRUE(pump([&] { return sent().size() >= expected.size(); }, 30000));
  EXPECT_EQ(sent(), expected);
}

}  // namespace

namespace {

// Team-maze frames are the home server's: a client of another server (the
// cross-server battle's) drops them.
TEST(ChatClientHome, TeamMazeFramesComeFromTheHomeConnectionOnly) {
  int handed = 0;
  ChatClient::Hooks hooks;
  hooks.teamMazePack = [&](int16_t, int32_t, const platform::ByteArray&) { ++handed; };
  ChatClient::setHooks(hooks);
  // Neither client connects: dispatch is called directly, so the port is never used and no handler
  // is needed.
  ChatClient home("7", "Al", "k", "127.0.0.1", 1, nullptr);
  ChatClient other("S1|7", "Al", "k", "127.0.0.1", 1, nullptr);
  // A client counts as home unless told otherwise, so only this one is changed.
  other.setHome(false);
  home.dispatch(2001, 2, platform::ByteArray());
  other.dispatch(2001, 2, platform::ByteArray());
  EXPECT_EQ(handed, 1);
  // No fixture clears the hooks here, and this one refers to the local handed.
  ChatClient::setHooks({});
}

}  // namespace
