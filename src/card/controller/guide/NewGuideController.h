#pragma once
#include <functional>
#include <optional>

#include "card/view/shop/ScreenSlot.h"
#include "platform/core/Trackable.h"
#include "platform/display/Geom.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class MouseEvent;
class Stage;
}  // namespace platform

namespace card::guide {

// What the pointer tutorials share: while one runs, a transparent sheet the
// size of the screen lies on the stage above every screen, so no tap
// reaches the application. One rectangle, marked by an animated finger, is
// the allowed one; a tap strictly inside it, or anywhere else, is reported
// to the tutorial (itemClick), which performs the pointed control's action
// itself. Dialogue overlays of the tutorial open inside the sheet
// (getMask), above every screen.
//
// A pointer at a control that is not on screen yet (a stage point of
// another map, a panel that opens after a story) waits with the sheet off
// the stage, so the player is never left under a sheet with nothing to tap,
// and points once the control shows.
class NewGuideController {
 public:
  static constexpr int kNoStep = -999;

  NewGuideController() = default;
  virtual ~NewGuideController();
  NewGuideController(const NewGuideController&) = delete;
  NewGuideController& operator=(const NewGuideController&) = delete;

  // Stores the step; subclasses run the step's actions first.
  virtual void guide(int n) { step_ = n; }
  // The reaction to a tap inside (true) or outside the rectangle; true takes
  // the sheet and the finger off the stage.
  virtual bool itemClick(bool inside);
  // The start test; the base is never due.
  virtual bool checkGuide(int arg = -1);
  // Sheet off the stage and forgotten, finger and target gone, step -999.
  virtual void dispose();

  // The allowed rectangle in stage coordinates, with or without the finger
  // at its centre (moved by offset); the sheet goes on top of the stage.
  void guideRect(const platform::Rectangle& rect, bool showFinger = true,
                 std::optional<platform::Point> offset = std::nullopt);
  // The target's rectangle (its parent-to-stage position, its own width and
  // height); answers that position.
  platform::Point guideItem(platform::DisplayObject* target, bool showFinger = true,
                            std::optional<platform::Point> offset = std::nullopt);
  // guideItem on what find answers, now or, when it is not on screen yet,
  // on the first frame that shows it.
  void guideWhenShown(std::function<platform::DisplayObject*()> find, bool showFinger = true,
                      std::optional<platform::Point> offset = std::nullopt);
  // The sheet on top of the stage, without listening to its taps.
  platform::Sprite* getMask();

  int step() const { return step_; }
  void setStep(int n) { step_ = n; }
  platform::Stage* myStage() const;

  platform::WeakRef<platform::DisplayObject> _guideItem;
  const platform::Rectangle& itemRect() const { return _itemRect; }
  platform::Sprite* sheet() const { return _itemMask.get(); }
  platform::MovieClip* finger() const { return finger_.get(); }
  bool fingerShown() const { return finger_ && !fingerOff_; }
  bool sheetShown() const { return _itemMask.shown(); }
  bool waiting() const { return waitId_ != 0; }
  // Whether the object and all its parents show, on a stage.
  static bool onScreen(const platform::DisplayObject* o);

 protected:
  void itemMaskClick(platform::MouseEvent& event);
  // Takes the sheet off the stage (it stays made, listening).
  void takeSheetOff();
  void takeFingerOff();

  platform::Rectangle _itemRect;
  shop::ScreenSlot<platform::Sprite> _itemMask;

 private:
  platform::Sprite* makeSheet();
  void putSheetOnTop();
  void stopWaiting();

  int step_ = kNoStep;
  bool listening_ = false;
  platform::WeakRef<platform::MovieClip> finger_;
  std::unique_ptr<platform::MovieClip> fingerOff_;
  platform::ListenerId waitId_ = 0;
};

}  // namespace card::guide
