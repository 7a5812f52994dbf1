#pragma once
#include <memory>

#include "card/vo/stage/StageVo.h"
#include "platform/core/Json.h"
#include "platform/display/Sprite.h"

namespace card::teamMaze {

// The tower choice: the four towers of the team maze with their lock state
// and today's rewarded tries, the daily opening periods and the name of the
// stage it was opened from. A tap on an open tower enters its hall (after a
// warning when no reward is left).
class TeamMazeMainView : public platform::Sprite {
 public:
  TeamMazeMainView();
  ~TeamMazeMainView() override;

  // The tower list answer last shown.
  const platform::Json& data() const { return _data; }
  void init(const platform::Json& answer);
  void showUI();
  void hideUI();
  // Does nothing: the stage's name comes from the stage record the lobby
  // model keeps.
  void setStageName(const stage::StageVo&) {}
  void onTower(int place);

  // "10:00 - 11:00  14:00 - 15:00  " of the periods 1 to 3.
  static std::string openTimes(const platform::Json& openPeriod);

 private:
  void tapped(platform::DisplayObject* target);
  void setStageNamePicture();

  platform::Json _data = platform::Json::object();
  platform::Sprite* mc_ = nullptr;
};

}  // namespace card::teamMaze
