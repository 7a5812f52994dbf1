/*
 * Draws the sign-in calendar: award pictures in one layer, stamps for the signed days in a layer
 * above, and an animation on the latest day. setData() rebuilds everything from scratch, using
 * cellOrigin() to find each day's cell and place() to centre pictures in it. Card portraits come
 * from the ItemManager pool, so widgets_ remembers them and clearCells() returns them before the
 * layers are emptied. A click on the view asks for it to be closed.
 */
#include "card/view/sign/SigninView.h"

#include <cmath>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/sign/SignClips.h"
#include "card/util/FontUtil.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/action/AwardCodes.h"
#include "card/vo/card/CardVo.h"
#include "platform/app/Runtime.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::sign {

using card::ItemManager;
using res::SignClips;

SigninView::SigninView() {
  setName("SigninView");
  mc_ = addChild(SignClips::signMc());
  cells_ = addNew<platform::Sprite>();
  // Both layers ignore the mouse, so that pictures and stamps do not become click targets
  // themselves.
  cells_->setMouseEnabled(false);
  cells_->setMouseChildren(false);
  seals_ = addNew<platform::Sprite>();
  seals_->setMouseEnabled(false);
  seals_->setMouseChildren(false);
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("close"); }, false, 0, this);
}

// The layers are still alive at this point, so borrowed portraits can go back to the pool before
// the base class takes the children down.
SigninView::~SigninView() { clearCells(); }

// Days count from 1, which is why 1 is taken off before the remainder. If a row held 7 days, day 7
// would land in row 0, column 6, and day 8 in row 1, column 0.
platform::Point SigninView::cellOrigin(int day) {
  const int row = static_cast<int>(std::ceil(day / static_cast<double>(SignClips::kDaysPerRow))) - 1;
  const int col = (day - 1) % SignClips::kDaysPerRow;
  return {SignClips::kCellX + col * SignClips::kCellWidth, SignClips::kCellY + row * SignClips::kCellHeight};
}

platform::TextField* SigninView::monthField() const {
  return dynamic_cast<platform::TextField*>(mc_->getChildByName("txt_month"));
}

void SigninView::place(std::unique_ptr<platform::DisplayObject> picture, int day) {
  const platform::Point at = cellOrigin(day);
  // Bounds in the picture's own coordinates; r.x and r.y are not 0 when its drawing does not start
  // at its origin. For a cell 60 wide and a picture 40 wide with r.x = -10, the offset is 10 + 10
  // = 20, which leaves 10 free on either side.
  const platform::Rectangle r = picture->getBounds(picture.get());
  picture->setPosition(at.x + (SignClips::kCellWidth - r.width) / 2 - r.x,
                       at.y + (SignClips::kCellHeight - r.height) / 2 - r.y);
  awards_.emplace_back(day, cells_->addChild(std::move(picture)));
}

void SigninView::clearCells() {
  // The portraits must leave before the layer is emptied below, or they would be removed with the
  // other pictures instead of going back to the pool.
  for (card::ItemBase* w : widgets_) {
    if (!w->parent()) continue;
    auto owned = w->parent()->removeChild(w);
    // Gives up this pointer's ownership, because the same widget is wrapped again as an ItemBase
    // for the pool; two owners would delete it twice.
    owned.release();
    w->dispose();
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(w), ItemManager::PHOTO);
  }
  widgets_.clear();
  // These are plain pointers to pictures in cells_, so they must not outlive them.
  awards_.clear();
  while (cells_ && cells_->numChildren() > 0) cells_->removeChildAt(0);
  while (seals_ && seals_->numChildren() > 0) seals_->removeChildAt(0);
  animation_ = nullptr;
}

void SigninView::setData(int month, int signedDays, const std::vector<CalendarAward>& awards) {
  clearCells();
  if (platform::TextField* t = monthField()) {
    util::FontUtil::setEmbeddedFons(t, std::to_string(month), config::LanConfig::FONT_MB);
    t->setVisible(false);
  }
  for (const CalendarAward& a : awards) {
    // Days start at 1, so a smaller number has no cell.
    if (a.Day < 1) continue;
    switch (a.AwardType) {
      case action::AwardCodes::COINS:
        place(SignClips::coinIco(), a.Day);
        break;
      case action::AwardCodes::CASH:
        place(SignClips::cashIco(), a.Day);
        break;
      case action::AwardCodes::TICKETS:
        place(SignClips::ztjIco(), a.Day);
        break;
      case action::AwardCodes::CARD:
      case action::AwardCodes::CARD_CHIP: {
        auto card = factory::VoFactory::getInstance().getCardVo(a.AwardValue);
        // Without card data there is no picture, and the day's cell stays empty.
        if (!card) break;
        // Set before the widget is requested, so that the widget is built from a card already
        // marked as a chip.
        if (a.AwardType == action::AwardCodes::CARD_CHIP) card->IsChip = 1;
        std::unique_ptr<card::ItemBase> widget = ItemManager::getInstance().getItem(card, ItemManager::PHOTO);
        if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) {
          photo->setFrame(2, 1);
          photo->hideTime();
        }
        widget->setMouseEnabled(false);
        widget->setMouseChildren(false);
        // Noted before the move on the next line, after which widget is empty.
        widgets_.push_back(widget.get());
        place(std::move(widget), a.Day);
        break;
      }
      default:
        // Runes and plain awards have no picture in the calendar.
        break;
    }
  }
  // Stamps stop at the last cell: if the grid held 35 cells, 40 signed days would give 35 stamps.
  const int sealed = std::min(signedDays, SignClips::kDaysPerRow * SignClips::kRows);
  for (int day = 1; day <= sealed; ++day) {
    auto seal = SignClips::signIco();
    const platform::Point at = cellOrigin(day);
    seal->setPosition(at.x, at.y);
    seals_->addChild(std::move(seal));
  }
  // A count beyond the grid has no cell to animate, so just the stamps are shown.
  if (signedDays > SignClips::kDaysPerRow * SignClips::kRows) return;
  auto clip = SignClips::signAnimate();
  const platform::Point at = cellOrigin(signedDays);
  // The clip's origin is not at the corner of its stamp, so it is shifted left and up to meet the
  // cell.
  clip->setPosition(at.x - SignClips::kAnimateLeft, at.y - SignClips::kAnimateUp);
  animation_ = seals_->addChild(std::move(clip));
  // A later setData() may remove the clip, so the script holds a weak reference and does nothing
  // once the clip is gone.
  platform::WeakRef<platform::MovieClip> played(animation_);
  animation_->addFrameScript(animation_->totalFrames(), [this, played] {
    platform::MovieClip* clipNow = played.get();
    if (!clipNow || !clipNow->parent()) return;
    clipNow->stop();
    // Cleared only if it still points to this clip, so that a newer animation is not forgotten.
    if (animation_ == clipNow) animation_ = nullptr;
    std::shared_ptr<platform::DisplayObject> owned(clipNow->parent()->removeChild(clipNow));
    // The clip is still running its own frame script here, so its release is put off instead of
    // happening inside that call.
    if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->releaseLater(std::move(owned));
  });
  animation_->gotoAndPlay(1);
}

// Listeners go first and the animation is stopped while its pointer is still set, since
// clearCells() resets it.
void SigninView::dispose() {
  removeListenersOf(this);
  if (animation_) animation_->stop();
  clearCells();
}

// If a day has several awards, this gives the first one placed; a day without a picture gives
// null.
platform::DisplayObject* SigninView::awardOf(int day) const {
  for (const auto& [d, picture] : awards_)
    if (d == day) return picture;
  return nullptr;
}

// Counts by name, because the signing animation shares this layer with the stamps.
int SigninView::stamps() const {
  int n = 0;
  for (int i = 0; i < seals_->numChildren(); ++i) n += seals_->getChildAt(i)->name() == "SignIco";
  return n;
}

// Null before the first setData() call that starts an animation, and again once it has played to
// its last frame.
platform::MovieClip* SigninView::animation() const { return animation_; }

}  // namespace card::sign
