/*
 * Keeps the card record and the chip overlay for the card widgets. setSource reads the stored
 * record to decide on the overlay, so setInfo has to run first. dispose gives back the stars and
 * takes the overlay off, but the record stays until another one replaces it.
 */
#include "card/view/card/CardBase.h"

#include "card/factory/VoFactory.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/BitmapData.h"

namespace card::card {

void CardBase::setInfo(const std::any& record) {
  if (const auto* card = std::any_cast<std::shared_ptr<CardVo>>(&record)) vo_ = *card;
}

void CardBase::setSource(const Picture& picture) {
  if (picture_) picture_->setBitmapData(picture);
  if (vo_ && vo_->IsChip != 0) addFragment();
}

void CardBase::dispose() {
  stars_.giveBack(*this);
  removeFragment();
}

std::vector<std::shared_ptr<SkillVo>> CardBase::getSkillVo() const {
  if (!vo_) return {};
  return vo_->getSkills(factory::VoFactory::skillLookup());
}

void CardBase::addFragment() {
  if (!picture_) return;
  if (!chip_) {
    chip_ = parts::addBitmap(*this, "mc_chip");
    // Directly above the picture, so parts that lie over the picture, such as a frame, stay over
    // the chip too.
    setChildIndex(chip_, getChildIndex(picture_) + 1);
  }
  chip_->setBitmapData(ItemManager::getInstance().getChipBMD(chipSize()));
  placeChip(*chip_);
}

void CardBase::placeChip(platform::Bitmap& chip) { chip.setPosition(picture_->x(), picture_->y()); }

void CardBase::removeFragment() {
  if (!chip_) return;
  removeChild(chip_);
  chip_ = nullptr;
}

}  // namespace card::card
