#pragma once
#include <string>
#include <vector>

#include "card/vo/teamMaze/TeamVo.h"
#include "platform/core/Json.h"
#include "platform/time/Timer.h"
#include "ria/view/ViewComponent.h"

namespace card::teamMaze {

// The team room: up to three players with portrait, name, level,
// proficiency and ready state. The leader invites through the chat,
// removes a player, dissolves the room and starts once every other player
// is ready; a member marks themselves ready or not and leaves. Every
// change of the room arrives as a packet.
class TeamPrepareView : public ria::ViewComponent {
 public:
  static constexpr double kPrepareDelayMs = 5000;
  static constexpr double kInviteDelayMs = 10000;

  TeamPrepareView();
  ~TeamPrepareView() override;

  int32_t _teamId = 0;
  platform::Json towerData = platform::Json::object();
  std::vector<PrepareVo> prepareVec;
  bool isLeader = false;
  // The player chosen for removal; "-1" for none.
  std::string _uid = "-1";

  void initLeader(int32_t roomId);
  void initMember(int32_t roomId, const std::vector<PrepareVo>& players);
  void newJoin(const PrepareVo& player);
  void otherLeft(const std::string& uid);
  void prepareOrCancel(const std::string& uid, int32_t state);
  void showPrepareCancel(int32_t state);
  void show();
  void hide();

  // The start sequence: the maze team id, then the map's entry request.
  void createTower();
  void createTowerRes(const platform::Json& data);

  // The player slots as drawn (tests).
  platform::DisplayObjectContainer* slot(int i) const;
  platform::DisplayObject* control(const char* name) const;

 private:
  void open(int32_t roomId);
  void redraw();
  void tapped(platform::DisplayObject* target);
  void tapSlot(int index);
  void askStart();
  void askDissolve();
  void stopDelays();

  platform::Sprite* mc_ = nullptr;
  platform::Timer prepareDelay_;
  platform::Timer inviteDelay_;
  int32_t pendingState_ = 0;
};

}  // namespace card::teamMaze
