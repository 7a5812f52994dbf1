/*
 * Fills the middle card and switches its bitmap caching around the changes. setInfo turns the
 * cache off, rewrites the texts, digits, stars and lock mark, and setSource turns it on again once
 * the picture and the chip overlay are in place. A caller therefore runs setInfo first and
 * setSource last. The lock mark can also be refreshed alone through showLock.
 */
#include "card/view/card/CardMiddle.h"

#include "card/res/card/CardClips.h"
#include "card/resource/BitmapResource.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Filters.h"
#include "platform/display/TextField.h"

namespace card::card {

using resource::BitmapResource;

namespace {

// Makes a text field with bold figures. The default format is read, changed and set back as a
// whole, so the font, size and color chosen by text() stay; it applies to text set afterwards,
// which is why it is done before a number is written.
std::unique_ptr<platform::TextField> numberField(const std::string& name, double x, double y) {
  auto t = res::CardClips::text(name, x, y, 70, 32, 26);
  platform::TextFormat f = t->defaultTextFormat();
  f.bold = true;
  t->setDefaultTextFormat(f);
  return t;
}

}  // namespace

CardMiddle::CardMiddle() : CardBase(parts::StarKind::Scaled) {
  picture_ = parts::addBitmap(*this, "img_picture");
  frame_ = parts::addBitmap(*this, "img_frame");
  auto name = res::CardClips::text("txt_name", 14, 10, 150, 34, 26);
  // Filters are set while this function still owns the field; addChild then takes the ownership
  // and leaves name_ as a plain pointer into the display list.
  name->setFilters({std::make_shared<platform::GlowFilter>(0x000000, 1, 3, 3, 6)});
  name_ = addChild(std::move(name));
  parts::addBitmap(*this, "img_atkTxt")->setBitmapData(BitmapResource::getAtkTxtScale());
  getChildByName("img_atkTxt")->setPosition(10, 284);
  atk_ = addChild(numberField("txt_atk", 42, 276));
  parts::addBitmap(*this, "img_hpTxt")->setBitmapData(BitmapResource::getHPTxtScale());
  getChildByName("img_hpTxt")->setPosition(118, 284);
  hp_ = addChild(numberField("txt_hp", 150, 276));
  costTens_ = parts::addBitmap(*this, "img_costTens");
  costUnits_ = parts::addBitmap(*this, "img_costUnits");
  levelTens_ = parts::addBitmap(*this, "img_levelTens");
  levelUnits_ = parts::addBitmap(*this, "img_levelUnits");
  auto* waitFrame = parts::addBitmap(*this, "img_waitFrame");
  waitFrame->setBitmapData(BitmapResource::getCardTimeSmallFrame());
  waitFrame->setPosition(8, 200);
  auto* waitIcon = parts::addBitmap(*this, "img_waitIcon");
  waitIcon->setBitmapData(BitmapResource::getCardTimeSmallIcon());
  waitIcon->setPosition(10, 202);
  waitDigit_ = parts::addBitmap(*this, "img_waitDigit");
  waitDigit_->setPosition(34, 204);
  lock_ = parts::addBitmap(*this, "img_editLock");
  lock_->setPosition(176, 228);
}

void CardMiddle::setInfo(const std::any& record) {
  CardBase::setInfo(record);
  if (!vo_) return;
  // The parts are about to change one by one, so the widget is drawn live until setSource caches
  // the finished card.
  setCacheAsBitmap(false);
  uint32_t color = parts::kNameWhite;
  // Runs before setFitted, since it can change color through the pointer; without a change the
  // name stays kNameWhite.
  frame_->setBitmapData(parts::cardFrame(*vo_, 1, &color));
  parts::setFitted(name_, vo_->CardName, color);
  parts::setNumber(atk_, parts::levelFigure(vo_->AttackArray, vo_->Level));
  parts::setNumber(hp_, parts::levelFigure(vo_->HpArray, vo_->Level));
  parts::showTwoDigits(*costTens_, *costUnits_, vo_->Cost, BitmapResource::getGoldScaleNum, 172, 192, 10);
  parts::showTwoDigits(*levelTens_, *levelUnits_, vo_->Level, BitmapResource::getGoldScaleNum, 10, 30, 240);
  parts::showDigit(*waitDigit_, vo_->Wait, BitmapResource::getCardTimeSmallNum);
  stars_.fill(*this, vo_->Color, [](platform::Bitmap& star, int i) { star.setPosition(16 + i * 22, 46); });
  showLock();
}

void CardMiddle::setSource(const Picture& picture) {
  CardBase::setSource(picture);
  setCacheAsBitmap(true);
}

// A null picture clears the mark, so a reused widget loses the lock of its earlier card. The
// invalidate call matters when only the lock changes after setSource, as the widget is then drawn
// from its cache.
void CardMiddle::showLock() {
  lock_->setBitmapData(vo_ && vo_->Lock == 1 ? BitmapResource::getEditLock() : nullptr);
  invalidate();
}

void CardMiddle::placeChip(platform::Bitmap& chip) {
  // With the picture at (0, 0) the chip covers x 12 to 212 and y 50 to 275. The size is set after
  // addFragment has assigned the bitmap, because width and height scale the content already there.
  chip.setPosition(picture_->x() + 12, picture_->y() + 50);
  chip.setWidth(200);
  chip.setHeight(225);
}

}  // namespace card::card
