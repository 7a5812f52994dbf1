/*
 * Fills two parts of the point exchange: the tiles of cards to hand in and the rows of rewards.
 * Both write into named text fields of a ready-made clip. A tile takes its card through setItem,
 * and update then reads that card's name, so setItem has to come first. A row needs a single
 * update call, which builds its name with itemName and colours its three texts by status.
 */
#include "card/view/dwarfShop/ExchangeItem.h"

#include <cmath>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/dwarfShop/DwarfShopClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::dwarfShop {

using config::LanConfig;

namespace {
// A name that is missing or is not a text field is skipped. The separate flag lets a colour of 0
// mean black; without it the field keeps its own colour. The format is set before the text so that
// the new text takes it.
void setText(platform::Sprite* clip, const char* name, const std::string& text, uint32_t colour = 0,
             bool coloured = false) {
  auto* t = dynamic_cast<platform::TextField*>(clip->getChildByName(name));
  if (!t) return;
  if (coloured) {
    platform::TextFormat f = t->defaultTextFormat();
    f.color = colour;
    t->setDefaultTextFormat(f);
  }
  util::ExtraTools::setTextField(t, text, LanConfig::FONT_MB);
}
// The neutral name of an id the static tables lack.
constexpr const char* kUnknown = "?";
}  // namespace

ExchangeItem::ExchangeItem() {
  setName("ExchangeItem");
  // Added before the clip, so the photo lies beneath the clip's artwork and texts.
  picture_ = addNew<platform::Bitmap>();
  clip_ = addChild(DwarfShopClips::exchangeItem());
  setMouseChildren(false);
}

void ExchangeItem::setItem(int cardId) {
  cardVo = factory::VoFactory::getInstance().getCardVo(cardId);
  if (!cardVo) {
    picture_->setBitmapData(nullptr);
    return;
  }
  auto picture = resource::ImageFactory::getInstance().getCardBitmapData(cardId, card::ItemManager::PHOTO);
  picture_->setBitmapData(picture);
  if (picture) {
    // Centres the photo in a 125 by 123 window whose corner is at (8, 14.4). A photo of 100 by 100
    // lands at x = 8 + 12 = 20 and y = 14.4 + 11 = 25.4.
    picture_->setPosition(8 + std::floor((125 - picture->width()) / 2), 14.4 + std::floor((123 - picture->height()) / 2));
  }
}

void ExchangeItem::update(int num, int point) {
  setText(clip_, "txt_num", std::to_string(num));
  // A card named A worth 5 points reads "1A=5Point". Without a record the field keeps the text it
  // had.
  if (cardVo) setText(clip_, "txt_point", "1" + cardVo->CardName + "=" + std::to_string(point) + "Point");
}

void ExchangeItem::dispose() {
  picture_->setBitmapData(nullptr);
  cardVo.reset();
}

ExchangeInfoBar::ExchangeInfoBar() {
  setName("ExchangeInfoBar");
  clip_ = addChild(DwarfShopClips::exchangeInfoBar());
  setMouseChildren(false);
}

std::string ExchangeInfoBar::itemName(const std::string& itemType, const std::string& itemId, int num) {
  auto& vos = factory::VoFactory::getInstance();
  const std::string count = std::to_string(num);
  auto star = [](int colour) { return "★" + std::to_string(colour); };
  if (itemType == "card") {
    auto vo = vos.getCardVo(itemId);
    return vo ? star(vo->Color) + LanConfig::replace(LanConfig::get("activity4"), vo->CardName)
              : LanConfig::replace(LanConfig::get("activity4"), kUnknown);
  }
  if (itemType == "rune") {
    double id = 0;
    // The id comes as text, so one that does not parse as a number ends up like an id without a
    // record: a "?" and no star.
    auto vo = platform::parseNumber(itemId, id) ? factory::VoFactory::getRuneVo(static_cast<int64_t>(id)) : nullptr;
    return vo ? star(vo->Color) + LanConfig::replace(LanConfig::get("activity5"), vo->RuneName)
              : LanConfig::replace(LanConfig::get("activity5"), kUnknown);
  }
  if (itemType == "coins") return LanConfig::replace(LanConfig::get("activity1"), count);
  if (itemType == "cash") return LanConfig::replace(LanConfig::get("activity2"), count);
  if (itemType == "ticket") return LanConfig::replace(LanConfig::get("activity3"), count);
  if (itemType == "honor") return LanConfig::get("Award_8") + " X" + count;
  if (itemType == "cardChip") {
    auto vo = vos.getCardVo(itemId);
    // The count is joined on first and the card's name filled in afterwards, so both end up in one
    // line. Cards and runes leave num out of their text.
    const std::string line = LanConfig::get("activity7") + " X" + count;
    return vo ? star(vo->Color) + LanConfig::replace(line, vo->CardName) : LanConfig::replace(line, kUnknown);
  }
  return {};
}

void ExchangeInfoBar::update(const std::string& itemType, const std::string& itemId, int num, int point, int status) {
  // Status 1 alone counts as reached; any other value shows the open colour and the unfinished
  // text.
  const uint32_t colour = status == 1 ? kReached : kOpen;
  setText(clip_, "txt_itemName", itemName(itemType, itemId, num), colour, true);
  setText(clip_, "txt_point", std::to_string(point) + " Point", colour, true);
  setText(clip_, "txt_result", LanConfig::get(status == 1 ? "finished" : "unFinished"), colour, true);
}

}  // namespace card::dwarfShop
