/*
 * Fills one ranking row from a MeritoriousVo. The constructor takes the ready-made clip and slips
 * an empty bitmap in beneath its frame; setData then writes the texts and fits the portrait, and
 * may run again with another record. Texts and frame are found by child name, so those names must
 * match the clip's.
 */
#include "card/view/arena/MeritoriousItem.h"

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/res/worldBoss/WorldBossClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/FontUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::arena {

using config::LanConfig;

MeritoriousItem::MeritoriousItem() {
  setName("MeritoriousItem");
  clip_ = addChild(res::WorldBossClips::playerItem());
  platform::DisplayObject* frame = clip_->getChildByName("mc_headIcon");
  // The portrait lies just beneath its frame.
  portrait_ = clip_->addChildAt(std::make_unique<platform::Bitmap>(), clip_->getChildIndex(frame));
  portrait_->setSmoothing(true);
  setText("txt_rankTitle", LanConfig::get("rank"));
  setMouseChildren(false);
}

platform::TextField* MeritoriousItem::field(const char* name) const {
  return dynamic_cast<platform::TextField*>(clip_->getChildByName(name));
}

void MeritoriousItem::setText(const char* name, const std::string& text) {
  platform::TextField* f = field(name);
  if (!f) return;
  f->setText(text);
  util::FontUtil::setEmbeddedFons(f, text, LanConfig::FONT_MB);
}

void MeritoriousItem::setData(const MeritoriousVo& vo) {
  setText("txt_rank", std::to_string(vo.rank));
  setText("txt_playerName", vo.nickName);
  setText("txt_level", "LEVEL." + std::to_string(vo.level));
  setText("txt_value", vo.honor);
  // Kept before the picture is looked up, so portraitCardId() names the wanted card even when no
  // picture comes back.
  portraitId_ = vo.portraitCardId();
  auto data = resource::ImageFactory::getInstance().getCardBitmapData(portraitId_, resource::ImageFactory::PHOTO);
  portrait_->setBitmapData(data);
  platform::DisplayObject* frame = clip_->getChildByName("mc_headIcon");
  if (!data || data->width() <= 0 || !frame) return;
  // The photo fits inside the frame's border, centred on it.
  const double scale = (frame->width() - 8) / std::max(data->width(), data->height());
  // The 8 leaves 4 on either side: in an 80 by 80 frame a 144 by 72 photo gets scale 0.5, becomes
  // 72 by 36 and lies 4 in and 22 down.
  portrait_->setScale(scale);
  portrait_->setPosition(frame->x() + std::floor((frame->width() - data->width() * scale) / 2),
                         frame->y() + std::floor((frame->height() - data->height() * scale) / 2));
}

}  // namespace card::arena
