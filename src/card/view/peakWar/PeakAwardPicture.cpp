/*
 * Turns an award's type and value into a picture inside a display holder. Plain currency kinds
 * become a named bitmap, while cards and runes are looked up, built as photo widgets by
 * ItemManager and scaled. Both ways end in one insertion step, which hands the object to the
 * holder, so the pointer returned is a borrowed one.
 */
#include "card/view/peakWar/PeakAwardPicture.h"

#include <memory>

#include "card/factory/VoFactory.h"
#include "card/resource/BitmapResource.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/RunePhoto.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/Bitmap.h"

namespace card::peakWar {

using resource::BitmapResource;

card::ItemBase* PeakAwardPicture::place(platform::DisplayObjectContainer& holder, int32_t type, int32_t value,
                                        double size, int index) {
  auto put = [&](std::unique_ptr<platform::DisplayObject> o) -> platform::DisplayObject* {
    // An index from 0 up to the child count inserts there; with 3 children, 3 still counts. The
    // default of -1, or an index too large, appends on top.
    if (index >= 0 && index <= holder.numChildren())
      return holder.addChildAt(std::move(o), index);
    return holder.addChild(std::move(o));
  };
  auto icon = [&](const BitmapResource::Picture& picture) {
    auto b = std::make_unique<platform::Bitmap>(picture);
    b->setName("img_award");
    b->setWidth(size);
    b->setHeight(size);
    put(std::move(b));
  };
  switch (type) {
    case 1:
      icon(BitmapResource::sharedPicture("MoneyIcon"));
      return nullptr;
    case 2:
      icon(BitmapResource::getShopBigDiamondIcon());
      return nullptr;
    case 3:
      icon(BitmapResource::sharedPicture("MagicCoinIcon"));
      return nullptr;
    case 4:
    case 6: {
      auto cardVo = factory::VoFactory::getInstance().getCardVo(value);
      if (!cardVo) return nullptr;
      if (type == 6) cardVo->IsChip = 1;
      auto widget = card::ItemManager::getInstance().getItem(cardVo, card::ItemManager::PHOTO);
      // The cast gives null for a null widget too, so this block is skipped and the test below
      // ends the call.
      if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) {
        photo->hideTime();
        photo->setFrame(1, 1);
      }
      if (!widget) return nullptr;
      // The scale takes 110 as the photo's full size: a size of 90 gives about 0.82.
      widget->setScale(size / 110);
      return static_cast<card::ItemBase*>(put(std::move(widget)));
    }
    case 5: {
      auto rune = factory::VoFactory::getRuneVo(value);
      if (!rune) return nullptr;
      auto widget = card::ItemManager::getInstance().getItem(rune->clone(), card::ItemManager::PHOTO);
      if (auto* photo = dynamic_cast<card::RunePhoto*>(widget.get()))
        photo->setContainer(BitmapResource::getGoodsItemFrame(), 6, 6);
      if (!widget) return nullptr;
      widget->setScale(size / 110);
      return static_cast<card::ItemBase*>(put(std::move(widget)));
    }
    default:
      return nullptr;
  }
}

}  // namespace card::peakWar
