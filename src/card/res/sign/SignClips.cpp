/*
 * Draws the sign-in calendar and the pieces laid over its day cells. The calendar, the still seal
 * and the animated seal take their geometry from the same cell constants in the header, so a
 * change there moves them together. The calendar holds only the board, the grid and its texts;
 * award pictures and seals are made separately, one per call, for the caller to place on the
 * cells. Those pieces ignore the mouse, so that a tap on them still counts for the calendar
 * beneath.
 */
#include "card/res/sign/SignClips.h"

#include <cmath>
#include <string>

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

// Colours are written as 0xRRGGBB, with opacity passed apart; the icon size is in pixels of the
// 960 by 640 screen.
constexpr uint32_t kGold = 0xC8A050;
constexpr uint32_t kSeal = 0xC02828;
constexpr double kIconSize = 84;

std::unique_ptr<platform::Sprite> named(const char* name) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  // Both switches are needed: the first takes the sprite itself out of the mouse's way, the second
  // its children.
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

// An award picture of the cells: the embedded picture, sized to the cell.
std::unique_ptr<platform::Sprite> icon(const char* name, const char* picture) {
  auto s = named(name);
  auto* b = s->addNew<platform::Bitmap>(EmbeddedPictures::makeOrPlate(picture, 110, 110));
  b->setSmoothing(true);
  // Scales by the longer side, so the picture keeps its proportions and fits a square of 84: one
  // of 200 by 100 gets a scale of 0.42 and becomes 84 by 42. The check keeps a picture without
  // width from being scaled.
  if (b->width() > 0) b->setScale(kIconSize / std::max(b->width(), b->height()));
  return s;
}

// The seal: a red ring with a tick inside, as a stamp pressed in ink.
void drawSeal(platform::Graphics& g, double cx, double cy, double r, double alpha) {
  // Builds the seal from strokes alone, so the cell shows through. With r at 40 the inner ring has
  // radius 33, and the tick runs from 18 left of the centre, down to 4 left and 14 below, then up
  // to 20 right and 14 above. The 7 is fixed, so r must stay above it. Nothing is cleared first;
  // each call needs fresh graphics.
  g.lineStyle(5, kSeal, alpha);
  g.drawCircle(cx, cy, r);
  g.lineStyle(2, kSeal, alpha);
  g.drawCircle(cx, cy, r - 7);
  g.lineStyle(9, kSeal, alpha);
  g.moveTo(cx - r * 0.45, cy);
  g.lineTo(cx - r * 0.1, cy + r * 0.35);
  g.lineTo(cx + r * 0.5, cy - r * 0.35);
}

}  // namespace

std::unique_ptr<platform::Sprite> SignClips::signMc() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("SignMc");
  platform::Graphics& g = s->graphics();
  // The calendar covers the screen: a tap anywhere reaches it.
  g.beginFill(0x000000, 0.6);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  auto board = std::make_unique<platform::Shape>();
  // The board leaves 22 beside the cells and 82 above them for the title. The 104 added to the
  // height is that 82 plus 22 below for the hint, whose top falls exactly on the last row's lower
  // edge.
  const double left = kCellX - 22, top = kCellY - 82;
  const double width = kCellWidth * kDaysPerRow + 44, height = kCellHeight * kRows + 104;
  board->setPosition(left, top);
  drawFramedPlate(board->graphics(), width, height, 22, 0x3A2A1C, 1, 4, kGold);
  s->addChild(std::move(board));
  auto grid = std::make_unique<platform::Shape>();
  platform::Graphics& cells = grid->graphics();
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kDaysPerRow; ++col) {
      cells.lineStyle(2, kGold, 0.8);
      cells.beginFill((row + col) % 2 ? 0xF2E6C8 : 0xE8D8B0, 1);
      // Insets each cell by 3 on every side, which leaves a gap of 6 between neighbours, while the
      // spacing stays the full cell size that icons and seals rely on.
      cells.drawRoundRect(kCellX + col * kCellWidth + 3, kCellY + row * kCellHeight + 3, kCellWidth - 6,
                          kCellHeight - 6, 12);
      cells.endFill();
    }
  }
  s->addChild(std::move(grid));
  for (int day = 1; day <= kDaysPerRow * kRows; ++day) {
    // Days count from 1, so 1 is taken off before dividing. Day 8 gives 7 % 5 = 2 and 7 / 5 = 1,
    // the third column of the second row, at 432.35, 235.95.
    const double x = kCellX + ((day - 1) % kDaysPerRow) * kCellWidth;
    const double y = kCellY + ((day - 1) / kDaysPerRow) * kCellHeight;
    s->addChild(CardClips::text("txt_day" + std::to_string(day), x + 8, y + 6, 40, 22, 15, 0x6A4A2A))
        ->setText(std::to_string(day));
  }
  auto* title = s->addChild(CardClips::text("txt_title", left, top + 18, width, 44, 30, 0xFFE9A0, true));
  title->setText("DAILY SIGN-IN");
  auto* hint = s->addChild(CardClips::text("txt_hint", left, top + height - 22, width, 20, 13, 0xD8C8A0, true));
  hint->setText("Tap to close");
  // The month's number is there for the month's art; this edition hides it.
  auto* month = s->addChild(CardClips::text("txt_month", left + 20, top + 20, 80, 40, 28, 0xFFFFFF));
  month->setVisible(false);
  return s;
}

// The first name is the sprite's own, the second the embedded picture it shows.
std::unique_ptr<platform::Sprite> SignClips::coinIco() { return icon("CoinIco", "MoneyIcon"); }
std::unique_ptr<platform::Sprite> SignClips::cashIco() { return icon("CashIco", "img_shopBigDiamondIcon"); }
std::unique_ptr<platform::Sprite> SignClips::ztjIco() { return icon("ZtjIco", "MagicCoinIcon"); }

std::unique_ptr<platform::Sprite> SignClips::signIco() {
  auto s = named("SignIco");
  // Centred for a sprite placed at the cell's corner: 57.5, 56.8.
  drawSeal(s->graphics(), kCellWidth / 2, kCellHeight / 2, 40, 0.85);
  return s;
}

std::unique_ptr<platform::MovieClip> SignClips::signAnimate() {
  // The seal comes down from above, large and faint, and lands on the cell.
  constexpr int kFrames = 12;
  auto clip = std::make_unique<platform::MovieClip>(kFrames);
  clip->setName("SignAnimate");
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  // The clip stands 48 left of and 56 above the cell's corner, so adding these back puts the
  // centre at 105.5, 112.8, exactly over the centre signIco uses. The offset leaves room for the
  // large first seal.
  const double cx = kAnimateLeft + kCellWidth / 2, cy = kAnimateUp + kCellHeight / 2;
  for (int f = 1; f <= kFrames; ++f) {
    auto shape = std::make_unique<platform::Shape>();
    // The cast avoids whole-number division. t runs from 1/12 to 1: frame 6 has radius 60 and
    // opacity 0.6, and frame 12 lands at radius 40 and 0.95.
    const double t = static_cast<double>(f) / kFrames;
    drawSeal(shape->graphics(), cx, cy, 40 * (2 - t), 0.25 + 0.7 * t);
    // Each shape lives on a single frame, so the seal shrinks instead of piling up.
    clip->addChildOnFrames(std::move(shape), f, f);
  }
  return clip;
}

}  // namespace card::res
