/*
 * Runs a vertical picker in which viewport_, a window over rows 84 pixels apart, moves while the
 * bar stays put. Press and release handlers mostly record positions and flags; update() turns
 * these into a speed once per frame, move() shifts and bounds viewport_, and arrange() picks
 * currentIndex and decides whether the new window is applied to list_. Text fields are reused:
 * dispose() puts them in pool_ and setDataProvide() takes them out again. raiseOn() and
 * lowerFrom() pass the whole wheel between the owner's children and its spare pointer.
 */
#include "card/util/slide/MenuSlide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "card/config/LanConfig.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/SlideEvent.h"
#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace card::util {

using platform::Event;
using platform::Json;
using platform::MouseEvent;

namespace {
platform::TextFormat defaultRowFormat() {
  platform::TextFormat f;
  f.bold = true;
  f.size = 24;
  f.color = 0x000000;
  return f;
}
}  // namespace

MenuSlide::MenuSlide() : format_(defaultRowFormat()) {
  auto* background = addNew<platform::Bitmap>(resource::BitmapResource::getMenuSlideBackGround());
  background->setY(10);
  list_ = addNew<platform::Sprite>();
  list_->setPosition(174, 50);
  bar_ = addNew<platform::Sprite>();
  bar_->setName("menuBar");
  bar_->addNew<platform::Bitmap>(resource::BitmapResource::getMenuBar());
  bar_->setPosition(115, 220);
  auto* arrow = addNew<platform::Bitmap>(resource::BitmapResource::getMenuArrow());
  arrow->setPosition(305, 230);

  addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
    if (auto* m = e.as<MouseEvent>()) press(*m);
  });
  bar_->addEventListener(MouseEvent::CLICK, [this](Event&) { tapBar(); });
  // input_ needs the stage, which is there only while the wheel is on it: attach on arrival,
  // detach on removal.
  addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
    input_.attach(
        stage(), [](MouseEvent&) {},
        [this](MouseEvent&) {
          if (!stage() || !input_.tracking()) return;
          released_ = true;
          input_.stopMoves();
        });
  });
  addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { input_.detach(); });
  // The whole wheel takes the turn, as it takes presses.
  wheel_.bySteps(this, platform::WheelScroll::Axis::Vertical, [this](int rows) { return wheelSteps(rows); });
}

bool MenuSlide::wheelSteps(int rows) {
  // An empty wheel must leave here, or the clamp below would get an upper bound of -1, under its
  // lower bound.
  if (input_.tracking() || rows_.empty()) return false;
  const int to = std::clamp(currentIndex + rows, 0, static_cast<int>(rows_.size()) - 1);
  // As a release that came to rest: two frames to put that row on the
  // centre line.
  released_ = true;
  autoRun_ = true;
  autoFrames_ = 2;
  currentIndex = to;
  // Half the way per frame: from row 3 (top 72) to row 5 the goal is 5 * 84 + 30 - 210 = 240, so
  // the speed is 84 and the top goes 72, 156, 240.
  speed = (to * kRowPitch + kRowCentre - kCentreLine - viewport_.y) / 2;
  return true;
}

// Defined here because the header only declares TextField, and destroying pool_ needs the complete
// type.
MenuSlide::~MenuSlide() = default;

MenuSlide* MenuSlide::raiseOn(platform::DisplayObjectContainer& owner, MenuSlide*& shown,
                              std::unique_ptr<MenuSlide>& spare, std::function<void(const std::string&, int)> choose) {
  // The click listener is added once, when the wheel is made, so the first call's choose stays in
  // use and those of later calls are ignored.
  if (!shown && !spare) {
    spare = std::make_unique<MenuSlide>();
    spare->setName("menuSlide");
    spare->setPosition(180, 110);
    MenuSlide* wheel = spare.get();
    spare->addEventListener(
        SlideEvent::CURRENT_CLICK,
        [wheel, choose = std::move(choose)](platform::Event& e) {
          auto* s = dynamic_cast<SlideEvent*>(&e);
          if (!s || !choose) return;
          if (const platform::Json* option = std::any_cast<platform::Json>(&s->clickData))
            choose(wheel->sign, platform::toInt32(platform::member(*option, "value")));
        },
        false, 0, &owner);
  }
  if (!shown) shown = owner.addChild(std::move(spare));
  owner.addChild(shown);
  return shown;
}

void MenuSlide::lowerFrom(platform::DisplayObjectContainer& owner, MenuSlide*& shown,
                          std::unique_ptr<MenuSlide>& spare) {
  if (!shown) return;
  std::unique_ptr<platform::DisplayObject> owned = owner.removeChild(shown);
  spare.reset(static_cast<MenuSlide*>(owned.release()));
  spare->dispose();
  shown = nullptr;
}

void MenuSlide::fill(const std::string& wheelSign, std::vector<Json> options, int index) {
  sign = wheelSign;
  dispose();
  setDataProvide(std::move(options), index);
}

int MenuSlide::indexOf(const std::vector<Json>& options, int value) {
  // The first of several equal values wins. A result of 0 can mean the first option or no match.
  for (size_t i = 0; i < options.size(); ++i)
    if (platform::toInt32(platform::member(options[i], "value")) == value) return static_cast<int>(i);
  return 0;
}

void MenuSlide::setDataProvide(std::vector<Json> options, int index, const void*,
                               std::optional<platform::TextFormat> format) {
  format_ = format.value_or(defaultRowFormat());
  options_ = std::move(options);
  for (size_t i = 0; i < options_.size(); ++i) {
    Json& option = options_[i];
    // A label may be written into the option below, so anything but an object gives way to an
    // empty one.
    if (!option.is_object()) option = Json::object();
    const Json& label = platform::member(option, "label");
    if (label.is_null() || platform::toText(label).empty()) option["label"] = std::to_string(i + 1);
    std::unique_ptr<platform::TextField> field;
    if (!pool_.empty()) {
      field = std::move(pool_.back());
      pool_.pop_back();
    } else {
      field = std::make_unique<platform::TextField>();
      field->setWidth(kViewWidth);
    }
    field->setSelectable(false);
    field->setY(static_cast<double>(i) * kRowPitch);
    platform::TextField* row = list_->addChild(std::move(field));
    ExtraTools::setTextField(row, platform::toText(option["label"]), config::LanConfig::FONT_MB);
    row->setTextFormat(format_);
    row->setAutoSize(platform::TextFieldAutoSize::Center);
    rows_.push_back(row);
  }
  // Equal to index * 84 + 30 - 210, which puts the row's centre on the centre line: index 3 gives
  // 72, and 72 + 210 = 3 * 84 + 30 = 282. The index is stored unchecked, so code that uses
  // currentIndex has to test its range.
  viewport_.y = (index - 2) * kRowPitch - 12;
  currentIndex = index;
  apply();
}

void MenuSlide::dispose() {
  // Each field changes owner from list_ to pool_. options_ and currentIndex are kept, so
  // getCurrentData() still answers afterwards.
  for (platform::TextField* row : rows_) {
    std::unique_ptr<platform::DisplayObject> owned = list_->removeChild(row);
    pool_.emplace_back(static_cast<platform::TextField*>(owned.release()));
  }
  rows_.clear();
}

void MenuSlide::updateData(int index, const std::string& label) {
  if (index < 0 || index >= static_cast<int>(options_.size())) return;
  options_[index]["label"] = label;
  if (index >= static_cast<int>(rows_.size())) return;
  platform::TextField* row = rows_[index];
  row->setText(label);
  FontUtil::setEmbeddedFons(row, label, config::LanConfig::FONT_MB);
  row->setTextFormat(format_);
}

const Json& MenuSlide::getCurrentData() const {
  static const Json none;
  if (currentIndex < 0 || currentIndex >= static_cast<int>(options_.size())) return none;
  return options_[currentIndex];
}

double MenuSlide::appliedTop() const { return list_->scrollRect() ? list_->scrollRect()->y : 0; }

void MenuSlide::apply() { list_->setScrollRect(viewport_); }

void MenuSlide::press(MouseEvent& e) {
  // All three start equal, so a press without movement gives speed 0 and halts a rolling wheel.
  pressY_ = moveY_ = frameY_ = wholePixels(e.stageY);
  released_ = moved_ = autoRun_ = false;
  input_.trackMoves(stage(), [this](MouseEvent& m) {
    moveY_ = wholePixels(m.stageY);
    // Judged afresh on each move: a drag that comes back to within 2 pixels of the press is a tap
    // again.
    moved_ = std::abs(moveY_ - pressY_) >= kTapDistance;
  });
}

void MenuSlide::tapBar() {
  if (moved_ || currentIndex < 0 || currentIndex >= static_cast<int>(options_.size())) return;
  SlideEvent click(SlideEvent::CURRENT_CLICK);
  const Json& option = options_[currentIndex];
  click.clickValue = platform::member(option, "value");
  click.clickData = option;
  dispatchEvent(click);
}

void MenuSlide::update() {
  if (!stage()) return;
  if (!released_) {
    // A finger going up from 300 to 290 gives speed 10: the window moves down and the rows follow
    // the finger.
    speed = frameY_ - moveY_;
  } else if (!autoRun_) {
    // The speed runs down by a fifth per frame, 5 to 4 to 3.2 and so on, and is cut to 0 once
    // below 1.
    speed *= 0.8;
    if (std::fabs(speed) < 1) speed = 0;
    if (speed == 0 && currentIndex >= 0 && currentIndex < static_cast<int>(rows_.size())) {
      autoRun_ = true;
      speed = (currentIndex * kRowPitch + kRowCentre - kCentreLine - viewport_.y) / 2;
      autoFrames_ = 2;
    }
  } else if (--autoFrames_ < 0) {
    speed = 0;
  }
  if (speed != 0) {
    move();
    arrange();
  }
  if (input_.tracking()) frameY_ = wholePixels(stage()->mouseY());
}

void MenuSlide::move() {
  viewport_.y += speed;
  const double n = static_cast<double>(options_.size());
  if (speed > 0) {
    // With 5 options the limit is 4 * 84 + 42 - 210 = 168, which is 12 past the last row's resting
    // top of 156. The bound of -180 is row 0's resting top.
    const double lowest = (n - 1) * kRowPitch + 42 - kCentreLine;
    if (viewport_.y > lowest) viewport_.y = lowest;
  } else if (viewport_.y < -180) {
    viewport_.y = -180;
  }
}

void MenuSlide::arrange() {
  if (rows_.empty()) return;
  auto offsetOf = [this](size_t i) {
    return static_cast<double>(i) * kRowPitch + kRowCentre - (viewport_.y + kCentreLine);
  };
  double best = std::trunc(offsetOf(0));
  int index = 0;
  for (size_t i = 1; i < rows_.size(); ++i) {
    const double offset = offsetOf(i);
    // The strict comparison keeps the upper of two rows that are equally far from the line.
    if (std::fabs(best) > std::fabs(offset)) {
      best = std::trunc(offset);
      index = static_cast<int>(i);
    }
  }
  currentIndex = index;
  // Near the centre line the wheel snaps onto the row it approaches and
  // holds still just after passing one.
  if (speed > 0) {
    // Moving forward with the top at 60, row 3 is 282 - 270 = 12 below the line, so the top jumps
    // to 72. With the top at 84 it is 12 above: viewport_ keeps that value but is not applied, so
    // viewportTop() and appliedTop() can differ.
    if (best > 0 && best < 15) {
      viewport_.y += best;
      apply();
    } else if (!(best < 0 && best > -15)) {
      apply();
    }
  } else if (speed < 0) {
    if (best < 0 && best > -15) {
      viewport_.y += best;
      apply();
    } else if (!(best > 0 && best < 15)) {
      apply();
    }
  } else {
    apply();
  }
}

}  // namespace card::util
