/*
 * Builds the fixed parts of the large card once and refills them for each record. setInfo writes
 * the figures, digits, stars and skill rows from the record; setSource then adds the picture and
 * settles the chip overlay by that same record. dispose empties the borrowed and per-record parts,
 * while the bitmaps, the clip and the row holder stay for the next record.
 */
#include "card/view/card/CardMax.h"

#include <algorithm>

#include "card/res/card/CardClips.h"
#include "card/resource/BitmapResource.h"
#include "card/view/card/SkillRows.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/TextField.h"

namespace card::card {

using resource::BitmapResource;

CardMax::CardMax() : CardBase(parts::StarKind::Full) {
  picture_ = parts::addBitmap(*this, "img_picture");
  frame_ = parts::addBitmap(*this, "img_frame");
  clip_ = addChild(res::CardClips::maxCardFrame());
  costTens_ = parts::addBitmap(*this, "img_costTens");
  costUnits_ = parts::addBitmap(*this, "img_costUnits");
  levelTens_ = parts::addBitmap(*this, "img_levelTens");
  levelUnits_ = parts::addBitmap(*this, "img_levelUnits");
  auto* waitFrame = parts::addBitmap(*this, "img_waitFrame");
  waitFrame->setBitmapData(BitmapResource::getCardTimeFrame());
  waitFrame->setPosition(16, 392);
  auto* waitIcon = parts::addBitmap(*this, "img_waitIcon");
  waitIcon->setBitmapData(BitmapResource::getCardTimeIcon());
  waitIcon->setPosition(16, 392);
  waitDigit_ = parts::addBitmap(*this, "img_waitDigit");
  waitDigit_->setPosition(52, 398);
  rows_ = addNew<platform::Sprite>();
  rows_->setName("mc_skills");
}

void CardMax::setInfo(const std::any& record) {
  CardBase::setInfo(record);
  if (!vo_) return;
  uint32_t color = parts::kNameWhite;
  // cardFrame gets the address of color and may change it, so it runs before the name is written
  // in that color.
  frame_->setBitmapData(parts::cardFrame(*vo_, 2, &color));
  parts::setFitted(clip_->child<platform::TextField>("txt_cardName"), vo_->CardName, color);
  parts::setNumber(clip_->child<platform::TextField>("txt_atk"), parts::levelFigure(vo_->AttackArray, vo_->Level));
  parts::setNumber(clip_->child<platform::TextField>("txt_hp"), parts::levelFigure(vo_->HpArray, vo_->Level));
  parts::showTwoDigits(*costTens_, *costUnits_, vo_->Cost, BitmapResource::getGoldNum, 300, 326, 18);
  parts::showTwoDigits(*levelTens_, *levelUnits_, vo_->Level, BitmapResource::getGoldNum, 16, 42, 512);
  parts::showDigit(*waitDigit_, vo_->Wait, BitmapResource::getCardTimeNum);
  stars_.fill(*this, vo_->Color, [](platform::Bitmap& star, int i) {
    // Set on each fill, because collectStar in ItemManager puts a star's scale back to 1. The
    // third star (i = 2) stands at x = 100 + 2 * 34 = 168.
    star.setScale(0.9);
    star.setPosition(100 + i * 34, 62);
  });
  // Reversed, so the card's first skill stands on the top row.
  auto skills = getSkillVo();
  std::reverse(skills.begin(), skills.end());
  // setInfo can run again without a dispose in between, so the old rows go first. The new ones
  // grow upwards from kLowestRowY: with three skills the third stands at y 452, the second at 412
  // and the first at 372.
  rows_->removeChildren();
  for (size_t i = 0; i < skills.size(); ++i)
    addSkillRow(*rows_, res::CardClips::cardSkill(), *skills[i], 64, kLowestRowY - kRowStep * double(i));
}

void CardMax::setSource(const Picture& picture) {
  CardBase::setSource(picture);
  // A record that is no chip leaves no overlay from an earlier one.
  if (vo_ && vo_->IsChip == 0) removeFragment();
}

void CardMax::dispose() {
  CardBase::dispose();
  rows_->removeChildren();
}

std::vector<platform::Sprite*> CardMax::skillRows() const { return skillRowsTopDown(*rows_); }

}  // namespace card::card
