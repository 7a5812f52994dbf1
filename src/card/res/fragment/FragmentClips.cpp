/*
 * Builds the whole board in one call and hands it to the caller, with children added in the order
 * frame, cells, tip panel and tip text.
 */
#include "card/res/fragment/FragmentClips.h"

#include <string>

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/resource/BitmapResource.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::res {

std::unique_ptr<platform::Sprite> FragmentClips::fragmentUI() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("ui_fragment");
  constexpr double left = 90, top = 88;
  auto* frame = ui->addNew<platform::Sprite>();
  // The extra 28 leaves a rim of 14 on each side of the 360 by 480 grid, hence the frame's offset
  // of 14 up and left.
  drawFramedPlate(frame->graphics(), kCellWidth * 3 + 28, kCellHeight * 3 + 28, 18, 0x241C30, 1, 3, 0xE8C060);
  frame->setPosition(left - 14, top - 14);
  frame->setMouseEnabled(false);
  for (int i = 0; i < kCells; ++i) {
    auto* cell = ui->addNew<platform::Sprite>();
    cell->setName("cell" + std::to_string(i + 1));
    // Cells fill row by row: i = 5 is column 2, row 1, so cell6 lands at (330, 248).
    cell->setPosition(left + (i % 3) * kCellWidth, top + (i / 3) * kCellHeight);
    cell->addNew<platform::Bitmap>(resource::BitmapResource::sharedPicture("img_magicCardPiece" + std::to_string(i + 1)));
    cell->setButtonMode(true);
    cell->setMouseChildren(false);
  }
  auto* panel = ui->addNew<platform::Sprite>();
  drawFramedPlate(panel->graphics(), 400, 300, 16, 0x1C2638, 1, 2, 0xC8A050);
  panel->setPosition(520, 180);
  panel->setMouseEnabled(false);
  auto tip = CardClips::text("txt_tip", 540, 200, 360, 260, 22, 0xFFFFFF);
  tip->setMultiline(true);
  tip->setWordWrap(true);
  // The move empties tip, so its settings have to come before this.
  ui->addChild(std::move(tip));
  return ui;
}

}  // namespace card::res
