#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "card/vo/teamMaze/TeamVo.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace card::util {
class VerticalAchSlide;
}

namespace card::teamMaze {

// The condition popup of a legion member who creates a room: anyone may
// join, or only the legion.
class CreateTeamTipsView : public platform::Sprite {
 public:
  CreateTeamTipsView();
  void show(platform::DisplayObjectContainer& on);
  void hide();

 private:
  void tapped(platform::DisplayObject* target);
};

// The team list of a tower's hall: the tower, its rewards and the hall's
// rooms as the last redraw left them. From here the player creates a
// room, joins the chosen one or a random open one, opens the day rank, the
// deck editor or the card shop, or leaves the hall.
class JoinTeamView : public ria::ViewComponent {
 public:
  static constexpr double kListWidth = 490;
  static constexpr double kListHeight = 500;
  static constexpr int kVisibleRows = 12;
  static constexpr int kRowGap = 2;

  JoinTeamView();
  ~JoinTeamView() override;

  bool isShow = false;
  platform::Json towerData = platform::Json::object();
  // The room of the row last tapped.
  std::optional<TeamVo> joinTarget;

  void show();
  void hide();
  void initTeam();
  // The rooms the player may join at random: not full, and open to anyone
  // or to the player's legion.
  static std::vector<TeamVo> joinable(const std::vector<TeamVo>& rooms, int32_t legionId);
  void randomJoin();
  CreateTeamTipsView& tips() { return *tips_; }
  // The rows on screen, in order.
  std::vector<platform::Sprite*> rows() const;

 private:
  void tapped(platform::DisplayObject* target);
  void selectRow(platform::Sprite* row);

  platform::Sprite* mc_ = nullptr;
  util::VerticalAchSlide* list_ = nullptr;
  CreateTeamTipsView* tips_ = nullptr;
  platform::Sprite* selected_ = nullptr;
  uint64_t frameListener_ = 0;
};

}  // namespace card::teamMaze
