/*
 * Draws one line of a ranking, either a player or a legion, on the same clip. update fills it from
 * a player entry and updateLegionRank from a legion entry. The two share the rank, name and point
 * fields, and txt_level holds the level in one case and the leader's name in the other. The head
 * picture and the badge occupy the same place, so each path shows its own and hides the other.
 * This lets one row change between both kinds of entry.
 */
#include "card/view/arena/Gve_RankPlayerInfoBar.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/res/arena/ThiefClips.h"
#include "card/res/pictures/EmbeddedPictures.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/arena/InfoBarHead.h"
#include "card/view/arena/ThiefInfoBar.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::arena {

using config::LanConfig;
using platform::Json;
using platform::member;

namespace {
std::string lan(const std::string& key) { return ArenaController::getInstance()._(key); }
// The placeholder head of an empty row.
constexpr int32_t kNoHead = 5;
}  // namespace

Gve_RankPlayerInfoBar::Gve_RankPlayerInfoBar() {
  setName("Gve_RankPlayerInfoBar");
  clip_ = addChild(res::ThiefClips::rankPlayerInfoBar());
  place_ = clip_->getChildByName("mc_headIcon");
  const int under = clip_->getChildIndex(place_);
  head_ = InfoBarHead::add(*clip_, under);
  badge_ = InfoBarHead::add(*clip_, under + 1);
  // The rank title is the same for both kinds of entry, so it is set once here and no update
  // touches it.
  if (platform::TextField* t = field("txt_rankTitle")) {
    const std::string title = lan("rank");
    t->setText(title);
    util::FontUtil::setEmbeddedFons(t, title, LanConfig::FONT_MB);
  }
  // Needs head_ and badge_ in place, because update changes the visibility of both.
  update(nullptr);
  setMouseChildren(false);
  setCacheAsBitmap(true);
}

Gve_RankPlayerInfoBar::~Gve_RankPlayerInfoBar() = default;

platform::TextField* Gve_RankPlayerInfoBar::field(const std::string& name) const {
  return dynamic_cast<platform::TextField*>(clip_->getChildByName(name));
}

// Static and dependent on the entry alone, so Gve_FriendInfoBar can use it for its own records.
// The choice between avatar and sex is made in ThiefInfoBar::headCardId.
int32_t Gve_RankPlayerInfoBar::headCardId(const Json& vo) {
  return ThiefInfoBar::headCardId(platform::toText(member(vo, "avatar")), platform::toInt32(member(vo, "sex")));
}

// Anything but a JSON object gives the empty row: rank "--", the "none" name, zero points and
// level, and the placeholder head.
void Gve_RankPlayerInfoBar::update(const Json& vo) {
  vo_ = vo;
  if (vo.is_object()) {
    setRank(platform::toInt(member(vo, "rank")));
    setPlayerName(platform::toText(member(vo, "nickName")));
    setPoint(platform::toInt(member(vo, "point")));
    setLevel(platform::toInt(member(vo, "level")));
    setHeadIcon(headCardId(vo));
  } else {
    setRank(0);
    setPlayerName(lan("none"));
    setPoint(0);
    setLevel(0);
    setHeadIcon(kNoHead);
  }
  // Needed when the row last showed a legion, which left the badge visible and the head hidden.
  badge_->setVisible(false);
  head_->setVisible(true);
}

void Gve_RankPlayerInfoBar::updateLegionRank(const Json& vo) {
  // The empty row is the same for both rankings, so update draws it.
  if (!vo.is_object()) return update(vo);
  vo_ = vo;
  setRank(platform::toInt(member(vo, "rank")));
  setPlayerName(platform::toText(member(vo, "legionName")));
  setPoint(platform::toInt(member(vo, "point")));
  setLegionLeaderName(platform::toText(member(vo, "headName")));
  // Must run before the visibility line below, which judges by the picture this call sets or
  // clears.
  setLegionIcon(platform::toInt(member(vo, "emblem")));
  // An emblem without a picture leaves an empty badge: it stays hidden.
  badge_->setVisible(badge_->bitmapData() != nullptr);
  head_->setVisible(false);
}

// Ranks count from 1: 0 and -1 both read "--", and 1 reads "1". Points have no such placeholder,
// so 0 points read "0".
void Gve_RankPlayerInfoBar::setRank(int64_t rank) {
  const std::string text = rank <= 0 ? std::string("--") : std::to_string(rank);
  util::ExtraTools::setTextField(field("txt_rank"), text, LanConfig::FONT_NUM);
}

void Gve_RankPlayerInfoBar::setPoint(int64_t points) {
  util::ExtraTools::setTextField(field("txt_point"), std::to_string(points), LanConfig::FONT_NUM);
}

void Gve_RankPlayerInfoBar::setPlayerName(const std::string& name) {
  if (name.empty()) return;
  util::ExtraTools::setTextField(field("txt_playerName"), name, LanConfig::FONT_MB);
}

void Gve_RankPlayerInfoBar::setLevel(int64_t level) {
  util::ExtraTools::setTextField(field("txt_level"), "LEVEL." + std::to_string(level), LanConfig::FONT_MB);
}

// Writes into txt_level, the field setLevel uses, so whichever of the two is called last is what
// the row shows.
void Gve_RankPlayerInfoBar::setLegionLeaderName(const std::string& name) {
  util::ExtraTools::setTextField(field("txt_level"), lan("legionHead") + ":" + name, LanConfig::FONT_MB);
}

void Gve_RankPlayerInfoBar::centre(platform::Bitmap* b, const std::shared_ptr<platform::BitmapData>& picture) {
  InfoBarHead::fit(*b, picture, place_);
}

void Gve_RankPlayerInfoBar::setHeadIcon(int32_t cardId) {
  centre(head_, resource::ImageFactory::getInstance().getCardBitmapData(cardId, resource::ImageFactory::PHOTO));
}

void Gve_RankPlayerInfoBar::setLegionIcon(int64_t emblem) {
  // The badge is the row's own picture: the old one goes with it.
  badge_->setBitmapData(nullptr);
  // Emblem 3 looks for the picture named by the prefix followed by "3".
  const std::string name = kBadgePrefix + std::to_string(emblem);
  if (!res::EmbeddedPictures::has(name)) return;
  centre(badge_, res::EmbeddedPictures::make(name));
}

// Releases only the pictures; the row stays built and registered no listeners that would have to
// be removed.
void Gve_RankPlayerInfoBar::dispose() {
  // The head picture is the picture cache's: only let go of it.
  if (head_) head_->setBitmapData(nullptr);
  if (badge_) badge_->setBitmapData(nullptr);
}

}  // namespace card::arena
