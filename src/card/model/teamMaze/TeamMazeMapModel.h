#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace card::teamMaze {

// The team maze's map requests ("towerdup.php"), their answers by status,
// and the relay of the player's own applied answers to his team mates
// (code 1 chat, 2 move, 3 battle, 4 revive) and the replay of theirs.
// A replay never relays again, never starts a battle and never changes
// cash or coins: a mate's chest reloads the profile instead.
class TeamMazeMapModel : public ria::Model<TeamMazeMapModel> {
 public:
  static constexpr int kMoveLeft = 1, kMoveRight = 2, kMoveUp = 3, kMoveDown = 4;
  static constexpr int16_t kRelayChat = 1, kRelayMove = 2, kRelayBattle = 3, kRelayRevive = 4;

  // Entry requests of a run: the leader's first InTower (its answer starts
  // the run with packet 2023) and every member's InTower, whose record
  // draws the map (also the refresh). One member's entry at a time: another
  // while one is on its way (a repeated packet 2024, a refresh) is dropped,
  // as the answer on its way draws the map.
  void createTower(int tid, int did);
  void enterTower(int tid, int did);
  void doMove(int tid, int did, int cseat, int nseat, int type);
  void doFight(int tid, int did, int siteid);
  void getReviveCash();
  void doRevive(int type);
  void RecoverSta();
  void requestAward();

  void createTowerRes(const platform::Json& answer);
  void enterTowerRes(const platform::Json& answer);
  void doMoveRes(const platform::Json& answer, bool relayed = false);
  void doFightRes(const platform::Json& answer, bool relayed = false);
  void reviveRes(const platform::Json& answer, bool relayed = false);
  void getReviveCashRes(const platform::Json& answer);
  void RecoverStaRes(const platform::Json& answer);
  void requestAwardRes(const platform::Json& answer);

  // Relays a chat line (code 1), trimmed and capped.
  void sendChatMessage(const std::string& text);
  // One relay of a mate (packet 2026). Taken only while a map is up and
  // only from a member on it; a text that is too long or does not parse is
  // dropped with a debug-log line.
  void stateReceive(const std::string& uid, const std::string& nickName, int code, int count, const std::string& text);

 private:
  // Statuses 2, 4 and 5 of Move and Battle; true when the answer stops there.
  bool stoppedByStatus(const platform::Json& answer);
  void placeStance(const platform::Json& stance);
  void relay(int16_t code, const std::string& text);

  // Alive while the member's entry request is on its way, however it ends.
  std::weak_ptr<const void> entryOnItsWay_;
};

}  // namespace card::teamMaze
