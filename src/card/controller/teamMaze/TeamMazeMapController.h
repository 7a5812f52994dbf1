#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/view/teamMaze/OnMainScreen.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::teamMaze {

class TeamMazeMapView;
class TeamMazeReviveTipsView;
class TeamMazeEndCount;
class TeamRole;

// The team maze's map: owns the map screen, the revive popup and the end
// screen; keeps the run's three flags (on the map, watching a battle, reward
// taken), asks for the reward once, leaves the run, takes the battle's hand
// back after a maze fight and passes the lobby's second tick to the map.
// The lobby's packets reach it through mapPacket and its own go out through
// Hooks::sendPacket; the lobby frames both.
class TeamMazeMapController : public ria::Controller<TeamMazeMapController> {
 public:
  // Packets of the run on the chat connection.
  static constexpr int16_t kStartFight = 2023, kRunStarts = 2024, kMazeState = 2025, kMazeRelay = 2026,
                           kEndFight = 2027, kExitFight = 2029, kMateLeft = 2030;

  struct Hooks {
    // Sends one run packet with its fields, framed by the lobby:
    // 2023 and 2027 {towerId, phpTeamID}; 2025 {code, count, text};
    // 2029 {roomId}. Dropped by the lobby while the chat is down.
    std::function<void(int16_t id, const platform::Json& fields)> sendPacket;
    // The user ids of the room's members, leader first.
    std::function<std::vector<std::string>()> roomMembers;
    // The lobby's team room hides when the map is drawn.
    std::function<void()> hideTeamRoom;
    // The tower list is asked for again when the map closes over it.
    std::function<void()> refreshTowerList;
    // The chat window shows again when the map closes.
    std::function<void()> showChat;
    // The deck editor opens over the map.
    std::function<void()> editDeck;
    // The clip the screens go onto (default the application's main clip).
    std::function<platform::DisplayObjectContainer*()> mainClip;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();
  static const ria::ActionTable<TeamMazeMapController>& actions();

  TeamMazeMapController();
  ~TeamMazeMapController() override;

  bool hasRequestAward = false;
  bool onTeamMazeMap = false;
  bool onBattle = false;

  TeamMazeMapView* teamMazeMapView() const;
  TeamMazeReviveTipsView* teamMazeReviveTipsView() const;
  TeamMazeEndCount* teamMazeEndCount() const;
  platform::DisplayObjectContainer* mainClip() const;

  // One packet of the lobby for the map: 2024 {towerId, phpTeamID, roomId},
  // 2026 {uid, nickName, code, count, text}, 2030 {uid}; others ignored.
  void mapPacket(int16_t id, const platform::Json& fields);
  // Sends one of the run's packets through the lobby.
  void sendPacket(int16_t id, const platform::Json& fields);

  void requestAward();
  void requestAwardRes(const platform::Json& answer);
  // An Award answer with status 2: the next trigger may ask again.
  void awardRefused() { awardInFlight_ = false; }
  void reviveRole(const std::string& uid);
  void removeRole(const std::string& uid);
  void addMonsterCountDown(int cell, int seconds);
  bool judgeMonsterCountDown(int cell) const;
  void addRoleCountDown(const std::string& uid, int seconds);
  void addRoleFightExt(const std::string& uid, const platform::Json& outcome);
  std::string getRoleNameByUid(const std::string& uid) const;
  void showChatByUid(const std::string& uid, const std::string& text);
  // A member of the run on the map now (a relay's sender must be one).
  bool isRoleOnMap(const std::string& uid) const;
  void exitFight();
  void checkSelfFightExt();
  void eixtTeamMaze();
  void eixtTeamMazeRes(const platform::Json& answer);
  void minusCount();
  // The main loop's per-frame call: the map's opening animation.
  void update();
  // The map was drawn or closed.
  void mapDrawn();
  void mapClosed();

  // Shows the revive popup with its price.
  void showRevive(int price);

 private:
  std::vector<TeamRole*> rolesOf(const std::string& uid) const;
  TeamRole* monsterOn(int cell) const;

  bool awardInFlight_ = false;
  std::unique_ptr<OnMainScreen<TeamMazeMapView>> map_;
  std::unique_ptr<OnMainScreen<TeamMazeReviveTipsView>> revive_;
  std::unique_ptr<OnMainScreen<TeamMazeEndCount>> end_;

  friend class TeamMazeMapView;
  friend class TeamMazeEndCount;
  friend class TeamMazeReviveTipsView;
};

}  // namespace card::teamMaze
