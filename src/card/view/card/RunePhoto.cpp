/*
 * Shows a rune's picture with small stars and, on request, a slot frame held in its own container.
 * Since setSource empties that container, setContainer has to come after it.
 */
#include "card/view/card/RunePhoto.h"

#include "card/vo/card/RuneVo.h"

namespace card::card {

RunePhoto::RunePhoto() : RuneBase(parts::StarKind::Small) {
  container_ = addNew<platform::Sprite>();
  container_->setName("mc_container");
  picture_ = parts::addBitmap(*this, "img_picture");
}

void RunePhoto::setInfo(const std::any& record) {
  RuneBase::setInfo(record);
  if (!vo_) return;
  stars_.fill(*this, vo_->Color, [](platform::Bitmap& star, int i) {
    // Counts leftwards from the right edge: star 0 at x 90, star 4 at 18.
    star.setPosition(110 - 2 - 18.0 * (i + 1), 2);
  });
}

void RunePhoto::setSource(const Picture& picture) {
  container_->removeChildren();
  slot_ = nullptr;
  // Back to the bottom, undoing an earlier swap.
  setChildIndex(container_, 0);
  RuneBase::setSource(picture);
}

void RunePhoto::setContainer(const Picture& frame, double x, double y, int swap) {
  container_->removeChildren();
  slot_ = nullptr;
  setChildIndex(container_, 0);
  picture_->setPosition(x, y);
  if (!frame) {
    dispose();
    return;
  }
  slot_ = parts::addBitmap(*container_, "img_slot");
  slot_->setBitmapData(frame);
  // Taking the picture's index moves the container from the bottom to just above it.
  if (swap == 1) setChildIndex(container_, getChildIndex(picture_));
}

}  // namespace card::card
