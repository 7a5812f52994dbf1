#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "card/view/teamMaze/KeptScreen.h"
#include "card/vo/teamMaze/TeamVo.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::teamMaze {

class TeamMazeMainView;
class JoinTeamView;
class TeamPrepareView;
class TeamMazeRankView;

// The team-maze lobby's context and its requests: the tower and room the
// player is in, the maze team id of a run being started, the last chat
// invitation, the four lobby screens, and the game server's maze team id,
// day rank and join check. What the map of a run does is reached through
// the hooks.
class TeamMazeController : public ria::Controller<TeamMazeController> {
 public:
  struct Hooks {
    // The leader's start: the maze team id is known; the map screen takes
    // the tower, the room and the team id and the map model posts its entry
    // request (whose answer sends 2023).
    std::function<void(int32_t towerId, int32_t roomId, int32_t phpTeamId)> createTower;
    // 2024 reached the player: the map screen takes the run and the map
    // model enters the maze.
    std::function<void(int32_t towerId, int32_t roomId, int32_t phpTeamId)> enterTower;
    // 2026: a maze event a team mate relayed.
    std::function<void(const std::string& uid, const std::string& name, int32_t code, int32_t count,
                       const std::string& text)>
        stateReceive;
    // 2030: a team mate left the maze.
    std::function<void(const std::string& uid)> removeRole;
    // The lobby hub's showUIAction (the deck editor, the card shop).
    std::function<void(int entrance)> showUIAction;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();
  // Start-up: the campaign's way in, the chat's packets, loss and
  // invitation links, and the lobby hub's screens.
  static void installServices();
  // The seams between the lobby and the map of a run, both ways.
  static void installMapServices();

  TeamMazeController();
  ~TeamMazeController() override;

  // --- context
  platform::Json currentTower = platform::Json::object();
  TeamVo currentTeam;
  int32_t currentPHPTeamId = 0;
  TeamVo ChatTeam;
  platform::Json CharTower = platform::Json::object();
  platform::Json joinPHPData = platform::Json::object();

  // The tower id of a tower object.
  static int32_t towerId(const platform::Json& tower);
  int32_t currentTowerId() const { return towerId(currentTower); }
  // The pass experience of a tower: passexp, or "pas**p" when that is not
  // set.
  static std::string passExp(const platform::Json& tower);
  // A localised text of the lobby.
  static std::string lang(const std::string& key);

  // --- screens, each made once and kept.
  TeamMazeMainView& mainView();
  JoinTeamView& joinTeamView();
  TeamPrepareView& teamPrepareView();
  TeamMazeRankView& teamMazeRankView();
  bool mainViewMade() const { return main_.ptr() != nullptr; }
  // Puts a lobby screen on top of the lobby's container, or takes it off.
  void place(TeamMazeMainView& view, bool on);
  void place(JoinTeamView& view, bool on);
  void place(TeamPrepareView& view, bool on);
  void place(TeamMazeRankView& view, bool on);
  // Where the lobby's screens go.
  static platform::DisplayObjectContainer* container();
  // The tower choice counts as showing: test A (the campaign screen exists
  // and the tower choice is visible) or test B (the tower choice is on the
  // display list and visible).
  bool towerChoiceShowing(bool testA) const;

  // --- requests and answers
  void showMazeList(const platform::Json& answer);
  void getPHPTeamId();
  void getPHPTeamIdRes(const platform::Json& answer);
  void getDayRank(int32_t towerId);
  void getDayRankRes(const platform::Json& answer);
  // A tapped "teammaze_" link: everything after the prefix.
  void getChatInvite(const std::string& payload);
  void jionTeamRes(const platform::Json& answer);
  void chatEnterHall();

  // --- the invitation
  // The link payload of the room the player leads in the tower shown.
  static std::string invitePayload(const platform::Json& tower, const TeamVo& team);
  // The chat line that carries it.
  static std::string inviteLine(const platform::Json& tower, const TeamVo& team);
  // Sends the line (legion channel for a legion-only room, else the world
  // channel); true when it went out.
  bool sendInvite();

  // Back to nothing (tests).
  void reset();

 private:
  KeptScreen<TeamMazeMainView> main_;
  KeptScreen<JoinTeamView> join_;
  KeptScreen<TeamPrepareView> prepare_;
  KeptScreen<TeamMazeRankView> rank_;
};

}  // namespace card::teamMaze
