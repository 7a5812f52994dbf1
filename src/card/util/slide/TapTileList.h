#pragma once
#include <cstdint>
#include <vector>

#include "card/util/slide/AchSlide.h"
#include "card/util/slide/StageInput.h"
#include "platform/display/Sprite.h"
#include "platform/display/WheelScroll.h"

namespace card::util {

// A vertical grid of equal tiles, perRow to a row, that keeps rowsKept rows
// alive and exchanges half of them at a time as the grid scrolls, with the
// drag, glide and settle of the vertical list (the compendium's grid). The
// owner calls update() once per rendered frame.
class TapTileList : public platform::Sprite {
 public:
  static constexpr int kTapDistance = 10;

  TapTileList(double width, double height);
  ~TapTileList() override;
  const char* className() const override { return "TapTileList"; }

  platform::Rectangle maskRect;
  int32_t gapX = 0;
  int32_t gapY = 0;
  int32_t rowCount = 1;
  int32_t addCol = 0;
  std::vector<SlideDatum> datas;
  std::vector<platform::DisplayObject*> currentItems;
  int32_t startIndex = 0;
  int32_t endIndex = 0;
  int startMouse = 0;
  int oldMouse = 0;
  int currentMouse = 0;
  double speed = 0;
  bool isMoving = false;
  bool inertiaMove = false;
  bool autoRoll = false;
  int rollTimes = 0;

  // Lays out the first tiles (adds to the tiles held: dispose() first).
  void setInfos(std::vector<SlideDatum> data, int stepX, int stepY, SlideRequest request, SlideRelease release,
                int perRow, int rowsKept);
  void update();
  void dispose();

 private:
  void press(platform::MouseEvent& e);
  void release(platform::MouseEvent& e);
  bool insideGrid(double stageX, double stageY) const;
  double endEdge() const;
  bool outOfBounds() const;
  void movementStep();
  void supplyStep();
  void settle();
  // The wheel: the grid moved by so many pixels within where a drag comes
  // to rest, rows made and dropped as a drag would.
  bool wheelBy(double along);
  platform::DisplayObject* make(int index);
  void drop(platform::DisplayObject* tile);

  SlideRequest request_;
  SlideRelease release_;
  StageInput input_;
  platform::WheelScroll wheel_;
  // The frame of the owner's last update(): a grid its owner holds still
  // (under the compendium's filter menu) holds still under the wheel too.
  uint64_t steppedFrame_ = 0;
  bool stepped() const;
};

}  // namespace card::util
