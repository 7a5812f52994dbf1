/*
 * Turns a welfare record into a picture: a pooled card or rune widget, or a bitmap scaled into the
 * goods-item frame. Each set() starts with clear(), which returns the previous widget to
 * ItemManager, so an icon can be set repeatedly. The vo behind a widget is kept in record_ for the
 * detail view.
 */
#include "card/view/action/WelfareIcon.h"

#include <algorithm>

#include "card/config/BitmapDefault.h"
#include "card/factory/VoFactory.h"
#include "card/resource/BitmapResource.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/RunePhoto.h"
#include "card/vo/action/WelfareCodes.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace card::action {

using card::ItemManager;
using resource::BitmapResource;

WelfareIcon::WelfareIcon() {
  setName("WelfareIcon");
  frame_ = addNew<platform::Bitmap>(BitmapResource::getGoodsItemFrame());
  picture_ = addNew<platform::Bitmap>();
  picture_->setSmoothing(config::BitmapDefault::smoothing);
  setMouseChildren(false);
}

WelfareIcon::~WelfareIcon() { clear(); }

void WelfareIcon::clear() {
  record_.reset();
  picture_->setBitmapData(nullptr);
  frame_->setVisible(true);
  if (!widget_) return;
  card::ItemBase* w = widget_;
  // The widget goes back to the pool instead of being deleted. release() drops the container's
  // ownership without destroying the object, dispose() runs on the raw pointer, and a new
  // unique_ptr then hands it over under the same PHOTO kind it was fetched with.
  widget_ = nullptr;
  auto owned = removeChild(w);
  owned.release();
  w->dispose();
  ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(w), ItemManager::PHOTO);
}

void WelfareIcon::set(const platform::Json& row) {
  clear();
  const int code = platform::toInt32(platform::member(row, "WelfareType"));
  const platform::Json& id = platform::member(row, "WelfareId");
  std::unique_ptr<card::ItemBase> widget;
  if (code == WelfareCodes::CARD) {
    if (auto card = factory::VoFactory::getInstance().getCardVo(platform::toText(id))) {
      widget = ItemManager::getInstance().getItem(card, ItemManager::PHOTO);
      if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) {
        photo->setFrame(2, 1);
        photo->hideTime();
      }
      record_ = card;
    }
  } else if (code == WelfareCodes::RUNE) {
    if (auto rune = factory::VoFactory::getRuneVo(platform::toInt(id))) {
      // The widget and record_ share a clone, so the rune that VoFactory returned is not the
      // object handed out.
      auto copy = rune->clone();
      widget = ItemManager::getInstance().getItem(copy, ItemManager::PHOTO);
      if (auto* photo = dynamic_cast<card::RunePhoto*>(widget.get()))
        photo->setContainer(BitmapResource::getPhotoCardFrame(), 6, 8);
      record_ = copy;
    }
  } else {
    // The names follow the code order starting at TICKETS, since the code minus TICKETS is the
    // index; a reordered code or name would show the wrong picture.
    const char* names[] = {"img_shopBigTicketIcon", "img_shopBigCoinIcon", "img_shopBigDiamondIcon"};
    if (code >= WelfareCodes::TICKETS && code <= WelfareCodes::CASH) {
      auto picture = BitmapResource::sharedPicture(names[code - WelfareCodes::TICKETS]);
      picture_->setBitmapData(picture);
      if (picture && frame_->bitmapData()) {
        // The longer side is fitted to three quarters of the frame's width. In a 100 by 100 frame,
        // a 150 by 120 picture gets scale 75 / 150 = 0.5 and sits at (12.5, 20). The inner max
        // with 1 avoids a division by zero.
        const double size = frame_->bitmapData()->width() * 0.75;
        picture_->setScale(size / std::max(1, std::max(picture->width(), picture->height())));
        picture_->setPosition((frame_->bitmapData()->width() - picture->width() * picture_->scaleX()) / 2,
                              (frame_->bitmapData()->height() - picture->height() * picture_->scaleY()) / 2);
      }
    }
  }
  if (widget) {
    frame_->setVisible(false);
    widget_ = addChild(std::move(widget));
  }
}

}  // namespace card::action
