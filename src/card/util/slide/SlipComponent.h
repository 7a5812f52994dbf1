#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"
#include "platform/display/Sprite.h"
#include "platform/display/WheelScroll.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/MouseEvent.h"

namespace card::util {

// A row (or column) of equal items shown through a clip, one more item than
// the window shows, that pages through longer data by whole cells: a drag
// steps one cell, a flick 1, 3 or 6 cells under a constant deceleration of
// 4 pixels a frame, bounded so that the window never passes either end of
// the data. The item that leaves one end moves to the other and the owner
// refills it (pageToNext, pageToPre). It steps itself once per rendered
// frame from the first press on. The stage map's select bar derives from it.
class SlipComponent : public platform::Sprite {
 public:
  static constexpr int STYLE_SLIP_HORIZONTAL = 0;
  static constexpr int STYLE_SLIP_VERTICAL = 1;
  static constexpr int DIRECT_NONE = 0;
  static constexpr int DIRECT_UP = 1;
  static constexpr int DIRECT_DOWN = 2;
  static constexpr int DIRECT_LEFT = 3;
  static constexpr int DIRECT_RIGHT = 4;
  static constexpr double kDeceleration = -4;
  static constexpr int kDragFrames = 8;

  using Callback = std::function<void()>;

  SlipComponent();
  ~SlipComponent() override;
  const char* className() const override { return "SlipComponent"; }

  std::vector<platform::DisplayObject*> dispArray;
  int32_t firstDisDataIdx = 0;
  int curSltDataIdx = 0;
  int curSltDisIdx = 0;
  double colspan = 10;
  int slipStyle = STYLE_SLIP_HORIZONTAL;
  bool isMoving = false;
  Callback clickFunc;

  // Takes the items (at least two, of one size); the strip must already be
  // a child of its parent, which it takes presses from.
  void init(std::vector<std::unique_ptr<platform::DisplayObject>> items, Callback click = {}, Callback pageToPre = {},
            Callback pageToNext = {});
  void updateSetting(int dataLength);
  void layOut();
  void setClip(double x = 0, double y = 0, double width = 0, double height = 0);
  void setCellNums(int n) { cellNums_ = n; }
  int getCurFirstIdx() const { return firstDisDataIdx; }
  virtual void mouseClick(platform::MouseEvent& e);
  void mouseUp(platform::MouseEvent& e);
  void mouseMove(platform::MouseEvent& e);
  void update();
  virtual void dispose();

  int direction() const { return direct_; }
  double velocity() const { return velocity_; }
  double remaining() const { return distance_; }
  int dataLength() const { return dataLength_; }
  platform::Rectangle clipRect() const;

 private:
  void mouseDown(platform::MouseEvent& e);
  bool isInMaskRect(double stageX, double stageY) const;
  int getFingerSlipDirect() const;
  double getFingerVelocity() const;
  int fix(int cells) const;
  void startMove();
  // The wheel: a move of so many cells, bounded as a flick's.
  bool wheelSteps(int cells);
  void stepEveryFrame();
  void borderDeal();
  double along(const platform::DisplayObject* o) const;
  void moveAlong(platform::DisplayObject* o, double delta);
  bool horizontal() const { return slipStyle == STYLE_SLIP_HORIZONTAL; }

  platform::Shape* clip_ = nullptr;
  int dataLength_ = 0;
  int direct_ = DIRECT_NONE;
  double velocity_ = 0;
  double distance_ = 0;
  int cellNums_ = 0;
  platform::Point press_;
  platform::Point current_;
  int frames_ = 0;
  Callback pageToPre_;
  Callback pageToNext_;
  platform::WheelScroll wheel_;

  platform::WeakRef<platform::EventDispatcher> parentRef_;
  platform::WeakRef<platform::EventDispatcher> stageRef_;
  platform::ListenerId pressId_ = 0;
  platform::ListenerId moveId_ = 0;
  platform::ListenerId upId_ = 0;
  platform::ListenerId clickId_ = 0;
  platform::ListenerId frameId_ = 0;
};

}  // namespace card::util
