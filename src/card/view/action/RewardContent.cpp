/*
 * Lays out one award row: a picture scaled into the frame, an optional chip mark and two texts.
 * The constructor puts the empty picture and the hidden mark in place, the setters fill them in,
 * and dispose lets go of the pictures.
 */
#include "card/view/action/RewardContent.h"

#include <algorithm>

#include "card/res/action/ActionClips.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/view/action/ActionParts.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::action {

using res::ActionClips;

namespace {
// The picture fills the frame but for a margin.
constexpr double kPictureSize = ActionClips::kFrameSize - 18;

// Scales the longer side to size and centres the result on the frame. With size 80, a 160 by 80
// picture gets scale 0.5 and becomes 80 by 40. A missing or zero-width picture returns early,
// before the division.
void centreOn(platform::Bitmap& b, const platform::DisplayObject& frame, double size) {
  if (!b.bitmapData() || b.bitmapData()->width() <= 0) return;
  const double scale = size / std::max(b.bitmapData()->width(), b.bitmapData()->height());
  b.setScale(scale);
  b.setPosition(frame.x() + (frame.width() - b.bitmapData()->width() * scale) / 2,
                frame.y() + (frame.height() - b.bitmapData()->height() * scale) / 2);
}
}  // namespace

RewardContent::RewardContent() {
  setName("RewardContent");
  mc_ = addChild(ActionClips::rewardContent());
  frame_ = mc_->getChildByName("mc_rewardFrame");
  // Picture and chip mark lie beneath the frame's rim, centred on it.
  const int under = mc_->getChildIndex(frame_) + 1;
  // With mc_rewardFrame at index 2, the picture goes to 3 and the chip mark to 4, and whatever
  // followed the frame moves up by two.
  icon_ = mc_->addChildAt(std::make_unique<platform::Bitmap>(), under);
  icon_->setSmoothing(true);
  icon_->setVisible(false);
  chip_ = mc_->addChildAt(std::make_unique<platform::Bitmap>(res::EmbeddedPictures::make("bm_chipIcon")), under + 1);
  chip_->setVisible(false);
  setMouseChildren(false);
}

RewardContent::~RewardContent() = default;

// A null picture hides the icon but not the mark, which follows chip alone.
void RewardContent::setIcon(const std::shared_ptr<platform::BitmapData>& picture, bool chip) {
  icon_->setBitmapData(picture);
  icon_->setVisible(picture != nullptr);
  centreOn(*icon_, *frame_, kPictureSize);
  chip_->setVisible(chip);
  if (chip_->bitmapData())
    chip_->setPosition(frame_->x() + (frame_->width() - chip_->width()) / 2,
                       frame_->y() + (frame_->height() - chip_->height()) / 2);
}

void RewardContent::setRewardData(const std::string& text) {
  ActionParts::fit(ActionParts::textField(mc_, "txt_rewardData"), text);
}

void RewardContent::setRewardInfo(const std::string& text) {
  ActionParts::fit(ActionParts::textField(mc_, "txt_rewardInfo"), text);
}

bool RewardContent::chipShown() const { return chip_->visible(); }

// The chip picture is loaded in the constructor and not again, so a row is finished once this has
// run.
void RewardContent::dispose() {
  // The picture belongs to the shared pictures or the picture cache.
  icon_->setBitmapData(nullptr);
  chip_->setBitmapData(nullptr);
}

}  // namespace card::action
