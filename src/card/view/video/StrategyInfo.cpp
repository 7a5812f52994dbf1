/*
 * Fills one strategy row with name, level and stars, and keeps the address and type so that a
 * later requestUrl can start the playback.
 */
#include "card/view/video/StrategyInfo.h"

#include "card/config/LanConfig.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/video/VideoModel.h"
#include "card/res/video/VideoClips.h"
#include "card/util/ExtraTools.h"
#include "platform/display/TextField.h"

namespace card::video {

StrategyInfo::StrategyInfo() {
  setName("StrategyInfo");
  clip_ = addChild(res::VideoClips::strategyInfo());
  // The row takes taps as a whole.
  clip_->setMouseChildren(false);
}

// It may be called again on the same row, since the texts are overwritten and the old stars
// removed before new ones are added.
void StrategyInfo::setValue(const std::string& nickName, const std::string& level, int stars, const std::string& url,
                            int type) {
  url_ = url;
  type_ = type;
  auto text = [&](const char* name, const std::string& value) {
    util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(clip_->getChildByName(name)), value,
                                   config::LanConfig::FONT_MB);
  };
  text("txt_playerName", nickName);
  text("txt_playerLevel", "LV." + level);
  text("txt_report", "【" + config::LanConfig::get("fightRecord") + "】");
  auto* line = dynamic_cast<platform::Sprite*>(clip_->getChildByName("mc_stars"));
  while (line && line->numChildren() > 0) line->removeChildAt(0);
  // A dungeon record counts as 0 stars whatever was passed. For a stage, 3 stars stand at x 0, 34
  // and 68.
  stars_ = type == 0 ? stars : 0;
  for (int i = 0; line && i < stars_; ++i) line->addChild(res::VideoClips::star())->setPosition(i * 34, 0);
}

// Without an address, or with a type other than 0 or 1, a tap plays nothing.
void StrategyInfo::requestUrl() {
  if (url_.empty()) return;
  if (type_ == 0) VideoModel::getInstance().playRecord(url_, fight::FightInfo::FIGHT_TYPE_STAGE_VIDEO);
  if (type_ == 1) VideoModel::getInstance().playRecord(url_, fight::FightInfo::FIGHT_TYPE_DUNGEON);
}

}  // namespace card::video
