/*
 * Builds one row of the shop's result list from a card and takes its portrait apart again
 * afterwards. The constructor lays a clip, a pooled portrait widget and the goods frame over one
 * another, then writes the texts into the clip. The portrait is borrowed from ItemManager, so
 * setNull() has to run before the row is destroyed if the widget is to return to the pool.
 */
#include "card/view/shop/ShopListItem.h"

#include "card/config/LanConfig.h"
#include "card/res/shop/ShopClips.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::shop {

namespace {

// Levels index the table from 0, and a level outside it reads the last entry: with {100, 120,
// 140}, level 1 gives 120 and level 5 gives 140. An empty table gives 0.
int32_t atLevel(const std::vector<int32_t>& values, int32_t level) {
  if (level < 0 || level >= static_cast<int32_t>(values.size())) return values.empty() ? 0 : values.back();
  return values[level];
}

}  // namespace

ShopListItem::ShopListItem(std::shared_ptr<card::CardVo> card) : cardVo(std::move(card)) {
  setName("ShopListItem");
  setMouseChildren(false);
  platform::Sprite* clip = addChild(res::ShopClips::shopListItem());
  auto widget = card::ItemManager::getInstance().getItem(cardVo, card::ItemManager::PHOTO);
  widget->setPosition(10, 5);
  widget->setScaleX(0.8);
  widget->setScaleY(0.8);
  photo_ = addChild(std::move(widget));
  addNew<platform::Bitmap>(resource::BitmapResource::getGoodsItemFrame())->setPosition(8, 5);
  auto text = [clip](const char* name) { return static_cast<platform::TextField*>(clip->getChildByName(name)); };
  util::ExtraTools::setTextField(text("txt_cardName"), cardVo->CardName, config::LanConfig::FONT_MB);
  text("txt_atk")->setText("ATK:" + std::to_string(atLevel(cardVo->AttackArray, cardVo->Level)));
  text("txt_hp")->setText("HP:" + std::to_string(atLevel(cardVo->HpArray, cardVo->Level)));
  text("txt_race")->setText(config::LanConfig::get("种族:") + card::ItemManager::RACE(cardVo->Race));
}

ShopListItem::~ShopListItem() = default;

void ShopListItem::setNull() {
  // photo_ is cleared on the first call, so a second call does nothing.
  if (!photo_) return;
  std::unique_ptr<platform::DisplayObject> owned = removeChild(photo_);
  photo_ = nullptr;
  auto* item = static_cast<card::ItemBase*>(owned.release());
  card::ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(item), card::ItemManager::PHOTO);
}

}  // namespace card::shop
