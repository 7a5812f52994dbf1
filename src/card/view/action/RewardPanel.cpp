/*
 * Shows the sign-in awards as a scrolling list, with the final award as a card widget beside it.
 * init builds rows from the awards, while setFinalAward borrows a widget from ItemManager and
 * dropFinalAward gives it back. update moves the list and refreshes the scroll fraction. The
 * list's pause is lifted when the shared ItemSkillView reports SLIDE_STOP.
 */
#include "card/view/action/RewardPanel.h"

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/action/ActionClips.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/action/ActionParts.h"
#include "card/view/action/RewardContent.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/action/AwardCodes.h"
#include "card/vo/card/CardVo.h"

namespace card::action {

using card::ItemManager;
using res::ActionClips;

RewardPanel::RewardPanel() {
  setName("RewardPanel");
  mc_ = addChild(ActionClips::rewardPanel());
  cellHeight_ = RewardContent().height();
  auto list = std::make_unique<util::VerticalAchSlide>(ActionClips::kRewardRowWidth, ActionClips::kFaceHeight - kHeader);
  list->setName("mc_rewardList");
  list->setPosition(0, kHeader);
  verticalAchSlide = addChild(std::move(list));
}

RewardPanel::~RewardPanel() { dispose(); }

void RewardPanel::init(const std::vector<std::shared_ptr<AwardInfo>>& awards) {
  verticalAchSlide->dispose();
  moneyIcon_ = res::EmbeddedPictures::make("MoneyIcon");
  magicCoinIcon_ = res::EmbeddedPictures::make("MagicCoinIcon");
  count_ = static_cast<int>(awards.size());
  percent = 0;
  std::vector<util::SlideDatum> data(awards.begin(), awards.end());
  // The row factory captures its own shared pointers, so the two icons stay alive for it even
  // after dispose resets the members.
  auto coins = moneyIcon_;
  auto tickets = magicCoinIcon_;
  verticalAchSlide->setItems(
      std::move(data),
      [coins, tickets](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<RewardContent>();
        const auto& award = std::any_cast<const std::shared_ptr<AwardInfo>&>(d);
        // A null award still yields a blank row, which keeps the rows in step with count_.
        if (!award) return row;
        const ActionParts::AwardPicture picture =
            ActionParts::awardPicture(award->AwardType, award->AwardValue, coins, tickets);
        row->setIcon(picture.picture, picture.chip);
        row->setRewardData(AwardCodes::rowText(award->AwardType, award->AwardValue));
        row->setRewardInfo(config::LanConfig::replace(config::LanConfig::get("activity6"), award->LoginTimes));
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> row) {
        if (auto* r = dynamic_cast<RewardContent*>(row.get())) r->dispose();
      },
      count_, static_cast<int>(ROWS));
  // The list follows the finger again once the card detail closes.
  if (!popup_) {
    popup_ = &card::ItemSkillView::getInstance();
    popup_->addEventListener(
        util::SlideEvent::SLIDE_STOP, [this](platform::Event&) { verticalAchSlide->setPause(false); }, false, 0, this);
  }
}

// Takes the widget off the display list and returns it to ItemManager. The member is cleared
// first, so a second call does nothing.
void RewardPanel::dropFinalAward() {
  if (!finalAwardSprite) return;
  card::ItemBase* w = finalAwardSprite;
  finalAwardSprite = nullptr;
  if (!w->parent()) return;
  auto owned = w->parent()->removeChild(w);
  // removeChild hands over ownership as a base-class pointer. It is released here and wrapped
  // again as an ItemBase below; keeping both owners would delete the widget twice.
  owned.release();
  w->dispose();
  // The size must match the one setFinalAward asks for, which is MIDDLE too.
  ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(w), ItemManager::MIDDLE);
}

void RewardPanel::setFinalAward(const std::shared_ptr<AwardInfo>& award) {
  // Anything but a known card keeps what the place shows.
  if (!award || award->AwardType != AwardCodes::CARD) return;
  // The card is looked up before the old widget is dropped, so an unknown id leaves the present
  // one standing.
  auto card = factory::VoFactory::getInstance().getCardVo(award->AwardValue);
  if (!card) return;
  dropFinalAward();
  std::unique_ptr<card::ItemBase> widget = ItemManager::getInstance().getItem(card, ItemManager::MIDDLE);
  if (!widget) return;
  platform::DisplayObject* back = mc_->getChildByName("mc_diwen");
  widget->setName("finalAwardSprite");
  widget->setMouseChildren(false);
  // The card sits 24 pixels in from the backing's corner: a backing at (100, 50) puts it at (124,
  // 74).
  widget->setPosition(back->x() + 24, back->y() + 24);
  finalAwardSprite = addChild(std::move(widget));
}

void RewardPanel::update() {
  verticalAchSlide->update();
  // Read after the list has moved, so percent matches the position of this frame.
  percent = ActionParts::scrollFraction(verticalAchSlide->maskRect.y, count_, cellHeight_, ROWS,
                                        verticalAchSlide->maskRect.height);
}

void RewardPanel::dispose() {
  if (verticalAchSlide) verticalAchSlide->dispose();
  dropFinalAward();
  moneyIcon_.reset();
  magicCoinIcon_.reset();
  // The listener captures this and must not outlive the panel; the destructor comes through here
  // as well.
  if (card::ItemSkillView* popup = popup_.get()) popup->removeListenersOf(this);
  popup_.reset();
}

}  // namespace card::action
