/*
 * Draws one friend's row and asks for that friend's contribution points when RECEIVE is tapped.
 * update keeps the record in vo_ and spreads its fields over the setters, and tapped later reads
 * friendId from the same vo_. A row without a record is drawn with placeholders and sends no
 * request. The row has to be released with dispose, which drops the shared photo and the tap
 * listener.
 */
#include "card/view/arena/Gve_FriendInfoBar.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/arena/ArenaController.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/res/arena/ThiefClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/view/arena/Gve_RankPlayerInfoBar.h"
#include "card/view/arena/InfoBarHead.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::arena {

using config::LanConfig;
using platform::Json;
using platform::member;

namespace {
std::string lan(const std::string& key) { return ArenaController::getInstance()._(key); }
// Card id whose photo setHeadIcon puts on a row without a record.
constexpr int32_t kNoHead = 5;
}  // namespace

Gve_FriendInfoBar::Gve_FriendInfoBar() {
  setName("Gve_FriendInfoBar");
  clip_ = addChild(res::ThiefClips::friendInfoBar());
  place_ = clip_->getChildByName("mc_headIcon");
  receive_ = clip_->getChildByName("btn_receive");
  head_ = InfoBarHead::add(*clip_, clip_->getChildIndex(place_));
  // Must follow the lookups and the creation of head_, because setHeadIcon dereferences head_ and
  // uses place_. The nullptr turns into a JSON null, which is not an object, so the row starts
  // empty.
  update(nullptr);
  setCacheAsBitmap(true);
  // The row is the target of every tap on it, so that the list finds the
  // row; RECEIVE is found by where the tap fell.
  setMouseChildren(false);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        if (auto* m = dynamic_cast<platform::MouseEvent*>(&e)) tapped(*m);
      },
      false, 0, this);
}

Gve_FriendInfoBar::~Gve_FriendInfoBar() = default;

platform::TextField* Gve_FriendInfoBar::field(const std::string& name) const {
  return dynamic_cast<platform::TextField*>(clip_->getChildByName(name));
}

void Gve_FriendInfoBar::update(const Json& vo) {
  vo_ = vo;
  if (vo.is_object()) {
    setPlayerName(platform::toText(member(vo, "nickName")));
    setCurrentPoint(platform::toInt(member(vo, "totalPoint")));
    setPoint(platform::toInt(member(vo, "contributePoint")));
    setLevel(platform::toInt(member(vo, "level")));
    // Friend records use the same avatar and sex rule as the ranking rows, so a player has the
    // same portrait in both lists.
    setHeadIcon(Gve_RankPlayerInfoBar::headCardId(vo));
  } else {
    setPlayerName(lan("none"));
    setCurrentPoint(0);
    setPoint(0);
    setLevel(0);
    setHeadIcon(kNoHead);
  }
}

void Gve_FriendInfoBar::setCurrentPoint(int64_t points) {
  util::ExtraTools::setTextField(field("txt_currentPoint"), std::to_string(points), LanConfig::FONT_NUM);
}

void Gve_FriendInfoBar::setPoint(int64_t points) {
  util::ExtraTools::setTextField(field("txt_Point"), std::to_string(points), LanConfig::FONT_NUM);
}

void Gve_FriendInfoBar::setPlayerName(const std::string& name) {
  // An empty name leaves the text as it was; right after construction that is the "none" text.
  if (name.empty()) return;
  util::ExtraTools::setTextField(field("txt_playerName"), name, LanConfig::FONT_MB);
}

void Gve_FriendInfoBar::setLevel(int64_t level) {
  util::ExtraTools::setTextField(field("txt_level"), "LEVEL." + std::to_string(level), LanConfig::FONT_MB);
}

void Gve_FriendInfoBar::setHeadIcon(int32_t cardId) {
  InfoBarHead::fit(
      *head_, resource::ImageFactory::getInstance().getCardBitmapData(cardId, resource::ImageFactory::PHOTO), place_);
}

// With mouse children off the event's target is the row itself, so RECEIVE is recognised by
// testing the tap's stage coordinates against the button. A hidden button takes no taps.
void Gve_FriendInfoBar::tapped(platform::MouseEvent& e) {
  if (!receive_ || !receive_->visible() || !receive_->hitTestPoint(e.stageX, e.stageY)) return;
  // An empty row has no friendId to send.
  if (!vo_.is_object()) return;
  ThiefInfo::getInstance().requestGveGetContributionPoint(platform::toText(member(vo_, "friendId")));
}

void Gve_FriendInfoBar::dispose() {
  // The head picture is the picture cache's: only let go of it.
  if (head_) head_->setBitmapData(nullptr);
  // Takes off the click handler, which was registered with this as its owner.
  removeListenersOf(this);
}

}  // namespace card::arena
