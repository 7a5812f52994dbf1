/*
 * Makes an empty bitmap once and gives it the back picture, whatever the record, on each setCardVo
 * call, so the widget can be reused.
 */
#include "card/view/card/CardContrary.h"

#include "card/resource/ImageFactory.h"
#include "card/view/card/WidgetParts.h"

namespace card::card {

CardContrary::CardContrary() { back_ = parts::addBitmap(*this, "img_back"); }

void CardContrary::setCardVo(const std::any& record, double scaleX, double scaleY) {
  record_ = record;
  back_->setBitmapData(resource::ImageFactory::getInstance().getCardBitmapData(0, resource::ImageFactory::MIDDLE));
  setScaleX(scaleX);
  setScaleY(scaleY);
}

}  // namespace card::card
