/*
 * Draws one banner message on a single plate that is used again for each message. setReward()
 * blanks the plate through hideAll(), then picks a filler by the message type, and the filler
 * turns on just the fields it writes. Pictures go through showPicture() into one bitmap under the
 * frame. The fillers rely on that blanking: they do not hide what an earlier message left behind.
 */
#include "card/view/guide/GuideRewardView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/model/user/UserInfo.h"
#include "card/res/guide/GuideClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/card/ItemManager.h"
#include "card/view/guide/GuideMessage.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::guide {

using platform::Json;

namespace {
// A null value becomes an empty string rather than a printed null.
std::string valueText(const Json& v) { return v.is_null() ? std::string() : platform::toText(v); }
}  // namespace

GuideRewardView::GuideRewardView() {
  setName("GuideRewardView");
  setMouseEnabled(false);
  setMouseChildren(false);
  clip_ = addChild(res::GuideClips::messageAlert());
  // The frame is used a few lines below without a test, so the clip must hold a child of this
  // name.
  frame_ = clip_->getChildByName("mc_headIcon");
  auto holder = std::make_unique<platform::Bitmap>();
  holder->setName("bm_picture");
  holder->setPosition(frame_->x() + 7, frame_->y() + 3);
  // Under the frame, so that the frame's rim lies over the picture's edge.
  picture_ = clip_->addChildAt(std::move(holder), clip_->getChildIndex(frame_));
  // Runs last because it uses both clip_ and picture_.
  hideAll();
}

GuideRewardView::~GuideRewardView() = default;

platform::TextField* GuideRewardView::field(const char* name) const {
  // Null when the child is absent or is no text field, so callers test the result.
  return dynamic_cast<platform::TextField*>(clip_->getChildByName(name));
}

void GuideRewardView::hideAll() {
  for (const char* name : {"mc_headIcon", "txt_desc1", "txt_desc2", "txt_itemName", "txt_soloDesc"})
    if (platform::DisplayObject* o = clip_->getChildByName(name)) o->setVisible(false);
  picture_->setVisible(false);
  picture_->setBitmapData(nullptr);
  pictureCard_ = 0;
  // showUpgrade() moves these two lines; without the reset the next message would draw them at the
  // level-up's heights.
  if (auto* d1 = field("txt_desc1")) d1->setY(50);
  if (auto* d2 = field("txt_desc2")) d2->setY(98);
}

void GuideRewardView::setText(const char* name, const std::string& text) {
  platform::TextField* f = field(name);
  if (!f) return;
  f->setVisible(true);
  util::ExtraTools::setTextField(f, text, config::LanConfig::FONT_MB);
}

void GuideRewardView::showPicture(std::shared_ptr<platform::BitmapData> picture) {
  frame_->setVisible(true);
  picture_->setBitmapData(std::move(picture));
  // With no picture data the frame still shows, empty.
  picture_->setVisible(picture_->bitmapData() != nullptr);
}

void GuideRewardView::setReward(const std::any& item, const Json& text, int type) {
  // These types must be sorted out before hideAll(), which would wipe the message they leave
  // standing.
  switch (type) {
    case GuideMessage::ACHIEVEMENT:
    case GuideMessage::DUST:
      // The message before stays as it was.
      return;
    default:
      break;
  }
  hideAll();
  // The pointer form of any_cast gives null when the item holds another type, and the cases below
  // then fall back to 0 or an empty text.
  const Json* value = std::any_cast<Json>(&item);
  switch (type) {
    case GuideMessage::CARD:
    case GuideMessage::RUNE:
    case GuideMessage::CARD_CHIP:
      setShowInfo(item, static_cast<int>(platform::toInt32(text)));
      break;
    case GuideMessage::GOLD:
    case GuideMessage::TICKET:
    case GuideMessage::DIM:
      setShowGold(value ? platform::toInt(*value) : 0, valueText(text), type);
      break;
    case GuideMessage::DESC:
      showDesc(value ? valueText(*value) : std::string(), valueText(text));
      break;
    case GuideMessage::SOLO_DESC:
      showSolo(value ? valueText(*value) : std::string());
      break;
    case GuideMessage::USER_UPGRADE:
      showUpgrade(value ? valueText(*value) : std::string(), valueText(text));
      break;
    // An unknown type leaves the plate blank, since hideAll() has already run.
    default:
      break;
  }
}

void GuideRewardView::setShowInfo(const std::any& item, int count) {
  auto& images = resource::ImageFactory::getInstance();
  std::string line, name;
  // any_cast matches the exact type only: a card must come as a pointer to a non-const CardVo and
  // a rune as a pointer to a const RuneVo. Any other form, or a null pointer, ends in the last
  // branch.
  if (const auto* card = std::any_cast<std::shared_ptr<card::CardVo>>(&item); card && *card) {
    const card::CardVo& c = **card;
    auto picture = images.getCardBitmapData(c.CardId, card::ItemManager::PHOTO);
    if (picture && c.IsChip != 0) {
      // The chip mark over a copy of the shared picture, keeping its
      // transparency.
      auto marked = picture->clone();
      if (auto mark = card::ItemManager::getInstance().getChipBMD(card::ItemManager::PHOTO))
        marked->copyPixels(*mark, mark->rect(), {5, 5}, nullptr, {}, true);
      picture = marked;
    }
    showPicture(picture);
    pictureCard_ = c.CardId;
    name = c.CardName;
    line = config::LanConfig::get(c.IsChip == 0 ? "恭喜你获得了卡牌" : "恭喜你获得了卡牌碎片");
  } else if (const auto* rune = std::any_cast<std::shared_ptr<const card::RuneVo>>(&item); rune && *rune) {
    showPicture(images.getRuneBitmapData((*rune)->RuneId, card::ItemManager::PHOTO));
    name = (*rune)->RuneName;
    line = config::LanConfig::get("恭喜你获得了符文");
  } else {
    // A record the static data lacks: the line alone.
    line = config::LanConfig::get("恭喜你获得了卡牌");
  }
  setText("txt_desc1", line);
  // The name Wolf with count 3 reads "Wolf  X  3"; with count 0 it reads "Wolf".
  if (!name.empty()) setText("txt_itemName", count != 0 ? name + "  X  " + std::to_string(count) : name);
}

void GuideRewardView::setShowGold(int64_t amount, const std::string& text, int type) {
  using resource::BitmapResource;
  // Any type other than TICKET and DIM gets the coin icon.
  std::shared_ptr<platform::BitmapData> icon = type == GuideMessage::TICKET ? BitmapResource::getShopBigTicketIcon()
                                               : type == GuideMessage::DIM  ? BitmapResource::getShopBigDiamondIcon()
                                                                            : BitmapResource::getShopBigCoinIcon();
  // The icons are shared: the banner shows them and never disposes them.
  showPicture(icon);
  setText("txt_itemName", amount != 0 ? std::to_string(amount) : std::string());
  setText("txt_desc1", text);
}

void GuideRewardView::showDesc(const std::string& first, const std::string& second) {
  setText("txt_desc1", first);
  setText("txt_desc2", second);
}

void GuideRewardView::showSolo(const std::string& text) {
  // This text has a field of its own; the frame and picture stay hidden, as hideAll() left them.
  platform::TextField* f = field("txt_soloDesc");
  if (!f) return;
  f->setVisible(true);
  f->setText(text);
  util::FontUtil::setEmbeddedFons(f, text, config::LanConfig::FONT_MB);
}

void GuideRewardView::showUpgrade(const std::string& title, const std::string& details) {
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  int32_t avatar = static_cast<int32_t>(platform::toNumber(Json(vo.Avatar)));
  // An avatar of 0 means none is set: the picture is then card 10000 for Sex 0 and 10001 for any
  // other value.
  if (avatar == 0) avatar = vo.Sex == 0 ? 10000 : 10001;
  showPicture(resource::ImageFactory::getInstance().getCardBitmapData(avatar, card::ItemManager::PHOTO));
  pictureCard_ = avatar;
  setText("txt_desc1", title);
  // Both texts must be in place before the heights are read, because textHeight() depends on the
  // content.
  setText("txt_desc2", details);
  platform::TextField* d1 = field("txt_desc1");
  platform::TextField* d2 = field("txt_desc2");
  if (!d1 || !d2) return;
  // The two lines centred as a pair around y 90.
  d1->setY(90 - (d1->height() + d2->textHeight()) * 0.5);
  // With a first field 40 high and a second text 60 high, the first goes to y 40 and the second to
  // y 80, so the pair spans 40 to 140.
  d2->setY(d1->y() + d1->height());
}

}  // namespace card::guide
