/*
 * Draws a glowing frame round a target rectangle and a bobbing arrow above or below it. The
 * constructor creates both children once, and the arrow's frame handler redraws it in its own
 * coordinates. Pointing at a target redraws the frame and only moves or flips the arrow, so the
 * bobbing carries on and the call can be repeated for a new target.
 */
#include "card/res/guide/GuidePointer.h"

#include <cmath>

namespace card::res {

namespace {

constexpr uint32_t kGlow = 0xFFE060;
constexpr uint32_t kArrowFill = 0xFFC83C;
constexpr uint32_t kArrowRim = 0x6A3A08;
constexpr int kFrames = 30;
constexpr double kBob = 10;
constexpr double kPi = 3.14159265358979;

// An arrow pointing down with its tip at (0, 0), drawn from above.
void drawArrow(platform::Graphics& g, double lift) {
  const double w = GuidePointer::kArrowWidth, len = GuidePointer::kArrowLength;
  const double tipY = -lift;
  g.clear();
  // An empty box keeps the clip's bounds steady while the arrow bobs.
  g.beginFill(0, 0);
  // The box is 80 tall: the arrow's length of 70 plus the largest lift of 10.
  g.drawRect(-w / 2, -len - kBob, w, len + kBob);
  g.endFill();
  g.lineStyle(3, kArrowRim);
  g.beginFill(kArrowFill);
  g.moveTo(0, tipY);
  g.lineTo(w / 2, tipY - len * 0.45);
  g.lineTo(w / 5, tipY - len * 0.45);
  g.lineTo(w / 5, tipY - len);
  g.lineTo(-w / 5, tipY - len);
  g.lineTo(-w / 5, tipY - len * 0.45);
  g.lineTo(-w / 2, tipY - len * 0.45);
  g.lineTo(0, tipY);
  g.endFill();
  // A highlight along the shaft.
  g.lineStyle();
  g.beginFill(0xFFF2B0, 0.8);
  g.drawRect(-w / 10, tipY - len + 6, w / 10, len * 0.45);
  g.endFill();
}

}  // namespace

GuidePointer::GuidePointer(const std::string& name) {
  setName(name);
  ring_ = addNew<platform::Sprite>();
  ring_->setName("mc_ring");
  ring_->setMouseEnabled(false);
  ring_->setMouseChildren(false);
  auto arrow = std::make_unique<platform::MovieClip>(kFrames);
  arrow->setName("mc_arrow");
  platform::MovieClip* raw = arrow.get();
  arrow->setFrameHandler([raw](int frame) {
    const double phase = static_cast<double>(frame - 1) / kFrames;
    drawArrow(raw->graphics(), kBob * (0.5 + 0.5 * std::sin(phase * 2 * kPi)));
  });
  // Matches the handler's lift at frame 1, where the sine is 0 and the lift is 5.
  drawArrow(raw->graphics(), kBob / 2);
  arrow_ = addChild(std::move(arrow));
}

void GuidePointer::pointAt(const platform::Rectangle& target) {
  target_ = target;
  platform::Graphics& g = ring_->graphics();
  g.clear();
  const double x = target.x - kPad, y = target.y - kPad;
  const double w = target.width + 2 * kPad, h = target.height + 2 * kPad;
  g.lineStyle(8, kGlow, 0.35);
  g.drawRoundRect(x - 3, y - 3, w + 6, h + 6, 22);
  g.lineStyle(4, kGlow, 1);
  g.drawRoundRect(x, y, w, h, 18);
  // Above the frame when the arrow fits there, else under it, pointing up.
  below_ = y < kArrowLength + kBob + 4;
  // A target at y 80 puts the frame's top at 74, under the 84 needed, so the arrow goes below; at
  // y 90 the top is 84 and it stays above.
  arrow_->setX(target.x + target.width / 2);
  if (below_) {
    // Flipping about the tip's resting point turns the arrow upward, and its lift then moves it
    // down, still away from the frame.
    arrow_->setScaleY(-1);
    arrow_->setY(y + h + 2);
  } else {
    // Undoes the flip that an earlier target may have left.
    arrow_->setScaleY(1);
    arrow_->setY(y - 2);
  }
}

}  // namespace card::res
