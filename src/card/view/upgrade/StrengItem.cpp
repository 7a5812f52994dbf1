/*
 * Turns a card or rune record into one list row and later returns what the row borrowed. The
 * portrait and stars come from ItemManager, and while they are shown the display list owns them;
 * photo_ and stars_ only remember which children to hand back. Filling a row starts by disposing
 * it, so a row can be refilled without first being emptied by its caller.
 */
#include "card/view/upgrade/StrengItem.h"

#include "card/config/LanConfig.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/RunePhoto.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::upgrade {

using card::ItemManager;

StrengItem::StrengItem() {
  setName("StrengItem");
  addChild(res::UpgradeClips::strengItem());
  setMouseChildren(false);
}

StrengItem::~StrengItem() = default;

void StrengItem::setMaterial(const std::any& record) {
  dispose();
  data = record;
  auto* clip = getChildByName("mc_strengItem");
  auto* name = dynamic_cast<platform::TextField*>(
      clip ? static_cast<platform::Sprite*>(clip)->getChildByName("txt_name") : nullptr);
  auto* level = dynamic_cast<platform::TextField*>(
      clip ? static_cast<platform::Sprite*>(clip)->getChildByName("txt_level") : nullptr);
  int32_t color = 0;
  ItemManager& pool = ItemManager::getInstance();
  std::unique_ptr<card::ItemBase> photo;
  // The pointer form of any_cast gives null on another type, so a record that is neither a card
  // nor a rune, or holds a null pointer, adds no portrait and no stars.
  if (const auto* c = std::any_cast<std::shared_ptr<card::CardVo>>(&record); c && *c) {
    util::ExtraTools::setTextField(name, (*c)->CardName, config::LanConfig::FONT_MB);
    if (level) level->setText("Lv." + std::to_string((*c)->Level));
    color = (*c)->Color;
    photo = pool.getItem(*c, ItemManager::PHOTO);
    if (auto* p = dynamic_cast<card::CardPhoto*>(photo.get())) {
      p->setFrame(2, 1);
      p->dispose();
      p->hideTime();
    }
  } else if (const auto* r = std::any_cast<std::shared_ptr<card::RuneVo>>(&record); r && *r) {
    util::ExtraTools::setTextField(name, (*r)->RuneName, config::LanConfig::FONT_MB);
    if (level) level->setText("Lv." + std::to_string((*r)->Level));
    color = (*r)->Color;
    photo = pool.getItem(*r, ItemManager::PHOTO);
    if (auto* p = dynamic_cast<card::RunePhoto*>(photo.get())) {
      p->setContainer(resource::BitmapResource::getPhotoCardFrame(), 3, 3, 1);
      p->dispose();
    }
  }
  if (photo) {
    photo->setScale(0.7);
    photo->setPosition(10, 6);
    photo_ = addChild(std::move(photo));
  }
  // One star per colour step, five at most: colour 3 puts stars at x 230, 252 and 274, and colour
  // 0 draws none.
  for (int32_t i = 0; i < color && i < 5; ++i) {
    platform::Bitmap* star = addChild(pool.getCardStarSmall());
    star->setPosition(230 + i * 22, 54);
    stars_.push_back(star);
  }
}

void StrengItem::dispose() {
  ItemManager& pool = ItemManager::getInstance();
  if (photo_ && photo_->parent() == this) {
    removeChild(photo_).release();
    // setMaterial shrank the portrait to 0.7, so full scale is restored before another user of the
    // pool gets it.
    photo_->setScale(1);
    pool.collectItem(std::unique_ptr<card::ItemBase>(photo_), ItemManager::PHOTO);
  }
  photo_ = nullptr;
  for (platform::Bitmap* star : stars_) {
    removeChild(star).release();
    pool.collectSmallStar(std::unique_ptr<platform::Bitmap>(star));
  }
  stars_.clear();
  data.reset();
}

}  // namespace card::upgrade
