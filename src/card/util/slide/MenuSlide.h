#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/util/slide/StageInput.h"
#include "platform/core/Json.h"
#include "platform/display/Geom.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextFormat.h"
#include "platform/display/WheelScroll.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace card::util {

// The picker wheel of the sort, colour, race, property, deck-group and
// record-type menus: labelled options scroll under a fixed bar, the list
// settles with the nearest option on the bar's centre line, and a tap on the
// bar (after less than 3 pixels of movement) raises CURRENT_CLICK with the
// option's value and the option. Options are the owner's objects with at
// least "label" and "value"; their other fields come back untouched. The
// owner calls update() once per rendered frame.
class MenuSlide : public platform::Sprite {
 public:
  static constexpr int kRowPitch = 84;
  static constexpr int kRowCentre = 30;
  static constexpr int kCentreLine = 210;
  static constexpr int kTapDistance = 3;
  static constexpr double kViewWidth = 600;
  static constexpr double kViewHeight = 420;

  MenuSlide();
  ~MenuSlide() override;
  const char* className() const override { return "MenuSlide"; }

  // The owner's picker wheel brought to the owner's top: made on first use
  // (named "menuSlide", at 180, 110), kept in spare while the owner has not
  // shown it, then owned by the owner (shown). A tapped option's "value"
  // goes to choose with the wheel's sign.
  static MenuSlide* raiseOn(platform::DisplayObjectContainer& owner, MenuSlide*& shown,
                            std::unique_ptr<MenuSlide>& spare, std::function<void(const std::string&, int)> choose);
  // Fills the wheel with sign's options, the one at index under the bar.
  void fill(const std::string& sign, std::vector<platform::Json> options, int index);
  // Where the option of that value stands among options; 0 when none has it.
  static int indexOf(const std::vector<platform::Json>& options, int value);
  // The shown wheel taken off its owner and kept, emptied, in spare (its own
  // tap may still be being dispatched); nothing when none is shown.
  static void lowerFrom(platform::DisplayObjectContainer& owner, MenuSlide*& shown, std::unique_ptr<MenuSlide>& spare);

  int currentIndex = 0;
  std::string sign;
  double speed = 0;

  // Fills the menu with option index under the bar (rows of an earlier
  // filling stay: dispose() first). picture is not used.
  void setDataProvide(std::vector<platform::Json> options, int index = 3, const void* picture = nullptr,
                      std::optional<platform::TextFormat> format = std::nullopt);
  void update();
  // Puts the rows back into the pool of spare fields.
  void dispose();
  void updateData(int index, const std::string& label);
  // The option under the bar (null without options).
  const platform::Json& getCurrentData() const;

  const std::vector<platform::Json>& options() const { return options_; }
  const std::vector<platform::TextField*>& rows() const { return rows_; }
  // The viewport's top, in the options container (not necessarily applied).
  double viewportTop() const { return viewport_.y; }
  double appliedTop() const;
  platform::Sprite* bar() const { return bar_; }
  bool moved() const { return moved_; }

 private:
  void press(platform::MouseEvent& e);
  void tapBar();
  void move();
  void arrange();
  void apply();
  // The wheel: the option so many rows on rolls under the bar.
  bool wheelSteps(int rows);

  std::vector<platform::Json> options_;
  std::vector<platform::TextField*> rows_;
  std::vector<std::unique_ptr<platform::TextField>> pool_;
  platform::TextFormat format_;
  platform::Sprite* list_ = nullptr;
  platform::Sprite* bar_ = nullptr;
  platform::Rectangle viewport_{0, 0, kViewWidth, kViewHeight};
  int pressY_ = 0;
  int moveY_ = 0;
  int frameY_ = 0;
  bool released_ = false;
  bool moved_ = false;
  bool autoRun_ = false;
  int autoFrames_ = 0;
  StageInput input_;
  platform::WheelScroll wheel_;
};

}  // namespace card::util
