#include <gtest/gtest.h>

#include <string>

#include "support/WindowedClient.h"
#include "support/world/TeamMazeHall.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

// The script's dumps from the lobby to the run's map: the campaign map, the
// towers, the hall, the room's condition, the room, and the map once its
// opening animation has given way to REFRESH.
std::string scriptToMaze(WindowedClient& client) {
  return client.scriptToLobby() + "waitfor 60000 StageView\nwait 1000\n" + client.dumpLine("map") +
         "waitfor 60000 TeamMazeMainView\nwait 800\n" + client.dumpLine("towers") +
         "waitfor 60000 JoinTeamView\nwait 800\n" + client.dumpLine("hall") +
         "waitfor 60000 mc_CreateTeamTips\nwait 500\n" + client.dumpLine("condition") +
         "waitfor 60000 TeamPrepareView\nwait 1200\n" + client.dumpLine("room") +
         "waitfor 60000 TeamMazeMapView\nwaitfor 60000 btn_refresh\nwait 500\n" + client.dumpLine("maze");
}

// The script's dumps from the map's end back to the lobby: the towers,
// the campaign map, the lobby.
std::string scriptBackToLobby(WindowedClient& client) {
  return "waitgone 60000 TeamMazeMapView\nwaitfor 60000 TeamMazeMainView\nwait 800\n" + client.dumpLine("towersAgain") +
         "waitgone 60000 TeamMazeMainView\nwait 800\n" + client.dumpLine("mapAgain") +
         "waitgone 60000 StageView\nwait 1000\n" + client.dumpLine("lobbyAgain");
}

// The clicks from the lobby to a new room: MAP, the team-maze stage, the
// first tower, CREATE, no condition. The room's tree.
nlohmann::json clickToRoom(WindowedClient& client, const nlohmann::json& lobby) {
  client.click(lobby, "btn_map");
  client.click(client.next("map", "the map button opened no map"), "mc_StagePoint7");
  client.click(client.next("towers", "the team-maze stage showed no towers"), "mc_Tower0");
  client.click(client.next("hall", "the first tower opened no hall"), "btn_create");
  client.click(client.next("condition", "CREATE asked nothing"), "btn_noCnd");
  return client.next("room", "CREATE opened no room");
}

// The run of the team maze in a window against the local world: MAP, the
// team-maze stage, the first tower, a new room that the world's two mates
// join ready, START into the map, RULES and its close, a step left (Bo
// answers with a step and a chat line), a step back (Cy answers), the
// monster on the right, the battle's result back to the map, the reward's
// card and the end screen once the last monster is gone, then RETURN from
// the towers and BACK to the lobby.
TEST(TeamMazeMapWindow, ClicksGoFromTheTeamRoomIntoTheMapThroughABattleToTheEndAndBack) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("teammaze"),
                            WindowedClient::scenario("teammazemap")});
  WindowedClient client;
  const std::string script =
      scriptToMaze(client) +
      "waitfor 60000 mc_TeamMazeIntro\nwait 500\n" + client.dumpLine("rules") +
      "waitgone 60000 mc_TeamMazeIntro\nwait 500\n" + client.dumpLine("closed") +
      "waitfor 60000 mc_chat\nwait 800\n" + client.dumpLine("left") + "waitgone 60000 mc_chat\nwait 300\n" +
      client.dumpLine("quiet") + "waitfor 60000 mc_chat\nwait 800\n" + client.dumpLine("back") +
      "waitfor 60000 mc_FightResult\nwait 800\n" + client.dumpLine("result") +
      "waitfor 60000 TeamMazeEndCount\nwaitfor 60000 AwardPopUp\nwait 800\n" + client.dumpLine("card") +
      "waitgone 60000 AwardPopUp\nwait 800\n" + client.dumpLine("end") +
      scriptBackToLobby(client);
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 720});
  nlohmann::json room = clickToRoom(client, lobby);
  ASSERT_FALSE(room.is_null());
  ASSERT_TRUE(WindowedClient::boundsOf(room, "btnStart")) << "both mates are ready";
  client.click(room, "btnStart");

  nlohmann::json maze = client.next("maze", "START opened no map");
  EXPECT_FALSE(WindowedClient::boundsOf(maze, "TeamPrepareView")) << "the room hides under the map";
  EXPECT_TRUE(WindowedClient::boundsOf(maze, "mc_left"));
  EXPECT_TRUE(WindowedClient::boundsOf(maze, "mc_right"));
  nlohmann::json rules = client.clickNext(maze, "btn_help", "rules", "RULES showed nothing");
  // The rules close with a tap anywhere on them.
  nlohmann::json closed = client.clickNext(rules, "mc_TeamMazeIntro", "closed", "the rules did not close");
  nlohmann::json left = client.clickNext(closed, "mc_left", "left", "the step left was not answered by the mate");
  EXPECT_EQ(world.gameRequests("towerdup", "Move").size(), 1u);
  EXPECT_NE(left.dump().find("On my way to the rat."), std::string::npos);
  // Bo's bubble closes, then the step back.
  client.click(client.next("quiet", "the mate's bubble did not close"), "mc_right");
  // Back next to the monster: the right arrow is now the monster's.
  nlohmann::json back = client.next("back", "the step back was not answered by the mate");
  EXPECT_EQ(world.gameRequests("towerdup", "Move").size(), 2u);
  EXPECT_NE(back.dump().find("Right behind you."), std::string::npos);
  nlohmann::json result = client.clickNext(back, "mc_right", "result", "the monster gave no battle");
  ASSERT_EQ(world.gameRequests("towerdup", "Battle").size(), 1u);
  EXPECT_EQ(world.gameRequests("towerdup", "Battle")[0].params.at("siteid"), "4");
  client.click(result, "mc_FightResult");
  // The reward's card comes up over the end screen; a click closes it.
  client.click(client.next("card", "the last monster's fall showed no reward"), "AwardPopUp");
  nlohmann::json end = client.next("end", "the reward's card did not close");
  EXPECT_EQ(world.gameRequests("towerdup", "Award").size(), 1u);
  nlohmann::json towersAgain =
      client.clickNext(end, "TeamMazeEndCount", "towersAgain", "the end screen did not close the map");
  EXPECT_EQ(testsupport::TeamMazeHall::of(world)->received(2027), 1);
  client.click(towersAgain, "btn_return");
  client.click(client.next("mapAgain", "RETURN did not close the towers"), "btn_back");
  nlohmann::json lobbyAgain = client.next("lobbyAgain", "BACK did not leave the map");
  EXPECT_TRUE(WindowedClient::boundsOf(lobbyAgain, "MainView"));
}

// A lost battle and a quit in a window: the rat wins, the leader falls once
// the fight's countdown is over, his next arrow offers the revive, the
// revive in place puts him up; QUIT and OK give the run up onto the tower
// list, RETURN and BACK lead to the lobby.
TEST(TeamMazeMapWindow, ClicksReviveAfterALostBattleThenQuitThroughTheTowersToTheLobby) {
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("teammaze"),
                            WindowedClient::scenario("teammazemap"), WindowedClient::scenario("teammazerevive")});
  WindowedClient client;
  const std::string script =
      scriptToMaze(client) +
      "waitfor 60000 mc_FightResult\nwait 800\n" + client.dumpLine("result") +
      // Back on the map; the fight's countdown runs out and he falls.
      "waitgone 60000 mc_FightResult\nwait 7000\n" + client.dumpLine("down") +
      "waitfor 60000 TeamMazeReviveTipsView\nwait 800\n" + client.dumpLine("offer") +
      "waitgone 60000 TeamMazeReviveTipsView\nwait 800\n" + client.dumpLine("up") +
      "waitfor 60000 OK\nwait 800\n" + client.dumpLine("ask") +
      scriptBackToLobby(client);
  nlohmann::json lobby;
  CARD_START_TO_LOBBY(lobby, client, world, script, {1280, 720});
  nlohmann::json room = clickToRoom(client, lobby);
  ASSERT_FALSE(room.is_null());
  client.click(room, "btnStart");
  // The rat on the right wins.
  client.click(client.next("maze", "START opened no map"), "mc_right");
  client.click(client.next("result", "the monster gave no battle"), "mc_FightResult");
  client.click(client.next("down", "the battle did not go back to the map"), "mc_left");
  nlohmann::json offer = client.next("offer", "the fallen leader's arrow offered no revive");
  EXPECT_EQ(world.gameRequests("towerdup", "Move").size(), 0u);
  EXPECT_EQ(world.gameRequests("towerdup", "GetReviveCash").size(), 1u);
  nlohmann::json up = client.clickNext(offer, "btn_Legion", "up", "the revive did not close");
  ASSERT_EQ(world.gameRequests("towerdup", "Revive").size(), 1u);
  EXPECT_EQ(world.gameRequests("towerdup", "Revive")[0].params.at("type"), "2");
  client.click(up, "btn_return");
  client.click(client.next("ask", "QUIT asked nothing"), "OK");
  nlohmann::json towersAgain = client.next("towersAgain", "OK did not close the map");
  EXPECT_EQ(world.gameRequests("towerdup", "Quit").size(), 1u);
  EXPECT_EQ(world.gameRequests("towerdup", "Award").size(), 0u);
  EXPECT_EQ(testsupport::TeamMazeHall::of(world)->received(2029), 1);
  client.click(towersAgain, "btn_return");
  client.click(client.next("mapAgain", "RETURN did not close the towers"), "btn_back");
  nlohmann::json lobbyAgain = client.next("lobbyAgain", "BACK did not leave the map");
  EXPECT_TRUE(WindowedClient::boundsOf(lobbyAgain, "MainView"));
}

}  // namespace
