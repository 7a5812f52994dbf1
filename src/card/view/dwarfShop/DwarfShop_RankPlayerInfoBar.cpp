/*
 * Fills one ranking row in either of two modes, player or legion. update shows a portrait and a
 * level, while updateLegionRank shows a badge and a leader in the same places. Both modes write
 * the same text fields and toggle head_ and badge_, so each one sets the visibility of both
 * pictures and a row can change modes between fillings. An entry that is not an object gives the
 * placeholder row in either mode.
 */
#include "card/view/dwarfShop/DwarfShop_RankPlayerInfoBar.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/dwarfShop/DwarfShopClips.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/card/ItemManager.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::dwarfShop {

using config::LanConfig;
using platform::Json;
using platform::member;

namespace {
// Gives null when the child is missing or is not a text field.
platform::TextField* field(platform::Sprite* clip, const char* name) {
  return dynamic_cast<platform::TextField*>(clip->getChildByName(name));
}
}  // namespace

DwarfShop_RankPlayerInfoBar::DwarfShop_RankPlayerInfoBar() {
  setName("DwarfShop_RankPlayerInfoBar");
  // Portrait and badge are added before the clip and so lie beneath its artwork, where the frame
  // can overlap their edges.
  head_ = addNew<platform::Bitmap>();
  head_->setName("img_head");
  badge_ = addNew<platform::Bitmap>();
  badge_->setVisible(false);
  clip_ = addChild(DwarfShopClips::rankPlayerBar());
  if (auto* t = field(clip_, "txt_rankTitle")) {
    const std::string title = LanConfig::get("rank");
    t->setText(title);
    util::FontUtil::setEmbeddedFons(t, title, LanConfig::FONT_MB);
  }
  setMouseChildren(false);
  setCacheAsBitmap(true);
  // A null entry fills the placeholders, so a new row is never blank.
  update(Json());
}

// Centres a picture on the icon frame and rounds down to whole offsets: a frame 80 wide and a
// picture 65 wide give 7.5, hence 7. Without bitmap data there is no size to centre, so the
// picture has to be set before this call.
void DwarfShop_RankPlayerInfoBar::centre(platform::Bitmap* b) {
  platform::DisplayObject* frame = clip_->getChildByName("mc_headIcon");
  if (!frame || !b->bitmapData()) return;
  b->setPosition(frame->x() + std::floor((frame->width() - b->width()) / 2),
                 frame->y() + std::floor((frame->height() - b->height()) / 2));
}

void DwarfShop_RankPlayerInfoBar::update(const Json& entry) {
  vo = entry;
  if (!entry.is_object()) {
    setRank(0);
    util::ExtraTools::setTextField(field(clip_, "txt_playerName"), LanConfig::get("none"), LanConfig::FONT_MB);
    setPoint(0);
    setLevel(0);
    setHeadIcon(5);
  } else {
    setRank(platform::toInt32(member(entry, "rank")));
    // The fallback text goes in first because setPlayerName ignores an empty name; otherwise a
    // reused row would keep the previous player's name.
    util::ExtraTools::setTextField(field(clip_, "txt_playerName"), LanConfig::get("none"), LanConfig::FONT_MB);
    setPlayerName(platform::toText(member(entry, "nickName")));
    if (member(entry, "nickName").is_null()) setPlayerName("");
    setPoint(platform::toInt(member(entry, "point")));
    setLevel(platform::toInt32(member(entry, "level")));
    int avatar = platform::toInt32(member(entry, "avatar"));
    // An avatar of zero or below stands for none chosen, and the portrait follows sex: 0 gives
    // 10000, any other value 10001.
    if (avatar <= 0) avatar = platform::toInt32(member(entry, "sex")) == 0 ? 10000 : 10001;
    setHeadIcon(avatar);
  }
  // Undoes what an earlier legion filling may have left: badge shown, portrait hidden.
  badge_->setVisible(false);
  head_->setVisible(true);
}

// Ranks count from 1; zero and negative values read as unranked.
void DwarfShop_RankPlayerInfoBar::setRank(int rank) {
  util::ExtraTools::setTextField(field(clip_, "txt_rank"), rank <= 0 ? std::string("--") : std::to_string(rank),
                                 LanConfig::FONT_NUM);
}

void DwarfShop_RankPlayerInfoBar::setPlayerName(const std::string& name) {
  if (!name.empty()) util::ExtraTools::setTextField(field(clip_, "txt_playerName"), name, LanConfig::FONT_MB);
}

void DwarfShop_RankPlayerInfoBar::setPoint(int64_t points) {
  util::ExtraTools::setTextField(field(clip_, "txt_point"), std::to_string(points), LanConfig::FONT_NUM);
}

void DwarfShop_RankPlayerInfoBar::setLevel(int level) {
  util::ExtraTools::setTextField(field(clip_, "txt_level"), "LEVEL." + std::to_string(level), LanConfig::FONT_MB);
}

void DwarfShop_RankPlayerInfoBar::setHeadIcon(int cardId) {
  // The id is recorded whether or not a picture is found for it.
  headCard_ = cardId;
  head_->setBitmapData(resource::ImageFactory::getInstance().getCardBitmapData(cardId, card::ItemManager::PHOTO));
  centre(head_);
}

// An entry that is not an object goes to update, so the row then ends in player mode with the
// portrait visible.
void DwarfShop_RankPlayerInfoBar::updateLegionRank(const Json& entry) {
  if (!entry.is_object()) return update(Json());
  vo = entry;
  setRank(platform::toInt32(member(entry, "rank")));
  util::ExtraTools::setTextField(field(clip_, "txt_playerName"), LanConfig::get("none"), LanConfig::FONT_MB);
  // A null name becomes empty text, which setPlayerName skips, so the fallback written just before
  // stays visible.
  setPlayerName(member(entry, "legionName").is_null() ? "" : platform::toText(member(entry, "legionName")));
  setPoint(platform::toInt(member(entry, "point")));
  setLegionLeaderName(member(entry, "headName").is_null() ? "" : platform::toText(member(entry, "headName")));
  setLegionIcon(platform::toInt32(member(entry, "emblem")));
  // The portrait is only hidden and keeps its old picture until the next setHeadIcon.
  head_->setVisible(false);
}

// Writes into the level field, so setLevel and this method overwrite each other; the last call
// wins.
void DwarfShop_RankPlayerInfoBar::setLegionLeaderName(const std::string& name) {
  util::ExtraTools::setTextField(field(clip_, "txt_level"), LanConfig::get("legionHead") + ":" + name,
                                 LanConfig::FONT_MB);
}

void DwarfShop_RankPlayerInfoBar::setLegionIcon(int emblem) {
  // Emblems run from 1 to 8. For 0 or 9 the old picture is dropped as well as hidden, so a reused
  // row cannot show another legion's badge.
  if (emblem < 1 || emblem > kLegionBadges) {
    badge_->setBitmapData(nullptr);
    badge_->setVisible(false);
    return;
  }
  badge_->setBitmapData(resource::BitmapResource::sharedPicture("legionBadge" + std::to_string(emblem)));
  centre(badge_);
  badge_->setVisible(true);
}

// Lets go of both pictures; the display objects and the texts stay in place.
void DwarfShop_RankPlayerInfoBar::dispose() {
  head_->setBitmapData(nullptr);
  badge_->setBitmapData(nullptr);
}

}  // namespace card::dwarfShop
