/*
 * Turns one buff record into a list row in two steps: the JSON is first reduced to plain values,
 * then those values go to the icon and the two text fields. The clip and an empty bitmap are built
 * once in the constructor, so the same row can be updated again with another record. The icon's
 * scale is worked out afresh on each update.
 */
#include "card/view/factionBattle/BuffBanner.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/res/factionBattle/FactionClips.h"
#include "card/util/ExtraTools.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::factionBattle {

using config::LanConfig;

BuffBanner::BuffBanner() {
  setName("BuffBanner");
  clip_ = addChild(FactionClips::buffBanner());
  icon_ = addNew<platform::Bitmap>();
  icon_->setName("img_toolIcon");
  icon_->setPosition(FactionClips::kBuffIconX, FactionClips::kBuffIconY);
}

BuffBanner::Shown BuffBanner::shownOf(const platform::Json& buff) {
  Shown s;
  // Held within range: the id of a tool past either end gives no icon
  // rather than a figure that wraps round.
  s.iconIndex = platform::plus32(platform::toInt32(platform::member(buff, "PropId")), -1);
  const platform::Json& des = platform::member(buff, "Des");
  // A null description becomes an empty text here, before toText sees it.
  s.des = des.is_null() ? std::string() : platform::toText(des);
  s.num =
      LanConfig::replace(LanConfig::get("bought"), std::to_string(platform::toInt32(platform::member(buff, "Cnt"))));
  return s;
}

void BuffBanner::updateData(const platform::Json& buff) {
  const Shown s = shownOf(buff);
  icon_->setBitmapData(FactionBattleController::getToolsIcon(s.iconIndex));
  // A picture larger than the well is shown at the well's size.
  const auto& picture = icon_->bitmapData();
  const double side = picture ? std::max(picture->width(), picture->height()) : 0;
  // The longer side decides, so the proportions hold. Were the well 60 units, a 120 by 90 picture
  // would get 60 / 120 = 0.5 and show at 60 by 45. Without a picture the side is 0 and the scale
  // goes back to 1, which also undoes an earlier shrinking.
  icon_->setScale(side > FactionClips::kBuffIconSize ? FactionClips::kBuffIconSize / side : 1);
  util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_des")), s.des,
                                 LanConfig::FONT_MB);
  util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_num")), s.num,
                                 LanConfig::FONT_MB);
}

}  // namespace card::factionBattle
