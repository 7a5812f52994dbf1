/*
 * Writes the HP text and tweens the width of the bar's mask to match. totalHp belongs to the
 * instance and has to be set before setHp, while the recorded HP is shared by all instances.
 */
#include "card/view/worldBoss/BossHpView.h"

#include <algorithm>
#include <string>

#include "card/config/LanConfig.h"
#include "card/res/worldBoss/WorldBossClips.h"
#include "card/util/FontUtil.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/TextField.h"

namespace card::worldBoss {

BossHpView::BossHpView() {
  setName("BossHpView");
  auto* clip = addChild(res::WorldBossClips::bossHp());
  txt_hp_ = dynamic_cast<platform::TextField*>(clip->getChildByName("txt_hp"));
  hpMc_ = clip->getChildByName("hpMc");
  maskMc_ = clip->getChildByName("maskMc");
  setMouseEnabled(false);
  setMouseChildren(false);
}

BossHpView::~BossHpView() = default;

void BossHpView::setHp(int64_t hp) {
  currentHp_ = hp;
  const std::string shown = std::to_string(hp) + "/" + std::to_string(totalHp);
  txt_hp_->setText(shown);
  util::FontUtil::setEmbeddedFons(txt_hp_, shown, config::LanConfig::FONT_MB);
  // A full HP of 0 (no boss data yet) gives no share to show.
  if (totalHp == 0) return;
  // The casts keep the fraction: 2500 of 10000 gives 0.25, a quarter of the full width. HP below 0
  // or above the total is clamped.
  const double share = std::clamp(static_cast<double>(hp) / static_cast<double>(totalHp), 0.0, 1.0);
  platform::tweenTo(maskMc_, kSlideSec, {{"width", res::WorldBossClips::kHpWidth * share}});
}

}  // namespace card::worldBoss
