#pragma once
#include <memory>
#include <vector>

#include "card/util/slide/StageInput.h"
#include "platform/display/Sprite.h"
#include "platform/display/WheelScroll.h"

namespace card::util {

// A paged horizontal list of the owner's pages, each as wide as the view: a
// flick throws the view (x 3, forward throws capped at 0.8 page), the
// nearest page then comes to the view's left edge in 4 equal steps, and
// ROLL_ONES and CURRENTITEM_CHANGE announce the page at rest. The owner
// calls update() once per rendered frame. The pages stay the owner's: the
// list holds them while it shows them and dispose() hands them back.
class HorizontalSlide : public platform::Sprite {
 public:
  static constexpr int kTapDistance = 10;
  static constexpr int kSettleSteps = 4;
  static constexpr int kSlideToSteps = 5;
  static constexpr double kThrow = 3;
  static constexpr double kThrowCap = 0.8;

  HorizontalSlide(double width, double height);
  ~HorizontalSlide() override;
  const char* className() const override { return "HorizontalSlide"; }

  platform::Rectangle maskRect;
  std::vector<platform::DisplayObject*> items;
  int mcWidth = 0;
  int gap = 0;
  bool rollBack = false;
  platform::DisplayObject* currentItem = nullptr;
  int startMouse = 0;
  int oldMouse = 0;
  int currentMouse = 0;
  double speed = 0;
  int slideSpeed = 0;
  bool isSlide = false;
  bool isAutoSlide = false;
  int runTimes = 0;
  bool notThrow = false;

  // Shows the owner's pages (added to those held: dispose() first).
  void setData(std::vector<std::unique_ptr<platform::DisplayObject>> pages, int gapValue, int pageWidth,
               bool cyclic = false);
  void update();
  void slideToItem(platform::DisplayObject* page, bool notify = false);
  // Takes the pages off the list, handing them back, and the view to 0.
  std::vector<std::unique_ptr<platform::DisplayObject>> dispose();

 private:
  void press(platform::MouseEvent& e);
  void released(platform::MouseEvent& e, bool leaving);
  void chooseRest();
  void rearrange();
  // The wheel: so many pages on, never past the first or the last.
  bool wheelSteps(int pages);
  void applyView() { setScrollRect(maskRect); }

  StageInput input_;
  platform::WheelScroll wheel_;
  platform::ListenerId leaveId_ = 0;
};

}  // namespace card::util
