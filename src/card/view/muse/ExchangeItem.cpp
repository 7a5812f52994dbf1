/*
 * Fills one row of the exchange list, either from a rune or from a fragment entry. Both fillers
 * begin with dispose(), so a row can be filled again, and both leave the entry's id in the row;
 * only a rune row has data set, which is how ExchangeView tells the two apart. A rune's photo is
 * borrowed from ItemManager and goes back to it in dispose(), while a fragment's picture belongs
 * to the row.
 */
#include "card/view/muse/ExchangeItem.h"

#include <charconv>
#include <string_view>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/muse/MuseClips.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/card/SkillVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::muse {

using card::ItemManager;
using config::LanConfig;

namespace {

constexpr double kPictureSize = 90;

// The name of the rune's skill (the first of LockSkill1), or a plain word
// for one the table lacks.
std::string skillName(const card::RuneVo& rune) {
  const std::string_view ids = rune.LockSkill1;
  // Without an underscore find() gives npos and substr() takes the whole string, so "12_34" and
  // "12" both give "12". The id counts only if the whole piece is a number; "12a" or an empty
  // piece ends in the plain word.
  const std::string_view first = ids.substr(0, ids.find('_'));
  int64_t id = 0;
  const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), id);
  if (error == std::errc() && end == first.data() + first.size())
    if (auto skill = factory::VoFactory::getSkillVo(id)) return skill->Name;
  return LanConfig::get("museUnknownSkill");
}

std::string priceLine(const card::RuneVo& rune) {
  const char* key = rune.Color == ItemManager::GOLD     ? "需要金色碎片$0个"
                    : rune.Color == ItemManager::PURPLE ? "需要紫色碎片$0个"
                    : rune.Color == ItemManager::BLUE   ? "需要蓝色碎片$0个"
                                                        : "museNeedFragments";
  return LanConfig::replace(LanConfig::get(key), rune.Fragment);
}

}  // namespace

ExchangeItem::ExchangeItem() {
  setName("ExchangeItem");
  ui_ = addChild(res::MuseClips::exchangeItem());
  box_ = dynamic_cast<platform::Sprite*>(ui_->getChildByName("mc_picture"));
}

// A photo still held then goes with the row.
ExchangeItem::~ExchangeItem() = default;

void ExchangeItem::setText(const char* name, const std::string& text) {
  util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(ui_->getChildByName(name)), text,
                                 LanConfig::FONT_MB);
}

std::string ExchangeItem::text(const char* name) const {
  auto* t = dynamic_cast<platform::TextField*>(ui_->getChildByName(name));
  return t ? t->text() : std::string();
}

platform::DisplayObject* ExchangeItem::picture() const { return box_->numChildren() ? box_->getChildAt(0) : nullptr; }

void ExchangeItem::setInfo(const std::shared_ptr<card::RuneVo>& rune) {
  dispose();
  if (!rune) return;
  id = rune->RuneId;
  data = rune;
  setText("txt_name", rune->RuneName);
  // A SkillTimes of 0 or less selects the wording without a limit.
  const std::string line =
      rune->SkillTimes > 0
          ? LanConfig::replace(LanConfig::get("$0时,发动$1(每局最多发动$2次)"), rune->Condition, skillName(*rune),
                               rune->SkillTimes)
          : LanConfig::replace(LanConfig::get("$0时,发动无限次$1"), rune->Condition, skillName(*rune));
  setText("txt_desc", line);
  setText("txt_need", priceLine(*rune));
  std::unique_ptr<card::ItemBase> photo = ItemManager::getInstance().getItem(rune, ItemManager::PHOTO_NO);
  if (!photo) return;
  photo->dispose();  // without its star row
  photo->setName("img_runePhoto");
  photo->setScaleX(kPictureSize / 110);
  photo->setScaleY(kPictureSize / 110);
  photo_ = box_->addChild(std::move(photo));
}

void ExchangeItem::setFRAGMENT(const ExchangeEntry& entry) {
  dispose();
  id = entry.id;
  setText("txt_desc", entry.desc);
  setText("txt_name", entry.name);
  setText("txt_need", entry.price);
  auto picture = std::make_unique<platform::Bitmap>(resource::BitmapResource::sharedPicture(
      entry.id == GOLD_FRAGMENT_ID ? "item_museGoldFragment" : "item_musePurpleFragment"));
  picture->setName("img_fragment");
  // A picture without a width counts as 90 wide, which gives scale 1 and avoids a division by
  // zero. Both axes use the width's factor, so a picture 180 wide is halved without distortion.
  const double w = picture->width() > 0 ? picture->width() : kPictureSize;
  picture->setScaleX(kPictureSize / w);
  picture->setScaleY(kPictureSize / w);
  box_->addChild(std::move(picture));
}

void ExchangeItem::dispose() {
  if (photo_) {
    // The photo must leave box_ before removeChildren(), or it would not get back to the pool.
    // removeChild() hands over ownership as a DisplayObject; release() gives that up so that the
    // ItemBase pointer made from photo_ is the sole owner and the photo isn't deleted twice.
    std::unique_ptr<platform::DisplayObject> owned = box_->removeChild(photo_);
    owned.release();
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(photo_), ItemManager::PHOTO_NO);
    photo_ = nullptr;
  }
  box_->removeChildren();
  data.reset();
  id = 0;
}

}  // namespace card::muse
