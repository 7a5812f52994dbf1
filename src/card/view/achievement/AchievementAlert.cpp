/*
 * Slides one text in from above the screen, holds it, slides it out and then calls the owner back.
 * Each stage is started by the end of the one before, so show() returns at once and the rest runs
 * on tweens and a delayed call tied to this object.
 */
#include "card/view/achievement/AchievementAlert.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/res/achievement/SmallAlertTipsMc.h"
#include "card/util/FontUtil.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/TextField.h"

namespace card::achievement {

AchievementAlert::AchievementAlert(std::function<void()> gone) : gone_(std::move(gone)) {
  setName("AchievementAlert");
  clip_ = addChild(std::make_unique<SmallAlertTipsMc>());
  setMouseEnabled(false);
  setMouseChildren(false);
  setY(kHiddenY);
}

// The tween handlers capture a raw this, so none of them may run once the toast is gone.
AchievementAlert::~AchievementAlert() { platform::killTweensOf(this); }

void AchievementAlert::show(const std::string& text) {
  platform::TextField* tips = clip_->tips();
  tips->setText(text);
  util::FontUtil::setEmbeddedFons(tips, text, config::LanConfig::FONT_MB);
  // A long text widens the field to 50 more than itself and the backing to
  // 50 more than the field.
  const double textWidth = tips->textWidth();
  const double field = textWidth > SmallAlertTipsMc::kFieldWidth ? textWidth + 50 : SmallAlertTipsMc::kFieldWidth;
  const double back = textWidth > SmallAlertTipsMc::kFieldWidth ? field + 50 : SmallAlertTipsMc::kBackWidth;
  tips->setWidth(field);
  tips->setX((back - field) / 2);
  clip_->setBackWidth(back);
  // Keeps the toast centred on x 480. If a text 400 wide exceeds kFieldWidth, the field is 450,
  // the backing 500, the field sits at x 25 and the toast at x 230.
  setX(480 - back / 2);

  showing_ = true;
  // A show() during an earlier run starts over from the top, without two tweens moving y against
  // each other.
  platform::killTweensOf(this);
  setY(kHiddenY);
  platform::TweenOptions in;
  in.onComplete = [this] {
    platform::delayedCall(this, kStaySec, [this] {
      platform::TweenOptions out;
      out.onComplete = [this] {
        // Cleared before the callback: gone_ may call show() again, which sets the flag, and
        // clearing it afterwards would undo that.
        showing_ = false;
        // The owner may show the next text or take the toast away.
        if (gone_) gone_();
      };
      platform::tweenTo(this, kSlideSec, {{"y", kHiddenY}}, out);
    });
  };
  platform::tweenTo(this, kSlideSec, {{"y", kShownY}}, in);
}

}  // namespace card::achievement
