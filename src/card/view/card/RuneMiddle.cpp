/*
 * Lays out the middle rune in the constructor, back to front, and fills in name, icon, digit and
 * stars on setInfo once the base class has set vo_.
 */
#include "card/view/card/RuneMiddle.h"

#include "card/res/card/CardClips.h"
#include "card/resource/BitmapResource.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/Filters.h"
#include "platform/display/TextField.h"

namespace card::card {

using resource::BitmapResource;

RuneMiddle::RuneMiddle() : RuneBase(parts::StarKind::Scaled) {
  picture_ = parts::addBitmap(*this, "img_picture");
  // The frame never changes with the record, so it is set here once and no pointer is kept; being
  // added after the picture, it covers the picture's edges.
  parts::addBitmap(*this, "img_frame")->setBitmapData(BitmapResource::getRuneMiddleFrame());
  auto name = res::CardClips::text("txt_name", 50, 10, 165, 32, 24);
  name->setFilters({std::make_shared<platform::GlowFilter>(0x000000, 1, 3, 3, 6)});
  name_ = addChild(std::move(name));
  prop_ = parts::addBitmap(*this, "img_prop");
  prop_->setPosition(6, 6);
  level_ = parts::addBitmap(*this, "img_level");
  level_->setPosition(14, 284);
}

void RuneMiddle::setInfo(const std::any& record) {
  RuneBase::setInfo(record);
  if (!vo_) return;
  parts::setFitted(name_, vo_->RuneName);
  prop_->setBitmapData(BitmapResource::getRunePropIconMiddle(vo_->Property));
  parts::showDigit(*level_, vo_->Level % 10, BitmapResource::getGoldScaleNum);
  // Star 0 stands at x 56 and a fifth one at 144.
  stars_.fill(*this, vo_->Color, [](platform::Bitmap& star, int i) { star.setPosition(56 + i * 22, 44); });
}

}  // namespace card::card
