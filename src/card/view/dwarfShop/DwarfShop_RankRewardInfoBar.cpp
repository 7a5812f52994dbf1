/*
 * Turns one ranking reward into a row with its rank range, amount and name, picture, stars and
 * type badge. update writes the two texts and passes the entry to setIcon, which rebuilds the
 * picture parts and keeps a card or rune record in tapRecord_. tapped opens the shared popup from
 * that record, so a reward without one ignores taps. Both rewardText and setIcon branch on the
 * entry's type number and must agree on which types are cards and which are runes.
 */
#include "card/view/dwarfShop/DwarfShop_RankRewardInfoBar.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/factory/VoFactory.h"
#include "card/res/dwarfShop/DwarfShopClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::dwarfShop {

using config::LanConfig;
using platform::Json;
using platform::member;
using resource::BitmapResource;

namespace {
// Gives null when the child is missing or is not a text field.
platform::TextField* field(platform::Sprite* clip, const char* name) {
  return dynamic_cast<platform::TextField*>(clip->getChildByName(name));
}
int32_t num(const Json& j, const char* key) { return platform::toInt32(member(j, key)); }
// A value of 0 counts as one piece, so such a reward reads "X1" and not "X0".
int32_t countOf(const Json& entry) {
  const int32_t v = num(entry, "value");
  return v == 0 ? 1 : v;
}
}  // namespace

DwarfShop_RankRewardInfoBar::DwarfShop_RankRewardInfoBar() {
  setName("DwarfShop_RankRewardInfoBar");
  picture_ = addNew<platform::Bitmap>();
  picture_->setName("img_reward");
  chip_ = addNew<platform::Bitmap>(BitmapResource::sharedPicture("bm_chipIcon"));
  chip_->setVisible(false);
  starLayer_ = addNew<platform::Sprite>();
  clip_ = addChild(DwarfShopClips::rankRewardBar());
  // Clicks on the children arrive at the bar as a whole, which is why tapped compares the stage
  // position with the icon frame itself.
  setMouseChildren(false);
  setCacheAsBitmap(true);
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) tapped(m->stageX, m->stageY);
  });
  update(Json());
}

// An end of 0 means an open range: start 11 gives "11 ~ --". Equal bounds collapse, so 1 and 1
// give "1", while 4 and 10 give "4 ~ 10". The open case is tested first, so 0 and 0 also read as
// open.
std::string DwarfShop_RankRewardInfoBar::rankText(const Json& entry) {
  const Json& range = member(entry, "range");
  const int32_t start = num(range, "start"), end = num(range, "end");
  if (end == 0) return std::to_string(start) + " ~ --";
  if (start == end) return std::to_string(start);
  return std::to_string(start) + " ~ " + std::to_string(end);
}

// Only cards (types 4 and 7) and runes (type 5) have a name to look up. For other types, or an
// unknown id, the name stays empty and just the count is shown: value 500 reads "X500".
std::string DwarfShop_RankRewardInfoBar::rewardText(const Json& entry) {
  const int type = num(entry, "type");
  const int32_t id = num(entry, "id");
  std::string name;
  if (type == 4 || type == 7) {
    if (auto vo = factory::VoFactory::getInstance().getCardVo(id)) name = vo->CardName;
  } else if (type == 5) {
    if (auto vo = factory::VoFactory::getRuneVo(id)) name = vo->RuneName;
  }
  return platform::concat("X", std::to_string(countOf(entry)), " ", name);
}

void DwarfShop_RankRewardInfoBar::setRank(const std::string& text) {
  util::ExtraTools::setTextField(field(clip_, "txt_rank"), text, LanConfig::FONT_MB);
}

void DwarfShop_RankRewardInfoBar::setReward(const std::string& text) {
  util::ExtraTools::setTextField(field(clip_, "txt_reward"), text,
                                 text.find(' ') == std::string::npos ? LanConfig::FONT_NUM : LanConfig::FONT_MB);
}

void DwarfShop_RankRewardInfoBar::update(const Json& entry) {
  vo = entry;
  if (!entry.is_object()) {
    util::ExtraTools::setTextField(field(clip_, "txt_rank"), std::string("--"), LanConfig::FONT_NUM);
    util::ExtraTools::setTextField(field(clip_, "txt_reward"), std::string("--"), LanConfig::FONT_NUM);
    return;
  }
  setRank(rankText(entry));
  setReward(rewardText(entry));
  setIcon(entry);
}

void DwarfShop_RankRewardInfoBar::setIcon(const Json& entry) {
  // Rows are refilled, so the previous badge, popup record and chip mark are cleared before the
  // type is looked at. A type that sets none of them then shows nothing left over from the last
  // reward.
  if (badge_) removeChild(badge_);
  badge_ = nullptr;
  tapRecord_.reset();
  chip_->setVisible(false);
  const int type = num(entry, "type");
  const int32_t id = num(entry, "id");
  auto& images = resource::ImageFactory::getInstance();
  std::shared_ptr<platform::BitmapData> picture;
  stars_ = 0;
  switch (type) {
    case 1: picture = BitmapResource::sharedPicture("MoneyIcon"); break;
    case 2: picture = BitmapResource::getShopBigDiamondIcon(); break;
    case 3: picture = BitmapResource::sharedPicture("MagicCoinIcon"); break;
    case 4:
    case 7:
      // An id the static table lacks: no picture, no stars, no popup.
      if (auto vo = factory::VoFactory::getInstance().getCardVo(id)) {
        picture = images.getCardBitmapData(id, card::ItemManager::PHOTO);
        stars_ = vo->Color;
        // The popup gets a copy, so setting IsChip below does not touch the record that the
        // factory handed out.
        auto record = std::make_shared<card::CardVo>(*vo);
        if (type == 7) {
          record->IsChip = 1;
          chip_->setVisible(true);
        }
        // Stored as a shared pointer inside std::any; cards and runes thus share one slot, and
        // tapped hands it on without knowing which it holds.
        tapRecord_ = record;
      }
      break;
    case 5:
      if (auto vo = factory::VoFactory::getRuneVo(id)) {
        picture = images.getRuneBitmapData(id, card::ItemManager::PHOTO);
        stars_ = vo->Color;
        tapRecord_ = std::make_shared<card::RuneVo>(*vo);
      }
      break;
    default:
      break;
  }
  // Set even when picture is null, which clears the image of the previous reward.
  picture_->setBitmapData(picture);
  platform::DisplayObject* frame = clip_->getChildByName("mc_headIcon");
  if (picture && frame)
    picture_->setPosition(frame->x() + std::floor((frame->width() - picture->width()) / 2),
                          frame->y() + std::floor((frame->height() - picture->height()) / 2));
  if (frame) chip_->setPosition(frame->x() + 6, frame->y() + 6);

  // The stars, right to left from the frame's lower right corner.
  removeChild(starLayer_);
  // A fresh layer replaces the old one with its stars. It takes the clip's index and pushes the
  // clip up by one, so the stars lie over the picture but under the frame.
  starLayer_ = addChildAt(std::make_unique<platform::Sprite>(), getChildIndex(clip_));
  if (frame) {
    auto star = BitmapResource::sharedPicture("img_cardSmallStar");
    for (int i = 0; i < stars_ && star; ++i) {
      auto* b = starLayer_->addNew<platform::Bitmap>(star);
      // With the frame at x 10, 80 wide, and a star 12 wide, the first star stands at 73 and the
      // second at 61. A missing star picture ends the loop at once.
      b->setPosition(frame->x() + frame->width() - 5 - (i + 1) * star->width(),
                     frame->y() + frame->height() - 8 - star->height());
    }
  }
  // Type 6 has no case in the switch above, yet it still receives its badge here.
  if (type >= 1 && type <= 7) {
    badge_ = addNew<platform::Bitmap>(BitmapResource::sharedPicture("bm_Reward_Type" + std::to_string(type)));
    badge_->setName("bm_Reward_Type" + std::to_string(type));
    platform::TextField* reward = field(clip_, "txt_reward");
    const double right = clip_->width() - 30 - badge_->width();
    badge_->setPosition(right, reward ? reward->y() : 0);
    // Narrows the text so that it ends where the badge begins: with right at 530 and the text at x
    // 300, 300 wide, the width becomes 230. It is never widened again, so a reused row keeps the
    // narrower field.
    if (reward && reward->x() + reward->width() > right) reward->setWidth(std::max(0.0, right - reward->x()));
  }
}

void DwarfShop_RankRewardInfoBar::tapped(double stageX, double stageY) {
  // No record means a reward that is neither a known card nor a known rune.
  if (!tapRecord_.has_value()) return;
  platform::DisplayObject* frame = clip_->getChildByName("mc_headIcon");
  // Just the icon opens the popup; taps on the texts or the badge beyond the frame are ignored.
  if (!frame || !frame->hitTestPoint(stageX, stageY)) return;
  card::ItemSkillView::getInstance().setItemVo(tapRecord_, true, false, false);
  if (platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc())
    card::ItemSkillView::addTo(*main);
}

// Ends the use of the row. The star layer and picture_ become null while setIcon uses picture_
// unchecked, so update must not be called with a reward after this.
void DwarfShop_RankRewardInfoBar::dispose() {
  removeChild(starLayer_);
  starLayer_ = nullptr;
  if (badge_) removeChild(badge_);
  badge_ = nullptr;
  chip_->setBitmapData(nullptr);
  picture_ = nullptr;
  setMouseEnabled(false);
}

}  // namespace card::dwarfShop
