#pragma once
#include <string>

#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
class Sprite;
}  // namespace platform

namespace card::stage {
class StageVo;
}

namespace card::maze {

// The frame of the maze board: the maze stage's title and the three
// counters (layer, boxes, monsters). The player acts on the board and leaves
// by the bottom bar's back button; the screen itself has no controls.
class MazeView : public ria::ViewComponent {
 public:
  MazeView();
  ~MazeView() override;
  const char* className() const override { return "MazeView"; }

  // The title plate of the maze stage; none without a stage.
  void setCurMazeName(const stage::StageVo* stage);
  // Each counter stands against its right-hand neighbour as it stands now,
  // so the controller sets them right to left: monsters, treasure, layer.
  void setLayerNum(const std::string& text);
  void setTreasureNum(const std::string& text);
  void setMonsterNum(const std::string& text);
  void dispose() override;

  platform::TextField* txt_layer = nullptr;
  platform::TextField* txt_treasure = nullptr;
  platform::TextField* txt_monster = nullptr;

 private:
  void setCounter(platform::TextField* field, const std::string& key, const std::string& text);
  platform::Sprite* title_ = nullptr;
};

}  // namespace card::maze
