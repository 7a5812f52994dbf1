#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "card/util/slide/AchSlide.h"
#include "card/util/slide/StageInput.h"
#include "platform/codec/ErrorOr.h"
#include "platform/display/Sprite.h"
#include "platform/display/WheelScroll.h"

namespace card::util {

// A horizontal row of items of one kind (implementing SlideItemRender) that
// follows the finger one to one and, on release, rolls the item nearest to a
// centre line exactly onto it at 20 pixels a frame, raising SLIDE_OVER when
// it lands. A tap rolls the tapped item to the centre. Items that leave the
// view are handed the next or previous entry, so only enough items to cover
// the view are made. The owner calls update() once per rendered frame.
class CenterHorizontalSlide : public platform::Sprite {
 public:
  static constexpr double roll_speed_base = 20;
  static constexpr int kTapDistance = 10;
  static constexpr const char* kNotARenderer = "CenterHorizontalSlide子元件需继承SlideItemRender接口";

  using ItemClass = std::function<std::unique_ptr<platform::DisplayObject>()>;

  explicit CenterHorizontalSlide(double height = 640, std::optional<platform::Rectangle> viewport = std::nullopt);
  ~CenterHorizontalSlide() override;
  const char* className() const override { return "CenterHorizontalSlide"; }

  double speed = 0;

  // Puts the centre line at that x of the parent; the list itself stays at
  // the parent's x 0 with its viewport. Done before filling.
  void setCentreLine(double x);
  // Fills the list once; fails when an item is no SlideItemRender (the items
  // made so far stay, the data are not kept).
  platform::ErrorOr<void> setItems(std::vector<SlideDatum> data, const ItemClass& itemClass, double gap = 0);
  void rollToIndex(int place);
  void update();
  platform::DisplayObject* getCenterItem() const;
  void setNull();
  void dispose();

  const std::vector<platform::DisplayObject*>& items() const { return items_; }
  int startIndex() const { return start_; }
  int endIndex() const { return end_; }
  bool rolling() const { return rolling_; }
  // An item's centre, from the centre line.
  double centreOf(const platform::DisplayObject* item) const;

 private:
  void press(platform::MouseEvent& e);
  void release(platform::MouseEvent& e);
  void move();
  void snapStep(int target);
  void startInput();
  // The wheel: the item so many places on rolls onto the centre line.
  bool wheelSteps(int places);
  double viewLeft() const { return -content_->x(); }
  double viewRight() const { return viewLeft() + viewport_.width; }

  platform::Rectangle viewport_;
  platform::Sprite* content_ = nullptr;
  std::vector<SlideDatum> data_;
  std::vector<platform::DisplayObject*> items_;
  double gap_ = 0;
  int start_ = 0;
  int end_ = 0;
  bool down_ = false;
  bool counted_ = false;
  int pressX_ = 0;
  int lastFrameX_ = 0;
  bool rolling_ = false;
  int rollTarget_ = -1;
  bool nulled_ = false;
  StageInput input_;
  platform::WheelScroll wheel_;
};

}  // namespace card::util
