#include <gtest/gtest.h>

#include "TeamMazeFixture.h"

namespace teammazetest {
namespace {

class TeamMazeModelTest : public TeamMazeTest {};

TEST_F(TeamMazeModelTest, EveryClientPacketIsWrittenWholeToTheByte) {
  openTowers();
  sent.clear();
  const std::string run = hex("{\"towerId\":1,\"phpTeamID\":900}");
  const struct {
    const char* what;
    std::function<void(TeamMazeModel&)> send;
    std::string bytes;
  } cases[] = {
      {"enter hall", [](TeamMazeModel& m) { m.enterHall(1); }, "04000000d0070100"},
      {"room list", [](TeamMazeModel& m) { m.getAllTeam(1); }, "04000000d2070100"},
      {"leave hall", [](TeamMazeModel& m) { m.exitHall(1); }, "04000000d7070100"},
      {"create", [](TeamMazeModel& m) { m.createTeam(0, 1); },
       "1c000000d907" "0100" "00000000" "0c00" "0700" "00000000" "0600" "6d6569796f75" "0000" "0100"},
      {"join", [](TeamMazeModel& m) { m.joinTeam(42, 1); },
       "16000000db07" "0100" "00000000" "0c00" "0700" "00000000" "2a000000" "0100"},
      {"leave room", [](TeamMazeModel& m) { m.exitRoom(42); }, "06000000df072a000000"},
      {"kick", [](TeamMazeModel& m) { m.kickPlayer("77", 42); }, "0a000000e207" "0200" "3737" "2a000000"},
      {"ready", [](TeamMazeModel& m) { m.teamPrepare(1); }, "04000000e5070100"},
      {"cancel", [](TeamMazeModel& m) { m.teamPrepare(2); }, "04000000e5070200"},
      {"start", [](TeamMazeModel& m) { m.startFight(1, 900); }, "21000000e7071d00" + run},
      {"relay", [](TeamMazeModel& m) { m.mazeState(2, 1, "ab"); }, "0c000000e907" "0200" "01000000" "0200" "6162"},
      {"end", [](TeamMazeModel& m) { m.endFight(1, 900); }, "21000000eb071d00" + run},
      {"left maze", [](TeamMazeModel& m) { m.exitFight(42); }, "06000000ed072a000000"},
  };
  for (const auto& c : cases) {
    sent.clear();
    c.send(model());
    ASSERT_EQ(sent.size(), 1u) << c.what;
    EXPECT_EQ(hex(sent[0]), c.bytes) << c.what;
  }
}

TEST_F(TeamMazeModelTest, ServerBodiesReadBackFieldByField) {
  auto bytes = [](const std::string& s) { return platform::ByteArray(platform::Bytes(s.begin(), s.end())); };
  auto rooms = TeamMazePackets::roomList(bytes(F::i16(2) + T::room(7, "9", "Bo", 33, "Owls", 1, 2) +
                                               T::room(-3, "", "Cy\xc3\xa9", 0, "meiyou", 0, 3)));
  ASSERT_TRUE(rooms);
  ASSERT_EQ(rooms->size(), 2u);
  EXPECT_EQ((*rooms)[0], (TeamVo{7, "9", "Bo", 33, "Owls", 1, 2}));
  EXPECT_EQ((*rooms)[1], (TeamVo{-3, "", "Cy\xc3\xa9", 0, "meiyou", 0, 3}));

  auto players = TeamMazePackets::roomPlayers(
      bytes(F::i16(2) + F::i32(42) + F::i16(5) + T::member("9", "Bo", 1, 2, 1, 10023, 30, 4) + T::member("8", "Di", 0, 1)));
  ASSERT_TRUE(players);
  EXPECT_EQ(players->roomId, 42);
  EXPECT_EQ(players->mapId, 5);
  ASSERT_EQ(players->members.size(), 2u);
  EXPECT_EQ(players->members[0], (card::teamMaze::PrepareVo{"9", "Bo", 1, 10023, 30, 4, 1, 2}));

  auto start = TeamMazePackets::runStart(bytes(T::runStart(2, 900, 42)));
  ASSERT_TRUE(start);
  EXPECT_EQ(start->towerId, 2);
  EXPECT_EQ(start->phpTeamId, 900);
  EXPECT_EQ(start->roomId, 42);
  auto relay = TeamMazePackets::relay(bytes(F::str("9") + F::str("Bo") + F::i16(3) + F::i32(1) + F::str("x|y")));
  ASSERT_TRUE(relay);
  EXPECT_EQ(relay->text, "x|y");
  EXPECT_EQ(relay->code, 3);

  // Cut short, a negative or oversized count, a string longer than the
  // body: nothing is read.
  TeamMazePackets::maxRooms = 2;
  const std::string full = F::i16(1) + T::room(7, "9", "Bo");
  for (const std::string& bad : {full.substr(0, full.size() - 1), F::i16(-1), F::i16(3) + T::room(1, "a", "b"),
                                 F::i16(1) + F::i32(7) + F::i16(500) + "9"})
    EXPECT_FALSE(TeamMazePackets::roomList(bytes(bad))) << hex(bad);
  EXPECT_FALSE(TeamMazePackets::roomPlayers(bytes(F::i16(4) + F::i32(42) + F::i16(5))));
  EXPECT_FALSE(TeamMazePackets::runStart(bytes(F::str("not json") + F::i32(1))));
  EXPECT_FALSE(TeamMazePackets::runStart(bytes(F::str("{\"towerId\":1}"))));
}

TEST_F(TeamMazeModelTest, TheHallListIsKeptInNumericOrderAndOnlyWhileTheTeamListShows) {
  openTowers();
  const std::string list = F::i16(3) + T::room(12, "1", "A") + T::room(3, "2", "B") + T::room(7, "3", "C");
  pack(2003, list);
  EXPECT_TRUE(model().roomArr.empty()) << "the team list is hidden and no invitation waits";
  enterHall(list);
  ASSERT_TRUE(lobby().joinTeamView().isShow);
  std::vector<int> ids;
  for (const TeamVo& r : model().roomArr) ids.push_back(r.Id);
  EXPECT_EQ(ids, (std::vector<int>{3, 7, 12}));
  EXPECT_EQ(lobby().joinTeamView().rows().size(), 3u);

  pack(2004, T::room(5, "4", "D"));
  pack(2005, F::i32(7) + F::i16(2));
  pack(2006, F::i32(12) + F::i16(1));
  pack(2006, F::i32(3) + F::i16(0));
  ids.clear();
  for (const TeamVo& r : model().roomArr) ids.push_back(r.Id);
  EXPECT_EQ(ids, (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(model().roomArr[2].Unum, 2);
  EXPECT_EQ(lobby().joinTeamView().rows().size(), 3u) << "rows change only at the next redraw";

  // A malformed packet changes nothing.
  pack(2004, T::room(9, "4", "D").substr(0, 6));
  pack(2003, F::i16(-2));
  EXPECT_EQ(model().roomArr.size(), 3u);
}

TEST_F(TeamMazeModelTest, CreatingARoomOpensItAsLeaderOrSaysWhyNot) {
  openTowers();
  enterHall();
  const struct {
    int status;
    const char* message;
  } refused[] = {{2, "the details were wrong"}, {3, "you already have one"}, {4, "The hall is full"}, {5, nullptr}};
  for (const auto& r : refused) {
    pack(2010, F::i16(static_cast<int16_t>(r.status)) + F::i32(0));
    h.frame();
    if (r.message) {
      EXPECT_TRUE(dialogShows(r.message)) << r.status;
      tapDialog();
      h.frame();
    } else {
      EXPECT_TRUE(dialogs().empty()) << r.status;
    }
    EXPECT_TRUE(lobby().joinTeamView().isShow);
  }
  model().createTeam(0, 1);
  EXPECT_EQ(lobby().currentTeam, (TeamVo{0, "500123", "Ann", 0, "meiyou", 0, 1}));
  pack(2010, F::i16(1) + F::i32(42));
  EXPECT_EQ(lobby().currentTeam.Id, 42);
  TeamPrepareView& room = lobby().teamPrepareView();
  EXPECT_NE(room.parent(), nullptr);
  EXPECT_FALSE(lobby().joinTeamView().isShow);
  ASSERT_EQ(room.prepareVec.size(), 1u);
  EXPECT_EQ(room.prepareVec[0].avatarLv, 7);
  EXPECT_TRUE(room.control("btnStart")->visible()) << "a leader alone may start";
}

TEST_F(TeamMazeModelTest, AJoinerSeesTheLeaderFirstAndLeavesByTheRightWay) {
  openTowers();
  enterHall(F::i16(1) + T::room(42, "9", "Bo"));
  pack(2013, F::i16(2) + F::i32(42) + F::i16(1) + T::member("500123", "Ann", 0, 2) + T::member("9", "Bo", 1, 2));
  TeamPrepareView& room = lobby().teamPrepareView();
  ASSERT_EQ(room.prepareVec.size(), 2u);
  EXPECT_EQ(room.prepareVec[0].Uid, "9");
  EXPECT_FALSE(room.control("btn_kickTeammate")->visible());
  EXPECT_TRUE(room.control("btn_prepare")->visible());

  // Removed by the leader: after the tip, back into the hall since the
  // tower choice is showing... only with the campaign screen there (test
  // A); without it the player leaves the hall.
  sent.clear();
  pack(2020, F::str("500123"));
  h.frame();
  EXPECT_TRUE(dialogShows("The leader removed you"));
  EXPECT_TRUE(sent.empty());
  tapDialog();
  h.frame();
  EXPECT_EQ(sentIds(), (std::vector<int>{2007}));
  EXPECT_EQ(room.parent(), nullptr);

  // The leader leaves: test B counts the tower choice as showing.
  pack(2013, F::i16(2) + F::i32(42) + F::i16(1) + T::member("9", "Bo", 1, 2) + T::member("500123", "Ann", 0, 2));
  sent.clear();
  pack(2017, F::str("9"));
  h.frame();
  EXPECT_TRUE(dialogShows("The leader dissolved"));
  tapDialog();
  h.frame();
  EXPECT_EQ(sentIds(), (std::vector<int>{2000}));

  // Own id in 2030 and state 3 in 2022 change nothing; neither does an
  // unknown id.
  int removed = 0;
  TeamMazeController::hooks().removeRole = [&](const std::string&) { ++removed; };
  pack(2030, F::str("500123"));
  pack(2030, F::str("9"));
  pack(2099, "");
  EXPECT_EQ(removed, 1);
  TeamMazeController::hooks().removeRole = nullptr;
}

TEST_F(TeamMazeModelTest, WithTheChatDownNothingIsSentAndTheRoomRecordStays) {
  openTowers();
  lobby().currentTeam = TeamVo{5, "1", "Old", 0, "meiyou", 0, 2};
  up = false;
  model().createTeam(0, 1);
  model().enterHall(1, true);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(lobby().currentTeam.Uname, "Old");
  EXPECT_TRUE(model().IsChat);

  // The connection lost in a room: said, and the lobby closes.
  up = true;
  model().IsChat = false;
  enterHall();
  pack(2010, F::i16(1) + F::i32(42));
  model().connectionLost();
  h.frame();
  EXPECT_TRUE(dialogShows("connection to the team hall was lost"));
  EXPECT_EQ(lobby().teamPrepareView().parent(), nullptr);
  EXPECT_FALSE(lobby().joinTeamView().isShow);
}

TEST_F(TeamMazeModelTest, TheRunStartReachesTheMapWithItsIds) {
  std::vector<int> got;
  TeamMazeController::hooks().enterTower = [&](int tower, int room, int tid) { got = {tower, room, tid}; };
  pack(2024, T::runStart(2, 900, 42));
  EXPECT_EQ(got, (std::vector<int>{2, 42, 900}));
  std::string relayed;
  TeamMazeController::hooks().stateReceive = [&](const std::string& uid, const std::string&, int code, int,
                                                 const std::string& text) {
    relayed = uid + ":" + std::to_string(code) + ":" + text;
  };
  pack(2026, F::str("9") + F::str("Bo") + F::i16(1) + F::i32(1) + F::str("{}"));
  EXPECT_EQ(relayed, "9:1:{}");
  TeamMazeController::hooks().enterTower = nullptr;
  TeamMazeController::hooks().stateReceive = nullptr;
}

}  // namespace
}  // namespace teammazetest
