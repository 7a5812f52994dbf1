/*
 * Turns a timeline into one hidden Bitmap child per frame and animates by showing one child at a
 * time. parseBitmapSprite() or clone() adds the children in the order of the shared frame list, so
 * an index names the same picture in both. play() then registers a frame step with the runtime,
 * which runs until stop() or the clip's end cancels it.
 */
#include "card/util/BitmapClip.h"

#include <cmath>

#include "platform/app/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/MovieClip.h"

namespace card::util {

BitmapClip::BitmapClip() : frames_(std::make_shared<Frames>()) {}

BitmapClip::~BitmapClip() = default;

void BitmapClip::parseBitmapSprite(platform::MovieClip& clip) {
  for (int f = 1; f <= clip.totalFrames(); ++f) {
    clip.gotoAndStop(f);
    const platform::Rectangle bounds = clip.getBounds(&clip);
    int w = static_cast<int>(bounds.width);
    int h = static_cast<int>(bounds.height);
    // An empty frame still gets a picture, so indexes keep step with the timeline: clip frame 1 is
    // index 0. Sizes are cut to whole pixels, 12.7 to 12, and the max() below covers a single zero
    // side.
    if (w == 0 && h == 0) w = h = 1;
    // The clip's origin is the picture's corner: what lies left of or above
    // it is cut off, as it always was.
    auto picture = platform::BitmapData::create(std::max(w, 1), std::max(h, 1), true, 0);
    picture->draw(clip);
    frames_->push_back(picture);
    auto* display = addNew<platform::Bitmap>(picture);
    display->setVisible(false);
    displays_.push_back(display);
  }
}

void BitmapClip::addDisplays() {
  for (const auto& picture : *frames_) {
    auto* display = addNew<platform::Bitmap>(picture);
    display->setVisible(false);
    displays_.push_back(display);
  }
}

std::unique_ptr<BitmapClip> BitmapClip::clone() const {
  auto copy = std::make_unique<BitmapClip>();
  copy->frames_ = frames_;
  copy->addDisplays();
  return copy;
}

void BitmapClip::gotof(int index) {
  curIdx_ = index;
  for (size_t i = 0; i < displays_.size(); ++i) displays_[i]->setVisible(static_cast<int>(i) == index);
}

int BitmapClip::shown() const {
  for (size_t i = 0; i < displays_.size(); ++i)
    if (displays_[i]->visible()) return static_cast<int>(i);
  return -1;
}

void BitmapClip::play() {
  if (playing_) return;
  playing_ = true;
  // After stop() and play() within one frame playing_ is true again, and only the run number ends
  // the older step.
  const uint64_t run = ++run_;
  platform::Runtime* rt = platform::Runtime::currentOrNull();
  if (!rt) return;
  std::weak_ptr<char> alive = life_;
  rt->addFrameStep(life_, [this, run, alive] {
    if (alive.expired() || run != run_ || !playing_) return false;
    step();
    return true;
  });
}

void BitmapClip::step() {
  if (displays_.empty()) return;
  // Shows first, then advances: three frames run 0, 1, 2, 0, and curIdx_ is left naming the next
  // picture, not the one on show.
  gotof(curIdx_);
  curIdx_ = (curIdx_ + 1) % static_cast<int>(displays_.size());
}

void BitmapClip::stop() {
  playing_ = false;
  ++run_;
}

void BitmapClip::dispose() {
  for (const auto& picture : *frames_)
    if (picture) picture->dispose();
}

void BitmapClip::setBlackFilters(platform::DisplayObject& object) {
  constexpr double r = 0.3086, g = 0.694, b = 0.082;
  // The three colour rows are the same, so red, green and blue come out equal: a grey of 100
  // becomes 100 × 1.0846, about 108. The last row keeps alpha.
  const std::array<double, 20> grey = {r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0};
  object.setFilters({std::make_shared<platform::ColorMatrixFilter>(grey)});
}

}  // namespace card::util
