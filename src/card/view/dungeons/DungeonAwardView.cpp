/*
 * Rank rewards appear as rows of a vertical sliding list. setInfos copies the JSON rows into the
 * list's data, and the callback given to the list turns a datum into a DungeonRewardItem filled by
 * setData. A row borrows its card photo from the ItemManager pool and gives it back when it is
 * refilled or destroyed. A tap on the return button goes to the controller as "closeAwardView".
 */
#include "card/view/dungeons/DungeonAwardView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/FramedPlate.h"
#include "card/res/dungeons/DungeonClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::dungeons {

using card::ItemManager;
using config::LanConfig;
using platform::Json;
using platform::member;

DungeonRewardItem::DungeonRewardItem() {
  setName("mc_dungeonAwardItem");
  res::drawFramedPlate(graphics(), 820, 80, 12, 0x26323F, 1, 2, 0x8090A0);
  addChild(DungeonClips::text("txt_rank", 120, 24, 200, 32, 24, 0xFFE070));
  addChild(DungeonClips::text("txt_num", 340, 24, 460, 32, 22));
  auto type = DungeonClips::awardType();
  type->setPosition(284, 16);
  addChild(std::move(type));
  // With its children closed to the mouse, a tap on a text or the mark targets the row itself.
  setMouseChildren(false);
}

// The photo has to leave while the row still owns it; otherwise it would be destroyed along with
// the row's other children.
DungeonRewardItem::~DungeonRewardItem() { releasePhoto(); }

void DungeonRewardItem::releasePhoto() {
  if (!photo_) return;
  // removeChild hands ownership back, which then passes to the pool. photo_ is cleared as well, so
  // a second call does nothing.
  std::unique_ptr<platform::DisplayObject> owned = removeChild(photo_);
  photo_ = nullptr;
  ItemManager::getInstance().collectItem(
      std::unique_ptr<card::ItemBase>(static_cast<card::ItemBase*>(owned.release())), ItemManager::PHOTO);
}

void DungeonRewardItem::setData(const Json& row) {
  auto* rank = dynamic_cast<platform::TextField*>(getChildByName("txt_rank"));
  DungeonClips::showText(rank, platform::toText(member(row, "Rank")), LanConfig::FONT_MB);
  auto card = factory::VoFactory::getInstance().getCardVo(platform::toText(member(row, "ChipId")));
  auto* num = dynamic_cast<platform::TextField*>(getChildByName("txt_num"));
  // Amount 5 and the CardName "Fox" give "5 X Fox". A ChipId without a card gives "NO CARD" and a
  // row without a photo.
  DungeonClips::showText(
      num, card ? platform::toText(member(row, "Amount")) + " X " + card->CardName : std::string("NO CARD"),
      LanConfig::FONT_MB);
  // Every reward is card chips.
  awardType = 6;
  if (auto* type = dynamic_cast<platform::MovieClip*>(getChildByName("mc_awardType"))) type->gotoAndStop(awardType);
  // Comes before the card check, so that a row refilled with an unknown card does not keep the
  // previous photo.
  releasePhoto();
  if (!card) return;
  // The card's photo from the widget pool, bare of its stars, chip mark and
  // wait badge, as the row's third child.
  std::unique_ptr<card::ItemBase> widget = ItemManager::getInstance().getItem(card, ItemManager::PHOTO);
  if (!widget) return;
  widget->dispose();
  if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) photo->hideTime();
  widget->setName("img_cardPhoto");
  // Together with the scale below, a height of 110 becomes 64, which leaves 8 above and 8 below in
  // the 80-high row.
  widget->setPosition(14, 8);
  // Scaled into the row's height.
  widget->setScale(64.0 / 110.0);
  widget->setMouseEnabled(false);
  // Index 2 follows the two texts and pushes the award-type mark to index 3, so the mark is drawn
  // above the photo.
  photo_ = addChildAt(std::move(widget), std::min(2, numChildren()));
}

DungeonAwardView::DungeonAwardView() {
  setName("DungeonAwardView");
  addChild(res::IllustratedClips::background());
  auto title = DungeonClips::plate("mc_dungeonAwardViewTitle", 400, 60);
  title->setPosition(280, 24);
  layerNum_ = title->addChild(DungeonClips::text("txt_layerNum", 0, 12, 400, 36, 28, 0xFFE070, true));
  addChild(std::move(title));
  auto l = std::make_unique<util::VerticalAchSlide>(820, 520);
  l->setName("list");
  l->setPosition(70, 100);
  list = addChild(std::move(l));
  DungeonClips::addReturnButton(*this, [this](platform::DisplayObject* target) {
    // The tapped object may lie inside the button, so the search climbs through its parents and
    // ends at this view.
    for (auto* o = target; o && o != this; o = o->parent())
      if (o->name() == "btn_returnBtn") return callMethod("closeAwardView");
  });
}

DungeonAwardView::~DungeonAwardView() = default;

void DungeonAwardView::setInfo(const UserDungeonInfo& record) {
  // The layers passed, not the layer to play.
  DungeonClips::showText(layerNum_, std::to_string(record.passed()), LanConfig::FONT_MB);
}

void DungeonAwardView::setInfos(const Json& rows) {
  std::vector<util::SlideDatum> data;
  // Anything but an array gives an empty list.
  if (rows.is_array())
    for (const Json& row : rows) data.emplace_back(row);
  list->dispose();
  list->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto item = std::make_unique<DungeonRewardItem>();
        item->setData(std::any_cast<Json>(d));
        return item;
      },
      nullptr, 20, 5);
}

void DungeonAwardView::update() { list->update(); }

void DungeonAwardView::setNull() {
  list->setNull();
  removeListenersOf(this);
}

}  // namespace card::dungeons
