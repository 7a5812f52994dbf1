/*
 * Shows one card as a photo centred behind its frame, with the card's name. update looks the
 * record up first and then takes the photo from the image cache by the record's CardId. The record
 * stays in vo_, which Gve_RuleInfoPanel reads to decide whether a tap opens the card's detail.
 */
#include "card/view/arena/CardIconFrame.h"

#include <cmath>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/arena/ThiefClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::arena {

CardIconFrame::CardIconFrame() {
  setName("CardIconFrame");
  // Builds the clip's children into this sprite itself, so it has to run before the lookup of
  // mc_headIcon.
  res::ThiefClips::cardIconFrame(*this);
  head_ = getChildByName("mc_headIcon");
  // The picture lies beneath everything of the frame.
  auto picture = std::make_unique<platform::Bitmap>();
  picture->setSmoothing(true);
  picture_ = addChildAt(std::move(picture), 0);
  update(std::nullopt);
  setCacheAsBitmap(true);
}

CardIconFrame::~CardIconFrame() = default;

platform::TextField* CardIconFrame::nameField() const {
  return dynamic_cast<platform::TextField*>(getChildByName("txt_cardName"));
}

void CardIconFrame::update(const std::optional<std::string>& cardId) {
  if (!cardId) {
    util::ExtraTools::setTextField(nameField(), "null", config::LanConfig::FONT_MB);
    return;
  }
  vo_ = factory::VoFactory::getInstance().getCardVo(*cardId);
  if (!vo_) return;
  std::shared_ptr<platform::BitmapData> photo =
      resource::ImageFactory::getInstance().getCardBitmapData(vo_->CardId, resource::ImageFactory::PHOTO);
  picture_->setBitmapData(photo);
  // The floor keeps the offset from the head's corner whole: a head 80 wide and a photo 65 wide
  // give 7.5, so 7.
  if (photo && head_)
    picture_->setPosition(head_->x() + std::floor((head_->width() - photo->width()) / 2),
                          head_->y() + std::floor((head_->height() - photo->height()) / 2));
  util::ExtraTools::setTextField(nameField(), vo_->CardName, config::LanConfig::FONT_MB);
}

void CardIconFrame::dispose() {
  // The photo is the picture cache's: only let go of it.
  if (picture_) picture_->setBitmapData(nullptr);
}

}  // namespace card::arena
