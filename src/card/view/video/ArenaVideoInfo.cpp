/*
 * Fills one row of a record list from JSON and starts its replay. The two setters share common for
 * the fields both kinds of row have, then keep either an address or an id and clear the other, so
 * a row that is filled again cannot play its former record. play picks the request by which of the
 * two is set. Everything visible sits in one clip whose parts are found by name.
 */
#include "card/view/video/ArenaVideoInfo.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/video/VideoModel.h"
#include "card/res/video/VideoClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/ItemManager.h"
#include "card/view/video/VideoDate.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::video {

using platform::Json;
using platform::member;

namespace {
platform::TextField* field(platform::Sprite* clip, const char* name) {
  return dynamic_cast<platform::TextField*>(clip->getChildByName(name));
}
void fit(platform::Sprite* clip, const char* name, const std::string& text) {
  util::ExtraTools::setTextField(field(clip, name), text, config::LanConfig::FONT_MB);
}
// Empties the slot before adding, since a row can be filled more than once and marks would pile
// up. Without the slot, the mark is destroyed on return.
void replaceMark(platform::Sprite* clip, const char* slot, std::unique_ptr<platform::Sprite> mark) {
  auto* into = dynamic_cast<platform::Sprite*>(clip->getChildByName(slot));
  if (!into) return;
  while (into->numChildren() > 0) into->removeChildAt(0);
  into->addChild(std::move(mark));
}
}  // namespace

ArenaVideoInfo::ArenaVideoInfo() {
  setName("ArenaVideoInfo");
  clip_ = addChild(res::VideoClips::arenaVideoInfo());
  // Draws the plain background at once, so clip_ has to be set before this call.
  unSelected();
}

void ArenaVideoInfo::common(const Json& row) {
  fit(clip_, "txt_player", platform::toText(member(row, "NickName")));
  fit(clip_, "txt_level", "LV." + platform::toText(member(row, "Level")));
  fit(clip_, "txt_date", videoDate(platform::toInt(member(row, "Time"))));
  setResult(platform::toInt32(member(row, "IsWin")) == 1);
  int avatar = platform::toInt32(member(row, "Avatar"));
  // An avatar of 0 means that none was chosen, and the picture then follows the sex: Sex 0 gives
  // card 10000, any other value 10001.
  if (avatar == 0) avatar = platform::toInt32(member(row, "Sex")) == 0 ? 10000 : 10001;
  setHeadIcon(avatar);
}

void ArenaVideoInfo::setValue(const Json& row) {
  common(row);
  url_ = platform::toText(member(row, "Url"));
  id_.clear();
  fit(clip_, "txt_title", config::LanConfig::get("rankTitle"));
  setRank(platform::toInt32(member(row, "Rank")));
}

void ArenaVideoInfo::setFactionBattleVideo(const Json& row, bool crossServer) {
  common(row);
  id_ = platform::toText(member(row, "Id"));
  url_.clear();
  fit(clip_, "txt_title", config::LanConfig::get(crossServer ? "teamServerBattle" : "factionBattleTitle"));
}

void ArenaVideoInfo::setResult(bool won) { replaceMark(clip_, "mc_result", res::VideoClips::result(won)); }

void ArenaVideoInfo::setRank(int rank) {
  // Reduces the change to its sign for the arrow and the colour, while the text keeps the full
  // number: 5 gives direction 1 and a blue "5", -3 gives -1 and a red "-3", and 0 gives a yellow
  // "0".
  const int direction = rank > 0 ? 1 : rank < 0 ? -1 : 0;
  replaceMark(clip_, "mc_arrow", res::VideoClips::arrow(direction));
  if (auto* text = field(clip_, "txt_rank")) {
    text->setTextColor(direction > 0 ? 0x0099FF : direction < 0 ? 0xFF0000 : 0xFFFF00);
    text->setText(std::to_string(rank));
  }
}

void ArenaVideoInfo::setHeadIcon(int cardId) {
  headId_ = cardId;
  // The old picture goes first. Otherwise each refill would add another one, and the frame's index
  // read below would still count it.
  if (auto* old = clip_->getChildByName("img_head")) clip_->removeChild(old);
  auto picture = std::make_unique<platform::Bitmap>(
      resource::ImageFactory::getInstance().getCardBitmapData(cardId, card::ItemManager::PHOTO));
  picture->setName("img_head");
  picture->setWidth(78);
  picture->setHeight(78);
  platform::DisplayObject* frame = clip_->getChildByName("mc_HeadIcon");
  // The picture sits 3 units inside the frame's corner: a frame at x 10 puts it at 13. Without a
  // frame it goes to the clip's origin.
  picture->setPosition(frame ? frame->x() + 3 : 0, frame ? frame->y() + 3 : 0);
  // Inserting at the frame's own index pushes the frame up by one, so its border is drawn over the
  // picture. Without a frame the picture goes to the very back.
  clip_->addChildAt(std::move(picture), frame ? clip_->getChildIndex(frame) : 0);
}

// Only this row changes; clearing the mark on another row is up to the caller.
void ArenaVideoInfo::selected() {
  selected_ = true;
  if (auto* bg = dynamic_cast<platform::Sprite*>(clip_->getChildByName("mc_bg")))
    res::VideoClips::drawRecordBackground(*bg, true);
}

void ArenaVideoInfo::unSelected() {
  selected_ = false;
  if (auto* bg = dynamic_cast<platform::Sprite*>(clip_->getChildByName("mc_bg")))
    res::VideoClips::drawRecordBackground(*bg, false);
}

void ArenaVideoInfo::play() {
  // The address is tried before the id. A row not yet filled has neither, and the tap does
  // nothing.
  if (!url_.empty()) {
    VideoModel::getInstance().playRecord(url_, fight::FightInfo::FIGHT_TYPE_ARENA_VIDEO);
  } else if (!id_.empty()) {
    VideoModel::getInstance().requestFactionBattleVideo(id_);
  }
}

}  // namespace card::video
