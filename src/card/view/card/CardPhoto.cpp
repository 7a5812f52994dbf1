/*
 * Shows a card as a square photo whose frame and stacking can change after it is filled. setInfo
 * writes the wait digit and the stars, setSource restores the basic stacking and the wait badge,
 * and setFrame then chooses the frame and moves the picture with its chip. Since setSource puts
 * the frame back at the bottom, a setFrame with swap 1 has to come after it.
 */
#include "card/view/card/CardPhoto.h"

#include "card/resource/BitmapResource.h"
#include "card/vo/card/CardVo.h"

namespace card::card {

using resource::BitmapResource;

CardPhoto::CardPhoto() : CardBase(parts::StarKind::Small) {
  frame_ = parts::addBitmap(*this, "img_frame");
  picture_ = parts::addBitmap(*this, "img_picture");
  waitFrame_ = parts::addBitmap(*this, "img_waitFrame");
  waitFrame_->setBitmapData(BitmapResource::getCardTimeSmallFrame());
  waitFrame_->setPosition(2, 80);
  waitIcon_ = parts::addBitmap(*this, "img_waitIcon");
  waitIcon_->setBitmapData(BitmapResource::getCardTimeSmallIcon());
  waitIcon_->setPosition(4, 82);
  waitDigit_ = parts::addBitmap(*this, "img_waitDigit");
  waitDigit_->setPosition(26, 84);
}

void CardPhoto::setInfo(const std::any& record) {
  CardBase::setInfo(record);
  if (!vo_) return;
  parts::showDigit(*waitDigit_, vo_->Wait, BitmapResource::getCardTimeSmallNum);
  stars_.fill(*this, vo_->Color, [](platform::Bitmap& star, int i) {
    // Counts from the right edge: the first star stands at x = 110 - 2 - 18 = 90, the second at
    // 72.
    star.setPosition(110 - 2 - 18.0 * (i + 1), 2);
  });
}

void CardPhoto::setSource(const Picture& picture) {
  // The stack from the bottom: frame, picture, chip overlay, wait badge,
  // stars; setFrame with swap 1 lifts the frame over the picture again.
  setChildIndex(frame_, 0);
  // Done before the base call, which places a new chip by the picture's index.
  setChildIndex(picture_, 1);
  CardBase::setSource(picture);
  // Undoes an earlier hideTime, so a widget from the pool shows its badge again.
  showTime(true);
}

// The lift uses the picture's current index: with frame 0, picture 1 and chip 2, taking the frame
// out moves the picture to 0, and the frame lands at 1, still under the chip.
void CardPhoto::setFrame(int kind, int swap) {
  // A negative inset marks a kind that leaves both the frame and the picture position alone.
  double inset = -1;
  if (kind == 1) {
    frame_->setBitmapData(BitmapResource::getGoodsItemFrame());
    inset = 6;
  } else if (kind == 2) {
    frame_->setBitmapData(vo_ && vo_->Evolution != 0 ? BitmapResource::getEvoFrame(3, vo_->Race)
                                                     : BitmapResource::getPhotoCardFrame());
    inset = 3;
  }
  if (inset >= 0) {
    picture_->setPosition(inset, inset);
    if (chip_) placeChip(*chip_);
  }
  // Lifts the frame over the picture once; a second call leaves it there.
  if (swap == 1 && getChildIndex(frame_) < getChildIndex(picture_)) setChildIndex(frame_, getChildIndex(picture_));
}

void CardPhoto::hideTime() { showTime(false); }

bool CardPhoto::timeShown() const { return waitFrame_->visible(); }

void CardPhoto::showTime(bool on) {
  waitFrame_->setVisible(on);
  waitIcon_->setVisible(on);
  waitDigit_->setVisible(on);
}

void CardPhoto::placeChip(platform::Bitmap& chip) { chip.setPosition(picture_->x() + 6, picture_->y() + 6); }

}  // namespace card::card
