/*
 * Shows one shop item from a JSON record, holding a card widget taken from the shared item manager
 * for as long as the item is on display. Setting new data first hands back the earlier widget,
 * then looks up the card, takes a small widget for it and sets the arrow from the item's open
 * state. Enabling or disabling comes after that, because the padlock's visibility is read off the
 * arrow. The widget is handed back on dispose and on destruction as well.
 */
#include "card/view/factionBattle/ExchangeItemBanner.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/StaticText.h"
#include "card/res/factionBattle/FactionClips.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::factionBattle {

using config::LanConfig;

ExchangeItemBanner::ExchangeItemBanner() {
  setName("ExchangeItemBanner");
  clip_ = addChild(FactionClips::itemBanner());
  holder_ = addNew<platform::Sprite>();
  holder_->setName("itemPic");
  holder_->setPosition(10, 50);
  lock_ = addChild(FactionClips::padlock("img_editLock"));
  lock_->setPosition(kWidth / 2 - 20, 90);
  lock_->setMouseEnabled(false);
  count_ = res::addStaticText(*this, "txt_count", 0, 196, kWidth - 8, 30, 20);
  platform::TextFormat f = count_->defaultTextFormat();
  f.color = 0xFFFFFF;
  f.bold = true;
  f.italic = true;
  f.align = platform::TextFormatAlign::Right;
  count_->setDefaultTextFormat(f);
  count_->setMouseEnabled(false);
}

// Runs while the child sprites still exist, so the widget returns to the manager instead of being
// destroyed along with holder_.
ExchangeItemBanner::~ExchangeItemBanner() { clearItemPic(); }

platform::DisplayObject* ExchangeItemBanner::itemPic() const { return pic_; }

// The button's state lives in its filters: setEnable(false) blackens it and setEnable(true)
// empties them. A clip without the button counts as disabled.
bool ExchangeItemBanner::enabled() const {
  const platform::DisplayObject* b = clip_->getChildByName("btn_exchange");
  return b && b->filters().empty();
}

void ExchangeItemBanner::setData(const platform::Json& item) {
  if (auto* t = dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_stonePrice")))
    util::ExtraTools::setTextField(t, platform::toText(platform::member(item, "stoneNum")), LanConfig::FONT_NUM);
  // The old widget goes back before cardVo is replaced, so a record with an unknown id leaves the
  // holder empty rather than showing the previous card.
  clearItemPic();
  cardVo = factory::VoFactory::getInstance().getCardVo(platform::toText(platform::member(item, "itemId")));
  if (cardVo && platform::toInt32(platform::member(item, "Type")) == 1) cardVo->IsChip = 1;
  const int32_t num = platform::toInt32(platform::member(item, "Num"));
  // A single item carries no count: Num 3 gives "X3", while 1 or less gives an empty text.
  count_->setText(num > 1 ? platform::concat("X", std::to_string(num)) : std::string());
  const bool open = platform::toInt32(platform::member(item, "isOpen")) == 1;
  if (cardVo) {
    if (auto widget = card::ItemManager::getInstance().getItem(cardVo, card::ItemManager::SMALL)) {
      // The small card fits the banner's width.
      const double w = widget->width();
      if (w > kWidth - 20) {
        // 140 units are free, so a widget 200 wide gets 140 / 200 = 0.7 on both axes and keeps its
        // proportions.
        const double scale = (kWidth - 20) / w;
        widget->setScaleX(scale);
        widget->setScaleY(scale);
      }
      pic_ = holder_->addChild(std::move(widget));
      if (!open) util::BitmapClip::setBlackFilters(*pic_);
    }
  }
  setArrowVisible(open);
}

void ExchangeItemBanner::setArrowVisible(bool flag) {
  if (platform::DisplayObject* arrow = clip_->getChildByName("mc_arrow")) arrow->setVisible(flag);
}

void ExchangeItemBanner::setEnable(bool flag) {
  platform::DisplayObject* b = clip_->getChildByName("btn_exchange");
  const platform::DisplayObject* arrow = clip_->getChildByName("mc_arrow");
  if (flag) {
    lock_->setVisible(false);
    if (b) b->setFilters({});
  } else {
    // The padlock shows where the arrow is hidden. An item that is open but disabled therefore has
    // a black button and no padlock, and setArrowVisible has to come before this call to count.
    lock_->setVisible(!arrow || !arrow->visible());
    if (b) util::BitmapClip::setBlackFilters(*b);
  }
}

void ExchangeItemBanner::clearItemPic() {
  if (!pic_) return;
  // Removing the child hands its ownership back, and pic_ is cleared at once so that a second call
  // finds nothing to return.
  auto owned = holder_->removeChild(pic_);
  pic_ = nullptr;
  if (auto* widget = dynamic_cast<card::ItemBase*>(owned.get())) {
    // The manager takes an ItemBase, so ownership moves from the general pointer to a typed one,
    // after the cast has succeeded. A child that is not an ItemBase would be destroyed with owned.
    owned.release();
    std::unique_ptr<card::ItemBase> back(widget);
    // The black filter of a locked item must not travel with the widget to its next user.
    back->setFilters({});
    card::ItemManager::getInstance().collectItem(std::move(back), card::ItemManager::SMALL);
  }
}

void ExchangeItemBanner::dispose() {
  clearItemPic();
  cardVo.reset();
  lock_->setVisible(false);
}

}  // namespace card::factionBattle
