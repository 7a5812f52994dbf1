#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "card/util/slide/StageInput.h"
#include "platform/display/Geom.h"
#include "platform/display/Sprite.h"
#include "platform/display/WheelScroll.h"

namespace card::util {

// What the recycling lists show: the owner's data, one display item per
// datum made by the owner's request function and handed back through its
// release function when the list drops it.
using SlideDatum = std::any;
using SlideRequest = std::function<std::unique_ptr<platform::DisplayObject>(const SlideDatum&)>;
using SlideRelease = std::function<void(std::unique_ptr<platform::DisplayObject>)>;

// The recycling touch list shared by VerticalAchSlide and HorizontalAchSlide:
// it holds only a window of items around the view, follows the finger,
// glides after a flick (x 0.8 a frame), resists past the ends (x 0.5 a
// step), settles back in steps of at most 70 pixels, and reports a press
// and release less than 10 pixels apart along its axis as CURRENT_CLICK.
// It has no timer: the owner calls update() once per rendered frame.
//
// The view is a clipping window (maskRect) that moves over items placed
// once; its position along the axis is the scroll position.
class AchSlide : public platform::Sprite {
 public:
  static constexpr int kTapDistance = 10;
  static constexpr double kFriction = 0.8;
  static constexpr double kReleaseBoost = 1.5;
  static constexpr double kStopSpeed = 0.5;
  static constexpr double kEdgeBrake = 0.5;
  static constexpr double kSettleStep = 70;

  ~AchSlide() override;

  // The view rectangle; its position along the axis is the scroll position.
  platform::Rectangle maskRect;
  std::vector<SlideDatum> datas;
  // Held items in data order: datum startIndex to endIndex - 1.
  std::vector<platform::DisplayObject*> currentItems;
  int32_t startIndex = 0;
  int32_t endIndex = 0;
  int32_t addNum = 0;
  int32_t gap = 0;
  int32_t startGap = 0;
  // Pointer positions along the axis, in whole stage pixels.
  int startMouse = 0;
  int oldMouse = 0;
  int currentMouse = 0;
  double speed = 0;
  bool isMove = false;
  bool isSlide = false;
  bool isAutoRoll = false;
  int rollTimes = 0;

  // Shows the first data (adds to the items held: dispose() first).
  void setItems(std::vector<SlideDatum> data, SlideRequest request, SlideRelease release, int visibleCount, int gap,
                int startGap = 0, int crossStart = 0);
  // The per-frame step.
  void update();
  // Hands every held item back and puts the view back to 0.
  void dispose();
  // dispose(), and no more input handling when placed on the stage again.
  void setNull();
  // Redraws the held rows in place: refresh(item, datum, data index).
  void reloadData(const std::function<void(platform::DisplayObject*, const SlideDatum&, int)>& refresh);
  // The index of the first datum that matches, or -1.
  int getDataIndex(const std::function<bool(const SlideDatum&)>& isDatum) const;

  bool pause() const { return paused_; }
  void setPause(bool paused);

  // Diagnostics: the number of items made and handed back so far.
  uint64_t requested() const { return requested_; }
  uint64_t released() const { return released_; }

 protected:
  AchSlide(double width, double height, bool vertical);

  // What the twins do differently.
  virtual bool classPaused() const = 0;
  // A press on this object starts no drag.
  virtual bool isJumpObject(const platform::DisplayObject*) const { return false; }
  // A vertical list that holds fewer than addNum still supplies, and drops
  // only while it holds more.
  virtual bool keepsCountLoosely() const = 0;
  virtual void arrowsOnTop() {}
  virtual void showEdges(bool /*atStart*/, bool /*atEnd*/) {}
  virtual void placeArrows() {}
  virtual void itemsSet() {}
  virtual void settled() {}
  virtual void supplied(bool /*reachedEnd*/, bool /*pulledPastEnd*/) {}

  double pos(const platform::DisplayObject* o) const;
  double size(const platform::DisplayObject* o) const;
  void place(platform::DisplayObject* o, double along, double across);
  double viewPos() const { return vertical_ ? maskRect.y : maskRect.x; }
  double viewLength() const { return vertical_ ? maskRect.height : maskRect.width; }
  void setViewPos(double p);
  void applyView();

  // Makes an item for data index i, adds it as a child, returns it.
  platform::DisplayObject* make(int index);
  void drop(platform::DisplayObject* item);
  void dropAll();
  void movementStep();
  void supplyStep();
  void settle();
  bool outOfBounds() const;
  // Whether the view lies before the first held item, and past the last.
  void edges(bool& pastStart, bool& pastEnd) const;

  int crossStart_ = 0;
  SlideRequest request_;
  SlideRelease release_;

 private:
  void startInput();
  void press(platform::MouseEvent& e);
  void release(platform::MouseEvent& e);
  // The wheel: the view moved by so many pixels, within where a drag comes
  // to rest, the items made and dropped as a drag would.
  bool wheelBy(double along);
  // The view on the stage, where presses and the wheel count.
  platform::Rectangle stageView() const;
  int axisOf(double x, double y) const { return wholePixels(vertical_ ? y : x); }

  bool vertical_;
  bool paused_ = false;
  bool nulled_ = false;
  StageInput input_;
  platform::WheelScroll wheel_;
  uint64_t requested_ = 0;
  uint64_t released_ = 0;
};

}  // namespace card::util
