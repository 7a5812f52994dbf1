/*
 * Fills the small card's clip from the record and lays the stars and the chip over it. The text
 * fields belong to the clip and are looked up by name on each setInfo, so the names here have to
 * match those in the clip. The picture comes separately through the setSource of CardBase.
 */
#include "card/view/card/CardSmall.h"

#include "card/res/card/CardClips.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/TextField.h"

namespace card::card {

CardSmall::CardSmall() : CardBase(parts::StarKind::Small) {
  picture_ = parts::addBitmap(*this, "img_picture");
  frame_ = parts::addBitmap(*this, "img_frame");
  clip_ = addChild(res::CardClips::smallCardFrame());
  setMouseChildren(false);
}

void CardSmall::setInfo(const std::any& record) {
  CardBase::setInfo(record);
  if (!vo_) return;
  uint32_t color = parts::kNameWhite;
  // Comes before the name is set, because cardFrame can change color through the pointer.
  frame_->setBitmapData(parts::cardFrame(*vo_, 0, &color));
  parts::setFitted(clip_->child<platform::TextField>("txt_name"), vo_->CardName, color);
  clip_->child<platform::TextField>("txt_atkTxt")->setText("AT:");
  clip_->child<platform::TextField>("txt_hpTxt")->setText("HP:");
  // A level beyond the record's tables shows the last level's figures.
  parts::setNumber(clip_->child<platform::TextField>("txt_atk"), parts::levelFigure(vo_->AttackArray, vo_->Level));
  parts::setNumber(clip_->child<platform::TextField>("txt_hp"), parts::levelFigure(vo_->HpArray, vo_->Level));
  clip_->child<platform::TextField>("txt_level")->setText("Lv." + std::to_string(vo_->Level));
  // Stars run rightwards in steps of 18: x is 2, 20, 38 and so on.
  stars_.fill(*this, vo_->Color, [](platform::Bitmap& star, int i) { star.setPosition(2 + i * 18, 2); });
}

void CardSmall::placeChip(platform::Bitmap& chip) {
  // The overlay picture is the one the middle and large cards use too, so it is brought to this
  // card's size here.
  chip.setPosition(picture_->x() + 2, picture_->y() + 25);
  chip.setWidth(105);
  chip.setHeight(120);
}

}  // namespace card::card
