/*
 * Starts a local World from scenario folders and talks to it as a client would, over HTTP for game
 * requests and over a plain socket for chat. The helpers at the top build chat frames byte by byte
 * and read replies under a time bound, so the tests can compare raw bytes. Several folders can be
 * layered, the default first and a variant after it, to change what the world answers. Chat tests
 * log in first, since the scenario's lines follow the login, and often end on a heartbeat whose
 * answer shows that earlier messages were dealt with.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/display/BitmapData.h"
#include "support/world/World.h"

namespace {

std::string scenario(const std::string& name) { return std::string(CARD_TEST_DATA_DIR) + "/world/" + name; }

// One chat message: a four-byte length, a two-byte id, then the body, both numbers with the low
// byte first. The length counts the id and body but not itself, so frame(1, "") is 02 00 00 00 01
// 00.
std::string frame(int id, const std::string& body) {
  std::string out;
  const uint32_t n = static_cast<uint32_t>(body.size() + 2);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
  out.push_back(static_cast<char>(id & 0xff));
  out.push_back(static_cast<char>(id >> 8));
  return out + body;
}

// Reads until done(what came so far) holds: at most 30 seconds, a bound for
// a loaded machine, not a wait.
std::string readUntilDone(int fd, const std::function<bool(const std::string&)>& done) {
  // Whatever was read is returned even when the time runs out or the connection ends, so callers
  // have to check it. Bytes that arrive in the same read as the awaited ones are returned too, and
  // a later read on the socket will not see them.
  std::string got;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done(got) && std::chrono::steady_clock::now() < until) {
    pollfd p{fd, POLLIN, 0};
    // The short poll keeps the deadline checked while nothing arrives.
    if (::poll(&p, 1, 100) <= 0) continue;
    char buf[256];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
  }
  return got;
}

// The result can be longer than count if more came in the last read, which makes an equality check
// fail on extra bytes.
std::string readBytes(int fd, size_t count) {
  return readUntilDone(fd, [count](const std::string& got) { return got.size() >= count; });
}

// The whole text so far is searched after each read, so a match split between two reads is still
// found.
std::string readUntil(int fd, const std::string& wanted) {
  return readUntilDone(fd, [&wanted](const std::string& got) { return got.find(wanted) != std::string::npos; });
}

// A string is sent as a two-byte length, low byte first, and its bytes: "Al" becomes 02 00 41 6C.
// The length has room for at most 65535 bytes.
std::string chatString(const std::string& s) {
  return std::string{static_cast<char>(s.size() & 0xff), static_cast<char>(s.size() >> 8)} + s;
}

// Four bytes, low byte first: 101 becomes 65 00 00 00. Going through uint32_t gives negative
// values their two's complement bytes, so -1 is four times FF.
std::string chatInt(int32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
  return out;
}

// A connection to that port on 127.0.0.1, or -1.
int connectTo(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // An open descriptor passes to the caller, who closes it; one that failed to connect is closed
  // here.
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

// The chat endpoint speaks the chat protocol: the login is accepted and
// followed by the scenario's lines (channel lines, private lines, a push),
// heartbeats are answered and the player's lines come back relayed.
TEST(LocalWorld, TheChatEndpointSpeaksTheChatProtocol) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const int fd = connectTo(world.chatPort());
  ASSERT_GE(fd, 0);
  // Login (100), heartbeat (1), channel line (110) and private line (111) go out in one write, so
  // the world has to split them by their lengths.
  const std::string out = frame(100, chatString("key") + chatString("7") + chatString("Al")) + frame(1, "") +
                          frame(110, chatInt(101) + chatString("chat_world") + chatString("hi all")) +
                          frame(111, chatInt(101) + chatString("1002") + chatString("hi Bo"));
  ASSERT_EQ(::write(fd, out.data(), out.size()), static_cast<ssize_t>(out.size()));
  // Channel lines come back as 112 and private ones as 113, with the same fields: type, sender's
  // uid and name, where it was said, and the text.
  auto line = [](int id, int32_t type, const std::string& uid, const std::string& name, const std::string& where,
                 const std::string& text) {
    return frame(id, chatInt(type) + chatString(uid) + chatString(name) + chatString(where) + chatString(text));
  };
  // The order is part of the check: the login's answer and the scenario's lines, then the
  // heartbeat's answer (2), then the two relayed lines. The sent lines carry no sender, so uid 7
  // and the name Al come from the login. The relayed private line has its receiver, 1002, in the
  // place of the channel.
  const std::string expected =
      frame(101, chatInt(1)) + line(112, 100, "0", "System", "chat_world", "Welcome to the local world.") +
      line(112, 101, "1002", "Bo", "chat_world", "Anyone up for a duel?") +
      line(113, 101, "1002", "Bo", "7", "Hi there, need a hand?") + line(113, 100, "0", "System", "7", "friend") +
      frame(2, "") + line(112, 101, "7", "Al", "chat_world", "hi all") + line(113, 101, "7", "Al", "1002", "hi Bo");
  EXPECT_EQ(readBytes(fd, expected.size()), expected);
  ::close(fd);
}

TEST(LocalWorld, JoiningAChannelBringsTheScenariosLinesOfThatChannel) {
  testsupport::World world({scenario("default")});
  ASSERT_TRUE(world.ok()) << world.error();
  const int fd = connectTo(world.chatPort());
  ASSERT_GE(fd, 0);
  const std::string login = frame(100, chatString("key") + chatString("7") + chatString("Al"));
  // Legion_9 is joined before Legion_3, so lines it brought would stand ahead of Legion_3's and
  // break the comparison. The heartbeat goes last, and its answer closes the expected bytes.
  const std::string out = login + frame(107, chatString("Legion_9")) + frame(107, chatString("Legion_3")) + frame(1, "");
  ASSERT_EQ(::write(fd, out.data(), out.size()), static_cast<ssize_t>(out.size()));
  auto line = [](int32_t type, const std::string& uid, const std::string& name, const std::string& where,
                 const std::string& text) {
    return frame(112, chatInt(type) + chatString(uid) + chatString(name) + chatString(where) + chatString(text));
  };
  const std::string afterLogin =
      frame(101, chatInt(1)) + line(100, "0", "System", "chat_world", "Welcome to the local world.") +
      line(101, "1002", "Bo", "chat_world", "Anyone up for a duel?") +
      frame(113, chatInt(101) + chatString("1002") + chatString("Bo") + chatString("7") +
                     chatString("Hi there, need a hand?")) +
      frame(113, chatInt(100) + chatString("0") + chatString("System") + chatString("7") + chatString("friend"));
  const std::string expected =
      afterLogin + line(101, "1004", "Dara", "Legion_3", "Owls, gather at the gate.") +
      line(101, "1004", "Dara", "Legion_3", R"(Who trades a [<a href="event:card_1"><u>Forest Card 1</u></a>]?)") +
      frame(2, "");
  EXPECT_EQ(readBytes(fd, expected.size()), expected) << "an unknown channel brings nothing";
  ::close(fd);
}

// A new player's role, once made, is who the world knows: the profile, the
// player's side of a battle, the chat and the next login all have it.
TEST(LocalWorld, ACreatedRoleIsWhoTheWorldKnowsFromThenOn) {
  testsupport::World world({scenario("default"), scenario("newplayer")});
  ASSERT_TRUE(world.ok()) << world.error();
  httplib::Client client("127.0.0.1", world.port());
  // With no reply the result is a null value, and a field looked up in it is null too, so it
  // matches none of the expected values. The false makes the parser return a discarded value for
  // bad JSON instead of throwing.
  auto answer = [&](const std::string& path, const std::string& body = "") {
    auto r = client.Post(path, body, "application/x-www-form-urlencoded");
    return r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
  };
  const std::string profile = "/game/user.php?do=GetUserinfo";
  const std::string battle = "/game/mapstage.php?do=EditUserMapStages";
  EXPECT_EQ(answer(profile)["data"]["NickName"], "");
  EXPECT_FALSE(answer("/game/login.php?do=PassportLogin")["data"].contains("isSetNick")) << "no role yet";

  // Everything after this depends on the role, so a refusal ends the test here.
  ASSERT_EQ(answer("/game/user.php?do=EditNickName", "NickName=Ailine&Sex=1&InviteCode=")["status"], 1);
  nlohmann::json me = answer(profile)["data"];
  EXPECT_EQ(me["NickName"], "Ailine");
  EXPECT_EQ(me["Sex"], 1);
  EXPECT_EQ(me["Uid"], "500123");
  EXPECT_EQ(answer("/game/login.php?do=PassportLogin")["data"]["isSetNick"], 0) << "the next login finds the role";
  nlohmann::json fight = answer(battle, "MapStageDetailId=1")["data"];
  EXPECT_EQ(fight["AttackPlayer"]["NickName"], "Ailine");
  EXPECT_NE(fight["DefendPlayer"]["NickName"], "Ailine") << "only the player's own side";

  // The chat knows the player by the role's name, whatever the login said.
  const int fd = connectTo(world.chatPort());
  ASSERT_GE(fd, 0);
  const std::string said = frame(110, chatInt(101) + chatString("chat_world") + chatString("hello"));
  // The login leaves the name empty, so Ailine in the relayed line can come only from the role.
  const std::string out = frame(100, chatString("key") + chatString("500123") + chatString("")) + said;
  ASSERT_EQ(::write(fd, out.data(), out.size()), static_cast<ssize_t>(out.size()));
  const std::string relayed = frame(
      112, chatInt(101) + chatString("500123") + chatString("Ailine") + chatString("chat_world") + chatString("hello"));
  // The scenario's own lines arrive before the relayed one, so this searches for it rather than
  // comparing everything received.
  const std::string got = readUntil(fd, relayed);
  EXPECT_NE(got.find(relayed), std::string::npos) << "the relayed line names the role";
  ::close(fd);
}

// A push meant for the asker goes only to the chat login of the player
// whose request it follows, whatever the other player's client does.
TEST(LocalWorld, APushForTheAskerReachesOnlyThePlayerWhoAsked) {
  testsupport::World world({scenario("default"), scenario("corps"), scenario("corpsduo")});
  ASSERT_TRUE(world.ok()) << world.error();
  httplib::Client client("127.0.0.1", world.port());
  // A fatal assertion needs a function that returns nothing, and it leaves only this lambda, not
  // the test.
  auto ask = [&](const std::string& path) {
    auto r = client.Post(path, "Id=3", "application/x-www-form-urlencoded");
    ASSERT_TRUE(r) << path;
  };
  auto login = [&](const std::string& uid) {
    const int fd = connectTo(world.chatPort());
    EXPECT_GE(fd, 0);
    if (fd < 0) return fd;
    const std::string out = frame(100, chatString("key") + chatString(uid) + chatString(""));
    EXPECT_EQ(::write(fd, out.data(), out.size()), static_cast<ssize_t>(out.size()));
    // Waiting for the welcome line makes sure the world has taken the login before a request that
    // should push to it is sent.
    readUntil(fd, "Welcome to the local world.");
    return fd;
  };
  // The two roots stand for two players: requests under /game/ are followed by pushes to 500123,
  // those under /game2/ by pushes to 500124.
  ask("/game/user.php?do=GetUserinfo");
  ask("/game2/user.php?do=GetUserinfo");
  const int first = login("500123");
  const int second = login("500124");
  // Counts how often "slide" occurs in what was received. One push holds it three times, so 3
  // means the push came once and whole.
  auto slides = [](const std::string& got) {
    size_t n = 0;
    for (size_t at = got.find("slide"); at != std::string::npos; at = got.find("slide", at + 1)) ++n;
    return n;
  };
  // The second player asks first: the first player's chat hears nothing of
  // it, then its own push after its own request.
  ask("/game2/legionfight.php?do=GetFightData");
  EXPECT_EQ(slides(readUntilDone(second, [&](const std::string& g) { return slides(g) >= 3; })), 3u);
  // What the world sent the first player before answering a heartbeat.
  const std::string beat = frame(1, "");
  ASSERT_EQ(::write(first, beat.data(), beat.size()), static_cast<ssize_t>(beat.size()));
  // Reading stops at the heartbeat's answer, so the absence of a push is settled without sitting
  // out the 30 seconds.
  EXPECT_EQ(slides(readUntil(first, frame(2, ""))), 0u) << "the other player's push reached this one";
  // The same socket now has to get its push, which shows that the zero above was not a dead
  // connection.
  ask("/game/legionfight.php?do=GetFightData");
  EXPECT_EQ(slides(readUntilDone(first, [&](const std::string& g) { return slides(g) >= 3; })), 3u);
  ::close(first);
  ::close(second);
}

// The last two paths differ only in their first folder, so that is what decides between 437 by 632
// and 64 by 64.
TEST(LocalWorld, PicturesAreDrawnAtTheSizeTheirFolderNames) {
  struct Case {
    std::string path;
    int width, height;
  } cases[] = {{"card/110_170/img_minCard_3.jpg", 110, 170}, {"map/1.jpg", 960, 640}, {"story/9999_1/x.png", 437, 632}, {"misc/9999_1/x.png", 64, 64}};
  for (const Case& c : cases) {
    auto picture = platform::BitmapData::decode(testsupport::drawPicture(c.path));
    ASSERT_TRUE(picture) << c.path;
    EXPECT_EQ(picture->width(), c.width) << c.path;
    EXPECT_EQ(picture->height(), c.height) << c.path;
  }
}

TEST(LocalWorld, AnswersComeFromTheScenarioAndNothingOutsideIt) {
  testsupport::World world({scenario("default"), scenario("newplayer")});
  ASSERT_TRUE(world.ok());
  httplib::Client client("127.0.0.1", world.port());
  // The variant's answer wins over the default's; "{{ROOT}}" is the world.
  auto login = client.Post("/game/login.php?do=PassportLogin", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->body.find("isSetNick"), std::string::npos) << login->body;
  auto pass = client.Post("/pass/pp/httpService.do", R"({"serviceName":"startGameJson","callPara":{}})", "text/plain");
  ASSERT_TRUE(pass);
  // The match is on exact text, including the space after the colon, with the world's own address
  // filled in.
  EXPECT_NE(pass->body.find("\"GS_IP\": \"" + world.url("game/") + "\""), std::string::npos) << pass->body;
  // Unknown game requests get the default answer; names that would leave
  // the scenario folder get nothing of what lies outside it.
  for (const char* path : {"/web/..%2F..%2FCMakeLists.txt", "/web/%2E%2E/passport/startGameJson.json",
                           "/pass/pp/httpService.do"}) {
    // The first two paths try to climb out through encoded slashes or dots in the address, the
    // third through the serviceName in the body, which all three requests carry.
    auto r = client.Post(path, R"({"serviceName":"../passport/startGameJson"})", "text/plain");
    ASSERT_TRUE(r) << path;
    EXPECT_EQ(r->status, 404) << path;
  }
  auto other = client.Post("/game/card.php?do=..%2F..%2F..%2FCMakeLists", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(other);
  // The text looked for is a command found in CMake files, so its absence shows that no such file
  // was handed out.
  EXPECT_EQ(other->body.find("cmake_minimum_required"), std::string::npos);
  // The last log entry belongs to the request just made, so no other request may come between
  // them.
  EXPECT_EQ(world.requests().back().source, "game/_default.json");
}

TEST(LocalWorld, ACrossServerVariantHasABattleServerOfItsOwn) {
  // Without the variant there is no battle server, and the pointer is null.
  testsupport::World plain({scenario("default")});
  EXPECT_EQ(plain.battleServer(), nullptr);
  testsupport::World world({scenario("default"), scenario("crossserver")});
  ASSERT_TRUE(world.ok()) << world.error();
  const testsupport::World* battle = world.battleServer();
  ASSERT_NE(battle, nullptr);
  EXPECT_NE(battle->port(), world.port());
  EXPECT_NE(battle->chatPort(), world.chatPort());
  // The status names the battle server's root and chat port.
  httplib::Client home("127.0.0.1", world.port());
  auto status = home.Post("/game/crossServerBattle.php?do=GetActStatus", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(status);
  const auto server = nlohmann::json::parse(status->body, nullptr, false)["data"]["actTeamInfo"]["actStatus"]
                                                                         ["teamInfo"]["BattleServer"];
  EXPECT_EQ(server["Domain"], battle->url("game/"));
  // The port is carried as text in the answer, hence the conversion.
  EXPECT_EQ(server["Port"], std::to_string(battle->chatPort()));
  // The map is the battle server's alone, and each keeps its own log.
  httplib::Client far("127.0.0.1", battle->port());
  auto map = far.Post("/game/crossServerBattle.php?do=GetMapInfo", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->status, 200);
  // Both logs are read before the home server is asked for the map itself, so an entry in its log
  // could only come from the request to the battle server.
  EXPECT_EQ(battle->gameRequests("crossServerBattle", "GetMapInfo").size(), 1u);
  EXPECT_TRUE(world.gameRequests("crossServerBattle", "GetMapInfo").empty());
  auto missing = home.Post("/game/crossServerBattle.php?do=GetMapInfo", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(missing);
  // The home server still answers this request; what counts is that the answer holds no map.
  EXPECT_EQ(missing->body.find("mapInfo"), std::string::npos) << "the game server has no castle map";
}

}  // namespace
