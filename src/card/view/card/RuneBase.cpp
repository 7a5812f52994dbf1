/*
 * Stores the rune record and picture of a widget; a record of another type leaves the previous
 * rune, and a missing bitmap is skipped.
 */
#include "card/view/card/RuneBase.h"

#include "card/vo/card/RuneVo.h"

namespace card::card {

void RuneBase::setInfo(const std::any& record) {
  if (const auto* rune = std::any_cast<std::shared_ptr<RuneVo>>(&record)) vo_ = *rune;
}

void RuneBase::setSource(const Picture& picture) {
  if (picture_) picture_->setBitmapData(picture);
}

RuneSmall::RuneSmall() : RuneBase(parts::StarKind::Small) {
  picture_ = parts::addBitmap(*this, "img_picture");
  setMouseChildren(false);
}

}  // namespace card::card
