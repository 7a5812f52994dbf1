#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::factionBattle {

// What the faction battle controller asks of its one full screen: the
// panel switch, the figures it redraws once a second, the map overlay's
// phase title, buttons, winner banner and buff badges, and the castle
// map's castles and marker. The screen draws; the controller keeps the
// state. Every call has a harmless default so that a screen draws only
// what it has.
class FactionScreen : public ria::ViewComponent {
 public:
  using Json = platform::Json;

  // Panel states.
  static constexpr int UI_BATTLE_SIGN_UP = 0;
  static constexpr int UI_BATTLE_VIEW = 1;
  static constexpr int UI_BATTLE_OVER_VIEW = 2;
  static constexpr int UI_TOOLS_SHOP = 3;
  static constexpr int UI_MYSTERY_SHOP = 4;
  static constexpr int UI_PLAYERS_LIST = 5;

  virtual void updateStatus(int state) { status_ = state; }
  virtual int getStatus() const { return status_; }
  virtual void update() {}
  virtual void updateCollectTime() {}
  virtual void updateFactionBattleTime() {}
  virtual void updatePlayerInfo() {}
  virtual void updateUserMilitary() {}
  virtual void updateFactionInfoBar() {}
  virtual void updateOverPanel() {}
  virtual void countMapToolTime() {}
  virtual void updateCash() {}
  virtual void setFactionPlayersInfo(const Json& /*answer*/, int /*camp*/) {}
  virtual void updateMysteryShopItems(const Json& /*answer*/) {}
  virtual void showBuff(const Json& /*buffs*/) {}

  // The map overlay: the phase title, the waiting notes (faction,
  // cross-server), the button set by status, the winner banner and the
  // three buff badges (attack, health, attack and health).
  virtual void setPhaseTitle(const std::string& /*text*/) {}
  virtual void setWaitingTips(bool /*faction*/, bool /*crossServer*/) {}
  virtual void setBtnStatus(int /*status*/) {}
  virtual void playResult(const std::string& /*winnerName*/) {}
  virtual void setBuffIcon(const std::array<bool, 3>& /*flags*/) {}
  virtual void openAllMapPointInfo() {}
  virtual void closeAllMapPointInfo() {}

  // The castle map: castles again from the controller's table, the marker
  // placed (animate: a walk home is shown as a walk), and a walk after a
  // granted move.
  virtual void updateCastleData() {}
  virtual void setPlayerPos(int /*castleId*/, bool /*animate*/ = true) {}
  virtual void walkPlayerTo(int /*castleId*/) {}

  // The battle's chat onto the screen: place moves its window and tip into
  // the container given. The map screen takes it onto its map overlay.
  virtual void takeChat(const std::function<void(platform::DisplayObjectContainer*)>& place) { place(this); }

  virtual void dispose() {}

 private:
  int status_ = UI_BATTLE_SIGN_UP;
};

}  // namespace card::factionBattle
