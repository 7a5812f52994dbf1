#include "TeamMazeFixture.h"

#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/view/teamMaze/TeamMazeMapView.h"

namespace teammazetest {

using card::teamMaze::TeamMazeMapController;

// The lobby and the map joined as start-up joins them: what the map sends
// goes out as the lobby's frames, and the room it names is the lobby's.
class TeamMazeSeamsTest : public TeamMazeTest {
 protected:
  void SetUp() override {
    TeamMazeTest::SetUp();
    lobbyHooks = TeamMazeController::hooks();
    mapHooks = TeamMazeMapController::hooks();
    TeamMazeController::installMapServices();
    TeamMazeMapController::hooks().mainClip = [this] { return main; };
  }
  void TearDown() override {
    TeamMazeController::hooks() = lobbyHooks;
    TeamMazeMapController::hooks() = mapHooks;
    TeamMazeTest::TearDown();
  }
  TeamMazeController::Hooks lobbyHooks;
  TeamMazeMapController::Hooks mapHooks;
};

TEST_F(TeamMazeSeamsTest, TheMapsPacketsGoOutAsTheLobbysFramesAndTheRoomIsNamedLeaderFirst) {
  TeamMazeMapController& map = TeamMazeMapController::getInstance();
  map.sendPacket(TeamMazeMapController::kStartFight, Json{{"towerId", 2}, {"phpTeamID", 900}});
  map.sendPacket(TeamMazeMapController::kMazeState, Json{{"code", 2}, {"count", 1}, {"text", "{\"a\":1}"}});
  map.sendPacket(TeamMazeMapController::kEndFight, Json{{"towerId", 2}, {"phpTeamID", 900}});
  map.sendPacket(TeamMazeMapController::kExitFight, Json{{"roomId", 42}});
  // Not one of the run's packets: nothing goes out.
  map.sendPacket(2015, Json{{"roomId", 42}});
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(hex(sent[0]), hex(TeamMazePackets::runPacket(TeamMazePackets::START_FIGHT, 2, 900)));
  EXPECT_EQ(hex(sent[1]), hex(TeamMazePackets::mazeState(2, 1, "{\"a\":1}")));
  EXPECT_EQ(hex(sent[2]), hex(TeamMazePackets::runPacket(TeamMazePackets::END_FIGHT, 2, 900)));
  EXPECT_EQ(hex(sent[3]), hex(TeamMazePackets::roomPacket(TeamMazePackets::EXIT_FIGHT, 42)));

  // A member's view of a room whose leader is listed second.
  openTowers();
  enterHall();
  pack(2013, F::i16(3) + F::i32(42) + F::i16(1) + T::member("9", "Bo", 0, 1) + T::member("7", "Di", 1, 2) +
                 T::member("500123", "Ann", 0, 2));
  EXPECT_EQ(TeamMazeMapController::hooks().roomMembers(), (std::vector<std::string>{"7", "9", "500123"}));
  // The map drawn over the room takes the room and the hall away.
  TeamMazeMapController::hooks().hideTeamRoom();
  EXPECT_EQ(lobby().teamPrepareView().parent(), nullptr);
  EXPECT_FALSE(lobby().joinTeamView().isShow);
}

// Packet 2024 reaching the lobby opens the map for that run: its ids are
// the packet's and the map's entry goes to the game server.
TEST_F(TeamMazeSeamsTest, TheRunsStartReachesTheMapWithItsIds) {
  answer("InTower", Json{{"status", 1}, {"data", Json::object()}});
  pack(2024, T::runStart(3, 77, 42));
  card::teamMaze::TeamMazeMapView* view = TeamMazeMapController::getInstance().teamMazeMapView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->currentTowerId, 3);
  EXPECT_EQ(view->currentPHPTeamId, 77);
  EXPECT_EQ(view->currentTeamId, 42);
  ASSERT_TRUE(waitFor([&] { return requests("InTower") == 1; }));
  const auto entry = http.requestsTo("/towerdup.php").back();
  EXPECT_EQ(entry.param("tid"), "77");
  EXPECT_EQ(entry.param("did"), "3");
  ASSERT_TRUE(waitFor([&] { return view->hasInit; }));
  view->hide();
}

}  // namespace teammazetest
