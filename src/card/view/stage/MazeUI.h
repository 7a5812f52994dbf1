#pragma once
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Bitmap;
}

namespace card::stage {

class StageVo;

// The maze panel over the map: the maze stage's name picture, the layer
// line, the maze's note, and the explore, reset and automatic-clearing
// buttons. The map screen routes its taps; the maze summary fills it.
class MazeUI : public platform::Sprite {
 public:
  MazeUI();
  ~MazeUI() override;
  const char* className() const override { return "MazeUI"; }

  platform::Bitmap* stageName = nullptr;
  platform::DisplayObject* btn_clearMaze = nullptr;

  void showUI() { setVisible(true); }
  void hideUI() { setVisible(false); }
  void setLevelInfo(const std::string& text);
  void setEnable(bool enabled);
  void setStageName(const StageVo* stage);
  platform::DisplayObject* part(const char* name) const;
  void dispose();

 private:
  platform::Sprite* clip_ = nullptr;
};

}  // namespace card::stage
