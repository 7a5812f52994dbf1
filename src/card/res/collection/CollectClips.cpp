/*
 * Lays out the card-collection screen, its entry rows and its material items as plain sprites with
 * named children. Only the row has a state: its two frames are imitated by redrawing the plate.
 */
#include "card/res/collection/CollectClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "card/res/menu/PlainControls.h"

namespace card::collection {

CollectMainMc::CollectMainMc() {
  setName("collect_cardCollectMainView");
  // The panels: the entry list's column and the details on the right.
  res::drawFramedPlate(graphics(), 200, 575, 16, 0x22303F, 1, 2, 0xC8A050);
  auto* details = addNew<platform::Sprite>();
  res::drawFramedPlate(details->graphics(), 640, 575, 16, 0x22303F, 1, 2, 0xC8A050);
  details->setPosition(215, 0);
  details->setMouseEnabled(false);
  res::addStaticText(*this, "txt_tips", 230, 235, 610, 30, 18);
  res::addStaticText(*this, "txt_cardCollectTips", 230, 270, 610, 30, 18);
  res::plainButton(*this, "btn_get", "", 620, 480, 200, 64);
  auto* label = res::addStaticText(*this, "txt_btnGetText", 620, 498, 200, 30, 20);
  // The format is a copy, so the new alignment counts only once it is set back.
  platform::TextFormat f = label->defaultTextFormat();
  f.align = platform::TextFormatAlign::Center;
  label->setDefaultTextFormat(f);
  // The negative y puts the button above the panels, so the view needs 60 units of room over its
  // origin.
  res::plainButton(*this, "btn_close", "CLOSE", 700, -60, 140, 50);
}

CollectListItemMc::CollectListItemMc() {
  setName("collect_cardListItem");
  res::addStaticText(*this, "txt_cardPro", 8, 16, kWidth - 16, 28, 16);
  // Draws the first plate; until this call frame_ is 0 and the row has no background.
  gotoAndStop(2);
}

void CollectListItemMc::gotoAndStop(int frame) {
  // Anything but 1 counts as 2, so 0 or 5 gives the row that is not chosen.
  frame_ = frame == 1 ? 1 : 2;
  platform::Graphics& g = graphics();
  g.clear();
  res::drawFramedPlate(g, kWidth, kHeight, 12, frame_ == 1 ? 0x6A4A20 : 0x2C2418, 1, 2,
                       frame_ == 1 ? 0xFFCC33 : 0x6A5A40);
}

CollectElemItemMc::CollectElemItemMc() {
  setName("collect_cardElemItem");
  // Despite the name this is a dark overlay, not a clipping mask. It ends at y 110, so the count
  // at 118 stays undimmed.
  auto* mask = addNew<platform::Sprite>();
  mask->setName("mc_mask");
  mask->graphics().beginFill(0x000000, 0.55);
  mask->graphics().drawRect(0, 0, 110, 110);
  mask->graphics().endFill();
  mask->setMouseEnabled(false);
  auto* num = res::addStaticText(*this, "txt_num", 0, 118, kWidth, 30, 20);
  platform::TextFormat f = num->defaultTextFormat();
  f.align = platform::TextFormatAlign::Center;
  num->setDefaultTextFormat(f);
}

}  // namespace card::collection
