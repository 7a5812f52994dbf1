/*
 * Plays the match and fight servers with fake TCP servers and the web endpoint with a fake HTTP
 * server, and drives FightSocketProxy through matching, battle, reconnection and refusal. A
 * request first asks over HTTP for a running battle; without one it goes through the match
 * connection, whose found-match packet names the fight server. The tests build little-endian
 * frames, wait for the proxy's frames, and compare their bodies with hand-built bytes. Messages
 * and wait states reach the fixture through hooks, so tests clear these lists between steps. The
 * singletons are rebuilt around each test.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "card/chat/ChatUtil.h"
#include "card/config/LanConfig.h"
#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/fight/FightFixture.h"
#include "card/controller/peakWar/FightSocketProxy.h"
#include "card/controller/peakWar/PeakWarPackets.h"
#include "card/controller/peakWar/PeakednessController.h"
#include "card/model/peakWar/PeakednessModel.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/SocketController.h"
#include "support/FakeHttpServer.h"
#include "support/FakeTcpServer.h"

namespace peakwar_test {
namespace {

using card::peakWar::FightSocketProxy;
using fight_test::FC;
using fight_test::FightInfo;
using card::peakWar::PeakednessModel;
using P = card::peakWar::PeakWarPackets;
using platform::ByteArray;
using ria::SocketController;
using testsupport::FakeHttpServer;
using testsupport::FakeTcpServer;

// One packet without its length prefix. The type is split off, so body starts at the first field.
struct Frame {
  int16_t type;
  std::string body;
};

// The frames a fake server has received so far.
std::vector<Frame> framesOf(const std::string& bytes) {
  // The bytes are parsed from the start on each call, so a frame that is still arriving is simply
  // found by a later call.
  std::vector<Frame> out;
  size_t at = 0;
  // Six bytes are the least that hold the 32-bit length and the 16-bit type.
  while (at + 6 <= bytes.size()) {
    uint32_t len = 0;
    for (int i = 0; i < 4; ++i) len |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    // The length counts the type and the body but not itself. A length below 2 could not hold the
    // type and would make len - 2 wrap around; a frame not yet complete ends the list.
    if (at + 4 + len > bytes.size() || len < 2) break;
    const int16_t type = static_cast<int16_t>(uint8_t(bytes[at + 4]) | uint8_t(bytes[at + 5]) << 8);
    out.push_back({type, bytes.substr(at + 6, len - 2)});
    // For 06 00 00 00 a4 0f 2a 00 00 00 the length is 6, the type 4004 and the body 4 bytes, and
    // the next frame starts 10 bytes on.
    at += 4 + len;
  }
  return out;
}

// The explicit length keeps zero bytes, which nearly every packet contains.
std::string wire(const ByteArray& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.length()); }
// Goes through the chat codec's own writer; the byte order has to be set before the write, because
// it decides how the length is laid out.
std::string str(const std::string& s) {
  ByteArray b;
  b.setEndian(ByteArray::Endian::Little);
  card::chat::ChatUtil::writeString(b, s);
  return wire(b);
}
// Lowest byte first, so 42 becomes 2a 00 00 00. The shift works on the unsigned value, which gives
// negative numbers their two's complement bytes.
std::string i32(int32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
  return out;
}
std::string i16(int16_t v) { return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)}; }
// P::frame puts the length and the type in front, so callers pass only the fields.
std::string frame(int16_t type, const std::string& body) {
  return wire(P::frame(type, ByteArray(reinterpret_cast<const uint8_t*>(body.data()), body.size())));
}

// The own side is "s1.test7" (the record's host and the profile's Uid 7),
// the opponent "s2.test8".
const std::string kMe = "s1.test7";
const std::string kOpponent = "s2.test8";

// Holds the servers and the records of what the proxy showed. Tests change matchHost and
// battleInfo before a request to choose where the proxy is sent.
class FightSocketProxyTest : public fight_test::FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    // Both singletons are dropped before the handler is set, so no socket or battle record from an
    // earlier test is met and the new controller is tied to the new proxy.
    SocketController::destroyForTests();
    FightSocketProxy::destroyForTests();
    SocketController::getInstance().setProtocolHandler(&FightSocketProxy::getInstance());
    // The proxy's web requests go to this root, which is why the answers below are registered
    // under /game/bop.php.
    card::config::UrlConfig::HTTPROOT = http.url("/game/");
    card::dialog::DataLoading::setRes({}, &stage());
    FightSocketProxy::Hooks hooks;
    hooks.showMessage = [this](const std::string& t) { messages.push_back(t); };
    // Keeps the wait type and its address in step. Closing the wait records only a 0 in waits, so
    // the two lists can differ in length.
    hooks.showWaiting = [this](int type, const std::string& address) {
      waits.push_back(type);
      addresses.push_back(address);
    };
    hooks.hideWaiting = [this] { waits.push_back(0); };
    FightSocketProxy::setHooks(hooks);
    // Starts from the hooks already in place and replaces three, so the others stay as the base
    // fixture left them.
    FC::Hooks fh = FC::hooks();
    fh.battleConnectionHost = [] { return FightSocketProxy::getInstance().battleHost(); };
    // Ties the battle's playback state to the connection: the round goes out as the packet's one
    // number, and the string argument is not used.
    fh.playStatusSynchronization = [](const std::string&, int32_t round) {
      FightSocketProxy::getInstance().sendFighting(P::PLAY_STATUS, {round}, "");
    };
    fh.showMessage = [this](const std::string& t) { messages.push_back(t); };
    FC::setHooks(fh);
    // The relaxed matching packet carries this level, and matchToBattleData expects it as i32(42).
    card::user::UserInfo::getInstance().userInfoVo.Level = 42;
    // The answer is chosen when a request arrives, from the fixture's values at that moment. Any
    // other action gets a bare status 1.
    http.answerWith("/game/bop.php", [this](const FakeHttpServer::Request& r) {
      const std::string what = r.param("do");
      if (what == "GetPairInfo") return FakeHttpServer::Answer::json(pairAnswer().dump());
      if (what == "GetBattleInfo") return FakeHttpServer::Answer::json(battleInfo.dump());
      return FakeHttpServer::Answer::json(R"({"status":1})");
    });
  }
  void TearDown() override {
    // Erased here as well as set in a test, because a failed ASSERT leaves the test body early
    // while TearDown still runs; the host rule would otherwise reach later tests.
    platform::Settings::instance().erase(card::config::TransportRules::kGameServerHosts);
    // Connections close while the proxy and the hooks still exist. The hooks are cleared next,
    // since their lambdas hold a pointer to this fixture.
    SocketController::getInstance().disposeAllSocketClients();
    FightSocketProxy::setHooks({});
    FightTest::TearDown();
    SocketController::destroyForTests();
    FightSocketProxy::destroyForTests();
    ria::HttpLoader::release();
  }

  // Built anew for each request, so a changed matchHost takes effect on the next one. The port is
  // the one the fake match server listens on.
  platform::Json pairAnswer() {
    return {{"status", 1},
            {"data",
             {{"pairserver", {{"chathost", matchHost}, {"chatport", match.port()}}},
              {"Uid", "7"},
              {"NickName", "Me"},
              {"Host", "s1.test"},
              {"Time", 1234},
              {"Sign", "secret-sign"},
              {"Star", 4}}}};
  }

  // The battle record as the fight server sends it: undecided, the own
  // side attacking.
  std::string battleJson(int win = 0) {
    // The stored record gets the two sides' ids used in the packets, so that the battle recognises
    // whose frames arrive. A win of 1 makes it a decided battle.
    platform::Json a = fight_test::loadJson("fight/battle_small.json");
    a["data"]["Win"] = win;
    a["data"]["AttackPlayer"]["UUID"] = kMe;
    a["data"]["DefendPlayer"]["UUID"] = kOpponent;
    a["data"]["FirstUUID"] = kMe;
    return a.dump();
  }

  // Waits until the server's connection has received a frame of that type;
  // returns its body.
  std::string await(FakeTcpServer& server, int connection, int16_t type) {
    // Returns the first frame of the type, so a second wait for the same type on one connection is
    // met at once by the old frame. If none arrives the test is marked failed and the body is
    // empty.
    std::string body;
    const bool seen = h.runUntil([&] {
      // The proxy may not have connected yet, so the connection is looked up only once the server
      // has counted it.
      if (server.connectionCount() <= static_cast<size_t>(connection)) return false;
      for (const Frame& f : framesOf(server.received(connection)))
        if (f.type == type) {
          body = f.body;
          return true;
        }
      return false;
    });
    EXPECT_TRUE(seen) << "packet " << type << " never arrived";
    return body;
  }
  // Tells repeated packets of one type apart, which await cannot do, by adding 1 for each match.
  size_t countOf(FakeTcpServer& server, int connection, int16_t type) {
    size_t n = 0;
    for (const Frame& f : framesOf(server.received(connection))) n += f.type == type;
    return n;
  }
  ria::SocketClient* fighting() { return SocketController::getInstance().getSocketByName(SocketController::FIGHTING); }

  // From the match button to the battle on screen.
  void matchToBattle() {
    // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
    matchToBattleData();
    fight.send(0, frame(P::BATTLE_START, wire(P::payload(battleJson(), true))));
    ASSERT_TRUE(h.runUntil([this] { return screen() != nullptr; }));
    EXPECT_FALSE(card::dialog::DataLoading::isShown());
    EXPECT_EQ(FightInfo::getInstance().type, FightInfo::FIGHT_TYPE_MANUAL_TYPE1);
  }
  // From the match button to the entry answered, busy until the battle data.
  void matchToBattleData() {
    card::peakWar::PeakednessController::getInstance();
    // The battle answer holds null data by default, so this request takes the path through the
    // match server.
    FightSocketProxy::getInstance().requestCurFightData(true, 1);
    EXPECT_EQ(await(match, 0, P::MATCH_LOGIN),
              wire(P::matchLogin("7", "Me", "s1.test", 1234, "secret-sign")).substr(6));
    // An answer of 1 accepts the login, and the matching request follows without another call from
    // the test.
    match.send(0, frame(P::MATCH_LOGIN_ANSWER, i16(1)));
    EXPECT_EQ(await(match, 0, P::RELAX_MATCHING), i32(42)) << "the relaxed start carries the level";
    // The fields run in a fixed order: fight host, port, time, signature, battle id, battle
    // signature, then id, nick and host of each side.
    match.send(0, frame(P::MATCH_FOUND, str("127.0.0.1") + i32(fight.port()) + i32(99) + str("fsign") + str("B1") +
                                            str("bsign") + str(kMe) + str("Me") + str("s1.test") + str(kOpponent) +
                                            str("Opp") + str("s2.test")));
    EXPECT_TRUE(h.runUntil([this] { return !match.isOpen(0); })) << "the match connection goes once the match is found";
    const std::string login = await(fight, 0, P::FIGHT_LOGIN);
    // A copy, because the proxy's own record changes its reconnect value from 0 to 1 once the
    // battle has been shown.
    card::peakWar::BattleConnection r = *FightSocketProxy::getInstance().fightDatas;
    // Dropping six bytes removes the length and the type, which await does not return either.
    EXPECT_EQ(login, wire(P::fightLogin(r)).substr(6));
    EXPECT_EQ(r.battleType, 1);
    EXPECT_EQ(r.reconnect, 0);
    EXPECT_EQ(r.btime, 99);
    fight.send(0, frame(P::FIGHT_LOGIN_ANSWER, i16(1)));
    // The entry repeats the found match: time 99, both ids, battle id and signature, then battle
    // type 1 and reconnect 0.
    EXPECT_EQ(await(fight, 0, P::ENTER_BATTLE),
              i32(99) + str(kMe) + str(kOpponent) + str("B1") + str("bsign") + i32(1) + i32(0));
    fight.send(0, frame(P::ENTRY_ANSWER, i32(1)));
    ASSERT_TRUE(h.runUntil([] { return card::dialog::DataLoading::isShown(); })) << "busy until the battle data";
  }

  FakeHttpServer http;
  FakeTcpServer match;
  FakeTcpServer fight;
  std::string matchHost = "127.0.0.1";
  // Null data means that no battle is running; a test that fills it sends the proxy straight to
  // the fight server.
  platform::Json battleInfo = {{"status", 1}, {"data", nullptr}};
  std::vector<std::string> messages;
  std::vector<int> waits;
  std::vector<std::string> addresses;
};

// Expected messages are looked up by key, so the tests do not depend on the wording.
std::string lan(const char* key) { return card::config::LanConfig::get(key); }

TEST_F(FightSocketProxyTest, AMatchGoesFromLoginToTheBattleAndItsTurnsGoBothWaysToAResult) {
  matchToBattle();
  EXPECT_EQ(waits, (std::vector<int>{3, 4, 5, 5, 6, 0}))
      << "connect, log in, match, fight login, enter, and down when the battle shows";
  // The address shown to the player must not carry any of the signatures, all of which contain
  // this word here.
  for (const std::string& a : addresses) EXPECT_EQ(a.find("sign"), std::string::npos) << "host and port only: " << a;
  EXPECT_EQ(FightSocketProxy::getInstance().fightDatas->reconnect, 1) << "shown once: a later entry is a re-entry";

  // The record played out, the playback state goes out (5007); the others'
  // 5008 for a stranger changes nothing, for both sides opens the turn.
  EXPECT_EQ(await(fight, 0, P::PLAY_STATUS).size(), 4u);
  fight.send(0, frame(P::PLAYER_PLAYED, str("s9.test9") + i16(3)));
  fight.send(0, frame(P::PLAYER_PLAYED, str(kOpponent) + i16(3)));
  // The opponent's flag has to be seen before the own frame is sent, because both flags fall back
  // to false as soon as both sides are done.
  ASSERT_TRUE(h.runUntil([this] { return fc().ifOpponentPlayFinished; }));
  fight.send(0, frame(P::PLAYER_PLAYED, str(kMe) + i16(3)));
  ASSERT_TRUE(h.runUntil([this] { return !fc().ifOpponentPlayFinished && !fc().ifMePlayFinished; }))
      << "both done: the next turn opens";

  // The choice goes out as 5009, busy until the rounds come back as 5010.
  card::fight::FightEvent deal(card::fight::FightEvent::FIGHT_REQUEST_ROUND_DATA);
  // A manual choice is sent as 1 after the list of cards, which is empty here.
  deal.isManual = 1;
  fc().requestRoundData(deal);
  EXPECT_EQ(await(fight, 0, P::HAND_CHOICE), str("") + i32(1));
  EXPECT_TRUE(card::dialog::DataLoading::isShown());
  // Round data starts with a player's id, unlike the battle start, and the payload follows it.
  // This one is in the plain form with Win set to 1.
  fight.send(0, frame(P::ROUND_DATA, str(kOpponent) + wire(P::payload(battleJson(1), false))));
  ASSERT_TRUE(h.runUntil([this] { return screen() && screen()->resultShown; })) << "the decided rounds end it";
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(FightSocketProxyTest, MarksAndChatLinesGoOnlyToTheBattlesTwoSides) {
  matchToBattle();
  FightSocketProxy& proxy = FightSocketProxy::getInstance();
  ria::SocketClient& client = *fighting();
  // Hands the frame to the proxy directly, without the socket, so its effect can be checked on the
  // next line without waiting.
  auto push = [&](int16_t type, const std::string& body) {
    ria::SocketFrame f;
    f.type = type;
    // The type's two bytes count towards the length, as they do on the wire.
    f.len = static_cast<int32_t>(body.size() + 2);
    f.message = ByteArray(reinterpret_cast<const uint8_t*>(body.data()), body.size());
    f.message.setEndian(ByteArray::Endian::Little);
    proxy.responseFighting(client, f);
  };
  // Each step from the marks the one before left; the marks are the ones
  // shown.
  struct Case {
    std::string who;
    int16_t status;
    std::vector<std::string> shown;
  };
  const std::string off = "offline " + kOpponent, dep = "deposit " + kOpponent;
  // The stranger's 2 leaves no mark, while the opponent's does. Then 1 removes the offline mark, 4
  // the deposit mark, 9 adds nothing and 5 marks a surrender.
  const Case cases[] = {
      {"s9.test9", 2, {}},  {kOpponent, 2, {off}}, {kOpponent, 1, {}},
      {kOpponent, 3, {dep}}, {kOpponent, 4, {}},    {kOpponent, 9, {}},
      {kOpponent, 5, {"surrender " + kOpponent}},
  };
  // The list starts empty so that each comparison covers all marks on the screen.
  screen()->marks.clear();
  for (const Case& c : cases) {
    push(P::PLAYER_STATE_PUSH, str(c.who) + i16(c.status));
    EXPECT_EQ(screen()->marks, c.shown) << c.who << " status " << c.status;
  }

  fc().chatContainer.clear();
  push(P::CHAT_PUSH, str(kOpponent) + str("Opp") + str("hello\nthere"));
  ASSERT_EQ(fc().chatContainer.size(), 1u);
  // The line break is removed, not turned into a space.
  EXPECT_EQ(fc().chatContainer.front()["message"], "hellothere") << "plain text, one line";
  EXPECT_EQ(fc().chatContainer.front()["srcuuid"], kOpponent);
  // A cut packet adds nothing.
  push(P::CHAT_PUSH, str(kOpponent) + "\x05");
  EXPECT_EQ(fc().chatContainer.size(), 1u);

  // A flood keeps a few dozen lines, the newest.
  for (int i = 0; i < 1000; ++i) push(P::CHAT_PUSH, str("s9.test9") + str("Fan") + str("line " + std::to_string(i)));
  const size_t kept = fc().chatContainer.size();
  ASSERT_EQ(kept, FC::MAX_CHAT_LINES);
  EXPECT_EQ(fc().chatContainer.back()["message"], "line 999");
  EXPECT_EQ(fc().chatContainer.front()["message"], "line " + std::to_string(1000 - kept));
}

TEST_F(FightSocketProxyTest, ALostFightConnectionComesBackAndReEntersWithReconnectOne) {
  matchToBattle();
  fight.closeConnection(0);
  ASSERT_TRUE(h.runUntil([this] { return !messages.empty(); }));
  EXPECT_EQ(messages.back(), lan("gsCodeError6"));
  EXPECT_NE(std::find(screen()->marks.begin(), screen()->marks.end(), "offline " + kMe), screen()->marks.end())
      << "the own disconnection mark";
  // The registry's tick reconnects on a multiple of 6.
  for (int i = 0; i < 14 && fight.connectionCount() < 2; ++i) h.advance(SocketController::TICK_MS);
  // Fourteen ticks pass a multiple of 6 at least twice, whatever the count was at the start. The
  // wait then gives the new connection time to be accepted.
  ASSERT_TRUE(fight.waitForConnections(2, 30000));
  await(fight, 1, P::FIGHT_LOGIN);
  // An answer of 3 lets the login through just as 1 does: the entry packet follows.
  fight.send(1, frame(P::FIGHT_LOGIN_ANSWER, i16(3)));
  const std::string entry = await(fight, 1, P::ENTER_BATTLE);
  EXPECT_EQ(entry.substr(entry.size() - 4), i32(1)) << "reconnect 1";
  // The re-entry comes while the cut battle's screen is still up: that
  // screen goes and the running battle is built afresh, and the own marks
  // follow the deposit flag.
  const auto* cut = screen();
  // The old screen is kept only for comparing addresses; it is gone once the new one stands, so it
  // must not be read after that.
  ASSERT_NE(cut, nullptr);
  fc().isDepositManualFight = true;
  fight.send(1, frame(P::RE_ENTRY, wire(P::payload(battleJson(), true))));
  ASSERT_TRUE(h.runUntil([&] { return screen() != nullptr && screen() != cut; }))
      << "the running battle is shown again on a new screen";
  EXPECT_TRUE(fc().hasBattle());
  EXPECT_EQ(FightInfo::getInstance().type, FightInfo::FIGHT_TYPE_MANUAL_TYPE1);
  EXPECT_EQ(std::find(screen()->marks.begin(), screen()->marks.end(), "offline " + kMe), screen()->marks.end())
      << "online again";
}

TEST_F(FightSocketProxyTest, ARunningBattleIsResumedWithItsOwnRecord) {
  // Numbers may come as text: the battletype "2" is read as the number 2. Both sides' nicks and
  // hosts are absent here.
  battleInfo["data"] = {{"battlehost", "127.0.0.1"}, {"battleport", fight.port()}, {"time", 5},   {"sign", "s"},
                        {"battleid", "B9"},          {"bsign", "bs"},             {"uid1", kMe}, {"uid2", kOpponent},
                        {"uid", "7"},                {"host", "s1.test"},         {"nick", "Me"}, {"battletype", "2"}};
  FightSocketProxy::getInstance().requestCurFightData(true, 2);
  await(fight, 0, P::FIGHT_LOGIN);
  EXPECT_EQ(match.connectionCount(), 0u) << "no matching for a running battle";
  const auto& r = *FightSocketProxy::getInstance().fightDatas;
  EXPECT_EQ(r.battleType, 2);
  // Joined into one text, the four fields are empty only if each of them is.
  EXPECT_EQ(r.nick1 + r.host1 + r.nick2 + r.host2, "");
  fight.send(0, frame(P::FIGHT_LOGIN_ANSWER, i16(1)));
  const std::string entry = await(fight, 0, P::ENTER_BATTLE);
  // The last eight bytes are the battle type and the reconnect value, four bytes each.
  EXPECT_EQ(entry.substr(entry.size() - 8), i32(2) + i32(1)) << "arena, and a re-entry from the first 5004";
}

// The match and fight servers receive this player's signatures: one off
// the allowed hosts (here 0.0.0.0, which reaches this machine) is refused
// wherever it was named, with the message of a lost connection, and
// nothing connects there. The loopback servers still work as before.
TEST_F(FightSocketProxyTest, MatchAndFightServersOutsideTheHostRuleGetNothing) {
  platform::Settings::instance().set(card::config::TransportRules::kGameServerHosts, "*.game.example");
  FightSocketProxy& proxy = FightSocketProxy::getInstance();
  SocketController& sockets = SocketController::getInstance();
  // Clears the messages at the end, since the next call's wait would otherwise be met by the
  // message of the step before.
  auto refused = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(h.runUntil([this] { return !messages.empty(); }));
    EXPECT_EQ(messages, std::vector<std::string>{lan("gsCodeError6")});
    EXPECT_FALSE(sockets.isSocketExcist(SocketController::FIGHTING));
    messages.clear();
  };
  card::peakWar::BattleConnection watch;
  // The port is the real fight server's, so a connection to this address would arrive there and be
  // counted below.
  watch.fightHost = "0.0.0.0";
  watch.port = fight.port();
  watch.uid = "7";
  watch.sign = "secret-sign";
  proxy.watch(watch);
  refused("a watch-list row");

  battleInfo["data"] = {{"battlehost", "0.0.0.0"}, {"battleport", fight.port()}, {"sign", "s"}, {"battletype", "1"}};
  proxy.requestCurFightData(true, 1);
  refused("a running battle");

  // Without a running battle the proxy asks for the pair record again, which now names the refused
  // match host.
  battleInfo["data"] = nullptr;
  matchHost = "0.0.0.0";
  proxy.requestCurFightData(true, 1);
  refused("the pair-server record's match server");
  EXPECT_FALSE(sockets.isSocketExcist(SocketController::MATCHING));

  // The match server is allowed this time, so the refusal has to come from the fight host named in
  // the found-match packet.
  matchHost = "127.0.0.1";
  proxy.requestCurFightData(true, 1);
  await(match, 0, P::MATCH_LOGIN);
  match.send(0, frame(P::MATCH_LOGIN_ANSWER, i16(1)));
  await(match, 0, P::RELAX_MATCHING);
  match.send(0, frame(P::MATCH_FOUND, str("0.0.0.0") + i32(fight.port()) + i32(99) + str("fsign") + str("B1") +
                                          str("bsign") + str(kMe) + str("Me") + str("s1.test") + str(kOpponent) +
                                          str("Opp") + str("s2.test")));
  refused("a found match");
  // Covers each of the three ways the fight server was named above.
  EXPECT_EQ(fight.connectionCount(), 0u);

  // The same record with only the host changed connects, so the host alone caused the first
  // refusal.
  watch.fightHost = "127.0.0.1";
  proxy.watch(watch);
  await(fight, 0, P::FIGHT_LOGIN);
  EXPECT_TRUE(messages.empty());
}

TEST_F(FightSocketProxyTest, RefusalsAndErrorsEndWithOneMessage) {
  // A refused fight login ends the connection once: no reconnect-and-refuse
  // loop every sixth tick.
  FightSocketProxy& proxy = FightSocketProxy::getInstance();
  card::peakWar::BattleConnection watch;
  watch.fightHost = "127.0.0.1";
  watch.port = fight.port();
  watch.uid = "7";
  proxy.watch(watch);
  await(fight, 0, P::FIGHT_LOGIN);
  fight.send(0, frame(P::FIGHT_LOGIN_ANSWER, i16(2)));
  ASSERT_TRUE(h.runUntil([this] { return !messages.empty(); }));
  // The refusal's code is added to the text, here 2.
  EXPECT_EQ(messages, std::vector<std::string>{lan("loginServerCode") + "2"});
  EXPECT_FALSE(SocketController::getInstance().isSocketExcist(SocketController::FIGHTING));
  // Thirteen ticks pass at least two multiples of 6, so a retry would show as a second connection
  // or a second message.
  for (int i = 0; i < 13; ++i) h.advance(SocketController::TICK_MS);
  EXPECT_EQ(fight.connectionCount(), 1u);
  EXPECT_EQ(messages.size(), 1u);

  // A watched entry refused with 5 asks the history away and closes.
  messages.clear();
  proxy.watch(watch);
  // Connections are numbered in the order they arrive, so each new watch in this test uses the
  // next index.
  await(fight, 1, P::FIGHT_LOGIN);
  fight.send(1, frame(P::FIGHT_LOGIN_ANSWER, i16(1)));
  const std::string entry = await(fight, 1, P::ENTER_BATTLE);
  // The record names no battle type, yet the entry carries 3, with reconnect 0.
  EXPECT_EQ(entry.substr(entry.size() - 8), i32(3) + i32(0)) << "watching";
  fight.send(1, frame(P::ENTRY_ANSWER, i32(5)));
  ASSERT_TRUE(h.runUntil([this] { return !messages.empty(); }));
  EXPECT_EQ(messages, std::vector<std::string>{lan("enterFightError") + "5"});
  EXPECT_EQ(http.requestsTo("/game/bop.php").back().param("do"), "DeleteBattleHistory");
  EXPECT_FALSE(SocketController::getInstance().isSocketExcist(SocketController::FIGHTING));

  // A frame longer than the cap drops the connection instead of waiting.
  messages.clear();
  proxy.watch(watch);
  await(fight, 2, P::FIGHT_LOGIN);
  // Only six bytes are sent, but they announce a body of about two gigabytes. Without the cap the
  // client would keep waiting for the rest.
  fight.send(2, i32(0x7fffffff) + i16(5006));
  ASSERT_TRUE(h.runUntil([this] { return !messages.empty(); }));
  EXPECT_EQ(messages.back(), lan("gsCodeError6"));
  // The client is still registered after a dropped connection, unlike after the refusals above, so
  // it can be asked for its state.
  EXPECT_FALSE(fighting()->ifConnect());
  EXPECT_EQ(fighting()->bufferedBytes(), 0u);

  // No connection to an address the servers did not name well.
  messages.clear();
  // Ports end at 65535. The refusal comes within the call itself, so the message is checked
  // without waiting.
  watch.port = 70000;
  proxy.watch(watch);
  EXPECT_EQ(messages, std::vector<std::string>{lan("gsCodeError6")});
  EXPECT_FALSE(proxy.fightDatas);
}

// A fight server's payload nested or wide past the limits every answer is
// read within is refused with a log line, whichever packet carries it; the
// battle on screen plays on and an ordinary payload still ends it.
TEST_F(FightSocketProxyTest, ADeepOrWidePayloadIsRefusedWithALogLineAndTheBattlePlaysOn) {
  matchToBattle();
  const auto* shown = screen();
  std::vector<std::string> lines;
  platform::Log::setEnabled("all");
  // Keeps only the lines about dropped payloads, so that their count and order can be checked.
  platform::Log::setSink([&](platform::Log::Level, const std::string&, const std::string& m) {
    if (m.find("dropped") != std::string::npos) lines.push_back(m);
  });
  platform::Json deep = platform::Json::parse(battleJson());
  std::string nested = deep.dump();
  const std::string marker = R"("BattleId":)";
  const size_t at = nested.find(marker);
  ASSERT_NE(at, std::string::npos);
  // The arrays become the value of BattleId and the old value moves to a new member x, so the text
  // stays valid JSON and only its depth is at fault.
  nested.insert(at + marker.size(), std::string(200000, '[') + "0" + std::string(200000, ']') + ",\"x\":");
  std::string wide = R"({"status":1,"data":{)";
  for (int i = 0; i < 20000; ++i) wide += "\"k" + std::to_string(i) + "\":0,";
  wide += R"("Win":1}})";
  // The order matters to the checks below: the first two payloads are too deep and the last two
  // too wide, on three packet types.
  fight.send(0, frame(P::RE_ENTRY, wire(P::payload(nested, true))));
  fight.send(0, frame(P::ROUND_DATA, str(kOpponent) + wire(P::payload(nested, false))));
  fight.send(0, frame(P::BATTLE_START, wire(P::payload(wide, true))));
  fight.send(0, frame(P::ROUND_DATA, str(kOpponent) + wire(P::payload(wide, true))));
  // The result is stored first, so the sink is removed before an ASSERT can leave the test; the
  // sink refers to the local list of lines.
  const bool logged = h.runUntil([&] { return lines.size() >= 4; });
  platform::Log::setSink(nullptr);
  platform::Log::setEnabled("");
  ASSERT_TRUE(logged) << lines.size() << " lines";
  EXPECT_NE(lines[0].find("nesting"), std::string::npos) << lines[0];
  EXPECT_NE(lines[3].find("members"), std::string::npos) << lines[3];
  EXPECT_EQ(screen(), shown) << "the battle on screen stays";
  EXPECT_FALSE(screen()->resultShown);

  fight.send(0, frame(P::ROUND_DATA, str(kOpponent) + wire(P::payload(battleJson(1), true))));
  ASSERT_TRUE(h.runUntil([this] { return screen() && screen()->resultShown; })) << "an ordinary payload ends it";
}

// The battle data that should end the wait but holds more rounds than any
// battle has is refused like an error packet: the wait closes and the
// feature's error shows, instead of a log line behind a wait left up.
TEST_F(FightSocketProxyTest, AnOverCapBattlePayloadClosesTheWaitWithTheFeaturesError) {
  matchToBattleData();
  platform::Json battle = platform::Json::parse(battleJson());
  platform::Json& rounds = battle["data"]["Battle"];
  ASSERT_TRUE(rounds.is_array() && !rounds.empty());
  // A copy, because growing the array can move its elements. The loop stops at kMaxRounds + 1
  // rounds, one more than is accepted.
  const platform::Json round = rounds[0];
  while (rounds.size() <= P::kMaxRounds) rounds.push_back(round);
  ASSERT_FALSE(waits.empty());
  ASSERT_NE(waits.back(), 0) << "the fight server's wait is up";
  const size_t waitsBefore = waits.size();
  fight.send(0, frame(P::BATTLE_START, wire(P::payload(battle.dump(), true))));
  ASSERT_TRUE(h.runUntil([this] { return !messages.empty(); })) << "no message for the refused payload";
  EXPECT_EQ(messages, std::vector<std::string>{lan("gsCodeError6")});
  // A new entry must have been added since the wait was up, and the last one must be the closing
  // 0.
  ASSERT_GT(waits.size(), waitsBefore);
  EXPECT_EQ(waits.back(), 0) << "the wait is closed";
  EXPECT_FALSE(card::dialog::DataLoading::isShown());
  EXPECT_EQ(screen(), nullptr) << "no battle from a refused payload";
}

TEST_F(FightSocketProxyTest, TheSignaturesNeverReachTheLog) {
  std::vector<std::string> lines;
  platform::Log::setEnabled("all");
  // The sink is in place before the first request, so the logins to both servers are covered.
  platform::Log::setSink([&](platform::Log::Level, const std::string&, const std::string& m) { lines.push_back(m); });
  matchToBattle();
  platform::Log::setSink(nullptr);
  platform::Log::setEnabled("");
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("secret-sign"), std::string::npos) << l;
    EXPECT_EQ(l.find("fsign"), std::string::npos) << l;
  }
}

}  // namespace
}  // namespace peakwar_test
