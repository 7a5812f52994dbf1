#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "card/model/teamMaze/TeamMazePackets.h"
#include "support/world/TeamMazeHall.h"

namespace {

using card::teamMaze::TeamMazePackets;
using P = TeamMazePackets;

// Three players (connections 1, 2 and 3) speak the client's own frames to
// the local world's lobby hall, which relays as the chat server does; each
// reads what reaches it with the client's own readers.
class TeamMazeHallTest : public ::testing::Test {
 protected:
  struct Frame {
    int id;
    platform::ByteArray body;
  };
  testsupport::TeamMazeHall hall{[this](int c, const std::string& bytes) { split(c, bytes); }};
  std::map<int, std::vector<Frame>> inbox;
  const nlohmann::json noRules = nlohmann::json::object();

  void split(int c, const std::string& bytes) {
    size_t at = 0;
    while (at + 6 <= bytes.size()) {
      const auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])); };
      const uint32_t len = u(at) | u(at + 1) << 8 | u(at + 2) << 16 | u(at + 3) << 24;
      const int id = static_cast<int>(u(at + 4) | u(at + 5) << 8);
      const std::string body = bytes.substr(at + 6, len - 2);
      inbox[c].push_back({id, platform::ByteArray(platform::Bytes(body.begin(), body.end()))});
      at += 4 + len;
    }
  }
  // A client frame from one player; its replies land in its inbox.
  void say(int c, const std::string& frame) {
    const int id = static_cast<uint8_t>(frame[4]) | static_cast<uint8_t>(frame[5]) << 8;
    const std::string name = c == 1 ? "Ann" : c == 2 ? "Bo" : "Cy";
    split(c, hall.handle(c, std::to_string(500 + c), name, id, frame.substr(6), noRules));
  }
  // The last frame of that id a player got, and the inbox emptied.
  const Frame* last(int c, int id) {
    const Frame* f = nullptr;
    for (const Frame& x : inbox[c])
      if (x.id == id) f = &x;
    return f;
  }
};

TEST_F(TeamMazeHallTest, ThreePlayersMeetInARoomAndTheStartReachesEachWithTheSameIds) {
  for (int c : {1, 2, 3}) say(c, P::towerPacket(P::ENTER_HALL, 1));
  say(1, P::createTeam(1, 0, 12, 7, 0, "meiyou", 0, 1));
  auto made = P::status(last(1, 2010)->body, true);
  ASSERT_TRUE(made);
  ASSERT_EQ(made->status, 1);
  const int room = made->roomId;
  // The others' halls hear of the room; Bo joins it as a random join would.
  ASSERT_NE(last(2, 2004), nullptr);
  EXPECT_EQ(P::room(last(3, 2004)->body)->Id, room);
  say(2, P::joinTeam(0, 0, 10, 3, 0, room, 1));
  auto bo = P::roomPlayers(last(2, 2013)->body);
  ASSERT_TRUE(bo);
  EXPECT_EQ(bo->members.size(), 2u);
  EXPECT_EQ(P::joined(last(1, 2014)->body)->Uid, "502");
  // Cy follows an invitation: the same room id from the link.
  say(3, P::joinTeam(0, 0, 10, 3, 0, room, 1));
  ASSERT_EQ(P::roomPlayers(last(3, 2013)->body)->members.size(), 3u);

  // Ready and cancel reach the whole room.
  say(2, P::teamPrepare(1));
  say(2, P::teamPrepare(2));
  auto mark = P::userState(last(1, 2022)->body);
  EXPECT_EQ(mark->uid, "502");
  EXPECT_EQ(mark->state, 2);
  // A kick and a rejoin.
  say(1, P::kickPlayer("503", room));
  EXPECT_EQ(P::status(last(1, 2019)->body)->status, 1);
  EXPECT_EQ(*P::userId(last(3, 2020)->body), "503");
  EXPECT_EQ(*P::userId(last(2, 2020)->body), "503");
  say(3, P::joinTeam(0, 0, 10, 3, 0, room, 1));
  EXPECT_EQ(P::roomPlayers(last(3, 2013)->body)->members.size(), 3u);

  // The leader's 2023 comes back to all three as 2024 with the same ids.
  inbox.clear();
  say(1, P::runPacket(P::START_FIGHT, 1, 900));
  for (int c : {1, 2, 3}) {
    ASSERT_NE(last(c, 2024), nullptr) << c;
    auto start = P::runStart(last(c, 2024)->body);
    ASSERT_TRUE(start) << c;
    EXPECT_EQ(start->towerId, 1);
    EXPECT_EQ(start->phpTeamId, 900);
    EXPECT_EQ(start->roomId, room);
  }
  // A relayed maze event reaches the other two, a left player too.
  inbox.clear();
  say(2, P::mazeState(2, 1, "{\"cell\":7}"));
  EXPECT_EQ(last(2, 2026), nullptr);
  EXPECT_EQ(P::relay(last(3, 2026)->body)->text, "{\"cell\":7}");
  say(3, P::roomPacket(P::EXIT_FIGHT, room));
  EXPECT_EQ(*P::userId(last(1, 2030)->body), "503");
}

TEST_F(TeamMazeHallTest, AFullRoomRefusesAndALeaderWhoLeavesDissolvesIt) {
  for (int c : {1, 2, 3, 4}) say(c, P::towerPacket(P::ENTER_HALL, 2));
  say(1, P::createTeam(0, 0, 12, 7, 0, "meiyou", 0, 2));
  const int room = P::status(last(1, 2010)->body, true)->roomId;
  say(2, P::joinTeam(0, 0, 10, 3, 0, room, 2));
  say(3, P::joinTeam(0, 0, 10, 3, 0, room, 2));
  say(4, P::joinTeam(0, 0, 10, 3, 0, room, 2));
  EXPECT_EQ(P::status(last(4, 2012)->body, true)->status, 2);
  EXPECT_EQ(last(4, 2013), nullptr);
  say(1, P::roomPacket(P::EXIT_ROOM, room));
  EXPECT_NE(last(2, 2015), nullptr);
  EXPECT_EQ(P::roomValue(last(4, 2006)->body)->roomId, room);
  say(2, P::joinTeam(0, 0, 10, 3, 0, room, 2));
  EXPECT_EQ(P::status(last(2, 2012)->body, true)->status, 2) << "the room is gone";
}

// What a player's own packet makes it hear comes before the packet's reply,
// in one write with it: the leader dissolving a room hears the hall's news
// of it and then its own result there, while the hall's other players have
// the news sent apart.
// (The news written on its own reached the client before the result, and a
// headless run met the result a frame later on some runs.)
TEST(TeamMazeHallReplies, WhatTheSpeakerHearsComesInItsReplyInOrder) {
  using Frames = std::vector<std::pair<int, std::string>>;  // id and body
  auto frames = [](const std::string& bytes) {
    Frames out;
    for (size_t at = 0; at + 6 <= bytes.size();) {
      const auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])); };
      const uint32_t len = u(at) | u(at + 1) << 8 | u(at + 2) << 16 | u(at + 3) << 24;
      out.emplace_back(static_cast<int>(u(at + 4) | u(at + 5) << 8), bytes.substr(at + 6, len - 2));
      at += 4 + len;
    }
    return out;
  };
  auto ids = [](const Frames& fs) {
    std::vector<int> out;
    for (const auto& f : fs) out.push_back(f.first);
    return out;
  };
  std::vector<std::pair<int, int>> apart;  // connection and frame id
  testsupport::TeamMazeHall hall{[&](int c, const std::string& bytes) {
    for (const auto& f : frames(bytes)) apart.emplace_back(c, f.first);
  }};
  const nlohmann::json none = nlohmann::json::object();
  auto say = [&](int c, const std::string& frame) {
    const int id = static_cast<uint8_t>(frame[4]) | static_cast<uint8_t>(frame[5]) << 8;
    return frames(hall.handle(c, std::to_string(500 + c), c == 1 ? "Ann" : "Bo", id, frame.substr(6), none));
  };
  for (int c : {1, 2}) say(c, P::towerPacket(P::ENTER_HALL, 1));
  int room = -1;
  for (const auto& [id, body] : say(1, P::createTeam(1, 0, 12, 7, 0, "meiyou", 0, 1)))
    if (id == P::CREATE_RESULT)
      if (auto made = P::status(platform::ByteArray(platform::Bytes(body.begin(), body.end())), true))
        room = made->roomId;
  ASSERT_GT(room, 0);
  apart.clear();
  EXPECT_EQ(ids(say(1, P::roomPacket(P::EXIT_ROOM, room))), (std::vector<int>{P::ROOM_STATE, P::EXIT_ROOM_RESULT}));
  EXPECT_EQ(apart, (std::vector<std::pair<int, int>>{{2, P::ROOM_STATE}})) << "only the others' news goes apart";
}

}  // namespace
